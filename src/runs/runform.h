#pragma once

// What the run control and the stages share on the window.
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/aunit.h"
#include "messages/usertext.h"

namespace velu::runs {

inline constexpr const char* kClickHeard = VELU_TR_NOOP("Klicken Sie das gehörte Zeichen an!");
// From Start, a right answer or the end of a replay to the next character of a click stage.
inline constexpr int kAskMs = 500;

// The message that names the lesson's characters without a key (code-page bytes): they are
// left out of the run.
std::string KeylessMessage(CodePage cp, const std::string& keyless);

// A panel's background colour (ImPanel: red while a run is under way).
void SetPanelColor(QWidget* panel, unsigned bgr);

// The exercise being run is the progress frontier: passing it opens Weiter.
inline bool AtFrontier(const CourseState& C) {
  return C.CurLekt == C.MaxLekt && C.CurUb == C.MaxUb;
}

// The number of big buttons that take part: one per new character, at most five.
inline int NewCount(const FormState& S) {
  return std::min(static_cast<int>(S.Course.NewChars.size()), 5);
}

// The status bar at the start of a click run of count characters.
void ShowRunStart(TAForm& F, int count);

// The picture of a stage icon (Auspr, Hoer, Mous, Schreib), built into the program.
QPixmap StageIconPicture(const char* name);

// A key's caption and, below it, its mnemonic word, as MerkLabel shows them.
QString MerkText(CodePage cp, const TMorseButton* key);
// The spoken file a run queues after a key: named after its caption (a key that shows a
// picture has none, so ".wav" alone), in the language's code page.
std::string CaptionWavName(CodePage cp, const TMorseButton* key);

// One step of a click stage: the next character of RunSeq sounds (asked gives its key), or
// after the last the run ends. The learner's click enables the timer again.
void AskNext(TAForm& F, const std::function<TMorseButton*()>& asked);
// The click stages' answer to a wrong click on clicked: the right key turns blue, every other
// one of keys is locked, and the replay handler takes over the timer at intervalMs.
void StartReplay(TAForm& F, const std::vector<TMorseButton*>& keys, TMorseButton* right,
                 const QObject* clicked, TAForm::TTimerEvent replay, int intervalMs);
// One replay of the right key: its colour shifts for the last two, it sounds and its spoken
// file is queued. False when the three replays are over.
bool ReplayStep(TAForm& F, TMorseButton* right);
// After the replay: the stage's handler asks the next character 500 ms later.
void EndReplay(TAForm& F, TAForm::TTimerEvent stage);

}  // namespace velu::runs
