// The exercise runs as a learner goes through them on the real window, on the virtual clock and
// device: Start and Stop, the Test key, and the stages of presentation, hear and click, and the
// click test.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/controls.h"
#include "app/vclcolor.h"
#include "charset/morsebutton.h"
#include "store/progress.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

constexpr int kMnemonic = 1;       // German, Merkwörter
constexpr int kKlangbilder = 101;  // German, Klangbilder

std::string ProgressBytes(int lesson, int ub, int method) {
  const store::ProgressBytes b =
      store::EncodeProgress(store::SetProgress(lesson, ub, 60, 23, 30, 8, method));
  return std::string(b.begin(), b.end());
}

// A small course of our own under the Klangbilder method: lesson 1 brings "e" alone, lesson 2
// "a", then two at a time up to ten characters in lesson 6; "#" (shown as "ch") and "v" (the
// Test key's "...-") in lesson 7. The keyboard has no key for "y".
void WriteRunData(const test::TempDir& dir) {
  test::WriteSmallData(dir);
  dir.Write("Gerkb.txt", "1234\r\nqwe#\r\nasd\r\nxv\r\n.,?\xA7*$\r\n");
  dir.Write("Ger.txt",
            "easdqwxy1234#v.,?\xA7*$\r\n"
            "e.[eh]\r\na.-[a-kon]\r\ns...[si-ri-us]\r\nd-..[do-li-ne]\r\n"
            "q--.-[kon-ko-di-ot]\r\nw.--[wi-kon-to]\r\nx-..-[xo-di-di-ot]\r\n"
            "y-.--[yo-di-ko-ko]\r\n1.----\r\n2..---\r\n3...--\r\n4....-\r\n#----\r\nv...-\r\n"
            ".-.-.-\r\n,--..--\r\n?..--..\r\n\xA7-.-.-\r\n*........\r\n$...-.-\r\n");
  dir.Write("gerKlekt.txt", "e\r\na\r\nsd\r\nqw\r\nxy\r\n12\r\n#v\r\n.,?\r\n");
}

// A window started at a frontier position of its progress record, over the shipped data or
// the small course above.
struct Run : test::FormFixture {
  Run(int lekt, int ub, int method = kMnemonic, bool shipped = true) : test::FormFixture(false) {
    if (shipped)
      for (const auto& e : std::filesystem::directory_iterator(VELU_SOURCE_DATA))
        std::filesystem::copy_file(e.path(), Dir.Path() / e.path().filename());
    else
      WriteRunData(Dir);
    Dir.Write("CWK.dat", ProgressBytes(lekt, ub, method));
    MakeStartDialog();
    Load();
  }
  TAForm& W() { return Form; }
  RunState& R() { return Form.S.Run; }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void Start() { Click(Form.StartBtn); }
  TMorseButton* Big(int i) { return Form.S.Keys.NewCharButtons[i]; }
  TMorseButton* Key(char c) {
    const std::size_t p = Form.S.Keys.KeyString.find(c);
    return p == std::string::npos ? nullptr : Form.S.Keys.CharButtons[p + 1];
  }
  QString Panel(int i) { return Form.AStB->Panels[i]->text(); }

  // What the device played, in order: a Morse character by its character, a spoken file as
  // '~'. Each written buffer is matched against the sound of every character's pattern.
  struct Played {
    std::int64_t AtMs, EndMs;
    char c;
  };
  std::vector<Played> Plays() {
    const course::CharTable& t = Form.S.Charset.Chars;
    std::map<Pcm8, char> sounds;
    for (std::size_t i = 0; i < t.CharList.size(); ++i) {
      auto s = std::make_unique<sound::Signal>();
      sound::MakeSignal(*s, Form.S.Elements, t.CodeList[i + 1]);
      sounds.emplace(Pcm8(s->SignalBuf.begin(), s->SignalBuf.begin() + s->SignalLen),
                     t.CharList[i]);
    }
    std::vector<Played> out;
    for (const auto& w : Wave.WrittenBuffers()) {
      const auto it = sounds.find(w.Data);
      out.push_back({w.AtMs, w.EndMs, it == sounds.end() ? '~' : it->second});
    }
    return out;
  }
  std::string Sent() {
    std::string s;
    for (const Played& p : Plays()) s += p.c;
    return s;
  }
  // Advances until the device gets its next buffer (at most limitMs); false when none came.
  bool UntilNextPlay(std::int64_t limitMs = 20'000) {
    const std::size_t before = Wave.WrittenBuffers().size();
    for (std::int64_t t = 0; t < limitMs; ++t) {
      Clock.Advance(1);
      if (Wave.WrittenBuffers().size() > before) return true;
    }
    return false;
  }
  // Advances until the device is quiet again (the done report has come).
  void UntilQuiet() {
    while (Form.Wave.WavePlaying) Clock.Advance(1);
  }
  bool Idle() {
    return R().IdleMode && Form.StartBtn->text() == QLatin1String("Start") &&
           Form.RegPanel->isEnabled() && Form.SatzPanel->isEnabled() && Form.TestBtn->isEnabled() &&
           Form.SpNSB->isEnabled() && Form.TimerEvent == nullptr && !Form.ArbTimer.Enabled() &&
           Form.ImPanel->palette().color(QPalette::Window) == VclColor(0xFF0000);
  }
};

}  // namespace

