#pragma once

#include <cstdint>

#include "band/conditions.h"
#include "band/keyer.h"
#include "band/rng.h"
#include "band/source.h"
#include "sound/elements.h"

namespace velu::band {

// The second station comes on the air at random, sends one to four of its lines, drawn at
// random, with one to four seconds between them and a fist of its own, and goes off again for
// some 15 seconds on average. Its tone is the wanted signal's elements made at the tone period
// nearest to its pitch and read at the rate that gives the pitch exactly. A pitch that would
// fall below 150 Hz or above 2700 Hz is taken on the other side of the wanted one. Made, it
// sends without allocating: the schedules of its lines are built in storage reserved for the
// longest.
class QrmStation : public BandSource {
 public:
  QrmStation(const QrmSettings& s, const Wanted& w, std::uint64_t seed);
  void Render(float* mix, std::size_t count) override;

 private:
  void ComeOn();
  void Next();

  QrmSettings set_;
  Wanted wanted_;
  BandRng rng_;
  sound::Elements e_;
  Keyer keyer_;
  bool tuned_ = false;
  Schedule line_, keyed_;
  Fist fist_;
  float gain_ = 0;
  int linesLeft_ = 0;
  long long offAir_ = 0;  // [samples]
};

}  // namespace velu::band
