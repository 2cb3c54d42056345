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
#include <set>

#include "app/controls.h"
#include "app/display.h"
#include "charset/morsebutton.h"
#include "course/lesson.h"
#include "sound/waveout.h"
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
// "a", then two at a time up to ten characters in lesson 6; lesson 7 brings "#" (the "ch" key),
// "v" (the Test key's "...-") and "4", which has no key on this keyboard.
void WriteRunData(const test::TempDir& dir) {
  test::WriteSmallData(dir);
  dir.Write("Gerkb.txt", "123\r\nqwe#\r\nasd\r\nyxv\r\n.,?\xA7*$\r\n");
  dir.Write("Ger.txt",
            "easdqwxy1234#v.,?\xA7*$\r\n"
            "e.[eh]\r\na.-[a-kon]\r\ns...[si-ri-us]\r\nd-..[do-li-ne]\r\n"
            "q--.-[kon-ko-di-ot]\r\nw.--[wi-kon-to]\r\nx-..-[xo-di-di-ot]\r\n"
            "y-.--[yo-di-ko-ko]\r\n1.----\r\n2..---\r\n3...--\r\n4....-\r\n#----\r\nv...-\r\n"
            ".-.-.-\r\n,--..--\r\n?..--..\r\n\xA7-.-.-\r\n*........\r\n$...-.-\r\n");
  dir.Write("gerKlekt.txt", "e\r\na\r\nsd\r\nqw\r\nxy\r\n12\r\n#v4\r\n.,?\r\n");
}

// A window started at a frontier position of its progress record, over the shipped data or
// the small course above.
struct Run : test::FormFixture {
  // lekt 0: a first start, without a progress record; the start dialog is answered.
  Run(int lekt, int ub, int method = kMnemonic, bool shipped = true) : test::FormFixture(false) {
    if (shipped)
      Dir.CopyFrom(VELU_SOURCE_DATA);
    else
      WriteRunData(Dir);
    if (lekt > 0) Dir.Write("CWK.dat", ProgressBytes(lekt, ub, method));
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
  int NewCount() const { return static_cast<int>(Form.S.Course.NewChars.size()); }
  int BigOf(char c) {
    for (int i = 1; i <= NewCount(); ++i)
      if (Big(i)->Char() == c) return i;
    return 0;
  }
  // The big buttons lit by their own state, as the learner sees them, e.g. "--x".
  std::string Lit() {
    std::string s;
    for (int i = 1; i <= NewCount(); ++i) s += Big(i)->OwnEnabled() ? Big(i)->Char() : '-';
    return s;
  }
  // The keys offered by their own state.
  std::string OwnKeys() {
    std::string s;
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k)
      if (Form.S.Keys.CharButtons[k]->OwnEnabled()) s += Form.S.Keys.CharButtons[k]->Char();
    return s;
  }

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
  // Answers every character of a click run rightly, on the big buttons or the keyboard, until
  // the run is over.
  void AnswerAll() {
    while (!R().IdleMode && UntilNextPlay()) {
      UntilQuiet();
      const char c = Plays().back().c;
      Click(Form.S.Course.CurUb == 2 ? Big(BigOf(c)) : Key(c));
    }
    Clock.Advance(1000);
  }
  // Every character the device sent since the counts were before, asked or replayed, counts
  // as a play of its character.
  bool PlaysCounted(const store::StatRec& before) {
    std::map<int, int> sent;
    for (const Played& p : Plays())
      if (p.c != '~') ++sent[course::PosIn(p.c, Form.S.Charset.Chars.CharList)];
    for (int no = 1; no <= store::kStatChars; ++no)
      if (Form.S.Stat.PlayCount[no] - before.PlayCount[no] != sent[no]) return false;
    return !sent.empty();
  }
  bool Idle() {
    return R().IdleMode && Form.StartBtn->text() == QLatin1String("Start") &&
           Form.RegPanel->isEnabled() && Form.SatzPanel->isEnabled() && Form.TestBtn->isEnabled() &&
           Form.SpNSB->isEnabled() && Form.TimerEvent == nullptr && !Form.ArbTimer.Enabled() &&
           Form.ImPanel->palette().color(QPalette::Window) == ToQColor(0xFF0000);
  }
};

