#pragma once

// A learner at the real window over the shipped data, on the virtual clock: the log's date
// set by hand, click runs answered, the groups of a writing run read back.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/controls.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "log/trainlog.h"
#include "store/progress.h"
#include "support/formfixture.h"

namespace velu::test {

using trainlog::kLogFileName;

// A window over the shipped data at an exercise of a German Merkwörter lesson; the log's
// clock of the day stands on the first of December.
struct Learner : FormFixture {
  explicit Learner(int ub, int lekt = 3, const std::function<void(const TempDir&)>& before = {})
      : FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    const store::ProgressBytes b =
        store::EncodeProgress(store::SetProgress(lekt, ub, 60, 23, 30, 8, 1));
    Dir.Write("CWK.dat", std::string(b.begin(), b.end()));
    if (before) before(Dir);
    MakeStartDialog();
    Load();
    Form.MerkCB->setChecked(false);
    Form.S.Log.Now = [this] { return Today; };
  }
  std::string Today = "2026-12-01 18:00:00";
  TAForm& W() { return Form; }
  const RunState& R() const { return Form.S.Run; }
  QString Panel(int i) const { return Form.AStB->Panels[i]->text(); }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void Start() { Click(Form.StartBtn); }
  bool LogFile() const { return std::filesystem::exists(Dir.Path() / kLogFileName); }
  std::vector<trainlog::RunRecord> Logged() {
    trainlog::TrainLog log(Dir.Path() / kLogFileName, 0);
    return log.Open() ? log.Runs() : std::vector<trainlog::RunRecord>{};
  }
  void RunToEnd() {
    for (int i = 0; i < 100'000 && Form.StartBtn->text() == QStringLiteral("Stop"); ++i)
      Clock.Advance(10);
  }
  // Answers a click run, each character right except the wrongAt-th asked (1-based; 0: none),
  // where another character of the lesson is clicked: WrongAsked and WrongGiven (the last).
  void Answer(int wrongAt) { Answer(std::set<int>{wrongAt}); }
  void Answer(const std::set<int>& wrongAt) {
    int answered = 0;
    for (int i = 0; i < 400'000 && !R().IdleMode; ++i) {
      Clock.Advance(1);
      if (Form.Wave.WavePlaying || R().ErrorReplay || R().RunStep == answered || R().RunStep < 1 ||
          R().RunStep > R().RunCount || Form.ArbTimer.Enabled())
        continue;
      answered = R().RunStep;
      TMorseButton* key = AskedKey();
      if (wrongAt.count(answered)) {
        WrongAsked = AskedChar();
        const std::string& chars = Form.S.Course.NewChars;
        WrongGiven = chars[0] == WrongAsked ? chars[1] : chars[0];
        key = Form.S.Course.CurUb == 2 ? Form.S.Keys.NewCharButtons[chars[0] == WrongAsked ? 2 : 1]
                                       : KeyOf(WrongGiven);
      }
      Click(key);
    }
  }
  char WrongAsked = 0, WrongGiven = 0;
  TMorseButton* KeyOf(char c) {
    return Form.S.Keys.CharButtons[course::PosIn(c, Form.S.Keys.KeyString)];
  }
  char AskedChar() const {
    const int j = R().RunSeq[R().RunStep];
    return Form.S.Course.CurUb == 2 ? Form.S.Keys.NewCharButtons[j]->Char()
                                    : Form.S.Charset.Chars.CharList[j - 1];
  }
  TMorseButton* AskedKey() {
    return Form.S.Course.CurUb == 2 ? Form.S.Keys.NewCharButtons[R().RunSeq[R().RunStep]]
                                    : KeyOf(AskedChar());
  }
  // The groups of the writing run just started, as the memo shows them.
  QStringList Groups() const {
    QStringList groups;
    const runs::WriteState& w = Form.S.Write;
    int step = 1;
    for (int g = 1; step <= w.WriteTotal; ++g) {
      QString group;
      for (int i = 0; i < w.GroupLens[g] && step <= w.WriteTotal; ++i, ++step)
        group += QString::fromStdString(CodePageToUtf8(
            std::string(1, Form.S.Keys.KeyString[R().RunSeq[step] - 1]), Form.LangCodePage()));
      groups << group;
    }
    return groups;
  }
  QColor MemoColor(int pos) const {
    QTextCursor c(Form.GBMemo->document());
    c.setPosition(pos + 1);
    return c.charFormat().foreground().color();
  }
};

}  // namespace velu::test
