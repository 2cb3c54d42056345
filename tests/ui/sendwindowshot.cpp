// The window "Übung", "Geben üben…" after a line of "Vorgabe" keyed by an uneven hand with
// one character wrong: the score, the hand's figures and the timing picture, drawn into a
// picture.
//   sendwindowshot picture.png
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "sender.h"

using namespace velu;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: sendwindowshot picture.png\n");
    return 2;
  }
  test::Sender s;
  TSendWindow* w = s.Open();
  s.Choose(w->ExerciseCB, 1);
  w->StartBtn->click();
  std::string sent = w->TargetLine();
  sent[3] = s.Other(sent[3]);
  // A hand that holds some dahs too long and hurries some gaps.
  s.KeyText(sent, test::kDitMs, [](int n) { return n % 11 == 4 ? 1.4 : n % 7 == 2 ? 0.7 : 1.0; });
  s.Clock.Advance(400);
  w->resize(760, 560);
  QApplication::processEvents();
  const bool saved = w->grab().save(QString::fromLocal8Bit(argv[1]));
  std::printf("%s\n", saved ? argv[1] : "not saved");
  return saved ? 0 : 1;
}