class RunsTest : public QObject {
  Q_OBJECT
 private slots:
  // Start locks the course controls for the run and Stop gives them back, in every exercise.
  void StartLocksAndStopUnlocks() {
    struct Case {
      int lekt, ub;
      bool mpanel, bpanel;  // while running
    };
    const Case cases[] = {
        {2, 1, false, false}, {2, 2, true, false}, {2, 3, false, true}, {2, 4, false, false}};
    for (const Case& c : cases) {
      Run F(c.lekt, c.ub);
      const QByteArray where = "exercise " + QByteArray::number(c.ub);
      QVERIFY2(F.Idle(), where);
      F.Start();
      QVERIFY2(F.W().StartBtn->text() == QLatin1String("Stop"), where);
      QVERIFY2(!F.R().IdleMode, where);
      for (QWidget* w :
           {static_cast<QWidget*>(F.W().SatzPanel), static_cast<QWidget*>(F.W().RegPanel),
            static_cast<QWidget*>(F.W().TestBtn), static_cast<QWidget*>(F.W().WeiterBTN),
            static_cast<QWidget*>(F.W().SpNSB)})
        QVERIFY2(!w->isEnabled(), where + " " + w->objectName().toUtf8());
      QVERIFY2(F.W().ImPanel->palette().color(QPalette::Window) == VclColor(0x0000FF), where);
      if (c.ub == 1) QVERIFY2(F.W().MPanel->isEnabled(), where);  // the stage opens it again
      if (c.ub == 4) QVERIFY2(!F.W().BPanel->isEnabled(), where);
      F.Clock.Advance(300);
      F.Start();  // Stop
      QVERIFY2(F.Idle(), where);
      QVERIFY2(F.W().MPanel->isEnabled() == (c.ub <= 2), where);
      QVERIFY2(F.W().BPanel->isEnabled() == (c.ub >= 3), where);
      for (int i = 1; i <= 4; ++i) QVERIFY2(F.Big(i)->OnClick == &TAForm::FreiClick, where);
      // Nothing more sounds once the run is stopped.
      F.UntilQuiet();
      const std::size_t played = F.Wave.WrittenBuffers().size();
      F.Clock.Advance(30'000);
      QVERIFY2(F.Wave.WrittenBuffers().size() == played, where);
    }
  }

  // The Test key repeats "v" by the gap rule until its Stop; Start waits meanwhile.
  void TestKeyRepeatsItsCharacterUntilStop() {
    Run F(7, 4, kKlangbilder, false);
    F.W().ArbTimer.SetInterval(100);
    F.Click(F.W().TestBtn);
    QCOMPARE(F.W().TestBtn->text(), QStringLiteral("Stop"));
    QVERIFY(!F.W().StartBtn->isEnabled());
    QCOMPARE(F.R().TestKeyIndex, static_cast<int>(F.W().S.Keys.KeyString.find('v')) + 1);
    F.Clock.Advance(10'000);
    const std::vector<Run::Played> plays = F.Plays();
    QVERIFY(plays.size() >= 5);
    // "...-" is 999 ms; two dits and three times two dits of 199 ms follow.
    for (std::size_t i = 0; i < plays.size(); ++i) {
      QCOMPARE(plays[i].c, 'v');
      if (i > 0) QCOMPARE(plays[i].AtMs - plays[i - 1].AtMs, std::int64_t{999 + 2 * 99 + 3 * 199});
    }
    F.Click(F.W().TestBtn);
    QCOMPARE(F.W().TestBtn->text(), QStringLiteral("Test"));
    QVERIFY(F.W().StartBtn->isEnabled());
    QVERIFY(!F.R().TestKeyActive);
    QCOMPARE(F.R().TestKeyIndex, 0);
    F.UntilQuiet();
    const std::size_t played = F.Wave.WrittenBuffers().size();
    F.Clock.Advance(10'000);
    QCOMPARE(F.Wave.WrittenBuffers().size(), played);
    QVERIFY(F.Idle());
  }

  // Without a key whose pattern is "...-" the Test key plays nothing, and still stops.
  void TestKeyWithoutItsCharacterPlaysNothing() {
    Run F(2, 2);  // the German keyboard's "v" is there: take its pattern away
    for (int k = 1; k <= F.W().S.Keys.ButtonCount; ++k)
      if (F.W().S.Keys.CharButtons[k]->MZeichen.substr(1) == "...-")
        F.W().S.Keys.CharButtons[k]->MZeichen = "v";
    F.Click(F.W().TestBtn);
    QCOMPARE(F.R().TestKeyIndex, 0);
    F.Clock.Advance(5000);
    QVERIFY(F.Wave.WrittenBuffers().empty());
    F.Click(F.W().TestBtn);
    QVERIFY(F.Idle());
  }
};

QTEST_MAIN(RunsTest)
#include "runs_test.moc"
