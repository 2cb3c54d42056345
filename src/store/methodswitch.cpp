#include <QPushButton>
#include <QSlider>
#include <string>

#include "app/aunit.h"
#include "app/ldlg.h"
#include "charset/langfiles.h"
#include "files/codepage.h"
#include "messages/usertext.h"
#include "sound/waveout.h"
#include "store/keptrecords.h"

namespace velu {

namespace {

const char* MethodName(bool klangbilder) {
  return klangbilder ? VELU_TR_NOOP("Klangbilder") : VELU_TR_NOOP("Merkhilfe");
}

// The warning before a switch says what really happens: nothing is deleted, the method left
// keeps its progress, and the method to come goes on where the learner left it, in the language
// they had there (otherLanguage, when it is not the one in force).
std::string SwitchWarning(bool leavingKlangbilder, bool comingBack,
                          const std::string& otherLanguage) {
  const std::string left = MethodName(leavingKlangbilder);
  const std::string next = MethodName(!leavingKlangbilder);
  const std::string goOn =
      !comingBack
          ? Compose(VELU_TR_NOOP("Mit der Methode \"%1\" beginnen Sie mit Lektion 1."), {next})
      : otherLanguage.empty()
          ? Compose(VELU_TR_NOOP("Mit der Methode \"%1\" machen Sie dort weiter, wo Sie aufgehört "
                                 "haben."),
                    {next})
          : Compose(VELU_TR_NOOP("Mit der Methode \"%1\" machen Sie dort weiter, wo Sie aufgehört "
                                 "haben, mit der Sprache \"%2\"."),
                    {next, otherLanguage});
  return Compose(VELU_TR_NOOP("Achtung!\nIhre Dateien werden nicht gelöscht: Ihr Fortschritt mit "
                              "der Methode \"%1\" wird aufbewahrt und kommt zurück, wenn Sie "
                              "wieder zu ihr wechseln.\n%2\nWollen Sie die Methode wechseln?"),
                 {left, goOn});
}

}  // namespace

// The record of a method or language the learner has not used yet: lesson 1, exercise 1 with
// the current tone settings.
store::ProgressRec TAForm::FreshRecord(int langMethod) const {
  return store::SetProgress(1, 1, S.Tone.Speed, TonTB->value(), S.Tone.Spacing, S.Tone.Attack,
                            langMethod);
}

// Nothing of a run may outlive the keys that a switch frees: the sound stops, and whatever ran
// (a run, a check pass or the Test key) ends as its Stop ends it, with the work timer's handler
// detached; the program is idle.
void TAForm::StopForSwitch() {
  sound::CloseWaveOut(Wave);
  S.Play.WavName.clear();
  S.Play.KeyLatch = false;
  S.Run.TestKeyActive = false;
  S.Run.RepeatPass = false;
  StartBtn->setText(QStringLiteral("Start"));
  StartBtn->setEnabled(true);
  RunEnd();
  // The figures of the last run belong to the method and language left.
  ResetStatus();
  // Plain-text practice is left as its "X" leaves it, so the reload comes back to the course.
  if (S.Run.KlartextMode) KlartextEnd();
}

// The progress of this session is in "CWK.dat" before the switch, so that it is what is kept.
void TAForm::SwitchRecords(std::string_view keepName, std::string_view restoreName,
                           const store::ProgressRec& fresh) {
  WriteProgressRecord();
  const store::ProgressRead next =
      store::SwitchRecord(P.data, S.Progress, keepName, restoreName, fresh);
  if (!next.Message.empty()) P.dialogs.ShowMessage(next.Message);
}

void TAForm::Klangbilder1Click(QObject* /*Sender*/) {
  const bool leavingKlangbilder = S.LangMethod >= 100;
  const std::string_view restoreName = store::MethodRecordName(!leavingKlangbilder);
  const store::ProgressRec fresh =
      FreshRecord(leavingKlangbilder ? S.LangMethod - 100 : S.LangMethod + 100);
  const std::optional<store::ProgressRec> kept = store::PeekProgress(P.data, restoreName);
  // A method that the language's files cannot carry (or the language of the record kept) is
  // refused before anything changes.
  const int next = kept ? kept->RecMethod : fresh.RecMethod;
  if (const std::optional<std::string> problem =
          LanguageRefusal(charset::LangIndexOf(next), next >= 100)) {
    P.dialogs.ShowMessage(*problem);
    return;
  }
  const int nextLang = charset::LangIndexOf(next);
  const std::string otherLanguage =
      nextLang == charset::LangIndexOf(S.LangMethod)
          ? ""
          : CodePageToUtf8(LangDlg->Langs.Names.at(nextLang), CodePageForLanguage(nextLang));
  const bool yes = P.dialogs.AskYesNo(
      VELU_TR_NOOP("Warnung"), SwitchWarning(leavingKlangbilder, kept.has_value(), otherLanguage));
  // The program may have been closed while the question waited (a logout): its shutdown has
  // saved the progress, and nothing is switched behind it.
  if (closed_) return;
  StopForSwitch();
  if (yes) {
    SwitchRecords(store::MethodRecordName(leavingKlangbilder), restoreName, fresh);
  } else {
    WriteProgressRecord();
  }
  LoadCourse();
}

}  // namespace velu
