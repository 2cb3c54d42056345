// The statistics window and the weighting's query over a generated training log: the log
// opened (an older one is upgraded then), the window read and drawn as the menu item
// "Statistik" does, the error rates read as at a writing run's start, a run recorded.
//   statwindow [--million] [log file]   (default: a new file in the temporary directory)
// The default log is a year of daily training (365 days of 20 runs, up to 12 characters each);
// --million writes 1 000 000 runs over 1000 days, 3 characters each (3 M character rows). A
// given file that exists is measured as it is, and gets the recorded runs added.
#include "log/statwindow.h"

#include <unistd.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "figures.h"
#include "log/trainlog.h"

using namespace velu;

namespace {

struct Setting {
  int Days;
  int RunsPerDay;
  int CharsPerRun;
};
constexpr Setting kYear{365, 20, 12};
constexpr Setting kMillion{1000, 1000, 3};
constexpr int kOpenings = 7;
constexpr int kQueries = 21;
constexpr int kRecords = 5;
const std::string kChars = "etaimnsorkdugwhqzyxcbjplfv0123456789";

[[noreturn]] void Die(const char* what, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", what, why.c_str());
  std::exit(1);
}

trainlog::RunRecord MakeRun(const Setting& s, int day, int run, std::mt19937& rng) {
  trainlog::RunRecord r;
  const std::string date = QDate(2026, 1, 1).addDays(day).toString(Qt::ISODate).toStdString();
  const int hour = 10 + run * 12 / s.RunsPerDay;
  r.Started = date + " " + std::to_string(hour) + ":00:00";
  r.Language = 1;
  r.Lesson = 1 + day / 10;
  r.Exercise = 1 + run % 4;
  r.Speed = 60 + day / 8;
  r.CharsSent = 50;
  const int known = std::min<int>(kChars.size(), 4 + day / 10);
  int errors = 0;
  for (int c = 0; c < std::min(known, s.CharsPerRun); ++c) {
    const char ch = kChars[(c + run) % known];
    const int wrong = static_cast<int>(rng() % 3 == 0);
    errors += wrong;
    r.Chars.push_back({std::string(1, ch), 4, wrong});
    if (wrong) r.Confusions.push_back({std::string(1, ch), std::string(1, kChars[0]), 1});
  }
  if (r.Exercise > 1) r.Errors = errors;
  if (r.Exercise == 2 || r.Exercise == 3) r.Passed = errors < 2;
  return r;
}

// The runs are written through a connection of the bench's own in one transaction, as a tool
// that imports a log would: a million transactions of their own would take hours of disk syncs.
void Generate(const std::filesystem::path& file, const Setting& s) {
  {
    trainlog::TrainLog log(file);
    if (!log.Open()) Die("cannot open the log", log.Error());
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gen"));
    db.setDatabaseName(QString::fromStdString(file.string()));
    if (!db.open()) Die("cannot open the log", db.lastError().text().toStdString());
    QSqlQuery begin(db), run(db), chars(db), conf(db);
    begin.exec(QStringLiteral("BEGIN"));
    run.prepare(QStringLiteral(
        "INSERT INTO runs (started, method, language, lesson, exercise, speed, ratio, spacing,"
        " norm, chars_sent, errors, passed, duration_ms) VALUES (?, 0, ?, ?, ?, ?, 30, 30, 0, ?,"
        " ?, ?, 60000)"));
    chars.prepare(QStringLiteral("INSERT INTO run_chars VALUES (?, ?, ?, ?)"));
    conf.prepare(QStringLiteral("INSERT INTO confusions VALUES (?, ?, ?, ?)"));
    std::mt19937 rng(1);
    for (int day = 0; day < s.Days; ++day) {
      for (int k = 0; k < s.RunsPerDay; ++k) {
        const trainlog::RunRecord r = MakeRun(s, day, k, rng);
        for (const QVariant& v :
             {QVariant(QString::fromStdString(r.Started)), QVariant(r.Language), QVariant(r.Lesson),
              QVariant(r.Exercise), QVariant(r.Speed), QVariant(r.CharsSent),
              r.Errors ? QVariant(*r.Errors) : QVariant(),
              r.Passed ? QVariant(int(*r.Passed)) : QVariant()})
          run.addBindValue(v);
        if (!run.exec()) Die("cannot write", run.lastError().text().toStdString());
        const QVariant id = run.lastInsertId();
        for (const trainlog::CharTally& t : r.Chars) {
          for (const QVariant& v :
               {id, QVariant(QString::fromStdString(t.Char)), QVariant(t.Asked), QVariant(t.Wrong)})
            chars.addBindValue(v);
          if (!chars.exec()) Die("cannot write", chars.lastError().text().toStdString());
        }
        for (const trainlog::Confusion& f : r.Confusions) {
          for (const QVariant& v :
               {id, QVariant(QString::fromStdString(f.Sent)),
                QVariant(QString::fromStdString(f.Answered)), QVariant(f.Count)})
            conf.addBindValue(v);
          if (!conf.exec()) Die("cannot write", conf.lastError().text().toStdString());
        }
      }
    }
    if (!begin.exec(QStringLiteral("COMMIT")))
      Die("cannot write", begin.lastError().text().toStdString());
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("gen"));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Setting setting = kYear;
  std::filesystem::path file;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--million") == 0)
      setting = kMillion;
    else
      file = argv[i];
  }
  const bool given = !file.empty();
  if (!given)
    file = std::filesystem::temp_directory_path() /
           ("velu-bench-" + std::to_string(getpid()) + ".sqlite");
  const bool made = !std::filesystem::exists(file);
  if (made) {
    QElapsedTimer t;
    t.start();
    Generate(file, setting);
    std::printf("log generated: %d runs in %lld ms\n", setting.Days * setting.RunsPerDay,
                t.elapsed());
  }
  {
    QElapsedTimer t;
    t.start();
    trainlog::TrainLog log(file);
    if (!log.Open()) Die("cannot open the log", log.Error());
    std::printf("log opened (upgraded where older) ms: %.1f\n", t.nsecsElapsed() / 1e6);
  }
  std::vector<double> ms;
  for (int i = 0; i < kOpenings; ++i) {
    QElapsedTimer t;
    t.start();
    StatData data;
    for (char c : kChars) data.Plays.push_back({QString(QLatin1Char(c)), 1000 + c});
    trainlog::TrainLog log(file);
    if (log.Open()) ReadLogData(&log, false, 1, data);
    TStatistik window;
    window.Fill(data);
    window.show();
    QApplication::processEvents();
    const QPixmap shot = window.grab();  // every chart drawn once
    ms.push_back(t.nsecsElapsed() / 1e6);
    if (i == 0) std::printf("days: %zu, characters: %zu\n", data.Days.size(), data.Rates.size());
  }
  bench::Print("statistics window open ms", bench::SpreadOf(ms));

  trainlog::TrainLog log(file);
  if (!log.Open()) Die("cannot open the log", log.Error());
  ms.clear();
  for (int i = 0; i < kQueries; ++i) {
    QElapsedTimer t;
    t.start();
    const std::vector<trainlog::CharRate> rates = log.ErrorRates(false, 1);
    ms.push_back(t.nsecsElapsed() / 1e6);
    if (rates.empty()) Die("no error rates", log.Error());
  }
  bench::Print("weights query ms", bench::SpreadOf(ms));
  ms.clear();
  std::mt19937 rng(2);
  for (int i = 0; i < kRecords; ++i) {
    const trainlog::RunRecord r = MakeRun(setting, setting.Days, i, rng);
    QElapsedTimer t;
    t.start();
    if (!log.Record(r)) Die("cannot record", log.Error());
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  bench::Print("run recorded ms", bench::SpreadOf(ms));
  if (!given) std::filesystem::remove(file);
  return 0;
}
