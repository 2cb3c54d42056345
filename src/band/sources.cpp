#include "band/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/wavedevice.h"

namespace velu::band {

namespace {

constexpr double kRate = kSampleRate;

// The per-sample factor of a one-pole filter with time constant tauS seconds at rate.
double OnePole(double tauS, double rate = kRate) { return 1.0 - std::exp(-1.0 / (tauS * rate)); }

// The level control's time constants, made at start-up: the audio thread takes no guard of a
// first use.
const double kAttack = OnePole(0.005);
const double kRelease = OnePole(0.5);
const double kRecover = OnePole(0.02);

}  // namespace

double NoiseSigma(double snrDb, float level) {
  // A tone of amplitude A has the power A^2/2; white noise spreads its variance evenly up to
  // half the sample rate.
  const double tonePower = 0.5 * static_cast<double>(level) * level;
  const double inBand = tonePower / std::pow(10.0, snrDb / 10.0);
  return std::sqrt(inBand * (kRate / 2.0) / kSnrBandHz);
}

NoiseSource::NoiseSource(double snrDb, const Wanted& w, std::uint64_t seed)
    : rng_(seed, 1), sigma_(NoiseSigma(snrDb, w.Level)) {}

void NoiseSource::Render(float* mix, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) mix[i] += static_cast<float>(sigma_ * rng_.Gauss());
}

Fading::Fading(double depthDb, double rateHz, std::uint64_t seed)
    : rng_(seed, 2), depthDb_(std::max(0.0, depthDb)) {
  // For a two-pole low-pass of cutoff fc, Rice's formula gives sqrt(pi ln 2) fc downward
  // crossings of the median per second.
  const double fc = std::max(1e-3, rateHz) / std::sqrt(std::numbers::pi * std::numbers::ln2);
  const double stepRate = kRate / kStep;
  alpha_ = 1.0 - std::exp(-2.0 * std::numbers::pi * fc / stepRate);
  // The variance of each part after both poles, for unit white noise in.
  const double a2 = (1.0 - alpha_) * (1.0 - alpha_);
  const double variance = std::pow(alpha_, 4) * (1.0 + a2) / std::pow(1.0 - a2, 3);
  top_ = 1.5 * std::sqrt(2.0 * variance);
  // Start in the middle of the fading, not from the filters' rest.
  const int settle = static_cast<int>(6.0 * stepRate / (2.0 * std::numbers::pi * fc)) + 1;
  for (int k = 0; k < settle; ++k) NextGain();
  from_ = NextGain();
  to_ = NextGain();
}

double Fading::NextGain() {
  i1_ += alpha_ * (rng_.Gauss() - i1_);
  i2_ += alpha_ * (i1_ - i2_);
  q1_ += alpha_ * (rng_.Gauss() - q1_);
  q2_ += alpha_ * (q1_ - q2_);
  const double r = std::min(1.0, std::hypot(i2_, q2_) / top_);
  return std::pow(10.0, -depthDb_ * (1.0 - r) / 20.0);
}

void Fading::Apply(float* signal, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const double g = from_ + (to_ - from_) * pos_ / kStep;
    signal[i] = static_cast<float>(signal[i] * g);
    if (++pos_ == kStep) {
      pos_ = 0;
      from_ = to_;
      to_ = NextGain();
    }
  }
}

StaticSource::StaticSource(double perMinute, const Wanted& w, std::uint64_t seed)
    : rng_(seed, 4), level_(w.Level) {
  interval_ = 60.0 * kRate / std::max(0.01, perMinute);
  meanLen_ = std::min(0.08 * kRate, 0.3 * interval_);
  shortestGap_ = std::min(0.05 * kRate, 0.2 * interval_);
  clickMean_ = std::max(200.0, interval_ / 40.0);
  untilCrash_ =
      static_cast<long long>(shortestGap_ + rng_.Exponential(interval_ - meanLen_ - shortestGap_));
  untilClick_ = static_cast<long long>(rng_.Exponential(clickMean_));
}

void StaticSource::NextCrash() {
  const double len = meanLen_ * rng_.Uniform(0.25, 1.75);
  crashLeft_ = std::max(1LL, std::llround(len));
  peak_ = level_ * std::pow(10.0, rng_.Uniform(6.0, 26.0) / 20.0);
  // The burst dies away with a time constant of a quarter of its length and is brought down
  // to nothing at its end.
  decay_ = std::exp(-4.0 / static_cast<double>(crashLeft_));
  floor_ = std::pow(decay_, static_cast<double>(crashLeft_));
  env_ = 1.0;
  onset_ = true;
  untilCrash_ =
      crashLeft_ +
      static_cast<long long>(shortestGap_ + rng_.Exponential(interval_ - meanLen_ - shortestGap_));
}

void StaticSource::Render(float* mix, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (untilCrash_-- <= 0) NextCrash();
    if (crashLeft_ > 0) {
      --crashLeft_;
      if (onset_) {
        mix[i] += static_cast<float>(rng_.Chance(0.5) ? peak_ : -peak_);
        onset_ = false;
      } else {
        const double e = (env_ - floor_) / (1.0 - floor_);
        mix[i] += static_cast<float>(peak_ / 3.0 * e * rng_.Gauss());
      }
      env_ *= decay_;
    }
    if (untilClick_-- <= 0) {
      const double a = level_ * rng_.Uniform(0.1, 0.5);
      mix[i] += static_cast<float>(rng_.Chance(0.5) ? a : -a);
      untilClick_ = static_cast<long long>(rng_.Exponential(clickMean_));
    }
  }
}

void Receiver::Process(float* mix, std::size_t count) {
  // The detector rides near the peaks of the power (a steady tone's peak, some five times the
  // variance of noise), so this level brings a tone to half of full scale and noise to a
  // standard deviation of 28 steps, its peaks of four and a half deviations just within range.
  constexpr double kLevel = kFullScale / 2.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = mix[i];
    const double p = x * x;
    power_ += (p > power_ ? kAttack : kRelease) * (p - power_);
    const double agc = power_ > kLevel * kLevel ? kLevel / std::sqrt(power_) : 1.0;
    double y = x * agc * limit_;
    if (std::abs(y) > kFullScale) {
      limit_ = kFullScale / std::abs(x * agc);
      y = std::copysign(static_cast<double>(kFullScale), x);
    }
    limit_ += kRecover * (1.0 - limit_);
    mix[i] = static_cast<float>(y);
  }
}

}  // namespace velu::band
