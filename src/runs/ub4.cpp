// Stage 4: writing the heard groups. The groups are sent and typed into the memo behind the
// keyboard; at the end the memo comes to the front and "Prüfen" sends the same groups again,
// highlighting each character in the memo as it sounds.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/controls.h"
#include "app/display.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "messages/usertext.h"
#include "plaintext/memo.h"
#include "platform/translate.h"
#include "runs/runform.h"
#include "runs/writing.h"
#include "sound/wpm.h"

namespace velu {

namespace {

constexpr int kCountdownFrom = 5;

bool Continuous(const RunState& R) { return R.GroupCount > 50; }

// The speed reached, also in words per minute.
QString TempoText(int perMinute) {
  return Tr("Tempo: %1 (%2)")
      .arg(perMinute)
      .arg(QString::fromStdString(sound::ReachedWpm(perMinute)));
}

// What decides whether the run just closed opens Weiter.
runs::WritingClosedInput ClosedInput(const FormState& S) {
  const CourseState& C = S.Course;
  runs::WritingClosedInput in;
  in.IntroPending = S.Run.NewCharIntroPending;
  in.AtFrontier = runs::AtFrontier(C);
  in.InCourse = C.MaxLekt <= C.LastLekt;
  in.RightPercent = S.Log.Score.Sent.empty() ? -1 : S.Log.Score.RightPercent();
  in.PassMark = S.Log.PassMark;
  return in;
}

}  // namespace

void TAForm::WriteStart() {
  RunState& R = S.Run;
  runs::WriteState& W = S.Write;
  R.SavedEnabled.assign(S.Keys.ButtonCount + 1, false);
  for (int k = 1; k <= S.Keys.ButtonCount; ++k)
    R.SavedEnabled[k] = S.Keys.CharButtons[k]->OwnEnabled();
  RegPanel->setEnabled(false);
  SatzPanel->setEnabled(false);
  Label8->setText(tr("Schreiben Sie bitte die gehörten Zeichen nieder!"));
  Announce(Label8->text());
  W.WriteTotal = GrLabel->text() == QLatin1String("==") ? runs::kContinuousChars : R.GroupCount * 5;
  R.RunActive = true;
  if (!MakeGroups(W.WriteTotal, true)) {
    RunEnd();
    return;
  }
  BandRunBegins();
  GBMemo->clear();
  EDPanel->setEnabled(false);
  ArrangeStageIcons();
  AStB->Panels[0]->setText(tr("Zeichen:"));
  AStB->Panels[1]->setText(tr("Zeit: "));
  R.RunStep = 1;
  R.RunRepeat = 1;
  SetTimerEvent(&TAForm::StartTimer);
  ArbTimer.SetInterval(1000);
  if (TimerCB->isChecked()) {
    TimePanel->setText(QString::number(kCountdownFrom));
    TimePanel->show();
    W.FrameSigns = -1;  // the countdown takes the place of the signs
  } else {
    W.FrameSigns = 1;
  }
  ArbTimer.SetEnabled(true);
  if (!R.RepeatPass) {
    runs::DrawGroupLens(W.GroupLens, R.RandomGroupLen, S.Rng);
    W.GroupIdx = 1;
  }
}

// "Prüfen": the same groups again, from the first character, over the memo of the first pass.
void TAForm::CheckPassStart() {
  RunState& R = S.Run;
  runs::WriteState& W = S.Write;
  StartBtn->setText(QStringLiteral("Stop"));
  R.RunStep = 1;
  R.RunRepeat = 1;
  R.RunActive = true;
  R.RepeatPass = true;
  RunLock();
  BandRunBegins();
  SelectInMemo(1, 0);
  W.FrameSigns = 1;
  W.GroupIdx = 1;
  if (S.Tone.Norm == 2) RealTiming(W.WriteTotal);
  SetTimerEvent(&TAForm::StartTimer);
  ArbTimer.SetEnabled(true);
}

bool TAForm::MakeGroups(int n, bool runStart) {
  RunState& R = S.Run;
  S.Rng.seed(static_cast<std::uint32_t>(P.clock.NowMs()));
  // The SNR test measures the whole lesson, every character alike.
  const bool snrTest = S.Snr.Active;
  const auto weights = snrTest ? std::nullopt : HardWeights();
  runs::GroupInput in = GroupDrawInput(n, runStart, weights ? &*weights : nullptr);
  if (snrTest) {
    in.Intro = false;
    in.Mode = runs::GroupMode::Normal;
  }
  runs::Groups g = runs::MakeGroups(in, S.Rng);
  if (g.NormalSelected) NormalRBClick(nullptr);
  if (runStart && !g.Missing.empty())
    P.dialogs.ShowMessage(runs::KeylessMessage(LangCodePage(), g.Missing));
  if (g.RunSeq.empty()) {
    P.dialogs.ShowMessage(
        VELU_TR_NOOP("Es gibt kein Zeichen, aus dem Gruppen gegeben werden können."));
    return false;
  }
  R.RunSeq = std::move(g.RunSeq);
  if (S.Tone.Norm == 2) RealTiming(n);
  return true;
}

runs::GroupInput TAForm::GroupDrawInput(int n, bool runStart,
                                        const std::array<double, 256>* weights) {
  const CourseState& C = S.Course;
  runs::GroupInput in;
  in.n = n;
  in.LektChars = C.LektChars;
  in.NewChars = C.NewChars;
  // A continuous run brings the new characters at its start, not at every block.
  in.Intro = runStart && S.Run.NewCharIntroPending && C.CurLekt == C.MaxLekt;
  in.Mode = x2RB->isChecked()     ? runs::GroupMode::Twice
            : OnlyRB->isChecked() ? runs::GroupMode::Only
                                  : runs::GroupMode::Normal;
  in.GroupCount = S.Run.GroupCount;
  in.CharList = S.Charset.Chars.CharList;
  in.CharSelected = &S.Keys.CharSelected;
  in.KeyString = S.Keys.KeyString;
  in.Weights = weights;
  return in;
}

void TAForm::RealTiming(int n) {
  std::vector<std::string_view> patterns;
  for (int k = 1; k <= n && k < static_cast<int>(S.Run.RunSeq.size()); ++k) {
    const std::string& mz = S.Keys.CharButtons[S.Run.RunSeq[k]]->MZeichen;
    patterns.push_back(mz.empty() ? std::string_view() : std::string_view(mz).substr(1));
  }
  const int dit = runs::RealDitLen(patterns, S.Run.GroupCount, S.Tone.Speed);
  if (dit <= 0) return;
  S.Elements.DitLen = dit;
  RebuildElements();
}

void TAForm::StartTimer(QObject* /*Sender*/) {
  RunState& R = S.Run;
  runs::WriteState& W = S.Write;
  const runs::FrameStep step =
      runs::NextFrameStep(TimerCB->isChecked(), R.RunStep, W.FrameSigns, TimePanel->text().toInt(),
                          R.RepeatPass && !R.RunActive);
  switch (step) {
    case runs::FrameStep::Countdown:
      // The check pass counts the same five seconds with TimePanel hidden.
      TimePanel->setText(QString::number(TimePanel->text().toInt() - 1));
      if (ArbTimer.Interval() != 1000) ArbTimer.SetInterval(1000);
      return;
    case runs::FrameStep::CountdownOver:
      TimePanel->hide();
      TimePanel->setText(QString::number(kCountdownFrom));
      ArbTimer.SetEnabled(false);
      ArbTimer.SetInterval(100);
      SetTimerEvent(&TAForm::SendGroups);
      ArbTimer.SetEnabled(true);
      if (Continuous(R)) EDPanel->raise();
      return;
    default:
      break;
  }
  ArbTimer.SetEnabled(false);
  switch (step) {
    case runs::FrameStep::Stopped:
      // A countdown cut short starts again from five in the next check pass.
      TimePanel->setText(QString::number(kCountdownFrom));
      WriteFinish();
      break;
    case runs::FrameStep::GroupsBegin:
      SetGroupGap();
      SetTimerEvent(&TAForm::SendGroups);
      ArbTimer.SetEnabled(true);
      if (Continuous(R)) {
        EDPanel1->raise();
        EDPanel1->show();
        EDPanel1->setEnabled(true);
        GBMemo->setEnabled(true);
      }
      break;
    case runs::FrameStep::EndSign:
      SetGroupGap();
      ++R.RunStep;
      W.FrameSigns = -1;
      SendSign(runs::kEndSign);
      break;
    case runs::FrameStep::StartSign:
      --W.FrameSigns;
      SendSign(runs::kStartSign);
      break;
    case runs::FrameStep::Groups:
      SendGroups(nullptr);
      break;
    default:
      break;
  }
}

void TAForm::SendGroups(QObject* /*Sender*/) {
  RunState& R = S.Run;
  runs::WriteState& W = S.Write;
  ArbTimer.SetEnabled(false);
  const std::int64_t now = P.clock.NowMs();
  if (R.RunStep == 1 && R.RunRepeat == 1) {
    W.LineGroups = 1;
    if (R.RepeatPass) SelectInMemo(0, 1);
    if (Continuous(R)) EDPanel->raise();
    W.RunStartTick = now;
  }
  runs::GroupStepInput in;
  in.RunStep = R.RunStep;
  in.RunRepeat = R.RunRepeat;
  in.GroupLen = W.GroupLens[W.GroupIdx];
  in.WriteTotal = W.WriteTotal;
  in.RunActive = R.RunActive;
  in.RepeatPass = R.RepeatPass;
  in.Continuous = Continuous(R);
  in.TimerBox = TimerCB->isChecked();
  in.FrameSigns = W.FrameSigns;
  const runs::GroupStep step = runs::NextGroupStep(in);
  const std::int64_t elapsedMs = now - W.RunStartTick;

  if (step == runs::GroupStep::Char) {
    const int key = R.RunSeq[R.RunStep];
    S.Play.PlayStart = now;
    if (!WritePlay(S.Keys.CharButtons[key])) return;
    AStB->Panels[0]->setText(tr("Zeichen: %1/%2").arg(R.RunStep).arg(W.WriteTotal));
    AStB->Panels[1]->setText(tr("Zeit: %1").arg(elapsedMs / 1000));
    if (R.RunStep > 1)
      AStB->Panels[2]->setText(TempoText(runs::CharsPerMinute(R.RunStep - 1, elapsedMs)));
    if (!R.RepeatPass)
      plaintext::TypeAtMemoEnd(*GBMemo, std::string(1, S.Keys.KeyString[key - 1]), LangCodePage());
    else if (R.RunStep > 1)
      SelectInMemo(GBMemo->textCursor().selectionStart() + 1, 1);
    ++R.RunStep;
    ++R.RunRepeat;
    // The done report of the sound arms the next step.
    return;
  }
  const runs::GroupsEndStep end = runs::AfterGroup(in);
  if (end.ShowSpeed) {
    const int perMinute = runs::CharsPerMinute(W.WriteTotal, elapsedMs);
    SkrLabel->setText(QString::number(perMinute));
    SkrLabel->setToolTip(QString::fromStdString(sound::ReachedSpeedText(perMinute)));
    AStB->Panels[2]->setText(TempoText(perMinute));
  }
  if (end.EndGroup) EndGroup();
  if (end.NewBlock) {
    if (!MakeGroups(W.WriteTotal, false)) {
      RunEnd();
      return;
    }
    R.RunStep = 1;
    W.LineGroups = 1;
  }
  if (end.NextGroup) R.RunRepeat = 1;
  if (end.EndSign) SetTimerEvent(&TAForm::StartTimer);
  if (end.NextOnTimer) {
    SetGroupGap();
    ArbTimer.SetEnabled(true);
  }
  if (end.Finish) WriteFinish();
}

// A group is complete: the next one is counted, and the memo gains the separator (the first
// pass types it, the check pass moves its highlight over it).
void TAForm::EndGroup() {
  RunState& R = S.Run;
  runs::WriteState& W = S.Write;
  ++W.LineGroups;
  if (++W.GroupIdx > runs::kMaxGroups) {
    runs::DrawGroupLens(W.GroupLens, R.RandomGroupLen, S.Rng);
    W.GroupIdx = 1;
  }
  const std::string_view sep = runs::GroupSeparator(R.RandomGroupLen, W.LineGroups);
  if (!R.RepeatPass)
    TypeIntoMemo(QString::fromLatin1(sep.data(), static_cast<int>(sep.size())));
  else
    SelectInMemo(GBMemo->textCursor().selectionStart() + static_cast<int>(sep.size()), 0);
}

// The end of a pass: the memo in front for comparing, and "Prüfen" offers the check pass.
void TAForm::WriteFinish() {
  RunState& R = S.Run;
  const bool snrRound = !R.RepeatPass && S.Snr.RoundRunning;
  if (!R.RepeatPass) {
    LogRunFinished();
    // A round of the SNR test counts for no pass mark.
    if (!snrRound) ShowPassMark();
    // The speed reached and, with typed copy, its score.
    Announce(AStB->Panels[2]->text());
  }
  BandRunEnds();
  RegPanel->setEnabled(false);
  SatzPanel->setEnabled(false);
  EDPanel1->raise();
  EDPanel1->show();
  EDPanel1->setEnabled(true);
  GBMemo->setEnabled(true);
  StartBtn->setText(tr("Prüfen"));
  R.RepeatPass = true;
  ArrangeStageIcons();
  SelectInMemo(0, 0);
  R.RunActive = false;
  runs::SetPanelColor(ImPanel, kBlue);
  if (snrRound) SnrRoundDone();
}

void TAForm::ShowPassMark() {
  const runs::WritingClosedInput in = ClosedInput(S);
  if (in.RightPercent < 0 || in.IntroPending || !in.AtFrontier || !in.InCourse) return;
  const int missing = in.PassMark - in.RightPercent;
  QLabel* p = AStB->Panels[2];
  p->setText(p->text() + tr(" (Weiter ab %1 %: ").arg(in.PassMark) +
             (missing <= 0   ? tr("erreicht)")
              : missing == 1 ? tr("1 % fehlt)")
                             : tr("%1 % fehlen)").arg(missing)));
}

runs::WeiterHint TAForm::WritingClosed() {
  RunState& R = S.Run;
  const runs::WritingClosedStep step = runs::AfterWritingClosed(ClosedInput(S));
  if (R.NewCharIntroPending) {
    R.NewCharIntroPending = false;
    WeiterBTN->setEnabled(false);
  } else if (step.OpenWeiter) {
    WeiterBTN->setEnabled(true);
    R.UbDone = true;
  }
  return step.Hint;
}

// The hint stands in the instruction line until the next run or another exercise.
void TAForm::ShowWeiterHint(runs::WeiterHint hint) {
  if (hint == runs::WeiterHint::NextRunCounts)
    Label8->setText(tr("Der nächste Schreibdurchgang zählt für Weiter."));
  else if (hint == runs::WeiterHint::BelowPassMark)
    Label8->setText(tr("Weiter ab %1 % richtig: diesmal waren es %2 %.")
                        .arg(S.Log.PassMark)
                        .arg(S.Log.Score.RightPercent()));
  else
    return;
  S.Run.WeiterHintShown = true;
  Announce(Label8->text());
}

// A frame sign: "§" before the groups, "+" after them. A sign the keyboard lacks is left out and
// the run goes on after the interval in force.
void TAForm::SendSign(char sign) {
  const int key = course::PosIn(sign, S.Keys.KeyString);
  if (key == 0) {
    ArbTimer.SetEnabled(true);
    return;
  }
  S.Play.PlayStart = P.clock.NowMs();
  WritePlay(S.Keys.CharButtons[key]);
}

// A failing wave device has ended the run; a check pass ends with it, so the next Start is a
// new run.
bool TAForm::WritePlay(TMorseButton* key) {
  if (RunPlay(key)) return true;
  S.Run.RepeatPass = false;
  return false;
}

void TAForm::SetGroupGap() {
  ArbTimer.SetInterval(runs::GroupGapMs(S.Tone.Spacing, S.Elements.DitLen));
}

void TAForm::TypeIntoMemo(const QString& text) { plaintext::TypeIntoMemo(*GBMemo, text); }

void TAForm::SelectInMemo(int start, int length) {
  plaintext::SelectInMemo(*GBMemo, start, length);
}

}  // namespace velu
