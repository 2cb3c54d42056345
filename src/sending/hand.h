#pragma once

#include <string>
#include <vector>

#include "sending/handfigures.h"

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

HandFigures MeasureHand(const KeyedLine& line);
// The session: each line is read at its own speed, and the figures are those of all its
// elements together.
HandFigures MeasureHand(const std::vector<KeyedLine>& lines);

enum class ElementKind { Dit, Dah, InnerGap, LetterGap, WordGap };

// How the figures read a line, the whole line at once, on the rules the decoder applies mark by
// mark. Marks of two kinds at least twice apart are parted into dits and dahs at the harmonic
// mean of the two kinds' means, found from the split that parts their logarithms best;
// marks of one length are dahs when they are at least twice the median space (gaps of a dit
// between dahs), else dits, so a line of one mark is a dit. A space below two dits is a gap
// inside a character. The gaps between characters are parted into letter and word gaps in the
// same way when the two kinds lie at least 1.8 apart (so letters spaced wide, Farnsworth, are
// told from the word gaps); gaps of one length are letter gaps up to the harmonic mean of 3 and
// 7 dits and word gaps beyond, as the decoder first reads them.
std::vector<ElementKind> ClassifyLine(const KeyedLine& line);

// The ideal keying of a text at the learner's dit, one pattern per character in "." and "-"
// ("" or " " for a word space): dahs of ratio dits, one dit inside a character, three between
// characters and seven between words.
KeyedLine IdealLine(const std::vector<std::string>& patterns, double ditMs, double ratio = 3.0);

// Each keyed element's deviation from its ideal, as a fraction of the ideal (+0.3: 30 % too
// long). A line of as many elements as the ideal is compared element by element; another is
// compared by kind, with the ideal's mean of each kind.
std::vector<double> Deviations(const KeyedLine& keyed, const KeyedLine& ideal);

}  // namespace velu::sending
