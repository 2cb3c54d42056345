// What the sound benches share: the whole stream as rendered, and the stream's counts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "figures.h"
#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "sound/pcm.h"
#include "sound/stream.h"

namespace velu::bench {

// Where the stream started a buffer, by which latency, and whether it came too late for its
// sample.
struct Placement {
  std::int64_t Start = 0;
  int LatencyUs = 0;
  bool Late = false;
};

// Keeps the whole stream the device renders, at its stream positions, across every opening of
// the device, and where each buffer was placed. Room for maxSamples and for as many buffers as
// a setting can write is taken at once, so the audio thread never allocates.
class StreamRecorder : public sound::StreamTap {
 public:
  explicit StreamRecorder(std::size_t maxSamples) {
    samples_.reserve(maxSamples);
    placed_.reserve(kMaxPlaced);
  }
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
  void Placed(std::int64_t start, int latencyUs, bool late) override {
    if (placed_.size() == placed_.capacity()) {
      ++dropped_;
      return;
    }
    placed_.push_back({start, latencyUs, late});
  }
  // The stream from the first opening of the device on; read once the device is gone.
  const Pcm8& Samples() const { return samples_; }
  // Every buffer in the order written; read once the device is gone.
  const std::vector<Placement>& Placements() const { return placed_; }
  int Dropped() const { return dropped_; }

 private:
  static constexpr std::size_t kMaxPlaced = 4096;
  Pcm8 samples_;
  std::vector<Placement> placed_;
  int dropped_ = 0;
};

// The onset errors [ms] by the latency each sound was placed with, against the median offset
// from the schedule of those that started at their sample, so that a late first sound does not
// shift the others. A sound that came too late for its sample started at once: its error,
// how long after its sample, is counted apart.
struct ErrorsInForce {
  std::vector<double> OnTimeMs;
  std::vector<double> LateMs;
};

inline ErrorsInForce ErrorsByLatencyInForce(const std::vector<double>& offsetSamples,
                                            const std::vector<Placement>& placed) {
  const auto latencyOf = [&placed](std::size_t i) {
    return RoundSamples((i < placed.size() ? placed[i].LatencyUs : 0) * kSamplesPerUs);
  };
  const auto late = [&placed](std::size_t i) { return i < placed.size() && placed[i].Late; };
  std::vector<double> off, onTime;
  for (std::size_t i = 0; i < offsetSamples.size(); ++i) {
    off.push_back(offsetSamples[i] - static_cast<double>(latencyOf(i) - latencyOf(0)));
    if (!late(i)) onTime.push_back(off.back());
  }
  std::sort(onTime.begin(), onTime.end());
  const double median = onTime.empty() ? 0 : onTime[onTime.size() / 2];
  ErrorsInForce e;
  for (std::size_t i = 0; i < off.size(); ++i)
    (late(i) ? e.LateMs : e.OnTimeMs).push_back(std::abs(off[i] - median) * 1000.0 / kSampleRate);
  return e;
}

// When the latency stepped up or a sound came late, prints the onset errors by the latency in
// force (what: the line's name) and the late sounds apart.
inline void PrintErrorsInForce(const std::string& what, const std::vector<double>& offsetSamples,
                               const std::vector<Placement>& placed, bool steppedUp) {
  if (placed.size() != offsetSamples.size())
    std::printf("WARNING: %zu buffers placed for %zu onsets compared\n", placed.size(),
                offsetSamples.size());
  const ErrorsInForce e = ErrorsByLatencyInForce(offsetSamples, placed);
  if (!steppedUp && e.LateMs.empty()) return;
  Print((what + " by the latency in force").c_str(), SpreadOf(e.OnTimeMs));
  if (!e.LateMs.empty())
    std::printf("late sounds %zu, started up to %.3f ms after their sample\n", e.LateMs.size(),
                *std::max_element(e.LateMs.begin(), e.LateMs.end()));
}

// Prints each step of the latency as the device tells it, with the real time [s] since t0Us
// and the count of sounds written so far.
inline void WatchStepUps(SdlWaveDevice& device, SteadyClock& clock, const std::int64_t& t0Us,
                         std::function<std::size_t()> written) {
  device.OnStepUp = [&clock, &t0Us, written](int latencyUs, int periodFrames) {
    std::printf("  step-up at %.2f s after %zu sounds: latency %.1f ms, period %d frames\n",
                (clock.RealNowUs() - t0Us) / 1e6, written(), latencyUs / 1000.0, periodFrames);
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
