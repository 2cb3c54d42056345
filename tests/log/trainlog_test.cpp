#include "log/trainlog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>

#include "support/tempdir.h"

namespace velu::trainlog {
namespace {

RunRecord ClickTest() {
  RunRecord r;
  r.Started = "2026-12-01 18:30:05";
  r.Language = 1;
  r.Lesson = 7;
  r.Exercise = 3;
  r.Speed = 80;
  r.Ratio = 32;
  r.Spacing = 40;
  r.Norm = 1;
  r.CharsSent = 50;
  r.Errors = 2;
  r.Passed = false;
  r.DurationMs = 61'250;
  r.Chars = {{"e", 20, 0}, {"ä", 18, 2}, {"§", 12, 0}};
  r.Confusions = {{"ä", "a", 2}};
  return r;
}

RunRecord TypedCopy() {
  RunRecord r = ClickTest();
  r.Started = "2026-12-02 07:00:00";
  r.Exercise = 4;
  r.Errors = 3;
  r.Passed.reset();
  r.Copy = CopyTotals{47, 2, 1, 4};
  r.Chars = {{"e", 30, 1}, {"ä", 20, 2}};
  r.Confusions = {{"e", "i", 1}, {"ä", "a", 1}};
  return r;
}

// Runs sql on the file through a connection of its own, as another program would.
struct OtherProgram {
  explicit OtherProgram(const std::string& file) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    db.setDatabaseName(QString::fromStdString(file));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    EXPECT_TRUE(db.open());
  }
  ~OtherProgram() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
  }
  bool Exec(const char* sql) { return QSqlQuery(db).exec(QString::fromLatin1(sql)); }
  QSqlDatabase db;
};

TEST(TrainLog, IsCreatedWithTheSchemaAndReadBackAtTheNextStart) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    TrainLog log(file, 0);
    ASSERT_TRUE(log.Open()) << log.Error();
    EXPECT_EQ(log.SchemaVersion(), kSchemaVersion);
    EXPECT_TRUE(log.Runs().empty());
    EXPECT_TRUE(log.Days().empty());
    ASSERT_TRUE(log.Record(ClickTest())) << log.Error();
    ASSERT_TRUE(log.Record(TypedCopy())) << log.Error();
    EXPECT_TRUE(log.SetSetting("typed-copy", "1"));
  }
  TrainLog again(file, 0);
  ASSERT_TRUE(again.Open()) << again.Error();
  EXPECT_EQ(again.Runs(), (std::vector<RunRecord>{ClickTest(), TypedCopy()}));
  EXPECT_EQ(again.Setting("typed-copy"), "1");
  EXPECT_EQ(again.Setting("other"), std::nullopt);

  const std::vector<CharRate> rates = again.ErrorRates(false, 1);
  ASSERT_EQ(rates.size(), 3u);
  EXPECT_EQ(rates[0].Char, "ä");  // 4 of 38
  EXPECT_EQ(rates[0].Wrong, 4);
  EXPECT_EQ(rates[1].Char, "e");  // 1 of 50
  EXPECT_EQ(rates[2].Char, "§");
  EXPECT_TRUE(again.ErrorRates(true, 1).empty());
  EXPECT_TRUE(again.ErrorRates(false, 0).empty());

  const std::vector<DayFigures> days = again.Days();
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].Day, "2026-12-01");
  EXPECT_EQ(days[0].Judged, 50);
  EXPECT_EQ(days[0].Right, 48);
  EXPECT_DOUBLE_EQ(days[1].Speed, 80);
}

