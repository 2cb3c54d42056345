// Prompts and results for the screen reader and, with "Ergebnisse ansagen", read aloud. Speech
// and Morse take turns: a text waits for the done report of the sound that plays, and the work
// timer, which steps every run, and the keys played while idle wait while a text is read.
#include <QAction>
#include <QMenu>

#include "app/announcer.h"
#include "app/aunit.h"
#include "app/controls.h"
#include "app/conventions.h"
#include "services/speech.h"
#include "sound/speechline.h"

namespace velu {

void TAForm::CreateSpeechControls() {
  UebungMenu->addSeparator();
  Ansagen1 = UebungMenu->addAction(tr("Ergebnisse ansagen"));
  Ansagen1->setObjectName(QStringLiteral("Ansagen1"));
  Ansagen1->setCheckable(true);
  Ansage = new TAnnouncer(AStB);
  Ansage->setObjectName(QStringLiteral("Ansage"));
  Ansage->setGeometry(0, 0, 1, 1);
}

void TAForm::WireSpeechEvents() {
  Wire(this, Ansagen1, &QAction::triggered, [this](bool) { Ansagen1Click(Ansagen1); });
  if (!P.speech) return;
  std::weak_ptr<bool> alive = alive_;
  P.speech->Done = [this, alive] {
    if (auto a = alive.lock(); a && *a) Guard([this] { SpeechDone(); });
  };
}

void TAForm::Ansagen1Click(QObject* /*Sender*/) {
  if (!Ansagen1->isChecked()) sound::Forget(S.Speech);
  SaveLogSettings();
}

void TAForm::Announce(const QString& text) {
  const QString said = text.simplified();
  if (said.isEmpty()) return;
  Ansage->Show(said);
  if (!Ansagen1->isChecked() || !P.speech) return;
  sound::QueueText(S.Speech, said.toStdString());
  SpeakNext();
}

void TAForm::SpeakNext() {
  if (!P.speech) return;
  const std::optional<std::string> text = sound::NextToSay(S.Speech, Wave.WavePlaying);
  if (!text) return;
  ArbTimer.SetHeld(true);
  P.speech->Say(*text, UiLanguageCode.empty() ? std::string("de") : UiLanguageCode);
}

void TAForm::SpeechDone() {
  sound::Said(S.Speech);
  ArbTimer.SetHeld(false);
  // A key let go while the text was read comes now, after the letter gap.
  ArmKeyTimer();
  SpeakNext();
}

}  // namespace velu
