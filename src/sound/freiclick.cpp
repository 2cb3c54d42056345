#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "app/aunit.h"
#include "app/display.h"
#include "band/live.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "sound/signal.h"
#include "sound/waveout.h"
#include "store/statistics.h"

namespace velu {

// Plays the character of a key: every Morse character of the program sounds through here.
void TAForm::FreiClick(QObject* Sender) {
  auto* button = qobject_cast<TMorseButton*>(Sender);
  if (!button) return;
  // An idle key that comes while a key sounds, or within the letter gap after it, waits its
  // turn, so that two keys are never heard as one character; so does one that comes while a
  // result is read aloud.
  if (PromptKeys() && (Wave.WavePlaying || S.Speech.Speaking || !S.Play.KeyQueue.empty() ||
                       P.clock.NowMs() < S.Play.KeyFreeMs)) {
    QueueKey(button);
    return;
  }
  PlayKey(button);
}

void TAForm::PlayKey(TMorseButton* button, bool runChar) {
  // One sound at a time: the one signal buffer is never rewritten while the device plays it.
  if (Wave.WavePlaying) return;
  BPanel->setEnabled(false);
  MPanel->setEnabled(false);
  const char c = button->Char();
  const CodePage cp = LangCodePage();
  const int charNo = course::PosIn(c, S.Charset.Chars.CharList);

  // In the writing exercise the x2 and Nur modes are chosen by clicking the keys.
  const bool signOnly = c == '+' || c == '*' || c == '$' || c == '\xA7';
  if (!signOnly && S.Course.CurUb > 3 && !S.Run.RunActive &&
      (x2RB->isChecked() || OnlyRB->isChecked()) && !S.Run.TestKeyActive) {
    if (charNo > 0) S.Keys.CharSelected[charNo] = !S.Keys.CharSelected[charNo];
    // The colour shows the selection, whatever colour the key had while idle.
    button->SetFontColor(charNo > 0 && S.Keys.CharSelected[charNo] ? kYellow : kRed);
  }
  if (S.Course.CurUb <= 2 && S.Run.IdleMode)
    MerkLabel->setText(button->text() + QLatin1Char('\n') + ScreenText(button->MerkWort, cp));

  const std::string pattern = button->MZeichen.empty() ? std::string() : button->MZeichen.substr(1);
  S.Play.PlayMs = runChar && RunBand_ ? RunBand_->Key(Wave.Sig, S.Elements, pattern)
                                      : sound::MakeSignal(Wave.Sig, S.Elements, pattern);
  const bool written = sound::OpenWaveOut(Wave, DoneTarget()) && sound::PrepareSignal(Wave) &&
                       sound::WriteSignal(Wave);
  if (S.Run.IdleMode) S.Play.WavName = std::string(1, c) + ".wav";
  if (c != '\0') store::CountPlay(S.Stat, charNo);
  if (!written) WaveNotWritten();
}

bool TAForm::PromptKeys() const {
  const RunState& R = S.Run;
  return R.IdleMode && !R.KlartextMode && !R.TestKeyActive && R.TestKeyIndex == 0;
}

void TAForm::QueueKey(TMorseButton* button) {
  if (S.Play.KeyQueue.size() >= kKeyQueueMax) return;
  S.Play.KeyQueue.push_back(button);
  // The waiting key holds the panels as a sounding one does.
  BPanel->setEnabled(false);
  MPanel->setEnabled(false);
  if (!Wave.WavePlaying && !S.Speech.Speaking) ArmKeyTimer();
}

// The next queued key starts when the letter gap after the last sound has passed.
void TAForm::ArmKeyTimer() {
  PlaybackState& Pl = S.Play;
  if (Pl.KeyTimerArmed || Pl.KeyQueue.empty()) return;
  Pl.KeyTimerArmed = true;
  std::weak_ptr<bool> alive = alive_;
  Pl.KeyTimerId = P.clock.CallAt(std::max(Pl.KeyFreeMs, P.clock.NowMs()), [this, alive] {
    if (auto a = alive.lock(); a && *a) Guard([this] { PlayQueuedKey(); });
  });
}

void TAForm::PlayQueuedKey() {
  PlaybackState& Pl = S.Play;
  Pl.KeyTimerArmed = false;
  if (Pl.KeyQueue.empty() || Wave.WavePlaying || S.Speech.Speaking) return;
  if (!PromptKeys()) {
    ClearKeyQueue();
    return;
  }
  TMorseButton* next = Pl.KeyQueue.front();
  Pl.KeyQueue.pop_front();
  PlayKey(next);
}

void TAForm::ClearKeyQueue() {
  PlaybackState& Pl = S.Play;
  const bool waiting = !Pl.KeyQueue.empty();
  Pl.KeyQueue.clear();
  if (Pl.KeyTimerArmed) P.clock.Cancel(Pl.KeyTimerId);
  Pl.KeyTimerArmed = false;
  // A key that only waited held the panels; with nothing sounding they are free again.
  if (waiting && !Wave.WavePlaying && PromptKeys()) {
    BPanel->setEnabled(true);
    MPanel->setEnabled(true);
  }
}

bool TAForm::KeySoundEnded() {
  S.Play.KeyFreeMs = P.clock.NowMs() + sound::LetterGapMs(S.Elements.DitLen, S.Tone.Spacing);
  ArmKeyTimer();
  return !S.Play.KeyQueue.empty();
}

namespace {

// The character a key types in the learner's own layout, as code-page bytes; a capital counts
// as its small letter, as the keyboard language writes it: in Turkish the dotless capital I is
// the small dotless ı and the dotted İ the small i.
std::string KeyCharOf(const QString& text, CodePage cp) {
  if (text.size() != 1) return {};
  QChar ch = text[0];
  if (cp == CodePage::Cp1254 && ch == QLatin1Char('I'))
    ch = QChar(0x0131);
  else if (cp == CodePage::Cp1254 && ch == QChar(0x0130))
    ch = QLatin1Char('i');
  else if (ch.isUpper())
    ch = ch.toLower();
  return Utf8ToCodePage(QString(ch).toStdString(), cp);
}

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return true;
  }
  return false;
}

}  // namespace

