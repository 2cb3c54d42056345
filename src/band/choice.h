#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "band/conditions.h"

namespace velu::band {

// The ranges the learner chooses the conditions from.
inline constexpr double kMinSnrDb = -10, kMaxSnrDb = 30;
inline constexpr double kMinQsbDepthDb = 1, kMaxQsbDepthDb = 40;
inline constexpr double kMinQsbRateHz = 0.05, kMaxQsbRateHz = 1;
inline constexpr double kMinQrmLevelDb = -30, kMaxQrmLevelDb = 10;
inline constexpr int kMinQrmSpeed = 25, kMaxQrmSpeed = 150;
inline constexpr double kMinQrnPerMinute = 1, kMaxQrnPerMinute = 300;
inline constexpr int kMaxJitterPct = 50;

// The conditions the runs are heard under: those a test round imposes while it does, else the
// learner's choice.
inline Conditions InForce(const BandChoice& choice, const std::optional<Conditions>& imposed) {
  return imposed ? *imposed : choice.Applied();
}

// The choice as the training log keeps it: "key=value" pairs separated by ";".
std::string ChoiceSetting(const BandChoice& c);
// The conditions of a run as the training log keeps them: the choice's keys, with the fist on
// when it keys, and the seed after them.
std::string ConditionsSetting(const Conditions& c);
// The choice read back; a key that is missing, unknown or out of its range keeps the default.
BandChoice ChoiceOfSetting(std::string_view text);

}  // namespace velu::band
