#pragma once

#include <string>
#include <vector>

namespace velu::sending {

// One element of a line as keyed: a mark (key down) or the space after it, with its length.
struct KeyedElement {
  bool Mark = false;
  double Ms = 0;
  bool operator==(const KeyedElement&) const = default;
};
// Marks and spaces alternating, in order, from the first mark of a line to its last mark; the
// space after the last mark is not part of it.
using KeyedLine = std::vector<KeyedElement>;

// The learner's hand over a line or a session. A spread is the RMS deviation of the elements of
// one kind from their ideal length at the learner's own speed, in % of that ideal; -1 where the
// line holds no element of the kind.
struct HandFigures {
  double Wpm = 0;  // [words per minute by "PARIS"]
  double Bpm = 0;  // [characters per minute, as the program counts speed]
  double DitMs = 0;
  double DahDitRatio = 0;
  double DitSpreadPct = -1;
  double DahSpreadPct = -1;
  double InnerGapSpreadPct = -1;
  double LetterGapSpreadPct = -1;
  double WordGapSpreadPct = -1;
  int Marks = 0;
  bool operator==(const HandFigures&) const = default;
};

HandFigures MeasureHand(const KeyedLine& line);
// The session: every line's elements together.
HandFigures MeasureHand(const std::vector<KeyedLine>& lines);

// The ideal keying of a text at the learner's dit, one pattern per character in "." and "-"
// ("" or " " for a word space): dahs of ratio dits, one dit inside a character, three between
// characters and seven between words.
KeyedLine IdealLine(const std::vector<std::string>& patterns, double ditMs, double ratio = 3.0);

}  // namespace velu::sending
