#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "course/coursestate.h"

namespace velu::sending {

// One item of the decoded line: a character of the table (code-page byte), a word space (' '),
// or a pattern the table does not hold (Ch 0). Pattern is what was keyed, in "." and "-".
struct Decoded {
  char Ch = 0;
  std::string Pattern;
  bool operator==(const Decoded&) const = default;
};

// What the decoder read since the last call: the last Withdrawn items handed out before were
// read again, and Items follow those that remain.
struct DecodedUpdate {
  std::size_t Withdrawn = 0;
  std::vector<Decoded> Items;
  bool Empty() const { return Withdrawn == 0 && Items.empty(); }
  // The line as it reads after the update.
  void ApplyTo(std::vector<Decoded>& line) const;
};

// The line as the learner reads it: characters as they stand, prosigns in their notation
// ("<SK>"), a pattern the table does not hold as its dots and dashes.
std::string DecodedText(const std::vector<Decoded>& items);

// Reads the learner's keying, mark by mark and space by space, and adapts to the hand.
//
// Marks. The dit and the dah are estimated apart, each as a running average of the marks read as
// such (the mean of the first ones, then a weight of kMarkWeight for each new character). A mark is
// a dah from the threshold between the two estimates on: their harmonic mean, the point as many
// percent above the dit as below the dah since a hand's errors grow with the element, moved a
// little toward the dah because dits are the more frequent. The marks of a character are read
// together when it ends. One that holds lengths at least twice apart is also split at the widest
// step between its sorted marks; when that split keeps the hand's dah/dit ratio but lies more than
// kStaleFactor off the estimates, in two characters running or in one of five marks or more, the
// hand has changed its speed: the split is read, and the estimates move halfway to it. A character
// whose marks (both kinds, or three dits or more) are all that much faster than the estimates
// is the first after the hand sped up, and its letter gaps may have read as inner gaps: it is
// parted where its gaps are letter gaps at its own speed, when every piece is known. A pattern
// the table lacks is read as that split when the table has it, else mended to the known pattern of
// the same length whose changed marks all lay near the threshold, else parted at its widest inner
// gap into two known characters, else shown as its dots and dashes. Four characters of a single
// mark in a row whose marks fall into two lengths far from the estimates are a new speed whose
// inner gaps read as letter gaps: the estimates take them.
//
// Spaces are measured in estimated dits. The gap inside a character, the letter gap and the
// word gap are running averages (weight kGapWeight, a new gap counted at most half again above
// or below) of the gaps read as such, so the letter gap is tracked apart from the dit; a letter
// gap is at least 2.5 inner gaps and a word gap 1.8 to 3.5 letter gaps, so neither drifts off
// with a pause to think. A space is a letter gap and a word gap from the thresholds between
// these estimates on, as for the marks. Letters spaced wide (Farnsworth) first read as words;
// when most gaps between characters read as word gaps and then a gap comes that is as much
// longer as a word gap is, the gaps so far were letter gaps and the new one is the word gap.
//
// Output appears as the learner keys: a character when its letter gap is reached (Silence, as
// the key stays up) or ends (Space), a word space when the word gap is reached; Flush ends the
// character at once, and the line. A pause before the first mark is ignored, however long.
//
// Reading again. Until the estimates have followed a new speed, what the hand keyed at it is read
// by the old one: letters run together, dahs read as dits. Every mark and space of the recent line
// is kept with the estimates it was read by. When the estimates have moved more than
// kReadAgainFactor from those a recent character was read by, and from that character on the
// marks and spaces lie clearly nearer to the present estimates (the log of each one's distance to
// the nearest length of its kind, summed, at least kReadAgainMargin less), the line is read again
// from there at the present speed, and the items that read differently are taken back. The
// running averages are still on their way to the new speed then, so the new reading starts
// halfway from them to the stretch's own dits and dahs (the means of its marks, when it holds six
// of each); and when the change is clear (the gain at least 0.02 per mark and space), what the
// stretch's gaps, measured in the old dit, moved the gap estimates the way a change of speed
// misleads them (short after a speed-up, long after a slow-down) is undone before they are read
// again.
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
  DecodedUpdate Take();

