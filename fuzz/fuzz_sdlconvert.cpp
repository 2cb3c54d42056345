// A spoken file through the SDL2 layer on SDL's dummy driver: read, checked, opened, converted
// to the device's format and written, as a key does with "Merkwort" checked.
#include <SDL.h>
#include <stdlib.h>

#include <QCoreApplication>

#include "fuzzdir.h"
#include "platform/sdlconvert.h"
#include "platform/sdlwave.h"
#include "sound/waveout.h"

using namespace velu;

namespace {

SdlWaveDevice& Device() {
  static fuzz::StillClock clock;
  // The layer's timers belong to the GUI thread; the fuzzer never runs its loop.
  static int argc = 1;
  static char name[] = "fuzz_sdlconvert";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static SdlWaveDevice* device = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* d = new SdlWaveDevice(clock);
    fuzz::Check(d->DeviceOpened());
    return d;
  }();
  return *device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::SilentDialogs dialogs;
  static sound::WaveOut wave(Device(), dialogs);
  fuzz::Put("a.wav", data, size);
  const std::string path = fuzz::Dir().Resolve("a.wav").string();
  const bool played = sound::PlayWavFile(wave, path, [] {});
  sound::CloseWaveOut(wave);
  if (size < sound::kWavHeaderBytes) return 0;
  const WaveFormat f = wave.WavHeader.Format();
  const bool playable = sound::PlayableWavFormat(f);
  fuzz::Check(played == playable);
  if (!playable) return 0;

  // The converted sound is never longer than the data at the device's rate, nor than the
  // signal buffer.
  _SDL_AudioStream* converter = NewSdlConverter(f);
  fuzz::Check(converter != nullptr);
  std::vector<std::uint8_t> out;
  const auto bytes = static_cast<std::size_t>(wave.Sig.SignalLen);
  fuzz::Check(ConvertToDeviceFormat(converter, f, wave.Sig.SignalBuf.data(), bytes,
                                    sound::kSignalBufBytes, out));
  SDL_FreeAudioStream(converter);
  const std::size_t frames = bytes / (f.Channels * f.BitsPerSample / 8);
  fuzz::Check(out.size() <= sound::kSignalBufBytes);
  fuzz::Check(out.size() <= static_cast<std::uint64_t>(frames) * kSampleRate / f.SamplesPerSec);
  return 0;
}
