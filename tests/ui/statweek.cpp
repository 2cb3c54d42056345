// A week of training through the program, a fresh start each session, with typed copy and the
// log on; then the statistics window is drawn into a picture.
//   statweek picture.png
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>
#include <random>

#include "learner.h"
#include "log/statwindow.h"

using namespace velu;

namespace {

// The files that outlive a session, kept between the starts.
void Keep(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const char* name : {trainlog::kLogFileName, "Stat.dat"})
    if (std::filesystem::exists(from / name))
      std::filesystem::copy_file(from / name, to / name,
                                 std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: statweek picture.png\n");
    return 2;
  }
  test::TempDir kept;
  std::mt19937 rng(5);
  const auto restore = [&](const test::TempDir& dir) { Keep(kept.Path(), dir.Path()); };
  for (int day = 0; day < 7; ++day) {
    const std::string date = "2026-12-0" + std::to_string(day + 1);
    for (int ub : {2, 3, 3, 4}) {
      test::Learner F(ub, 3 + day / 2, restore);
      F.Today = date + " 18:" + std::to_string(10 + ub * 10) + ":00";
      if (!F.W().Protokoll1->isChecked()) F.W().Protokoll1->trigger();
      if (!F.W().Mitschreiben1->isChecked()) F.W().Mitschreiben1->trigger();
      for (int up = 0; up < day; ++up) F.Click(F.W().SpeedSB->UpButton);
      F.Start();
      if (ub < 4) {
        // Fewer mistakes as the week goes on.
        F.Answer(day < 5 ? 1 + static_cast<int>(rng() % 20) : 0);
      } else {
        QString copy = F.Groups().join(QLatin1Char(' '));
        for (int miss = 0; miss < 7 - day; ++miss)
          copy[static_cast<int>(rng() % copy.size())] = QLatin1Char('e');
        QTest::keyClicks(F.W().CopyEdit, copy);
        F.RunToEnd();
      }
      F.W().close();
      Keep(F.Dir.Path(), kept.Path());
    }
  }
  test::Learner F(3, 6, restore);
  F.W().Statistik1->trigger();
  TStatistik* window = F.W().Statistik;
  window->show();
  QApplication::processEvents();
  const bool saved = window->grab().save(QString::fromLocal8Bit(argv[1]));
  std::printf("%s\n", saved ? argv[1] : "not saved");
  return saved ? 0 : 1;
}
