#include "platform/sdlconvert.h"

#include <SDL.h>

#include <algorithm>

#include "sound/waveout.h"

namespace velu {

namespace {

constexpr std::size_t kConvertPadFrames = 4096;

}  // namespace

_SDL_AudioStream* NewSdlConverter(const WaveFormat& from) {
  if (!sound::PlayableWavFormat(from)) return nullptr;
  const SDL_AudioFormat format = from.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  return SDL_NewAudioStream(format, static_cast<Uint8>(from.Channels),
                            static_cast<int>(from.SamplesPerSec), AUDIO_U8, 1, kSampleRate);
}

bool ConvertToDeviceFormat(_SDL_AudioStream* converter, const WaveFormat& from,
                           const std::uint8_t* data, std::size_t bytes, std::size_t maxBytes,
                           std::vector<std::uint8_t>& out) {
  out.clear();
  const std::size_t frameBytes = static_cast<std::size_t>(from.Channels) * (from.BitsPerSample / 8);
  if (frameBytes == 0 || from.SamplesPerSec == 0) return false;
  // The converter takes whole frames only; a torn last frame is not played. Frames beyond the
  // cut are not converted at all.
  const std::uint64_t cutFrames =
      (static_cast<std::uint64_t>(maxBytes) * from.SamplesPerSec + kSampleRate - 1) / kSampleRate;
  const std::size_t frames =
      static_cast<std::size_t>(std::min<std::uint64_t>(bytes / frameBytes, cutFrames));
  // SDL's flush leaves the resampler's last few hundred frames inside when the data came in
  // one piece; silence after the data pushes them out, and the result is cut to the length
  // the data has at the device's rate.
  const std::vector<std::uint8_t> pad(kConvertPadFrames * frameBytes,
                                      from.BitsPerSample == 8 ? kSilence : 0);
  SDL_AudioStreamClear(converter);
  if (frames > 0 && SDL_AudioStreamPut(converter, data, static_cast<int>(frames * frameBytes)) != 0)
    return false;
  if (SDL_AudioStreamPut(converter, pad.data(), static_cast<int>(pad.size())) != 0) return false;
  if (SDL_AudioStreamFlush(converter) != 0) return false;
  const std::size_t want =
      std::min<std::size_t>(static_cast<std::size_t>(static_cast<std::uint64_t>(frames) *
                                                     kSampleRate / from.SamplesPerSec),
                            maxBytes);
  out.resize(std::min(want, static_cast<std::size_t>(SDL_AudioStreamAvailable(converter))));
  // SDL refuses to hand over nothing: a file without samples plays as an empty buffer.
  const int got =
      out.empty() ? 0 : SDL_AudioStreamGet(converter, out.data(), static_cast<int>(out.size()));
  SDL_AudioStreamClear(converter);
  if (got < 0) {
    out.clear();
    return false;
  }
  out.resize(static_cast<std::size_t>(got));
  return true;
}

}  // namespace velu
