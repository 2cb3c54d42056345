/*
 * Keeps the training log in an SQLite file, reached through one named Qt connection for each
 * TrainLog. Open has to succeed first: it connects, checks the schema version and brings an older
 * log up to date, after which rows can be written and read. Runs and SNR rounds are written in
 * transactions started by Begin, while settings and sending lines are single statements. Triggers
 * in the schema update the totals as runs are inserted or deleted, and ErrorRates and Days read
 * those totals instead of the runs. Fail and Succeeded keep an outcome in error_ and problem_,
 * which the const readers set too.
 */
#include "log/trainlog.h"

#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <initializer_list>

namespace velu::trainlog {

namespace {

// The schema, step by step: entry k brings a log of version k to version k + 1. A step never
// changes what an earlier one made, so every older log reaches the same schema.
const std::initializer_list<const char*> kSteps[] = {
    {
        "CREATE TABLE runs ("
        " id INTEGER PRIMARY KEY,"
        " started TEXT NOT NULL,"
        " method INTEGER NOT NULL,"  // 0 Merkwörter, 1 Klangbilder
        " language INTEGER NOT NULL,"
        " lesson INTEGER NOT NULL,"
        " exercise INTEGER NOT NULL,"
        " speed INTEGER NOT NULL,"
        " ratio INTEGER NOT NULL,"
        " spacing INTEGER NOT NULL,"
        " norm INTEGER NOT NULL,"
        " chars_sent INTEGER NOT NULL,"
        " errors INTEGER,"
        " passed INTEGER,"
        " copy_right INTEGER,"
        " copy_wrong INTEGER,"
        " copy_missed INTEGER,"
        " copy_extra INTEGER,"
        " duration_ms INTEGER NOT NULL)",
        "CREATE TABLE run_chars ("
        " run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
        " char TEXT NOT NULL,"
        " asked INTEGER NOT NULL,"
        " wrong INTEGER NOT NULL,"
        " PRIMARY KEY (run_id, char))",
    },
    {
        "CREATE TABLE confusions ("
        " run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
        " sent TEXT NOT NULL,"
        " answered TEXT NOT NULL,"
        " count INTEGER NOT NULL,"
        " PRIMARY KEY (run_id, sent, answered))",
        "CREATE INDEX runs_started ON runs(started)",
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    },
    {
        // Totals per character and per day, kept by triggers in the transaction that writes or
        // deletes a run, so that the statistics and the weighting read a few rows however long
        // the log grows; a log of before is summed up once here.
        "CREATE TABLE char_totals ("
        " method INTEGER NOT NULL,"
        " language INTEGER NOT NULL,"
        " char TEXT NOT NULL,"
        " asked INTEGER NOT NULL,"
        " wrong INTEGER NOT NULL,"
        " PRIMARY KEY (method, language, char)) WITHOUT ROWID",
        "CREATE TABLE day_totals ("
        " day TEXT PRIMARY KEY,"  // "YYYY-MM-DD"
        " runs INTEGER NOT NULL,"
        " speed_sum INTEGER NOT NULL,"
        " judged INTEGER NOT NULL,"  // characters of the runs that judge the answers
        " judged_right INTEGER NOT NULL) WITHOUT ROWID",
        // A writing run whose typed copy came back empty was copied on paper: nothing of it was
        // typed, so it tells nothing about the characters. Earlier versions logged such a run as
        // every character missed; the totals leave it out.
        "INSERT INTO char_totals SELECT r.method, r.language, c.char, SUM(c.asked), SUM(c.wrong)"
        " FROM run_chars c JOIN runs r ON r.id = c.run_id"
        " WHERE COALESCE(r.copy_right + r.copy_wrong + r.copy_extra, 1) > 0"
        " GROUP BY r.method, r.language, c.char",
        "INSERT INTO day_totals SELECT substr(started, 1, 10), COUNT(*), SUM(speed),"
        " SUM(CASE WHEN errors IS NOT NULL AND COALESCE(copy_right + copy_wrong + copy_extra, 1) > "
        "0 THEN chars_sent ELSE 0 END),"
        " SUM(CASE WHEN errors IS NOT NULL AND COALESCE(copy_right + copy_wrong + copy_extra, 1) > "
        "0 THEN chars_sent - errors ELSE 0 END)"
        " FROM runs GROUP BY 1",
        "CREATE TRIGGER runs_counted AFTER INSERT ON runs BEGIN"
        " INSERT INTO day_totals VALUES (substr(NEW.started, 1, 10), 1, NEW.speed,"
        " CASE WHEN NEW.errors IS NOT NULL AND COALESCE(NEW.copy_right + NEW.copy_wrong + "
        "NEW.copy_extra, 1) > 0 THEN NEW.chars_sent ELSE 0 END,"
        " CASE WHEN NEW.errors IS NOT NULL AND COALESCE(NEW.copy_right + NEW.copy_wrong + "
        "NEW.copy_extra, 1) > 0"
        " THEN NEW.chars_sent - NEW.errors ELSE 0 END)"
        " ON CONFLICT (day) DO UPDATE SET runs = runs + 1, speed_sum = speed_sum + NEW.speed,"
        " judged = judged + excluded.judged, judged_right = judged_right + excluded.judged_right;"
        " END",
        "CREATE TRIGGER run_chars_counted AFTER INSERT ON run_chars BEGIN"
        " INSERT INTO char_totals SELECT method, language, NEW.char, NEW.asked, NEW.wrong"
        " FROM runs WHERE id = NEW.run_id AND COALESCE(copy_right + copy_wrong + copy_extra, 1) > 0"
        " ON CONFLICT (method, language, char) DO UPDATE SET asked = asked + NEW.asked,"
        " wrong = wrong + NEW.wrong;"
        " END",
        // A run the learner deletes with a tool of their own leaves the totals with it.
        "CREATE TRIGGER runs_uncounted BEFORE DELETE ON runs BEGIN"
        " UPDATE day_totals SET runs = runs - 1, speed_sum = speed_sum - OLD.speed,"
        " judged = judged - CASE WHEN OLD.errors IS NOT NULL AND COALESCE(OLD.copy_right + "
        "OLD.copy_wrong + OLD.copy_extra, 1) > 0"
        " THEN OLD.chars_sent ELSE 0 END,"
        " judged_right = judged_right - CASE WHEN OLD.errors IS NOT NULL AND "
        "COALESCE(OLD.copy_right + OLD.copy_wrong + OLD.copy_extra, 1) > 0"
        " THEN OLD.chars_sent - OLD.errors ELSE 0 END"
        " WHERE day = substr(OLD.started, 1, 10);"
        " UPDATE char_totals SET"
        " asked = asked - (SELECT c.asked FROM run_chars c"
        " WHERE c.run_id = OLD.id AND c.char = char_totals.char),"
        " wrong = wrong - (SELECT c.wrong FROM run_chars c"
        " WHERE c.run_id = OLD.id AND c.char = char_totals.char)"
        " WHERE method = OLD.method AND language = OLD.language AND COALESCE(OLD.copy_right + "
        "OLD.copy_wrong + OLD.copy_extra, 1) > 0"
        " AND char IN (SELECT char FROM run_chars WHERE run_id = OLD.id);"
        " END",
    },
    {
        // The lines keyed in the sending window with the hand's figures; a figure of a kind of
        // element the line does not hold is NULL.
        "CREATE TABLE sending_lines ("
        " id INTEGER PRIMARY KEY,"
        " time TEXT NOT NULL,"  // "YYYY-MM-DD HH:MM:SS"
        " exercise TEXT NOT NULL,"
        " target TEXT NOT NULL,"
        " decoded TEXT NOT NULL,"
        " marks INTEGER NOT NULL,"
        " wpm REAL NOT NULL,"
        " bpm REAL NOT NULL,"
        " effective_wpm REAL NOT NULL,"
        " dit_ms REAL NOT NULL,"
        " dah_dit_ratio REAL,"
        " inner_gap_dits REAL,"
        " letter_gap_dits REAL,"
        " word_gap_dits REAL,"
        " dit_spread_pct REAL,"
        " dah_spread_pct REAL,"
        " inner_gap_spread_pct REAL,"
        " letter_gap_spread_pct REAL,"
        " word_gap_spread_pct REAL)",
        "CREATE INDEX sending_lines_time ON sending_lines(time)",
    },
    {
        // The band conditions a run was heard under; NULL for clean sound.
        "ALTER TABLE runs ADD COLUMN band TEXT",
    },
    {
        "CREATE TABLE snr_rounds ("
        " id INTEGER PRIMARY KEY,"
        " test TEXT NOT NULL,"  // when the test began; its rounds share it
        " started TEXT NOT NULL,"
        " method INTEGER NOT NULL,"
        " language INTEGER NOT NULL,"
        " lesson INTEGER NOT NULL,"
        " speed INTEGER NOT NULL,"
        " ratio INTEGER NOT NULL,"
        " spacing INTEGER NOT NULL,"
        " norm INTEGER NOT NULL,"
        " snr_db INTEGER NOT NULL,"
        " chars_sent INTEGER NOT NULL,"
        " copy_right INTEGER NOT NULL,"
        " copy_wrong INTEGER NOT NULL,"
        " copy_missed INTEGER NOT NULL,"
        " copy_extra INTEGER NOT NULL,"
        " duration_ms INTEGER NOT NULL)",
    },
};
// Upgrade indexes kSteps by version up to kSchemaVersion - 1, so a step added without raising the
// constant, or the reverse, must not compile.
static_assert(std::size(kSteps) == kSchemaVersion);

// The length comes from the view, so the bytes need no terminating zero.
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
// SQL NULL comes out as an empty string, which is how Runs turns a NULL band back into clean
// sound.
std::string Utf8(const QVariant& v) { return v.toString().toStdString(); }
// An empty QVariant is bound as SQL NULL, so a missing count stays distinct from a count of 0.
QVariant Opt(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
// A figure of the hand: -1 (none of its kind) is stored as NULL.
QVariant Figure(double v) { return v < 0 ? QVariant() : QVariant(v); }
// The way back from the column: NULL becomes -1 again, while a stored 0 stays 0.
double Figure(const QVariant& v) { return v.isNull() ? -1.0 : v.toDouble(); }

// The false keeps Qt from opening the connection on its own. Before Open has been called the
// handle is invalid, and queries on it fail.
QSqlDatabase Db(const std::string& connection) {
  return QSqlDatabase::database(QString::fromStdString(connection), false);
}

// A query whose values are bound, never pasted into its text.
struct Bound {
  QSqlQuery Q;
  // The values go to the question marks in order, so their list must match the column list of the
  // SQL text. When prepare or exec fails, ok stays false and the error can be read from Q.
  Bound(const QSqlDatabase& db, const char* sql, std::initializer_list<QVariant> values) : Q(db) {
    if (!Q.prepare(QString::fromLatin1(sql))) return;
    for (const QVariant& v : values) Q.addBindValue(v);
    ok = Q.exec();
  }
  bool ok = false;
};

}  // namespace

// Only notes the file and the usual wait for a lock; nothing is opened or created until Open.
TrainLog::TrainLog(std::filesystem::path file, int busyMs)
    : file_(std::move(file)), busyMs_(busyMs) {
  // Connection names are shared by the whole process, and adding a name again would replace the
  // earlier connection. The counter gives each object its own, "velu-log-1", then "velu-log-2";
  // being atomic, it does so across threads as well.
  static std::atomic<int> counter{0};
  connection_ = "velu-log-" + std::to_string(++counter);
}

// The handle lives in a block of its own because removeDatabase expects that no QSqlDatabase
// object still refers to the connection; otherwise Qt warns that it is still in use.
TrainLog::~TrainLog() {
  {
    // The handle is invalid when Open was never called; then there is nothing to close.
    QSqlDatabase db = Db(connection_);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(QString::fromStdString(connection_));
}

// Returns false in all cases, so that a caller can record the failure and leave with one return
// statement. It is const because reading methods report failures too.
bool TrainLog::Fail(const std::string& what, LogProblem problem) const {
  error_ = what;
  problem_ = problem;
  return false;
}

// Sorts a driver error into a LogProblem by its result code, and for access errors by looking at
// the file and its folder. The driver's own text is kept as the message.
bool TrainLog::Fail(const QSqlError& error) const {
  // The driver reports the database's result code; its low byte is the primary code.
  bool numeric = false;
  // An extended code carries its detail in the higher bytes: 517 is 0x205, and masking leaves 5,
  // which is kBusy.
  const int code = error.nativeErrorCode().toInt(&numeric) & 0xFF;
  enum : int { kPerm = 3, kBusy = 5, kLocked = 6, kReadOnly = 8, kIoErr = 10, kCorrupt = 11 };
  enum : int { kFull = 13, kCantOpen = 14, kNotADb = 26 };
  LogProblem problem = LogProblem::Other;
  if (!numeric) {
  } else if (code == kBusy || code == kLocked) {
    problem = LogProblem::Locked;
  } else if (code == kCorrupt || code == kNotADb) {
    problem = LogProblem::Damaged;
  } else if (code == kFull) {
    problem = LogProblem::DiskFull;
  } else if (code == kReadOnly || code == kCantOpen || code == kPerm || code == kIoErr) {
    // The database says only that it could not open or write a file: the file, or the journal
    // it keeps beside the file in the same folder.
    const std::filesystem::path folder =
        file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    // With an error code passed in, exists reports trouble by returning false instead of throwing.
    // The file is blamed only if it exists; otherwise the folder is tested, since that is where it
    // would have to be created. If both are writable, kReadOnly still counts as a read-only file,
    // and the other codes stay Other.
    std::error_code ec;
    if (std::filesystem::exists(file_, ec) && access(file_.c_str(), W_OK) != 0)
      problem = LogProblem::ReadOnlyFile;
    else if (access(folder.c_str(), W_OK) != 0)
      problem = LogProblem::ReadOnlyFolder;
    else if (code == kReadOnly)
      problem = LogProblem::ReadOnlyFile;
  }
  return Fail(error.text().toStdString(), problem);
}

// Clears what an earlier call left behind, so that an old error is not taken for the outcome of
// this one.
void TrainLog::Succeeded() const {
  error_.clear();
  problem_ = LogProblem::None;
}

// Returns true only when the log is open and at this program's schema version. It may be called
// again on the same object: an existing connection is reused, since adding the name anew would
// replace it.
bool TrainLog::Open() {
  QSqlDatabase db = QSqlDatabase::contains(QString::fromStdString(connection_))
                        ? Db(connection_)
                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QString::fromStdString(connection_));
  // Qt hands back an invalid connection when it cannot load the SQLite driver.
  if (!db.isValid()) return Fail("SQLite driver missing");
  db.setDatabaseName(QString::fromStdString(file_.string()));
  // The options are read when the connection is opened, so they have to be set before open. This
  // wait holds for later statements too, except where Begin changes it for a moment.
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs_));
  if (!db.open()) return Fail(db.lastError());
  QSqlQuery q(db);
  // The first read finds a file that is no database.
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return Fail(q.lastError());
  // SQLite gives a new file version 0, so a fresh log passes through all the steps from the first
  // one.
  const int version = q.value(0).toInt();
  // A log of a higher version is refused before anything is written to it, because its tables may
  // differ from what the statements here expect.
  newer_ = version > kSchemaVersion;
  if (newer_)
    return Fail("schema " + std::to_string(version) + " of a newer program", LogProblem::Newer);
  // SQLite keeps this switch per connection and ignores it inside a transaction, so it is set at
  // each Open and before Upgrade begins one. The ON DELETE CASCADE of the run tables depends on
  // it.
  if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) return Fail(q.lastError());
  return version == kSchemaVersion || Upgrade(version);
}

