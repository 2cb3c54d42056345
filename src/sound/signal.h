#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "sound/elements.h"
#include "sound/pcm.h"
#include "sound/soundstate.h"

namespace velu::sound {

// Assembles a Morse pattern of "." and "-" into S: each element, a dit of silence between
// elements and one after the last; other characters add nothing. Returns the duration in ms.
// A pattern whose signal would not fit ends with the last element that fits.
int MakeSignal(Signal& S, const Elements& E, std::string_view pattern);

using velu::SamplesToMs;

// The silence the gap rule puts after a character's trailing dit: two dits and three times
// (Spacing / 10 - 1) dits, in whole ms.
int LetterGapMs(int DitLen, int Spacing);

// The gap rule: the interval until the next character, so that it starts PlayMs plus two dits
// plus three times (Spacing / 10 - 1) dits after PlayStart, whenever the done report came.
int GapMs(int DitLen, int Spacing, std::int64_t PlayStart, int PlayMs, std::int64_t DoneTick);

// ((Spacing / 10 - 1) x 7 + 4) dits in whole ms, truncated: the pause between the words of a
// text and the gap between the groups of a writing run, after the character gap.
int WordPauseMs(int DitLen, int Spacing);

}  // namespace velu::sound
