// Copying under band conditions at the window: the writing passes and plain-text practice are
// heard under the conditions in force, from their start to their end and through every gap,
// with the run's counts, memo and check pass as in clean sound; the presentation sounds clean;
// with every condition off the stream is, sample for sample, the renderer's of the same run.
#include <QCheckBox>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>

#include "band/banddlg.h"
#include "band/live.h"
#include "export/render.h"
#include "learner.h"
#include "sound/signal.h"

using namespace velu;
using test::Learner;

namespace {

// A window at the writing exercise with a text file of our own for plain-text practice.
struct Copying : Learner {
  explicit Copying(int ub = 4)
      : Learner(ub, 3, [](const test::TempDir& d) {
          d.Write("QSOK.txt", Utf8ToCodePage("Kopf\r\n\r\n\xC2\xA7 CQ de DK0VLU tnx\r\n"
                                             "fer QSO = 73 $\r\n\r\nEnde\r\n",
                                             CodePage::Cp1252));
        }) {
    Form.TimerCB->setChecked(false);  // the groups between the start and end signs
  }
  void RunUntil(const QString& caption) {
    for (int i = 0; i < 200'000 && Form.StartBtn->text() != caption; ++i) Clock.Advance(10);
  }
  // The first pass of a writing run as the export renders its groups.
  Pcm8 RenderedPass() {
    audioexport::GroupsInput in;
    in.RunSeq = R().RunSeq;
    in.GroupLens = Form.S.Write.GroupLens;
    in.Signs = true;
    in.GroupCount = R().GroupCount;
    std::mt19937 rng;
    return audioexport::RenderAll(
        audioexport::GroupsScript(in, Form.ExportKeys(), Form.ExportTone(), rng));
  }
  Pcm8 RenderedText() {
    return audioexport::RenderAll(audioexport::TextScript(
        {Utf8ToCodePage("\xC2\xA7 CQ de DK0VLU tnx", CodePage::Cp1252), "fer QSO = 73 $"}, false,
        Form.ExportKeys(), Form.ExportTone()));
  }
  std::vector<Pcm8> Buffers() const {
    std::vector<Pcm8> b;
    for (const auto& w : Wave.WrittenBuffers()) b.push_back(w.Data);
    return b;
  }
};

// Every condition chosen in the dialog, as the learner ticks them.
void ChooseAll(QDialog& d) {
  auto* dlg = dynamic_cast<TBandDlg*>(&d);
  if (!dlg) return;
  for (QCheckBox* box : {dlg->NoiseCB, dlg->QsbCB, dlg->QrmCB, dlg->QrnCB, dlg->FistCB})
    if (!box->isChecked()) box->click();
  dlg->SnrSE->setValue(3);
  dlg->QrnRateSE->setValue(20);
  dlg->FistPctSE->setValue(20);
}

bool AllSilence(const Pcm8& p, std::size_t from, std::size_t to) {
  return std::all_of(p.begin() + from, p.begin() + to, [](std::uint8_t b) { return b == 128; });
}

}  // namespace

class BandRunTest : public QObject {
  Q_OBJECT
 private slots:
  // With every condition off, though the dialog's values were changed, a whole writing run
  // (both passes) and a plain text sound as the renderer of today's runs has them.
  void EveryConditionOffIsTheCleanStream() {
    Copying F;
    band::BandChoice off;
    off.Set.SnrDb = -5;
    off.Set.QsbDepthDb = 30;
    off.Set.FistSet = band::Fist{40, true};
    F.W().S.Band = off;
    F.Start();
    F.RunUntil(QStringLiteral("Prüfen"));
    QVERIFY(!F.W().RunBand_);
    const Pcm8 pass = F.Wave.Heard();
    QVERIFY(pass == F.RenderedPass());
    const std::vector<Pcm8> first = F.Buffers();
    F.Start();  // "Prüfen"
    QCOMPARE(F.W().StartBtn->text(), QStringLiteral("Stop"));
    F.RunUntil(QStringLiteral("Prüfen"));
    QVERIFY(!F.W().RunBand_);
    const Pcm8 both = F.Wave.Heard();
    QVERIFY(both == F.Wave.Stream());
    QVERIFY(std::equal(pass.begin(), pass.end(), both.begin()));
    // The check pass sends the first pass's signals again.
    const std::vector<Pcm8> all = F.Buffers();
    QCOMPARE(all.size(), 2 * first.size());
    QVERIFY(std::equal(first.begin(), first.end(), all.begin() + first.size()));

    F.Click(F.W().SpeedButton1);
    F.Wave.ClearRecord();
    F.W().Klartext1->trigger();
    F.Start();
    F.RunUntil(QStringLiteral("Start"));
    QVERIFY(F.Wave.Heard() == F.RenderedText());
  }