// Each step is a transaction together with its version number. A log of version 4 takes kSteps[4]
// and kSteps[5] to reach 6; if the second fails, it stays a complete version 5, and the next Open
// goes on from there.
bool TrainLog::Upgrade(int from) {
  QSqlDatabase db = Db(connection_);
  QSqlQuery q(db);
  for (int v = from; v < kSchemaVersion; ++v) {
    // IMMEDIATE takes the write lock at the start, so that a step does not find halfway through
    // that another connection is writing.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return Fail(q.lastError());
    bool ok = true;
    // After the first failure the remaining statements are skipped, which also keeps that
    // failure's error in q.
    for (const char* sql : kSteps[v]) ok = ok && q.exec(QString::fromLatin1(sql));
    // The version is a number of this program's, never text from outside.
    ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
    // The version is raised inside the transaction, so tables and number are committed or undone
    // together.
    if (!ok || !q.exec(QStringLiteral("COMMIT"))) {
      // Copied before the ROLLBACK, which runs on the same query and would overwrite the error.
      const QSqlError error = q.lastError();
      q.exec(QStringLiteral("ROLLBACK"));
      return Fail(error);
    }
  }
  return true;
}

// Asks the file itself rather than a remembered value. The result is -1 when it cannot be read,
// for instance before Open, and the stored error is left alone.
int TrainLog::SchemaVersion() const {
  QSqlQuery q(Db(connection_));
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return -1;
  return q.value(0).toInt();
}

