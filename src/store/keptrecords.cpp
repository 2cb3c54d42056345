/*
 * Keeps several progress records side by side under names of their own and exchanges them with the
 * current one. SwitchRecord() saves, loads and installs in that order; PeekProgress() looks into a
 * record without changing any.
 */
#include "store/keptrecords.h"

#include <algorithm>

#include "messages/errors.h"
#include "store/recordfile.h"

namespace velu::store {

std::string_view MethodRecordName(bool klangbilder) {
  return klangbilder ? kKlangRecordName : kMerkRecordName;
}

std::string LanguageRecordName(bool klangbilder, std::string_view langStem) {
  return std::string(klangbilder ? "CWKK-" : "CWKM-") + std::string(langStem) + ".DAT";
}

std::optional<ProgressRec> PeekProgress(const DataDir& dir, std::string_view name) {
  std::optional<std::string> bytes;
  try {
    bytes = ReadRecordFile(dir.Resolve(name), kProgressRecBytes);
  } catch (const VeluError&) {
    return std::nullopt;
  }
  // A short record counts as none, since the copy below takes exactly kProgressRecBytes.
  if (!bytes || bytes->size() < kProgressRecBytes) return std::nullopt;
  ProgressBytes raw{};
  std::copy_n(bytes->begin(), kProgressRecBytes, raw.begin());
  return DecodeProgress(raw);
}

ProgressRead SwitchRecord(const DataDir& dir, const ProgressRec& current, std::string_view keepName,
                          std::string_view restoreName, const ProgressRec& fresh) {
  WriteProgress(dir, current, keepName);
  ProgressRead next = ReadProgress(dir, restoreName);
  // The status stays as read, so the caller can tell a fresh start from a restored record.
  if (next.Status != ProgressRead::Result::Read) next.Rec = fresh;
  WriteProgress(dir, next.Rec);
  return next;
}

}  // namespace velu::store
