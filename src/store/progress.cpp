/*
 * Carries the learner's progress between its struct and the seven raw bytes of the record file.
 * Reading takes the start of the file, checks its length and decodes it; writing encodes the
 * struct and hands the bytes to the record file helpers. No state is kept between calls. Values
 * are not checked against their ranges here, so a caller must clamp what it loads.
 */
#include "store/progress.h"

#include <optional>
#include <string>

#include "messages/usertext.h"
#include "store/recordfile.h"

namespace velu::store {

static_assert(kProgressRecBytes == 7);

ProgressRec SetProgress(int lesson, int exercise, int speed, int tone, int spacing, int attack,
                        int method) {
  // Values outside 0..255 wrap without an error: 300 is stored as 44 and -1 as 255.
  const auto low = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
  return ProgressRec{low(lesson),  low(exercise), low(speed), low(tone),
                     low(spacing), low(attack),   low(method)};
}

ProgressRec DefaultProgress(std::uint8_t langMethod) {
  return SetProgress(1, 1, 60, 23, 30, 8, langMethod);
}

ProgressBytes EncodeProgress(const ProgressRec& rec) {
  // This order is the file layout, and DecodeProgress relies on the same one, so change both
  // together.
  return {rec.RecLekt,    rec.RecUb,     rec.RecSpeed, rec.RecTone,
          rec.RecSpacing, rec.RecAttack, rec.RecMethod};
}

ProgressRec DecodeProgress(const ProgressBytes& b) {
  return ProgressRec{b[0], b[1], b[2], b[3], b[4], b[5], b[6]};
}

ProgressRead ReadProgress(const DataDir& dir, std::string_view fileName) {
  ProgressRead read;
  const std::filesystem::path file = dir.Resolve(fileName.empty() ? kProgressFileName : fileName);
  const std::optional<std::string> bytes = ReadRecordFile(file, kProgressRecBytes);
  // Status still has its initial NoFile here, which tells the caller of a first start.
  if (!bytes) return read;
  // An existing but empty file lands here too, with size 0, and counts as damaged, not as missing.
  if (bytes->size() < kProgressRecBytes) {
    const std::string copy = KeepDamagedCopy(file, *bytes);
    read.Status = ProgressRead::Result::Damaged;
    read.Message = Compose(VELU_TR_NOOP("Die Fortschrittsdatei \"%1\" ist beschädigt (%2 statt 7 "
                                        "Bytes). Sie wurde als \"%3\" aufbewahrt; das Programm "
                                        "beginnt neu mit Lektion 1."),
                           {file.filename().string(), std::to_string(bytes->size()), copy});
    return read;
  }
  ProgressBytes raw{};
  for (std::size_t i = 0; i < kProgressRecBytes; ++i) {
    raw[i] = static_cast<std::uint8_t>((*bytes)[i]);
  }
  read.Status = ProgressRead::Result::Read;
  read.Rec = DecodeProgress(raw);
  return read;
}

void WriteProgress(const DataDir& dir, const ProgressRec& rec, std::string_view fileName) {
  const ProgressBytes raw = EncodeProgress(rec);
  // Building the string from the range keeps zero bytes, such as method 0, which a C string would
  // end at.
  WriteRecordFile(dir.Resolve(fileName.empty() ? kProgressFileName : fileName),
                  std::string(raw.begin(), raw.end()));
}

}  // namespace velu::store
