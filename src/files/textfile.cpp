#include "files/textfile.h"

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

#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu {

namespace {

std::string ReadError(const std::filesystem::path& file, int err) {
  return Compose(VELU_TR_NOOP("Die Datei \"%1\" kann nicht gelesen werden: %2."),
                 {file.string(), std::strerror(err)});
}

std::string SaveError(const std::filesystem::path& file, int err) {
  return Compose(VELU_TR_NOOP("Die Datei \"%1\" konnte nicht gespeichert werden: %2. Der bisherige "
                              "Inhalt ist erhalten."),
                 {file.string(), WriteFailure(err)});
}

// Splits a stream of bytes into lines as they arrive.
class LineSplitter {
 public:
  explicit LineSplitter(const TextLimits& limits) : limits_(limits) {}

  bool Full() const { return lines_.size() >= limits_.MaxLines; }

  void Feed(std::string_view bytes) {
    for (const char c : bytes) {
      if (Full()) {
        // The LF of a CR LF that ended the last line kept is no further line.
        if (afterCr_ && c == '\n') {
          afterCr_ = false;
          continue;
        }
        cut_.Stopped = true;
        return;
      }
      if (afterCr_) {
        afterCr_ = false;
        if (c == '\n') continue;
      }
      if (c == '\n' || c == '\r') {
        lines_.push_back(std::move(line_));
        line_.clear();
        open_ = false;
        lineCut_ = false;
        afterCr_ = c == '\r';
      } else {
        if (line_.size() < limits_.MaxLineBytes) {
          line_ += c;
        } else if (!lineCut_) {
          lineCut_ = true;
          if (cut_.CutLines++ == 0) cut_.FirstCutLine = static_cast<int>(lines_.size()) + 1;
        }
        open_ = true;
      }
    }
  }

  std::vector<std::string> Finish() {
    if (open_ && !Full()) lines_.push_back(std::move(line_));
    return std::move(lines_);
  }
  const LinesCut& Cut() const { return cut_; }

 private:
  TextLimits limits_;
  std::vector<std::string> lines_;
  std::string line_;
  bool open_ = false;
  bool afterCr_ = false;
  bool lineCut_ = false;
  LinesCut cut_;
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
                                                     const TextLimits& limits, LinesCut* cut) {
  std::optional<Fd> fd = OpenForReading(file);
  if (!fd) return std::nullopt;
  LineSplitter splitter(limits);
  char buf[16384];
  while (!splitter.Cut().Stopped) {
    const std::size_t n = ReadSome(*fd, file, buf, sizeof buf);
    if (n == 0) break;
    splitter.Feed(std::string_view(buf, n));
  }
  if (cut) *cut = splitter.Cut();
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

std::string WriteFailure(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      return VELU_TR_NOOP(
          "der Datenträger ist voll. Machen Sie bitte Platz frei und versuchen Sie es noch "
          "einmal");
    case EFBIG:
      return VELU_TR_NOOP("die Datei wird größer, als das Dateisystem erlaubt");
    case EACCES:
    case EPERM:
      return VELU_TR_NOOP("es fehlt die Berechtigung, dort zu schreiben");
    case EROFS:
      return VELU_TR_NOOP("der Datenträger ist schreibgeschützt");
    case EISDIR:
      return VELU_TR_NOOP("unter diesem Namen steht ein Ordner");
    case ENOENT:
    case ENOTDIR:
      return VELU_TR_NOOP("den Ordner gibt es nicht");
    case EIO:
      return VELU_TR_NOOP("der Datenträger meldet einen Fehler beim Schreiben");
    default:
      return std::strerror(err);
  }
}

namespace {

// A name for a temporary file beside file, new in this process.
std::filesystem::path TempNameBeside(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  return dir / ("." + file.filename().string() + std::string(kTempMark) +
                std::to_string(::getpid()) + "-" + std::to_string(tempCounter++));
}

}  // namespace

StagedFile::StagedFile(std::filesystem::path file, SaveCalls calls)
    : file_(std::move(file)), calls_(std::move(calls)) {
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temp_ = TempNameBeside(file_);
    fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt >= 100)) {
      const int err = errno;
      temp_.clear();
      throw VeluError(SaveError(file_, err));
    }
  }
  // The new file keeps the permissions the learner gave the old one.
  struct stat old {};
  if (::stat(file_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 07777);
}

