// Stage 3: the click test over all characters practised so far, answered on the keyboard.
#include <QFrame>
#include <QLabel>

#include "app/controls.h"
#include "app/display.h"
#include "charset/morsebutton.h"
#include "course/coursefiles.h"
#include "files/codepage.h"
#include "platform/translate.h"
#include "runs/runform.h"
#include "runs/runlogic.h"

namespace velu {

namespace {

// The character asked at the run's step: RunSeq holds positions in CharList.
char AskedChar(const FormState& S) {
  return S.Charset.Chars.CharList[S.Run.RunSeq[S.Run.RunStep] - 1];
}

TMorseButton* KeyOf(const FormState& S, char c) {
  const int k = course::PosIn(c, S.Keys.KeyString);
  return k > 0 ? S.Keys.CharButtons[k] : nullptr;
}

}  // namespace

void TAForm::Ub3Start() {
  RunState& R = S.Run;
  for (int k = 1; k <= S.Keys.ButtonCount; ++k) S.Keys.CharButtons[k]->OnClick = &TAForm::Ub3Click;
  R.RunCount = runs::kUb3Count;
  Ub3Sequence(R.RunCount);
  // No character of the lesson can be played: nothing to ask.
  if (R.RunSeq.size() < 2) {
    RunEnd();
    return;
  }
  EDPanel1->setEnabled(false);
  R.RunActive = true;
  R.ErrorCount = 0;
  R.WrongClicks.clear();
  ArrangeStageIcons();
  Label8->setText(Tr(runs::kClickHeard));
  Announce(Label8->text());
  R.RunStep = 0;
  runs::ShowRunStart(*this, R.RunCount - R.RunStep);
  R.SavedEnabled.assign(S.Keys.ButtonCount + 1, false);
  for (int k = 1; k <= S.Keys.ButtonCount; ++k)
    R.SavedEnabled[k] = S.Keys.CharButtons[k]->OwnEnabled();
  SetTimerEvent(&TAForm::UB3Timer);
  ArbTimer.SetInterval(runs::kAskMs);
  ArbTimer.SetEnabled(true);
}

// Draws from the lesson's characters that the keyboard can play; a character without a key is
// left out of the run, and the learner is told which.
void TAForm::Ub3Sequence(int count) {
  RunState& R = S.Run;
  const std::string& chars = S.Charset.Chars.CharList;
  std::string playable, keyless;
  for (char c : S.Course.LektChars)
    (course::PosIn(c, S.Keys.KeyString) > 0 && course::PosIn(c, chars) > 0 ? playable : keyless) +=
        c;
  if (!keyless.empty()) P.dialogs.ShowMessage(runs::KeylessMessage(LangCodePage(), keyless));
  R.RunSeq = {0};
  if (playable.empty()) return;
  const int m = static_cast<int>(playable.size());
  S.Rng.seed(static_cast<std::uint32_t>(P.clock.NowMs()));
  for (int j : runs::DrawSequence(count, m, runs::Ub3Limit(count, m), S.Rng))
    R.RunSeq.push_back(course::PosIn(playable[j - 1], chars));
}

void TAForm::UB3Timer(QObject* /*Sender*/) {
  runs::AskNext(*this, [this] { return KeyOf(S, AskedChar(S)); });
}

// A click is judged by the character the key stands for, not by the key: "ch" stands for "#".
void TAForm::Ub3Click(QObject* Sender) {
  RunState& R = S.Run;
  auto* key = qobject_cast<TMorseButton*>(Sender);
  // Before the first character has sounded there is nothing to answer.
  if (!key || R.RunStep < 1 || R.RunStep > R.RunCount) return;
  const char c = AskedChar(S);
  if (key->Char() == c) {
    ArbTimer.SetEnabled(true);
    return;
  }
  LogWrongAnswer(c, key);
  runs::StartReplay(
      *this, {S.Keys.CharButtons.begin() + 1, S.Keys.CharButtons.begin() + 1 + S.Keys.ButtonCount},
      KeyOf(S, c), key, &TAForm::Fehler3Timer, runs::Replay3IntervalMs(S.Elements.DitLen));
}

// As the replay of stage 2, without the mnemonic word; each replay 14 dits after the last.
void TAForm::Fehler3Timer(QObject* /*Sender*/) {
  RunState& R = S.Run;
  ArbTimer.SetEnabled(false);
  TMorseButton* right = KeyOf(S, AskedChar(S));
  if (runs::ReplayStep(*this, right)) return;
  for (int k = 1; k <= S.Keys.ButtonCount; ++k)
    if (R.SavedEnabled[k]) {
      S.Keys.CharButtons[k]->SetEnabled(true);
      S.Keys.CharButtons[k]->SetFontColor(kRed);
    }
  runs::EndReplay(*this, &TAForm::UB3Timer);
}

}  // namespace velu