  // The dialog's choice reaches the writing run: the background sounds from the run's start
  // through every gap to its end, the fist keys the characters and the gap rule counts with
  // their keyed lengths, the memo and the counts are those of the same run in clean sound, and
  // the log names the conditions.
  void TheChoiceIsHeardInTheWritingPassesAndLogged() {
    Copying clean;
    clean.Start();
    clean.RunUntil(QStringLiteral("Prüfen"));

    Copying F;
    F.W().Protokoll1->trigger();
    F.AnswerDialog = [](QDialog& d) {
      ChooseAll(d);
      return int(QDialog::Accepted);
    };
    F.W().Bandbedingungen1->trigger();
    const std::int64_t startMs = F.Clock.NowMs();
    F.Start();
    QVERIFY(F.W().RunBand_);
    QVERIFY(F.W().RunBand_->Stage());
    F.RunUntil(QStringLiteral("Prüfen"));
    QVERIFY(!F.W().RunBand_);
    const std::int64_t endMs = F.Clock.NowMs();

    QCOMPARE(F.W().GBMemo->toPlainText(), clean.W().GBMemo->toPlainText());
    QVERIFY(F.R().RunSeq == clean.R().RunSeq);
    QCOMPARE(F.Panel(0), clean.Panel(0));
    const auto& written = F.Wave.WrittenBuffers();
    QCOMPARE(written.size(), clean.Wave.WrittenBuffers().size());

    // The fist: keyed lengths, and the next character a letter gap after each keyed one.
    const sound::Elements& E = F.W().S.Elements;
    const int letterGapMs = sound::LetterGapMs(E.DitLen, F.W().S.Tone.Spacing);
    int keyedOther = 0, onTheGap = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (written[i].Data != clean.Wave.WrittenBuffers()[i].Data) ++keyedOther;
      if (i + 1 < written.size() &&
          written[i + 1].AtMs - written[i].AtMs ==
              sound::SamplesToMs(static_cast<long long>(written[i].Data.size())) + letterGapMs)
        ++onTheGap;
    }
    QVERIFY2(keyedOther >= 45, QByteArray::number(keyedOther));
    QVERIFY2(onTheGap >= 40, QByteArray::number(onTheGap));  // 10 groups of 5

    // The background from the Start click to the end of the pass, the gaps included.
    const Pcm8 heard = F.Wave.Heard();
    const auto firstWrite = static_cast<std::size_t>(MsToSamples(written.front().AtMs - startMs));
    const auto passEnd = static_cast<std::size_t>(MsToSamples(endMs - startMs));
    const std::size_t lastEnd =
        static_cast<std::size_t>(MsToSamples(written.back().AtMs - startMs)) +
        written.back().Data.size();
    // The band ends with the pass, within the step the test advances the clock by.
    QVERIFY(heard.size() <= passEnd && heard.size() + MsToSamples(10) >= passEnd);
    QVERIFY(heard.size() > lastEnd + 5000);
    QVERIFY(firstWrite > 5000);
    QVERIFY(!AllSilence(heard, 0, 500));
    QVERIFY(!AllSilence(heard, firstWrite - 500, firstWrite));
    QVERIFY(!AllSilence(heard, lastEnd, lastEnd + 500));
    QVERIFY(!AllSilence(heard, heard.size() - 500, heard.size()));
    QVERIFY(*std::min_element(heard.begin(), heard.end()) >= 1);  // the level control: no clip

    // The check pass hears the band again, and ends clean.
    const std::size_t passBuffers = written.size();
    F.Start();
    QVERIFY(F.W().RunBand_);
    F.RunUntil(QStringLiteral("Prüfen"));
    QVERIFY(!F.W().RunBand_);
    QCOMPARE(F.Wave.WrittenBuffers().size(), 2 * passBuffers);
    // The check pass's highlight went over the memo as in clean sound.
    clean.Start();
    clean.RunUntil(QStringLiteral("Prüfen"));
    QCOMPARE(F.W().GBMemo->textCursor().selectionStart(),
             clean.W().GBMemo->textCursor().selectionStart());
    QCOMPARE(F.W().GBMemo->textCursor().selectionEnd(),
             clean.W().GBMemo->textCursor().selectionEnd());
    QCOMPARE(F.W().GBMemo->toPlainText(), clean.W().GBMemo->toPlainText());