// The result panel after a click run: a pass says only that, a failure names the wrong clicks
// after a dash, each pair once where it first came and with its count when it came again.
bool WrongClicksShown(const QString& panel, const QString& result, bool passed,
                      const QStringList& wrongClicks) {
  if (passed) return panel == result;
  QStringList shown;
  for (const QString& w : wrongClicks)
    if (!shown.contains(w)) shown << w;
  for (QString& w : shown)
    if (const qsizetype n = wrongClicks.count(w); n > 1) w += QStringLiteral(" (%1\u00D7)").arg(n);
  return panel == result + QStringLiteral(" \u2013 ") + shown.join(QStringLiteral(", "));
}

}  // namespace

class RunsTest : public QObject {
  Q_OBJECT
 private slots:
  // Start locks the course controls for the run and Stop gives them back, in every exercise.
  void StartLocksAndStopUnlocks() {
    for (const int ub : {1, 2, 3, 4}) {
      Run F(2, ub);
      const QByteArray where = "exercise " + QByteArray::number(ub);
      QVERIFY2(F.Idle(), where);
      QVERIFY2(F.Wave.StartsPromptly(), where);  // a key sounds at once
      F.Start();
      QVERIFY2(F.W().StartBtn->text() == QLatin1String("Stop"), where);
      QVERIFY2(!F.R().IdleMode, where);
      QVERIFY2(F.Wave.KeptOpen(), where);         // no pause of the run waits for the device
      QVERIFY2(!F.Wave.StartsPromptly(), where);  // the run keeps its rhythm
      for (QWidget* w :
           {static_cast<QWidget*>(F.W().SatzPanel), static_cast<QWidget*>(F.W().RegPanel),
            static_cast<QWidget*>(F.W().TestBtn), static_cast<QWidget*>(F.W().WeiterBTN),
            static_cast<QWidget*>(F.W().SpNSB)})
        QVERIFY2(!w->isEnabled(), where + " " + w->objectName().toUtf8());
      QVERIFY2(F.W().ImPanel->palette().color(QPalette::Window) == ToQColor(0x0000FF), where);
      if (ub == 1) QVERIFY2(F.W().MPanel->isEnabled(), where);  // the stage opens it again
      if (ub == 4) QVERIFY2(!F.W().BPanel->isEnabled(), where);
      F.Clock.Advance(300);
      F.Start();  // Stop
      QVERIFY2(F.Idle(), where);
      QVERIFY2(!F.Wave.KeptOpen(), where);
      QVERIFY2(F.Wave.StartsPromptly(), where);
      QVERIFY2(F.W().MPanel->isEnabled() == (ub <= 2), where);
      QVERIFY2(F.W().BPanel->isEnabled() == (ub >= 3), where);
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
    QVERIFY(F.Wave.KeptOpen() && !F.Wave.StartsPromptly());  // the repeats keep their rhythm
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
    QVERIFY(!F.Wave.KeptOpen() && F.Wave.StartsPromptly());
  }

  // Without a key whose pattern is "...-" the Test key plays nothing, and still stops.
  void TestKeyWithoutItsCharacterPlaysNothing() {
    Run F(2, 2);  // the German keyboard's "v" is there: take its pattern away
    for (int k = 1; k <= F.W().S.Keys.ButtonCount; ++k)
      if (F.W().S.Keys.CharButtons[k]->MZeichen.substr(1) == "...-")
        F.W().S.Keys.CharButtons[k]->MZeichen.resize(1);
    F.Click(F.W().TestBtn);
    QCOMPARE(F.R().TestKeyIndex, 0);
    F.Clock.Advance(5000);
    QVERIFY(F.Wave.WrittenBuffers().empty());
    F.Click(F.W().TestBtn);
    QVERIFY(F.Idle());
  }
  // Stage 1: each new character six times, lit alone; after each play it goes dark, 1.5 s later
  // it lights up, 1.5 s after that it sounds again.
  void PresentationPlaysEachNewCharacterSixTimes() {
    struct Case {
      const char* what;
      int lekt, method;
      bool shipped, merkwort;
      const char* newChars;
    };
    const Case cases[] = {
        {"three, with Merkwort", 6, kMnemonic, true, true, "cvj"},
        {"three, without Merkwort", 6, kMnemonic, true, false, "cvj"},
        {"one, Klangbilder", 1, kKlangbilder, false, false, "e"},
    };
    for (const Case& c : cases) {
      Run F(c.lekt, 1, c.method, c.shipped);
      const QByteArray where = c.what;
      QVERIFY2(F.W().S.Course.NewChars == c.newChars, where);
      if (!c.merkwort && c.method == kMnemonic) F.Click(F.W().MerkCB);
      QVERIFY2(F.W().MerkCB->isChecked() == c.merkwort, where);
      const store::StatRec before = F.W().S.Stat;
      const int interval = std::max(F.W().ArbTimer.Interval(), 1);
      const std::int64_t t0 = F.Clock.NowMs();
      F.Start();
      QVERIFY2(F.Big(1)->OnClick == nullptr, where);  // a click does nothing now
      QVERIFY2(F.W().Label11->text().endsWith(
                   c.method == kMnemonic
                       ? QStringLiteral("schauen Sie dabei auf das Zeichen und wiederholen das "
                                        "Merkwort.")
                       : QStringLiteral(" und schauen Sie dabei auf das Zeichen")),
               where);
      const std::string chars = c.newChars;
      std::int64_t next = t0 + interval;  // the first play: the interval the timer last had
      for (std::size_t i = 0; i < chars.size() * 6; ++i) {
        const char ch = chars[i / 6];
        const QByteArray at = where + " play " + QByteArray::number(int(i + 1));
        QVERIFY2(F.UntilNextPlay(), at);
        Run::Played p = F.Plays().back();
        QVERIFY2(p.c == ch, at + " " + p.c);
        QVERIFY2(p.AtMs == next, at + " at " + QByteArray::number(qint64(p.AtMs - t0)));
        QVERIFY2(F.Lit()[i / 6] == ch, at);
        QVERIFY2(F.W().MerkLabel->text().startsWith(F.Big(int(i / 6) + 1)->text()), at);
        std::int64_t end = p.EndMs;
        if (c.merkwort) {
          // The spoken file follows at once.
          QVERIFY2(F.UntilNextPlay(), at);
          p = F.Plays().back();
          QVERIFY2(p.c == '~' && p.AtMs == end, at);
          end = p.EndMs;
        }
        F.UntilQuiet();
        if (i + 1 == chars.size() * 6) break;
        F.Clock.Advance(1);
        QVERIFY2(F.Lit()[(i + 1) / 6] == '-', at + " dark " + F.Lit().c_str());
        F.Clock.Advance(1500);
        std::string lit(chars.size(), '-');
        lit[(i + 1) / 6] = chars[(i + 1) / 6];
        QVERIFY2(F.Lit() == lit, at + " lit " + F.Lit().c_str());
        next = end + 3000;
      }
      // The closing step comes on the timer after the last sound.
      F.Clock.Advance(3001);
      const std::size_t plays = chars.size() * 6 * (c.merkwort ? 2 : 1);
      QVERIFY2(F.Idle(), where);
      QVERIFY2(F.Plays().size() == plays, where);
      QVERIFY2(F.PlaysCounted(before), where);
      QVERIFY2(F.W().WeiterBTN->isEnabled() && F.R().UbDone, where);
      QVERIFY2(F.W().Label11->text() ==
                   QStringLiteral("Klicken Sie den Buchstaben an, um ihn zu hören!"),
               where);
      QVERIFY2(F.W().MerkLabel->text().isEmpty(), where);
      QVERIFY2(F.Lit() == chars, where);
      QVERIFY2(F.W().MPanel->isEnabled(), where);
      // The big buttons play freely again.
      F.Click(F.Big(1));
      F.UntilQuiet();
      QVERIFY2(F.Plays().size() == plays + 1 + c.merkwort, where);
    }
  }

  // Presented behind the progress frontier, the exercise opens no Weiter.
  void PresentationBehindTheFrontierLeavesWeiterClosed() {
    Run F(6, 2);
    QTest::mouseClick(F.W().UbSB->DownButton, Qt::LeftButton);
    QCOMPARE(F.W().S.Course.CurUb, 1);
    F.Start();
    F.Clock.Advance(200'000);
    QVERIFY(F.Idle());
    QCOMPARE(F.Plays().size(), 36u);
    QVERIFY(!F.W().WeiterBTN->isEnabled());
    QVERIFY(!F.R().UbDone);
  }

  // Stage 2 as the learner answers: right, or wrong at the given steps. A wrong click replays
  // the right character three times, blue, green, red with a trace of green, each with its
  // spoken file, and the run goes on with the next character.
  void HearAndClickWithNoneOneAndTwoWrongClicks() {
    struct Case {
      std::set<int> wrongAt;
      const char* result;
    };
    const Case cases[] = {{{}, "Ergebnis: Bestanden"},
                          {{3}, "Ergebnis: Bestanden"},
                          {{2, 20}, "Ergebnis: Nicht bestanden"}};
    for (const Case& c : cases) {
      Run F(2, 2);  // "ioms": a run of 20
      const QByteArray where = "wrong " + QByteArray::number(int(c.wrongAt.size()));
      const store::StatRec before = F.W().S.Stat;
      const std::int64_t t0 = F.Clock.NowMs();
      F.Start();
      QVERIFY2(F.Panel(0) == QStringLiteral("Übrig: 20") &&
                   F.Panel(1) == QStringLiteral("Fehler: 0") &&
                   F.Panel(2) == QStringLiteral("Ergebnis:"),
               where);
      std::string asked;
      QStringList wrongClicks;  // "clicked statt asked"
      std::int64_t next = t0 + 500;
      for (int step = 1; step <= 20; ++step) {
        const QByteArray at = where + " step " + QByteArray::number(step);
        QVERIFY2(F.UntilNextPlay(), at);
        const Run::Played p = F.Plays().back();
        QVERIFY2(p.AtMs == next, at);
        asked += p.c;
        QVERIFY2(F.Panel(0) == QStringLiteral("Übrig: ") + QString::number(21 - step), at);
        QVERIFY2(!F.W().MPanel->isEnabled(), at);  // no answer while it sounds
        F.UntilQuiet();
        QVERIFY2(F.W().MPanel->isEnabled(), at);
        const int right = F.BigOf(p.c);
        if (!c.wrongAt.count(step)) {
          F.Click(F.Big(right));
          next = F.Clock.NowMs() + 500;
          continue;
        }
        const int errors = F.R().ErrorCount + 1;
        wrongClicks << F.Big(right == 1 ? 2 : 1)->text() + " statt " + F.Big(right)->text();
        F.Click(F.Big(right == 1 ? 2 : 1));
        QVERIFY2(F.Panel(1) == QStringLiteral("Fehler: ") + QString::number(errors), at);
        std::string lit(F.NewCount(), '-');
        lit[right - 1] = p.c;
        QVERIFY2(F.Lit() == lit, at);
        std::int64_t replayAt = F.Clock.NowMs() + 1000;
        for (unsigned colour : {0xFF0000u, 0x03FC00u, 0x000FF0u}) {
          QVERIFY2(F.UntilNextPlay(), at);
          const Run::Played r = F.Plays().back();
          QVERIFY2(r.c == p.c && r.AtMs == replayAt, at + " replay");
          QVERIFY2(F.Big(right)->FontColor() == colour, at + " colour");
          QVERIFY2(F.W().MerkLabel->text().startsWith(F.Big(right)->text() + "\n"), at);
          QVERIFY2(F.UntilNextPlay(), at);  // its spoken file
          QVERIFY2(F.Plays().back().c == '~', at + " spoken");
          F.UntilQuiet();
          replayAt = F.Clock.NowMs() + 1000;
        }
        F.Clock.Advance(1000);
        QVERIFY2(F.Lit() == F.W().S.Course.NewChars, at + " after the replay");
        QVERIFY2(F.Big(right)->FontColor() == 0x0000FF, at);
        QVERIFY2(F.W().MerkLabel->text().isEmpty(), at);
        next = F.Clock.NowMs() + 500;
      }
      F.Clock.Advance(1000);
      QVERIFY2(F.Idle(), where);
      QVERIFY2(F.Panel(0) == QStringLiteral("Übrig: 0"), where);
      QVERIFY2(F.Panel(1) == QStringLiteral("Fehler: ") + QString::number(int(c.wrongAt.size())),
               where);
      const bool passed = c.wrongAt.size() < 2;
      QVERIFY2(WrongClicksShown(F.Panel(2), QString::fromUtf8(c.result), passed, wrongClicks),
               where + " " + F.Panel(2).toUtf8());
      QVERIFY2(F.W().WeiterBTN->isEnabled() == passed && F.R().UbDone == passed, where);
      // The draw: never the same twice in a row, none more than six times.
      std::map<char, int> tally;
      for (std::size_t i = 0; i < asked.size(); ++i) {
        QVERIFY2(i == 0 || asked[i] != asked[i - 1], where);
        ++tally[asked[i]];
      }
      for (const auto& [ch, n] : tally) QVERIFY2(n <= 6, where);
      QVERIFY2(F.PlaysCounted(before), where);
      for (int i = 1; i <= 4; ++i) QVERIFY2(F.Big(i)->OnClick == &TAForm::FreiClick, where);
    }
  }

  // A click before the first character has sounded has nothing to answer and is not judged.
  void ClickBeforeTheFirstCharacterIsNotJudged() {
    for (const int ub : {2, 3}) {
      Run F(2, ub);
      F.Start();
      F.Clock.Advance(100);
      F.Click(ub == 2 ? F.Big(1) : F.Key('e'));
      QCOMPARE(F.R().ErrorCount, 0);
      QVERIFY(!F.R().ErrorReplay);
      QVERIFY(F.UntilNextPlay());
      QCOMPARE(F.Plays().back().AtMs, F.Clock.NowMs());
      QCOMPARE(F.Plays().size(), 1u);
    }
  }

  // Stage 3: fifty characters from all practised, answered on the keyboard by the character
  // the key stands for. A wrong click replays the right one three times, 14 dits after each
  // end; the keys offered at the start come back, red.
  void ClickTestOverThePractisedCharacters() {
    struct Case {
      const char* what;
      int lekt;
      int most;  // of each character
      std::set<int> wrongAt;
      const char* result;
    };
    const Case cases[] = {
        {"two: strict alternation", 2, 25, {}, "Ergebnis: Bestanden"},
        {"ten", 6, 7, {50}, "Ergebnis: Bestanden"},
        {"with ch, and 4 without a key", 7, 6, {1, 17}, "Ergebnis: Nicht bestanden"},
    };
    for (const Case& c : cases) {
      Run F(c.lekt, 3, kKlangbilder, false);
      const QByteArray where = c.what;
      const std::string offered = F.OwnKeys();
      const std::string practised = F.W().S.Course.LektChars;
      const store::StatRec before = F.W().S.Stat;
      F.Start();
      QVERIFY2(F.Panel(0) == QStringLiteral("Übrig: 50"), where);
      std::string asked;
      QStringList wrongClicks;
      for (int step = 1; step <= 50; ++step) {
        const QByteArray at = where + " step " + QByteArray::number(step);
        QVERIFY2(F.UntilNextPlay(), at);
        const char ch = F.Plays().back().c;
        asked += ch;
        QVERIFY2(F.Panel(0) == QStringLiteral("Übrig: ") + QString::number(51 - step), at);
        F.UntilQuiet();
        TMorseButton* right = F.Key(ch);
        if (!c.wrongAt.count(step)) {
          F.Click(right);
          continue;
        }
        TMorseButton* wrong = F.Key(ch == 'e' ? 'a' : 'e');
        wrongClicks << wrong->text() + " statt " + right->text();
        F.Click(wrong);
        QVERIFY2(F.OwnKeys() == std::string(1, ch), at);
        QVERIFY2(right->FontColor() == 0xFF0000, at);
        for (int i = 0; i < 3; ++i) {
          const std::int64_t from = F.Clock.NowMs();
          QVERIFY2(F.UntilNextPlay(), at);
          QVERIFY2(F.Plays().back().c == ch, at);
          QVERIFY2(F.Plays().back().AtMs - from == 1386, at + " replay after 14 dits");
          F.UntilQuiet();
        }
        QVERIFY2(right->FontColor() == 0x000FF0, at);
        F.Clock.Advance(1386);
        QVERIFY2(F.OwnKeys() == offered, at + " offered again");
        QVERIFY2(right->FontColor() == 0x0000FF, at);
      }
      F.Clock.Advance(1000);
      QVERIFY2(F.Idle(), where);
      QVERIFY2(WrongClicksShown(F.Panel(2), QString::fromUtf8(c.result), c.wrongAt.size() < 2,
                                wrongClicks),
               where + " " + F.Panel(2).toUtf8());
      QVERIFY2(F.OwnKeys() == offered, where);
      QVERIFY2(F.PlaysCounted(before), where);
      std::map<char, int> tally;
      for (std::size_t i = 0; i < asked.size(); ++i) {
        QVERIFY2(i == 0 || asked[i] != asked[i - 1], where);
        QVERIFY2(practised.find(asked[i]) != std::string::npos, where);
        ++tally[asked[i]];
      }
      for (const auto& [ch, n] : tally) QVERIFY2(n <= c.most, where + " " + ch);
      QVERIFY2(c.lekt != 2 || (tally['e'] == 25 && tally['a'] == 25), where);
      if (c.lekt == 7) {
        QVERIFY2(tally['#'] > 0, where);  // answered on the "ch" key
        QVERIFY2(!tally.count('4'), where);
        QVERIFY2(F.Dialogs.Messages.size() == 1, where);
        QVERIFY2(F.Dialogs.Messages[0].find(": 4") != std::string::npos, where);
      } else {
        QVERIFY2(F.Dialogs.Messages.empty(), where);
      }
      for (int k = 1; k <= F.W().S.Keys.ButtonCount; ++k)
        QVERIFY2(F.W().S.Keys.CharButtons[k]->OnClick == &TAForm::FreiClick, where);
    }
  }

  // Stop in every state of every stage returns to the idle window at once: the keys offered
  // before the run are offered again, and nothing more sounds.
  void StopInEveryState() {
    enum When { kBeforeFirst, kSounding, kWaiting, kDark, kLit, kReplaySounding, kReplayPause };
    struct Case {
      const char* what;
      int lekt, ub, method;
      bool shipped;
      When when;
    };
    const Case cases[] = {
        {"1 sounding", 6, 1, kMnemonic, true, kSounding},
        {"1 dark", 6, 1, kMnemonic, true, kDark},
        {"1 lit", 6, 1, kMnemonic, true, kLit},
        {"2 before the first", 2, 2, kMnemonic, true, kBeforeFirst},
        {"2 sounding", 2, 2, kMnemonic, true, kSounding},
        {"2 waiting", 2, 2, kMnemonic, true, kWaiting},
        {"2 replay sounding", 2, 2, kMnemonic, true, kReplaySounding},
        {"2 replay pause", 2, 2, kMnemonic, true, kReplayPause},
        {"3 before the first", 6, 3, kKlangbilder, false, kBeforeFirst},
        {"3 sounding", 6, 3, kKlangbilder, false, kSounding},
        {"3 waiting", 6, 3, kKlangbilder, false, kWaiting},
        {"3 replay sounding", 6, 3, kKlangbilder, false, kReplaySounding},
        {"3 replay pause", 6, 3, kKlangbilder, false, kReplayPause},
    };
    for (const Case& c : cases) {
      Run F(c.lekt, c.ub, c.method, c.shipped);
      const QByteArray where = c.what;
      const std::string keys = F.OwnKeys();
      const std::string bigs = F.Lit();
      F.Start();
      if (c.when != kBeforeFirst) QVERIFY2(F.UntilNextPlay(), where);
      if (c.when == kWaiting || c.when >= kDark) F.UntilQuiet();
      if (c.when == kLit) F.Clock.Advance(1600);
      if (c.when >= kReplaySounding) {
        const char ch = F.Plays().back().c;
        F.Click(c.ub == 2 ? F.Big(F.BigOf(ch) == 1 ? 2 : 1) : F.Key(ch == 'e' ? 'a' : 'e'));
        QVERIFY2(F.R().ErrorReplay, where);
        QVERIFY2(F.UntilNextPlay(), where);
        if (c.when == kReplayPause) F.UntilQuiet();
      }
      F.Start();  // Stop
      QVERIFY2(F.Idle(), where);
      QVERIFY2(!F.R().ErrorReplay && !F.R().RunActive, where);
      if (c.ub == 3) QVERIFY2(F.OwnKeys() == keys, where + " keys " + F.OwnKeys().c_str());
      if (c.ub <= 2) QVERIFY2(F.Lit() == bigs, where + " big buttons " + F.Lit().c_str());
      for (int i = 1; i <= F.NewCount(); ++i)
        QVERIFY2(c.ub != 2 || F.Big(i)->FontColor() == 0x0000FF, where);
      const std::size_t played = F.Wave.WrittenBuffers().size();
      F.Clock.Advance(60'000);
      // A sound under way plays to its end, its spoken file with it; no run step follows.
      QVERIFY2(F.Wave.WrittenBuffers().size() <= played + 1, where);
      QVERIFY2((c.ub <= 2 ? F.W().MPanel : F.W().BPanel)->isEnabled(), where);
      QVERIFY2(F.Idle(), where);
    }
  }

  // A wave device that fails during a run shows its error once and ends the run, so the
  // window is usable at once instead of waiting for a done report that never comes.
  void FailingWaveDeviceEndsTheRun() {
    struct Case {
      const char* what;
      int lekt, ub, method;
      bool shipped, testKey;
    };
    const Case cases[] = {
        {"presentation", 6, 1, kMnemonic, true, false},
        {"hear and click", 2, 2, kMnemonic, true, false},
        {"click test", 6, 3, kKlangbilder, false, false},
        {"Test key", 7, 4, kKlangbilder, false, true},
    };
    for (const Case& c : cases) {
      Run F(c.lekt, c.ub, c.method, c.shipped);
      const QByteArray where = c.what;
      const std::string keys = F.OwnKeys();
      F.Wave.FailNextOpen();
      F.Click(c.testKey ? F.W().TestBtn : F.W().StartBtn);
      F.Clock.Advance(2000);
      QVERIFY2(F.Wave.WrittenBuffers().empty(), where);
      QVERIFY2(F.Dialogs.Messages.size() == 1, where);
      QVERIFY2(F.Dialogs.Messages[0] == sound::kOpenFailed + WaveErrorText(kWaveNoDevice), where);
      QVERIFY2(F.Idle(), where);
      QVERIFY2(F.W().TestBtn->text() == QLatin1String("Test") && F.W().StartBtn->isEnabled(),
               where);
      if (c.ub == 3) QVERIFY2(F.OwnKeys() == keys, where);
      QVERIFY2(F.W().MPanel->isEnabled() == (c.ub <= 2), where);
      QVERIFY2(F.W().BPanel->isEnabled() == (c.ub >= 3), where);
      // The learner can start again at once, and the device works again.
      F.Click(c.testKey ? F.W().TestBtn : F.W().StartBtn);
      QVERIFY2(F.UntilNextPlay(), where);
    }
  }
  // The stage icons show what the learner does: at rest and while each exercise runs, under
  // both methods. Each is a picture of its own, 35 pixels wide.
  void StageIconsShowTheStage() {
    struct Case {
      int ub, method;
      bool shipped;
      const char* idle;     // the visible icons by their left edges, Auspr Hoer Mous Schreib
      const char* running;  // "-" hidden
    };
    const Case cases[] = {
        {1, kMnemonic, true, "115 63 10 -", "85 40 - -"},
        {2, kMnemonic, true, "115 63 10 -", "63 10 115 -"},
        {3, kMnemonic, true, "115 63 10 -", "63 10 115 -"},
        {4, kMnemonic, true, "115 63 10 -", "63 10 - 115"},
        {1, kKlangbilder, false, "- 97 28 -", "- 63 - -"},
        {3, kKlangbilder, false, "- 97 28 -", "- 28 97 -"},
        {4, kKlangbilder, false, "- 97 28 -", "- 28 - 97"},
    };
    for (const Case& c : cases) {
      Run F(3, c.ub, c.method, c.shipped);
      const QByteArray where =
          "exercise " + QByteArray::number(c.ub) + " method " + QByteArray::number(c.method);
      QLabel* const icons[] = {F.W().Auspr, F.W().Hoer, F.W().Mous, F.W().Schreib};
      auto places = [&] {
        QStringList l;
        for (QLabel* i : icons)
          l << (i->isVisibleTo(F.W().ImPanel) ? QString::number(i->x()) : QStringLiteral("-"));
        return l.join(QLatin1Char(' ')).toUtf8();
      };
      QVERIFY2(places() == c.idle, where + " idle " + places());
      F.Start();
      QVERIFY2(places() == c.running, where + " running " + places());
      F.Start();
      QVERIFY2(places() == c.idle, where + " after " + places());
      for (QLabel* i : icons) {
        QVERIFY2(!i->pixmap().isNull() && i->pixmap().width() == 35, where);
        QVERIFY2(i->pixmap().toImage().pixelColor(0, 0).alpha() == 0, where);  // the panel shows
      }
    }
  }
  // A new learner from the first start: the presentation and hear-and-click of lesson 1 are
  // passed and Weiter moves on (lesson 1 has no click test: Weiter leads to the writing
  // exercise); the click test of lesson 2 passed opens its writing exercise.
  void NewLearnerPassesAndMovesOn() {
    Run F(0, 0);
    QCOMPARE(F.StartDialogShown, 1);
    const CourseState& C = F.W().S.Course;
    QCOMPARE(C.CurLekt, 1);
    QCOMPARE(C.CurUb, 1);
    F.Start();
    F.Clock.Advance(200'000);
    QVERIFY(F.Idle());
    QVERIFY(F.W().WeiterBTN->isEnabled());
    F.Click(F.W().WeiterBTN);
    QCOMPARE(C.CurUb, 2);
    QVERIFY(!F.W().WeiterBTN->isEnabled());
    F.Start();
    F.AnswerAll();
    QCOMPARE(F.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
    F.Click(F.W().WeiterBTN);
    QCOMPARE(C.CurLekt, 1);
    QCOMPARE(C.CurUb, 4);
    QCOMPARE(C.MaxUb, 4);

    Run G(2, 3);
    G.Start();
    G.AnswerAll();
    QCOMPARE(G.Panel(2), QStringLiteral("Ergebnis: Bestanden"));
    QVERIFY(G.W().WeiterBTN->isEnabled());
    G.Click(G.W().WeiterBTN);
    QCOMPARE(G.W().S.Course.CurUb, 4);
    QCOMPARE(G.W().S.Course.MaxUb, 4);
    QVERIFY(G.W().BPanel->isEnabled());
  }
  // After a right answer the next character comes 500 ms later; a second click meanwhile is
  // judged against the same character again, and a wrong one counts.
  void ASecondClickIsJudgedAgainstTheSameCharacter() {
    Run F(2, 2);
    F.Start();
    QVERIFY(F.UntilNextPlay());
    F.UntilQuiet();
    const char c = F.Plays().back().c;
    F.Click(F.Big(F.BigOf(c)));
    F.Clock.Advance(100);
    const std::int64_t wrongAt = F.Clock.NowMs();
    F.Click(F.Big(F.BigOf(c) == 1 ? 2 : 1));
    QCOMPARE(F.R().ErrorCount, 1);
    QVERIFY(F.UntilNextPlay());
    QCOMPARE(F.Plays().back().c, c);  // replayed
    QCOMPARE(F.Plays().back().AtMs, wrongAt + 1000);
  }
};

QTEST_MAIN(RunsTest)
#include "runs_test.moc"
