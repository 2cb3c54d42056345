#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velu {

// The Morse format's facts: 8-bit unsigned mono samples at 11025 per second.
inline constexpr int kSampleRate = 11025;  // [samples/s]
using Pcm8 = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kSilence = 128;

// [samples] per us, for the clock-to-stream mapping of the sound layer.
inline constexpr double kSamplesPerUs = kSampleRate / 1e6;

// A length in ms as samples, rounded to the nearest sample, halves to even: the one rule from
// time to samples (a ramp's length, a buffer's place in a stream).
constexpr std::int64_t MsToSamples(std::int64_t ms) {
  const std::int64_t p = ms * kSampleRate;
  std::int64_t q = p / 1000;
  std::int64_t r = p % 1000;
  if (r < 0) r += 1000, --q;
  if (r > 500 || (r == 500 && q % 2 != 0)) ++q;
  return q;
}

// A fraction of samples to the nearest whole one by the same rule (the default rounding mode
// rounds halves to even).
inline std::int64_t RoundSamples(double samples) { return std::llrint(samples); }

// A number of samples as whole ms, truncated: a sound's duration and the dits of the gap rule.
constexpr int SamplesToMs(long long samples) {
  return static_cast<int>(samples * 1000 / kSampleRate);
}

// The tone and tempo settings of a first start.
struct DefaultTone {
  static constexpr int Speed = 60;    // [characters per minute]
  static constexpr int Ratio = 30;    // dah/dit [tenths]
  static constexpr int Spacing = 30;  // [tenths]
  static constexpr int Attack = 4;    // [ms]
  static constexpr int Norm = 0;      // "Paris"
};

// Canonical 44-byte-header PCM WAV file of 8-bit unsigned mono samples.
Pcm8 MakeWavFile(const Pcm8& samples, std::uint32_t samplesPerSec = kSampleRate);

}  // namespace velu
