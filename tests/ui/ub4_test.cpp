// The writing exercise as a learner runs it on the real window and the virtual clock: the
// groups with and without the countdown, their rhythm to the millisecond, the memo, the modes,
// continuous sending, the "Real" norm, the check pass and Stop in every state.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <map>
#include <set>

#include "app/controls.h"
#include "app/conventions.h"
#include "charset/morsebutton.h"
#include "course/coursefiles.h"
#include "files/codepage.h"
#include "runs/writing.h"
#include "sound/signal.h"
#include "sound/wpm.h"
#include "store/progress.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

// A window over the shipped data at exercise 4 of a German Merkwörter lesson.
struct Writing : test::FormFixture {
  explicit Writing(int lekt = 2, int spacing = 30, int speed = 60) : test::FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    const store::ProgressBytes b =
        store::EncodeProgress(store::SetProgress(lekt, 4, speed, 23, spacing, 8, 1));
    Dir.Write("CWK.dat", std::string(b.begin(), b.end()));
    MakeStartDialog();
    Load();
    CheckWithHandler(Form.MerkCB, false);
  }
  TAForm& W() { return Form; }
  void TimerBox(bool on) { CheckWithHandler(Form.TimerCB, on); }
  const RunState& R() const { return Form.S.Run; }
  const runs::WriteState& WS() const { return Form.S.Write; }
  const std::vector<VirtualWaveDevice::Written>& Sent() const { return Wave.WrittenBuffers(); }
  QString StartCaption() const { return Form.StartBtn->text(); }
  QString Panel(int i) const { return Form.AStB->Panels[i]->text(); }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void Start() { Click(Form.StartBtn); }
  // Runs the pass to its end ("Prüfen" again).
  void RunToEnd() {
    for (int i = 0; i < 100'000 && StartCaption() != QStringLiteral("Prüfen"); ++i)
      Clock.Advance(10);
  }
  // The character of key k as the memo shows it.
  QString KeyText(int k) const {
    return QString::fromStdString(
        CodePageToUtf8(std::string(1, Form.S.Keys.KeyString[k - 1]), Form.LangCodePage()));
  }
  int KeyOf(char c) const { return course::PosIn(c, Form.S.Keys.KeyString); }
  std::string PatternOf(int k) const { return Form.S.Keys.CharButtons[k]->MZeichen.substr(1); }
  // The run's characters in sending order.
  std::vector<int> Seq() const {
    return std::vector<int>(R().RunSeq.begin() + 1, R().RunSeq.begin() + 1 + WS().WriteTotal);
  }
  // The memo the first pass types for the run: groups of GroupLens, three spaces between,
  // five groups a line; with random lengths one space between.
  QString ExpectedMemo(bool random) const {
    QString memo;
    int inGroup = 0, group = 1, inLine = 0;
    for (int key : Seq()) {
      memo += KeyText(key);
      if (++inGroup < WS().GroupLens[group]) continue;
      inGroup = 0;
      ++group;
      if (random) {
        memo += QLatin1Char(' ');
      } else if (++inLine == 5) {
        memo += QLatin1Char('\n');
        inLine = 0;
      } else {
        memo += QStringLiteral("   ");
      }
    }
    return memo.trimmed();
  }
  // The keyboard's own enabled state of every key.
  std::vector<bool> KeysEnabled() const {
    std::vector<bool> on;
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k)
      on.push_back(Form.S.Keys.CharButtons[k]->OwnEnabled());
    return on;
  }
  bool InFront(QWidget* w) const { return w->parentWidget()->children().last() == w; }
};

// The pattern a written buffer sounds: what the keys hold, compared by their signals.
std::string PatternWritten(Writing& F, const VirtualWaveDevice::Written& w) {
  auto sig = std::make_unique<sound::Signal>();
  for (int k = 1; k <= F.W().S.Keys.ButtonCount; ++k) {
    sound::MakeSignal(*sig, F.W().S.Elements, F.PatternOf(k));
    if (w.Data.size() == static_cast<std::size_t>(sig->SignalLen) &&
        std::equal(w.Data.begin(), w.Data.end(), sig->SignalBuf.begin()))
      return F.PatternOf(k);
  }
  return "?";
}

}  // namespace

