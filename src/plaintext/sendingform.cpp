// Sending a plain text: the choice and preparation of a text, one step of the work timer per
// character or word pause, the end of a text and the loop.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/aunit.h"
#include "app/controls.h"
#include "app/conventions.h"
#include "charset/morsebutton.h"
#include "messages/usertext.h"
#include "plaintext/memo.h"
#include "plaintext/sending.h"
#include "plaintext/texts.h"
#include "platform/translate.h"
#include "sound/wpm.h"

namespace velu {

namespace {

const char* const kNoText = VELU_TR_NOOP("Wählen Sie bitte einen anderen Text.");

void ShowReachedSpeed(TAForm& F) {
  const std::int64_t elapsedMs = F.P.clock.NowMs() - F.S.Text.RunStartTick;
  const int perMinute = plaintext::ReachedSpeed(F.S.Run.RunRepeat, elapsedMs);
  F.SkrLabel->setText(QString::number(perMinute));
  F.SkrLabel->setToolTip(QString::fromStdString(sound::ReachedSpeedText(perMinute)));
}

// The text is over: speed shown, the memo filled with the whole text for the learner to read,
// select and replay.
void TextOver(TAForm& F) {
  if (F.LoopCB->isChecked()) {
    F.ArbTimer.SetInterval(plaintext::LoopPauseMs(F.S.Elements.DitLen, F.S.Tone.Spacing));
    ShowReachedSpeed(F);
    F.KlartextStart();
    return;
  }
  F.BandRunEnds();
  F.StartBtn->setText(QStringLiteral("Start"));
  F.WeiterBTN->setText(Tr("Wieder."));
  for (QWidget* w : {static_cast<QWidget*>(F.TextRB), static_cast<QWidget*>(F.QSORB),
                     static_cast<QWidget*>(F.SpNSB), static_cast<QWidget*>(F.TestBtn)})
    w->setEnabled(true);
  ShowReachedSpeed(F);
  F.S.Run.RepeatPass = false;
  F.WeiterBTN->setEnabled(true);
  F.SatzPanel->setEnabled(true);
  plaintext::SetMemoText(*F.GBMemo, plaintext::ProsignNotation(F.S.Text.SendText),
                         F.LangCodePage());
  F.EDPanel->setEnabled(true);
}

}  // namespace

void TAForm::KlartextStart() {
  const std::optional<int> k = plaintext::ChooseText(S.Text.Texts, S.Rng);
  const std::string sendText =
      k ? plaintext::PrepareSendText(plaintext::TextOf(S.Text.Texts, *k), S.Keys.KeyString) : "";
  // A text without a character of the keyboard (empty, blanks only) would send nothing.
  if (sendText.find_first_not_of(' ') == std::string::npos) {
    P.dialogs.ShowMessage(kNoText);
    StartBtnClick(StartBtn);
    return;
  }
  S.Run.RunStep = 0;
  S.Text.SendText = sendText;
  BandRunBegins();
  ExamSpelling();
  GBMemo->setEnabled(true);
  EDPanel->setEnabled(false);
  TextRB->setEnabled(false);
  QSORB->setEnabled(false);
  AStB->Panels[0]->setText(tr("Klartext"));
  AStB->Panels[1]->clear();
  AStB->Panels[2]->clear();
  S.Run.RepeatPass = false;
  SetTimerEvent(&TAForm::TextTimer);
  ArbTimer.SetEnabled(true);
}

// Under "Text" with "Für die Prüf." the German letters are sent as the exam spells them.
void TAForm::ExamSpelling() {
  if (TextRB->isChecked() && IntCB->isChecked())
    S.Text.SendText = plaintext::ExamSpelling(S.Text.SendText);
}

void TAForm::TextTimer(QObject* /*Sender*/) {
  ArbTimer.SetEnabled(false);
  RunState& R = S.Run;
  const plaintext::TextStep step =
      plaintext::NextTextStep(S.Text.SendText, R.RunStep, S.Keys.KeyString);
  if (step.Begins) {
    if (!R.RepeatPass) GBMemo->clear();
    S.Text.MarkShift = 0;
    SelectInMemo(0, 1);
    R.RunRepeat = 0;
    S.Text.RunStartTick = P.clock.NowMs();
  }
  if (step.What == plaintext::TextStep::End) {
    TextOver(*this);
    return;
  }
  ++R.RunStep;
  if (step.What == plaintext::TextStep::Pause) {
    // No mark shows during a word pause: the caret stands at the end of the memo.
    ArbTimer.SetInterval(plaintext::WordPauseMs(S.Elements.DitLen, S.Tone.Spacing));
    ArbTimer.SetEnabled(true);
    plaintext::TypeAtMemoEnd(*GBMemo, " ", LangCodePage());
    return;
  }
  S.Play.PlayStart = P.clock.NowMs();
  if (!RunPlay(S.Keys.CharButtons[step.Key])) return;
  ++R.RunRepeat;
  plaintext::TypeAtMemoEnd(*GBMemo, "", LangCodePage());
  if (R.RepeatPass)
    plaintext::MarkInMemo(*GBMemo, LangCodePage(), R.RunStep - 2 + S.Text.MarkShift,
                          S.Text.MarkShift);
  else
    plaintext::TypeAtMemoEnd(*GBMemo, DrcCB->isChecked() ? plaintext::NotationOf(step.Ch) : "*",
                             LangCodePage());
  // The done report arms the next step after the letter gap.
}

// Loop sends text after text, which only makes sense when the learner sees what was sent.
void TAForm::LoopCBClick(QObject* /*Sender*/) {
  if (LoopCB->isChecked()) CheckWithHandler(DrcCB);
}

}  // namespace velu
