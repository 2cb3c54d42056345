#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "course/coursestate.h"
#include "runs/runstate.h"

// The writing exercise: random groups of the lesson's characters are sent for the learner to
// write down, typed into the memo as they sound, and sent again in a check pass that highlights
// each character in the memo.
namespace velu::runs {

inline constexpr int kContinuousChars = 250;  // characters of a block of continuous sending
inline constexpr int kMaxGroupLen = 9;        // random group lengths are 1..9
inline constexpr char kStartSign = '\xA7';    // "§", KA
inline constexpr char kEndSign = '+';

// Mode of the writing exercise: "Normal", "x2" (selected characters are given twice in a row)
// or "Nur" (only the selected characters are given).
enum class GroupMode { Normal, Twice, Only };

struct GroupInput {
  int n = 0;  // characters to draw (WriteTotal)
  std::string_view LektChars;
  std::string_view NewChars;
  // After Weiter at the frontier the run begins with each new character as a group of five.
  bool Intro = false;
  GroupMode Mode = GroupMode::Normal;
  int GroupCount = 10;
  std::string_view CharList;  // CharSelected is by the position in it
  const std::array<bool, course::kMaxChars + 1>* CharSelected = nullptr;
  std::string_view KeyString;
  // The weight of each character in the draw, by its byte; none: every character alike.
  const std::array<double, 256>* Weights = nullptr;
};

struct Groups {
  std::vector<int> RunSeq;  // [1..n]: key numbers; empty when there is nothing to draw from
  // The mode is Normal from now on: the new characters come first, or "Nur" has fewer than
  // three characters selected.
  bool NormalSelected = false;
  // Characters of the draw that have no key on the keyboard: they are kept out of the run.
  std::string Missing;
};

// The characters a run draws from: the lesson's characters without the four starting at its
// first "+" (the end sign and the prosigns after it).
std::string WritePool(std::string_view LektChars);

// Draws the characters of a run. No character follows itself, except where "x2" gives a
// selected one twice or the pool holds a single character.
Groups MakeGroups(const GroupInput& in, std::mt19937& rng);

// The dit length [samples] under the "Real" norm that makes a run of these characters (their
// patterns in sending order) with GroupCount groups last as long as the characters take at
// Speed characters per minute.
int RealDitLen(const std::vector<std::string_view>& patterns, int GroupCount, int Speed);

// The pause between groups that follows the character gap [ms]: 4 dits at spacing 10, so that
// groups stand 7 dits apart, and 0.7 dit more for every tenth of spacing above 10.
int GroupGapMs(int Spacing, int DitLen);

// Group lengths of a run: five, or with random lengths 1 to 9, each drawn uniformly.
void DrawGroupLens(std::array<std::uint8_t, kMaxGroups + 1>& GroupLens, bool RandomGroupLen,
                   std::mt19937& rng);

// What the memo gains after a finished group, LineGroups counting that group's successor: three
// spaces, or a line break after the fifth group of a line (LineGroups back to 1); with random
// lengths one space and no line breaks. The check pass moves its highlight over the same text.
std::string_view GroupSeparator(bool RandomGroupLen, int& LineGroups);

// What the close button of a writing run's memo does to Weiter at the end of the run.
enum class WeiterHint {
  None,
  NextRunCounts,  // the run brought the new characters: the next writing run counts
  BelowPassMark,  // the typed copy stayed below the pass mark
};
struct WritingClosedInput {
  bool IntroPending = false;  // the run began with the new characters, or would have
  bool AtFrontier = false;    // the exercise is the progress frontier
  bool InCourse = true;       // the frontier lies within the course's lessons
  int RightPercent = -1;      // of the typed copy; -1 without one
  int PassMark = 90;          // [percent]
};
struct WritingClosedStep {
  bool OpenWeiter = false;
  WeiterHint Hint = WeiterHint::None;
  bool operator==(const WritingClosedStep&) const = default;
};
WritingClosedStep AfterWritingClosed(const WritingClosedInput& in);

// Characters per minute of chars sent in ms, rounded; 0 before any time has passed.
int CharsPerMinute(int chars, std::int64_t ms);

// The steps of the work-timer handler StartTimer: the countdown, the start and end signs.
enum class FrameStep {
  Countdown,      // one of the five seconds; Shown is the number on TimePanel
  CountdownOver,  // the fifth second: the groups follow
  Stopped,        // a stopped check pass: back to waiting for "Prüfen"
  GroupsBegin,    // the start sign has sounded
  StartSign,
  EndSign,
  Groups,  // both signs are done: the groups' handler goes on to the finish
};
FrameStep NextFrameStep(bool TimerBox, int RunStep, int FrameSigns, int Shown, bool Stopped);

// The steps of the work-timer handler SendGroups.
enum class GroupStep {
  Char,      // the next character of the group
  GroupEnd,  // the group is complete: separator and group gap
  BlockEnd,  // continuous sending: a new block of groups follows
  EndSign,   // the end sign follows before the finish
  Finish,    // the memo in front, "Prüfen"
};
struct GroupStepInput {
  int RunStep = 1;
  int RunRepeat = 1;
  int GroupLen = 5;  // of the group being sent
  int WriteTotal = 0;
  bool RunActive = true;
  bool RepeatPass = false;
  bool Continuous = false;
  bool TimerBox = false;
  int FrameSigns = -1;
};
GroupStep NextGroupStep(const GroupStepInput& in);

// What SendGroups does at a step other than Char: the end of a group, of a block, of the run.
struct GroupsEndStep {
  bool ShowSpeed = false;    // all characters of the run (of the block) are out: the speed reached
  bool EndGroup = false;     // the memo gains the group's separator
  bool NewBlock = false;     // continuous sending draws the next block and begins it
  bool NextGroup = false;    // the next group begins with its first character
  bool EndSign = false;      // the frame's handler sends the end sign
  bool NextOnTimer = false;  // the group gap, then the next step on the work timer
  bool Finish = false;       // the memo in front, "Prüfen"
  bool operator==(const GroupsEndStep&) const = default;
};
GroupsEndStep AfterGroup(const GroupStepInput& in);

}  // namespace velu::runs
