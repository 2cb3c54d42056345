// The tone and tempo settings as the learner uses them: limits, labels, the norm cycle, the
// tone panel, and that a change is heard from the next character on.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <set>

#include "app/controls.h"
#include "charset/morsebutton.h"
#include "platform/desktopmixer.h"
#include "sound/signal.h"
#include "store/progress.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

class FakeMixer : public VolumeControl {
 public:
  explicit FakeMixer(bool available) : available_(available) {}
  bool Available() const override { return available_; }
  void Open() override { ++Opened; }
  void CloseOwn() override { ++Closed; }
  int Opened = 0;
  int Closed = 0;

 private:
  bool available_;
};

// A window over the small test data, at the given place of the course and speed.
struct Tone : test::FormFixture {
  explicit Tone(int lekt = 1, int ub = 1, int speed = 60, VolumeControl* mixer = nullptr) {
    const store::ProgressBytes b =
        store::EncodeProgress(store::SetProgress(lekt, ub, speed, 23, 30, 8, 1));
    Dir.Write("CWK.dat", std::string(b.begin(), b.end()));
    Form.P.mixer = mixer;
    Load();
  }
  void Up(TSpinButton* s) { QTest::mouseClick(s->UpButton, Qt::LeftButton); }
  void Down(TSpinButton* s) { QTest::mouseClick(s->DownButton, Qt::LeftButton); }
  void ShowTonePanel() { QTest::mouseClick(Form.UpDown1->RightButton, Qt::LeftButton); }
  // Does fn on the tone panel and brings the tempo panel back.
  void OnTonePanel(const std::function<void()>& fn) {
    ShowTonePanel();
    fn();
    QTest::mouseClick(Form.UpDown1->LeftButton, Qt::LeftButton);
  }
  // Plays the fourth big button (the letter "d", a dah and two dits) and lets it finish.
  const Pcm8& PlayD() {
    QTest::mouseClick(Form.S.Keys.NewCharButtons[4], Qt::LeftButton);
    Clock.Advance(2000);
    return Wave.WrittenBuffers().back().Data;
  }
  Pcm8 Expected(const char* pattern) {
    auto s = std::make_unique<sound::Signal>();
    sound::MakeSignal(*s, Form.S.Elements, pattern);
    return Pcm8(s->SignalBuf.begin(), s->SignalBuf.begin() + s->SignalLen);
  }
  QString Labels() const {
    return Form.SPLabel->text() + " " + Form.VerLb->text() + " " + Form.AbstLB->text() + " " +
           Form.SpNLb->text();
  }
};

}  // namespace

class ToneTest : public QObject {
  Q_OBJECT
 private slots:
  void StartUpShowsTheSettings() {
    Tone F;
    // Spacing 30 is not the standard 10: the speed stands in angle brackets.
    QCOMPARE(F.Labels(), QStringLiteral("<60> 3.0 x 3.0 Paris"));
  }

  // Each row is one click, with the labels it leaves.
  void StepsKeepTheirLimitsAndLabels() {
    Tone F(1, 1, 35);
    struct Step {
      TSpinButton* TAForm::*spin;
      bool up;
      int times;
      const char* labels;
    };
    const Step steps[] = {
        {&TAForm::SpeedSB, false, 1, "<30> 3.0 x 3.0 Paris"},
        {&TAForm::SpeedSB, false, 2, "<25> 3.0 x 3.0 Paris"},  // 25 is the least
        {&TAForm::AbstSB, false, 9, "<25> 3.0 x 1.2 Paris"},
        {&TAForm::AbstSB, false, 2, "25 3.0 x 1.0 Paris"},  // standard spacing and ratio
        {&TAForm::VerRB, true, 1, "<25> 3.5 x 1.0 Paris"},
        {&TAForm::VerRB, true, 3, "<25> 4.5 x 1.0 Paris"},
        {&TAForm::VerRB, false, 4, "25 3.0 x 1.0 Paris"},
        {&TAForm::SpeedSB, true, 30, "150 3.0 x 1.0 Paris"},  // 150 is the most
        {&TAForm::AbstSB, true, 30, "<150> 3.0 x 6.0 Paris"},
    };
    for (const Step& s : steps) {
      for (int i = 0; i < s.times; ++i) s.up ? F.Up(F.Form.*s.spin) : F.Down(F.Form.*s.spin);
      QCOMPARE(F.Labels(), QString::fromLatin1(s.labels));
    }
    QCOMPARE(F.Form.S.Tone.Speed, 150);
    QCOMPARE(F.Form.S.Tone.Spacing, 60);
    QCOMPARE(F.Form.S.Elements.DitLen, 441);  // 66150 / 150
  }