// Expects the rounds in the order they were recorded, as SnrRounds returns them. With one Test
// text and SNRs of 10, 5, 0, 10, 5, the second 10 is not below 0, so the list is cleared and 10, 5
// remain. No rounds give an empty result.
std::vector<SnrRound> LastSnrTest(const std::vector<SnrRound>& rounds) {
  std::vector<SnrRound> last;
  for (const SnrRound& r : rounds) {
    // Within a test the SNR only falls: a round that does not begins a test of its own, also
    // one begun within the same second.
    if (!last.empty() && (last.back().Test != r.Test || r.SnrDb >= last.back().SnrDb)) last.clear();
    last.push_back(r);
  }
  return last;
}

// Starts a write transaction that the caller has to end with COMMIT or ROLLBACK. A busyMs of 0 or
// more replaces the usual wait for this one attempt; a negative one keeps it. On failure no
// transaction is open, so the caller can simply return.
bool TrainLog::Begin(int busyMs) {
  QSqlDatabase db = Db(connection_);
  if (!db.isOpen()) return Fail("log not open");
  QSqlQuery q(db);
  // The wait is a number of this program's, never text from outside.
  const auto wait = [&db](int ms) {
    // Runs on a query of its own, so that restoring the wait leaves the error of a failed BEGIN in
    // q for the return below.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
  };
  if (busyMs >= 0) wait(busyMs);
  // Waiting for another writer takes place here, before any row is written, rather than at the
  // first INSERT.
  const bool begun = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
  // Restored whether or not BEGIN succeeded, so the caller's wait does not carry over to COMMIT or
  // to later calls.
  if (busyMs >= 0) wait(busyMs_);
  return begun || Fail(q.lastError());
}

