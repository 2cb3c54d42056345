#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "course/coursefiles.h"

namespace velu::sending {

// One item of the decoded line: a character of the table (code-page byte), a word space (' '),
// or a pattern the table does not hold (Ch 0). Pattern is what was keyed, in "." and "-".
struct Decoded {
  char Ch = 0;
  std::string Pattern;
  bool operator==(const Decoded&) const = default;
};

// The line as the learner reads it: characters as they stand, prosigns in their notation
// ("<SK>"), a pattern the table does not hold as its dots and dashes.
std::string DecodedText(const std::vector<Decoded>& items);

// Reads the learner's keying, mark by mark and space by space, and adapts to the hand.
//
// Marks. The dit and the dah are estimated apart, each as a running average of the marks read
// as such (the plain mean of the first ones, then a weight of kMarkWeight for the newest), and
// a mark is a dah from the harmonic mean of the two estimates on: the point as many percent
// above the dit as below the dah, since a hand's errors grow with the element. The marks of a
// character are read when it ends, together: a character that holds two plainly different
// lengths (one at least twice the other) is split at the widest step between its sorted marks,
// and that split wins over the estimates when they are more than kStaleFactor off its own
// dits or dahs: the hand changed its speed, and the character is its own ruler. A pattern the
// table lacks is mended to the known pattern of the same length that needs the least change,
// when every changed mark lay near the threshold.
//
// Spaces are measured in estimated dits. The gap inside a character is a running average of
// its own; the gaps between characters of the recent past (kGapHistory of them) are parted
// into letter gaps and word gaps by two means on the logarithm, so that the letter gap is
// tracked apart from the dit: letters spaced wide (Farnsworth) stay letters, and a hand that
// pauses long between words does not stretch the letter gap. A space is a letter gap from the
// harmonic mean of the inner gap and the letter gap on, and a word gap from the harmonic mean
// of the letter gap and the word gap on.
//
// Output appears as the learner keys: a character when its letter gap is reached (Silence, as
// the key stays up) or ends (Space), a word space when the word gap is reached; Flush ends the
// character at once. A pause before the first mark is ignored, however long.
class Decoder {
 public:
  // startWpm: the speed assumed until the hand shows its own.
  explicit Decoder(const course::CharTable& chars, double startWpm = 12);

  // A key-down of a straight key that lasted markMs.
  void Mark(double markMs);
  // An element of the keyer, already known as dit or dah, that lasted markMs.
  void Element(bool dah, double markMs);
  // A key-up that lasted spaceMs and ended with the next key-down.
  void Space(double spaceMs);
  // The key has been up spaceMs since the last mark and still is.
  void Silence(double spaceMs);
  // Ends the character being keyed.
  void Flush();

  // What was decoded since the last call.
  std::vector<Decoded> Take();

  double DitMs() const { return ditMs_; }
  double DahMs() const { return dahMs_; }
  // The speed the decoder reads, in words per minute by "PARIS".
  double Wpm() const { return 1200.0 / ditMs_; }
  double LetterGapDits() const { return letterDits_; }
  double WordGapDits() const { return wordDits_; }

  static constexpr double kMarkWeight = 0.1;
  static constexpr double kGapWeight = 0.1;
  static constexpr double kStaleFactor = 1.4;

 private:
  enum class Kind { Unknown, Dit, Dah };
  double MarkThreshold() const;
  double LetterThreshold() const;  // [ms]
  double WordThreshold() const;    // [ms]
  void EndChar();
  void FindHandAgain();
  std::string ReadMarks(bool& fresh);
  std::string Mended(const std::string& pattern) const;
  bool Known(const std::string& pattern) const { return table_.contains(pattern); }
  void LearnMarks(const std::string& pattern, bool fresh);
  void LearnGap(double gapDits, int kind);  // kind as spaceRead_
  void Emit(const std::string& pattern);

  std::map<std::string, char> table_;
  double ditMs_;
  double dahMs_;
  double innerDits_ = 1;
  double letterDits_ = 3;
  double wordDits_ = 7;
  int seen_[2] = {0, 0};            // dits and dahs read
  std::deque<double> recentMarks_;  // [ms], the newest last
  int singles_ = 0;                 // characters of one mark in a row
  int staleChars_ = 0;              // characters in a row whose own split left the estimates
  double wordShare_ = 0.2;
  double recentWordDits_ = 7;
  std::vector<double> marks_;  // [ms], the character being keyed
  std::vector<Kind> kinds_;
  std::vector<double> gaps_;  // [ms], between its marks
  bool keyed_ = false;        // a mark came since the start
  bool keyDown_ = false;      // a mark came, and its space has not
  int spaceRead_ = 0;         // 0 inner gap so far, 1 letter gap reached, 2 word gap reached
  bool wordOpen_ = false;     // a character came since the last word space
  std::vector<Decoded> out_;
};

}  // namespace velu::sending
