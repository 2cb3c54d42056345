// What the sound benches share: the whole stream as rendered, and the stream's counts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "sound/pcm.h"
#include "sound/stream.h"

namespace velu::bench {

// Keeps the whole stream the device renders, at its stream positions, across every opening of
// the device. Room for maxSamples is taken at once, so the audio thread never allocates.
class StreamRecorder : public sound::StreamTap {
 public:
  explicit StreamRecorder(std::size_t maxSamples) { samples_.reserve(maxSamples); }
  void Rendered(std::int64_t first, const std::uint8_t* samples, int count) override {
    const auto at = static_cast<std::size_t>(first);
    if (at + static_cast<std::size_t>(count) > samples_.capacity()) {
      ++dropped_;
      return;
    }
    if (samples_.size() < at) samples_.resize(at, kSilence);
    samples_.resize(at);
    samples_.insert(samples_.end(), samples, samples + count);
  }
  // The stream from the first opening of the device on; read once the device is gone.
  const Pcm8& Samples() const { return samples_; }
  int Dropped() const { return dropped_; }

 private:
  Pcm8 samples_;
  int dropped_ = 0;
};

// Prints each step of the latency as the device tells it, with the real time [s] since t0Us.
inline void PrintStepUps(SdlWaveDevice& device, SteadyClock& clock, const std::int64_t& t0Us) {
  device.OnStepUp = [&clock, &t0Us](int latencyUs, int periodFrames) {
    std::printf("  step-up at %.2f s: latency %.1f ms, period %d frames\n",
                (clock.RealNowUs() - t0Us) / 1e6, latencyUs / 1000.0, periodFrames);
  };
}

// What the stream counted while a setting was measured, in one line.
inline std::string StreamLine(const SdlWaveDevice::Stats& s) {
  char line[300];
  std::snprintf(line, sizeof line,
                "step-ups %lld (latency then %.1f ms, period %d), late writes %lld, re-anchors "
                "%lld, underruns %lld, dry runs %lld, openings %lld, held back %.1f ms",
                static_cast<long long>(s.StepUps), s.LatencyUs / 1000.0, s.PeriodFrames,
                static_cast<long long>(s.LateWrites), static_cast<long long>(s.Reanchors),
                static_cast<long long>(s.Underruns), static_cast<long long>(s.RunDry),
                static_cast<long long>(s.Opens), s.WaitUs / 1000.0);
  return line;
}

}  // namespace velu::bench