// Writes the run, its characters and its confusions in one transaction, with the totals the
// triggers derive from them. If one row is refused, nothing of the run remains.
bool TrainLog::Record(const RunRecord& run, int busyMs) {
  if (!Begin(busyMs)) return false;
  QSqlDatabase db = Db(connection_);
  QSqlQuery q(db);
  // Takes the query that failed, since each Bound holds its own error, and saves that error before
  // rolling back. It returns false through Fail.
  const auto abandon = [&](const QSqlQuery& failed) {
    const QSqlError error = failed.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return Fail(error);
  };
  const std::optional<CopyTotals>& c = run.Copy;
  // The four copy counts are NULL together when the run has no copy, and the triggers depend on
  // that. Without a copy their sum is NULL, which COALESCE turns into 1, so the run counts as
  // judged if it has errors noted. With 0 right, 0 wrong, 20 missed and 0 extra the sum is 0, so
  // the day gains a run and its speed but no judged characters.
  Bound ins(db,
            "INSERT INTO runs (started, method, language, lesson, exercise, speed, ratio, spacing,"
            " norm, chars_sent, errors, passed, copy_right, copy_wrong, copy_missed, copy_extra,"
            " duration_ms, band) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {Text(run.Started), int(run.Klangbilder), run.Language, run.Lesson, run.Exercise,
             run.Speed, run.Ratio, run.Spacing, run.Norm, run.CharsSent, Opt(run.Errors),
             run.Passed ? QVariant(int(*run.Passed)) : QVariant(),
             Opt(c ? std::optional(c->Right) : std::nullopt),
             Opt(c ? std::optional(c->Wrong) : std::nullopt),
             Opt(c ? std::optional(c->Missed) : std::nullopt),
             Opt(c ? std::optional(c->Extra) : std::nullopt), qlonglong(run.DurationMs),
             run.Band.empty() ? QVariant() : QVariant(Text(run.Band))});
  if (!ins.ok) return abandon(ins.Q);
  // The id column is SQLite's rowid. It is fetched before the inserts below, because the
  // connection remembers only the latest one.
  const QVariant id = ins.Q.lastInsertId();
  // These rows must follow the run: their foreign key needs it, and the trigger run_chars_counted
  // looks up its method and language there to find the right total. A character listed twice
  // breaks the primary key and undoes the whole run.
  for (const CharTally& t : run.Chars) {
    Bound b(db, "INSERT INTO run_chars (run_id, char, asked, wrong) VALUES (?, ?, ?, ?)",
            {id, Text(t.Char), t.Asked, t.Wrong});
    if (!b.ok) return abandon(b.Q);
  }
  // Here the key is the run with the sent and the answered text, so repeats of one mix-up have to
  // arrive already added up in Count.
  for (const Confusion& f : run.Confusions) {
    Bound b(db, "INSERT INTO confusions (run_id, sent, answered, count) VALUES (?, ?, ?, ?)",
            {id, Text(f.Sent), Text(f.Answered), f.Count});
    if (!b.ok) return abandon(b.Q);
  }
  // A COMMIT can fail as well, for instance on a full disk; the run is then rolled back and
  // reported like a failed insert.
  if (!q.exec(QStringLiteral("COMMIT"))) return abandon(q);
  Succeeded();
  return true;
}

