#include "store/statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "files/textfile.h"
#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu::store {
namespace {

std::string Slurp(const std::filesystem::path& file) {
  return ReadFileStart(file, 1 << 20).value_or("<missing>");
}

TEST(StatRec, IsThreeArraysOfLittleEndianCounters) {
  StatRec rec;
  rec.PlayCount[1] = 1;
  rec.PlayCount[3] = 0x01020304;
  rec.PlayCount[60] = -2;
  rec.Reserved2[1] = 7;
  rec.Reserved3[60] = 9;
  const StatBytes raw = EncodeStat(rec);
  struct Case {
    std::size_t At;
    std::string Bytes;
  };
  const Case cases[] = {
      {0, {1, 0, 0, 0}},   {8, {4, 3, 2, 1}},   {236, {'\xFE', '\xFF', '\xFF', '\xFF'}},
      {240, {7, 0, 0, 0}}, {716, {9, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.At);
    EXPECT_EQ(std::string(raw.begin() + c.At, raw.begin() + c.At + 4), c.Bytes);
  }
  EXPECT_EQ(DecodeStat(raw), rec);
}

TEST(CountPlay, CountsCharacterNumbersAndStopsAtTheTop) {
  StatRec rec;
  for (int i = 0; i < 5; ++i) CountPlay(rec, 3);
  CountPlay(rec, 0);
  CountPlay(rec, 61);
  EXPECT_EQ(rec.PlayCount[3], 5);
  EXPECT_EQ(rec.PlayCount[0], 0);
  rec.PlayCount[60] = std::numeric_limits<std::int32_t>::max();
  CountPlay(rec, 60);
  EXPECT_EQ(rec.PlayCount[60], std::numeric_limits<std::int32_t>::max());
}

TEST(LoadStatistics, AFirstStartCreatesZeroCounters) {
  test::TempDir dir;
  const StatRead read = LoadStatistics(DataDir(dir.Path()));
  EXPECT_EQ(read.Rec, StatRec{});
  EXPECT_TRUE(read.Message.empty());
  EXPECT_EQ(Slurp(dir.Path() / "Stat.dat"), std::string(720, '\0'));
}

TEST(SaveStatistics, CountsSurviveARestart) {
  test::TempDir dir;
  const DataDir data(dir.Path());
  StatRec session = LoadStatistics(data).Rec;
  session.Reserved2[5] = 42;  // reserved counters go back as they came
  for (int i = 0; i < 5; ++i) CountPlay(session, 3);
  SaveStatistics(data, session);
  StatRec next = LoadStatistics(data).Rec;
  EXPECT_EQ(next, session);
  for (int i = 0; i < 5; ++i) CountPlay(next, 3);
  SaveStatistics(data, next);
  EXPECT_EQ(Slurp(dir.Path() / "Stat.dat").substr(8, 4), std::string("\x0A\0\0\0", 4));
}

TEST(SaveStatistics, AFileDeletedDuringTheSessionGetsTheSessionsCounts) {
  test::TempDir dir;
  const DataDir data(dir.Path());
  StatRec session = LoadStatistics(data).Rec;
  CountPlay(session, 1);
  std::filesystem::remove(dir.Path() / "Stat.dat");
  SaveStatistics(data, session);
  EXPECT_EQ(LoadStatistics(data).Rec.PlayCount[1], 1);
}

TEST(LoadStatistics, AShortFileIsKeptAsideAndCountingStartsAnew) {
  test::TempDir dir;
  const DataDir data(dir.Path());
  const std::string shortFile(719, '\x01');
  dir.Write("stat.DAT", shortFile);
  const StatRead read = LoadStatistics(data);
  EXPECT_EQ(read.Rec, StatRec{});
  EXPECT_NE(read.Message.find("\"stat.DAT.kaputt\""), std::string::npos);
  EXPECT_EQ(Slurp(dir.Path() / "stat.DAT.kaputt"), shortFile);
  SaveStatistics(data, read.Rec);
  EXPECT_EQ(Slurp(dir.Path() / "stat.DAT"), std::string(720, '\0'));

  // A second damaged file later keeps the first copy; its own copy takes the next number.
  dir.Write("stat.DAT", "x");
  EXPECT_NE(LoadStatistics(data).Message.find("\"stat.DAT.2.kaputt\""), std::string::npos);
  EXPECT_EQ(Slurp(dir.Path() / "stat.DAT.kaputt"), shortFile);
  EXPECT_EQ(Slurp(dir.Path() / "stat.DAT.2.kaputt"), "x");
}

TEST(SaveStatistics, AFailedSaveIsReported) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Stat.dat" / "x");
  EXPECT_THROW(SaveStatistics(DataDir(dir.Path()), StatRec{}), VeluError);
}

}  // namespace
}  // namespace velu::store
