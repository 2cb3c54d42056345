/*
 * Plays a queue of marks and spaces from the stored samples of a dit and a dah. Render calls Begin
 * whenever a segment is used up, and Begin settles how long the next one lasts and how far its
 * element is stretched or cut. SourceAt and At then read from that stretched element. The position
 * is kept between calls, so a signal rendered in pieces joins without a seam.
 */
#include "band/keyer.h"

#include <algorithm>
#include <cmath>

#include "band/source.h"

namespace velu::band {

Keyer::Keyer(const sound::Elements& E, int tonePeriod, double rate)
    : e_(E), period_(std::max(1, tonePeriod)), rate_(rate) {}

// Needs an idle keyer: the stretch of a mark under way was worked out with the old period and
// rate.
void Keyer::Retune(int tonePeriod, double rate) {
  period_ = std::max(1, tonePeriod);
  rate_ = rate;
}

void Keyer::Send(const Schedule& s) {
  if (Idle()) {
    queue_.clear();
    next_ = 0;
  }
  queue_.insert(queue_.end(), s.begin(), s.end());
}

void Keyer::Begin() {
  const Segment seg = queue_[next_++];
  mark_ = seg.Mark;
  done_ = 0;
  if (!mark_) {
    // After a mark that ran 3 samples over, the space is 3 shorter; a negative carry makes it
    // longer.
    left_ = std::max(0LL, seg.Samples - carry_);
    carry_ = 0;
    return;
  }
  buf_ = seg.Dah ? e_.DahBuf.data() : e_.DitBuf.data();
  len_ = seg.Dah ? e_.DahLen : e_.DitLen;
  middle_ = len_ / 2;
  // Whole periods nearest to the wanted length, and never so many cut that less than one
  // period of the element remains.
  const double want = seg.Samples * rate_ - len_;
  // At rate 1, a 480-sample dit wanted at 507 with period 10: 27 / 10 rounds to 3 periods, so it
  // lasts 510 and carries 3.
  long long periods = std::llround(want / period_);
  const long long mostCut = std::max(0, len_ - period_) / period_;
  periods = std::max(periods, -mostCut);
  stretch_ = periods * period_;
  const long long bufLen = len_ + stretch_;
  // Rounded up, the last position read still lies before bufLen.
  const long long outLen =
      rate_ == 1.0 ? bufLen : static_cast<long long>(std::ceil(bufLen / rate_));
  left_ = outLen;
  carry_ = outLen - seg.Samples;
}

int Keyer::SourceAt(long long j) const {
  long long i = j;
  if (stretch_ >= 0) {
    // With middle 240, period 10 and stretch 30, samples 240 to 269 repeat 230 to 239 three times,
    // and 270 goes on with 240.
    if (j >= middle_ + stretch_)
      i = j - stretch_;
    else if (j >= middle_)
      i = std::max(0, middle_ - period_) + (j - middle_) % period_;
  } else {
    // The cut is centred on the middle: with stretch -30, sample 224 is followed by 255.
    const long long cutAt = middle_ + stretch_ / 2;
    if (j >= cutAt) i = j - stretch_;
  }
  // Interpolation at the ends asks for neighbours outside the element; they count as silence.
  if (i < 0 || i >= len_) return 0;
  return static_cast<int>(buf_[i]) - kSilence;
}

float Keyer::At(double x) const {
  const long long i = static_cast<long long>(std::floor(x));
  const double t = x - static_cast<double>(i);
  if (t == 0.0) return static_cast<float>(SourceAt(i));
  // Catmull-Rom through the four samples around x.
  const double p0 = SourceAt(i - 1), p1 = SourceAt(i), p2 = SourceAt(i + 1), p3 = SourceAt(i + 2);
  const double v =
      p1 +
      0.5 * t *
          (p2 - p0 + t * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3 + t * (3.0 * (p1 - p2) + p3 - p0)));
  return static_cast<float>(v);
}

std::size_t Keyer::Render(float* mix, std::size_t count, float gain) {
  std::size_t n = 0;
  while (n < count) {
    if (left_ == 0) {
      if (next_ >= queue_.size()) return n;
      Begin();
      continue;
    }
    const std::size_t run = static_cast<std::size_t>(std::min<long long>(left_, count - n));
    if (mark_) {
      if (rate_ == 1.0) {
        for (std::size_t k = 0; k < run; ++k) mix[n + k] += gain * SourceAt(done_ + k);
      } else {
        for (std::size_t k = 0; k < run; ++k)
          mix[n + k] += gain * At(static_cast<double>(done_ + k) * rate_);
      }
      done_ += run;
    }
    left_ -= run;
    n += run;
  }
  return n;
}

Pcm8 RenderSchedule(const Schedule& s, const sound::Elements& E, int tonePeriod) {
  const long long n = LengthOf(s);
  std::vector<float> mix(static_cast<std::size_t>(std::max(0LL, n)), 0.0f);
  Keyer k(E, tonePeriod);
  k.Send(s);
  k.Render(mix.data(), mix.size(), 1.0f);
  Pcm8 out(mix.size());
  ToPcm(mix.data(), out.data(), mix.size());
  return out;
}

}  // namespace velu::band