// Stores one round of an SNR test by itself, so rounds already finished remain if the test is
// broken off. They go to a table without triggers and so do not touch the totals per character or
// day.
bool TrainLog::RecordSnrRound(const SnrRound& r, int busyMs) {
  if (!Begin(busyMs)) return false;
  QSqlDatabase db = Db(connection_);
  Bound ins(db,
            "INSERT INTO snr_rounds (test, started, method, language, lesson, speed, ratio,"
            " spacing, norm, snr_db, chars_sent, copy_right, copy_wrong, copy_missed, copy_extra,"
            " duration_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {Text(r.Test), Text(r.Started), int(r.Klangbilder), r.Language, r.Lesson, r.Speed,
             r.Ratio, r.Spacing, r.Norm, r.SnrDb, r.CharsSent, r.Copy.Right, r.Copy.Wrong,
             r.Copy.Missed, r.Copy.Extra, qlonglong(r.DurationMs)});
  QSqlQuery q(db);
  // COMMIT is tried only after a successful insert. The error is then taken from whichever of the
  // two queries failed, before the ROLLBACK.
  if (!ins.ok || !q.exec(QStringLiteral("COMMIT"))) {
    const QSqlError error = ins.ok ? q.lastError() : ins.Q.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return Fail(error);
  }
  Succeeded();
  return true;
}

