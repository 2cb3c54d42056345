// Stage 1: the presentation of the new characters. Each is played six times while its big
// button is the only one lit; between the plays the button goes dark and lights up again.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "charset/morsebutton.h"
#include "runs/runform.h"
#include "runs/runlogic.h"

namespace velu {

namespace {

constexpr int kStepMs = 1500;

}  // namespace

void TAForm::Ub1Start() {
  RunState& R = S.Run;
  // A lesson without new characters has nothing to present, and nothing to pass.
  if (runs::NewCount(S) == 0) {
    RunEnd();
    return;
  }
  // A click does nothing during the presentation.
  for (int i = 1; i <= 5; ++i)
    if (TMorseButton* b = S.Keys.NewCharButtons[i]) b->OnClick = nullptr;
  // MerkCB is shown under the Merkwörter method only.
  Label11->setText(tr("Die Vorstellung der neuen Zeichen.\nHören Sie konzentriert zu") +
                   (MerkCB->isVisibleTo(this)
                        ? tr(", schauen Sie dabei auf das Zeichen und wiederholen "
                             "das Merkwort.")
                        : tr(" und schauen Sie dabei auf das Zeichen")));
  Announce(Label11->text());
  R.RunStep = 1;
  R.RunRepeat = 1;
  MPanel->setEnabled(true);
  R.RunActive = true;
  // The first play comes after the interval the timer last had.
  SetTimerEvent(&TAForm::Ub1Timer);
  ArbTimer.SetEnabled(true);
  ArrangeStageIcons();
  const int n = runs::NewCount(S);
  if (n > 0) MerkLabel->setText(runs::MerkText(LangCodePage(), S.Keys.NewCharButtons[1]));
  for (int i = 2; i <= n; ++i) S.Keys.NewCharButtons[i]->SetEnabled(false);
}

void TAForm::Ub1Timer(QObject* /*Sender*/) {
  RunState& R = S.Run;
  ArbTimer.SetEnabled(false);
  const int n = runs::NewCount(S);
  const runs::PresentStep step = runs::NextPresentStep(
      {.WavePlaying = Wave.WavePlaying,
       .NewCount = n,
       .RunStep = R.RunStep,
       .RunRepeat = R.RunRepeat,
       .RunActive = R.RunActive,
       .Lit = R.RunActive && R.RunStep <= n && S.Keys.NewCharButtons[R.RunStep]->OwnEnabled()});
  if (step.Action == runs::PresentAction::Wait) {
    ArbTimer.SetEnabled(true);
    return;
  }
  if (step.Action == runs::PresentAction::LightUp) {
    TMorseButton* lit = S.Keys.NewCharButtons[R.RunStep];
    lit->SetEnabled(true);
    MerkLabel->setText(runs::MerkText(LangCodePage(), lit));
    for (int i = 1; i <= n; ++i)
      if (i != R.RunStep) S.Keys.NewCharButtons[i]->SetEnabled(false);
    ArbTimer.SetEnabled(true);
    return;
  }
  if (step.Play) {
    TMorseButton* b = S.Keys.NewCharButtons[R.RunStep];
    if (!RunPlay(b)) return;
    S.Play.WavName = runs::CaptionWavName(LangCodePage(), b);
  }
  R.RunStep = step.RunStep;
  R.RunRepeat = step.RunRepeat;
  if (step.Action == runs::PresentAction::Pause) {
    ArbTimer.SetInterval(kStepMs);
    return;
  }
  MPanel->setEnabled(true);
  if (step.Action == runs::PresentAction::Close) {
    ArbTimer.SetEnabled(true);
    R.RunActive = false;
    return;
  }
  for (int i = 1; i <= n; ++i) {
    TMorseButton* b = S.Keys.NewCharButtons[i];
    b->SetEnabled(true);
    b->OnClick = &TAForm::FreiClick;
  }
  MerkLabel->clear();
  if (runs::AtFrontier(S.Course)) {
    WeiterBTN->setEnabled(true);
    R.UbDone = true;
  }
  LogRunFinished();
  RunEnd();
  Label11->setText(tr("Klicken Sie den Buchstaben an, um ihn zu hören!"));
  Announce(Label11->text());
}

}  // namespace velu
