/*
 * Computes dit and dah lengths in samples and renders both as 8-bit tones around kSilence.
 * MakeElements fixes the dit length first, since the dah is derived from it, then draws the chosen
 * waveform into both buffers. The previous dit length is an input too, because one norm can keep
 * it.
 */
#include "sound/elements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velu::sound {

int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

int DitLenFor(int Speed, int norm, int CurUb, bool RunActive, int currentDitLen) {
  switch (norm) {
    case 0:
      return RoundEven(66150.0 / Speed);
    case 1:
      return RoundEven(66150.0 / (Speed * 1.2));
    case 2:
      // At Speed 60 this is 918.75, rounded to 919; the remaining cases keep the length passed in.
      if (CurUb < 4 || (CurUb == 4 && !RunActive)) return RoundEven(66150.0 / (Speed * 1.2));
      return currentDitLen;
  }
  return currentDitLen;
}

namespace {

template <std::size_t N>
void FillSine(std::array<std::uint8_t, N>& B, int L, int R, int tonePeriod) {
  auto s = [tonePeriod](int i) { return std::sin(2.0 * i * std::numbers::pi / tonePeriod); };
  auto put = [&B](int i, double v) {
    if (i >= 0 && i < static_cast<int>(N))
      B[i] = static_cast<std::uint8_t>(kSilence + RoundEven(v));
  };
  for (int i = 0; i <= R; ++i) put(i, 100.0 * s(i) * i / R);
  // An element shorter than two ramps has no steady part: the falling ramp overwrites the end of
  // the rising one and may start below index 0, which put skips.
  if (L - 2 * R >= 0)
    for (int i = R; i <= L - R; ++i) put(i, 100.0 * s(i));
  for (int i = L - R; i <= L; ++i) put(i, 100.0 * s(i) * (L - i) / R);
}

template <std::size_t N>
void FillSquare(std::array<std::uint8_t, N>& B, int L, int tonePeriod, std::uint8_t low) {
  for (int i = 0; i <= L && i < static_cast<int>(N); ++i) {
    // The cast cuts toward zero, so a sine below 1/128 counts as low.
    const int v = static_cast<int>(128.0 * std::sin(2.0 * i * std::numbers::pi / tonePeriod));
    B[i] = v >= 1 ? 208 : low;
  }
}

}  // namespace

void MakeElements(Elements& E, const ElementInput& in, int tonePeriod, int norm, bool square) {
  // A buffer holds its element plus the closing sample, so the lengths stay below the sizes.
  E.DitLen =
      std::clamp(DitLenFor(in.Speed, norm, in.CurUb, in.RunActive, E.DitLen), 0, kDitBufBytes - 1);
  E.DahLen =
      std::clamp(RoundEven(static_cast<double>(E.DitLen * in.Ratio) / 10.0), 0, kDahBufBytes - 1);
  const int R = static_cast<int>(MsToSamples(in.Attack));

  // Clears what a longer earlier element left past the new end.
  E.DitBuf.fill(kSilence);
  E.DahBuf.fill(kSilence);
  if (square) {
    FillSquare(E.DitBuf, E.DitLen, tonePeriod, 48);
    FillSquare(E.DahBuf, E.DahLen, tonePeriod, 53);
  } else {
    FillSine(E.DitBuf, E.DitLen, R, tonePeriod);
    FillSine(E.DahBuf, E.DahLen, R, tonePeriod);
  }
}

}  // namespace velu::sound