// Returns the rounds of all tests in the order of their ids, which LastSnrTest needs to find the
// latest one. An empty result can mean no rounds or a failed query; error_ and problem_ tell them
// apart.
std::vector<SnrRound> TrainLog::SnrRounds() const {
  QSqlQuery q(Db(connection_));
  if (!q.exec(QStringLiteral(
          "SELECT test, started, method, language, lesson, speed, ratio, spacing, norm, snr_db,"
          " chars_sent, copy_right, copy_wrong, copy_missed, copy_extra, duration_ms"
          " FROM snr_rounds ORDER BY id"))) {
    Fail(q.lastError());
    return {};
  }
  std::vector<SnrRound> rounds;
  while (q.next()) {
    SnrRound r;
    // The values are fetched by position, so these numbers must change along with the column list
    // of the SELECT.
    r.Test = Utf8(q.value(0));
    r.Started = Utf8(q.value(1));
    r.Klangbilder = q.value(2).toInt() != 0;
    r.Language = q.value(3).toInt();
    r.Lesson = q.value(4).toInt();
    r.Speed = q.value(5).toInt();
    r.Ratio = q.value(6).toInt();
    r.Spacing = q.value(7).toInt();
    r.Norm = q.value(8).toInt();
    r.SnrDb = q.value(9).toInt();
    r.CharsSent = q.value(10).toInt();
    r.Copy = CopyTotals{q.value(11).toInt(), q.value(12).toInt(), q.value(13).toInt(),
                        q.value(14).toInt()};
    r.DurationMs = q.value(15).toLongLong();
    rounds.push_back(std::move(r));
  }
  Succeeded();
  return rounds;
}

// Reads the runs first and then, with two queries for each run, its characters and confusions. The
// cost therefore grows with the log, unlike that of ErrorRates and Days.
std::vector<RunRecord> TrainLog::Runs() const {
  QSqlDatabase db = Db(connection_);
  std::vector<RunRecord> runs;
  // Holds the database ids beside the records: ids[i] belongs to runs[i], so the two must grow
  // together.
  std::vector<qlonglong> ids;
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral(
          "SELECT id, started, method, language, lesson, exercise, speed, ratio, spacing, norm,"
          " chars_sent, errors, passed, copy_right, copy_wrong, copy_missed, copy_extra,"
          " duration_ms, band FROM runs ORDER BY id"))) {
    Fail(q.lastError());
    return {};
  }
  while (q.next()) {
    RunRecord r;
    ids.push_back(q.value(0).toLongLong());
    r.Started = Utf8(q.value(1));
    r.Klangbilder = q.value(2).toInt() != 0;
    r.Language = q.value(3).toInt();
    r.Lesson = q.value(4).toInt();
    r.Exercise = q.value(5).toInt();
    r.Speed = q.value(6).toInt();
    r.Ratio = q.value(7).toInt();
    r.Spacing = q.value(8).toInt();
    r.Norm = q.value(9).toInt();
    r.CharsSent = q.value(10).toInt();
    // NULL leaves the optional empty, meaning that errors were not judged; a stored 0 means that
    // there were none.
    if (!q.value(11).isNull()) r.Errors = q.value(11).toInt();
    if (!q.value(12).isNull()) r.Passed = q.value(12).toInt() != 0;
    // One column is enough to test, because Record writes the four copy counts all together or not
    // at all.
    if (!q.value(13).isNull())
      r.Copy = CopyTotals{q.value(13).toInt(), q.value(14).toInt(), q.value(15).toInt(),
                          q.value(16).toInt()};
    r.DurationMs = q.value(17).toLongLong();
    r.Band = Utf8(q.value(18));
    runs.push_back(std::move(r));
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Ordering by rowid gives the characters back in the order Record inserted them.
    Bound chars(db, "SELECT char, asked, wrong FROM run_chars WHERE run_id = ? ORDER BY rowid",
                {ids[i]});
    while (chars.ok && chars.Q.next())
      runs[i].Chars.push_back(
          {Utf8(chars.Q.value(0)), chars.Q.value(1).toInt(), chars.Q.value(2).toInt()});
    Bound conf(db, "SELECT sent, answered, count FROM confusions WHERE run_id = ? ORDER BY rowid",
               {ids[i]});
    while (conf.ok && conf.Q.next())
      runs[i].Confusions.push_back(
          {Utf8(conf.Q.value(0)), Utf8(conf.Q.value(1)), conf.Q.value(2).toInt()});
  }
  return runs;
}