  // "Real" fits the dit to the learner's writing, so it is offered in the writing exercise only.
  void NormCyclesByExercise() {
    struct Case {
      int ub;
      bool up;
      bool klartext;
      const char* names;
    };
    const Case cases[] = {
        {3, true, false, "Codex Paris Codex"}, {4, true, false, "Codex Real Paris"},
        {4, false, false, "Real Codex Paris"}, {3, false, false, "Codex Paris Codex"},
        {4, true, true, "Codex Paris Codex"},
    };
    for (const Case& c : cases) {
      Tone F(2, c.ub);
      F.Form.S.Run.KlartextMode = c.klartext;
      QStringList names;
      for (int i = 0; i < 3; ++i) {
        c.up ? F.Up(F.Form.SpNSB) : F.Down(F.Form.SpNSB);
        names << F.Form.SpNLb->text();
      }
      QCOMPARE(names.join(QLatin1Char(' ')), QString::fromLatin1(c.names));
    }
    // Plain text refreshes the norm from the program: "Real" becomes "Codex", others stay.
    Tone F(2, 4);
    F.Up(F.Form.SpNSB);
    F.Up(F.Form.SpNSB);
    F.Form.SpNSBDownClick(nullptr);
    QCOMPARE(F.Form.SpNLb->text(), QStringLiteral("Codex"));
    F.Form.SpNSBDownClick(nullptr);
    QCOMPARE(F.Form.SpNLb->text(), QStringLiteral("Codex"));
    QCOMPARE(F.Form.S.Elements.DitLen, 919);  // 66150 / 72
  }

  void RealSpeedScalesTheFittedDit() {
    Tone F(2, 4);
    F.Form.S.Tone.Norm = 2;
    F.Form.S.Run.RunActive = true;  // a writing run fitted the dit
    F.Form.S.Elements.DitLen = 1200;
    F.Up(F.Form.SpeedSB);
    QCOMPARE(F.Form.S.Tone.Speed, 65);
    QCOMPARE(F.Form.S.Elements.DitLen, 1107);
  }

  void TonePanelSettings() {
    Tone F;
    F.ShowTonePanel();
    QVERIFY(!F.Form.TonPanel->isHidden() && F.Form.SPPanel->isHidden());
    QVERIFY(!F.Form.FontTB->isEnabled());  // a square tone has no attack
    QTest::mouseClick(F.Form.SinCB, Qt::LeftButton);
    QVERIFY(F.Form.FontTB->isEnabled());
    struct Case {
      int position, attack;
    };
    for (const Case& c : {Case{0, 11}, Case{10, 1}, Case{5, 6}}) {
      F.Form.FontTB->setValue(c.position);
      QCOMPARE(F.Form.S.Tone.Attack, c.attack);
    }
    QTest::mouseClick(F.Form.SinCB, Qt::LeftButton);
    QVERIFY(!F.Form.FontTB->isEnabled());

    QVERIFY(F.Form.ArbTimer.ActiveOnly());
    QTest::mouseClick(F.Form.ActCB, Qt::LeftButton);
    QVERIFY(!F.Form.ArbTimer.ActiveOnly());  // runs on in the background
    QTest::mouseClick(F.Form.ActCB, Qt::LeftButton);
    QVERIFY(F.Form.ArbTimer.ActiveOnly());
  }

