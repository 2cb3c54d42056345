#pragma once

#include <cstddef>
#include <cstdint>

#include "band/rng.h"
#include "band/source.h"

namespace velu::band {

// The band the signal-to-noise ratio is measured in, centred on the tone.
inline constexpr double kSnrBandHz = 500.0;

// The standard deviation of white noise [mix steps] whose power in the 500 Hz band around the
// tone is snrDb below the power of a tone of this level.
double NoiseSigma(double snrDb, float level);

// White Gaussian noise across the whole audio band, set by its ratio to the wanted signal.
class NoiseSource : public BandSource {
 public:
  NoiseSource(double snrDb, const Wanted& w, std::uint64_t seed);
  void Render(float* mix, std::size_t count) override;

 private:
  BandRng rng_;
  double sigma_;
};

// Fading: the wanted signal's gain follows the magnitude of complex Gaussian noise through a
// two-pole low-pass, a Rayleigh envelope. Its rate is the mean number of fades per second (the
// envelope falling through its median); its depth the distance in dB from the strongest level
// (0 dB, where the envelope is at 1.5 times its RMS or above) to the bottom of a full fade.
class Fading {
 public:
  Fading(double depthDb, double rateHz, std::uint64_t seed);
  // Multiplies the next count samples of a signal by the fading's gain.
  void Apply(float* signal, std::size_t count);

 private:
  static constexpr int kStep = 32;  // samples between two points of the envelope
  double NextGain();

  BandRng rng_;
  double depthDb_;
  double alpha_;
  double i1_ = 0, i2_ = 0, q1_ = 0, q2_ = 0;
  double top_ = 1;
  double from_ = 1, to_ = 1;
  int pos_ = 0;
};

// Atmospheric static: crashes at a mean rate per minute, each a loud burst of noise that starts
// with an impulse and dies away within 20 to 140 ms, 6 to 26 dB above the wanted signal; in
// between a soft crackle of single impulses, some 40 per crash.
class StaticSource : public BandSource {
 public:
  StaticSource(double perMinute, const Wanted& w, std::uint64_t seed);
  void Render(float* mix, std::size_t count) override;

 private:
  void NextCrash();

  BandRng rng_;
  double level_;
  double interval_;  // mean time from one crash to the next [samples]
  double meanLen_;   // mean length of a crash [samples]
  double shortestGap_;
  double clickMean_;  // mean time between two clicks [samples]
  long long untilCrash_ = 0;
  long long untilClick_ = 0;
  // The crash being heard.
  long long crashLeft_ = 0;
  double peak_ = 0, decay_ = 1, env_ = 0, floor_ = 0;
  bool onset_ = false;
};

// The receiver's level control: an AGC on the mean power (fast attack, slow release) that
// brings the mix to a listening level but never amplifies, and after it a limiter that takes
// back at once whatever would still go beyond the 8-bit range, so nothing ever clips.
class Receiver {
 public:
  void Process(float* mix, std::size_t count);

 private:
  double power_ = 0;
  double limit_ = 1;
};

}  // namespace velu::band
