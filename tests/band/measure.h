// The tests' own measuring: a discrete Fourier bin by Goertzel's recursion and a power
// spectrum by a radix-2 FFT, both in mix steps squared.
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace velu::band::test {

// The power of bin k of x[0..n), scaled so that a sine of amplitude A on the bin gives A^2/2.
inline double BinPower(const float* x, std::size_t n, int k) {
  const double c = 2.0 * std::cos(2.0 * std::numbers::pi * k / static_cast<double>(n));
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double s = x[i] + c * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double mag2 = s1 * s1 + s2 * s2 - c * s1 * s2;
  return 2.0 * mag2 / (static_cast<double>(n) * n);
}

inline void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / len);
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> u(1.0);
      for (std::size_t k = 0; k < len / 2; ++k, u *= w) {
        const auto t = a[i + k + len / 2] * u;
        a[i + k + len / 2] = a[i + k] - t;
        a[i + k] += t;
      }
    }
  }
}

// The mean power spectrum of x over blocks of n samples (n a power of two), Hann window,
// bins 0..n/2.
inline std::vector<double> PowerSpectrum(const std::vector<float>& x, std::size_t n) {
  std::vector<double> p(n / 2 + 1, 0.0);
  std::vector<std::complex<double>> a(n);
  int blocks = 0;
  for (std::size_t at = 0; at + n <= x.size(); at += n, ++blocks) {
    for (std::size_t i = 0; i < n; ++i)
      a[i] = x[at + i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n));
    Fft(a);
    for (std::size_t k = 0; k <= n / 2; ++k) p[k] += std::norm(a[k]);
  }
  for (double& v : p) v /= blocks > 0 ? blocks : 1;
  return p;
}

}  // namespace velu::band::test
