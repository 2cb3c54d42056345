// Hearing a text again: "Wieder." replays the whole text or the learner's selection, with the
// mark running along the memo.
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "app/aunit.h"
#include "charset/morsebutton.h"
#include "plaintext/memo.h"
#include "plaintext/sending.h"

namespace velu {

// Weiter as "Wieder.": the selection if the memo has one, else the whole text.
void TAForm::WiederClick() {
  WeiterBTN->setEnabled(false);
  S.Run.RunStep = 1;
  S.Run.RepeatPass = true;
  BandRunBegins();
  if (GBMemo->textCursor().hasSelection()) {
    SetTimerEvent(&TAForm::SelTTimer);
    S.Text.MarkShift = 0;
  } else {
    SetTimerEvent(&TAForm::TextTimer);
  }
  ArbTimer.SetEnabled(true);
  EDPanel->setEnabled(false);
  StartBtn->setText(QStringLiteral("Stop"));
}

// Whatever the timer drives stops while the learner selects. The memo is the writing run's
// too, whose check pass must go on: only plain-text practice listens to the mouse.
void TAForm::GBMemoMouseDown(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                             Qt::KeyboardModifiers /*Shift*/, int /*X*/, int /*Y*/) {
  if (!S.Run.KlartextMode) return;
  SetTimerEvent(nullptr);
  // Nothing is sent any more: the band ends with the text.
  BandRunEnds();
}

// A selection is widened to whole notations and replayed at once; a plain click starts
// nothing.
void TAForm::GBMemoMouseUp(QObject* /*Sender*/, Qt::MouseButton /*Button*/,
                           Qt::KeyboardModifiers /*Shift*/, int /*X*/, int /*Y*/) {
  if (!S.Run.KlartextMode) return;
  const QTextCursor c = GBMemo->textCursor();
  const std::string memo = plaintext::MemoBytes(*GBMemo, LangCodePage());
  const plaintext::Selection sel = plaintext::WidenToNotations(
      memo, {c.selectionStart(), c.selectionEnd() - c.selectionStart()});
  if (sel.Length == 0) return;
  SelectInMemo(sel.Start, sel.Length);
  S.Text.ReplayText = plaintext::ProsignChars(memo.substr(sel.Start, sel.Length));
  S.Text.ReplaySelStart = sel.Start;
  S.Text.ReplaySelLength = sel.Length;
  S.Text.MarkShift = 0;
  WeiterBTNClick(WeiterBTN);
}

void TAForm::SelTTimer(QObject* /*Sender*/) {
  ArbTimer.SetEnabled(false);
  RunState& R = S.Run;
  const std::string& text = S.Text.ReplayText;
  if (R.RunStep > static_cast<int>(text.size())) {
    SetTimerEvent(nullptr);
    BandRunEnds();
    EDPanel->setEnabled(true);
    SelectInMemo(S.Text.ReplaySelStart, S.Text.ReplaySelLength);
    if (WeiterBTN->text() == tr("Wieder.")) {
      WeiterBTN->setEnabled(true);
      StartBtn->setText(QStringLiteral("Start"));
    }
    return;
  }
  const char ch = text[R.RunStep - 1];
  const int k = course::PosIn(ch, S.Keys.KeyString);
  ++R.RunStep;
  plaintext::MarkInMemo(*GBMemo, LangCodePage(),
                        S.Text.ReplaySelStart + R.RunStep + S.Text.MarkShift - 2, S.Text.MarkShift);
  if (k == 0) {
    // A space, or a character without a key: a word pause with the mark on it.
    ArbTimer.SetInterval(plaintext::WordPauseMs(S.Elements.DitLen, S.Tone.Spacing));
    ArbTimer.SetEnabled(true);
    return;
  }
  S.Play.PlayStart = P.clock.NowMs();
  RunPlay(S.Keys.CharButtons[k]);
}

}  // namespace velu
