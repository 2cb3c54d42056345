// What the sound benches share: the whole stream as rendered, and the stream's counts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// The steps of the latency while a setting is measured, each with the number of sounds written
// when the device told it: the sound that came late is the last of them, and every later one
// is placed by the new latency.
struct LatencySteps {
  struct Step {
    std::size_t Written = 0;
    int LatencyUs = 0;
  };
  int StartUs = 0;
  std::vector<Step> Steps;

  // How much later [samples] the sound with index i was placed than by the latency at start.
  std::int64_t ExtraSamples(std::size_t i) const {
    int latencyUs = StartUs;
    for (const Step& s : Steps)
      if (i >= s.Written) latencyUs = s.LatencyUs;
    return RoundSamples(latencyUs * kSamplesPerUs) - RoundSamples(StartUs * kSamplesPerUs);
  }
};

// The error [ms] of each onset by the latency in force for it, against the median offset of
// all of them from the schedule, so that a late first sound does not shift the others.
inline std::vector<double> SteppedErrorsMs(const std::vector<double>& offsetSamples,
                                           const LatencySteps& steps) {
  std::vector<double> off;
  for (std::size_t i = 0; i < offsetSamples.size(); ++i)
    off.push_back(offsetSamples[i] - static_cast<double>(steps.ExtraSamples(i)));
  std::vector<double> sorted = off;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  std::vector<double> err;
  for (const double o : off) err.push_back(std::abs(o - median) * 1000.0 / kSampleRate);
  return err;
}

// Prints each step of the latency as the device tells it, with the real time [s] since t0Us,
// and notes it in steps with the count of sounds written so far.
inline void WatchStepUps(SdlWaveDevice& device, SteadyClock& clock, const std::int64_t& t0Us,
                         LatencySteps& steps, std::function<std::size_t()> written) {
  steps.StartUs = device.GetStats().LatencyUs;
  device.OnStepUp = [&clock, &t0Us, &steps, written](int latencyUs, int periodFrames) {
    std::printf("  step-up at %.2f s after %zu sounds: latency %.1f ms, period %d frames\n",
                (clock.RealNowUs() - t0Us) / 1e6, written(), latencyUs / 1000.0, periodFrames);
    steps.Steps.push_back({written(), latencyUs});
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
