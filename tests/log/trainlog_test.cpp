/*
 * Exercises the training log on real SQLite files in temporary folders: runs, sending lines, SNR
 * rounds and settings go in through TrainLog and are read back, often by a second TrainLog opened
 * after the first is closed. A separate connection plays another program that builds older
 * schemas, deletes rows, holds locks or plants a trigger. Failures that need other rights or a
 * disk of their own run in a child process, whose exit code carries the outcome. Open has to
 * succeed before the log takes a record, and a failed write must leave the earlier runs as they
 * were.
 */
#include "log/trainlog.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/tempdir.h"

namespace velu::trainlog {
namespace {

// The figures agree with each other: 20, 18 and 12 asked make the 50 sent, and the 2 wrong on ä
// are both the run's errors and its one confusion. Copy and Band stay unset, which the read-back
// must keep.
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

// Errors counts wrong and missed, 2 + 1 = 3, and leaves out the 4 extra; 47 + 2 + 1 gives the 50
// sent. The missed character is wrong in Chars but has no confusion, so three wrong stand against
// two confusions.
RunRecord TypedCopy() {
  RunRecord r = ClickTest();
  r.Started = "2026-12-02 07:00:00";
  r.Exercise = 4;
  r.Errors = 3;
  // Not the same as false: this run has no verdict, and the log must give back the empty value,
  // not a failed run.
  r.Passed.reset();
  r.Copy = CopyTotals{47, 2, 1, 4};
  r.Chars = {{"e", 30, 1}, {"ä", 20, 2}};
  r.Confusions = {{"e", "i", 1}, {"ä", "a", 1}};
  r.Band = "noise=1;snr=3;seed=7";
  return r;
}

// Runs sql on the file through a connection of its own, as another program would.
struct OtherProgram {
  // The connection name is fixed, so at most one OtherProgram may live at a time; a second would
  // take the name from the first. A busy timeout of 0 makes a lock conflict fail at once instead
  // of waiting.
  explicit OtherProgram(const std::string& file) {
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    db.setDatabaseName(QString::fromStdString(file));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    EXPECT_TRUE(db.open());
  }
  ~OtherProgram() {
    db.close();
    // Qt wants no handle or query left on a connection when it is removed, so the member is
    // emptied first. A QSqlQuery on db must be declared after its OtherProgram, to be destroyed
    // before it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
  }
  bool Exec(const char* sql) { return QSqlQuery(db).exec(QString::fromLatin1(sql)); }
  QSqlDatabase db;
};

// Runs what in a child process and gives its exit code. As the superuser, which writes any
// file, the child runs as the unprivileged user, as a learner does.
int InChild(const std::function<int()>& what, bool unprivileged) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first: once the user is no longer root, setgid would be refused.
    if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(100);
    _exit(what());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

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

