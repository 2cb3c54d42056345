// Stage 2: hear and click. The lesson's new characters sound in random order; the learner
// clicks the big button of the one heard. A wrong click replays the right one three times.
#include <QFrame>
#include <QLabel>

#include "app/controls.h"
#include "app/display.h"
#include "charset/morsebutton.h"
#include "platform/translate.h"
#include "runs/runform.h"
#include "runs/runlogic.h"

namespace velu {

namespace {

constexpr int kReplayMs = 1000;  // from a wrong click, and after each replay, to the next

}  // namespace

void TAForm::Ub2Start() {
  RunState& R = S.Run;
  const int n = runs::NewCount(S);
  // A lesson without new characters has nothing to ask, and nothing to pass.
  if (n == 0) {
    RunEnd();
    return;
  }
  for (int k = 1; k <= n; ++k) S.Keys.NewCharButtons[k]->OnClick = &TAForm::Ub2Click;
  R.RunCount = n * runs::kUb2PerChar;
  Ub2Sequence(R.RunCount);
  ArrangeStageIcons();
  MerkLabel->clear();
  Label11->setText(Tr(runs::kClickHeard));
  Announce(Label11->text());
  R.RunStep = 0;
  SetTimerEvent(&TAForm::UB2Timer);
  R.ErrorCount = 0;
  R.WrongClicks.clear();
  runs::ShowRunStart(*this, R.RunCount - R.RunStep);
  ArbTimer.SetInterval(runs::kAskMs);
  ArbTimer.SetEnabled(true);
}

void TAForm::Ub2Sequence(int count) {
  S.Rng.seed(static_cast<std::uint32_t>(P.clock.NowMs()));
  S.Run.RunSeq = {0};
  for (int j : runs::DrawSequence(count, runs::NewCount(S), runs::kUb2Limit, S.Rng))
    S.Run.RunSeq.push_back(j);
}

void TAForm::UB2Timer(QObject* /*Sender*/) {
  runs::AskNext(*this, [this] { return S.Keys.NewCharButtons[S.Run.RunSeq[S.Run.RunStep]]; });
}

void TAForm::Ub2Click(QObject* Sender) {
  RunState& R = S.Run;
  // Before the first character has sounded there is nothing to answer.
  if (R.RunStep < 1 || R.RunStep > R.RunCount) return;
  const int asked = R.RunSeq[R.RunStep];
  TMorseButton* right = S.Keys.NewCharButtons[asked];
  if (Sender == right) {
    ArbTimer.SetEnabled(true);
    return;
  }
  LogWrongAnswer(right->Char(), Sender);
  runs::StartReplay(*this, {S.Keys.NewCharButtons.begin() + 1, S.Keys.NewCharButtons.end()}, right,
                    Sender, &TAForm::FehlerTimer, kReplayMs);
}

// One replay of the character missed per call: blue, then its colour shifted towards green and
// red; after the third the buttons return and the run goes on with the next character.
void TAForm::FehlerTimer(QObject* /*Sender*/) {
  RunState& R = S.Run;
  TMorseButton* right = S.Keys.NewCharButtons[R.RunSeq[R.RunStep]];
  MerkLabel->setText(runs::MerkText(LangCodePage(), right));
  ArbTimer.SetEnabled(false);
  if (runs::ReplayStep(*this, right)) return;
  for (int k = 1; k <= runs::NewCount(S); ++k) {
    S.Keys.NewCharButtons[k]->SetEnabled(true);
    S.Keys.NewCharButtons[k]->SetFontColor(kRed);
  }
  MerkLabel->clear();
  runs::EndReplay(*this, &TAForm::UB2Timer);
}

}  // namespace velu
