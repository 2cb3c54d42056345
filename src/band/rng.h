#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace velu::band {

// The random numbers of the band conditions. The engine's sequence is fixed by the standard and
// the draws are made here, not by the library's distributions (whose algorithms each library
// chooses), so a seed gives the same draws with every compiler.
class BandRng {
 public:
  explicit BandRng(std::uint64_t seed) : gen_(static_cast<std::mt19937::result_type>(Mix(seed))) {}

  // Each source draws from a sequence of its own, so switching one condition on or off leaves
  // the sound of the others as it was.
  BandRng(std::uint64_t seed, std::uint64_t stream) : BandRng(Mix(seed) ^ Mix(stream + 1)) {}

  // Uniform in [0, 1).
  double Uniform() {
    const double high = gen_() >> 5;
    const double low = gen_() >> 6;
    return (high * 67108864.0 + low) * kTo01;
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  // Exponential with the given mean.
  double Exponential(double mean) { return -mean * std::log1p(-Uniform()); }
  // Standard normal (Box-Muller).
  double Gauss() {
    if (haveSpare_) {
      haveSpare_ = false;
      return spare_;
    }
    const double r = std::sqrt(-2.0 * std::log1p(-Uniform()));
    const double a = 2.0 * std::numbers::pi * Uniform();
    spare_ = r * std::sin(a);
    haveSpare_ = true;
    return r * std::cos(a);
  }
  // Standard normal without the tails beyond limit.
  double GaussLimited(double limit) {
    for (;;) {
      const double g = Gauss();
      if (std::abs(g) <= limit) return g;
    }
  }
  bool Chance(double p) { return Uniform() < p; }

 private:
  static constexpr double kTo01 = 1.0 / 9007199254740992.0;  // 2^-53
  // A mixing step of splitmix64: neighbouring seeds give unrelated engine states.
  static std::uint64_t Mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  std::mt19937 gen_;
  double spare_ = 0;
  bool haveSpare_ = false;
};

}  // namespace velu::band
