#include <QComboBox>
#include <QFont>
#include <QPlainTextEdit>

#include "app/aunit.h"
#include "app/ldlg.h"
#include "app/sprachdlg.h"
#include "charset/langfiles.h"
#include "course/coursefiles.h"
#include "files/codepage.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "services/keyboardlayout.h"
#include "store/keptrecords.h"

namespace velu {

namespace {

int LangIndex(const FormState& S) { return charset::LangIndexOf(S.LangMethod); }

const charset::LangList& Langs(const TLangDlg* dlg) {
  if (!dlg || dlg->Langs.Names.empty()) throw VeluError(charset::kLangListMissing);
  return dlg->Langs;
}

}  // namespace

CodePage TAForm::LangCodePage() const { return CodePageForLanguage(LangIndex(S)); }

// Reads the key rows of the language and, through them, the character file and (under the
// Klangbilder method) the lesson file. False when the program must close.
bool TAForm::LoadLanguageFiles() {
  const int index = LangIndex(S);
  const CodePage cp = LangCodePage();
  const std::string& name = charset::LangName(Langs(LangDlg), index);
  // With one language there is no other to change to.
  Sprache1->setEnabled(Langs(LangDlg).Names.size() > 1);
  charset::ReadKeyRows(P.data, charset::KeyFileName(name, cp), cp, S.Charset.KeyRows);
  course::CharFile file =
      course::ReadCharFile(P.data, charset::CharFileName(name, cp), cp, S.Course.KlangbilderMethod);
  S.Charset.Chars = std::move(file.Chars);
  S.Charset.LangOrder = std::move(file.LangOrder);
  S.Charset.LangStem = charset::LangStemName(name, cp);
  if (S.Course.KlangbilderMethod) {
    std::optional<course::LessonTable> lessons = course::ReadLessonFile(
        P.data, cp, S.Charset.Chars.CharList, charset::LessonFileName(name, cp));
    if (!lessons) {
      P.dialogs.ShowMessage(std::string(course::kLessonFileMissing));
      close();
      return false;
    }
    S.Charset.Lessons = std::move(*lessons);
  }
  return true;
}

// Why the program cannot go over to the language under the method, or nothing: the system must
// have its keyboard layout, and its files must carry the method.
std::optional<std::string> TAForm::LanguageRefusal(int langIndex, bool klangbilder) const {
  const charset::LangList& langs = Langs(LangDlg);
  if (langIndex >= 0 && langIndex < static_cast<int>(langs.KlidTable.size()) &&
      !P.layouts.LoadKeyboardLayoutA(langs.KlidTable[langIndex])) {
    return CodePageToUtf8(langs.Names[langIndex], CodePageForLanguage(langIndex)) +
           " keyboard is not installed.";
  }
  return charset::LanguageProblem(P.data, langs, langIndex, klangbilder);
}

// Another keyboard language, under the same method. The language left keeps its record, and a
// language the learner comes back to goes on where they left it.
void TAForm::Sprache1Click(QObject* /*Sender*/) {
  const charset::LangList& langs = Langs(LangDlg);
  const int current = LangIndex(S);
  const bool klangbilder = S.Course.KlangbilderMethod;
  QStringList names;
  for (int i = 0; i < LangDlg->LangCB->count(); ++i) names << LangDlg->LangCB->itemText(i);
  TSprachDlg dlg(names, current, P.dialogs, [&](int index) -> std::optional<std::string> {
    if (index == current) return std::nullopt;
    return LanguageRefusal(index, klangbilder);
  });
  if (P.showModal(dlg) != QDialog::Accepted || dlg.LangIndex == current) return;
  const auto stem = [&](int index) {
    return charset::LangStemName(langs.Names[index], CodePageForLanguage(index));
  };
  StopForSwitch();
  SwitchRecords(store::LanguageRecordName(klangbilder, stem(current)),
                store::LanguageRecordName(klangbilder, stem(dlg.LangIndex)),
                FreshRecord(dlg.LangIndex + (klangbilder ? 100 : 0)));
  LoadCourse();
}

// Checks that the system has the language's keyboard layout and gives the memo the language's
// character set. Without the layout the program closes.
bool TAForm::KeyBUst() {
  const int index = LangIndex(S);
  const charset::LangList& langs = Langs(LangDlg);
  if (index >= static_cast<int>(langs.KlidTable.size()) ||
      !P.layouts.LoadKeyboardLayoutA(langs.KlidTable[index])) {
    P.dialogs.ShowMessage(VELU_TR_NOOP("Keyboard layout is not installed"));
    close();
    return false;
  }
  switch (index) {
    case 0:
    case 1:
      S.Charset.MemoCharset = 1;
      break;
    case 2:
      S.Charset.MemoCharset = 204;
      break;
    case 3:
      S.Charset.MemoCharset = 162;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace velu
