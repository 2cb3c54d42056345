#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "app/aunit.h"
#include "app/conventions.h"
#include "app/ldlg.h"
#include "store/progress.h"

namespace velu {

// Reads the progress record and applies it; on a first start (or a damaged record) the start dialog
// chooses the method and the language, and the default record is written at once.
bool TAForm::ReadProgressRecord() {
  store::ProgressRead read = store::ReadProgress(P.data);
  if (read.Status != store::ProgressRead::Result::Read) {
    if (read.Status == store::ProgressRead::Result::Damaged) P.dialogs.ShowMessage(read.Message);
    // Without a method the program cannot begin; it closes and writes nothing.
    if (!LangDlg || P.showModal(*LangDlg) != QDialog::Accepted) {
      close();
      return false;
    }
    read.Rec = store::DefaultProgress(static_cast<std::uint8_t>(LangDlg->LangMethod));
    // A record that cannot be written now is told; the course starts all the same and the
    // close tries the save again.
    Guard([&] { store::WriteProgress(P.data, read.Rec); });
  }
  S.Progress = read.Rec;
  const store::ProgressRec& rec = S.Progress;
  // A record from outside the program's ranges (damaged, or made by hand) is brought into
  // them, so the course never stands on a lesson or exercise that does not exist.
  S.Tone.Speed = std::clamp<int>(rec.RecSpeed, 25, 150);
  {
    // The track bar keeps the position within its range; a position set by the program is no
    // tone change of the learner's.
    const QSignalBlocker quiet(TonTB);
    TonTB->setValue(rec.RecTone);
  }
  S.Tone.Spacing = std::clamp<int>(rec.RecSpacing, 10, 60);
  // The stored attack is not read back: the attack starts at its designed 4 ms every time.
  S.LangMethod = rec.RecMethod;
  const bool klangbilder = S.LangMethod >= 100;
  MerkLabel->setVisible(!klangbilder);
  MerkCB->setVisible(!klangbilder);
  CheckWithHandler(MerkCB, !klangbilder);
  Klangbilder1->setEnabled(!klangbilder);
  Merkhilfe1->setEnabled(klangbilder);
  S.Course.KlangbilderMethod = klangbilder;
  S.Course.CurLekt = S.Course.MaxLekt = std::max<int>(rec.RecLekt, 1);
  S.Course.CurUb = S.Course.MaxUb = std::clamp<int>(rec.RecUb, 1, 4);
  S.ProgressLoaded = true;
  return true;
}

// Stores the frontier, not the current position, with the settings and the method.
void TAForm::WriteProgressRecord() {
  S.Progress = store::SetProgress(S.Course.MaxLekt, S.Course.MaxUb, S.Tone.Speed, TonTB->value(),
                                  S.Tone.Spacing, S.Tone.Attack, S.LangMethod);
  store::WriteProgress(P.data, S.Progress);
}

}  // namespace velu
