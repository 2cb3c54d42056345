/*
 * Reads and plays arbitrary bytes as a sound file on a virtual device that is kept from one input
 * to the next.
 */
#include "fuzzdir.h"
#include "sound/virtualwave.h"
#include "sound/waveout.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::StillClock clock;
  static fuzz::SilentDialogs dialogs;
  static VirtualWaveDevice device(clock);
  // Built last, so at exit it is destroyed before the device and dialogs it was given.
  static auto wave = std::make_unique<sound::WaveOut>(device, dialogs);
  fuzz::Put("a.wav", data, size);
  const std::string path = fuzz::Dir().Resolve("a.wav").string();
  const bool read = sound::ReadWavFile(*wave, path);
  fuzz::Check(read == (size >= sound::kWavHeaderBytes));
  if (read) {
    const std::size_t want =
        std::min<std::size_t>(wave->WavHeader.DataLength(), sound::kSignalBufBytes);
    // If the header claims 1000 bytes but only 10 follow it, SignalLen must be 10.
    fuzz::Check(static_cast<std::size_t>(wave->Sig.SignalLen) ==
                std::min(want, size - sound::kWavHeaderBytes));
  }
  sound::PlayWavFile(*wave, path, [] {});
  sound::CloseWaveOut(*wave);
  // The device keeps what was written; one input's record is all the next one needs.
  device.ClearRecord();
  return 0;
}
