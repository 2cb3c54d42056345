#include "fuzzdir.h"
#include "platform/virtualwave.h"
#include "sound/waveout.h"

using namespace velu;

namespace {

// A clock that never runs anything: the fuzzer only plays the file into the device.
class StillClock : public Clock {
 public:
  std::int64_t NowMs() override { return 0; }
  TimerId CallAt(std::int64_t, Callback) override { return ++id_; }
  void Cancel(TimerId) override {}

 private:
  TimerId id_ = 0;
};

class SilentDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StillClock clock;
  static SilentDialogs dialogs;
  static VirtualWaveDevice device(clock);
  static auto wave = std::make_unique<sound::WaveOut>(device, dialogs);
  fuzz::Put("a.wav", data, size);
  const std::string path = fuzz::Dir().Resolve("a.wav").string();
  const bool read = sound::ReadWavFile(*wave, path);
  fuzz::Check(read == (size >= sound::kWavHeaderBytes));
  if (read) {
    const std::size_t want =
        std::min<std::size_t>(wave->WavHeader.DataLength(), sound::kSignalBufBytes);
    fuzz::Check(static_cast<std::size_t>(wave->Sig.SignalLen) ==
                std::min(want, size - sound::kWavHeaderBytes));
  }
  sound::PlayWavFile(*wave, path, [] {});
  sound::CloseWaveOut(*wave);
  return 0;
}
