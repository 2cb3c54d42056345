#pragma once

#include <cstdint>
#include <vector>

namespace velu {

// The Morse format's facts: 8-bit unsigned mono samples at 11025 per second.
inline constexpr int kSampleRate = 11025;  // [samples/s]
using Pcm8 = std::vector<std::uint8_t>;
inline constexpr std::uint8_t kSilence = 128;

// [samples] per us, for the clock-to-stream mapping of the sound layer.
inline constexpr double kSamplesPerUs = kSampleRate / 1e6;

}  // namespace velu
