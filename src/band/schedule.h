#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "band/conditions.h"
#include "band/rng.h"
#include "sound/elements.h"

namespace velu::band {

// A stretch of keying: a mark (the tone of a dit or a dah) or a space.
struct Segment {
  int Samples = 0;
  bool Mark = false;
  bool Dah = false;  // which element a mark sounds with
};

// The keying of a character or a line, in the order it is sent.
using Schedule = std::vector<Segment>;

// Appends a segment; a space after a space lengthens it.
void Append(Schedule& s, Segment seg);

// The keying of a Morse pattern of "." and "-" as a character's signal is assembled: each
// element, a dit of space between elements and one after the last; other characters add
// nothing.
Schedule ScheduleOf(std::string_view pattern, const sound::Elements& E);

// A line of text in pattern notation, for the second station: each character's pattern as
// patternOf gives it (an empty one leaves the character out), a word gap at each run of spaces.
std::string PatternLine(std::string_view text, const std::function<std::string(char)>& patternOf);

// A line in pattern notation: characters' patterns separated by a space, words by " / ". Each
// character is followed by the letter gap of three dits, each word by the word gap of seven.
Schedule LineSchedule(std::string_view line, const sound::Elements& E);
// The same into out, which keeps its storage: with enough reserved nothing is allocated.
void LineScheduleInto(std::string_view line, const sound::Elements& E, Schedule& out);

// The schedule as the fist keys it. ditSamples is the dit the deviations are measured in.
Schedule Jitter(const Schedule& s, const Fist& fist, int ditSamples, BandRng& rng);
// The same into out (not s itself), which keeps its storage.
void JitterInto(const Schedule& s, const Fist& fist, int ditSamples, BandRng& rng, Schedule& out);

// The total length of a schedule [samples].
long long LengthOf(const Schedule& s);

}  // namespace velu::band
