/*
 * Runs a second station through turns of silence and sending. Render counts down the time off air
 * and asks Next for a line whenever the keyer is idle. After the last line of a turn, Next sets a
 * new silence and has ComeOn choose the pitch, speed, fist and number of lines of the coming turn.
 * One generator serves these draws, so changing their order changes what a seed sounds like.
 */
#include "band/qrm.h"

#include <algorithm>
#include <cmath>

#include "sound/wavedevice.h"

namespace velu::band {

namespace {

constexpr double kLowestHz = 150, kHighestHz = 2700;

long long Seconds(double s) { return std::llround(s * kSampleRate); }

}  // namespace

QrmStation::QrmStation(const QrmSettings& s, const Wanted& w, std::uint64_t seed)
    : set_(s), wanted_(w), rng_(seed, 3), keyer_(e_, 1) {
  // The number of segments of a line does not depend on the speed it is sent at.
  std::size_t most = 0;
  for (const std::string& l : set_.Lines) {
    LineScheduleInto(l, e_, line_);
    most = std::max(most, line_.size());
  }
  // The extra place is for the pause added in Next, which is a segment of its own when a line has
  // none.
  line_.reserve(most + 1);
  keyed_.reserve(most + 1);
  keyer_.Reserve(most + 1);
  offAir_ = Seconds(rng_.Uniform(1.0, 8.0));
}

void QrmStation::ComeOn() {
  int offset = set_.OffsetHz;
  if (offset == 0) {
    offset = static_cast<int>(std::lround(rng_.Uniform(kQrmMinOffsetHz, kQrmMaxOffsetHz)));
    if (rng_.Chance(0.5)) offset = -offset;
  }
  double f = wanted_.PitchHz + offset;
  // Wanted at 600 Hz with offset -500, 100 Hz is too low, so the station takes 1100 Hz.
  if (f < kLowestHz || f > kHighestHz) f = wanted_.PitchHz - offset;
  const int speed =
      set_.Speed > 0 ? set_.Speed : static_cast<int>(std::lround(rng_.Uniform(50, 150)));
  const int period = std::clamp(static_cast<int>(std::lround(kSampleRate / f)), 4, 32);
  sound::MakeElements(e_, sound::ElementInput{speed, 30, 4, 1, false}, period, 0, false);
  // If kSampleRate / f is 11.4, the elements have period 11 and are read at 11 / 11.4, which
  // brings their pitch down to f.
  keyer_.Retune(period, f * period / kSampleRate);
  tuned_ = true;
  const float own = WantedOf(e_, period).Level;
  gain_ =
      own > 0 ? static_cast<float>(wanted_.Level * std::pow(10.0, set_.LevelDb / 20.0) / own) : 0;
  fist_ = Fist{static_cast<int>(std::lround(rng_.Uniform(0, 15))), false};
  linesLeft_ = 1 + static_cast<int>(rng_.Uniform() * 4);
}

void QrmStation::Next() {
  if (linesLeft_ == 0) {
    offAir_ = Seconds(2.0 + rng_.Exponential(15.0));
    // The keyer is idle here, so the elements it reads in place can be remade.
    ComeOn();
    return;
  }
  --linesLeft_;
  const std::string& line =
      set_.Lines[static_cast<std::size_t>(rng_.Uniform() * set_.Lines.size())];
  LineScheduleInto(line, e_, line_);
  JitterInto(line_, fist_, e_.DitLen, rng_, keyed_);
  // Added after the jitter, so the fist does not alter the pause.
  Append(keyed_, {static_cast<int>(Seconds(rng_.Uniform(1.0, 4.0))), false, false});
  keyer_.Send(keyed_);
}

void QrmStation::Render(float* mix, std::size_t count) {
  if (set_.Lines.empty()) return;
  std::size_t n = 0;
  while (n < count) {
    if (offAir_ > 0) {
      const long long run = std::min<long long>(offAir_, static_cast<long long>(count - n));
      offAir_ -= run;
      n += static_cast<std::size_t>(run);
      continue;
    }
    if (!tuned_) ComeOn();
    if (keyer_.Idle()) {
      Next();
      continue;
    }
    n += keyer_.Render(mix + n, count - n, gain_);
  }
}

}  // namespace velu::band
