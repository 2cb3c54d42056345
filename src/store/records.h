#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The learner's two records as the program holds them, apart from their files.
namespace velu::store {

inline constexpr std::size_t kProgressRecBytes = 7;
inline constexpr int kStatChars = 60;
inline constexpr std::size_t kStatRecBytes = 3 * kStatChars * 4;

// The progress and settings record: the frontier, the main tone settings and the method
// byte LangMethod (the language index, plus 100 under the Klangbilder method).
struct ProgressRec {
  std::uint8_t RecLekt = 1;
  std::uint8_t RecUb = 1;
  std::uint8_t RecSpeed = 60;
  std::uint8_t RecTone = 23;
  std::uint8_t RecSpacing = 30;
  std::uint8_t RecAttack = 8;
  std::uint8_t RecMethod = 0;

  bool operator==(const ProgressRec&) const = default;
};

using ProgressBytes = std::array<std::uint8_t, kProgressRecBytes>;

// The play counts by character number. Entry 0 of each array is unused: the character
// numbers count from 1, as positions in CharList do.
struct StatRec {
  using Counters = std::array<std::int32_t, kStatChars + 1>;
  Counters PlayCount{};
  Counters Reserved2{};  // stored and written back unchanged
  Counters Reserved3{};

  bool operator==(const StatRec&) const = default;
};

}  // namespace velu::store