  // A change while a character sounds leaves that character as it is; the next one has it.
  void ChangeIsHeardFromTheNextCharacter() {
    Tone F;
    struct Case {
      const char* what;
      std::function<void(Tone&)> change;
    };
    const Case cases[] = {
        {"speed", [](Tone& t) { t.Up(t.Form.SpeedSB); }},
        {"ratio", [](Tone& t) { t.Up(t.Form.VerRB); }},
        {"norm", [](Tone& t) { t.Up(t.Form.SpNSB); }},
        {"pitch", [](Tone& t) { t.OnTonePanel([&] { t.Form.TonTB->setValue(10); }); }},
        {"sine", [](Tone& t) { t.OnTonePanel([&] { t.Form.SinCB->click(); }); }},
        {"attack", [](Tone& t) { t.OnTonePanel([&] { t.Form.FontTB->setValue(0); }); }},
    };
    Pcm8 before = F.PlayD();
    for (const Case& c : cases) {
      QTest::mouseClick(F.Form.S.Keys.NewCharButtons[1], Qt::LeftButton);  // "e", sounding
      const std::size_t written = F.Wave.WrittenBuffers().size();
      const Pcm8 sounding = F.Wave.WrittenBuffers().back().Data;
      c.change(F);
      QVERIFY2(F.Wave.WrittenBuffers().size() == written, c.what);
      QVERIFY2(F.Wave.WrittenBuffers().back().Data == sounding, c.what);
      F.Clock.Advance(3000);
      const Pcm8 after = F.PlayD();
      QVERIFY2(after != before, c.what);
      QVERIFY2(after == F.Expected("-.."), c.what);
      before = after;
    }
  }

  void VolumeButtonOpensTheDesktopMixer() {
    {
      Tone F;
      QVERIFY(F.Form.SpeedButton2->isHidden());  // no volume control on this desktop
    }
    FakeMixer none(false);
    {
      Tone F(1, 1, 60, &none);
      QVERIFY(F.Form.SpeedButton2->isHidden());
    }
    FakeMixer mixer(true);
    {
      Tone F(1, 1, 60, &mixer);
      F.ShowTonePanel();
      QVERIFY(!F.Form.SpeedButton2->isHidden());
      QTest::mouseClick(F.Form.SpeedButton2, Qt::LeftButton);
      QCOMPARE(mixer.Opened, 1);
      QCOMPARE(mixer.Closed, 0);
      F.Form.close();
      QCOMPARE(mixer.Closed, 1);  // the mixer this program opened closes with it
    }
  }

  void MixerOfTheDesktopIsPreferred() {
    struct Case {
      const char* desktop;
      std::set<std::string> installed;
      const char* chosen;  // "" for none
    };
    const Case cases[] = {
        {"GNOME", {"gnome-control-center", "pavucontrol"}, "gnome-control-center"},
        {"ubuntu:GNOME", {"pavucontrol"}, "pavucontrol"},
        {"KDE", {"systemsettings", "pavucontrol"}, "systemsettings"},
        {"MATE", {"mate-volume-control"}, "mate-volume-control"},
        {"XFCE", {"pavucontrol-qt"}, "pavucontrol-qt"},
        {"KDE", {"gnome-control-center"}, ""},  // another desktop's settings are not opened
        {"", {}, ""},
    };
    for (const Case& c : cases) {
      const std::optional<MixerCommand> m =
          ChooseMixer(MixerCandidates(c.desktop),
                      [&c](const std::string& program) { return c.installed.count(program) > 0; });
      QVERIFY2(m.has_value() == (*c.chosen != '\0'), c.desktop);
      if (m) QVERIFY2(m->Program == c.chosen, c.desktop);
    }
  }
};

QTEST_MAIN(ToneTest)
#include "tone_test.moc"
