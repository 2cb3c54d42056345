#include "band/source.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "sound/virtualwave.h"
#include "sound/wavedevice.h"

namespace velu::band {

Wanted WantedOf(const sound::Elements& E, int tonePeriod) {
  Wanted w;
  const int p = std::max(1, tonePeriod);
  w.PitchHz = static_cast<double>(kSampleRate) / p;
  // Whole periods around the dah's middle, clear of its ramps.
  const int periods = E.DahLen / (2 * p);
  const int n = periods * p;
  if (n == 0) return w;
  const int from = E.DahLen / 2 - n / 2;
  std::complex<double> sum;
  for (int i = from; i < from + n; ++i)
    sum += (E.DahBuf[i] - static_cast<double>(kSilence)) *
           std::polar(1.0, -2.0 * std::numbers::pi * i / p);
  w.Level = static_cast<float>(2.0 * std::abs(sum) / n);
  return w;
}

void AddPcm(float* mix, const std::uint8_t* pcm, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) mix[i] += static_cast<float>(pcm[i] - kSilence);
}

void ToPcm(const float* mix, std::uint8_t* pcm, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const long v = std::lround(mix[i]) + kSilence;
    pcm[i] = static_cast<std::uint8_t>(std::clamp(v, 0L, 255L));
  }
}

}  // namespace velu::band
