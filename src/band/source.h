#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/elements.h"

// The band conditions: what a receiver adds to the wanted signal on the air. Every source is
// made from a seed and renders the next samples into a mix in floating point, so the sum of
// all of them is limited and turned into the Morse format once.
//
// The interface is kept to one call on purpose: the sound's stream will take these as its live
// sources, and an adapter from Render to the stream's own call is all that needs.
namespace velu::band {

// A step of the mix is one step of the 8-bit output; 0 is silence.
inline constexpr float kFullScale = 127.0f;

// The wanted signal as the sources see it: the amplitude of its tone's fundamental in mix steps
// and its pitch. The noise is set against the level, the second station against both.
struct Wanted {
  float Level = 100.0f;
  double PitchHz = 11025.0 / 23;
};

// The wanted signal that elements of this tone period sound with: its fundamental measured in
// the steady middle of the dah, so a square tone counts with its fundamental alone.
Wanted WantedOf(const sound::Elements& E, int tonePeriod);

class BandSource {
 public:
  virtual ~BandSource() = default;
  // Adds the next count samples of this source to mix.
  virtual void Render(float* mix, std::size_t count) = 0;
};

// 8-bit samples as mix steps, added to mix.
void AddPcm(float* mix, const std::uint8_t* pcm, std::size_t count);
// The mix in the Morse format: rounded to the nearest step, held within the 8-bit range.
void ToPcm(const float* mix, std::uint8_t* pcm, std::size_t count);

}  // namespace velu::band
