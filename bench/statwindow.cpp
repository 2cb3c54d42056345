// Opening the statistics window over a year of daily training: a generated log of 365 days of
// 20 runs each, read and drawn as the menu item "Statistik" does, several times.
//   statwindow [log file]   (default: a new file in the temporary directory)
#include "log/statwindow.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "log/trainlog.h"

using namespace velu;

namespace {

constexpr int kDays = 365;
constexpr int kRunsPerDay = 20;
constexpr int kOpenings = 7;
const std::string kChars = "etaimnsorkdugwhqzyxcbjplfv0123456789";

void Generate(const std::filesystem::path& file) {
  trainlog::TrainLog log(file);
  if (!log.Open()) {
    std::fprintf(stderr, "cannot open %s: %s\n", file.c_str(), log.Error().c_str());
    std::exit(1);
  }
  std::mt19937 rng(1);
  for (int day = 0; day < kDays; ++day) {
    const std::string date = QDate(2026, 1, 1).addDays(day).toString(Qt::ISODate).toStdString();
    for (int run = 0; run < kRunsPerDay; ++run) {
      trainlog::RunRecord r;
      r.Started = date + " " + std::to_string(10 + run / 4) + ":00:00";
      r.Language = 1;
      r.Lesson = 1 + day / 10;
      r.Exercise = 1 + run % 4;
      r.Speed = 60 + day / 8;
      r.CharsSent = 50;
      const int known = std::min<int>(kChars.size(), 4 + day / 10);
      int errors = 0;
      for (int c = 0; c < std::min(known, 12); ++c) {
        const char ch = kChars[(c + run) % known];
        const int wrong = static_cast<int>(rng() % 3 == 0);
        errors += wrong;
        r.Chars.push_back({std::string(1, ch), 4, wrong});
        if (wrong) r.Confusions.push_back({std::string(1, ch), std::string(1, kChars[0]), 1});
      }
      if (r.Exercise > 1) r.Errors = errors;
      if (r.Exercise == 2 || r.Exercise == 3) r.Passed = errors < 2;
      if (!log.Record(r)) {
        std::fprintf(stderr, "cannot write: %s\n", log.Error().c_str());
        std::exit(1);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::filesystem::path file = argc > 1
                                   ? std::filesystem::path(argv[1])
                                   : std::filesystem::temp_directory_path() /
                                         ("velu-bench-" + std::to_string(getpid()) + ".sqlite");
  const bool made = !std::filesystem::exists(file);
  if (made) {
    QElapsedTimer t;
    t.start();
    Generate(file);
    std::printf("log generated: %d runs in %lld ms\n", kDays * kRunsPerDay, t.elapsed());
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
  std::sort(ms.begin(), ms.end());
  std::printf("statistics window open ms: %.1f (median of %d; fastest %.1f, slowest %.1f)\n",
              ms[ms.size() / 2], kOpenings, ms.front(), ms.back());
  if (made && argc <= 1) std::filesystem::remove(file);
  return 0;
}
