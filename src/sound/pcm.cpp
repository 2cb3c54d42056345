/*
 * Appends the header fields low byte first, whatever the host's byte order, then copies the
 * samples behind them.
 */
#include "sound/pcm.h"

namespace velu {

namespace {

void Put16(Pcm8& b, std::uint16_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8);
}
void Put32(Pcm8& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void PutTag(Pcm8& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

Pcm8 MakeWavFile(const Pcm8& samples, std::uint32_t samplesPerSec) {
  Pcm8 b;
  b.reserve(44 + samples.size());
  PutTag(b, "RIFF");
  // Counts what follows this field: the other 36 header bytes and the samples.
  Put32(b, static_cast<std::uint32_t>(36 + samples.size()));
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, samplesPerSec);
  // The byte rate equals the sample rate, as a frame is one byte.
  Put32(b, samplesPerSec);
  Put16(b, 1);
  Put16(b, 8);
  PutTag(b, "data");
  Put32(b, static_cast<std::uint32_t>(samples.size()));
  b.insert(b.end(), samples.begin(), samples.end());
  return b;
}

}  // namespace velu
