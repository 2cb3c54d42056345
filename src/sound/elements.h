#pragma once

#include <array>
#include <cstdint>

#include "sound/pcm.h"
#include "sound/soundstate.h"

namespace velu::sound {

// The settings the elements are made from.
struct ElementInput {
  int Speed = DefaultTone::Speed;    // [characters per minute]
  int Ratio = DefaultTone::Ratio;    // dah/dit [tenths]
  int Attack = DefaultTone::Attack;  // [ms]
  int CurUb = 1;
  bool RunActive = false;
};

// Rounded to the nearest integer, halves to even.
int RoundEven(double x);

// Element lengths by the speed norm (0 "Paris", 1 "Codex", 2 "Real"); under "Real" outside a
// writing run the "Codex" length holds, inside it the dit length stays as the run set it.
int DitLenFor(int Speed, int norm, int CurUb, bool RunActive, int currentDitLen);

// Rebuilds both element buffers: a sine tone with linear ramps of Attack ms, or a square tone.
// tonePeriod is the tone period in samples (4..32). A dit or dah longer than its buffer holds is
// cut to the buffer, so no sample is ever written outside it.
void MakeElements(Elements& E, const ElementInput& in, int tonePeriod, int norm, bool square);

}  // namespace velu::sound