// Reads the running totals of one method and language, so the cost depends on the number of
// characters and not of runs. The triggers subtract deleted runs but keep the row, so a character
// can be down to 0 asked; such rows are skipped.
std::vector<CharRate> TrainLog::ErrorRates(bool Klangbilder, int Language) const {
  Bound b(Db(connection_),
          "SELECT char, asked, wrong FROM char_totals WHERE method = ? AND language = ?"
          " AND asked > 0",
          {int(Klangbilder), Language});
  if (!b.ok) {
    Fail(b.Q.lastError());
    return {};
  }
  std::vector<CharRate> rates;
  while (b.Q.next())
    rates.push_back({Utf8(b.Q.value(0)), b.Q.value(1).toInt(), b.Q.value(2).toInt()});
  Succeeded();
  // The highest rate comes first; equal rates are ordered by the character's text, so that the
  // order is the same on each call.
  std::stable_sort(rates.begin(), rates.end(), [](const CharRate& x, const CharRate& y) {
    return x.Rate() != y.Rate() ? x.Rate() > y.Rate() : x.Char < y.Char;
  });
  return rates;
}

// The mean speed is divided as REAL: two runs at speeds 60 and 65 give 125 / 2 = 62.5, where whole
// numbers would give 62. Days whose runs were all deleted keep a row with 0 runs and are left out,
// which also avoids dividing by zero. Judged can be 0 on a day that has runs.
std::vector<DayFigures> TrainLog::Days() const {
  QSqlQuery q(Db(connection_));
  if (!q.exec(QStringLiteral("SELECT day, runs, CAST(speed_sum AS REAL) / runs, judged,"
                             " judged_right FROM day_totals WHERE runs > 0 ORDER BY day"))) {
    Fail(q.lastError());
    return {};
  }
  std::vector<DayFigures> days;
  while (q.next())
    days.push_back({Utf8(q.value(0)), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toInt(),
                    q.value(4).toInt()});
  Succeeded();
  return days;
}

// Gives nullopt both for a key that was never set and for a failed query, and does not change the
// stored error.
std::optional<std::string> TrainLog::Setting(std::string_view key) const {
  Bound b(Db(connection_), "SELECT value FROM settings WHERE key = ?", {Text(key)});
  if (b.ok && b.Q.next()) return Utf8(b.Q.value(0));
  return std::nullopt;
}

// The key is the table's primary key, so setting it again replaces the old value. A single
// statement is its own transaction and needs no Begin.
bool TrainLog::SetSetting(std::string_view key, std::string_view value) {
  Bound b(Db(connection_), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)",
          {Text(key), Text(value)});
  return b.ok || Fail(b.Q.lastError());
}

