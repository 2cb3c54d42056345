#include "files/textfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu {
namespace {

using Lines = std::vector<std::string>;

std::string Slurp(const std::filesystem::path& file) {
  return ReadFileStart(file, 1 << 24).value_or("<missing>");
}

// Every entry of the directory except the one given: what a save may have left behind.
Lines Others(const std::filesystem::path& dir, const std::string& keep) {
  Lines names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename() != keep) names.push_back(e.path().filename().string());
  }
  return names;
}

TEST(SplitLines, EndsLinesAtLfCrLfAndCr) {
  struct Case {
    std::string Bytes;
    Lines Expected;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Bytes);
    EXPECT_EQ(SplitLines(c.Bytes), c.Expected);
  }
}

TEST(SplitLines, KeepsWithinItsLimits) {
  const TextLimits limits{4, 3};
  EXPECT_EQ(SplitLines("abcdefgh\r\nxy\r\n", limits), (Lines{"abcd", "xy"}));
  EXPECT_EQ(SplitLines("1\n2\n3\n4\n5\n", limits), (Lines{"1", "2", "3"}));
  EXPECT_EQ(SplitLines("1\n2\n3456789", limits), (Lines{"1", "2", "3456"}));
}

TEST(ReadTextLines, TakesUtf8FilesIntoTheCodePage) {
  test::TempDir dir;
  struct Case {
    std::string Bytes;
    CodePage Cp;
    Lines Expected;
  };
  const Case cases[] = {
      {"Gr\xFC\xDF\r\nx\r\n", CodePage::Cp1252, {"Gr\xFC\xDF", "x"}},  // already Windows-1252
      {"Grüß\r\nx\r\n", CodePage::Cp1252, {"Gr\xFC\xDF", "x"}},        // UTF-8
      {"Жук\n", CodePage::Cp1251, {"\xC6\xF3\xEA"}},
      {"Жук\n", CodePage::Cp1252, {"???"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Bytes);
    EXPECT_EQ(ReadTextLines(dir.Write("t.txt", c.Bytes), c.Cp), c.Expected);
  }
}

TEST(ReadTextLines, TellsAMissingFileFromAnUnreadableOne) {
  test::TempDir dir;
  EXPECT_FALSE(ReadTextLines(dir.Path() / "none.txt", CodePage::Cp1252).has_value());
  std::filesystem::create_directory(dir.Path() / "sub.txt");
  EXPECT_THROW(ReadTextLines(dir.Path() / "sub.txt", CodePage::Cp1252), VeluError);
}

// A reader is told what its bounds left out: the lines cut and whether lines were left unread.
TEST(ReadRawLines, TellsWhatTheBoundsLeftOut) {
  struct Case {
    const char* Name;
    std::string Bytes;
    int CutLines, FirstCutLine;
    bool Stopped;
  };
  const Case cases[] = {
      {"within the bounds", "abcd\nef\n", 0, 0, false},
      {"one line too long", "ab\nabcdefg\nxy", 1, 2, false},
      {"two, CR LF", "abcde\r\nabcdefg\r\nxy\r\n", 2, 1, false},
      {"three lines, LF", "a\nb\nc\n", 0, 0, false},
      {"three lines, CR LF", "a\r\nb\r\nc\r\n", 0, 0, false},
      {"a fourth line", "a\r\nb\r\nc\r\nd", 0, 0, true},
      {"a fourth empty line", "a\nb\nc\n\n", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TempDir dir;
    LinesCut cut;
    const std::optional<Lines> lines = ReadRawLines(dir.Write("t.txt", c.Bytes), {4, 3}, &cut);
    ASSERT_TRUE(lines);
    EXPECT_EQ(cut.CutLines, c.CutLines);
    EXPECT_EQ(cut.FirstCutLine, c.FirstCutLine);
    EXPECT_EQ(cut.Stopped, c.Stopped);
    EXPECT_LE(lines->size(), 3u);
  }
}

TEST(SaveFileAtomic, ReplacesTheFileAndItsPermissionsStay) {
  test::TempDir dir;
  const std::string file = dir.Write("CWK.dat", "old content");
  ::chmod(file.c_str(), 0640);
  SaveFileAtomic(file, "new");
  EXPECT_EQ(Slurp(file), "new");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_TRUE(Others(dir.Path(), "CWK.dat").empty());
}

// Records what a save asks the file system to do, each call with the file it concerns.
struct RecordingCalls {
  Lines Calls;
  std::string Renamed;  // the temporary file, as the rename names it
  int FsyncResult = 0;

  static std::string FileOf(int fd) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename();
  }
  SaveCalls Make() {
    return SaveCalls{
        [this](int fd) {
          struct stat st {};
          ::fstat(fd, &st);
          Calls.push_back("fsync " + FileOf(fd) +
                          (S_ISREG(st.st_mode) ? " " + std::to_string(st.st_size) : ""));
          if (FsyncResult != 0) errno = FsyncResult;
          return FsyncResult != 0 ? -1 : ::fsync(fd);
        },
        [this](const char* from, const char* to) {
          Renamed = std::filesystem::path(from).filename();
          Calls.push_back("rename " + Renamed + " " +
                          std::filesystem::path(to).filename().string());
          return std::rename(from, to);
        },
        {}};
  }
};

TEST(SaveFileAtomic, SyncsTheWholeTemporaryFileBeforeTheRename) {
  test::TempDir dir;
  const std::string file = dir.Write("CWK.dat", "old content");
  RecordingCalls rec;
  SaveFileAtomic(file, "1234567", rec.Make());
  const std::string temp = rec.Renamed;
  EXPECT_NE(temp, "CWK.dat");
  // The sync sees all seven bytes; the directory is synced after the rename, so the rename lasts.
  EXPECT_EQ(rec.Calls, (Lines{"fsync " + temp + " 7", "rename " + temp + " CWK.dat",
                              "fsync " + dir.Path().filename().string()}));
  EXPECT_EQ(Slurp(file), "1234567");
}

TEST(SaveFileAtomic, AFailedSyncIsReportedAndTheOldFileStays) {
  test::TempDir dir;
  const std::string file = dir.Write("Stat.dat", "old content");
  RecordingCalls rec;
  rec.FsyncResult = EIO;
  EXPECT_THROW(SaveFileAtomic(file, "new", rec.Make()), VeluError);
  ASSERT_EQ(rec.Calls.size(), 1u);  // nothing renamed
  EXPECT_EQ(Slurp(file), "old content");
  EXPECT_TRUE(Others(dir.Path(), "Stat.dat").empty());
}

TEST(SaveFileAtomic, AFailedRenameIsReportedAndLeavesNoTrace) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "Stat.dat");
  dir.Write("Stat.dat/inside", "x");
  EXPECT_THROW(SaveFileAtomic(dir.Path() / "Stat.dat", "new"), VeluError);
  EXPECT_TRUE(Others(dir.Path(), "Stat.dat").empty());
  EXPECT_THROW(SaveFileAtomic(dir.Path() / "no" / "such.dat", "new"), VeluError);
}

