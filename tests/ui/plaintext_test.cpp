// Plain-text practice as a learner uses it on the real window over the shipped keyboard: the
// text files, sending with and without "Direkt", the exam spelling, Loop, the replay of the
// whole text and of a selection, Stop in each of them, and leaving the mode.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <map>
#include <set>

#include "app/controls.h"
#include "app/conventions.h"
#include "charset/morsebutton.h"
#include "course/coursefiles.h"
#include "plaintext/sending.h"
#include "sound/signal.h"
#include "store/progress.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

using Lines = std::vector<std::string>;

std::string Cp(const char* utf8) { return Utf8ToCodePage(utf8, CodePage::Cp1252); }

const QString kNoText = QStringLiteral("Wählen Sie bitte einen anderen Text.");

// A window over the shipped data at exercise 4 of lesson 3, speed 60 "Paris" (a dit of 1102
// samples, 99 ms), with its own text files.
struct Klartext : test::FormFixture {
  explicit Klartext(int spacing = 10, int norm = 0) : test::FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    const store::ProgressBytes b =
        store::EncodeProgress(store::SetProgress(3, 4, 60, 23, spacing, 8, 1));
    Dir.Write("CWK.dat", std::string(b.begin(), b.end()));
    MakeStartDialog();
    Load();
    if (norm == 2) {
      Form.SpNSBDownClick(Form.SpNSB);  // Paris to Real, offered in exercise 4
      QCOMPARE_EQ(Form.SpNLb->text(), QStringLiteral("Real"));
    }
  }
  TAForm& W() { return Form; }
  // A text file: the heading, each text closed by an empty line, the closing line.
  void WriteTexts(const std::string& name, const std::vector<Lines>& texts) {
    std::string bytes = "Heading\r\n\r\n";
    for (const Lines& text : texts) {
      for (const std::string& line : text) bytes += line + "\r\n";
      bytes += "\r\n";
    }
    Dir.Write(name, bytes + "Ende\r\n");
  }
  void Enter() { Form.Klartext1->trigger(); }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void Start() { Click(Form.StartBtn); }
  std::string Memo() const {
    return Utf8ToCodePage(Form.GBMemo->toPlainText().toStdString(), CodePage::Cp1252);
  }
  plaintext::Selection Sel() const {
    const QTextCursor c = Form.GBMemo->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
  }
  const std::vector<VirtualWaveDevice::Written>& Buffers() const { return Wave.WrittenBuffers(); }
  // Runs until the Start button shows "Start" again (a text over, a replay ended).
  void RunToEnd() {
    for (int i = 0; i < 100000 && Form.StartBtn->text() != QLatin1String("Start"); ++i)
      Clock.Advance(10);
  }
  // Runs until another buffer has been written; false when none comes within a minute.
  bool NextBuffer() {
    const std::size_t n = Buffers().size();
    for (int i = 0; i < 60000 && Buffers().size() == n; ++i) Clock.Advance(1);
    return Buffers().size() > n;
  }
  // The characters the device played from buffer `from` on, decoded from the sound: a tone
  // longer than two dits is a dah.
  std::string Played(std::size_t from = 0) const {
    std::map<std::string, char> byPattern;
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k) {
      const std::string& mz = Form.S.Keys.CharButtons[k]->MZeichen;
      byPattern[mz.substr(1)] = mz[0];
    }
    const int dit = Form.S.Elements.DitLen;
    std::string played;
    for (std::size_t b = from; b < Buffers().size(); ++b) {
      const Pcm8& d = Buffers()[b].Data;
      std::string pattern;
      std::size_t i = 0;
      while (i < d.size()) {
        if (std::abs(d[i] - 128) <= 2) {
          ++i;
          continue;
        }
        std::size_t end = i, quiet = 0;
        for (std::size_t j = i; j < d.size() && quiet < std::size_t(dit / 2); ++j) {
          if (std::abs(d[j] - 128) <= 2) {
            ++quiet;
          } else {
            quiet = 0;
            end = j;
          }
        }
        pattern += end - i + 1 > std::size_t(2 * dit) ? '-' : '.';
        i = end + 1;
      }
      played += byPattern.count(pattern) ? byPattern[pattern] : '?';
    }
    return played;
  }
  int LetterGapMs() const { return 2 * (Form.S.Elements.DitLen * 1000 / 11025); }
  // The gap rule counts from the start of a character by its whole milliseconds, so a gap
  // after the end of the sound may come out one millisecond short.
  static bool GapIs(std::int64_t gapMs, int expectedMs) {
    if (gapMs == expectedMs || gapMs == expectedMs - 1) return true;
    qWarning("gap %lld ms, expected %d", static_cast<long long>(gapMs), expectedMs);
    return false;
  }
  int WordPauseMs() const {
    return plaintext::WordPauseMs(Form.S.Elements.DitLen, Form.S.Tone.Spacing);
  }
};

}  // namespace

