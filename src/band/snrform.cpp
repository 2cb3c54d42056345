// The window's side of the SNR test, "Übung", "SNR-Test": the rounds as writing runs with the
// round's noise in place of the learner's conditions, the question after each round and the
// curve at the end. What comes next is decided by NextSnrStep.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "app/aunit.h"
#include "app/controls.h"
#include "band/snrtest.h"
#include "course/lesson.h"
#include "log/statwindow.h"
#include "messages/usertext.h"
#include "platform/translate.h"

namespace velu {

void TAForm::SnrTest1Click(QObject* /*Sender*/) {
  band::SnrTestState& T = S.Snr;
  band::SnrStartInput in;
  in.TypedCopy = Mitschreiben1->isChecked();
  in.Idle = S.Run.IdleMode && !T.Active;
  in.Writing = S.Course.CurUb == 4 && !S.Run.KlartextMode;
  if (const char* why = band::SnrStartRefusal(in)) {
    P.dialogs.ShowMessage(why);
    return;
  }
  T.Active = true;
  T.Test = S.Log.Now ? S.Log.Now() : std::string();
  T.Rounds.clear();
  T.SavedGroupCount = S.Run.GroupCount;
  SetGroupCount(band::kSnrRoundGroups);
  SnrStartRound(band::kSnrFirstDb);
}

void TAForm::SetGroupCount(int count) {
  S.Run.GroupCount = count;
  GrLabel->setText(count >= course::kContinuousGroups ? QStringLiteral("==")
                                                      : QString::number(count));
}

void TAForm::SnrStartRound(int snrDb) {
  band::SnrTestState& T = S.Snr;
  T.SnrDb = snrDb;
  T.Scored.reset();
  S.BandOverride =
      band::SnrRoundConditions(snrDb, static_cast<std::uint64_t>(P.clock.NowMs()) * 16 + 9 - snrDb);
  T.RoundRunning = true;
  StartBtnClick(StartBtn);
  // A run that could not begin has ended the test already.
  if (!T.RoundRunning) return;
  // The copy line asks for the copy; the instruction line names the round.
  Label8->setText(tr("SNR-Test, Runde %1 von %2: %3")
                      .arg(band::SnrRoundNumber(snrDb))
                      .arg(band::kSnrRounds)
                      .arg(QString::fromStdString(band::SnrText(snrDb))));
  Announce(Label8->text());
}

void TAForm::SnrRoundDone() {
  band::SnrTestState& T = S.Snr;
  T.RoundRunning = false;
  S.BandOverride.reset();
  const band::SnrStep step = band::NextSnrStep(T.SnrDb, band::SnrEvent::RoundDone);
  if (step.LogRound && T.Scored) LogSnrRound(*T.Scored);
  T.Scored.reset();
  // The question and the next round come after the run's handler has returned.
  std::weak_ptr<bool> alive = alive_;
  T.StepTimerId = P.clock.CallAt(P.clock.NowMs(), [this, alive, step] {
    if (auto a = alive.lock(); a && *a) Guard([this, step] { SnrApply(step); });
  });
}

void TAForm::SnrRoundAbandoned() {
  S.Snr.RoundRunning = false;
  S.Snr.Scored.reset();
  SnrApply(band::NextSnrStep(S.Snr.SnrDb, band::SnrEvent::RoundAbandoned));
}

void TAForm::SnrApply(const band::SnrStep& step) {
  band::SnrTestState& T = S.Snr;
  T.StepTimerId = 0;
  if (!T.Active) return;
  if (step.AskNext) {
    const double right = T.Rounds.empty() ? 0.0 : T.Rounds.back().RightPercent();
    const bool on = P.dialogs.AskYesNo(
        VELU_TR_NOOP("SNR-Test"),
        Compose(VELU_TR_NOOP("Runde %1 von %2 bei %3: %4 % richtig. Weiter mit der nächsten "
                             "Runde bei %5?"),
                {std::to_string(band::SnrRoundNumber(T.SnrDb)), std::to_string(band::kSnrRounds),
                 band::SnrText(T.SnrDb), std::to_string(static_cast<int>(std::lround(right))),
                 band::SnrText(step.NextSnrDb)}));
    SnrApply(band::NextSnrStep(T.SnrDb,
                               on ? band::SnrEvent::LearnerGoesOn : band::SnrEvent::LearnerStops));
    return;
  }
  if (step.StartRound) {
    // Typed copy switched off during the test: the rounds done stand, no further one follows.
    if (const char* why = band::SnrStartRefusal({.TypedCopy = Mitschreiben1->isChecked()})) {
      P.dialogs.ShowMessage(why);
      SnrApply(band::NextSnrStep(T.SnrDb, band::SnrEvent::LearnerStops));
      return;
    }
    CloseWritingMemo(false);
    SnrStartRound(step.NextSnrDb);
    return;
  }
  if (!step.EndTest) return;
  SnrEndTest();
  if (step.ShowCurve) Statistik1Click(Statistik1);
}

// The runs get the learner's own conditions and group count back; the memo of the last round
// closes without counting for Weiter.
void TAForm::SnrEndTest() {
  band::SnrTestState& T = S.Snr;
  T.Active = false;
  T.RoundRunning = false;
  S.BandOverride.reset();
  if (T.StepTimerId) P.clock.Cancel(T.StepTimerId);
  T.StepTimerId = 0;
  SetGroupCount(T.SavedGroupCount);
  if (S.Run.RepeatPass && !S.Run.RunActive && !S.Run.KlartextMode) CloseWritingMemo(false);
}

}  // namespace velu
