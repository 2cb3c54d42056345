// Sending practice as a learner uses it, through the window on the virtual clock: the keys
// pressed at chosen times, the sidetone heard on the virtual device, the line the decoder
// reads, the score of "Vorgabe", the turns of "Echo", the keys chosen and kept, the log's row.
#include "sending/sendwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <string>

#include "course/coursefiles.h"
#include "log/trainlog.h"
#include "sender.h"
#include "sending/sendchoice.h"
#include "support/formfixture.h"

using namespace velu;
using test::kDitMs;
using test::Sender;

namespace {

class SendingTest : public QObject {
  Q_OBJECT
 private slots:
  void freeSendingSoundsTheKeyAndReadsTheLine();
  void aSpeedUpIsReadAgainInTheLine();
  void vorgabeScoresTheLineAndLogsIt();
  void echoWaitsRepeatsWhenWrongAndGoesOnWhenRight();
  void paddlesKeyThroughTheKeyer();
  void keysAreChosenByPressingThemAndKept();
  void unusedItLeavesTheLogAlone();
  void escEndsTheChoosingThenClosesTheWindow();
};

void SendingTest::freeSendingSoundsTheKeyAndReadsTheLine() {
  Sender s;
  TSendWindow* w = s.Open();
  QVERIFY(w && w->isVisible());
  QCOMPARE(w->ExerciseCB->currentText(), QStringLiteral("Frei"));
  s.Space(true);  // not started: the key does nothing
  s.Space(false);
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  QVERIFY(w->Started());
  s.Clock.Advance(5000);  // a pause before the first mark is part of no line
  const std::int64_t first = s.Clock.NowMs();
  // A held key repeats: the repeats are ignored.
  s.Space(true);
  s.Clock.Advance(40);
  s.Space(false, true);
  s.Space(true, true);
  s.Clock.Advance(60);
  s.Space(false);
  s.Clock.Advance(700);  // a word gap
  std::vector<std::int64_t> edges = s.KeyText("paris pa");
  QCOMPARE(s.Decoded(), QStringLiteral("Gelesen: e paris pa"));  // as it is keyed
  for (const std::int64_t t : s.KeyText("ris")) edges.push_back(t);
  QCOMPARE(s.Decoded(), QStringLiteral("Gelesen: e paris paris"));
  QVERIFY(w->Lines().empty());
  s.Clock.Advance(3000);  // the pause ends the line
  QCOMPARE(w->Lines().size(), std::size_t{1});
  QCOMPARE(w->Lines()[0].front().Ms, 100.0);
  QVERIFY2(w->FiguresLabel->text().contains(QStringLiteral("wpm")),
           qPrintable(w->FiguresLabel->text()));
  QVERIFY(w->SessionLabel->text().startsWith(QStringLiteral("Sitzung (1 Zeilen)")));
  QVERIFY(w->ScoreLabel->text().isEmpty());

  // The sidetone, as the virtual device rendered it: each mark from the first period after
  // its key-down to its key-up's period and the release ramp.
  const Pcm8& live = s.Wave.LiveSound();
  const auto sampleAt = [&](std::int64_t ms) {
    return static_cast<std::size_t>(MsToSamples(ms - s.Wave.LiveStartMs()));
  };
  const auto period = static_cast<std::size_t>(MsToSamples(VirtualWaveDevice::kLivePeriodMs));
  const auto ramp = static_cast<std::size_t>(MsToSamples(DefaultTone::Attack));
  std::vector<std::int64_t> all = {first, first + 100};
  all.insert(all.end(), edges.begin(), edges.end());
  for (std::size_t k = 0; k + 1 < all.size(); k += 2) {
    const std::size_t down = sampleAt(all[k]), up = sampleAt(all[k + 1]);
    const auto sounding = [&](std::size_t from, std::size_t to) {
      return std::any_of(live.begin() + from, live.begin() + to, [](auto v) { return v != 128; });
    };
    const QByteArray row = QByteArray::number(static_cast<int>(k));
    QVERIFY2(!sounding(down - period, down), row);
    QVERIFY2(sounding(down, down + period + 2), row);
    QVERIFY2(sounding(up, up + period), row);
    QVERIFY2(!sounding(up + period + ramp, sampleAt(all[k + 1] + kDitMs)), row);
  }
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  QVERIFY(!w->Started());
}

void SendingTest::aSpeedUpIsReadAgainInTheLine() {
  Sender s;
  TSendWindow* w = s.Open();
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  s.KeyText("paris paris ");
  // Twice as fast: at first "ts" runs together into "h"; the characters that follow show the
  // new speed, and the line shows "ts" in its place.
  bool takenBack = false;
  QString before = s.Decoded();
  for (const char c : std::string("ts 590 es")) {
    s.KeyText(std::string(1, c), kDitMs / 2);
    if (!s.Decoded().startsWith(before)) takenBack = true;
    before = s.Decoded();
  }
  QVERIFY(takenBack);
  s.Clock.Advance(3000);  // the pause ends the line
  QCOMPARE(w->Lines().size(), std::size_t{1});
  QCOMPARE(s.Decoded(), QStringLiteral("Gelesen: paris paris ts 590 es"));
}

void SendingTest::vorgabeScoresTheLineAndLogsIt() {
  Sender s;
  s.Form.Protokoll1->trigger();
  TSendWindow* w = s.Open();
  s.Choose(w->ExerciseCB, 1);
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  const std::string target = w->TargetLine();
  QCOMPARE(target.size(), std::size_t{17});  // three groups of five
  QVERIFY(w->TargetLabel->isVisible());
  // The learner sends the target with its fourth character wrong.
  std::string sent = target;
  sent[3] = s.Other(target[3]);
  s.KeyText(sent);
  s.Clock.Advance(400);  // the last character's gap: the target is complete
  QCOMPARE(w->Lines().size(), std::size_t{1});
  QVERIFY2(w->ScoreLabel->text().endsWith(
               QStringLiteral("richtig 14, falsch 1, fehlend 0, zu viel 0 (93 %)")),
           qPrintable(w->ScoreLabel->text()));
  QVERIFY(w->TargetLine() != target);  // the next line is drawn

  trainlog::TrainLog log(s.Dir.Path() / trainlog::kLogFileName, 0);
  QVERIFY(log.Open());
  const std::vector<trainlog::SendingLineRow> rows = log.SendingLines();
  QCOMPARE(rows.size(), std::size_t{1});
  QCOMPARE(rows[0].Exercise, std::string("Vorgabe"));
  QCOMPARE(rows[0].Target, CodePageToUtf8(target, s.Form.LangCodePage()));
  QCOMPARE(rows[0].Decoded, CodePageToUtf8(sent, s.Form.LangCodePage()));
  QCOMPARE(rows[0].Time, s.Today);
  QVERIFY(rows[0].Figures.Marks > 0);

  // A line of the texts in place of the groups: words of Texte.txt, capitals as small letters.
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  s.Choose(w->SourceCB, 1);
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  const QString line = QString::fromLatin1(w->TargetLine());  // the German code page
  QVERIFY(line.size() >= 20);
  QFile file(QString::fromStdString((s.Dir.Path() / "Texte.txt").string()));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString texts = QString::fromLatin1(file.readAll()).toLower();
  for (const QString& word : line.split(' ')) QVERIFY2(texts.contains(word), qPrintable(word));
}

void SendingTest::echoWaitsRepeatsWhenWrongAndGoesOnWhenRight() {
  Sender s;
  TSendWindow* w = s.Open();
  s.Choose(w->ExerciseCB, 2);
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  const std::string group = w->TargetLine();
  QCOMPARE(group.size(), std::size_t{5});
  // The program sends the group at the set speed: its marks sound from the next period.
  s.Clock.Advance(60'000);  // the learner takes a minute before the first element
  QVERIFY(w->EchoLabel->text().isEmpty());
  QVERIFY(w->Lines().empty());
  const Pcm8& live = s.Wave.LiveSound();
  int marks = 0;
  for (std::size_t i = 1; i < live.size(); ++i) marks += live[i - 1] == 128 && live[i] != 128;
  QVERIFY(marks > 0);

  std::string wrong = group;
  wrong[4] = s.Other(group[4]);
  s.KeyText(wrong);
  s.Clock.Advance(400);
  QVERIFY2(w->EchoLabel->text().startsWith(QStringLiteral("Gegeben: ")),
           qPrintable(w->EchoLabel->text()));
  QVERIFY(w->EchoLabel->text().contains(QStringLiteral("zurück: ")));
  QCOMPARE(w->TargetLine(), group);  // the same group again
  s.Clock.Advance(20'000);
  s.KeyText(group);
  s.Clock.Advance(400);
  QCOMPARE(w->EchoLabel->text(), QStringLiteral("Richtig."));
  QCOMPARE(w->Lines().size(), std::size_t{2});
  QVERIFY(w->TargetLine() != group);
}

void SendingTest::paddlesKeyThroughTheKeyer() {
  Sender s;
  TSendWindow* w = s.Open();
  s.Choose(w->ModeCB, 1);  // Squeeze A: Left Ctrl dit, Right Ctrl dah
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  const auto paddle = [&](bool dah, bool down) {
    s.KeyEvent(down, Qt::Key_Control,
               dah ? sending::kNativeControlRight : sending::kNativeControlLeft);
  };
  // "a": dit, with the dah paddle closed during it; both let go during the dah. Then "n".
  paddle(false, true);
  s.Clock.Advance(30);
  paddle(true, true);
  s.Clock.Advance(30);
  paddle(false, false);
  s.Clock.Advance(250);
  paddle(true, false);
  s.Clock.Advance(600);
  paddle(true, true);
  s.Clock.Advance(30);
  paddle(false, true);
  s.Clock.Advance(30);
  paddle(true, false);
  s.Clock.Advance(300);
  paddle(false, false);
  s.Clock.Advance(4000);
  QCOMPARE(w->Lines().size(), std::size_t{1});
  QCOMPARE(s.Decoded(), QStringLiteral("Gelesen: an"));
  // Each element exactly as long as the program's own.
  const sending::KeyedLine& line = w->Lines()[0];
  QCOMPARE(line.size(), std::size_t{7});
  const double dit = s.Form.S.Elements.DitLen * 1000.0 / kSampleRate;
  const double dah = s.Form.S.Elements.DahLen * 1000.0 / kSampleRate;
  const double want[] = {dit, dit, dah, 0, dah, dit, dit};
  for (std::size_t k = 0; k < line.size(); ++k)
    if (k != 3) QCOMPARE(line[k].Ms, want[k]);
}

void SendingTest::keysAreChosenByPressingThemAndKept() {
  Sender s;
  s.Form.Protokoll1->trigger();
  TSendWindow* w = s.Open();
  QCOMPARE(w->StraightBtn->text(), QStringLiteral("&Handtaste: Leertaste"));
  QTest::mouseClick(w->StraightBtn, Qt::LeftButton);
  QCOMPARE(w->StraightBtn->text(), QStringLiteral("&Handtaste: Taste drücken…"));
  s.KeyEvent(true, Qt::Key_K);
  s.KeyEvent(false, Qt::Key_K);
  QCOMPARE(w->StraightBtn->text(), QStringLiteral("&Handtaste: K"));
  s.Choose(w->ModeCB, 2);
  s.Choose(w->PairCB, 1);
  QCOMPARE(w->DitBtn->text(), QStringLiteral("P&unkt: ["));
  QCOMPARE(w->DahBtn->text(), QStringLiteral("S&trich: ]"));
  sending::SendChoice want;
  want.Straight = {Qt::Key_K, 0};
  want.Mode = sending::KeyMode::SqueezeB;
  want.Dit = {Qt::Key_BracketLeft, 0};
  want.Dah = {Qt::Key_BracketRight, 0};
  QCOMPARE(s.Form.S.Send == want, true);
  trainlog::TrainLog log(s.Dir.Path() / trainlog::kLogFileName, 0);
  QVERIFY(log.Open());
  QCOMPARE(sending::SendChoiceOfSetting(log.Setting("sending").value_or("")) == want, true);
  {
    // The next start brings them back.
    Sender next([&](const test::TempDir& dir) {
      std::filesystem::copy_file(s.Dir.Path() / trainlog::kLogFileName,
                                 dir.Path() / trainlog::kLogFileName);
    });
    QCOMPARE(next.Form.S.Send == want, true);
    QCOMPARE(next.Open()->DitBtn->text(), QStringLiteral("P&unkt: ["));
  }
  // The chosen key keys; Space no longer does.
  s.Choose(w->ModeCB, 0);
  QTest::mouseClick(w->StartBtn, Qt::LeftButton);
  s.Space(true);
  s.Clock.Advance(100);
  s.Space(false);
  s.KeyEvent(true, Qt::Key_K);
  s.Clock.Advance(300);
  s.KeyEvent(false, Qt::Key_K);
  s.Clock.Advance(3000);
  QCOMPARE(w->Lines().size(), std::size_t{1});
  QCOMPARE(w->Lines()[0].size(), std::size_t{1});
  QCOMPARE(s.Decoded(), QStringLiteral("Gelesen: t"));
}

void SendingTest::unusedItLeavesTheLogAlone() {
  Sender s;
  s.Form.Protokoll1->trigger();
  s.Form.Mitschreiben1->trigger();  // the menu's choices are saved
  QVERIFY(!s.Form.SendWindow);
  trainlog::TrainLog log(s.Dir.Path() / trainlog::kLogFileName, 0);
  QVERIFY(log.Open());
  QCOMPARE(log.Setting("typed-copy").value_or(""), std::string("1"));
  QVERIFY(!log.Setting("sending"));
}

void SendingTest::escEndsTheChoosingThenClosesTheWindow() {
  Sender s;
  TSendWindow* w = s.Open();
  QTest::mouseClick(w->StraightBtn, Qt::LeftButton);
  s.KeyEvent(true, Qt::Key_Escape);
  s.KeyEvent(false, Qt::Key_Escape);
  QCOMPARE(w->StraightBtn->text(), QStringLiteral("&Handtaste: Leertaste"));
  QVERIFY(w->isVisible());
  s.KeyEvent(true, Qt::Key_Escape);
  QVERIFY(!w->isVisible());
}

}  // namespace

QTEST_MAIN(SendingTest)
#include "sendwindow_test.moc"