// Writes one line with a single INSERT, which SQLite commits by itself; a locked log is waited for
// as long as busyMs_ allows.
bool TrainLog::RecordSendingLine(const SendingLineRow& row) {
  QSqlDatabase db = Db(connection_);
  if (!db.isOpen()) return Fail("log not open");
  const sending::HandFigures& f = row.Figures;
  // The count of marks, the speeds and the dit length are stored as they are. From the dah-dit
  // ratio on, Figure turns -1 into NULL, so that the averages in SendingDays pass over missing
  // spreads.
  Bound ins(db,
            "INSERT INTO sending_lines (time, exercise, target, decoded, marks, wpm, bpm,"
            " effective_wpm, dit_ms, dah_dit_ratio, inner_gap_dits, letter_gap_dits,"
            " word_gap_dits, dit_spread_pct, dah_spread_pct, inner_gap_spread_pct,"
            " letter_gap_spread_pct, word_gap_spread_pct)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {Text(row.Time), Text(row.Exercise), Text(row.Target), Text(row.Decoded), f.Marks,
             f.Wpm, f.Bpm, f.EffectiveWpm, f.DitMs, Figure(f.DahDitRatio), Figure(f.InnerGapDits),
             Figure(f.LetterGapDits), Figure(f.WordGapDits), Figure(f.DitSpreadPct),
             Figure(f.DahSpreadPct), Figure(f.InnerGapSpreadPct), Figure(f.LetterGapSpreadPct),
             Figure(f.WordGapSpreadPct)});
  if (!ins.ok) return Fail(ins.Q.lastError());
  Succeeded();
  return true;
}

// Returns the lines in the order they were recorded, with NULL figures turned back into -1 as
// RecordSendingLine received them.
std::vector<SendingLineRow> TrainLog::SendingLines() const {
  QSqlQuery q(Db(connection_));
  if (!q.exec(QStringLiteral(
          "SELECT time, exercise, target, decoded, marks, wpm, bpm, effective_wpm, dit_ms,"
          " dah_dit_ratio, inner_gap_dits, letter_gap_dits, word_gap_dits, dit_spread_pct,"
          " dah_spread_pct, inner_gap_spread_pct, letter_gap_spread_pct, word_gap_spread_pct"
          " FROM sending_lines ORDER BY id"))) {
    Fail(q.lastError());
    return {};
  }
  std::vector<SendingLineRow> rows;
  while (q.next()) {
    SendingLineRow r;
    r.Time = Utf8(q.value(0));
    r.Exercise = Utf8(q.value(1));
    r.Target = Utf8(q.value(2));
    r.Decoded = Utf8(q.value(3));
    // A reference into r, so the figures are filled in place before r is moved into the list.
    sending::HandFigures& f = r.Figures;
    f.Marks = q.value(4).toInt();
    f.Wpm = q.value(5).toDouble();
    f.Bpm = q.value(6).toDouble();
    f.EffectiveWpm = q.value(7).toDouble();
    f.DitMs = q.value(8).toDouble();
    f.DahDitRatio = Figure(q.value(9));
    f.InnerGapDits = Figure(q.value(10));
    f.LetterGapDits = Figure(q.value(11));
    f.WordGapDits = Figure(q.value(12));
    f.DitSpreadPct = Figure(q.value(13));
    f.DahSpreadPct = Figure(q.value(14));
    f.InnerGapSpreadPct = Figure(q.value(15));
    f.LetterGapSpreadPct = Figure(q.value(16));
    f.WordGapSpreadPct = Figure(q.value(17));
    rows.push_back(std::move(r));
  }
  Succeeded();
  return rows;
}

// Sums up the sending lines by day on each call, since no totals are kept for them. A line with
// spreads of 10 for dits and 20 for dahs but none for inner gaps gives (10 + 20 + 0) / 2 = 15.
// With no spread at all NULLIF makes the divisor NULL, and AVG leaves the line out.
std::vector<SendingDay> TrainLog::SendingDays() const {
  QSqlQuery q(Db(connection_));
  // A line's evenness is the mean of the spreads it has of dits, dahs and inner gaps; a day's
  // figures are the means over its lines that have them.
  if (!q.exec(QStringLiteral(
          "SELECT substr(time, 1, 10), COUNT(*), AVG(CASE WHEN marks > 0 THEN wpm END),"
          " AVG((COALESCE(dit_spread_pct, 0) + COALESCE(dah_spread_pct, 0)"
          " + COALESCE(inner_gap_spread_pct, 0)) / NULLIF((dit_spread_pct IS NOT NULL)"
          " + (dah_spread_pct IS NOT NULL) + (inner_gap_spread_pct IS NOT NULL), 0))"
          " FROM sending_lines GROUP BY 1 ORDER BY 1"))) {
    Fail(q.lastError());
    return {};
  }
  // The count includes lines without marks, though their speed is not averaged. On a day with only
  // such lines the mean speed is NULL and becomes 0, while a missing evenness becomes -1 through
  // Figure.
  std::vector<SendingDay> days;
  while (q.next())
    days.push_back(
        {Utf8(q.value(0)), q.value(1).toInt(), q.value(2).toDouble(), Figure(q.value(3))});
  Succeeded();
  return days;
}

}  // namespace velu::trainlog
