#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace velu::runs {

// What the done report of a sound does next, after a queued spoken file has had its turn.
struct DoneState {
  bool KlartextMode = false;
  int TestKeyIndex = 0;
  bool RunActive = false;
  bool ErrorReplay = false;
  int CurUb = 0;
};
struct DoneStep {
  bool SetGap = false;       // the next character's interval by the gap rule
  bool EnableTimer = false;  // the run's next step comes on the work timer
  // The presentation's flash: the big button at RunStep goes dark until its next light-up.
  bool DarkenBigButton = false;
  bool UnlockPanels = false;  // the learner may click again
  bool operator==(const DoneStep&) const = default;
};
DoneStep AfterSound(const DoneState& s);

// Stage 1's work-timer step. Each new character is played kPlaysPerChar times while its big
// button is the only one lit; the step after the last sound closes the stage, the one after
// that ends it.
inline constexpr int kPlaysPerChar = 6;
struct PresentState {
  bool WavePlaying = false;
  int NewCount = 0;   // the new characters presented
  int RunStep = 1;    // the character presented, 1..NewCount
  int RunRepeat = 1;  // its play, 1..kPlaysPerChar
  bool RunActive = false;
  bool Lit = false;  // the big button at RunStep is lit
};
enum class PresentAction {
  Wait,     // a sound still plays: the timer tries again
  LightUp,  // the button at RunStep becomes the only one lit; the timer goes on
  Pause,    // the pause before the next play; the done report of the sound enables the timer
  Close,    // the stage closes at the next step, which the timer brings
  Finish,   // the stage is over: the buttons sound on a click, Weiter opens at the frontier
};
struct PresentStep {
  PresentAction Action = PresentAction::Wait;
  // The character at RunStep sounds first; where it cannot, the run has ended and the step
  // goes no further.
  bool Play = false;
  int RunStep = 1;  // the counters after the step
  int RunRepeat = 1;
  bool operator==(const PresentStep&) const = default;
};
PresentStep NextPresentStep(const PresentState& s);

// What Label8 says a click on a key does once nothing runs. x2 and Nur choose their characters
// by clicks in the writing exercise only; elsewhere the mode goes back to Normal, whose handler
// says it.
struct ClickHintState {
  bool Twice = false;  // x2 is checked
  bool Only = false;   // Nur is checked
  int CurUb = 0;
};
enum class ClickHint {
  ClickToHear,   // a click plays the character
  ChooseTwice,   // a click chooses a character that x2 gives twice
  ChooseOnly,    // a click chooses a character that Nur gives
  BackToNormal,  // the mode goes back to Normal
};
ClickHint ClickHintFor(const ClickHintState& s);

// The pass rule of the click stages: at most one wrong click.
inline bool Passed(int ErrorCount) { return ErrorCount < 2; }

// What a failed click run says went wrong, from its wrong clicks (asked, clicked) in order:
// "u statt d, e statt t", each pair once where it first came, "(2×)" after one that came twice.
std::string WrongClicksText(const std::vector<std::pair<std::string, std::string>>& wrong);

// A run's order of indexes 1..n (count entries): each drawn uniformly, never the previous one
// again and never one whose tally is above limit. Where the rule leaves no index, the draw takes
// one of the least drawn indexes other than the previous one (with a single index, that one).
std::vector<int> DrawSequence(int count, int n, int limit, std::mt19937& rng);
// Stage 2: five per new character, none more than six times.
inline constexpr int kUb2PerChar = 5;
inline constexpr int kUb2Limit = 5;
// Stage 3: 50 characters of the m practised, limit 50 / m + 1.
inline constexpr int kUb3Count = 50;
inline int Ub3Limit(int count, int m) { return count / m + 1; }

// The pause before each replay of a missed character in stage 3: 14 whole-ms dits.
int Replay3IntervalMs(int DitLen);

// The four stage icons on ImPanel, in the order Auspr, Hoer, Mous, Schreib.
enum StageIcon { kAuspr, kHoer, kMous, kSchreib };
struct IconPlace {
  bool Visible = false;
  int Left = 0;
  bool operator==(const IconPlace&) const = default;
};
struct StageIconState {
  int PanelWidth = 0;
  int Width[4] = {};  // each icon's width
  bool Klangbilder = false;
  bool KlartextMode = false;
  bool IdleMode = false;
  bool RepeatPass = false;
  int CurUb = 0;
};
using StageIconPlaces = std::vector<IconPlace>;  // by StageIcon
// Where each icon stands in the state; none when the state leaves them as they are.
std::optional<StageIconPlaces> ArrangeStageIcons(const StageIconState& s);

}  // namespace velu::runs
