#pragma once

#include <cstdint>
#include <vector>

#include "sound/virtualwave.h"
#include "sound/wavedevice.h"

namespace velu::test {

// A .wav file of actual data bytes (value fill) whose header claims the format f and a data
// length of declared bytes.
inline std::vector<std::uint8_t> WavBytes(const WaveFormat& f, std::uint32_t declared,
                                          std::size_t actual, std::uint8_t fill = 200) {
  std::vector<std::uint8_t> b = MakeWavFile(Pcm8(actual, fill));
  auto put = [&b](int at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
  };
  put(20, f.FormatTag, 2);
  put(22, f.Channels, 2);
  put(24, f.SamplesPerSec, 4);
  put(28, f.AvgBytesPerSec, 4);
  put(32, f.BlockAlign, 2);
  put(34, f.BitsPerSample, 2);
  put(40, declared, 4);
  return b;
}

}  // namespace velu::test
