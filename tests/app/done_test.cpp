#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "app/aunit.h"
#include "app/display.h"
#include "messages/errors.h"
#include "sound/virtualwave.h"
#include "sound/waveout.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

struct Fixture : test::FormFixture {
  Fixture() { Load(); }

  // Plays a pattern the way a key does: assemble, open, prepare, write, with the panels locked.
  void Play(const char* pattern) {
    Form.S.Play.PlayStart = Clock.NowMs();
    Form.S.Play.PlayMs = sound::MakeSignal(Form.Wave.Sig, Form.S.Elements, pattern);
    Form.BPanel->setEnabled(false);
    Form.MPanel->setEnabled(false);
    sound::OpenWaveOut(Form.Wave, Form.DoneTarget());
    sound::PrepareSignal(Form.Wave);
    sound::WriteSignal(Form.Wave);
  }
  // The spoken file of "a" in the data directory; its bare name is what a key queues.
  std::string SpokenFile(std::size_t samples) {
    Dir.Write("a.wav", MakeWavFile(Pcm8(samples, 180)));
    return "a.wav";
  }
  bool PanelsEnabled() const { return Form.BPanel->isEnabled() && Form.MPanel->isEnabled(); }
};

}  // namespace

class DoneTest : public QObject {
  Q_OBJECT
 private slots:
  void SpokenFilePlaysAfterTheMorseAndTheIdleGoesOnAfterIt() {
    Fixture F;
    F.Form.S.Play.WavName = F.SpokenFile(5512);  // 500 ms
    F.Play(".-");                                // 6612 samples at 60 Bpm: done at 600 ms
    F.Clock.Advance(599);
    QVERIFY(!F.PanelsEnabled());
    F.Clock.Advance(1);
    // The spoken file follows at once; the panels stay locked until its own report.
    QCOMPARE(F.Wave.WrittenBuffers().size(), 2u);
    QCOMPARE(F.Wave.WrittenBuffers()[1].AtMs, F.Wave.WrittenBuffers()[0].EndMs);
    QVERIFY(F.Form.S.Play.WavName.empty());
    QVERIFY(!F.PanelsEnabled());
    F.Clock.Advance(500);
    QVERIFY(F.PanelsEnabled());
    QVERIFY(!F.Wave.IsOpen());
    QCOMPARE(F.Wave.OpenCount(), 2);
  }

  void WithoutMerkwortTheSpokenFileStaysQueued() {
    Fixture F;
    F.Form.MerkCB->setChecked(false);
    F.Form.S.Play.WavName = F.SpokenFile(5512);
    F.Play(".");
    F.Clock.Advance(1000);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    QVERIFY(!F.Form.S.Play.WavName.empty());
    QVERIFY(F.PanelsEnabled());
  }

  void MissingSpokenFileIsSkippedSilently() {
    Fixture F;
    F.Form.S.Play.WavName = "fehlt.wav";
    F.Play(".");
    F.Clock.Advance(1000);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    QVERIFY(F.PanelsEnabled());
    QVERIFY(F.Dialogs.Messages.empty());
  }

  void SpokenFileNameLeadingOutIsRefusedOnce() {
    Fixture F;
    for (int i = 0; i < 2; ++i) {
      F.Form.S.Play.WavName = "/.wav";
      F.Play("-..-.");
      F.Clock.Advance(2000);
    }
    QCOMPARE(F.Wave.WrittenBuffers().size(), 2u);  // the two Morse signs, no spoken file
    QCOMPARE(F.Dialogs.Messages.size(), 1u);
    QVERIFY(F.PanelsEnabled());
  }

  // A run that sends character after character by the gap rule (as the Test key and the
  // plain text do) starts each one exactly where the spacing puts it.
  void GapRuleStartsEveryCharacterOnSchedule() {
    Fixture F;
    F.Form.S.Run.TestKeyIndex = 1;
    std::vector<std::int64_t> starts;
    const char* patterns[] = {".-", "-...", "..", "--.-", "."};
    std::size_t next = 0;
    F.Form.ArbTimer.OnTimer = [&](void*) {
      F.Form.ArbTimer.SetEnabled(false);
      if (next == std::size(patterns)) return;
      starts.push_back(F.Clock.NowMs());
      F.Play(patterns[next++]);
    };
    F.Form.ArbTimer.SetInterval(100);
    F.Form.ArbTimer.SetEnabled(true);
    F.Clock.Advance(20'000);
    QCOMPARE(starts.size(), std::size(patterns));
    // Dit 1102 samples (99 ms), spacing 3.0: two dits plus three times two dits of 199 ms.
    const int gapMs = 2 * 99 + 3 * 199;
    const int playMs[] = {599, 999, 399, 1399};
    for (std::size_t i = 1; i < starts.size(); ++i)
      QCOMPARE(starts[i] - starts[i - 1], static_cast<std::int64_t>(playMs[i - 1] + gapMs));
    QCOMPARE(F.Form.SPLabel->palette().color(QPalette::WindowText), ToQColor(kGapKeptColor));
    // The device got each character at the moment it was started.
    const auto& w = F.Wave.WrittenBuffers();
    for (std::size_t i = 0; i < w.size(); ++i) QCOMPARE(w[i].AtMs, starts[i]);
  }

  void LateDoneReportGivesIntervalOneAndRedLabel() {
    Fixture F;
    F.Form.S.Run.KlartextMode = true;
    F.Form.S.Play.PlayStart = F.Clock.NowMs() - 5000;  // the character started long ago
    F.Form.S.Play.PlayMs = 100;
    F.Form.SetGap();
    QCOMPARE(F.Form.ArbTimer.Interval(), 1);
    QCOMPARE(F.Form.SPLabel->palette().color(QPalette::WindowText), ToQColor(kGapMissedColor));
  }

  void StageRunsGoOnByTheirExercise() {
    struct Case {
      int CurUb;
      bool ErrorReplay;
      bool timer, panels;
    };
    const Case cases[] = {
        {1, false, true, false}, {4, false, true, false}, {2, false, false, true},
        {3, false, false, true}, {2, true, true, false},  {3, true, true, false},
    };
    for (const Case& c : cases) {
      Fixture F;
      F.Form.S.Run.RunActive = !c.ErrorReplay;
      F.Form.S.Run.ErrorReplay = c.ErrorReplay;
      F.Form.S.Course.CurUb = c.CurUb;
      F.Form.ArbTimer.OnTimer = [&F](void*) { F.Form.ArbTimer.SetEnabled(false); };
      F.Play(".");
      F.Clock.Advance(200);
      QVERIFY2(F.Form.ArbTimer.Enabled() == c.timer, qPrintable(QString::number(c.CurUb)));
      QVERIFY2(F.PanelsEnabled() == c.panels, qPrintable(QString::number(c.CurUb)));
    }
  }

  void ErrorInATimerHandlerIsShownAndTheProgramGoesOn() {
    Fixture F;
    int ticks = 0;
    F.Form.ArbTimer.OnTimer = [&](void*) {
      ++ticks;
      throw VeluError("Datei nicht lesbar.");
    };
    F.Form.ArbTimer.SetInterval(10);
    F.Form.ArbTimer.SetEnabled(true);
    F.Clock.Advance(30);
    QCOMPARE(ticks, 3);
    QCOMPARE(F.Dialogs.Messages.size(), 3u);
    QCOMPARE(QString::fromStdString(F.Dialogs.Messages[0]), QStringLiteral("Datei nicht lesbar."));
  }
};

QTEST_MAIN(DoneTest)
#include "done_test.moc"