class PlaintextTest : public QObject {
  Q_OBJECT
 private slots:
  // The layouts of a text file: what can be sent, and the message for a file without texts.
  void TextFileLayouts_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("texts");  // what may be sent, in lower case
    QTest::addColumn<QString>("message");    // for a text with nothing to send
    QTest::newRow("eight lines") << QByteArray("Heading\r\n\r\nAa\r\nBb\r\n\r\nCc\r\n\r\nLast\r\n")
                                 << QStringList{"aabb", "cc"} << QString();
    QTest::newRow("ends in an empty line")
        << QByteArray("Heading\r\n\r\nAa\r\n\r\nCc\r\n\r\n") << QStringList{"aa"} << QString();
    QTest::newRow("two empty lines in a row")
        << QByteArray("H\r\n\r\nAa\r\n\r\n\r\nCc\r\n\r\nLast\r\n") << QStringList{"aa", "cc"}
        << kNoText;
    QTest::newRow("a single empty line")
        << QByteArray("H\r\n\r\nAa\r\nLast\r\n") << QStringList{} << kNoText;
    QTest::newRow("blanks only") << QByteArray("H\r\n\r\n   \r\n \t \r\n\r\nLast\r\n")
                                 << QStringList{} << kNoText;
  }
  void TextFileLayouts() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    Klartext F;
    F.Dir.Write("QSOK.txt", file.toStdString());
    F.Enter();
    QVERIFY(F.W().S.Run.KlartextMode);
    std::set<QString> sent;
    bool told = false;
    for (int run = 0; run < 30; ++run) {
      F.Wave.ClearRecord();
      const std::size_t said = F.Dialogs.Messages.size();
      F.Start();
      F.RunToEnd();
      QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
      if (F.Dialogs.Messages.size() > said) {
        QCOMPARE(F.Dialogs.Messages.size(), said + 1);
        QCOMPARE(QString::fromStdString(F.Dialogs.Messages.back()), message);
        QVERIFY(F.Buffers().empty());
        told = true;
        continue;
      }
      sent.insert(QString::fromStdString(F.Played()));
    }
    QCOMPARE(sent, std::set<QString>(texts.begin(), texts.end()));
    QCOMPARE(told, !message.isEmpty());
  }

  void MissingFileGoesBackToTheCourse() {
    Klartext F;
    std::filesystem::remove(F.Dir.Path() / "Texte.txt");
    F.Enter();
    F.W().TextRB->setChecked(true);
    QCOMPARE(F.Dialogs.Messages, std::vector<std::string>{"File Texte.txt is not found"});
    QVERIFY(!F.W().S.Run.KlartextMode);
    QVERIFY(F.W().Lektion1->isChecked());
    QCOMPARE(F.W().WeiterBTN->text(), QStringLiteral("Weiter"));
    QVERIFY(F.W().KTextPanel->isHidden());
  }

  // Capitals as small letters, a line end and two spaces each one word pause; the memo shows
  // "*" or the characters while sending and the whole text at the end.
  void Sending_data() {
    QTest::addColumn<bool>("direkt");
    QTest::addColumn<QString>("whileSending");
    QTest::newRow("Direkt off") << false << QStringLiteral("** ** **");
    QTest::newRow("Direkt on") << true << QStringLiteral("ab cd ef");
  }
  void Sending() {
    QFETCH(bool, direkt);
    QFETCH(QString, whileSending);
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"AB  CD", "EF"}});
    F.Enter();
    F.W().DrcCB->setChecked(direkt);
    const store::StatRec statBefore = F.W().S.Stat;
    F.Start();
    F.Clock.Advance(1);
    QVERIFY(F.Buffers().empty());  // the lead-in waits one word pause
    for (int i = 0; i < 6; ++i) QVERIFY(F.NextBuffer());
    QCOMPARE(F.W().GBMemo->toPlainText(), whileSending);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Stop"));
    F.RunToEnd();
    QCOMPARE(F.Played(), std::string("abcdef"));
    // Each character sent counts as a play, as a click on its key does.
    for (const char c : std::string("abcdef")) {
      const int no = course::PosIn(c, F.W().S.Charset.Chars.CharList);
      QVERIFY(no > 0);
      QCOMPARE(F.W().S.Stat.PlayCount[no] - statBefore.PlayCount[no], 1);
    }
    const auto& b = F.Buffers();
    const int letter = F.LetterGapMs(), word = letter + F.WordPauseMs();
    const int gaps[] = {letter, word, letter, word, letter};
    for (int i = 0; i < 5; ++i) QVERIFY(F.GapIs(b[i + 1].AtMs - b[i].EndMs, gaps[i]));
    QCOMPARE(F.W().GBMemo->toPlainText(), QStringLiteral("ab cd ef "));
    QVERIFY(F.W().WeiterBTN->isEnabled());
    QCOMPARE(F.W().WeiterBTN->text(), QStringLiteral("Wieder."));
    QVERIFY(F.W().EDPanel->isEnabled());
    // The speed reached: six characters from the first one's start to the end of the text.
    const std::int64_t elapsed = b[5].EndMs + letter - b[0].AtMs;
    QCOMPARE(F.W().SkrLabel->text(), QString::number(plaintext::ReachedSpeed(6, elapsed)));
  }

  void DirektTypesProsignsInNotation() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{Cp("§ cq # $")}});
    F.Enter();
    F.W().DrcCB->setChecked(true);
    F.Start();
    QVERIFY(F.NextBuffer());
    QCOMPARE(F.W().GBMemo->toPlainText(), QStringLiteral("<KA>"));
    F.RunToEnd();
    QCOMPARE(F.Played(), Cp("§cq#$"));
    QCOMPARE(F.W().GBMemo->toPlainText(), QStringLiteral("<KA> cq # <SK> "));
  }

  void ExamSpelling_data() {
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("exam");
    QTest::addColumn<QString>("sent");
    QTest::newRow("Text, exam") << true << true << QStringLiteral("gruesse ae oe ch");
    QTest::newRow("Text") << true << false << QStringLiteral("grüße ä ö #");
    QTest::newRow("QSO, exam") << false << true << QStringLiteral("grüße ä ö #");
  }
  void ExamSpelling() {
    QFETCH(bool, text);
    QFETCH(bool, exam);
    QFETCH(QString, sent);
    Klartext F;
    for (const char* name : {"QSOK.txt", "Texte.txt"}) F.WriteTexts(name, {{Cp("Grüße ä ö #")}});
    F.Enter();
    if (text) F.W().TextRB->setChecked(true);
    F.W().IntCB->setChecked(exam);
    F.Start();
    F.RunToEnd();
    QString expected = sent;
    expected.remove(QLatin1Char(' '));
    QCOMPARE(F.Played(), Cp(expected.toUtf8().constData()));
    QCOMPARE(F.W().GBMemo->toPlainText(), sent + QLatin1Char(' '));
  }

  // Loop checks Direkt; the next text's first character follows the last one of a text after
  // the letter gap and eleven word pauses, and the memo is not refilled in between.
  void LoopSendsTextAfterText() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"ab"}});
    F.Enter();
    F.Click(F.W().LoopCB);
    QVERIFY(F.W().DrcCB->isChecked());
    F.Click(F.W().LoopCB);
    QVERIFY(F.W().DrcCB->isChecked());  // unchecking Loop leaves Direkt
    F.Click(F.W().LoopCB);
    F.Start();
    for (int i = 0; i < 4; ++i) QVERIFY(F.NextBuffer());
    QCOMPARE(F.Played(), std::string("abab"));
    const auto& b = F.Buffers();
    QVERIFY(F.GapIs(b[2].AtMs - b[1].EndMs, F.LetterGapMs() + 11 * F.WordPauseMs()));
    QCOMPARE(F.W().GBMemo->toPlainText(), QStringLiteral("ab"));
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Stop"));
    F.Start();  // Stop
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    F.Clock.Advance(60000);
    QCOMPARE(F.Buffers().size(), 4u);
  }

  // Stop while a text is sent ends it at once; the memo keeps what was typed.
  void StopWhileSending() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"abc def"}});
    F.Enter();
    F.Start();
    QVERIFY(F.NextBuffer());
    QVERIFY(F.NextBuffer());
    F.Start();
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    F.Clock.Advance(60000);
    QCOMPARE(F.Buffers().size(), 2u);
    QCOMPARE(F.W().GBMemo->toPlainText(), QStringLiteral("**"));
    QVERIFY(!F.W().WeiterBTN->isEnabled());
  }

  // "Wieder." replays the whole text with the mark on each character; a notation is one
  // step, and the marks after it stay aligned.
  void WholeTextReplayMarksEachCharacter() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"a * bc"}});
    F.Enter();
    F.Start();
    F.RunToEnd();
    QCOMPARE(F.Memo(), std::string("a <IRR> bc "));
    const std::size_t first = F.Buffers().size();
    F.Click(F.W().WeiterBTN);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Stop"));
    QVERIFY(!F.W().EDPanel->isEnabled());
    const plaintext::Selection marks[] = {{0, 1}, {2, 5}, {8, 1}, {9, 1}};
    for (const plaintext::Selection& m : marks) {
      QVERIFY(F.NextBuffer());
      QCOMPARE(F.Sel(), m);
    }
    F.RunToEnd();
    QCOMPARE(F.Played(first), std::string("a*bc"));
    QCOMPARE(F.Memo(), std::string("a <IRR> bc "));
    QVERIFY(F.W().WeiterBTN->isEnabled());
    QVERIFY(F.W().EDPanel->isEnabled());
  }

  // Stop during a replay ends it at the next step: the memo is filled again, or with Loop a
  // new text follows.
  void StopDuringWholeTextReplay_data() {
    QTest::addColumn<bool>("loop");
    QTest::newRow("memo refilled") << false;
    QTest::newRow("Loop") << true;
  }
  void StopDuringWholeTextReplay() {
    QFETCH(bool, loop);
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"abc def"}});
    F.Enter();
    F.Start();
    F.RunToEnd();
    F.W().LoopCB->setChecked(loop);
    F.Click(F.W().WeiterBTN);
    QVERIFY(F.NextBuffer());
    F.Start();  // Stop
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QVERIFY(F.W().TextRB->isEnabled());
    const std::size_t played = F.Buffers().size();
    F.Clock.Advance(10000);
    if (loop) {
      QVERIFY(F.Buffers().size() > played);  // the next text
      QVERIFY(!F.W().S.Run.RepeatPass);
    } else {
      QCOMPARE(F.Buffers().size(), played);
      QCOMPARE(F.Memo(), std::string("abc def "));
      QVERIFY(F.W().WeiterBTN->isEnabled());
    }
  }

  // A selection is widened to whole notations and replayed at once; afterwards it shows again
  // and "Wieder." repeats it. Lone brackets typed by the learner are taken as they stand.
  void SelectionReplay_data() {
    QTest::addColumn<QString>("memo");  // set by the learner after the text
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("wideStart");
    QTest::addColumn<int>("wideLength");
    QTest::addColumn<QByteArray>("played");
    // The text sent: "<KA> ab <SK> ".
    QTest::newRow("begins after the <") << QString() << 1 << 6 << 0 << 7
                                        << QByteArray(
                                               "\xA7"
                                               "ab");
    QTest::newRow("ends in <S") << QString() << 5 << 5 << 5 << 7 << QByteArray("ab$");
    QTest::newRow("the whole memo") << QString() << 0 << 13 << 0 << 13
                                    << QByteArray(
                                           "\xA7"
                                           "ab$");
    QTest::newRow("a lone < at the end")
        << QStringLiteral("ab <") << 0 << 4 << 0 << 4 << QByteArray("ab");
    QTest::newRow("a lone > at the start")
        << QStringLiteral("> ab") << 0 << 3 << 0 << 3 << QByteArray("a");
  }
  void SelectionReplay() {
    QFETCH(QString, memo);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, wideStart);
    QFETCH(int, wideLength);
    QFETCH(QByteArray, played);
    Klartext F;
    F.WriteTexts("QSOK.txt", {{Cp("§ ab $")}});
    F.Enter();
    F.Start();
    F.RunToEnd();
    QCOMPARE(F.Memo(), Cp("<KA> ab <SK> "));
    if (!memo.isEmpty()) F.W().GBMemo->setPlainText(memo);
    const QString speed = F.W().SkrLabel->text();
    for (int pass = 0; pass < 2; ++pass) {
      const std::size_t first = F.Buffers().size();
      if (pass == 0) {
        QTest::mousePress(F.W().GBMemo->viewport(), Qt::LeftButton);
        QTextCursor c = F.W().GBMemo->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        F.W().GBMemo->setTextCursor(c);
        QTest::mouseRelease(F.W().GBMemo->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(),
                            QPoint(5, 5));
      } else {
        F.Click(F.W().WeiterBTN);  // the restored selection again
      }
      QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Stop"));
      F.RunToEnd();
      QCOMPARE(F.Played(first), played.toStdString());
      QCOMPARE(F.Sel(), (plaintext::Selection{wideStart, wideLength}));
      QVERIFY(F.W().WeiterBTN->isEnabled());
      QVERIFY(F.W().EDPanel->isEnabled());
    }
    QCOMPARE(F.W().SkrLabel->text(), speed);  // a selection replay leaves the speed shown
  }

  void PlainClickStartsNothingAndWiederThenReplaysTheWholeText() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"ab cd"}});
    F.Enter();
    F.Start();
    F.RunToEnd();
    QTest::mouseClick(F.W().GBMemo->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(),
                      QPoint(5, 5));
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    const std::size_t first = F.Buffers().size();
    F.Clock.Advance(5000);
    QCOMPARE(F.Buffers().size(), first);
    F.Click(F.W().WeiterBTN);
    F.RunToEnd();
    QCOMPARE(F.Played(first), std::string("abcd"));
  }

  void StopDuringSelectionReplayRestoresTheSelection() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"abc def"}});
    F.Enter();
    F.Start();
    F.RunToEnd();
    QTextCursor c = F.W().GBMemo->textCursor();
    c.setPosition(1);
    c.setPosition(6, QTextCursor::KeepAnchor);
    F.W().GBMemo->setTextCursor(c);
    F.W().GBMemoMouseUp(F.W().GBMemo, Qt::LeftButton, Qt::KeyboardModifiers(), 0, 0);
    QVERIFY(F.NextBuffer());
    QCOMPARE(F.Sel(), (plaintext::Selection{1, 1}));
    F.Start();  // Stop
    const std::size_t played = F.Buffers().size();
    F.Clock.Advance(5000);
    QCOMPARE(F.Buffers().size(), played);
    QCOMPARE(F.Sel(), (plaintext::Selection{1, 5}));
    QVERIFY(F.W().WeiterBTN->isEnabled());
  }

  // Entering under "Real" goes on under "Codex"; a switch of file stops a replay and loads the
  // other file; "X" leaves for the course with all characters.
  void EnterSwitchAndLeave() {
    Klartext F(30, 2);
    F.WriteTexts("QSOK.txt", {{"ab"}});
    F.WriteTexts("Texte.txt", {{"cd"}});
    F.Click(F.W().KlTRB);
    QVERIFY(F.W().S.Run.KlartextMode);
    QVERIFY(F.W().Klartext1->isChecked());
    QCOMPARE(F.W().SpNLb->text(), QStringLiteral("Codex"));
    QCOMPARE(F.W().AStB->Panels[0]->text(), QStringLiteral("Klartext"));
    QVERIFY(F.W().IntCB->isEnabled());
    QVERIFY(!F.W().KTextPanel->isHidden());
    QCOMPARE(F.W().WeiterBTN->text(), QStringLiteral("Wieder."));
    // Only the listening icon shows.
    QVERIFY(!F.W().Hoer->isHidden());
    for (QLabel* icon : {F.W().Auspr, F.W().Mous, F.W().Schreib}) QVERIFY(icon->isHidden());
    F.Start();
    F.RunToEnd();
    F.Click(F.W().WeiterBTN);
    QVERIFY(F.NextBuffer());
    F.Click(F.W().TextRB);  // during the replay
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QCOMPARE(F.W().S.Text.TextFileName, std::string("Texte.txt"));
    QVERIFY(F.W().GBMemo->toPlainText().isEmpty());
    QVERIFY(!F.W().WeiterBTN->isEnabled());
    const std::size_t first = F.Buffers().size();
    F.Clock.Advance(5000);
    QCOMPARE(F.Buffers().size(), first);  // the replay is over
    F.Start();
    F.RunToEnd();
    QCOMPARE(F.Played(first), std::string("cd"));

    F.Click(F.W().SpeedButton1);
    QVERIFY(!F.W().S.Run.KlartextMode);
    QVERIFY(F.W().BuchRB->isChecked());  // the class of the lesson
    QVERIFY(F.W().Lektion1->isChecked());
    QVERIFY(F.W().KTextPanel->isHidden());
    QCOMPARE(F.W().WeiterBTN->text(), QStringLiteral("Weiter"));
    QCOMPARE(F.W().AStB->Panels[0]->text(), QStringLiteral("Lektionen"));
    QVERIFY(F.W().S.Run.IdleMode);
    QVERIFY(F.W().RegPanel->isEnabled());
    QVERIFY(F.W().BPanel->isEnabled());
  }

  // "X" on the memo of a writing run closes it; at the frontier the exercise counts as done,
  // unless the run began with the new characters.
  void CloseButtonAfterAWritingRun_data() {
    QTest::addColumn<bool>("introPending");
    QTest::newRow("at the frontier") << false;
    QTest::newRow("new characters first") << true;
  }
  void CloseButtonAfterAWritingRun() {
    QFETCH(bool, introPending);
    Klartext F;
    F.W().S.Run.NewCharIntroPending = introPending;
    F.W().S.Run.RepeatPass = true;
    F.W().SetIdleMode(false);
    F.W().StartBtn->setText(QStringLiteral("Prüfen"));
    F.W().EDPanel1->raise();
    F.W().EDPanel1->setEnabled(true);
    F.Click(F.W().SpeedButton1);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QCOMPARE(F.W().WeiterBTN->text(), QStringLiteral("Weiter"));
    QVERIFY(!F.W().S.Run.RepeatPass);
    QVERIFY(!F.W().S.Run.NewCharIntroPending);
    QCOMPARE(F.W().WeiterBTN->isEnabled(), !introPending);
    QCOMPARE(F.W().S.Run.UbDone, !introPending);
    QVERIFY(!F.W().EDPanel1->isEnabled());
    QVERIFY(F.W().S.Run.IdleMode);
    QVERIFY(!F.Wave.KeptOpen());  // the memo waited on a kept device
    QVERIFY(F.W().RegPanel->isEnabled());
  }

  // "X" during the check pass of a writing run closes the memo for good: the pass does not
  // come back to show it again.
  void CloseButtonDuringACheckPass() {
    Klartext F;
    F.W().TimerCB->setChecked(false);
    F.Start();
    for (int i = 0; i < 300000 && F.W().StartBtn->text() != QStringLiteral("Prüfen"); ++i)
      F.Clock.Advance(10);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Prüfen"));
    F.Start();  // the check pass
    QVERIFY(F.NextBuffer());
    QVERIFY(F.NextBuffer());
    F.Click(F.W().SpeedButton1);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    const std::size_t played = F.Buffers().size();
    F.Clock.Advance(120000);
    QCOMPARE(F.Buffers().size(), played);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QVERIFY(!F.W().S.Run.RepeatPass);
    QVERIFY(!F.W().EDPanel1->isEnabled());
  }

  // A switch of the text file while a text is sent (the program checks the radio button, the
  // learner cannot: both are locked then) or replayed stops it and loads the other file.
  void SwitchOfFileStopsTheText_data() {
    QTest::addColumn<bool>("replay");
    QTest::newRow("sending") << false;
    QTest::newRow("replay") << true;
  }
  void SwitchOfFileStopsTheText() {
    QFETCH(bool, replay);
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"abc def"}});
    F.WriteTexts("Texte.txt", {{"ghi"}});
    F.Enter();
    F.Start();
    if (replay) {
      F.RunToEnd();
      F.Click(F.W().WeiterBTN);
    }
    QVERIFY(F.NextBuffer());
    CheckWithHandler(F.W().TextRB);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    QCOMPARE(F.W().S.Text.TextFileName, std::string("Texte.txt"));
    QVERIFY(F.W().S.Run.KlartextMode);
    const std::size_t first = F.Buffers().size();
    F.Clock.Advance(10000);
    QCOMPARE(F.Buffers().size(), first);
    F.Start();
    F.RunToEnd();
    QCOMPARE(F.Played(first), std::string("ghi"));
  }

  void MenuLektionLeavesTheMode() {
    Klartext F;
    F.WriteTexts("QSOK.txt", {{"abc def ghi"}});
    F.Enter();
    F.Start();
    QVERIFY(F.NextBuffer());
    F.W().Lektion1->trigger();  // cuts the text off
    QVERIFY(!F.W().S.Run.KlartextMode);
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Start"));
    const std::size_t played = F.Buffers().size();
    F.Clock.Advance(10000);
    QCOMPARE(F.Buffers().size(), played);
  }
};

QTEST_MAIN(PlaintextTest)
#include "plaintext_test.moc"
