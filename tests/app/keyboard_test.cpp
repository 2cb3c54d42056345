#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "charset/morsebutton.h"
#include "sound/waveout.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

// A window with its keyboard built from the given rows, every key usable.
struct Keyboard : test::FormFixture {
  explicit Keyboard(const std::string& row5 = ".,?\xA7*$", const std::string& row3 = "asd")
      : test::FormFixture(false) {
    test::WriteSmallData(Dir);
    Dir.Write("Gerkb.txt", "1234\r\nqwe\r\n" + row3 + "\r\nyx\r\n" + row5 + "\r\n");
    // Exercise 4, where the keyboard is in front.
    Dir.Write("CWK.dat", std::string("\x01\x04\x3c\x17\x1e\x08\x01", 7));
    MakeStartDialog();
    Load();
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k) Key(k)->setEnabled(true);
  }
  TMorseButton* Key(int k) const { return Form.S.Keys.CharButtons[k]; }
  TMorseButton* KeyOf(char c) const {
    const std::size_t p = Form.S.Keys.KeyString.find(c);
    return p == std::string::npos ? nullptr : Key(static_cast<int>(p) + 1);
  }
  // The samples that a pattern sounds as, at the window's settings.
  Pcm8 Sound(const char* pattern) {
    auto s = std::make_unique<sound::Signal>();
    sound::MakeSignal(*s, Form.S.Elements, pattern);
    return Pcm8(s->SignalBuf.begin(), s->SignalBuf.begin() + s->SignalLen);
  }
  void SpokenFile(const char* name) { Dir.Write(name, MakeWavFile(Pcm8(1000, 180))); }
};

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void KeysStandLikeATypewriter() {
    Keyboard F;
    QCOMPARE(F.Form.S.Keys.KeyString, std::string("1234qweasdyx.,?\xA7*$"));
    QCOMPARE(F.Form.S.Keys.ButtonCount, 18);
    struct Case {
      int k, left, top;
      const char* caption;
      const char* mzeichen;
    };
    const Case cases[] = {
        {1, 10, 70, "1", "1.----"},         {4, 106, 70, "4", "4....-"},
        {5, 25, 102, "q", "q--.-"},         {8, 35, 134, "a", "a.-"},
        {10, 99, 134, "d", "d-.."},         {11, 50, 166, "y", "y-.--"},
        {13, 420, 70, ".", ".-.-.-"},       {15, 484, 70, "?", "?..--.."},
        {16, 420, 102, "", "\xA7-.-.-"},  // KA shows its picture
        {17, 452, 102, "IRR", "*........"}, {18, 484, 102, "", "$...-.-"},
    };
    for (const Case& c : cases) {
      TMorseButton* b = F.Key(c.k);
      const QString row = QString::number(c.k);
      QVERIFY2(b->pos() == QPoint(c.left, c.top), qPrintable(row));
      QVERIFY2(b->size() == QSize(30, 30), qPrintable(row));
      QVERIFY2(b->text() == QString::fromUtf8(c.caption), qPrintable(row));
      QVERIFY2(b->MZeichen == c.mzeichen, qPrintable(row));
      QVERIFY2(b->isVisible() || !F.Form.isVisible(), qPrintable(row));
    }
    QCOMPARE(F.KeyOf('a')->MerkWort, std::string("a-kon"));
    QVERIFY(F.KeyOf('.')->MerkWort.empty());  // the signs have no words
    QCOMPARE(F.KeyOf('a')->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(F.KeyOf('a')->font().pointSize(), 16);
    QCOMPARE(F.KeyOf('*')->font().pointSize(), 10);
    QCOMPARE(F.KeyOf('a')->FontColor(), 0x0000FFu);
    QCOMPARE(F.KeyOf('*')->FontColor(), 0x000000u);
    QVERIFY(!F.KeyOf('\xA7')->icon().isNull());
    QVERIFY(!F.KeyOf('$')->icon().isNull());
    QVERIFY(F.KeyOf('a')->icon().isNull());
  }

  void SignBlockFillsLinesOfThree() {
    struct Case {
      const char* row5;
      int lastLeft, lastTop;
    };
    const Case cases[] = {
        {".,?/+=-:;", 484, 134},             // 9 signs: three lines of three
        {".,?/+=-:;()'!\"", 420 + 32, 198},  // 14 signs: the 13th on starts the fifth line
    };
    for (const Case& c : cases) {
      Keyboard F(c.row5);
      const int n = static_cast<int>(std::strlen(c.row5));
      const int first = 13;
      QCOMPARE(F.Form.S.Keys.ButtonCount, 12 + n);
      QCOMPARE(F.Key(first)->pos(), QPoint(420, 70));
      QCOMPARE(F.Key(first + 3)->pos(), QPoint(420, 102));
      QCOMPARE(F.Key(first + n - 1)->pos(), QPoint(c.lastLeft, c.lastTop));
    }
  }

  void ChKeyReadsCh() {
    Keyboard F(".,?", "asd#");  // on the home row, as on a German keyboard
    QCOMPARE(F.KeyOf('#')->text(), QStringLiteral("ch"));
  }

  void ClickPlaysThePatternThenTheSpokenWord() {
    Keyboard F;
    F.SpokenFile("a.wav");
    QTest::mouseClick(F.KeyOf('a'), Qt::LeftButton);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    QCOMPARE(F.Wave.WrittenBuffers()[0].Data, F.Sound(".-"));
    QVERIFY(!F.Form.BPanel->isEnabled());
    F.Clock.Advance(600);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 2u);  // the spoken word follows
    QCOMPARE(F.Wave.WrittenBuffers()[1].Data.size(), 1000u);
    F.Clock.Advance(100);
    QVERIFY(F.Form.BPanel->isEnabled());
    QCOMPARE(F.Form.S.Stat.PlayCount[2], 1);  // "a" is character 2 of the file

    F.Clock.Advance(3000);
    F.Form.MerkCB->setChecked(false);
    QTest::mouseClick(F.KeyOf('a'), Qt::LeftButton);
    F.Clock.Advance(3000);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 3u);  // no spoken word without "Merkwort"
    QCOMPARE(F.Form.S.Stat.PlayCount[2], 2);

    // In the first two exercises the key's caption and word are shown.
    QVERIFY(F.Form.MerkLabel->text().isEmpty());
    F.Form.S.Course.CurUb = 2;
    F.Form.FreiClick(F.KeyOf('a'));
    QCOMPARE(F.Form.MerkLabel->text(), QStringLiteral("a\na-kon"));
  }

  void BothPanelsStayLockedUntilTheLastDoneReport() {
    Keyboard F;
    F.SpokenFile("a.wav");
    const auto locked = [&F] { return !F.Form.BPanel->isEnabled() && !F.Form.MPanel->isEnabled(); };
    // Before the first character only the keyboard's panel is open; the first character's
    // end opens both, so the second one starts with both open.
    for (int round = 1; round <= 2; ++round) {
      const QString row = QStringLiteral("character %1").arg(round);
      const std::size_t before = F.Wave.WrittenBuffers().size();
      QTest::mouseClick(F.KeyOf('a'), Qt::LeftButton);
      QVERIFY2(locked(), qPrintable(row));
      const auto morse = F.Wave.WrittenBuffers()[before];
      F.Clock.Advance(morse.EndMs - 1 - F.Clock.NowMs());
      QVERIFY2(locked(), qPrintable(row));  // the last millisecond of the character
      F.Clock.Advance(1);
      QCOMPARE(F.Wave.WrittenBuffers().size(), before + 2);
      QVERIFY2(locked(), qPrintable(row));  // the spoken word sounds on
      const auto spoken = F.Wave.WrittenBuffers()[before + 1];
      F.Clock.Advance(spoken.EndMs - 1 - F.Clock.NowMs());
      QVERIFY2(locked(), qPrintable(row));
      F.Clock.Advance(1);
      QVERIFY2(F.Form.BPanel->isEnabled() && F.Form.MPanel->isEnabled(), qPrintable(row));
      F.Clock.Advance(3000);  // the letter gap before the next key
    }
  }

  void ComputerKeyPlaysOnReleaseOnce() {
    Keyboard F;
    QTest::keyPress(&F.Form, Qt::Key_S, Qt::NoModifier);
    QVERIFY(F.KeyOf('s')->Flat());
    QVERIFY(F.Wave.WrittenBuffers().empty());
    // Auto-repeat and other keys while it is held do nothing.
    QTest::keyPress(&F.Form, Qt::Key_S, Qt::NoModifier, -1);
    QTest::keyPress(&F.Form, Qt::Key_D);
    QTest::keyRelease(&F.Form, Qt::Key_D, Qt::NoModifier);
    QVERIFY(F.Wave.WrittenBuffers().empty());
    QTest::keyRelease(&F.Form, Qt::Key_S, Qt::NoModifier);
    QVERIFY(!F.KeyOf('s')->Flat());
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    QCOMPARE(F.Wave.WrittenBuffers()[0].Data, F.Sound("..."));
  }

  void KeysPlayTheCharacterTheirLayoutTypes() {
    struct Case {
      Qt::Key key;
      const char* text;
      const char* pattern;
    };
    const Case cases[] = {
        {Qt::Key_A, "A", ".-"},  // a capital counts as its small letter
        {Qt::Key_Question, "?", "..--.."},
        {Qt::Key_1, "1", ".----"},
    };
    for (const Case& c : cases) {
      Keyboard F;
      QTest::sendKeyEvent(QTest::Press, &F.Form, c.key, QString::fromUtf8(c.text), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, &F.Form, c.key, QString::fromUtf8(c.text),
                          Qt::NoModifier);
      QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
      QCOMPARE(F.Wave.WrittenBuffers()[0].Data, F.Sound(c.pattern));
    }
  }

  void KeyNotOnTheKeyboardPlaysNothingAndLeavesItReady() {
    Keyboard F;
    QTest::keyClick(&F.Form, Qt::Key_Z);
    QVERIFY(F.Wave.WrittenBuffers().empty());
    QTest::keyClick(&F.Form, Qt::Key_E);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
  }

  void IdleKeyStartsNoSoonerThanTheLetterGap() {
    Keyboard F;
    F.Form.MerkCB->setChecked(false);
    const int gapMs = sound::LetterGapMs(F.Form.S.Elements.DitLen, F.Form.S.Tone.Spacing);
    QVERIFY(gapMs > 0);
    const auto& w = F.Wave.WrittenBuffers();
    QTest::keyClick(&F.Form, Qt::Key_S);
    QCOMPARE(w.size(), 1u);  // a key while idle sounds at once
    // The next key comes with the end of the first, by key and by mouse: it starts the letter
    // gap after that end, not back to back with it.
    F.Clock.Advance(w[0].EndMs - F.Clock.NowMs());
    QTest::keyClick(&F.Form, Qt::Key_A);
    QCOMPARE(w.size(), 1u);
    F.Clock.Advance(gapMs - 1);
    QCOMPARE(w.size(), 1u);
    F.Clock.Advance(1);
    QCOMPARE(w.size(), 2u);
    QCOMPARE(w[1].AtMs, w[0].EndMs + gapMs);
    QCOMPARE(w[1].Data, F.Sound(".-"));
    F.Clock.Advance(w[1].EndMs + gapMs / 2 - F.Clock.NowMs());
    QVERIFY(F.Form.BPanel->isEnabled());
    QTest::mouseClick(F.KeyOf('d'), Qt::LeftButton);
    QVERIFY(!F.Form.BPanel->isEnabled());  // the waiting key holds the panels
    F.Clock.Advance(gapMs);
    QCOMPARE(w.size(), 3u);
    QCOMPARE(w[2].AtMs, w[1].EndMs + gapMs);
    QCOMPARE(w[2].Data, F.Sound("-.."));
    // Well after the gap a key sounds at once again.
    F.Clock.Advance(5000);
    const std::int64_t pressed = F.Clock.NowMs();
    QTest::keyClick(&F.Form, Qt::Key_E);
    QCOMPARE(w.size(), 4u);
    QCOMPARE(w[3].AtMs, pressed);
  }

  void KeysLetGoWhileOneSoundsPlayInTurn() {
    Keyboard F;
    F.SpokenFile("q.wav");
    F.SpokenFile("d.wav");
    const int gapMs = sound::LetterGapMs(F.Form.S.Elements.DitLen, F.Form.S.Tone.Spacing);
    const auto& w = F.Wave.WrittenBuffers();
    // q and its spoken word sound while w, e, d and a are typed.
    QTest::keyClick(&F.Form, Qt::Key_Q);
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_E, Qt::Key_D, Qt::Key_A}) {
      F.Clock.Advance(100);
      QTest::keyClick(&F.Form, key);
    }
    F.Clock.Advance(20'000);
    const char* heard[] = {"--.-", nullptr, ".--", ".", "-..", nullptr, ".-"};  // nullptr: spoken
    QCOMPARE(w.size(), std::size(heard));
    for (std::size_t i = 0; i < w.size(); ++i) {
      const QString row = QString::number(i);
      if (heard[i])
        QVERIFY2(w[i].Data == F.Sound(heard[i]), qPrintable(row));
      else
        QVERIFY2(w[i].Data.size() == 1000u, qPrintable(row));
      // The spoken word follows its character at once; the next character after the gap.
      if (i > 0) QVERIFY2(w[i].AtMs == w[i - 1].EndMs + (heard[i] ? gapMs : 0), qPrintable(row));
    }
    QVERIFY(F.Form.BPanel->isEnabled() && F.Form.MPanel->isEnabled());

    // The queue holds 16 keys; Escape empties it, and the keys are free once the sound ends.
    F.Wave.ClearRecord();
    QTest::keyClick(&F.Form, Qt::Key_Q);
    for (int i = 0; i < 20; ++i) QTest::keyClick(&F.Form, Qt::Key_E);
    QCOMPARE(F.Form.S.Play.KeyQueue.size(), kKeyQueueMax);
    QTest::keyClick(&F.Form, Qt::Key_Escape);
    F.Clock.Advance(20'000);
    QCOMPARE(w.size(), 2u);  // q and its word
    QVERIFY(F.Form.BPanel->isEnabled() && F.Form.MPanel->isEnabled());
    // Escape while a key only waits for the gap frees the panels at once.
    QTest::keyClick(&F.Form, Qt::Key_E);
    F.Clock.Advance(w.back().EndMs - F.Clock.NowMs());
    QTest::keyClick(&F.Form, Qt::Key_A);
    QVERIFY(!F.Form.BPanel->isEnabled());
    QTest::keyClick(&F.Form, Qt::Key_Escape);
    QVERIFY(F.Form.BPanel->isEnabled());
    F.Clock.Advance(20'000);
    QCOMPARE(w.size(), 3u);
  }

  void RunStartDropsTheWaitingKeys() {
    Keyboard F;
    F.Form.MerkCB->setChecked(false);
    QTest::keyClick(&F.Form, Qt::Key_Q);
    QTest::keyClick(&F.Form, Qt::Key_E);
    QTest::keyClick(&F.Form, Qt::Key_A);
    F.Form.SetIdleMode(false);
    QVERIFY(F.Form.S.Play.KeyQueue.empty());
    F.Form.SetIdleMode(true);
    F.Clock.Advance(20'000);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
  }

  void RunsQueueNoSpokenWord() {
    Keyboard F;
    F.SpokenFile("a.wav");
    F.Form.S.Run.IdleMode = false;
    F.Form.MerkLabel->setText(QString());
    F.Form.FreiClick(F.KeyOf('a'));
    QVERIFY(F.Form.S.Play.WavName.empty());
    QVERIFY(F.Form.MerkLabel->text().isEmpty());
  }

  void WritingExerciseSelectsKeysInX2Mode() {
    Keyboard F;
    F.Form.S.Course.CurUb = 4;
    F.Form.x2RB->setChecked(true);
    F.Form.FreiClick(F.KeyOf('a'));
    QCOMPARE(F.KeyOf('a')->FontColor(), 0x00FFFFu);
    QVERIFY(F.Form.S.Keys.CharSelected[2]);
    F.Clock.Advance(3000);
    F.Form.FreiClick(F.KeyOf('a'));
    QCOMPARE(F.KeyOf('a')->FontColor(), 0x0000FFu);
    QVERIFY(!F.Form.S.Keys.CharSelected[2]);
    F.Clock.Advance(3000);
    const unsigned before = F.KeyOf('$')->FontColor();
    F.Form.FreiClick(F.KeyOf('$'));  // the signs of a run's end never toggle
    QCOMPARE(F.KeyOf('$')->FontColor(), before);
  }

  void FailingDeviceLeavesTheKeysUsable() {
    struct Case {
      const char* step;
      void (VirtualWaveDevice::*fail)();
      const char* said;
    };
    const Case cases[] = {
        {"open", &VirtualWaveDevice::FailNextOpen, sound::kOpenFailed},
        {"prepare", &VirtualWaveDevice::FailNextPrepare, sound::kPrepareFailed},
        {"write", &VirtualWaveDevice::FailNextWrite, sound::kWriteFailed},
    };
    for (const Case& c : cases) {
      Keyboard F;
      (F.Wave.*c.fail)();
      QTest::keyClick(&F.Form, Qt::Key_E);
      QVERIFY2(F.Wave.WrittenBuffers().empty(), c.step);
      QCOMPARE(F.Dialogs.Messages.size(), 1u);
      QCOMPARE(F.Dialogs.Messages[0], c.said + F.Wave.ErrorText(kWaveNoDevice));
      QVERIFY2(F.Form.BPanel->isEnabled() && F.Form.MPanel->isEnabled(), c.step);
      QVERIFY2(!F.Wave.IsOpen(), c.step);
      // The next key plays, by key and by mouse, and its done report unlocks the panels.
      QTest::keyClick(&F.Form, Qt::Key_E);
      QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
      F.Clock.Advance(1000);
      QTest::mouseClick(F.KeyOf('a'), Qt::LeftButton);
      QCOMPARE(F.Wave.WrittenBuffers().size(), 2u);
      F.Clock.Advance(1000);
      QVERIFY2(F.Form.BPanel->isEnabled(), c.step);
      QCOMPARE(F.Dialogs.Messages.size(), 1u);
    }
  }

  void RebuildFreesTheOldKeys() {
    Keyboard F;
    QPointer<TMorseButton> old = F.Key(1);
    F.Form.FreeButtons();
    QVERIFY(old.isNull());
    QCOMPARE(F.Form.S.Keys.ButtonCount, 0);
    F.Load();
    QCOMPARE(F.Form.S.Keys.ButtonCount, 18);
    QCOMPARE(F.Form.BPanel->findChildren<TMorseButton*>().size(), qsizetype(18));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
