#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "app/aunit.h"
#include "app/display.h"
#include "charset/langfiles.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "messages/usertext.h"
#include "runs/runlogic.h"
#include "sound/signal.h"
#include "sound/waveout.h"

namespace velu {

// The device has played the written buffer: close it, play a queued spoken file, then let
// the current activity go on, as the run state decides.
void TAForm::MMWOMDONE() {
  sound::CloseWaveOut(Wave);
  if (!S.Play.WavName.empty() && MerkCB->isChecked()) {
    sound::PlayWavFile(Wave, SpokenFilePath(S.Play.WavName), DoneTarget());
    S.Play.WavName.clear();
    // The spoken file comes back as a done report of its own.
    if (Wave.WavePlaying) return;
  }
  const RunState& R = S.Run;
  const runs::DoneStep next = runs::AfterSound({.KlartextMode = R.KlartextMode,
                                                .TestKeyIndex = R.TestKeyIndex,
                                                .RunActive = R.RunActive,
                                                .ErrorReplay = R.ErrorReplay,
                                                .CurUb = S.Course.CurUb});
  if (next.SetGap) SetGap();
  if (next.EnableTimer) ArbTimer.SetEnabled(true);
  if (next.DarkenBigButton && R.RunStep >= 1 && R.RunStep <= 5)
    if (TMorseButton* b = S.Keys.NewCharButtons[R.RunStep]) b->SetEnabled(false);
  // An idle key's queue goes on after the letter gap; the panels stay with the waiting key.
  if (next.UnlockPanels && !(PromptKeys() && KeySoundEnded())) {
    BPanel->setEnabled(true);
    MPanel->setEnabled(true);
  }
  // A text waiting to be read comes once the sound, and any spoken file after it, is over.
  SpeakNext();
}

void TAForm::WaveNotWritten() {
  sound::CloseWaveOut(Wave);
  // An idle key unlocks the panels as its done report would have; a run or the Test key ends
  // itself (RunPlay), and its end sets the panels.
  const RunState& R = S.Run;
  if (R.IdleMode && !R.TestKeyActive && R.TestKeyIndex == 0) {
    // The device failed and said so: the keys that waited are not tried on it one by one.
    ClearKeyQueue();
    BPanel->setEnabled(true);
    MPanel->setEnabled(true);
  }
  SpeakNext();
}

// The spoken file of a character is named after it; its name on disk is in UTF-8. The
// language's own folder, named after its character file ("Eng"), is looked in first, so that
// the word heard is the word its label shows; else the file that the languages share. A name
// that would lead outside the data directory is refused, and said so once, not at every key;
// a missing file plays nothing.
std::string TAForm::SpokenFilePath(const std::string& wavName) {
  const std::string name = CodePageToUtf8(wavName, LangCodePage());
  if (!IsSafeBareName(name)) {
    if (S.Play.RefusedNames.insert(name).second)
      P.dialogs.ShowMessage(
          Compose(VELU_TR_NOOP("Der Dateiname \"%1\" führt aus dem Datenverzeichnis hinaus und "
                               "wird nicht geöffnet."),
                  {name}));
    return {};
  }
  std::optional<std::filesystem::path> path;
  if (!S.Charset.LangStem.empty()) path = P.data.FindIn(S.Charset.LangStem, name);
  if (!path) path = P.data.Find(name);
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
  SetColor(SPLabel, QPalette::WindowText, missed ? kGapMissedColor : kGapKeptColor);
  // The colour in words, for the screen reader and in the tooltip below the speed.
  const QString gap = missed ? tr("Abstand nicht gehalten") : tr("Abstand gehalten");
  if (SPLabel->accessibleDescription() == gap) return;
  SPLabel->setAccessibleDescription(gap);
  SPLabel->setToolTip(SPLabel->toolTip().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') +
                      gap);
}

}  // namespace velu