  // The arguments pick Klangbilder and language, and the highest rate comes first: ä has 2 + 2
  // wrong of 18 + 20, about 10.5 %, e has 0 + 1 of 20 + 30, 2 %, and § has none.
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

// A writing run logged by an earlier version with its copy line left empty (every character
// missed, nothing typed) is kept, but counts in no error rate and no day's accuracy.
TEST(TrainLog, ARunCopiedOnPaperCountsInNoRate) {
  test::TempDir dir;
  TrainLog log(dir.File(kLogFileName), 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  ASSERT_TRUE(log.Record(TypedCopy())) << log.Error();
  const std::vector<CharRate> rates = log.ErrorRates(false, 1);
  const std::vector<DayFigures> days = log.Days();
  RunRecord paper = TypedCopy();
  paper.Errors = 50;
  paper.Copy = CopyTotals{0, 0, 50, 0};
  paper.Chars = {{"e", 30, 30}, {"ä", 20, 20}};
  paper.Confusions.clear();
  ASSERT_TRUE(log.Record(paper)) << log.Error();
  EXPECT_EQ(log.Runs().size(), 2u);
  const std::vector<CharRate> after = log.ErrorRates(false, 1);
  ASSERT_EQ(after.size(), rates.size());
  for (std::size_t i = 0; i < rates.size(); ++i) {
    EXPECT_EQ(after[i].Char, rates[i].Char);
    EXPECT_EQ(after[i].Asked, rates[i].Asked);
    EXPECT_EQ(after[i].Wrong, rates[i].Wrong);
  }
  ASSERT_EQ(log.Days().size(), 1u);
  // The day still counts the run itself; its characters alone stay out of the judged and right
  // ones.
  EXPECT_EQ(log.Days()[0].Runs, 2);
  EXPECT_EQ(log.Days()[0].Judged, days[0].Judged);
  EXPECT_EQ(log.Days()[0].Right, days[0].Right);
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
    // SQLite keeps this number in the file's header, where a new file has 0; it marks the file as
    // one of the first schema.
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
  EXPECT_TRUE(runs[0].Band.empty());
  EXPECT_EQ(runs[1], ClickTest());
  // The totals of the runs from before the upgrade, and of the one after.
  const std::vector<CharRate> rates = log.ErrorRates(true, 0);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_EQ(rates[0].Char, "k");
  EXPECT_EQ(rates[0].Asked, 10);
  EXPECT_EQ(rates[0].Wrong, 1);
  EXPECT_EQ(log.ErrorRates(false, 1).size(), 3u);
  const std::vector<DayFigures> days = log.Days();
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].Day, "2025-05-05");
  EXPECT_EQ(days[0].Judged, 10);
  EXPECT_EQ(days[0].Right, 9);
}

// A spread or gap of -1 stands for a figure with no element behind it; the file holds NULL for it
// and it reads back as -1. The dit length follows from the speed, 1200 / wpm: 100 ms at 12 wpm.
SendingLineRow Sent(std::string time, double wpm, double ditSpread, double dahSpread) {
  SendingLineRow r;
  r.Time = std::move(time);
  r.Exercise = "Vorgabe";
  r.Target = "cq de dk0vlü";
  r.Decoded = "cq de dk0vlu";
  sending::HandFigures& f = r.Figures;
  f.Wpm = wpm;
  f.Bpm = 5 * wpm;
  f.EffectiveWpm = wpm * 0.9;
  f.DitMs = 1200 / wpm;
  f.DahDitRatio = 3.1;
  f.InnerGapDits = 1.1;
  f.LetterGapDits = 3.4;
  f.WordGapDits = -1;
  f.DitSpreadPct = ditSpread;
  f.DahSpreadPct = dahSpread;
  f.InnerGapSpreadPct = 12;
  f.LetterGapSpreadPct = 20;
  f.Marks = 31;
  return r;
}

TEST(TrainLog, SendingLinesAreWrittenAndReadBackByDay) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  // A line of dits alone has no dah spread.
  const std::vector<SendingLineRow> rows = {Sent("2026-12-01 18:30:05", 12, 6, 9),
                                            Sent("2026-12-01 18:31:00", 14, 9, -1),
                                            Sent("2026-12-03 09:00:00", 15, 3, 6)};
  {
    TrainLog log(file, 0);
    ASSERT_TRUE(log.Open()) << log.Error();
    EXPECT_TRUE(log.SendingLines().empty());
    EXPECT_TRUE(log.SendingDays().empty());
    for (const SendingLineRow& r : rows) ASSERT_TRUE(log.RecordSendingLine(r)) << log.Error();
  }
  TrainLog again(file, 0);
  ASSERT_TRUE(again.Open()) << again.Error();
  EXPECT_EQ(again.SendingLines(), rows);
  // The runs know nothing of them.
  EXPECT_TRUE(again.Runs().empty());
  EXPECT_TRUE(again.Days().empty());
  // The evenness of a line is the mean of the spreads it has.
  EXPECT_EQ(again.SendingDays(), (std::vector<SendingDay>{{"2026-12-01", 2, 13, (9 + 10.5) / 2},
                                                          {"2026-12-03", 1, 15, 7}}));
  // A figure of no element is no number in the file, for a learner's own queries.
  OtherProgram other(file);
  QSqlQuery q(other.db);
  // All three rows lack a word gap, but the second alone lacks a dah spread, so a count of one
  // shows that -1 became NULL there while 9 and 6 stayed numbers.
  ASSERT_TRUE(
      q.exec(QStringLiteral("SELECT COUNT(*) FROM sending_lines WHERE"
                            " dah_spread_pct IS NULL AND word_gap_dits IS NULL")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST(TrainLog, ALogOfTheRunsAloneGainsTheSendingLines) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    TrainLog log(file, 0);
    ASSERT_TRUE(log.Open()) << log.Error();
    ASSERT_TRUE(log.Record(ClickTest())) << log.Error();
    ASSERT_TRUE(log.SetSetting("log", "1"));
  }
  {
    // The log as the program wrote it before it kept sending lines.
    OtherProgram old(file);
    // Takes away what later schemas added. ClickTest has an empty Band, so dropping the column
    // loses nothing that the comparison after the upgrade would miss.
    ASSERT_TRUE(old.Exec("DROP TABLE sending_lines"));
    ASSERT_TRUE(old.Exec("ALTER TABLE runs DROP COLUMN band"));
    ASSERT_TRUE(old.Exec("DROP TABLE snr_rounds"));
    ASSERT_TRUE(old.Exec("PRAGMA user_version = 3"));
  }
  TrainLog log(file, 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  EXPECT_EQ(log.SchemaVersion(), kSchemaVersion);
  EXPECT_EQ(log.Runs(), std::vector<RunRecord>{ClickTest()});
  EXPECT_EQ(log.Setting("log"), "1");
  EXPECT_EQ(log.Days().size(), 1u);
  EXPECT_TRUE(log.SendingLines().empty());
  ASSERT_TRUE(log.RecordSendingLine(Sent("2026-12-04 10:00:00", 10, 5, 5))) << log.Error();
  EXPECT_EQ(log.SendingLines().size(), 1u);
}

// right may be at most 122, or the missed count turns negative; 120 right gives 2 missed. The
// test's name doubles as its start time, and rounds with the same Test normally belong to one
// test.
SnrRound Round(const char* test, int snrDb, int right) {
  SnrRound r;
  r.Test = test;
  r.Started = test;
  r.Language = 1;
  r.Lesson = 7;
  r.Speed = 80;
  r.SnrDb = snrDb;
  r.CharsSent = 125;
  r.Copy = CopyTotals{right, 3, 125 - right - 3, 1};
  r.DurationMs = 150'000;
  return r;
}

// A log of the version before the SNR test opens with its runs and totals as they were and
// takes rounds from then on; the rounds stay out of the runs, the error rates and the days.
TEST(TrainLog, ALogOfBeforeTheSnrTestKeepsItsRunsAndTakesRounds) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    TrainLog log(file, 0);
    ASSERT_TRUE(log.Open()) << log.Error();
    ASSERT_TRUE(log.Record(TypedCopy())) << log.Error();
  }
  {
    // What the version before made: the same, without the rounds' table.
    OtherProgram old(file);
    ASSERT_TRUE(old.Exec("DROP TABLE snr_rounds"));
    // The band column stays in place here, so the copy's Band must survive the upgrade too, unlike
    // in a log cut back to version 3.
    ASSERT_TRUE(old.Exec("PRAGMA user_version = 5"));
  }
  TrainLog log(file, 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  EXPECT_EQ(log.SchemaVersion(), kSchemaVersion);
  EXPECT_TRUE(log.SnrRounds().empty());
  const std::vector<CharRate> rates = log.ErrorRates(false, 1);
  const std::vector<DayFigures> days = log.Days();
  ASSERT_TRUE(log.RecordSnrRound(Round("2026-12-03 19:00:00", 9, 120))) << log.Error();
  ASSERT_TRUE(log.RecordSnrRound(Round("2026-12-03 19:00:00", 8, 110))) << log.Error();
  EXPECT_EQ(log.Runs(), std::vector<RunRecord>{TypedCopy()});
  EXPECT_EQ(log.ErrorRates(false, 1).size(), rates.size());
  EXPECT_EQ(log.ErrorRates(false, 1)[0].Asked, rates[0].Asked);
  ASSERT_EQ(log.Days().size(), days.size());
  EXPECT_EQ(log.Days()[0].Runs, days[0].Runs);
  EXPECT_EQ(log.SnrRounds(), (std::vector<SnrRound>{Round("2026-12-03 19:00:00", 9, 120),
                                                    Round("2026-12-03 19:00:00", 8, 110)}));
  EXPECT_DOUBLE_EQ(log.SnrRounds()[0].RightPercent(), 96.0);
}

// The statistics show the latest test, whatever came before it.
TEST(LastSnrTest, IsTheRoundsOfTheLatestTest) {
  const std::vector<SnrRound> rounds = {Round("a", 9, 100), Round("a", 8, 90), Round("b", 9, 120),
                                        Round("b", 8, 110), Round("b", 7, 100)};
  EXPECT_EQ(LastSnrTest(rounds),
            (std::vector<SnrRound>{Round("b", 9, 120), Round("b", 8, 110), Round("b", 7, 100)}));
  EXPECT_TRUE(LastSnrTest({}).empty());
  // Two tests begun within the same second.
  EXPECT_EQ(LastSnrTest({Round("a", 9, 100), Round("a", 8, 90), Round("a", 9, 80)}),
            std::vector<SnrRound>{Round("a", 9, 80)});
}

// The totals the statistics and the weighting read stay what the runs themselves add up to, as
// runs are recorded and as the learner deletes some with a tool of their own.
TEST(TrainLog, TheTotalsAddUpToTheRuns) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  TrainLog log(file, 0);
  ASSERT_TRUE(log.Open()) << log.Error();
  // Twelve runs fall on four days, three each. Those without an errors figure are i = 1, 5 and 9,
  // all on the second day, so that day has runs but nothing judged. Klangbilder is set for 0, 5
  // and 10, which gives both methods characters to add up.
  for (int i = 0; i < 12; ++i) {
    RunRecord r = i % 3 == 0 ? TypedCopy() : ClickTest();
    r.Started = "2026-12-0" + std::to_string(1 + i % 4) + " 10:00:00";
    r.Klangbilder = i % 5 == 0;
    r.Speed = 60 + i;
    if (i % 4 == 1) r.Errors.reset();
    if (i % 2 == 0) r.Chars.push_back({"k", i, i / 2});
    ASSERT_TRUE(log.Record(r)) << log.Error();
  }
  // A fresh connection for each call reads what the file holds now; q is declared after other and
  // so goes first, as the removal of the connection needs.
  const auto rows = [&file](const char* sql) {
    OtherProgram other(file);
    QSqlQuery q(other.db);
    EXPECT_TRUE(q.exec(QString::fromLatin1(sql)));
    std::vector<std::string> out;
    while (q.next()) {
      std::string row;
      for (int c = 0; c < q.record().count(); ++c) row += q.value(c).toString().toStdString() + "|";
      out.push_back(row);
    }
    return out;
  };
  // Compares the log's own figures with sums made straight from runs and run_chars, each row as
  // joined text. It runs before and after the deletes on the same open log, so a total that missed
  // a deletion would show.
  const auto check = [&] {
    for (const bool k : {false, true}) {
      std::vector<std::string> rates;
      for (const CharRate& r : log.ErrorRates(k, 1))
        rates.push_back(r.Char + "|" + std::to_string(r.Asked) + "|" + std::to_string(r.Wrong) +
                        "|");
      // ErrorRates orders by rate, the query by character; sorting brings both to the same order.
      std::sort(rates.begin(), rates.end());
      const std::string sql =
          "SELECT c.char, SUM(c.asked), SUM(c.wrong) FROM run_chars c JOIN runs r ON r.id ="
          " c.run_id WHERE r.method = " +
          std::to_string(int(k)) + " AND r.language = 1 GROUP BY c.char ORDER BY c.char";
      EXPECT_EQ(rates, rows(sql.c_str()));
    }
    std::vector<std::string> days;
    for (const DayFigures& d : log.Days())
      days.push_back(d.Day + "|" + std::to_string(d.Runs) + "|" + std::to_string(d.Speed) + "|" +
                     std::to_string(d.Judged) + "|" + std::to_string(d.Right) + "|");
    std::vector<std::string> expected;
    // TOTAL gives 0 where SUM would give NULL, as on the day without errors figures, and so
    // matches the log's zero.
    for (std::string row : rows("SELECT substr(started, 1, 10) AS day, COUNT(*), AVG(speed),"
                                " TOTAL(CASE WHEN errors IS NOT NULL THEN chars_sent END),"
                                " TOTAL(CASE WHEN errors IS NOT NULL THEN chars_sent - errors END)"
                                " FROM runs GROUP BY day ORDER BY day")) {
      // The same figures in the same notation as above.
      QStringList f = QString::fromStdString(row).split(QLatin1Char('|'));
      expected.push_back(f[0].toStdString() + "|" + f[1].toStdString() + "|" +
                         std::to_string(f[2].toDouble()) + "|" + std::to_string(f[3].toInt()) +
                         "|" + std::to_string(f[4].toInt()) + "|");
    }
    EXPECT_EQ(days, expected);
  };
  check();
  {
    OtherProgram other(file);
    // SQLite holds this switch per connection and normally leaves it off, so the other program has
    // to set it for the references from run_chars to runs to be enforced.
    ASSERT_TRUE(other.Exec("PRAGMA foreign_keys = ON"));
    // Ids count from 1, so these are i = 0, 1 and 6, one from each of the first three days. With
    // the fourth day gone as well, six runs on three days remain.
    ASSERT_TRUE(other.Exec("DELETE FROM runs WHERE id IN (1, 2, 7)"));
    ASSERT_TRUE(other.Exec("DELETE FROM runs WHERE started LIKE '2026-12-04%'"));
  }
  check();
  EXPECT_EQ(log.Days().size(), 3u);
}