void TAForm::FormKeyDown(QObject* /*Sender*/, int Key, Qt::KeyboardModifiers /*Shift*/,
                         const QString& text) {
  if (Key == Qt::Key_Escape) {
    ClearKeyQueue();
    return;
  }
  if (S.Play.KeyLatch) return;  // auto-repeat and other keys wait for the release
  // Shift and the other modifiers are held for the key that follows; they take no latch.
  if (IsModifierKey(Key)) return;
  S.Play.KeyLatch = true;
  S.Play.LastKey = Key;
  const CodePage cp = LangCodePage();
  S.Play.KeyChar = KeyCharOf(text, cp);
  S.Play.KeyIndex =
      S.Play.KeyChar.size() == 1 ? course::PosIn(S.Play.KeyChar[0], S.Keys.KeyString) : 0;
  if (S.Play.KeyIndex > 0) S.Keys.CharButtons[S.Play.KeyIndex]->SetFlat(true);
}

void TAForm::FormKeyUp(QObject* /*Sender*/, int Key, Qt::KeyboardModifiers /*Shift*/,
                       const QString& text) {
  if (Key != S.Play.LastKey) return;
  const CodePage cp = LangCodePage();
  // A release may come without text (a modifier let go first): the key keeps its character.
  if (const std::string keyChar = KeyCharOf(text, cp); !keyChar.empty()) S.Play.KeyChar = keyChar;
  S.Play.KeyIndex =
      S.Play.KeyChar.size() == 1 ? course::PosIn(S.Play.KeyChar[0], S.Keys.KeyString) : 0;
  S.Play.KeyLatch = false;
  if (S.Play.KeyIndex > 0) S.Keys.CharButtons[S.Play.KeyIndex]->SetFlat(false);
  // With "Mit der Tastatur antworten" a character typed in a click run is the click on its key.
  if (TMorseButton* answer = AnswerKey(S.Play.KeyChar)) {
    answer->click();
    return;
  }
  if (S.Play.KeyIndex > 0) {
    TMorseButton* b = S.Keys.CharButtons[S.Play.KeyIndex];
    // A key let go while an idle key still sounds waits in the queue; in a run it is not
    // played: one sound at a time.
    FreiClick(b);
  }
}

void TAForm::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat())
    Guard([&] { FormKeyDown(this, event->key(), event->modifiers(), event->text()); });
  event->accept();
}

void TAForm::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat())
    Guard([&] { FormKeyUp(this, event->key(), event->modifiers(), event->text()); });
  event->accept();
}

}  // namespace velu