TEST(TrainLog, AnOlderSchemaIsUpgradedAndKeepsItsRuns) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    // A log as the first schema wrote it: runs and their characters, nothing else.
    OtherProgram old(file);
    ASSERT_TRUE(old.Exec(
        "CREATE TABLE runs (id INTEGER PRIMARY KEY, started TEXT NOT NULL, method INTEGER NOT"
        " NULL, language INTEGER NOT NULL, lesson INTEGER NOT NULL, exercise INTEGER NOT NULL,"
        " speed INTEGER NOT NULL, ratio INTEGER NOT NULL, spacing INTEGER NOT NULL, norm INTEGER"
        " NOT NULL, chars_sent INTEGER NOT NULL, errors INTEGER, passed INTEGER, copy_right"
        " INTEGER, copy_wrong INTEGER, copy_missed INTEGER, copy_extra INTEGER, duration_ms"
        " INTEGER NOT NULL)"));
    ASSERT_TRUE(old.Exec(
        "CREATE TABLE run_chars (run_id INTEGER NOT NULL REFERENCES runs(id), char TEXT NOT"
        " NULL, asked INTEGER NOT NULL, wrong INTEGER NOT NULL, PRIMARY KEY (run_id, char))"));
    ASSERT_TRUE(old.Exec(
        "INSERT INTO runs VALUES (1, '2025-05-05 10:00:00', 1, 0, 2, 2, 60, 30, 30, 0, 10, 1, 1,"
        " NULL, NULL, NULL, NULL, 20000)"));
    ASSERT_TRUE(old.Exec("INSERT INTO run_chars VALUES (1, 'k', 10, 1)"));
    ASSERT_TRUE(old.Exec("PRAGMA user_version = 1"));
  }
  TrainLog log(file, 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  EXPECT_EQ(log.SchemaVersion(), kSchemaVersion);
  ASSERT_TRUE(log.Record(ClickTest())) << log.Error();
  EXPECT_TRUE(log.SetSetting("weighted", "0"));
  const std::vector<RunRecord> runs = log.Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Started, "2025-05-05 10:00:00");
  EXPECT_TRUE(runs[0].Klangbilder);
  EXPECT_EQ(runs[0].Passed, true);
  EXPECT_EQ(runs[0].Chars, (std::vector<CharTally>{{"k", 10, 1}}));
  EXPECT_EQ(runs[1], ClickTest());
}

TEST(TrainLog, AFileThatIsNoLogIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  const Case cases[] = {
      {"garbage", std::string(4096, '\x5A')},
      {"a damaged header", std::string("SQLite format 3\0", 16) + std::string(200, '\xFF')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TempDir dir;
    const std::string file = dir.Write(kLogFileName, c.Bytes);
    TrainLog log(file, 0);
    EXPECT_FALSE(log.Open());
    EXPECT_FALSE(log.Error().empty());
    EXPECT_FALSE(log.Record(ClickTest()));
    EXPECT_EQ(std::filesystem::file_size(file), c.Bytes.size());
  }
}

TEST(TrainLog, ALogOfANewerProgramIsNotWritten) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    OtherProgram newer(file);
    ASSERT_TRUE(newer.Exec("PRAGMA user_version = 99"));
  }
  TrainLog log(file, 0);
  EXPECT_FALSE(log.Open());
  EXPECT_TRUE(log.NewerSchema());
  EXPECT_NE(log.Error().find("99"), std::string::npos);
}

TEST(TrainLog, ALockedLogFailsTheWriteWholeAndWorksAgainOnceFree) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  TrainLog log(file, 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  {
    OtherProgram other(file);
    ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(log.Record(ClickTest()));
    EXPECT_NE(log.Error().find("locked"), std::string::npos) << log.Error();
    other.Exec("ROLLBACK");
  }
  EXPECT_TRUE(log.Runs().empty());
  ASSERT_TRUE(log.Record(ClickTest())) << log.Error();
  EXPECT_EQ(log.Runs().size(), 1u);
}

// A write that fails after the run's row is in (here a rule of the file refuses its characters)
// takes the row back with it: a run is logged whole or not at all.
TEST(TrainLog, AWriteThatFailsHalfWayLeavesNoRun) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  TrainLog log(file, 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  ASSERT_TRUE(log.Record(ClickTest())) << log.Error();
  {
    OtherProgram other(file);
    ASSERT_TRUE(
        other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON run_chars"
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  }
  EXPECT_FALSE(log.Record(TypedCopy()));
  EXPECT_NE(log.Error().find("refused"), std::string::npos) << log.Error();
  const std::vector<RunRecord> runs = log.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], ClickTest());
}

// A file the learner may read but not write: the write fails, the runs before stay. The
// superuser writes any file, so it tries as the unprivileged user.
TEST(TrainLog, AReadOnlyFileFailsTheWriteAndKeepsTheRuns) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    TrainLog log(file, 0);
    ASSERT_TRUE(log.Open());
    ASSERT_TRUE(log.Record(ClickTest()));
  }
  chmod(file.c_str(), 0444);
  const auto refused = [&file] {
    TrainLog log(file, 0);
    const bool wrote = log.Open() && log.Record(TypedCopy());
    return !wrote && !log.Error().empty();
  };
  if (geteuid() != 0) {
    EXPECT_TRUE(refused());
  } else {
    chmod(dir.Path().c_str(), 0755);
    const pid_t child = fork();
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
      _exit(refused() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  TrainLog again(file, 0);
  ASSERT_TRUE(again.Open()) << again.Error();
  EXPECT_EQ(again.Runs(), (std::vector<RunRecord>{ClickTest()}));
}

}  // namespace
}  // namespace velu::trainlog
