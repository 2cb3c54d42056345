// The dialog "Übung", "Bandbedingungen…" with conditions chosen, drawn into a picture.
//   banddlgshot picture.png
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "band/banddlg.h"

using namespace velu;

// Fills the dialog with a fixed set of conditions and saves a grab of its window to the path given
// as first argument; the exit code is 2 without a path and 1 if saving fails.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: banddlgshot picture.png\n");
    return 2;
  }
  band::BandChoice c;
  c.Set.Noise = true;
  c.Set.SnrDb = 6;
  c.Set.Qsb = true;
  c.Set.QsbDepthDb = 12;
  c.Set.QsbRateHz = 0.2;
  c.Set.Qrm = true;
  c.Set.QrmSet.LevelDb = -6;
  c.Set.QrmSet.OffsetHz = 0;
  c.FistOn = true;
  c.Set.FistSet = band::Fist{10, false};
  TBandDlg dlg;
  dlg.Show(c);
  dlg.show();
  QApplication::processEvents();
  // No format is passed, so Qt takes it from the file name's suffix.
  const bool saved = dlg.grab().save(QString::fromLocal8Bit(argv[1]));
  std::printf("%s\n", saved ? argv[1] : "not saved");
  return saved ? 0 : 1;
}
