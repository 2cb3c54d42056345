#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace velu {

// Bounds for reading a data file: a line longer than MaxLineBytes keeps its first MaxLineBytes
// bytes (the rest of the line is skipped, as the readers skip what their tables cannot hold),
// and reading stops after MaxLines lines. No reader of the program needs more; a binary file
// or a runaway line cannot make it take more memory than this.
struct TextLimits {
  std::size_t MaxLineBytes = 4096;
  std::size_t MaxLines = 10000;
};

// Splits bytes into lines. A line ends at LF, CR LF or a lone CR; a last line without an end
// counts, a line end at the very end of the file starts no further line.
std::vector<std::string> SplitLines(std::string_view bytes, const TextLimits& limits = {});

// True when the lines together are well-formed UTF-8 with at least one multibyte character.
bool LinesAreUtf8(const std::vector<std::string>& lines);

// Brings lines into the code page: when all of them together are well-formed UTF-8 with at
// least one multibyte character, they are converted from UTF-8; otherwise they already are
// code-page bytes and stay as they are.
void LinesToCodePage(std::vector<std::string>& lines, CodePage cp);

// Reads the lines of a text file as they are. Returns nothing when the file does not exist;
// any other failure to read throws VeluError.
std::optional<std::vector<std::string>> ReadRawLines(const std::filesystem::path& file,
                                                     const TextLimits& limits = {});

// Reads the lines of a text file as code-page bytes (see LinesToCodePage). Returns nothing when
// the file does not exist; any other failure to read throws VeluError.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                      CodePage cp, const TextLimits& limits = {});

// Reads at most maxBytes bytes from the start of a file. Returns nothing when the file does not
// exist; any other failure throws VeluError.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes);

// The calls by which a save puts its bytes on the disk and its file in place; an empty one is
// the system's own. Tests pass their own to see the order of the calls or to make one fail.
struct SaveCalls {
  std::function<int(int fd)> Fsync;
  std::function<int(const char* from, const char* to)> Rename;
};

// Replaces the file with bytes so that an interruption at any moment (crash, kill, full disk)
// leaves either the old content or the new one whole: the bytes go to a temporary file in the
// same directory, are flushed to the disk and renamed over the old file. Any failure throws
// VeluError and leaves the old file as it was.
void SaveFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                    const SaveCalls& calls = {});

// As SaveFileAtomic, for a file that starts with head: what an existing file holds after its
// first head.size() bytes is kept after the new head, whatever its length.
void SaveFileAtomicKeepingTail(const std::filesystem::path& file, std::string_view head);

// Removes the temporary files that saves cut short left in dir (a program killed while it
// saved): files named as SaveFileAtomic names them, of a process that no longer runs. Returns
// how many were removed; what cannot be removed stays.
int RemoveStaleTempFiles(const std::filesystem::path& dir);

// Joins lines with CR LF after each, the line end of the data files.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace velu
