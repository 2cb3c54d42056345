// The method switch and the change of language on the real window: each keeps the record it
// leaves and brings back the one it comes to, reloads the course and keeps the session's play
// counts; what the language's files cannot carry is refused before anything changes.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "store/progress.h"
#include "store/statistics.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

// A missing file gets a text of its own, so a test can tell it from an empty one and check that no
// copy was made.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return {std::istreambuf_iterator<char>(in), {}};
}

// Speed, pitch, spacing and attack are fixed at the values a session starts with. Records written
// by the program match only while a test leaves those settings alone.
std::string Record(int lesson, int ub, int method) {
  const store::ProgressBytes b =
      store::EncodeProgress(store::SetProgress(lesson, ub, 60, 23, 30, 4, method));
  return std::string(b.begin(), b.end());
}

// The small data with its German lessons, started from a record.
struct Small : test::FormFixture {
  // The files are in place before Load(), so the record is found and the start dialog stays away.
  // Under Klangbilder the lesson file gives three lessons; its closing "$*" line is not counted as
  // one.
  explicit Small(int lesson = 3, int ub = 2, int method = 1) {
    Dir.Write("gerKlekt.txt", "eas\r\nqwd\r\nxy\r\n$*\r\n");
    Dir.Write("CWK.dat", Record(lesson, ub, method));
    Load();
  }
  std::string File(const std::string& name) const { return Bytes(Dir.Path() / name); }
};

// The shipped data, started from a record or, without one, from the start dialog.
struct Shipped : test::FormFixture {
  // Unlike Small, this does not call Load(), so a test can still set the dialog's answer or work
  // on the dialog itself. The data is copied before the dialog is made because the dialog takes
  // its languages from it.
  explicit Shipped(std::string record = {}) : test::FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    if (!record.empty()) Dir.Write("CWK.dat", record);
    MakeStartDialog();
  }
  std::string File(const std::string& name) const { return Bytes(Dir.Path() / name); }
};

// The session goes on: a lesson passed, and some characters played.
void Progress(TAForm& f, int maxLekt, int maxUb) {
  f.S.Course.MaxLekt = maxLekt;
  f.S.Course.MaxUb = maxUb;
  for (int i = 0; i < 3; ++i) store::CountPlay(f.S.Stat, 2);
}

}  // namespace

// CWK.dat holds the record in force. A method switch keeps the one it leaves in CWKM.DAT for
// Merkwörter or CWKK.DAT for Klangbilder, and a language change uses such names with a language
// suffix. The last field of a record joins language and method: 1 is German with Merkwörter, 101
// German with Klangbilder, 2 Russian with Merkwörter and 100 English with Klangbilder.
class SwitchTest : public QObject {
  Q_OBJECT
 private slots:
  // Follows two records through three switches. Lesson 4 goes to CWKM.DAT while Klangbilder starts
  // at 1, lesson 2 goes to CWKK.DAT while 4 comes back, and the last switch brings back 2.
  void MethodSwitchThereAndBackKeepsEachMethodsProgress() {
    Small F;
    Progress(F.Form, 4, 1);
    const int plays = F.Form.S.Stat.PlayCount[2];
    // The statistics are not read again: a changed file on disk does not reach the session.
    std::filesystem::remove(F.Dir.File("Stat.dat"));

    F.Form.Klangbilder1->trigger();
    // The fixture answers yes unless a test sets Dialogs.Answer, so the switch goes through.
    QCOMPARE(F.Dialogs.Questions.size(), std::size_t{1});
    const QString warning = QString::fromStdString(F.Dialogs.Questions[0]);
    QVERIFY(warning.startsWith(QStringLiteral("Warnung: Achtung!\n")));
    QVERIFY(warning.contains(QStringLiteral("nicht gelöscht")));
    // No Klangbilder record is kept yet, hence the announcement of lesson 1. On the way back
    // CWKM.DAT exists, and the text promises to go on from there.
    QVERIFY(warning.contains(QStringLiteral("beginnen Sie mit Lektion 1")));
    QCOMPARE(F.File("CWKM.DAT"), Record(4, 1, 1));
    QCOMPARE(F.File("CWK.dat"), Record(1, 1, 101));
    QVERIFY(F.Form.S.Course.KlangbilderMethod);
    QCOMPARE(F.Form.S.Course.CurLekt, 1);
    QCOMPARE(F.Form.S.Charset.Lessons.LastLekt, 3);
    QVERIFY(!F.Form.Klangbilder1->isEnabled() && F.Form.Merkhilfe1->isEnabled());
    QVERIFY(F.Form.MerkCB->isHidden() && !F.Form.MerkCB->isChecked());
    QVERIFY(F.Form.S.Keys.ButtonCount > 0);
    QCOMPARE(F.Form.S.Stat.PlayCount[2], plays);

    Progress(F.Form, 2, 4);
    F.Form.Merkhilfe1->trigger();
    QVERIFY(QString::fromStdString(F.Dialogs.Questions.at(1))
                .contains(QStringLiteral("dort weiter, wo Sie aufgehört haben")));
    QCOMPARE(F.File("CWKK.DAT"), Record(2, 4, 101));
    QCOMPARE(F.File("CWK.dat"), Record(4, 1, 1));
    QVERIFY(!F.Form.S.Course.KlangbilderMethod);
    QCOMPARE(F.Form.S.Course.CurLekt, 4);
    QCOMPARE(F.Form.LektLabel->text(), QStringLiteral("4"));
    QVERIFY(F.Form.Klangbilder1->isEnabled() && !F.Form.Merkhilfe1->isEnabled());
    QVERIFY(!F.Form.MerkCB->isHidden() && F.Form.MerkCB->isChecked());
    // Only the second call of Progress() counts here, as plays was read after the first.
    QCOMPARE(F.Form.S.Stat.PlayCount[2], plays + 3);

    F.Form.Klangbilder1->trigger();
    QCOMPARE(F.File("CWK.dat"), Record(2, 4, 101));
    QCOMPARE(F.Form.S.Course.CurLekt, 2);
    QVERIFY(F.Dialogs.Messages.empty());
  }

