#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "app/aunit.h"
#include "app/vclcolor.h"
#include "charset/langfiles.h"
#include "platform/codepage.h"
#include "platform/datadir.h"
#include "sound/signal.h"

namespace velu {

// The device has played the written buffer: close it, play a queued spoken file, then let
// the current activity go on.
void TAForm::MMWOMDONE() {
  sound::CloseWaveOut(Wave);
  if (!S.Play.WavName.empty() && MerkCB->isChecked()) {
    sound::PlayWavFile(Wave, SpokenFilePath(S.Play.WavName), DoneTarget());
    S.Play.WavName.clear();
    // The spoken file comes back as a done report of its own.
    if (Wave.WavePlaying) return;
  }
  if (S.Run.KlartextMode || S.Run.TestKeyIndex > 0) {
    SetGap();
    ArbTimer.SetEnabled(true);
    return;
  }
  if (S.Run.RunActive || S.Run.ErrorReplay) {
    switch (S.Course.CurUb) {
      case 4:
        SetGap();
        ArbTimer.SetEnabled(true);
        break;
      case 1:
        ArbTimer.SetEnabled(true);
        break;
      case 2:
      case 3:
        if (!S.Run.ErrorReplay) {
          BPanel->setEnabled(true);
          MPanel->setEnabled(true);
        } else {
          ArbTimer.SetEnabled(true);
        }
        break;
      default:
        break;
    }
    return;
  }
  BPanel->setEnabled(true);
  MPanel->setEnabled(true);
}

void TAForm::WaveNotWritten() {
  sound::CloseWaveOut(Wave);
  BPanel->setEnabled(true);
  MPanel->setEnabled(true);
}

// The spoken file of a character is named after it; its name on disk is in UTF-8. A name that
// would lead outside the data directory is refused, and said so once, not at every key; a
// missing file plays nothing.
std::string TAForm::SpokenFilePath(const std::string& wavName) {
  const std::string name = CodePageToUtf8(wavName, LangCodePage());
  if (!IsSafeBareName(name)) {
    if (S.Play.RefusedNames.insert(name).second)
      P.dialogs.ShowMessage("Der Dateiname \"" + name +
                            "\" führt aus dem Datenverzeichnis hinaus und wird nicht geöffnet.");
    return {};
  }
  const std::optional<std::filesystem::path> path = P.data.Find(name);
  return path ? path->string() : std::string();
}

// The gap rule: the next character starts as far after the last one's start as the spacing
// asks, whenever its done report came; a report too late to keep the gap turns SPLabel red.
void TAForm::SetGap() {
  S.Play.DoneTick = P.clock.NowMs();
  S.Play.GapMs = sound::GapMs(S.Elements.DitLen, S.Tone.Spacing, S.Play.PlayStart, S.Play.PlayMs,
                              S.Play.DoneTick);
  ArbTimer.SetInterval(std::max(S.Play.GapMs, 0));
  const bool missed = ArbTimer.Interval() == 0;
  if (missed) ArbTimer.SetInterval(1);
  QPalette pal = SPLabel->palette();
  pal.setColor(QPalette::WindowText, VclColor(missed ? kGapMissedColor : kGapKeptColor));
  SPLabel->setPalette(pal);
}

}  // namespace velu