TEST(TrainLog, AFileThatIsNoLogIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  // The length 16 keeps the closing NUL of SQLite's header text, so the second file looks like a
  // database by its first bytes and fails by what follows.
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
    EXPECT_EQ(log.Problem(), LogProblem::Damaged) << log.Error();
    // After a failed Open, Record has to fail too; the size below then shows that neither call
    // lengthened or cut the file.
    EXPECT_FALSE(log.Record(ClickTest()));
    EXPECT_EQ(std::filesystem::file_size(file), c.Bytes.size());
  }
}

TEST(TrainLog, ALogOfANewerProgramIsNotWritten) {
  test::TempDir dir;
  const std::string file = dir.File(kLogFileName);
  {
    OtherProgram newer(file);
    // The file has no tables at all, so the number alone makes the log refuse it, and the message
    // must name it.
    ASSERT_TRUE(newer.Exec("PRAGMA user_version = 99"));
  }
  TrainLog log(file, 0);
  EXPECT_FALSE(log.Open());
  EXPECT_TRUE(log.NewerSchema());
  EXPECT_EQ(log.Problem(), LogProblem::Newer);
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
    EXPECT_EQ(log.Problem(), LogProblem::Locked) << log.Error();
    other.Exec("ROLLBACK");
  }
  EXPECT_TRUE(log.Runs().empty());
  // The same object writes again: the failed write must not leave it inside a transaction or
  // switched off.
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
    // The trigger stops the first row of run_chars, when the row of runs is already in. Its text
    // must come back through Error, which shows that this rule, and not another fault, ended the
    // write.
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

