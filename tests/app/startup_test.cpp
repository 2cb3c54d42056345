/*
 * Starts the main form over a temporary data folder and checks what a start asks, reads and
 * writes, in the session state, the widgets and the raw bytes of the files. A test puts files,
 * missing layouts and the dialog's answer into its fixture before Load(), which works from them.
 * Closing the form writes the progress and the statistics back, so a restart is played by closing
 * one fixture, copying its folder into a second and loading that. Expected records are built with
 * the store's encoder and compared byte for byte.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/progress.h"
#include "store/statistics.h"
#include "support/failingwrites.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

// A file that cannot be opened gives an empty string, which then fails the comparison with a
// record. Binary mode and stream buffer iterators keep line ends and white space as they are.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string ProgressBytes(int lesson, int ub, int speed, int tone, int spacing, int attack,
                          int method) {
  const store::ProgressBytes b =
      store::EncodeProgress(store::SetProgress(lesson, ub, speed, tone, spacing, attack, method));
  return std::string(b.begin(), b.end());
}

// Moves a closed session's data directory into a new window, as a restart of the program.
void CopyData(const test::TempDir& from, const test::TempDir& to) {
  // The iterator does not descend into subfolders. The first form must be closed before this runs,
  // otherwise the copy holds the state from before the session's changes.
  for (const auto& e : std::filesystem::directory_iterator(from.Path()))
    std::filesystem::copy_file(e.path(), to.Path() / e.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  // With no CWK.dat the dialog is shown once. The record written at this point has attack 8, while
  // a record written by closing holds the session's own value, which starts at 4.
  void FirstStartAsksForTheMethodAndWritesTheDefaults() {
    test::FormFixture F;
    F.Load();
    QCOMPARE(F.StartDialogShown, 1);
    QCOMPARE(F.Form.S.Course.CurLekt, 1);
    QCOMPARE(F.Form.S.Course.CurUb, 1);
    QCOMPARE(F.Form.S.Tone.Speed, 60);
    QCOMPARE(F.Form.TonTB->value(), 23);
    QCOMPARE(F.Form.S.Tone.Spacing, 30);
    QCOMPARE(F.Form.S.LangMethod, 1);  // German, "Merkwörter"
    QVERIFY(F.Form.MerkCB->isChecked() && !F.Form.MerkCB->isHidden());
    QVERIFY(F.Form.Klangbilder1->isEnabled() && !F.Form.Merkhilfe1->isEnabled());
    QCOMPARE(Bytes(F.Dir.File("CWK.dat")), ProgressBytes(1, 1, 60, 23, 30, 8, 1));
    QCOMPARE(F.Form.S.Charset.KeyRows[2], std::string("qwe"));
    QCOMPARE(F.Form.S.Charset.Chars.CharList.substr(0, 3), std::string("eas"));
    QCOMPARE(F.Form.S.Elements.DitLen, 1102);
    QVERIFY(F.Form.S.Run.IdleMode);
    QVERIFY(F.Dialogs.Messages.empty());
  }

  // A first start in a folder that takes no file (read-only, a full disk): each failed save is
  // told and the course comes up all the same.
  void AFirstStartWhereSavesFailStillLoadsTheCourse() {
    test::FormFixture F;
    {
      // The inner scope limits the failing writes to Load(). They end at its closing brace, so the
      // close further down can write.
      const test::FailingWrites noFiles;
      F.Load();
    }
    QCOMPARE(F.StartDialogShown, 1);
    // One message for each file, the progress first and the statistics second.
    QCOMPARE(F.Dialogs.Messages.size(), std::size_t(2));
    QVERIFY(F.Dialogs.Messages[0].find("CWK.dat") != std::string::npos);
    QVERIFY(F.Dialogs.Messages[1].find("Stat.dat") != std::string::npos);
    QCOMPARE(F.Form.S.Keys.ButtonCount, 18);
    QCOMPARE(F.Form.LektLabel->text(), QStringLiteral("1"));
    QVERIFY(F.Form.S.Run.IdleMode);
    // The close tries the record again, now that the folder takes it.
    F.Form.close();
    QCOMPARE(Bytes(F.Dir.File("CWK.dat")), ProgressBytes(1, 1, 60, 23, 30, 4, 1));
  }

  // Takes a record of lesson 3 through changed settings to a close, then loads the result in a
  // second form. The dialog count of 0 in both shows that a readable record replaces the question.
  void RestartRestoresTheSettingsOfTheLastRun() {
    test::FormFixture first;
    first.Dir.Write("CWK.dat", ProgressBytes(3, 2, 60, 23, 30, 8, 1));
    first.Load();
    QCOMPARE(first.StartDialogShown, 0);
    QCOMPARE(first.Form.S.Course.MaxLekt, 3);
    // The session moves on: a faster speed, a higher pitch, a wider spacing, a new frontier.
    first.Form.S.Tone.Speed = 85;
    // The pitch is changed through the slider, unlike the other values, and the record must take
    // it from there.
    first.Form.TonTB->setValue(12);
    first.Form.S.Tone.Spacing = 14;
    first.Form.S.Tone.Attack = 2;
    first.Form.S.Tone.Norm = 1;
    first.Form.S.Tone.Ratio = 40;
    first.Form.S.Course.MaxLekt = 4;
    first.Form.S.Course.MaxUb = 3;
    first.Form.S.Course.CurLekt = 2;  // the position is not stored, the frontier is
    first.Form.close();
    // The attack of 2 reaches the file, yet the second form starts with 4: the byte is written but
    // does not set the session.
    QCOMPARE(Bytes(first.Dir.File("CWK.dat")), ProgressBytes(4, 3, 85, 12, 14, 2, 1));

    // With false the folder has no language list and no dialog is made yet. The copy must come
    // before MakeStartDialog(), which reads that list.
    test::FormFixture second(false);
    CopyData(first.Dir, second.Dir);
    second.MakeStartDialog();
    second.Load();
    QCOMPARE(second.StartDialogShown, 0);
    QCOMPARE(second.Form.S.Tone.Speed, 85);
    QCOMPARE(second.Form.TonTB->value(), 12);
    QCOMPARE(second.Form.S.Tone.Spacing, 14);
    QCOMPARE(second.Form.S.Course.CurLekt, 4);
    QCOMPARE(second.Form.S.Course.MaxUb, 3);
    QCOMPARE(second.Form.UBLabel->text(), QStringLiteral("3"));
    // Norm, ratio and attack start at their designed values every time.
    QCOMPARE(second.Form.S.Tone.Norm, 0);
    QCOMPARE(second.Form.S.Tone.Ratio, 30);
    QCOMPARE(second.Form.S.Tone.Attack, 4);
  }

  void StatisticsSurviveARestartAndAMissingFile() {
    test::FormFixture F;
    F.Load();
    store::CountPlay(F.Form.S.Stat, 2);
    store::CountPlay(F.Form.S.Stat, 2);
    // With the file gone, the close has to write the counts from memory and create the file anew.
    std::filesystem::remove(F.Dir.File("Stat.dat"));
    F.Form.close();
    const std::string bytes = Bytes(F.Dir.File("Stat.dat"));
    // QCOMPARE leaves the test when the sizes differ, so the copy into the fixed-size buffer runs
    // only with exactly one record's length.
    QCOMPARE(bytes.size(), store::kStatRecBytes);
    store::StatBytes b;
    std::copy(bytes.begin(), bytes.end(), b.begin());
    QCOMPARE(store::DecodeStat(b).PlayCount[2], 2);

    test::FormFixture second(false);
    CopyData(F.Dir, second.Dir);
    second.MakeStartDialog();
    second.Load();
    QCOMPARE(second.Form.S.Stat.PlayCount[2], 2);
  }

  void MissingKeyboardLayoutClosesAndKeepsTheRecord() {
    test::FormFixture F;
    F.Dir.Write("CWK.dat", ProgressBytes(5, 4, 70, 20, 30, 8, 1));
    F.Layouts.Missing = {"00000407"};
    // Shown first, because a form that was never visible would pass the check for a closed one.
    F.Form.show();
    F.Load();
    QCOMPARE(F.Dialogs.Messages, std::vector<std::string>{"Keyboard layout is not installed"});
    QVERIFY(!F.Form.isVisible());
    // Only the attack changes, from 8 to the session's 4. Lesson 5, exercise 4 and speed 70
    // survive although the start was broken off.
    QCOMPARE(Bytes(F.Dir.File("CWK.dat")), ProgressBytes(5, 4, 70, 20, 30, 4, 1));
  }

  void ShortProgressRecordIsReportedAndKeptAside() {
    test::FormFixture F;
    // Three bytes, 5, 2 and 60, where a whole record has seven. The start reports it once, then
    // goes on as a first start with the dialog and the defaults.
    F.Dir.Write("CWK.dat", std::string("\x05\x02\x3c", 3));
    F.Load();
    QCOMPARE(F.Dialogs.Messages.size(), std::size_t{1});
    QCOMPARE(F.StartDialogShown, 1);
    QCOMPARE(Bytes(F.Dir.File("CWK.dat")), ProgressBytes(1, 1, 60, 23, 30, 8, 1));
    bool kept = false;
    // The name of the file kept aside is left open: any other file with the same three bytes will
    // do.
    for (const auto& e : std::filesystem::directory_iterator(F.Dir.Path()))
      kept |= e.path().filename() != "CWK.dat" && Bytes(e.path()) == std::string("\x05\x02\x3c", 3);
    QVERIFY(kept);
  }

  void StaleTemporaryFileOfACutSaveIsRemoved() {
    test::FormFixture F;
    F.Dir.Write("CWK.dat", ProgressBytes(5, 4, 70, 20, 30, 8, 1));
    const std::string stale = ".CWK.dat.tmp-99999999-0";  // of a process that is gone
    F.Dir.Write(stale, std::string("\x05\x04", 2));
    F.Load();
    // The leftover goes while the real record beside it is still read, as lesson 5 shows.
    QVERIFY(!std::filesystem::exists(F.Dir.Path() / stale));
    QCOMPARE(F.Form.S.Course.CurLekt, 5);
  }

  void RecordOutsideTheRangesIsBroughtIntoThem() {
    test::FormFixture F;
    // The length is given because the string holds zero bytes, at which a plain literal would end.
    // Lesson 200 becomes one past the last lesson, exercise 9 becomes 4, speed 255 becomes 150,
    // and the zeros for pitch and spacing rise to 4 and 10.
    F.Dir.Write("CWK.dat", std::string("\xC8\x09\xFF\x00\x00\x08\x01", 7));
    F.Load();
    QVERIFY(F.Dialogs.Messages.empty());
    QCOMPARE(F.Form.S.Course.CurLekt, F.Form.S.Course.LastLekt + 1);
    QCOMPARE(F.Form.S.Course.MaxLekt, F.Form.S.Course.LastLekt + 1);
    // The position after the last lesson has no number to show, so the label reads XX.
    QCOMPARE(F.Form.LektLabel->text(), QStringLiteral("XX"));
    QCOMPARE(F.Form.S.Course.CurUb, 4);
    QCOMPARE(F.Form.S.Tone.Speed, 150);
    QCOMPARE(F.Form.S.Tone.Spacing, 10);
    QCOMPARE(F.Form.TonTB->value(), 4);
  }

  void StartDialogChoosesMethodAndLanguage() {
    // The method is the language's index plus 100 for Klangbilder: German is 1 or 101, English 0
    // or 100.
    struct Case {
      const char* name;
      bool klangbilder;
      bool germanMissing;
      int method;
      int messages;
    };
    const Case cases[] = {
        {"Merkwörter, German", false, false, 1, 0},
        {"Klangbilder, German", true, false, 101, 0},
        {"German layout missing: the second OK takes English", false, true, 0, 1},
        {"Klangbilder, German layout missing", true, true, 100, 1},
    };
    for (const Case& c : cases) {
      test::FormFixture F;
      // English has lessons of its own; German has the German lesson file.
      F.Dir.Write("gerKlekt.txt", "eas\r\nqwd\r\n$*\r\n");
      F.Dir.Write("engklekt.txt", "as\r\nd\r\n$*\r\n");
      F.Dir.Write("Engkb.txt", "asd\r\n");
      F.Dir.Write("Eng.txt", "asd\r\na.-\r\ns...\r\nd-..\r\n");
      // The dialog already exists here, so it has to look for the layout when OK is clicked.
      if (c.germanMissing) F.Layouts.Missing = {"00000407"};
      TLangDlg& d = *F.LangDlg;
      QCOMPARE(d.LangCB->currentIndex(), 1);
      // OK stays disabled until a method is picked.
      QVERIFY(!d.BitBtn1->isEnabled());
      (c.klangbilder ? d.DitCB : d.MWCb)->click();
      QVERIFY(d.BitBtn1->isEnabled());
      d.BitBtn1->click();
      // A refused OK leaves the result at 0 and the dialog usable. The second click is then
      // accepted with English, without a new choice by the test.
      if (c.germanMissing) {
        QCOMPARE(d.result(), 0);
        QCOMPARE(QString::fromStdString(F.Dialogs.Messages.at(0)),
                 QStringLiteral("German keyboard is not installed."));
        d.BitBtn1->click();
      }
      QVERIFY2(d.result() == QDialog::Accepted, c.name);
      QVERIFY2(d.LangMethod == c.method, c.name);
      QVERIFY2(static_cast<int>(F.Dialogs.Messages.size()) == c.messages, c.name);
    }
  }

  void StartDialogIsCentredOnTheScreen() {
    struct Case {
      QRect Screen;
      QPoint At;
    };
    // Half the free space, rounded down: (800 - 387) / 2 gives 206 and (1080 - 187) / 2 gives 446.
    // A screen's own left edge is added, as in the third case.
    const Case cases[] = {
        {{0, 0, 800, 600}, {206, 206}},
        {{0, 0, 1920, 1080}, {766, 446}},
        {{1920, 0, 1280, 1024}, {1920 + 446, 418}},  // a second screen to the right
    };
    for (const Case& c : cases) QCOMPARE(CentredOn(c.Screen, QSize(387, 187)), c.At);

    // Wherever the main window stands, the dialog opens in the middle of the screen, as the
    // program makes it: a child of the main window.
    test::FormFixture F;
    // Put near the corner, so that a dialog centred on its parent would miss the expected place.
    F.Form.move(10, 20);
    F.Form.show();
    TLangDlg dlg(F.Data, F.Layouts, F.Dialogs, &F.Form);
    dlg.show();
    const QRect screen = F.Form.screen()->geometry();
    QCOMPARE(dlg.frameGeometry().topLeft(), CentredOn(screen, QSize(387, 187)));
    dlg.close();
  }

  void StartDialogWithoutLanguageList() {
    test::FormFixture F(false);
    F.MakeStartDialog();
    // The missing list is told with a message of a single space, and the dialog is still made,
    // with an empty box.
    QCOMPARE(F.Dialogs.Messages, std::vector<std::string>{" "});
    QCOMPARE(F.LangDlg->LangCB->count(), 0);
  }

  void FirstStartWithoutAnAnswerClosesWithoutWriting() {
    test::FormFixture F;
    F.AnswerStartDialog = [](TLangDlg&) { return int(QDialog::Rejected); };
    // Visible beforehand, so that the check below proves a close. As no record is left behind, the
    // next start asks again.
    F.Form.show();
    F.Load();
    QVERIFY(!F.Form.isVisible());
    QVERIFY(!std::filesystem::exists(F.Dir.File("CWK.dat")));
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
