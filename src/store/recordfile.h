#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velu::store {

// The record files hold one fixed-size record at their start. What an existing file holds
// after the record is left as it was, whatever its length.

// The first recordBytes bytes of the file (fewer when the file is shorter), or nothing when it
// does not exist. Other failures throw VeluError.
std::optional<std::string> ReadRecordFile(const std::filesystem::path& file,
                                          std::size_t recordBytes);

// Writes the record as the first bytes of the file, atomically (see SaveFileAtomic), keeping
// what an existing file holds after the record.
void WriteRecordFile(const std::filesystem::path& file, std::string_view record);

// Keeps a copy of a damaged record file beside it, under its name with ".kaputt" appended
// ("CWK.dat.kaputt"), or when that is taken with the next free number before it
// ("CWK.dat.2.kaputt", ...), and returns that name.
std::string KeepDamagedCopy(const std::filesystem::path& file, std::string_view bytes);

}  // namespace velu::store