// Limits the size of files this process may write, so that the save runs into the limit in
// the middle of writing its bytes, as it would on a full disk.
void LimitFileSize(rlim_t bytes) {
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const rlimit size{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &size);
}

TEST(SaveFileAtomic, AFullDiskIsReportedAndTheOldFileStaysWhole) {
  test::TempDir dir;
  const std::string old(3000, 'o');
  const std::string file = dir.Write("Stat.dat", old);
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(4096);
        try {
          SaveFileAtomic(file, std::string(1 << 20, 'n'));
        } catch (const VeluError&) {
          std::_Exit(3);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EQ(Slurp(file), old);
  EXPECT_TRUE(Others(dir.Path(), "Stat.dat").empty());
}

TEST(SaveFileAtomic, ASaveKilledHalfWayLeavesTheOldFileWhole) {
  test::TempDir dir;
  const std::string old(3000, 'o');
  const std::string file = dir.Write("Stat.dat", old);
  // Without SIGXFSZ ignored, the kernel kills the process inside write() once the first
  // 4096 bytes are on the disk.
  EXPECT_EXIT(
      {
        LimitFileSize(4096);
        SaveFileAtomic(file, std::string(1 << 20, 'n'));
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(Slurp(file), old);
  // What the killed save had written lies in its temporary file, apart from the data file.
  const Lines left = Others(dir.Path(), "Stat.dat");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(dir.Path() / left[0]), 4096u);

  // The next start clears it away; nothing else goes.
  EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 1);
  EXPECT_EQ(Others(dir.Path(), "Stat.dat"), Lines{});
  EXPECT_EQ(Slurp(file), old);
}

TEST(RemoveStaleTempFiles, TakesOnlyOurOwnNamesOfProcessesThatAreGone) {
  test::TempDir dir;
  const std::string gone = "99999999";  // above any process number the system hands out
  const std::string alive = std::to_string(::getpid());
  const Lines kept = {
      "CWK.dat",
      ".CWK.dat.tmp-" + alive + "-0",  // a save of a program that runs
      "CWK.dat.tmp-" + gone + "-1",    // not our naming: no leading dot
      ".CWK.dat.tmp-" + gone,
      ".CWK.dat.tmp-" + gone + "-x",
      ".CWK.dat.tmp-abc-1",
      ".tmp-" + gone + "-1",
  };
  for (const std::string& name : kept) dir.Write(name, "k");
  dir.Write(".CWK.dat.tmp-" + gone + "-0", "stale");
  dir.Write(".Stat.dat.kaputt.tmp-" + gone + "-12", "stale");
  std::filesystem::create_directory(dir.Path() / (".d.tmp-" + gone + "-1"));
  EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 2);
  Lines left = Others(dir.Path(), "");
  Lines want = kept;
  want.push_back(".d.tmp-" + gone + "-1");
  std::sort(left.begin(), left.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want);
  EXPECT_EQ(RemoveStaleTempFiles(dir.Path() / "missing"), 0);
}

}  // namespace
}  // namespace velu