// The 300 added characters make the write large, so that it needs new room on the disk.
RunRecord ManyCharacters() {
  RunRecord big = TypedCopy();
  for (int i = 0; i < 300; ++i) big.Chars.push_back({"x" + std::to_string(i), 1, 0});
  return big;
}

// A file or a folder the learner may read but not write: the write fails with its cause named,
// the runs before stay.
TEST(TrainLog, AWriteToAReadOnlyPlaceNamesItsCauseAndKeepsTheRuns) {
  struct Case {
    const char* Name;
    mode_t File, Folder;
    LogProblem Problem;
  };
  // The child may be another user than the owner, so the modes are set for everyone. SQLite writes
  // its journal beside the database, so a folder without write permission stops the write though
  // the file itself allows it.
  const Case cases[] = {
      {"a read-only file", 0444, 0777, LogProblem::ReadOnlyFile},
      {"a read-only folder", 0666, 0555, LogProblem::ReadOnlyFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TempDir dir;
    const std::string file = dir.File(kLogFileName);
    {
      TrainLog log(file, 0);
      ASSERT_TRUE(log.Open());
      ASSERT_TRUE(log.Record(ClickTest()));
    }
    chmod(file.c_str(), c.File);
    chmod(dir.Path().c_str(), c.Folder);
    const int problem = InChild(
        [&] {
          TrainLog log(file, 0);
          // Open has to succeed in a place that can only be read; 50 means that it failed or that
          // the write went through.
          if (!log.Open() || log.Record(ManyCharacters())) return 50;
          return static_cast<int>(log.Problem());
        },
        true);
    EXPECT_EQ(problem, static_cast<int>(c.Problem));
    chmod(dir.Path().c_str(), 0700);
    TrainLog again(file, 0);
    ASSERT_TRUE(again.Open()) << again.Error();
    EXPECT_EQ(again.Runs(), (std::vector<RunRecord>{ClickTest()}));
  }
}

// On a small disk of its own, in a child that mounts it privately: a write that does not fit
// fails with the full disk named and leaves the runs before.
TEST(TrainLog, AWriteToAFullDiskNamesItsCauseAndKeepsTheRuns) {
  test::TempDir dir;
  const std::filesystem::path disk = dir.Path() / "disk";
  std::filesystem::create_directory(disk);
  const int result = InChild(
      [&] {
        // A user without root rights needs a user namespace of its own before it may make a mount
        // namespace. 90 means that the system does not allow this, and skips the test; 51 to 55
        // name the step that failed.
        if (geteuid() != 0 && unshare(CLONE_NEWUSER) != 0) return 90;
        // MS_PRIVATE keeps the new mount from spreading to the parent's tree; the tmpfs goes with
        // the namespace when the child ends.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
          return 90;
        const std::string file = (disk / kLogFileName).string();
        {
          TrainLog log(file, 0);
          if (!log.Open() || !log.Record(ClickTest())) return 51;
        }
        // The rest of the disk taken by other files.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Blocks go out one by one until a write or flush fails, which leaves no room for a
        // further block.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
        TrainLog log(file, 0);
        if (!log.Open()) return 52;
        if (log.Record(ManyCharacters())) return 53;
        if (log.Problem() != LogProblem::DiskFull) return 54;
        TrainLog again(file, 0);
        if (!again.Open() || again.Runs() != std::vector<RunRecord>{ClickTest()}) return 55;
        return 0;
      },
      false);
  if (result == 90) GTEST_SKIP() << "no disk of its own can be mounted here";
  EXPECT_EQ(result, 0);
}

// What the learner is told names the cause in German and the way out, not the database's text.
TEST(LogOffMessage, NamesTheCauseAndTheWayOut) {
  struct Case {
    LogProblem Problem;
    const char* Cause;
    const char* WayOut;
  };
  const Case cases[] = {
      {LogProblem::Damaged, "beschädigt", "bleibt, wie sie ist"},
      {LogProblem::Locked, "anderes Programm schreibt", "Schließen Sie das andere Programm"},
      {LogProblem::ReadOnlyFile, "Datei ist schreibgeschützt", "Erlauben Sie das Schreiben"},
      {LogProblem::ReadOnlyFolder, "Ordner der Datei ist schreibgeschützt", "im Ordner"},
      {LogProblem::DiskFull, "Datenträger ist voll", "Schaffen Sie Platz"},
      {LogProblem::Newer, "neueren Version", "bleibt, wie sie ist"},
      {LogProblem::Other, "(disk I/O error)", "bleibt, wie sie ist"},
  };
  for (const Case& c : cases) {
    const std::string said = LogOffMessage(c.Problem, kLogFileName, "disk I/O error");
    SCOPED_TRACE(said);
    EXPECT_NE(said.find("\xE2\x80\x9Evelu-log.sqlite\xE2\x80\x9C"), std::string::npos);
    EXPECT_NE(said.find(c.Cause), std::string::npos);
    EXPECT_NE(said.find(c.WayOut), std::string::npos);
    // The text handed in must appear for Other and for no named cause, though each call passes it.
    EXPECT_EQ(said.find("I/O") != std::string::npos, c.Problem == LogProblem::Other);
    // Switching the log on again would not help against a file of a newer program, so the hint is
    // not asked for there.
    if (c.Problem != LogProblem::Newer)
      EXPECT_NE(said.find("\xE2\x80\x9EÜbung\xE2\x80\x9C wieder ein"), std::string::npos);
    const std::string unreadable = LogUnreadableMessage(c.Problem, kLogFileName, "");
    EXPECT_NE(unreadable.find("kann nicht gelesen werden"), std::string::npos);
  }
}

}  // namespace
}  // namespace velu::trainlog
