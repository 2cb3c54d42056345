#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velu::runs {

inline constexpr int kMaxGroups = 250;  // GroupLens[1..250]

// The state of a writing run.
struct WriteState {
  int WriteTotal = 0;                                    // characters of the run (of a block)
  std::array<std::uint8_t, kMaxGroups + 1> GroupLens{};  // [1..250]
  int GroupIdx = 1;                                      // the group being sent
  int LineGroups = 1;                                    // the group's number within its memo line
  // 1: the start sign is due; 0: the end sign is due once the groups are done; -1: none.
  int FrameSigns = -1;
  std::int64_t RunStartTick = 0;  // [ms] when the first character of the run (block) was sent
};

}  // namespace velu::runs

namespace velu {

struct RunState {
  bool IdleMode = true;  // no run under way; also before the first run
  bool RunActive = false;
  bool UbDone = false;
  bool RepeatPass = false;
  bool KlartextMode = false;
  bool TestKeyActive = false;
  int TestKeyIndex = 0;
  int RunStep = 0;
  int RunRepeat = 0;
  int RunCount = 0;
  int GroupCount = 10;          // 5..50, 55 continuous ("==")
  bool RandomGroupLen = false;  // groups of 1 to 10 characters instead of five
  // After Weiter, the next writing run at the frontier begins with each new character.
  bool NewCharIntroPending = false;
  // Label8 says why Weiter stayed closed after a writing run.
  bool WeiterHintShown = false;
  bool ErrorReplay = false;
  int ErrorCount = 0;
  // The wrong clicks of a click run in order: the character asked and the one clicked, as
  // their keys show them (UTF-8).
  std::vector<std::pair<std::string, std::string>> WrongClicks;
  // The characters of a run in sending order, [1..RunCount]; entry 0 is unused.
  std::vector<int> RunSeq;
  // Each key's own enabled state when a click test or writing run began, [1..ButtonCount];
  // empty when no run has saved them, so an end without such a run leaves the keys alone.
  std::vector<bool> SavedEnabled;
};

}  // namespace velu
