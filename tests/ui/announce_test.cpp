// Prompts and results as a screen reader gets them and, with "Ergebnisse ansagen", as they are
// read aloud, on the virtual clock: what is said for each result, and that no text is read over
// a Morse character.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "app/announcer.h"
#include "learner.h"

using namespace velu;
using test::FakeSpeech;
using test::Learner;

namespace {

QStringList SaidTexts(const FakeSpeech& s) {
  QStringList out;
  for (const FakeSpeech::Said& t : s.Texts()) out << QString::fromStdString(t.Text);
  return out;
}

// Every text was read while no buffer sounded, and no buffer began before its end.
QString SpokenOverSound(const Learner& F) {
  for (const FakeSpeech::Said& t : F.Speech.Texts())
    for (const auto& w : F.Wave.WrittenBuffers())
      if (w.AtMs < (t.EndMs < 0 ? INT64_MAX : t.EndMs) && w.EndMs > t.AtMs)
        return QStringLiteral("\"%1\" at %2..%3 over a sound at %4..%5")
            .arg(QString::fromStdString(t.Text))
            .arg(t.AtMs)
            .arg(t.EndMs)
            .arg(w.AtMs)
            .arg(w.EndMs);
  return {};
}

}  // namespace

class AnnounceTest : public QObject {
  Q_OBJECT
 private slots:
  // Off by default, after the other choices of "Übung".
  void TheOptionIsOffByDefault() {
    Learner F(2);
    QVERIFY(F.W().Ansagen1->isCheckable());
    QVERIFY(!F.W().Ansagen1->isChecked());
    QCOMPARE(F.W().UebungMenu->actions().last(), F.W().Ansagen1);
  }

  // Hear-and-click and the click test: the prompt as the run starts and the result as it ends
  // reach the notification; with the option on they are read in German, each while nothing
  // sounds; without it nothing is read and the run keeps the design's timing.
  void ClickRunsAnnounceThePromptAndTheResult() {
    struct Case {
      const char* name;
      int ub;
      std::set<int> wrongAt;
      bool speak;
    };
    const Case cases[] = {{"2 passed, read", 2, {}, true},
                          {"2 failed, read", 2, {2, 4}, true},
                          {"3 failed, read", 3, {3, 7}, true},
                          {"2 failed, silent", 2, {2, 4}, false}};
    for (const Case& c : cases) {
      Learner F(c.ub);
      if (c.speak) F.W().Ansagen1->trigger();
      const std::int64_t t0 = F.Clock.NowMs();
      F.Start();
      const QString prompt = QStringLiteral("Klicken Sie das gehörte Zeichen an!");
      QVERIFY2(F.W().Ansage->Text() == prompt, c.name);
      F.Answer(c.wrongAt);
      const QString result = F.Panel(2);
      if (c.wrongAt.empty()) {
        QVERIFY2(result == QStringLiteral("Ergebnis: Bestanden"), c.name);
      } else {
        // The characters that went wrong, as the status bar names them.
        const QString wrong = QStringLiteral("%1 statt %2")
                                  .arg(QChar::fromLatin1(F.WrongGiven))
                                  .arg(QChar::fromLatin1(F.WrongAsked));
        QVERIFY2(result.startsWith(QStringLiteral("Ergebnis: Nicht bestanden \u2013 ")), c.name);
        QVERIFY2(result.contains(wrong), qPrintable(result));
      }
      QVERIFY2(F.W().Ansage->Text() == result, c.name);
      QVERIFY2(!F.W().Ansage->isHidden(), c.name);
      F.Clock.Advance(5000);
      const std::int64_t firstPlay = F.Wave.WrittenBuffers().front().AtMs;
      if (!c.speak) {
        QVERIFY2(F.Speech.Texts().empty(), c.name);
        QVERIFY2(firstPlay == t0 + 500, c.name);
        continue;
      }
      QVERIFY2(SaidTexts(F.Speech) == (QStringList{prompt, result}), c.name);
      for (const FakeSpeech::Said& t : F.Speech.Texts()) QVERIFY2(t.Language == "de", c.name);
      // The first character waits for the end of the prompt, then the run goes on as designed.
      QVERIFY2(F.Speech.Texts()[0].AtMs == t0, c.name);
      QVERIFY2(firstPlay == t0 + F.Speech.DurationMs, c.name);
      const QString over = SpokenOverSound(F);
      QVERIFY2(over.isEmpty(), qPrintable(over));
    }
  }

  // The presentation: its prompt, and at its end the one that tells what a click does now.
  void ThePresentationAnnouncesItsPrompts() {
    Learner F(1);
    F.W().Ansagen1->trigger();
    F.Start();
    F.RunToEnd();
    F.Clock.Advance(5000);
    const QStringList said = SaidTexts(F.Speech);
    QCOMPARE(said.size(), 2);
    QVERIFY(said[0].startsWith(QStringLiteral("Die Vorstellung der neuen Zeichen.")));
    QCOMPARE(said[1], QStringLiteral("Klicken Sie den Buchstaben an, um ihn zu hören!"));
    QCOMPARE(F.W().Ansage->Text(), said[1]);
    const QString over = SpokenOverSound(F);
    QVERIFY2(over.isEmpty(), qPrintable(over));
  }