class Ub4Test : public QObject {
  Q_OBJECT
 private slots:
  void TenGroups_data() {
    QTest::addColumn<bool>("timerBox");
    QTest::newRow("countdown") << true;
    QTest::newRow("start and end signs") << false;
  }
  // Ten groups of five: the countdown or the signs, every character at the time the gap rule
  // and the group gap give it, the memo in two lines of five groups, the status panels.
  void TenGroups() {
    QFETCH(bool, timerBox);
    Writing F;
    F.TimerBox(timerBox);
    const std::vector<bool> keysBefore = F.KeysEnabled();
    const store::StatRec statBefore = F.W().S.Stat;
    const std::int64_t t0 = F.Clock.NowMs();
    F.Start();
    QCOMPARE(F.StartCaption(), QStringLiteral("Stop"));
    QCOMPARE(F.W().Label8->text(),
             QStringLiteral("Schreiben Sie bitte die gehörten Zeichen nieder!"));
    QCOMPARE(F.Panel(0), QStringLiteral("Zeichen:"));
    QCOMPARE(F.WS().WriteTotal, 50);
    if (timerBox) {
      for (const char* shown : {"5", "4", "3", "2", "1"}) {
        QVERIFY(!F.W().TimePanel->isHidden());
        QCOMPARE(F.W().TimePanel->text(), QLatin1String(shown));
        QVERIFY(F.Sent().empty());
        F.Clock.Advance(1000);
      }
      QVERIFY(F.W().TimePanel->isHidden());
      F.Clock.Advance(99);
      QVERIFY(F.Sent().empty());
      F.Clock.Advance(1);
      QCOMPARE(F.Sent().size(), 1u);
      QCOMPARE(F.Sent()[0].AtMs, t0 + 5100);
    } else {
      QVERIFY(F.W().TimePanel->isHidden());
      F.Clock.Advance(1000);
      QCOMPARE(F.Sent().size(), 1u);
      QCOMPARE(F.Sent()[0].AtMs, t0 + 1000);
      QCOMPARE(PatternWritten(F, F.Sent()[0]), std::string("-.-.-"));  // KA
    }
    F.RunToEnd();
    QVERIFY(!F.InFront(F.W().BPanel));
    QVERIFY(F.InFront(F.W().EDPanel1) && F.W().EDPanel1->isEnabled());
    QVERIFY(F.R().RepeatPass && !F.R().RunActive);
    QCOMPARE(F.Panel(0), QStringLiteral("Zeichen: 50/50"));
    QCOMPARE(F.W().GBMemo->toPlainText(), F.ExpectedMemo(false));
    QCOMPARE(F.W().GBMemo->toPlainText().count(QLatin1Char('\n')), 1);

    // Every character where the gap rule puts it after the one before, plus the group gap
    // between groups and around the signs.
    const std::vector<int> seq = F.Seq();
    std::vector<std::string> want;
    if (!timerBox) want.push_back("-.-.-");
    for (int k : seq) want.push_back(F.PatternOf(k));
    if (!timerBox) want.push_back(".-.-.");  // the end sign "+"
    const auto& sent = F.Sent();
    QCOMPARE(sent.size(), want.size());
    const int DitLen = F.W().S.Elements.DitLen;
    const int groupGap = runs::GroupGapMs(30, DitLen);
    const int first = timerBox ? 0 : 1;
    for (std::size_t i = 0; i < sent.size(); ++i) {
      QCOMPARE(PatternWritten(F, sent[i]), want[i]);
      if (i == 0) continue;
      const int PlayMs = sound::SamplesToMs(static_cast<long long>(sent[i - 1].Data.size()));
      const int index = static_cast<int>(i) - first;  // 0-based character of the run
      const bool groupStart = index % 5 == 0 || index == 50;
      QCOMPARE(sent[i].AtMs, sent[i - 1].AtMs + sound::GapMs(DitLen, 30, 0, PlayMs, 0) +
                                 (groupStart ? groupGap : 0));
    }
    const std::int64_t runMs =
        sent[first + 49].AtMs +
        sound::GapMs(DitLen, 30, 0,
                     sound::SamplesToMs(static_cast<long long>(sent[first + 49].Data.size())), 0) -
        sent[first].AtMs;
    QCOMPARE(F.W().SkrLabel->text(), QString::number(runs::CharsPerMinute(50, runMs)));
    QCOMPARE(F.Panel(2), QStringLiteral("Tempo: %1 (%2 WpM)")
                             .arg(F.W().SkrLabel->text())
                             .arg(QString::fromStdString(sound::WpmNumber(
                                 sound::WordsPerMinute(F.W().SkrLabel->text().toInt())))));
    QCOMPARE(F.W().ImPanel->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(F.KeysEnabled(), keysBefore);
    QCOMPARE(F.Clock.Pending(), 0u);  // the work timer waits for "Prüfen"
    // Each character of the groups counts as a play, as a click on its key does.
    std::map<int, int> plays;
    for (int k : seq)
      ++plays[course::PosIn(F.W().S.Keys.CharButtons[k]->MZeichen[0],
                            F.W().S.Charset.Chars.CharList)];
    for (const auto& [no, n] : plays) {
      QVERIFY(no > 0);
      QCOMPARE(F.W().S.Stat.PlayCount[no] - statBefore.PlayCount[no], n);
    }
  }

  void RandomLengthsGiveOneLine() {
    Writing F;
    F.Click(F.W().RadioButton2);
    F.TimerBox(true);
    F.Start();
    F.RunToEnd();
    const QString memo = F.W().GBMemo->toPlainText();
    QCOMPARE(memo, F.ExpectedMemo(true));
    QVERIFY(!memo.contains(QLatin1Char('\n')) && !memo.contains(QStringLiteral("  ")));
    std::set<int> lens;
    for (const QString& group : memo.split(QLatin1Char(' '))) lens.insert(group.size());
    QVERIFY(*lens.begin() >= 1 && *lens.rbegin() <= 9);
    QVERIFY(lens.size() > 3);
  }

  // x2 gives a selected character twice; "Nur" with two selected falls back to Normal, with
  // three gives only those.
  void Modes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("select");
    QTest::newRow("x2") << "x2"
                        << "et";
    QTest::newRow("Nur, two") << "Nur"
                              << "et";
    QTest::newRow("Nur, three") << "Nur"
                                << "eta";
  }
  void Modes() {
    QFETCH(QString, mode);
    QFETCH(QString, select);
    Writing F;
    F.Click(mode == QLatin1String("x2") ? F.W().x2RB : F.W().OnlyRB);
    for (QChar c : select) {
      F.Click(F.W().S.Keys.CharButtons[F.KeyOf(c.toLatin1())]);
      F.Clock.Advance(1000);
    }
    F.TimerBox(true);
    F.Wave.ClearRecord();
    F.Start();
    F.RunToEnd();
    std::string chars;
    for (int k : F.Seq()) chars += F.W().S.Keys.KeyString[k - 1];
    const std::string sel = select.toStdString();
    const bool selected2 = mode == QLatin1String("Nur") && sel.size() == 2;
    if (mode == QLatin1String("x2")) {
      for (std::size_t i = 0; i + 1 < chars.size();) {
        const bool isSel = sel.find(chars[i]) != std::string::npos;
        QVERIFY2(isSel ? chars[i + 1] == chars[i] : chars[i + 1] != chars[i], chars.c_str());
        if (isSel) QVERIFY2(i + 2 >= chars.size() || chars[i + 2] != chars[i], chars.c_str());
        i += isSel ? 2 : 1;
      }
      QVERIFY(F.W().x2RB->isChecked());
    } else if (selected2) {
      QVERIFY(F.W().NormalRB->isChecked());
      QVERIFY(std::set<char>(chars.begin(), chars.end()).size() > 3);
    } else {
      QCOMPARE(std::set<char>(chars.begin(), chars.end()), std::set<char>(sel.begin(), sel.end()));
      QVERIFY(F.W().OnlyRB->isChecked());
    }
    for (std::size_t i = 1; i < chars.size() && mode != QLatin1String("x2"); ++i)
      QVERIFY2(chars[i] != chars[i - 1], chars.c_str());
  }