  void ASwitchDuringARunEndsIt() {
    struct Case {
      const char* name;
      // A pointer to member, because the form whose button it names is made anew for each case.
      QPushButton* TAForm::*button;
    };
    const Case cases[] = {{"a presentation", &TAForm::StartBtn},
                          {"the Test key", &TAForm::TestBtn}};
    for (const Case& c : cases) {
      Small F(3, 1);
      QTest::mouseClick(F.Form.*c.button, Qt::LeftButton);
      F.Clock.Advance(700);
      // Makes sure something is running before the switch. The Test key has a flag of its own, so
      // either state counts.
      QVERIFY2(!F.Form.S.Run.IdleMode || F.Form.S.Run.TestKeyActive, c.name);
      // The run must end even when the switch itself is refused.
      F.Dialogs.Answer = false;
      F.Form.Klangbilder1->trigger();
      // Counted after the switch and compared once the clock has moved on: a run still alive would
      // have written more sound by then.
      const std::size_t written = F.Wave.WrittenBuffers().size();
      F.Clock.Advance(5000);
      QVERIFY2(F.Wave.WrittenBuffers().size() == written, c.name);
      QVERIFY2(F.Form.S.Run.IdleMode && !F.Form.S.Run.TestKeyActive, c.name);
      QVERIFY2(!F.Form.ArbTimer.Enabled(), c.name);
      QVERIFY2(F.Form.StartBtn->text() == QStringLiteral("Start") && F.Form.StartBtn->isEnabled(),
               c.name);
      QVERIFY2(F.Form.TestBtn->text() == QStringLiteral("Test"), c.name);
      QVERIFY2(F.Form.SatzPanel->isEnabled() && F.Form.RegPanel->isEnabled(), c.name);
    }
  }

  void ASwitchDuringPlainTextLeavesIt() {
    // Plain text mode is left with either answer; only the method depends on it, 101 after yes and
    // 1 after no.
    for (const bool yes : {false, true}) {
      Shipped F(Record(3, 4, 1));
      F.Load();
      F.Form.Klartext1->trigger();
      QVERIFY(F.Form.S.Run.KlartextMode);
      QTest::mouseClick(F.Form.StartBtn, Qt::LeftButton);
      F.Clock.Advance(3000);
      // Without sound before the switch, the equal counts below would prove nothing.
      QVERIFY(!F.Wave.WrittenBuffers().empty());
      F.Dialogs.Answer = yes;
      F.Form.Klangbilder1->trigger();
      const std::size_t written = F.Wave.WrittenBuffers().size();
      F.Clock.Advance(5000);
      QCOMPARE(F.Wave.WrittenBuffers().size(), written);
      QVERIFY(!F.Form.S.Run.KlartextMode && F.Form.S.Run.IdleMode);
      QVERIFY(F.Form.KTextPanel->isHidden());
      QCOMPARE(F.Form.StartBtn->text(), QStringLiteral("Start"));
      QCOMPARE(F.Form.S.LangMethod, yes ? 101 : 1);
    }
  }

