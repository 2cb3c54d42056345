#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "log/logrows.h"

namespace velu::band {

inline constexpr int kSnrFirstDb = 9;
inline constexpr int kSnrLastDb = -5;
inline constexpr int kSnrStepDb = 1;
inline constexpr int kSnrRounds = (kSnrFirstDb - kSnrLastDb) / kSnrStepDb + 1;
inline constexpr int kSnrRoundGroups = 25;

// The SNR test under way, or the last one of the session.
struct SnrTestState {
  bool Active = false;
  // A round's writing run is under way: its end scores it, its stop ends the test.
  bool RoundRunning = false;
  int SnrDb = kSnrFirstDb;  // of the round under way, or of the last one done
  std::string Test;         // when the test began, as the log writes it
  // The round just finished, scored, until the test decides whether it counts.
  std::optional<trainlog::SnrRound> Scored;
  // The rounds done, in order; they stay after the test for the statistics window.
  std::vector<trainlog::SnrRound> Rounds;
  // The learner's group count, given back when the test ends.
  int SavedGroupCount = 10;
  // The step after a round waits for the clock, outside the run's handlers.
  std::uint64_t StepTimerId = 0;
};

}  // namespace velu::band
