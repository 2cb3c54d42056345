/*
 * Keeps the play counters in memory and moves them to and from their 720-byte file image. Loading
 * reads and decodes that image, CountPlay raises single counters in the caller's record, and
 * saving encodes the whole record again. Counts therefore reach the disk only when SaveStatistics
 * is called.
 */
#include "store/statistics.h"

#include <limits>
#include <optional>
#include <string>

#include "messages/usertext.h"
#include "store/recordfile.h"

namespace velu::store {

static_assert(kStatRecBytes == 720);

namespace {

void EncodeCounters(const StatRec::Counters& counters, std::uint8_t* out) {
  // Entry 0 has no place in the file, so 60 counters fill exactly 240 bytes.
  for (int k = 1; k <= kStatChars; ++k) {
    const auto v = static_cast<std::uint32_t>(counters[k]);
    // Shifting the unsigned value gives the same bytes on any host: 258 becomes 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) *out++ = static_cast<std::uint8_t>(v >> (8 * i));
  }
}

void DecodeCounters(const std::uint8_t* in, StatRec::Counters& counters) {
  for (int k = 1; k <= kStatChars; ++k) {
    std::uint32_t v = 0;
    // Without the cast, a byte of 128 or more shifted by 24 would run into the sign bit of an int.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(*in++) << (8 * i);
    counters[k] = static_cast<std::int32_t>(v);
  }
}

std::string ToString(const StatBytes& raw) { return std::string(raw.begin(), raw.end()); }

}  // namespace

StatBytes EncodeStat(const StatRec& rec) {
  StatBytes raw{};
  EncodeCounters(rec.PlayCount, raw.data());
  // The second array starts at byte 240 and the third at 480; DecodeStat uses the same offsets.
  EncodeCounters(rec.Reserved2, raw.data() + 4 * kStatChars);
  EncodeCounters(rec.Reserved3, raw.data() + 8 * kStatChars);
  return raw;
}

StatRec DecodeStat(const StatBytes& raw) {
  StatRec rec;
  DecodeCounters(raw.data(), rec.PlayCount);
  DecodeCounters(raw.data() + 4 * kStatChars, rec.Reserved2);
  DecodeCounters(raw.data() + 8 * kStatChars, rec.Reserved3);
  return rec;
}

void CountPlay(StatRec& rec, int charNo) {
  // This must come before the indexing below, as the array ends at entry 60.
  if (charNo < 1 || charNo > kStatChars) return;
  std::int32_t& count = rec.PlayCount[charNo];
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

StatRead LoadStatistics(const DataDir& dir) {
  StatRead read;
  const std::filesystem::path file = dir.Resolve(kStatFileName);
  const std::optional<std::string> bytes = ReadRecordFile(file, kStatRecBytes);
  if (!bytes) {
    // Rec is still all zeroes, so this creates the file with empty counters.
    WriteRecordFile(file, ToString(EncodeStat(read.Rec)));
    return read;
  }
  if (bytes->size() < kStatRecBytes) {
    const std::string copy = KeepDamagedCopy(file, *bytes);
    read.Message = Compose(VELU_TR_NOOP("Die Statistikdatei \"%1\" ist beschädigt (%2 statt 720 "
                                        "Bytes). Sie wurde als \"%3\" aufbewahrt; die Zählung "
                                        "beginnt neu."),
                           {file.filename().string(), std::to_string(bytes->size()), copy});
    // The short file itself stays in place until the next save writes a full record over it.
    return read;
  }
  StatBytes raw{};
  for (std::size_t i = 0; i < kStatRecBytes; ++i) raw[i] = static_cast<std::uint8_t>((*bytes)[i]);
  read.Rec = DecodeStat(raw);
  return read;
}

void SaveStatistics(const DataDir& dir, const StatRec& rec) {
  WriteRecordFile(dir.Resolve(kStatFileName), ToString(EncodeStat(rec)));
}

}  // namespace velu::store
