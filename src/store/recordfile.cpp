#include "store/recordfile.h"

#include <string>

#include "files/datadir.h"
#include "files/textfile.h"

namespace velu::store {

std::optional<std::string> ReadRecordFile(const std::filesystem::path& file,
                                          std::size_t recordBytes) {
  return ReadFileStart(file, recordBytes);
}

void WriteRecordFile(const std::filesystem::path& file, std::string_view record) {
  SaveFileAtomicKeepingTail(file, record);
}

std::string KeepDamagedCopy(const std::filesystem::path& file, std::string_view bytes) {
  // A copy kept earlier is never replaced: each later one takes the next free number.
  const DataDir dir(file.parent_path());
  const std::string base = file.filename().string();
  std::string name = base + ".kaputt";
  for (int n = 2; dir.Exists(name); ++n) name = base + "." + std::to_string(n) + ".kaputt";
  SaveFileAtomic(dir.Resolve(name), bytes);
  return name;
}

}  // namespace velu::store