int StagedFile::WriteAll(const char* data, std::size_t size) noexcept {
  std::size_t done = 0;
  while (done < size) {
    const long n = calls_.Write ? calls_.Write(fd_, data + done, size - done)
                                : ::write(fd_, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

void StagedFile::Write(const char* data, std::size_t size) {
  if (const int err = WriteAll(data, size)) Fail(err);
}

void StagedFile::Sync(std::uint64_t expectedBytes) {
  if (fd_ < 0) return;
  if (calls_.Fsync ? calls_.Fsync(fd_) != 0 : ::fsync(fd_) != 0) Fail(errno);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(errno);
  if (static_cast<std::uint64_t>(st.st_size) < expectedBytes) Fail(ENOSPC);
  const int rc = ::close(fd_);
  fd_ = -1;
  if (rc != 0) Fail(errno);
}

int StagedFile::Rename(const char* from, const char* to) const {
  return calls_.Rename ? calls_.Rename(from, to) : std::rename(from, to);
}

// The rename is done and the new content is whole; syncing the directory only makes the
// rename itself survive a power loss, so a file system that cannot sync directories is no
// failure of the save.
void StagedFile::SyncDir() const {
  std::filesystem::path dir = file_.parent_path();
  if (dir.empty()) dir = ".";
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    if (calls_.Fsync)
      calls_.Fsync(dirFd);
    else
      ::fsync(dirFd);
    ::close(dirFd);
  }
}

void StagedFile::Commit() {
  Sync(0);
  if (Rename(temp_.c_str(), file_.c_str()) != 0) Fail(errno);
  temp_.clear();
  SyncDir();
}

void StagedFile::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

void StagedFile::Fail(int err) {
  Abandon();
  throw VeluError(SaveError(file_, err));
}

void CommitTogether(const std::vector<StagedFile*>& files) {
  struct Done {
    StagedFile* File;
    std::filesystem::path Backup;  // a second name of the old file; empty when there was none
  };
  std::vector<Done> done;
  const auto undo = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (!it->Backup.empty())
        std::rename(it->Backup.c_str(), it->File->File().c_str());
      else
        ::unlink(it->File->File().c_str());
    }
  };
  for (StagedFile* f : files) {
    try {
      f->Sync(0);
    } catch (const VeluError&) {
      undo();
      throw;
    }
    // A second name keeps the old file while the new one takes its name, so that it can come
    // back; where the file system has no second names, the old file cannot come back.
    Done d{f, {}};
    struct stat old {};
    if (::lstat(f->File().c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      const std::filesystem::path backup = TempNameBeside(f->File());
      if (::link(f->File().c_str(), backup.c_str()) == 0) d.Backup = backup;
    }
    if (f->Rename(f->TempPath().c_str(), f->File().c_str()) != 0) {
      const int err = errno;
      if (!d.Backup.empty()) ::unlink(d.Backup.c_str());
      undo();
      f->Fail(err);
    }
    f->temp_.clear();
    done.push_back(d);
  }
  for (const Done& d : done)
    if (!d.Backup.empty()) ::unlink(d.Backup.c_str());
  if (!files.empty()) files.front()->SyncDir();
}

namespace {

// The bytes of the new file go to a temporary file beside the old one, then over it; with
// keepTail, what the old file holds after the first bytes.size() bytes follows them, copied in
// pieces, so a tail of any length costs no more memory than one piece.
void SaveAtomic(const std::filesystem::path& file, std::string_view bytes, bool keepTail,
                const SaveCalls& calls) {
  StagedFile staged(file, calls);
  staged.Write(bytes.data(), bytes.size());
  std::uint64_t size = bytes.size();
  if (keepTail) {
    if (std::optional<Fd> old = OpenForReading(file)) {
      if (::lseek(old->Get(), static_cast<off_t>(bytes.size()), SEEK_SET) < 0) staged.Fail(errno);
      std::vector<char> piece(1 << 16);
      while (const std::size_t n = ReadSome(*old, file, piece.data(), piece.size())) {
        staged.Write(piece.data(), n);
        size += n;
      }
    }
  }
  staged.Sync(size);
  staged.Commit();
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
