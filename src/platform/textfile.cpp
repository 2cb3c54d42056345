#include "platform/textfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/errors.h"

namespace velu {

namespace {

std::string ReadError(const std::filesystem::path& file, int err) {
  return "Die Datei \"" + file.string() + "\" kann nicht gelesen werden: " + std::strerror(err) +
         ".";
}

std::string SaveError(const std::filesystem::path& file, int err) {
  return "Die Datei \"" + file.string() +
         "\" konnte nicht gespeichert werden: " + std::strerror(err) +
         ". Der bisherige Inhalt ist erhalten.";
}

// Splits a stream of bytes into lines as they arrive.
class LineSplitter {
 public:
  explicit LineSplitter(const TextLimits& limits) : limits_(limits) {}

  bool Full() const { return lines_.size() >= limits_.MaxLines; }

  void Feed(std::string_view bytes) {
    for (const char c : bytes) {
      if (Full()) return;
      if (afterCr_) {
        afterCr_ = false;
        if (c == '\n') continue;
      }
      if (c == '\n' || c == '\r') {
        lines_.push_back(std::move(line_));
        line_.clear();
        open_ = false;
        afterCr_ = c == '\r';
      } else {
        if (line_.size() < limits_.MaxLineBytes) line_ += c;
        open_ = true;
      }
    }
  }

  std::vector<std::string> Finish() {
    if (open_ && !Full()) lines_.push_back(std::move(line_));
    return std::move(lines_);
  }

 private:
  TextLimits limits_;
  std::vector<std::string> lines_;
  std::string line_;
  bool open_ = false;
  bool afterCr_ = false;
};

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  // Closes now, so that the caller sees an error the close reports.
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

std::optional<Fd> OpenForReading(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw VeluError(ReadError(file, errno));
  }
  return std::optional<Fd>(std::in_place, fd);
}

// Reads up to size bytes; fewer only at the end of the file.
std::size_t ReadSome(const Fd& fd, const std::filesystem::path& file, char* buf, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd.Get(), buf + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw VeluError(ReadError(file, errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::atomic<unsigned> tempCounter{0};

// A save writes ".NAME.tmp-PID-N" beside NAME.
constexpr std::string_view kTempMark = ".tmp-";

bool AllDigits(std::string_view s) {
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote a temporary file of ours, or 0 when the name is not of our making.
pid_t TempFileOwner(std::string_view name) {
  const std::size_t mark = name.rfind(kTempMark);
  if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
  const std::string_view rest = name.substr(mark + kTempMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view pid = rest.substr(0, dash);
  if (!AllDigits(pid) || !AllDigits(rest.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view bytes, const TextLimits& limits) {
  LineSplitter splitter(limits);
  splitter.Feed(bytes);
  return splitter.Finish();
}

bool LinesAreUtf8(const std::vector<std::string>& lines) {
  // Line ends are ASCII, so no multibyte character spans two lines.
  std::string all;
  for (const std::string& line : lines) (all += line) += '\n';
  return IsUtf8WithMultibyte(all);
}

void LinesToCodePage(std::vector<std::string>& lines, CodePage cp) {
  if (!LinesAreUtf8(lines)) return;
  for (std::string& line : lines) line = Utf8ToCodePage(line, cp);
}

std::optional<std::vector<std::string>> ReadRawLines(const std::filesystem::path& file,
                                                     const TextLimits& limits) {
  std::optional<Fd> fd = OpenForReading(file);
  if (!fd) return std::nullopt;
  LineSplitter splitter(limits);
  char buf[16384];
  while (!splitter.Full()) {
    const std::size_t n = ReadSome(*fd, file, buf, sizeof buf);
    if (n == 0) break;
    splitter.Feed(std::string_view(buf, n));
  }
  return splitter.Finish();
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& file,
                                                      CodePage cp, const TextLimits& limits) {
  std::optional<std::vector<std::string>> lines = ReadRawLines(file, limits);
  if (lines) LinesToCodePage(*lines, cp);
  return lines;
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t maxBytes) {
  std::optional<Fd> fd = OpenForReading(file);
  if (!fd) return std::nullopt;
  std::string bytes(maxBytes, '\0');
  bytes.resize(ReadSome(*fd, file, bytes.data(), maxBytes));
  return bytes;
}

namespace {

// The bytes of the new file go to a temporary file beside the old one, then over it; with
// keepTail, what the old file holds after the first bytes.size() bytes follows them, copied in
// pieces, so a tail of any length costs no more memory than one piece.
void SaveAtomic(const std::filesystem::path& file, std::string_view bytes, bool keepTail,
                const SaveCalls& calls) {
  const auto sync = [&](int fd) { return calls.Fsync ? calls.Fsync(fd) : ::fsync(fd); };
  const auto rename = [&](const char* from, const char* to) {
    return calls.Rename ? calls.Rename(from, to) : std::rename(from, to);
  };
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  const std::string stem =
      "." + file.filename().string() + std::string(kTempMark) + std::to_string(::getpid());

  std::filesystem::path temp;
  int rawFd = -1;
  for (int attempt = 0; rawFd < 0; ++attempt) {
    temp = dir / (stem + "-" + std::to_string(tempCounter++));
    rawFd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (rawFd < 0 && (errno != EEXIST || attempt >= 100)) throw VeluError(SaveError(file, errno));
  }
  Fd fd(rawFd);
  const auto fail = [&](int err) {
    ::unlink(temp.c_str());
    throw VeluError(SaveError(file, err));
  };

  // The new file keeps the permissions the learner gave the old one.
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd.Get(), old.st_mode & 07777);
  }

  const auto writeAll = [&](const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::write(fd.Get(), data + done, size - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        fail(errno);
      }
      done += static_cast<std::size_t>(n);
    }
  };
  writeAll(bytes.data(), bytes.size());
  if (keepTail) {
    try {
      if (std::optional<Fd> old = OpenForReading(file)) {
        if (::lseek(old->Get(), static_cast<off_t>(bytes.size()), SEEK_SET) < 0) fail(errno);
        std::vector<char> piece(1 << 16);
        while (const std::size_t n = ReadSome(*old, file, piece.data(), piece.size()))
          writeAll(piece.data(), n);
      }
    } catch (const VeluError&) {
      ::unlink(temp.c_str());
      throw;
    }
  }
  if (sync(fd.Get()) != 0) fail(errno);
  if (fd.Close() != 0) fail(errno);
  if (rename(temp.c_str(), file.c_str()) != 0) fail(errno);

  // The rename is done and the new content is whole; syncing the directory only makes the
  // rename itself survive a power loss, so a file system that cannot sync directories is no
  // failure of the save.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    sync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace

void SaveFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                    const SaveCalls& calls) {
  SaveAtomic(file, bytes, false, calls);
}

void SaveFileAtomicKeepingTail(const std::filesystem::path& file, std::string_view head) {
  SaveAtomic(file, head, true, {});
}

int RemoveStaleTempFiles(const std::filesystem::path& dir) {
  int removed = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const pid_t owner = TempFileOwner(e.path().filename().string());
    if (owner <= 0 || !e.is_regular_file(ec)) continue;
    // A save of a program that still runs (this one, or a second copy) is under way.
    if (owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    removed += std::filesystem::remove(e.path(), ec) ? 1 : 0;
  }
  return removed;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace velu