  void NoAfterANewLessonLosesNothing() {
    Small F;
    Progress(F.Form, 5, 1);
    // The learner has gone back to lesson 2 while the frontier is 5. A record stores the frontier,
    // not the position, so the reload after No lands on lesson 5.
    F.Form.S.Course.CurLekt = 2;
    F.Dialogs.Answer = false;
    F.Form.Klangbilder1->trigger();
    QCOMPARE(F.File("CWK.dat"), Record(5, 1, 1));
    // No copy is kept for a switch that did not take place, although the progress itself was saved
    // to CWK.dat.
    QCOMPARE(F.File("CWKM.DAT"), std::string("<missing>"));
    QVERIFY(!F.Form.S.Course.KlangbilderMethod);
    // The reload brings back the record in force, which holds the lesson reached.
    QCOMPARE(F.Form.S.Course.CurLekt, 5);
    QCOMPARE(F.Form.S.Course.MaxLekt, 5);
  }

  void TheWarningNamesTheLanguageOfTheRecordKept() {
    Small F;
    // English needs its own files here, since a kept record whose language cannot be used is
    // refused before the question is asked.
    F.Dir.Write("Eng.txt", "as\r\na.-\r\ns...\r\n");
    F.Dir.Write("EngKlekt.txt", "as\r\n$*\r\n");
    // Method 100 is Klangbilder in English, while the session runs in German. The warning must
    // name the language the switch would lead to.
    F.Dir.Write("CWKK.DAT", Record(2, 1, 100));
    F.Dialogs.Answer = false;
    F.Form.Klangbilder1->trigger();
    QVERIFY(QString::fromStdString(F.Dialogs.Questions.at(0))
                .contains(QStringLiteral("wo Sie aufgehört haben, mit der Sprache \"English\".")));
    QCOMPARE(F.File("CWK.dat"), Record(3, 2, 1));
  }

  void AQuestionAnsweredAfterTheProgramClosedSwitchesNothing() {
    Small F;
    Progress(F.Form, 4, 1);
    // Closes the form while the question is open; the answer that follows is still yes. The close
    // has saved lesson 4, and the late yes must neither copy nor replace the record.
    F.Dialogs.WhileAsking = [&F] { F.Form.close(); };
    F.Form.Klangbilder1->trigger();
    QCOMPARE(F.File("CWK.dat"), Record(4, 1, 1));
    QCOMPARE(F.File("CWKM.DAT"), std::string("<missing>"));
  }

  void ACopyThatFailsKeepsTheRecord() {
    // A record that cannot be kept, or one kept that cannot be read.
    for (const char* blocked : {"CWKM.DAT", "CWKK.DAT"}) {
      Small F;
      Progress(F.Form, 4, 1);
      // A folder of that name can be neither written nor read as a file. It blocks the copy to
      // CWKM.DAT in the first round and the reading of CWKK.DAT in the second.
      std::filesystem::create_directory(F.Dir.Path() / blocked);
      // Only the address is kept, for comparison: the same button afterwards means that the
      // keyboard was not built again.
      TMorseButton* key = F.Form.S.Keys.CharButtons[1];
      F.Form.Klangbilder1->trigger();
      QVERIFY2(F.Dialogs.Messages.size() == 1, blocked);
      QVERIFY2(F.File("CWK.dat") == Record(4, 1, 1), blocked);
      // The program goes on as it was, in the method it had.
      QVERIFY2(!F.Form.S.Course.KlangbilderMethod, blocked);
      QVERIFY2(F.Form.Klangbilder1->isEnabled(), blocked);
      QVERIFY2(F.Form.S.Keys.CharButtons[1] == key, blocked);
    }
  }