  // "==": blocks of 250 without end; without the countdown the memo comes to the front after
  // the start sign, and the next block's first group stands apart from the last one.
  void ContinuousBlocks() {
    Writing F;
    F.TimerBox(false);
    for (int i = 0; i < 10; ++i) QTest::mouseClick(F.W().SpinButton6->UpButton, Qt::LeftButton);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("=="));
    F.Start();
    QCOMPARE(F.WS().WriteTotal, 250);
    QVERIFY(!F.InFront(F.W().EDPanel1));
    F.Clock.Advance(1000);  // the start sign
    QCOMPARE(F.Sent().size(), 1u);
    for (int i = 0; i < 1000 && F.Sent().size() < 2; ++i) F.Clock.Advance(10);
    QVERIFY(F.InFront(F.W().EDPanel1) && F.W().EDPanel1->isEnabled());
    QVERIFY(!F.W().GBMemo->testAttribute(Qt::WA_ForceDisabled));  // its panel keeps input out
    const std::vector<int> block1 = F.Seq();
    while (F.Sent().size() < 1 + 250 + 5) F.Clock.Advance(10);
    QCOMPARE(F.StartCaption(), QStringLiteral("Stop"));
    QVERIFY(F.R().RunActive);
    QCOMPARE(F.Panel(0), QStringLiteral("Zeichen: 5/250"));
    const QStringList lines = F.W().GBMemo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);  // ten lines of five groups, the new block's first group
    for (int i = 0; i < 10; ++i) QCOMPARE(lines[i].size(), 5 * 5 + 4 * 3);
    QCOMPARE(lines[10].size(), 5);
    QString first;
    for (int k = 1; k <= 5; ++k) first += F.KeyText(F.R().RunSeq[k]);
    QCOMPARE(lines[10], first);
    QVERIFY(F.Seq() != block1);  // a new draw
    F.Start();                   // Stop
    QCOMPARE(F.StartCaption(), QStringLiteral("Start"));
    QVERIFY(F.R().IdleMode);
  }

  // Fifty groups are the longest run that ends: 250 characters between the start and end signs,
  // then "Prüfen", as ten groups end.
  void FiftyGroupsEndWithTheEndSign() {
    Writing F;
    F.TimerBox(false);
    for (int i = 0; i < 8; ++i) QTest::mouseClick(F.W().SpinButton6->UpButton, Qt::LeftButton);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("50"));
    F.Start();
    QCOMPARE(F.WS().WriteTotal, 250);
    F.RunToEnd();
    QCOMPARE(F.StartCaption(), QStringLiteral("Prüfen"));
    QCOMPARE(F.Sent().size(), 1u + 250 + 1);
    QCOMPARE(PatternWritten(F, F.Sent().back()), std::string(".-.-."));  // the end sign "+"
    QCOMPARE(F.Panel(0), QStringLiteral("Zeichen: 250/250"));
    F.Clock.Advance(60'000);
    QCOMPARE(F.Sent().size(), 1u + 250 + 1);
  }

  // "Real": 50 characters at 60 Bpm last 50 s from the first one's start to the last one's end.
  void RealFitsTheRunToItsTime() {
    Writing F(2, 10, 60);
    QTest::mouseClick(F.W().SpNSB->UpButton, Qt::LeftButton);
    QTest::mouseClick(F.W().SpNSB->UpButton, Qt::LeftButton);
    QCOMPARE(F.W().S.Tone.Norm, 2);
    F.TimerBox(true);
    F.Start();
    std::vector<std::string_view> patterns;
    std::vector<std::string> keep;
    for (int k : F.Seq()) keep.push_back(F.PatternOf(k));
    for (const std::string& p : keep) patterns.push_back(p);
    const int DitLen = runs::RealDitLen(patterns, 10, 60);
    QCOMPARE(F.W().S.Elements.DitLen, DitLen);
    F.RunToEnd();
    const auto& sent = F.Sent();
    QCOMPARE(sent.size(), 50u);
    // The last character's sound without its closing dit of silence.
    const double endMs = sent.back().AtMs + (sent.back().Data.size() - DitLen) * 1000.0 / 11025;
    const double lengthMs = endMs - sent.front().AtMs;
    QVERIFY2(std::abs(lengthMs - 50'000) < 150, QByteArray::number(lengthMs));
    QCOMPARE(F.W().S.Elements.DitLen, DitLen);  // the run kept it
  }

  // The check pass: the same characters again, each highlighted in the memo as it sounds, the
  // separators and line breaks skipped.
  void CheckPass_data() {
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("timerBox");
    QTest::newRow("groups of five, signs") << false << false;
    QTest::newRow("groups of five, countdown") << false << true;
    QTest::newRow("random lengths") << true << true;
  }
  void CheckPass() {
    QFETCH(bool, random);
    QFETCH(bool, timerBox);
    Writing F;
    if (random) F.Click(F.W().RadioButton2);
    F.TimerBox(timerBox);
    F.Start();
    F.RunToEnd();
    const std::vector<VirtualWaveDevice::Written> firstPass = F.Sent();
    const QString memo = F.W().GBMemo->toPlainText();
    F.Wave.ClearRecord();
    F.Start();  // "Prüfen"
    QCOMPARE(F.StartCaption(), QStringLiteral("Stop"));
    QVERIFY(F.R().RunActive && F.R().RepeatPass);
    // Where each character stands in the memo.
    std::vector<int> at;
    for (int i = 0; i < memo.size(); ++i)
      if (memo[i] != QLatin1Char(' ') && memo[i] != QLatin1Char('\n')) at.push_back(i);
    QCOMPARE(static_cast<int>(at.size()), 50);
    std::size_t seen = 0;
    const std::size_t signs = timerBox ? 0 : 1;
    while (F.StartCaption() != QStringLiteral("Prüfen")) {
      F.Clock.Advance(1);
      if (F.Sent().size() == seen) continue;
      seen = F.Sent().size();
      if (seen <= signs || seen > signs + 50) continue;
      const QTextCursor c = F.W().GBMemo->textCursor();
      const int i = static_cast<int>(seen - signs - 1);
      QVERIFY2(c.selectionStart() == at[i] && c.selectionEnd() == at[i] + 1, QByteArray::number(i));
    }
    QCOMPARE(F.Sent().size(), firstPass.size());
    for (std::size_t i = 0; i < firstPass.size(); ++i)
      QVERIFY(F.Sent()[i].Data == firstPass[i].Data);
    QCOMPARE(F.W().GBMemo->toPlainText(), memo);
  }

  // Stop in each state of the run: before the groups the window is idle again at once; in
  // the check pass "Prüfen" comes back and the next check pass starts from the first character.
  void StopInEachState_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("countdown") << "countdown";
    QTest::newRow("start sign") << "start sign";
    QTest::newRow("sending") << "sending";
    QTest::newRow("block change") << "block change";
    QTest::newRow("end sign") << "end sign";
  }
  void StopInEachState() {
    QFETCH(QString, state);
    Writing F;
    F.TimerBox(state == QLatin1String("countdown"));
    if (state == QLatin1String("block change"))
      for (int i = 0; i < 10; ++i) QTest::mouseClick(F.W().SpinButton6->UpButton, Qt::LeftButton);
    const std::vector<bool> keysBefore = F.KeysEnabled();
    F.Start();
    std::size_t stopAt = 0;  // buffers written when Stop comes
    if (state == QLatin1String("countdown")) F.Clock.Advance(2500);
    if (state == QLatin1String("start sign")) F.Clock.Advance(500);
    if (state == QLatin1String("sending")) stopAt = 13;
    if (state == QLatin1String("block change")) stopAt = 1 + 250;
    if (state == QLatin1String("end sign")) stopAt = 52;
    while (F.Sent().size() < stopAt) F.Clock.Advance(1);
    F.Start();
    QCOMPARE(F.StartCaption(), QStringLiteral("Start"));
    QVERIFY(F.R().IdleMode && !F.R().RunActive);
    QVERIFY(F.W().TimePanel->isHidden());
    QCOMPARE(F.KeysEnabled(), keysBefore);
    F.Clock.Advance(60'000);
    QCOMPARE(F.Sent().size(), stopAt);
    QCOMPARE(F.StartCaption(), QStringLiteral("Start"));
  }

  void StopInTheCheckPass_data() {
    QTest::addColumn<bool>("timerBox");
    QTest::addColumn<int>("waitMs");     // from "Prüfen"
    QTest::addColumn<int>("stopAfter");  // buffers of the check pass
    QTest::addColumn<bool>("inGap");     // Stop between two sounds, not while one sounds
    QTest::newRow("countdown") << true << 2500 << 0 << false;
    QTest::newRow("start sign") << false << 0 << 0 << false;
    QTest::newRow("sending") << false << 0 << 9 << false;
    QTest::newRow("sending, in a gap") << false << 0 << 9 << true;
    QTest::newRow("sending, countdown") << true << 0 << 9 << false;
    QTest::newRow("end sign") << false << 0 << 52 << false;
  }
  void StopInTheCheckPass() {
    QFETCH(bool, timerBox);
    QFETCH(int, waitMs);
    QFETCH(int, stopAfter);
    QFETCH(bool, inGap);
    Writing F;
    F.TimerBox(timerBox);
    F.Start();
    F.RunToEnd();
    const std::vector<VirtualWaveDevice::Written> firstPass = F.Sent();
    F.Wave.ClearRecord();
    F.Start();  // "Prüfen"
    F.Clock.Advance(waitMs);
    while (F.Sent().size() < static_cast<std::size_t>(stopAfter) || (inGap && F.Wave.IsPlaying()))
      F.Clock.Advance(1);
    F.Start();  // Stop
    QCOMPARE(F.StartCaption(), QStringLiteral("Prüfen"));
    QVERIFY(!F.R().RunActive && F.R().RepeatPass);
    F.Clock.Advance(60'000);
    QCOMPARE(F.Sent().size(), static_cast<std::size_t>(stopAfter));  // nothing after Stop
    QCOMPARE(F.StartCaption(), QStringLiteral("Prüfen"));
    QCOMPARE(F.Clock.Pending(), 0u);
    QCOMPARE(F.W().TimePanel->text(), QStringLiteral("5"));

    // Another check pass from the first character.
    F.Wave.ClearRecord();
    F.Start();
    const std::size_t first = timerBox ? 0 : 1;
    while (F.Sent().size() < first + 1) F.Clock.Advance(1);
    QVERIFY(F.Sent()[first].Data == firstPass[first].Data);
    QCOMPARE(F.W().GBMemo->textCursor().selectionStart(), 0);
    QCOMPARE(F.W().GBMemo->textCursor().selectedText(), F.KeyText(F.R().RunSeq[1]));
    F.RunToEnd();
    QCOMPARE(F.Sent().size(), firstPass.size());
  }

  // After Weiter at the frontier the run begins with each new character as a group of five.
  void NewCharactersComeFirstAfterWeiter() {
    Writing F(2);
    F.W().S.Run.NewCharIntroPending = true;
    F.TimerBox(true);
    F.Start();
    std::string chars;
    for (int k : F.Seq()) chars += F.W().S.Keys.KeyString[k - 1];
    QCOMPARE(chars.substr(0, 20), std::string("iiiiiooooommmmmsssss"));
  }

  // A failing wave device ends the run with its message, in the first pass and in the check
  // pass alike; the next Start is a new run.
  void AFailingDeviceEndsTheRun() {
    Writing F;
    F.TimerBox(true);
    F.Start();
    F.RunToEnd();
    F.Start();  // "Prüfen"
    while (F.Sent().size() < 50 + 3) F.Clock.Advance(1);
    F.Wave.FailNextOpen();
    F.Clock.Advance(5000);
    QCOMPARE(F.Dialogs.Messages.size(), 1u);
    QCOMPARE(F.StartCaption(), QStringLiteral("Start"));
    QVERIFY(F.R().IdleMode && !F.R().RunActive && !F.R().RepeatPass);
    F.Start();
    QCOMPARE(F.StartCaption(), QStringLiteral("Stop"));
    F.Wave.FailNextOpen();
    F.Clock.Advance(5100);
    QCOMPARE(F.Dialogs.Messages.size(), 2u);
    QCOMPARE(F.StartCaption(), QStringLiteral("Start"));
    F.Clock.Advance(10'000);
    QCOMPARE(F.Sent().size(), 53u);
  }

  void AKeylessCharacterIsLeftOutWithOneMessage() {
    Writing F;
    F.W().S.Course.LektChars += "~";
    F.TimerBox(true);
    F.Start();
    QCOMPARE(F.Dialogs.Messages.size(), 1u);
    QVERIFY(F.Dialogs.Messages[0].ends_with("ausgelassen: ~"));
    QCOMPARE(F.StartCaption(), QStringLiteral("Stop"));
    F.RunToEnd();
    QVERIFY(!F.W().GBMemo->toPlainText().contains(QLatin1Char('~')));

    Writing G;
    G.W().S.Course.LektChars = std::string(1, '~');
    G.Start();
    QCOMPARE(G.Dialogs.Messages.size(), 2u);
    QCOMPARE(G.StartCaption(), QStringLiteral("Start"));
    QVERIFY(G.R().IdleMode);
    G.Clock.Advance(10'000);
    QVERIFY(G.Sent().empty());
  }
};

QTEST_MAIN(Ub4Test)
#include "ub4_test.moc"
