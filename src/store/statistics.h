#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/datadir.h"

namespace velu::store {

constexpr int kStatChars = 60;
constexpr std::size_t kStatRecBytes = 3 * kStatChars * 4;
constexpr std::string_view kStatFileName = "Stat.dat";

// The play counts by character number. Entry 0 of each array is unused: the character
// numbers count from 1, as positions in CharList do.
struct StatRec {
  using Counters = std::array<std::int32_t, kStatChars + 1>;
  Counters PlayCount{};
  Counters Reserved2{};  // stored and written back unchanged
  Counters Reserved3{};

  bool operator==(const StatRec&) const = default;
};

using StatBytes = std::array<std::uint8_t, kStatRecBytes>;

// Three arrays of 60 signed 32-bit little-endian counters, PlayCount first.
StatBytes EncodeStat(const StatRec& rec);
StatRec DecodeStat(const StatBytes& bytes);

// Counts one play of character number charNo. Numbers outside 1..60 are not counted, and a
// counter that reaches the largest 32-bit value stays there instead of turning negative.
void CountPlay(StatRec& rec, int charNo);

struct StatRead {
  StatRec Rec;
  std::string Message;  // not empty when a damaged file was put aside: show it to the learner
};

// Reads "Stat.dat"; a missing one is created with zero counters. A file shorter than a record
// is copied to "Stat.dat.kaputt" and counting starts from zero, with a message. Other failures
// throw VeluError.
StatRead LoadStatistics(const DataDir& dir);

// Writes the record to "Stat.dat", atomically; a missing file is written with the counts of
// the session, never with zeroes. Throws VeluError when the save fails; the old file is then
// whole.
void SaveStatistics(const DataDir& dir, const StatRec& rec);

}  // namespace velu::store