  double DitMs() const { return ditMs_; }
  double DahMs() const { return dahMs_; }
  // The speed the decoder reads, in words per minute by "PARIS".
  double Wpm() const { return 1200.0 / ditMs_; }
  double LetterGapDits() const { return letterDits_; }
  double WordGapDits() const { return wordDits_; }

  static constexpr double kMarkWeight = 0.1;
  static constexpr double kGapWeight = 0.1;
  static constexpr double kStaleFactor = 1.4;
  static constexpr double kReadAgainFactor = 1.15;
  static constexpr double kReadAgainMargin = 0.5;

 private:
  enum class Kind { Unknown, Dit, Dah };
  // A mark of a known kind (a keyer's element) is what it is; any other is a dah from the
  // threshold [ms] on.
  static bool IsDah(Kind kind, double ms, double threshold) {
    return kind == Kind::Unknown ? ms >= threshold : kind == Kind::Dah;
  }
  double MarkThreshold() const;
  double LetterThreshold() const;  // [ms]
  double WordThreshold() const;    // [ms]
  void EndChar();
  // A character read by its marks. Faster*: set when all its marks are far faster than the
  // estimates (the hand sped up): where its own marks part, and its own dit.
  struct Reading {
    std::string Pattern;
    bool Fresh = false;  // the estimates move halfway to its own
    double FasterSplitMs = 0;
    double FasterDitMs = 0;
  };
  // The character parted into the known characters it holds at its own speed; none when it
  // was not the first after a speed-up.
  std::vector<std::string> PartsAtNewSpeed(const Reading& r) const;
  void FindHandAgain();
  Reading ReadMarks();
  std::string Mended(const std::string& pattern) const;
  bool Known(const std::string& pattern) const { return table_.contains(pattern); }
  void LearnMarks(const std::string& pattern, bool fresh);
  void LearnGap(double gapDits, int kind);  // kind as spaceRead_
  // markIndex: the character's mark where the item begins.
  void Emit(const std::string& pattern, std::size_t markIndex);
  void AddMark(double markMs, Kind kind);

  // A mark or space as it came, with the estimates it was read by.
  struct Event {
    bool IsMark = false;
    Kind MarkKind = Kind::Unknown;
    double Ms = 0;
    double DitMs = 0, DahMs = 0, InnerDits = 0, LetterDits = 0, WordDits = 0;
  };
  // An item of the line and the event it began with (counted from the decoder's first).
  struct Shown {
    Decoded Item;
    std::size_t FirstEvent = 0;
  };
  void Record(bool isMark, Kind kind, double ms);
  // How far an event lies from the nearest length of its kind, by the estimates it was read by
  // or by the present ones: the log of the ratio.
  double Misfit(const Event& e, bool now) const;
  void ReadAgain();
  // Sets a copy up to read the line again from event e: the estimates partly toward the
  // stretch's own marks, the gap estimates freed of its old reading after a clear change, the
  // events from e on dropped.
  void StartFrom(std::size_t e, bool clearChange);
  void Forget();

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
  bool keyDown_ = false;      // a mark came, and its space has not
  int spaceRead_ = 0;         // 0 inner gap so far, 1 letter gap reached, 2 word gap reached
  bool wordOpen_ = false;     // a character came since the last word space
  std::vector<std::size_t> markEvents_;  // the event of each mark of the character

  // The recent line: its events from historyBase_ on, its items from lineBase_ on. The caller
  // holds the items before taken_; those from changedFrom_ on were read again since.
  std::vector<Event> history_;
  std::size_t historyBase_ = 0;
  std::vector<Shown> line_;
  std::size_t lineBase_ = 0;
  std::size_t taken_ = 0;
  std::size_t changedFrom_ = 0;
  bool replaying_ = false;
};

}  // namespace velu::sending