    const std::vector<trainlog::RunRecord> runs = F.Logged();
    QCOMPARE(runs.size(), std::size_t(1));
    const band::BandChoice logged = band::ChoiceOfSetting(runs[0].Band);
    QVERIFY(logged.Set.Noise && logged.Set.Qsb && logged.Set.Qrm && logged.Set.Qrn);
    QVERIFY(logged.FistOn);
    QCOMPARE(logged.Set.SnrDb, 3.0);
    QCOMPARE(logged.Set.QrnPerMinute, 20.0);
    QCOMPARE(logged.Set.FistSet.JitterPct, 20);
    QVERIFY(runs[0].Band.find(";seed=") != std::string::npos);

    // A test round's conditions take the place of the choice; with none, a run is clean again
    // and logged so.
    F.Click(F.W().SpeedButton1);
    F.W().S.Band = band::BandChoice();
    band::Conditions round;
    round.Noise = true;
    round.SnrDb = -2;
    F.W().S.BandOverride = round;
    F.Start();
    QVERIFY(F.W().RunBand_);
    QVERIFY(F.W().RunBand_->Set().Noise);
    QCOMPARE(F.W().RunBand_->Set().SnrDb, -2.0);
    F.RunUntil(QStringLiteral("Prüfen"));
    F.Click(F.W().SpeedButton1);
    F.W().S.BandOverride.reset();
    F.Start();
    QVERIFY(!F.W().RunBand_);
    F.RunUntil(QStringLiteral("Prüfen"));
    const std::vector<trainlog::RunRecord> later = F.Logged();
    QCOMPARE(later.size(), std::size_t(3));
    QCOMPARE(band::ChoiceOfSetting(later[1].Band).Set.SnrDb, -2.0);
    QVERIFY(later[2].Band.empty());
  }

  // Plain-text practice is heard under the conditions; the presentation of new characters,
  // and a key clicked outside a run, sound clean.
  void PlainTextHearsTheBandAndNewCharactersAreMetClean() {
    {
      Copying F;
      F.AnswerDialog = [](QDialog& d) {
        ChooseAll(d);
        return int(QDialog::Accepted);
      };
      F.W().Bandbedingungen1->trigger();
      F.W().Klartext1->trigger();
      F.Start();
      QVERIFY(F.W().RunBand_);
      F.RunUntil(QStringLiteral("Start"));
      QVERIFY(!F.W().RunBand_);
      const Pcm8 heard = F.Wave.Heard();
      QVERIFY(heard.size() >= F.Wave.Stream().size());
      QVERIFY(!std::equal(heard.begin(), heard.begin() + F.Wave.Stream().size(),
                          F.Wave.Stream().begin()));
      QCOMPARE(F.W().GBMemo->toPlainText(),
               QStringLiteral("<KA> cq de dk0vlu tnx fer qso = 73 <SK> "));
      // "Wieder." hears the text under the band again; a click into the memo stops it, and the
      // band with it.
      F.Click(F.W().WeiterBTN);
      QVERIFY(F.W().RunBand_);
      F.Clock.Advance(1000);
      QTest::mousePress(F.W().GBMemo->viewport(), Qt::LeftButton);
      QVERIFY(!F.W().RunBand_);
    }
    Copying F(1);
    F.W().S.Band.Set.Noise = true;
    F.W().S.Band.FistOn = true;
    F.Start();
    QVERIFY(!F.W().RunBand_);
    F.RunToEnd();
    F.Click(F.W().S.Keys.NewCharButtons[1]);
    F.Clock.Advance(2000);
    QVERIFY(F.Wave.WrittenBuffers().size() > 6);
    QVERIFY(F.Wave.Heard() == F.Wave.Stream());
    auto sig = std::make_unique<sound::Signal>();
    for (const auto& w : F.Wave.WrittenBuffers()) {
      if (w.Format != kMorseFormat) continue;
      QVERIFY(std::any_of(std::begin(F.W().S.Keys.NewCharButtons) + 1,
                          std::end(F.W().S.Keys.NewCharButtons), [&](TMorseButton* b) {
                            if (!b) return false;
                            sound::MakeSignal(*sig, F.W().S.Elements, b->MZeichen.substr(1));
                            return Pcm8(sig->SignalBuf.begin(),
                                        sig->SignalBuf.begin() + sig->SignalLen) == w.Data;
                          }));
    }
  }
};

QTEST_MAIN(BandRunTest)
#include "bandrun_test.moc"