  void AMethodTheLanguageCannotCarryIsRefusedBeforeTheQuestion() {
    // Each case breaks one need of the method to come: its lesson file, or the keyboard layout of
    // the language in the record kept for it.
    struct Case {
      const char* name;
      bool lessons;         // gerKlekt.txt is there
      bool keptEnglish;     // the Klangbilder record kept is an English one
      const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"no lesson file", false, false, "gerKlekt.txt"},
        {"the kept record's language has no layout", true, true,
         "English keyboard is not installed."},
    };
    for (const Case& c : cases) {
      Small F;
      if (!c.lessons) std::filesystem::remove(F.Dir.File("gerKlekt.txt"));
      if (c.keptEnglish) {
        F.Dir.Write("CWKK.DAT", Record(2, 1, 100));
        F.Layouts.Missing = {"00000409"};
      }
      F.Form.Klangbilder1->trigger();
      // The refusal comes first, so the learner is not asked about a switch that could not be
      // carried out.
      QVERIFY2(F.Dialogs.Questions.empty(), c.name);
      QVERIFY2(F.Dialogs.Messages.size() == 1, c.name);
      // On a failure the message actually shown is printed, which tells more here than the name of
      // the case.
      QVERIFY2(QString::fromStdString(F.Dialogs.Messages[0]).contains(QString::fromUtf8(c.message)),
               F.Dialogs.Messages[0].c_str());
      QVERIFY2(F.File("CWK.dat") == Record(3, 2, 1), c.name);
      QVERIFY2(!F.Form.S.Course.KlangbilderMethod, c.name);
    }
  }

  void TheStartDialogOffersTheLanguagesWhenThereIsAChoice() {
    Shipped four;
    QCOMPARE(four.LangDlg->LangCB->count(), 4);
    // Tests isHidden() because the dialog is not on the screen, where isVisible() would be false
    // in either case.
    QVERIFY(!four.LangDlg->LangCB->isHidden());
    QCOMPARE(four.LangDlg->LangCB->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(four.LangDlg->LangCB->itemText(2), QStringLiteral("Русский"));

    test::FormFixture one(false);
    // A list of a single language leaves nothing to choose, so the box is filled but hidden.
    one.Dir.Write("KeyB.txt", "Deutsch[00000407]\r\n");
    one.MakeStartDialog();
    QCOMPARE(one.LangDlg->LangCB->count(), 1);
    QVERIFY(one.LangDlg->LangCB->isHidden());
  }

  void TheStartDialogRefusesAMethodTheLanguageCannotCarry() {
    Shipped F;
    // Removed after the dialog was made, so the refusal shows that the lesson file is looked for
    // when OK is clicked.
    std::filesystem::remove(F.Dir.Path() / "EngKlekt.txt");
    TLangDlg& d = *F.LangDlg;
    d.LangCB->setCurrentIndex(0);
    d.DitCB->click();
    d.BitBtn1->click();
    QCOMPARE(d.result(), 0);
    QCOMPARE(F.Dialogs.Messages.size(), std::size_t{1});
    QVERIFY(
        QString::fromStdString(F.Dialogs.Messages[0])
            .contains(QStringLiteral("\"English\" lässt sich mit der Methode \"Klangbilder\"")));
    // Merkwörter does without that lesson file. The same dialog therefore accepts English on the
    // next OK, as method 0.
    d.MWCb->click();
    d.BitBtn1->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.LangMethod, 0);
  }

  // German at lesson 4 is kept while Russian starts at 1, then Russian at lesson 3 is kept while
  // German returns to 4. The kept files bear the first three letters of the language's name, so
  // each language has its own.
  void LanguageChangeThereAndBackKeepsBothRecords() {
    Shipped F(Record(3, 2, 1));
    F.Load();
    Progress(F.Form, 4, 2);
    const int plays = F.Form.S.Stat.PlayCount[2];

    F.ChooseLanguage = 2;
    // The fixture picks the language set in ChooseLanguage when the action opens the dialog.
    F.Form.Sprache1->trigger();
    QCOMPARE(F.File("CWKM-Deu.DAT"), Record(4, 2, 1));
    QCOMPARE(F.File("CWK.dat"), Record(1, 1, 2));
    QCOMPARE(F.Form.S.LangMethod, 2);
    QCOMPARE(F.Form.S.Course.CurLekt, 1);
    QCOMPARE(F.Form.S.Charset.MemoCharset, 204);
    const CodePage cyrillic = CodePageForLanguage(2);
    // The key string is held in the language's code page with one byte to a letter, so three bytes
    // from offset 12 are three keys. It must be cut before the conversion, as these letters take
    // two bytes each in UTF-8.
    QCOMPARE(
        QString::fromStdString(CodePageToUtf8(F.Form.S.Keys.KeyString.substr(12, 3), cyrillic)),
        QStringLiteral("йцу"));
    QCOMPARE(QString::fromStdString(CodePageToUtf8(F.Form.S.Charset.Chars.MerkList[1], cyrillic)),
             QStringLiteral("ай-ДА"));

    Progress(F.Form, 3, 1);
    F.ChooseLanguage = 1;
    F.Form.Sprache1->trigger();
    QCOMPARE(F.File("CWKM-Рус.DAT"), Record(3, 1, 2));
    QCOMPARE(F.File("CWK.dat"), Record(4, 2, 1));
    QCOMPARE(F.Form.S.LangMethod, 1);
    QCOMPARE(F.Form.S.Course.CurLekt, 4);
    QCOMPARE(F.Form.S.Stat.PlayCount[2], plays + 3);
    QVERIFY(F.Dialogs.Messages.empty());
    // Unlike a method switch, a change of language asks no question.
    QVERIFY(F.Dialogs.Questions.empty());
  }

  void ALanguageThatCannotBeUsedIsRefusedInTheDialog() {
    struct Case {
      const char* name;
      int choose;
      bool layoutMissing;
      const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"English without its lessons", 0, false, "Klangbilder"},
        {"Russian without its layout", 2, true, "Русский keyboard is not installed."},
    };
    for (const Case& c : cases) {
      Shipped F(Record(3, 2, 101));
      F.Load();
      // Done after Load(), and for both cases. It matters only to English, which needs the file
      // because the session is in Klangbilder; Russian fails on its layout alone.
      std::filesystem::remove(F.Dir.Path() / "EngKlekt.txt");
      if (c.layoutMissing) F.Layouts.Missing = {"00000419"};
      F.ChooseLanguage = c.choose;
      F.Form.Sprache1->trigger();
      QVERIFY2(F.Dialogs.Messages.size() == 1, c.name);
      QVERIFY2(QString::fromStdString(F.Dialogs.Messages[0]).contains(QString::fromUtf8(c.message)),
               c.name);
      QVERIFY2(F.File("CWK.dat") == Record(3, 2, 101), c.name);
      QVERIFY2(F.Form.S.LangMethod == 101, c.name);
    }
  }

  // Every shipped language under both methods, chosen in the start dialog as a new learner does.
  void EveryLanguageStartsUnderBothMethods() {
    for (int lang = 0; lang < 4; ++lang) {
      for (const bool klangbilder : {false, true}) {
        const QByteArray name =
            QByteArray::number(lang) + (klangbilder ? " Klangbilder" : " Merkwörter");
        Shipped F;
        // Goes through the same clicks as a user and hands the dialog's result back to Load(). A
        // refused OK would return 0 and leave its message for the check below.
        F.AnswerStartDialog = [&](TLangDlg& d) {
          d.LangCB->setCurrentIndex(lang);
          (klangbilder ? d.DitCB : d.MWCb)->click();
          d.BitBtn1->click();
          return d.result();
        };
        F.Load();
        // The first message goes into the failure text, so a language that does not load tells its
        // reason.
        const std::string said = F.Dialogs.Messages.empty() ? "" : F.Dialogs.Messages.front();
        QVERIFY2(said.empty(), name + ": " + said.c_str());
        QVERIFY2(F.Form.S.LangMethod == lang + (klangbilder ? 100 : 0), name);
        const std::string& keys = F.Form.S.Keys.KeyString;
        QVERIFY2(F.Form.S.Keys.ButtonCount == static_cast<int>(keys.size()), name);
        QVERIFY2(!F.Form.S.Course.NewChars.empty(), name);
        if (!klangbilder) {
          QVERIFY2(!F.Form.S.Charset.Chars.MerkList[1].empty(), name);
          // The checks below concern the lesson table, which matters under Klangbilder.
          continue;
        }
        const course::LessonTable& t = F.Form.S.Charset.Lessons;
        QVERIFY2(t.LastLekt >= 10, name);
        // Lessons count from 1. Each of their characters must be on the keyboard, or the learner
        // would have no key for it; both sides are compared as bytes of the language's code page.
        for (int k = 1; k <= t.LastLekt; ++k)
          for (const char c : t.LektTable[k])
            QVERIFY2(keys.find(c) != std::string::npos, name + " lesson " + QByteArray::number(k));
      }
    }
  }
};

QTEST_MAIN(SwitchTest)
#include "switch_test.moc"
