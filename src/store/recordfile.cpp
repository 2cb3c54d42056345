#include "store/recordfile.h"

#include <string>

#include "platform/datadir.h"
#include "platform/textfile.h"

namespace velu::store {

std::optional<std::string> ReadRecordFile(const std::filesystem::path& file,
                                          std::size_t recordBytes) {
  return ReadFileStart(file, recordBytes);
}

void WriteRecordFile(const std::filesystem::path& file, std::string_view record) {
  std::string bytes(record);
  if (std::optional<std::string> old = ReadFileStart(file, record.size() + kMaxKeptTailBytes + 1);
      old && old->size() > record.size() && old->size() <= record.size() + kMaxKeptTailBytes) {
    bytes += old->substr(record.size());
  }
  SaveFileAtomic(file, bytes);
}

std::string KeepDamagedCopy(const std::filesystem::path& file, std::string_view bytes) {
  const std::string name = file.filename().string() + ".kaputt";
  SaveFileAtomic(DataDir(file.parent_path()).Resolve(name), bytes);
  return name;
}

}  // namespace velu::store