  // A writing run with typed copy: its prompt, then the speed reached and the copy's score as
  // the status bar shows them, with the pass mark.
  void WritingAnnouncesTheCopyScore() {
    Learner F(4);
    F.W().Ansagen1->trigger();
    F.W().Mitschreiben1->trigger();
    F.Start();
    QTest::keyClicks(F.W().CopyEdit, F.Groups().join(QLatin1Char(' ')));
    F.RunToEnd();
    F.Click(F.W().SpeedButton1);
    F.Clock.Advance(10000);
    const QStringList said = SaidTexts(F.Speech);
    QVERIFY2(said.size() == 2, qPrintable(said.join(QLatin1Char('|'))));
    QCOMPARE(said[0], QStringLiteral("Schreiben Sie bitte die gehörten Zeichen nieder!"));
    QVERIFY(said[1].startsWith(QStringLiteral("Tempo: ")));
    QVERIFY2(said[1].contains(QStringLiteral("Richtig: 100 %")), qPrintable(said[1]));
    QCOMPARE(said[1], F.Panel(2).simplified());
    QVERIFY(said[1].endsWith(QStringLiteral("(Weiter ab 90 %: erreicht)")));
    const QString over = SpokenOverSound(F);
    QVERIFY2(over.isEmpty(), qPrintable(over));
  }

  // The first writing run after Weiter leaves it closed, and the instruction line says why.
  void TheHintWhyWeiterStaysClosedIsAnnounced() {
    Learner F(3);
    F.Start();
    F.Answer(0);
    F.Click(F.W().WeiterBTN);
    QCOMPARE(F.W().S.Course.CurUb, 4);
    F.Start();
    F.RunToEnd();
    F.Click(F.W().SpeedButton1);
    QCOMPARE(F.W().Ansage->Text(),
             QStringLiteral("Der nächste Schreibdurchgang zählt für Weiter."));
  }

  // A round of the SNR test is named as it begins.
  void TheSnrRoundIsAnnounced() {
    Learner F(4);
    F.W().Mitschreiben1->trigger();
    F.W().SnrTest1->trigger();
    QVERIFY(F.W().S.Snr.Active);
    QVERIFY(F.W().Ansage->Text().startsWith(QStringLiteral("SNR-Test, Runde 1 von ")));
    QCOMPARE(F.W().Ansage->Text(), F.W().Label8->text());
  }

  // A text that comes while a key sounds waits for its done report; a key let go while a text
  // is read waits for its end and the letter gap. Switched off, what waits is not read; the
  // voice speaks the interface language.
  void SpeechAndMorseTakeTurns() {
    Learner F(2);
    F.W().Ansagen1->trigger();
    F.Click(F.W().S.Keys.NewCharButtons[1]);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    F.W().Announce(QStringLiteral("eins"));
    F.W().Announce(QStringLiteral("zwei"));
    QVERIFY(F.Speech.Texts().empty());
    const std::int64_t keyEnd = F.Wave.WrittenBuffers()[0].EndMs;
    F.Clock.Advance(keyEnd - F.Clock.NowMs());
    QCOMPARE(F.Speech.Texts().size(), 1u);
    QCOMPARE(F.Speech.Texts()[0].AtMs, keyEnd);
    F.Clock.Advance(1000);  // past the letter gap
    F.Click(F.W().S.Keys.NewCharButtons[2]);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    F.Clock.Advance(F.Speech.DurationMs - 1000);
    // "zwei" had its turn before the key: the key waits for it too.
    QCOMPARE(SaidTexts(F.Speech), (QStringList{"eins", "zwei"}));
    QCOMPARE(F.Wave.WrittenBuffers().size(), 1u);
    F.Clock.Advance(F.Speech.DurationMs + 1000);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 2u);
    QVERIFY(F.Wave.WrittenBuffers()[1].AtMs >= F.Speech.Texts()[1].EndMs);
    QString over = SpokenOverSound(F);
    QVERIFY2(over.isEmpty(), qPrintable(over));

    F.Clock.Advance(1000);
    F.Click(F.W().S.Keys.NewCharButtons[1]);
    QVERIFY(F.W().Wave.WavePlaying);
    F.W().Announce(QStringLiteral("drei"));
    F.W().Ansagen1->trigger();
    F.Clock.Advance(5000);
    QCOMPARE(F.Speech.Texts().size(), 2u);
    QCOMPARE(F.W().Ansage->Text(), QStringLiteral("drei"));

    // With the English interface, the English voice.
    F.W().ShowUiLanguage("en");
    F.W().Ansagen1->trigger();
    F.W().Announce(QStringLiteral("four"));
    QCOMPARE(F.Speech.Texts().size(), 3u);
    QCOMPARE(F.Speech.Texts()[2].Language, std::string("en"));
  }

  // The choice is kept with the log's settings, as the other choices of "Übung" are.
  void TheChoiceIsKeptWithTheLog() {
    Learner F(2);
    F.W().Protokoll1->trigger();
    F.W().Ansagen1->trigger();
    Learner G(2, 3, [&F](const test::TempDir& d) {
      std::filesystem::copy_file(F.Dir.Path() / test::kLogFileName, d.Path() / test::kLogFileName,
                                 std::filesystem::copy_options::overwrite_existing);
    });
    QVERIFY(G.W().Ansagen1->isChecked());
  }
};

QTEST_MAIN(AnnounceTest)
#include "announce_test.moc"
