#include "store/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/textfile.h"
#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu::store {
namespace {

std::string Slurp(const std::filesystem::path& file) {
  return ReadFileStart(file, 1 << 20).value_or("<missing>");
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (const int v : values) s += static_cast<char>(v);
  return s;
}

TEST(SetProgress, StoresTheLowByteOfEachValueInFieldOrder) {
  const ProgressRec rec = SetProgress(12, 3, 150, 23, 300, -1, 101);
  const ProgressBytes raw = EncodeProgress(rec);
  EXPECT_EQ(std::string(raw.begin(), raw.end()), Bytes({12, 3, 150, 23, 44, 255, 101}));
  EXPECT_EQ(DecodeProgress(raw), rec);
}

TEST(ReadProgress, AFirstStartFindsNoFile) {
  test::TempDir dir;
  const ProgressRead read = ReadProgress(DataDir(dir.Path()));
  EXPECT_EQ(read.Status, ProgressRead::Result::NoFile);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(WriteProgress, TheFirstStartRecordIsExactlySevenBytes) {
  test::TempDir dir;
  struct Case {
    std::uint8_t Method;
  };
  for (const Case c : {Case{1}, Case{101}, Case{100}}) {
    SCOPED_TRACE(c.Method);
    WriteProgress(DataDir(dir.Path()), DefaultProgress(c.Method));
    EXPECT_EQ(Slurp(dir.Path() / "CWK.dat"), Bytes({1, 1, 60, 23, 30, 8, c.Method}));
  }
}

TEST(WriteProgress, ARestartRestoresTheRecord) {
  test::TempDir dir;
  const ProgressRec saved = SetProgress(7, 4, 85, 31, 18, 5, 102);
  WriteProgress(DataDir(dir.Path()), saved);
  const ProgressRead read = ReadProgress(DataDir(dir.Path()));
  EXPECT_EQ(read.Status, ProgressRead::Result::Read);
  EXPECT_EQ(read.Rec, saved);
}

TEST(WriteProgress, WritesTheFileThatIsThereWhateverItsCase) {
  test::TempDir dir;
  dir.Write("cwk.DAT", Bytes({2, 2, 60, 23, 30, 8, 1}) + "tail");
  const DataDir data(dir.Path());
  EXPECT_EQ(ReadProgress(data).Rec.RecLekt, 2);
  WriteProgress(data, SetProgress(3, 1, 60, 23, 30, 8, 1));
  // One file, still the learner's spelling, and what followed the record stays.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  EXPECT_EQ(Slurp(dir.Path() / "cwk.DAT"), Bytes({3, 1, 60, 23, 30, 8, 1}) + "tail");
  WriteProgress(data, DefaultProgress(0), "CWKM.DAT");
  EXPECT_EQ(Slurp(dir.Path() / "CWKM.DAT"), Bytes({1, 1, 60, 23, 30, 8, 0}));
}

TEST(WriteProgress, KeepsALongTailWhole) {
  test::TempDir dir;
  std::string tail(2 << 20, '\0');
  for (std::size_t i = 0; i < tail.size(); ++i) tail[i] = static_cast<char>(i * 7 + i / 65536);
  dir.Write("CWK.dat", Bytes({2, 2, 60, 23, 30, 8, 1}) + tail);
  WriteProgress(DataDir(dir.Path()), SetProgress(3, 1, 60, 23, 30, 8, 1));
  EXPECT_TRUE(ReadFileStart(dir.Path() / "CWK.dat", 8 + tail.size()) ==
              Bytes({3, 1, 60, 23, 30, 8, 1}) + tail);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ReadProgress, EveryShortFileIsKeptAsideUnderItsOwnNameAndReported) {
  test::TempDir dir;
  struct Case {
    std::string Bytes;
    const char* Copy;
  };
  // Damaged records found one after the other: no copy replaces an earlier one.
  const Case cases[] = {
      {"", "CWK.dat.kaputt"},
      {Bytes({5, 2, 60}), "CWK.dat.2.kaputt"},
      {Bytes({5, 2, 60, 23, 30, 8}), "CWK.dat.3.kaputt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Copy);
    dir.Write("CWK.dat", c.Bytes);
    const ProgressRead read = ReadProgress(DataDir(dir.Path()));
    EXPECT_EQ(read.Status, ProgressRead::Result::Damaged);
    EXPECT_NE(read.Message.find(std::string("\"") + c.Copy + "\""), std::string::npos);
    EXPECT_EQ(Slurp(dir.Path() / "CWK.dat"), c.Bytes);
  }
  for (const Case& c : cases) EXPECT_EQ(Slurp(dir.Path() / c.Copy), c.Bytes) << c.Copy;
}

TEST(ReadProgress, AnUnreadableFileIsAnError) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "CWK.dat");
  EXPECT_THROW(ReadProgress(DataDir(dir.Path())), VeluError);
  EXPECT_THROW(WriteProgress(DataDir(dir.Path()), DefaultProgress(1)), VeluError);
}

}  // namespace
}  // namespace velu::store
