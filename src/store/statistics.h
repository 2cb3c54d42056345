#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/datadir.h"
#include "store/records.h"

namespace velu::store {

constexpr std::string_view kStatFileName = "Stat.dat";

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
