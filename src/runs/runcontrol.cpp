// The run control: what the Start button does in each state, the course controls locked while
// a run is under way, the way back to the idle state, the stage icons and the Test key.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/controls.h"
#include "app/conventions.h"
#include "app/display.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "messages/usertext.h"
#include "plaintext/sending.h"
#include "platform/translate.h"
#include "runs/runform.h"
#include "runs/runlogic.h"
#include "sound/waveout.h"

// The pictures live in the program's resources; a static library must register them itself.
static void InitStageIcons() { Q_INIT_RESOURCE(stageicons); }

namespace velu {

namespace runs {

QPixmap StageIconPicture(const char* name) {
  static const bool registered = (InitStageIcons(), true);
  (void)registered;
  return QPixmap(QStringLiteral(":/runs/icons/") + QLatin1String(name) + QStringLiteral(".png"));
}

QString MerkText(CodePage cp, const TMorseButton* key) {
  return key->text() + QLatin1Char('\n') + ScreenText(key->MerkWort, cp);
}

std::string CaptionWavName(CodePage cp, const TMorseButton* key) {
  return Utf8ToCodePage(key->text().toStdString(), cp) + ".wav";
}

void ShowRunStart(TAForm& F, int count) {
  F.ShowRemaining(count);
  F.ShowErrors(0);
  F.AStB->Panels[2]->setText(Tr("Ergebnis:"));
}

void AskNext(TAForm& F, const std::function<TMorseButton*()>& asked) {
  RunState& R = F.S.Run;
  F.ArbTimer.SetEnabled(false);
  ++R.RunStep;
  if (R.RunStep > R.RunCount) {
    F.ClickRunEnd();
    return;
  }
  // The character just played still counts as left.
  if (F.RunPlay(asked())) F.ShowRemaining(R.RunCount - R.RunStep + 1);
}

// A key as the learner names it: its caption, or for a key that shows a picture the prosign's
// notation.
static std::string KeyName(const TMorseButton* key) {
  if (!key) return std::string();
  return key->text().isEmpty() ? plaintext::NotationOf(key->Char()) : key->text().toStdString();
}

void StartReplay(TAForm& F, const std::vector<TMorseButton*>& keys, TMorseButton* right,
                 const QObject* clicked, TAForm::TTimerEvent replay, int intervalMs) {
  RunState& R = F.S.Run;
  R.ErrorReplay = true;
  F.ShowErrors(++R.ErrorCount);
  R.WrongClicks.push_back({KeyName(right), KeyName(qobject_cast<const TMorseButton*>(clicked))});
  R.RunRepeat = 3;
  F.SetTimerEvent(replay);
  F.ArbTimer.SetInterval(intervalMs);
  for (TMorseButton* b : keys) {
    if (b == right)
      b->SetFontColor(kBlue);
    else
      b->SetEnabled(false);
  }
  F.ArbTimer.SetEnabled(true);
}

bool ReplayStep(TAForm& F, TMorseButton* right) {
  RunState& R = F.S.Run;
  if (R.RunRepeat <= 0) return false;
  // Blue, then 0x03FC00 and 0x000FF0.
  if (--R.RunRepeat < 2) right->SetFontColor(right->FontColor() >> 6);
  // The done report enables the timer again, after the spoken file.
  if (F.RunPlay(right)) F.S.Play.WavName = CaptionWavName(F.LangCodePage(), right);
  return true;
}

std::string KeylessMessage(CodePage cp, const std::string& keyless) {
  return Compose(VELU_TR_NOOP("Diese Zeichen der Lektion haben keine Taste auf der Tastatur und "
                              "werden in der Übung ausgelassen: %1"),
                 {CodePageToUtf8(keyless, cp)});
}

void SetPanelColor(QWidget* panel, unsigned bgr) {
  SetColor(panel, QPalette::Window, bgr);
  // The red of a running exercise, also in words.
  const QString running = bgr == kRed ? Tr("Eine Übung läuft") : QString();
  panel->setAccessibleDescription(running);
  panel->setToolTip(running);
}

void EndReplay(TAForm& F, TAForm::TTimerEvent stage) {
  F.S.Run.ErrorReplay = false;
  F.ArbTimer.SetInterval(kAskMs);
  F.SetTimerEvent(stage);
  F.ArbTimer.SetEnabled(true);
}

}  // namespace runs

void TAForm::WireRunEvents() {
  Wire(this, StartBtn, &QPushButton::clicked, [this](bool) { StartBtnClick(StartBtn); });
  Wire(this, TestBtn, &QPushButton::clicked, [this](bool) { TestBtnClick(TestBtn); });
}

void TAForm::SetTimerEvent(TTimerEvent handler) {
  TimerEvent = handler;
  if (handler) {
    ArbTimer.OnTimer = [this, handler](void*) { (this->*handler)(nullptr); };
  } else {
    // A timer without a handler has nothing to do.
    ArbTimer.OnTimer = nullptr;
    ArbTimer.SetEnabled(false);
  }
}

// The Start button's caption is the run state.
void TAForm::StartBtnClick(QObject* /*Sender*/) {
  RunState& R = S.Run;
  const QString caption = StartBtn->text();
  if (caption == QLatin1String("Start")) {
    StartBtn->setText(QStringLiteral("Stop"));
    sound::CloseWaveOut(Wave);
    SetIdleMode(false);
    RunLock();
    if (R.KlartextMode) {
      KlartextStart();
      return;
    }
    R.WeiterHintShown = false;
    // The last run's result does not stand over this one; a writing run shows its speed there.
    AStB->Panels[2]->setText(S.Course.CurUb == 4 ? QString() : tr("Ergebnis:"));
    LogRunStarts();
    switch (S.Course.CurUb) {
      case 1:
        Ub1Start();
        break;
      case 2:
        Ub2Start();
        break;
      case 3:
        Ub3Start();
        break;
      case 4:
        WriteStart();
        break;
      default:
        break;
    }
  } else if (caption == QLatin1String("Stop")) {
    if (!R.RepeatPass) {
      StartBtn->setText(QStringLiteral("Start"));
      RunEnd();
    } else if (!R.KlartextMode) {
      // The check pass of a writing run stops at its next step and waits for "Prüfen".
      StartBtn->setText(tr("Prüfen"));
      R.RunActive = false;
      R.RunStep = R.RunCount + 1;
    } else {
      // A plain-text replay: past the end of any text, so the replay ends at its next step.
      StartBtn->setText(QStringLiteral("Start"));
      R.RunStep = 100000;
      TextRB->setEnabled(true);
      QSORB->setEnabled(true);
    }
  } else if (caption == tr("Prüfen")) {
    CheckPassStart();
  }
}

// Label8 says what a click on a key does once nothing runs: choose the characters of x2 or Nur,
// or hear the character.
void TAForm::ShowClickHint() {
  switch (runs::ClickHintFor(
      {.Twice = x2RB->isChecked(), .Only = OnlyRB->isChecked(), .CurUb = S.Course.CurUb})) {
    case runs::ClickHint::ClickToHear:
      Label8->setText(Tr(kClickToHear));
      break;
    case runs::ClickHint::ChooseTwice:
      Label8->setText(tr("Wählen Sie die Zeichen aus, die doppelt gegeben werden sollen!"));
      break;
    case runs::ClickHint::ChooseOnly:
      Label8->setText(tr("Wählen Sie die Zeichen aus, die gegeben werden sollen!"));
      break;
    case runs::ClickHint::BackToNormal:
      NormalRBClick(nullptr);
      break;
  }
}

void TAForm::SetIdleMode(bool idle) {
  S.Run.IdleMode = idle;
  if (!idle) ClearKeyQueue();
  if (idle) BandRunEnds();
  Wave.Device.KeepOpen(!idle);
  // A key pressed outside a run sounds at once; a run keeps its rhythm.
  Wave.Device.StartPromptly(idle);
}

void TAForm::RunLock() {
  for (QWidget* w : {static_cast<QWidget*>(SatzPanel), static_cast<QWidget*>(RegPanel),
                     static_cast<QWidget*>(TestBtn), static_cast<QWidget*>(WeiterBTN),
                     static_cast<QWidget*>(SpNSB)})
    w->setEnabled(false);
  if (S.Course.CurUb == 1) MPanel->setEnabled(false);
  if (S.Course.CurUb == 4) BPanel->setEnabled(false);
  runs::SetPanelColor(ImPanel, kRed);
}

void TAForm::RunEnd() {
  RunState& R = S.Run;
  if (S.Snr.RoundRunning) SnrRoundAbandoned();
  LogRunEnds();
  BandRunEnds();
  const int newCount = runs::NewCount(S);
  if (StartBtn->text() == QLatin1String("Stop")) StartBtn->setText(QStringLiteral("Start"));
  for (int i = 1; i <= 5; ++i)
    if (TMorseButton* b = S.Keys.NewCharButtons[i]) b->OnClick = &TAForm::FreiClick;
  for (int k = 1; k <= S.Keys.ButtonCount; ++k)
    if (TMorseButton* b = S.Keys.CharButtons[k]) b->OnClick = &TAForm::FreiClick;
  TimePanel->hide();
  R.RunActive = false;
  SpNSB->setEnabled(true);
  TextRB->setEnabled(true);
  QSORB->setEnabled(true);
  const std::vector<bool>& saved = R.SavedEnabled;
  const auto wasEnabled = [&saved](int k) {
    return k < static_cast<int>(saved.size()) && saved[k];
  };
  if (R.ErrorReplay) {
    R.ErrorReplay = false;
    for (int k = 1; k <= S.Keys.ButtonCount; ++k)
      if (wasEnabled(k)) S.Keys.CharButtons[k]->SetFontColor(kRed);
  }
  SetIdleMode(true);
  MerkLabel->clear();
  ArrangeStageIcons();
  ShowClickHint();
  Label11->setText(Tr(kClickToHear));
  GBMemo->setEnabled(false);
  const int ub = S.Course.CurUb;
  if (TestBtn->text() == QLatin1String("Stop")) {
    TestBtn->setText(QStringLiteral("Test"));
  } else if (ub == 2) {
    for (int i = 1; i <= newCount; ++i) {
      S.Keys.NewCharButtons[i]->SetEnabled(true);
      S.Keys.NewCharButtons[i]->SetFontColor(kRed);
    }
  } else if ((ub == 3 || ub == 4) && !saved.empty()) {
    // Exactly the keys that were offered when the run began.
    for (int k = 1; k <= S.Keys.ButtonCount; ++k) S.Keys.CharButtons[k]->SetEnabled(wasEnabled(k));
    R.SavedEnabled.clear();
  }
  if (ub == 1)
    for (int i = 1; i <= newCount; ++i) S.Keys.NewCharButtons[i]->SetEnabled(true);
  SetTimerEvent(nullptr);
  R.RunActive = false;
  SatzPanel->setEnabled(true);
  RegPanel->setEnabled(true);
  TestBtn->setEnabled(true);
  if (ub == 1 || ub == 2) MPanel->setEnabled(true);
  if (ub == 3 || ub == 4) BPanel->setEnabled(true);
  runs::SetPanelColor(ImPanel, kBlue);
}

void TAForm::ArrangeStageIcons() {
  QLabel* const icons[] = {Auspr, Hoer, Mous, Schreib};
  runs::StageIconState st;
  st.PanelWidth = ImPanel->width();
  for (int i = 0; i < 4; ++i) st.Width[i] = icons[i]->width();
  st.Klangbilder = S.Course.KlangbilderMethod;
  st.KlartextMode = S.Run.KlartextMode;
  st.IdleMode = S.Run.IdleMode;
  st.RepeatPass = S.Run.RepeatPass;
  st.CurUb = S.Course.CurUb;
  const std::optional<runs::StageIconPlaces> places = runs::ArrangeStageIcons(st);
  if (!places) return;
  for (int i = 0; i < 4; ++i) {
    const runs::IconPlace& p = (*places)[i];
    if (p.Visible) icons[i]->move(p.Left, icons[i]->y());
    icons[i]->setVisible(p.Visible);
  }
}

bool TAForm::RunPlay(TMorseButton* key) {
  // A character of the computer keyboard may still sound: the run's character takes its place.
  if (Wave.WavePlaying) sound::CloseWaveOut(Wave);
  // In a run a key never waits in the idle keys' queue: it sounds at once, keyed by the band.
  if (key) PlayKey(key, true);
  if (Wave.WavePlaying) return true;
  // The wave routines have shown the device's error; no done report will come, so the run
  // ends here rather than wait for ever.
  if (S.Run.TestKeyActive)
    TestBtnClick(TestBtn);
  else
    RunEnd();
  return false;
}

void TAForm::ShowRemaining(int n) { AStB->Panels[0]->setText(tr("Übrig: ") + QString::number(n)); }

void TAForm::ShowErrors(int n) { AStB->Panels[1]->setText(tr("Fehler: ") + QString::number(n)); }

void TAForm::ResetStatus() {
  AStB->Panels[0]->setText(tr("Übrig:"));
  ShowErrors(0);
  AStB->Panels[2]->setText(tr("Ergebnis:"));
}

// A failed run names what went wrong.
void TAForm::ShowResult(int ErrorCount) {
  QLabel* p = AStB->Panels[2];
  if (runs::Passed(ErrorCount)) {
    p->setText(p->text() + tr(" Bestanden"));
  } else {
    const QString wrong = UserText(runs::WrongClicksText(S.Run.WrongClicks));
    p->setText(p->text() + tr(" Nicht bestanden") +
               (wrong.isEmpty() ? QString() : QStringLiteral(" \u2013 ") + wrong));
  }
  Announce(p->text());
}

void TAForm::ClickRunEnd() {
  RunState& R = S.Run;
  LogRunFinished();
  RunEnd();
  R.RunActive = false;
  ShowRemaining(0);
  SetTimerEvent(nullptr);
  if (runs::Passed(R.ErrorCount) && runs::AtFrontier(S.Course)) {
    WeiterBTN->setEnabled(true);
    R.UbDone = true;
  }
  ShowResult(R.ErrorCount);
}

// The Test key repeats the character whose pattern is "...-" until its Stop.
void TAForm::TestBtnClick(QObject* /*Sender*/) {
  RunState& R = S.Run;
  if (TestBtn->text() == QLatin1String("Test")) {
    TestBtn->setText(QStringLiteral("Stop"));
    StartBtn->setEnabled(false);
    R.TestKeyActive = true;
    // The test tone repeats in the rhythm of a run.
    Wave.Device.KeepOpen(true);
    Wave.Device.StartPromptly(false);
    R.TestKeyIndex = 0;
    for (int k = 1; k <= S.Keys.ButtonCount; ++k) {
      const std::string& mz = S.Keys.CharButtons[k]->MZeichen;
      if (mz.size() > 1 && mz.substr(1) == "...-") R.TestKeyIndex = k;
    }
    SetTimerEvent(&TAForm::TestKeyTimer);
    ArbTimer.SetEnabled(true);
  } else {
    StartBtn->setEnabled(true);
    R.TestKeyActive = false;
    RunEnd();
    R.TestKeyIndex = 0;
  }
}

void TAForm::TestKeyTimer(QObject* /*Sender*/) {
  ArbTimer.SetEnabled(false);
  if (S.Run.TestKeyIndex == 0) return;
  S.Play.PlayStart = P.clock.NowMs();
  RunPlay(S.Keys.CharButtons[S.Run.TestKeyIndex]);
}

}  // namespace velu
