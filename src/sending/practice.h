#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/coursestate.h"
#include "files/codepage.h"
#include "log/copyscore.h"
#include "sending/decoder.h"
#include "sending/hand.h"
#include "sending/keyer.h"
#include "sending/keys.h"
#include "sending/sendstate.h"

namespace velu::sending {

// The learner's keying, line by line: what the decoder reads, and each line as keyed for the
// hand's figures. The straight key comes on the clock, the keyer's elements on the stream's
// samples; the decoder keeps what it learnt of the hand from line to line, and the pause
// before a line's first mark, however long, is part of no line.
class HandInput {
 public:
  explicit HandInput(const course::CharTable& chars, double startWpm = 12);

  void Press(std::int64_t atMs);
  void Release(std::int64_t atMs);
  void Element(const KeyerElement& e);
  // The key rests: the clock and the stream read now.
  void Idle(std::int64_t atMs, std::int64_t atSample);

  // What was decoded since the last call.
  DecodedUpdate Take() { return decoder_.Take(); }
  // A mark came in this line.
  bool Keyed() const { return !line_.empty() || down_; }
  bool Down() const { return down_; }
  // How long the key has been up since the line's last mark [ms]; 0 before it.
  double RestMs(std::int64_t atMs, std::int64_t atSample) const;
  // The rest after which a line ends: three word gaps at the hand's speed, and never below
  // kMinLinePauseMs.
  double LinePauseMs() const;
  static constexpr double kMinLinePauseMs = 2000;

  // Ends the line: the character being keyed is read, and the line as keyed is handed out.
  KeyedLine EndLine();
  const Decoder& Reader() const { return decoder_; }

 private:
  Decoder decoder_;
  StraightKey straight_{decoder_};
  KeyerFeed feed_{decoder_};
  KeyedLine line_;
  bool down_ = false;
  std::int64_t downMs_ = 0;
  std::optional<std::int64_t> upMs_;       // the last key-up of the line
  std::optional<std::int64_t> endSample_;  // the end of the keyer's last mark in the line
};

// A text to send as groups of characters, in the keyboard's code page, capitals as small
// letters: as the copy scoring compares them.
std::vector<std::string> TargetGroups(std::string_view text, CodePage cp);
// The characters the groups hold, blanks left out.
int TargetChars(const std::vector<std::string>& groups);
// The decoded text scored against the groups, as typed copy is.
trainlog::CopyScore ScoreSent(const std::vector<std::string>& groups, std::string_view decoded,
                              CodePage cp);
// The decoded text holds as many characters as the groups (blanks left out): the learner has
// sent the whole target.
bool TargetDone(const std::vector<std::string>& groups, std::string_view decoded, CodePage cp);

// What follows a line the learner has sent.
struct AfterLine {
  bool NewTarget = false;   // the next target is drawn
  bool SendTarget = false;  // the program sends the target, after a pause
  bool ShowBoth = false;    // the target and what was read, side by side
  bool operator==(const AfterLine&) const = default;
};
// "Frei" goes on as it is; "Vorgabe" gives the next line; "Echo" gives the next group after a
// right answer, and after a wrong one shows both and sends the same group again.
AfterLine AfterLineOf(SendExercise exercise, bool right);

// The patterns of the decoded items, one per character, "" for a word space: the text as the
// hand keyed it, for its ideal line.
std::vector<std::string> DecodedPatterns(const std::vector<Decoded>& items);

}  // namespace velu::sending
