#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/codepage.h"

namespace velu {

// Bounds for reading a data file: a line longer than MaxLineBytes keeps its first MaxLineBytes
// bytes (the rest of the line is skipped, as the readers skip what their tables cannot hold),
// and reading stops after MaxLines lines. No reader of the program needs more; a binary file
// or a runaway line cannot make it take more memory than this.
struct TextLimits {
  std::size_t MaxLineBytes = 4096;
  std::size_t MaxLines = 10000;
};

// What the bounds left out of a file: how many lines were cut at MaxLineBytes (the first of
// them, 1-based), and whether reading stopped at MaxLines with more of the file unread.
struct LinesCut {
  int CutLines = 0;
  int FirstCutLine = 0;
  bool Stopped = false;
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
// When cut is given, it tells what the bounds left out.
std::optional<std::vector<std::string>> ReadRawLines(const std::filesystem::path& file,
                                                     const TextLimits& limits = {},
                                                     LinesCut* cut = nullptr);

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
  std::function<long(int fd, const void* data, std::size_t size)> Write;
};

// Why a file could not be written, in words for the learner: a full disk, a missing
// permission, a folder under the file's name and the like.
std::string WriteFailure(int err);

// A file being saved: its bytes go to a temporary file beside it (".NAME.tmp-PID-N", as
// RemoveStaleTempFiles knows them), which Commit renames over the file. Without Commit the
// temporary file is removed, so an interruption leaves the old file as it was.
class StagedFile {
 public:
  // Throws VeluError when the temporary file cannot be made.
  explicit StagedFile(std::filesystem::path file, SaveCalls calls = {});
  ~StagedFile() { Abandon(); }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  int Fd() const { return fd_; }
  const std::filesystem::path& File() const { return file_; }
  const std::filesystem::path& TempPath() const { return temp_; }
  const SaveCalls& Calls() const { return calls_; }

  // Writes all bytes at the file's position. Throws VeluError.
  void Write(const char* data, std::size_t size);
  // The same without throwing: 0, or the errno of the call that failed.
  int WriteAll(const char* data, std::size_t size) noexcept;
  // Puts the bytes on the disk and closes the temporary file, which must then hold
  // expectedBytes bytes (less is a disk that took less than it said). Throws VeluError.
  void Sync(std::uint64_t expectedBytes);
  // Renames the synced temporary file over the file. Throws VeluError; the old file stays.
  void Commit();
  void Abandon();
  // Abandons the save and throws VeluError with the message for err.
  [[noreturn]] void Fail(int err);

 private:
  friend void CommitTogether(const std::vector<StagedFile*>& files);
  int Rename(const char* from, const char* to) const;
  void SyncDir() const;

  std::filesystem::path file_;
  std::filesystem::path temp_;
  SaveCalls calls_;
  int fd_ = -1;
};

// Puts synced files in place together: when one of them cannot be put in place, the ones
// already renamed are undone (an old file comes back, a new one goes), so either all files
// are new or each is as it was. Throws VeluError.
void CommitTogether(const std::vector<StagedFile*>& files);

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
