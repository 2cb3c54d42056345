#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "band/band.h"
#include "band/conditions.h"
#include "band/rng.h"
#include "sound/elements.h"
#include "sound/signal.h"
#include "sound/stream.h"

namespace velu::band {

// The band a run is heard under, as the stage of the sound's stream: the wanted signal in the
// mix is faded, the noise, the second station and the static are added, and the sum goes
// through the receiver's level control, in floating point, so the 8-bit output never clips.
// It goes on through every gap between the characters. Process allocates nothing.
class LiveBand : public sound::MixStage {
 public:
  LiveBand(const Conditions& c, const Wanted& w) : band_(c, w) {}
  void Process(std::int64_t firstSample, std::int32_t* mix, int count) override;

 private:
  Band band_;
  std::array<float, 512> chunk_{};
};

// Whether conditions are heard in the mix; the fist alone only keys the characters.
inline bool HeardInMix(const Conditions& c) { return c.Qsb || c.AddsSources(); }

// The conditions of one run from its start to its end: the stage of its background, when one
// is heard, and the fist that keys its characters, from the run's seed.
class RunBand {
 public:
  RunBand(const Conditions& c, const sound::Elements& E, int tonePeriod);

  const Conditions& Set() const { return set_; }
  // The stage for the stream, or nullptr when nothing is heard in the mix.
  sound::MixStage* Stage() { return stage_ ? &*stage_ : nullptr; }
  // Keys a pattern into S as the fist gives it; without a fist exactly as MakeSignal assembles
  // it. Returns the signal's duration [ms], the figure the gap rule counts with.
  int Key(sound::Signal& S, const sound::Elements& E, std::string_view pattern);

 private:
  Conditions set_;
  int tonePeriod_;
  BandRng fistRng_;
  std::optional<LiveBand> stage_;
};

}  // namespace velu::band
