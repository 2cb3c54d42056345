// An SNR test through the program, copied by a learner whose copy breaks as the noise rises;
// then the test's curve in the statistics window is drawn into a picture.
//   snrshot picture.png
#include <QApplication>
#include <QChartView>
#include <QLineEdit>
#include <QPixmap>
#include <cmath>
#include <cstdio>
#include <random>

#include "learner.h"
#include "log/statwindow.h"

using namespace velu;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: snrshot picture.png\n");
    return 2;
  }
  test::Learner F(4, 6);
  F.W().Mitschreiben1->trigger();
  F.W().SnrTest1->trigger();
  std::mt19937 rng(3);
  const band::SnrTestState& T = F.W().S.Snr;
  while (T.Active) {
    // A character is missed the more often the deeper the signal lies in the noise: about
    // half of them at -3 dB.
    const double miss = 1.0 / (1.0 + std::exp(0.9 * (T.SnrDb + 3)));
    QString copy = F.Groups().join(QLatin1Char(' '));
    for (QChar& c : copy)
      if (c != QLatin1Char(' ') && std::uniform_real_distribution<>(0, 1)(rng) < miss)
        c = QLatin1Char('e') == c ? QLatin1Char('t') : QLatin1Char('e');
    QTest::keyClicks(F.W().CopyEdit, copy);
    const int db = T.SnrDb;
    for (int i = 0; i < 100'000 && T.Active && T.SnrDb == db; ++i) F.Clock.Advance(10);
  }
  QChartView* view = F.W().Statistik->SnrView;
  view->setParent(nullptr);
  view->resize(600, 420);
  view->show();
  QApplication::processEvents();
  const bool saved = view->grab().save(QString::fromLocal8Bit(argv[1]));
  std::printf("%s\n", saved ? argv[1] : "not saved");
  return saved ? 0 : 1;
}
