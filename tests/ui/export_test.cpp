// The audio export against the program's own sending: a writing run and a plain text played on
// the virtual wave device give, sample for sample, the stream the export renders of the same
// material; the menu command writes the files, shows its progress and can be cancelled.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/controls.h"
#include "band/banddlg.h"
#include "export/command.h"
#include "export/exportdlg.h"
#include "export/progress.h"
#include "export/render.h"
#include "files/codepage.h"
#include "messages/errors.h"
#include "sound/wpm.h"
#include "store/progress.h"
#include "support/formfixture.h"
#include "support/tempdir.h"

using namespace velu;

namespace {

// Records what the progress bar showed; cancels at the step the test names.
class FakeProgress : public ExportProgress {
 public:
  void Begin(const std::string& title) override { Titles.push_back(title); }
  bool Show(double fraction) override {
    Shown.push_back(fraction);
    if (static_cast<int>(Shown.size()) == FailAt) throw VeluError("Der Datenträger ist voll.");
    return static_cast<int>(Shown.size()) != CancelAt;
  }
  void End() override { ++Ended; }
  std::vector<std::string> Titles;
  std::vector<double> Shown;
  int CancelAt = 0;  // 0: never
  int FailAt = 0;    // the export fails at this step; 0: never
  int Ended = 0;
};

// A window over the shipped data at exercise 4 of lesson 3, with a text file of our own.
struct Exporting : test::FormFixture {
  FakeProgress Progress;
  explicit Exporting(int spacing = 30) : test::FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    const store::ProgressBytes b =
        store::EncodeProgress(store::SetProgress(3, 4, 60, 23, spacing, 8, 1));
    Dir.Write("CWK.dat", std::string(b.begin(), b.end()));
    Dir.Write("QSOK.txt", Utf8ToCodePage("Kopf\r\n\r\n\xC2\xA7 CQ de DK0VLU,  tnx\r\nfer "
                                         "QSO = 73 \xE2\x80\x9Cgl\xE2\x80\x9D $\r\n\r\nEnde\r\n",
                                         CodePage::Cp1252));
    MakeStartDialog();
    Load();
    Form.MerkCB->setChecked(false);
    Form.P.exportProgress = &Progress;
  }
  void Start() { QTest::mouseClick(Form.StartBtn, Qt::LeftButton); }
  void RunUntil(const QString& caption) {
    for (int i = 0; i < 200'000 && Form.StartBtn->text() != caption; ++i) Clock.Advance(10);
  }
  // The lines of the one text of QSOK.txt.
  std::vector<std::string> TextLines() const {
    return {Utf8ToCodePage("\xC2\xA7 CQ de DK0VLU,  tnx", CodePage::Cp1252),
            Utf8ToCodePage("fer QSO = 73 \xE2\x80\x9Cgl\xE2\x80\x9D $", CodePage::Cp1252)};
  }
  // Answers the export dialog: what to export into which file.
  void AnswerExport(QRadioButton* TExportDlg::*what, const std::string& file) {
    AnswerDialog = [what, file](QDialog& d) {
      auto* dlg = dynamic_cast<TExportDlg*>(&d);
      if (!dlg) return int(QDialog::Accepted);
      (dlg->*what)->setChecked(true);
      dlg->FileEdit->setText(QString::fromStdString(file));
      return int(QDialog::Accepted);
    };
  }
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Dir.Path()))
      names.push_back(e.path().filename().string());
    return names;
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where two streams first differ, for the failure message.
QByteArray FirstDifference(const Pcm8& a, const Pcm8& b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return QByteArray::number(static_cast<qulonglong>(i)) + " of " +
         QByteArray::number(static_cast<qulonglong>(a.size())) + "/" +
         QByteArray::number(static_cast<qulonglong>(b.size()));
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT
 private slots:
  void LessonIsTheRunsStream_data() {
    QTest::addColumn<bool>("timerBox");
    QTest::addColumn<bool>("randomLengths");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("real");
    QTest::addColumn<bool>("sine");
    QTest::newRow("signs, spacing 3.0") << false << false << 30 << false << false;
    QTest::newRow("countdown, spacing 1.0, sine") << true << false << 10 << false << true;
    QTest::newRow("random lengths, spacing 2.4") << false << true << 24 << false << false;
    QTest::newRow("Real norm") << false << false << 30 << true << true;
  }
  // A writing run on the virtual device and the export of its groups are the same samples.
  void LessonIsTheRunsStream() {
    QFETCH(bool, timerBox);
    QFETCH(bool, randomLengths);
    QFETCH(int, spacing);
    QFETCH(bool, real);
    QFETCH(bool, sine);
    Exporting F(spacing);
    F.Form.TimerCB->setChecked(timerBox);
    if (randomLengths) F.Form.RadioButton2->click();
    if (real) F.Form.SpNSBDownClick(F.Form.SpNSB);
    if (sine) F.Form.SinCB->click();
    QCOMPARE(F.Form.S.Run.RandomGroupLen, randomLengths);
    F.Start();
    F.RunUntil(QStringLiteral("Prüfen"));
    const Pcm8 live = F.Wave.Stream();

    audioexport::GroupsInput in;
    in.RunSeq = F.Form.S.Run.RunSeq;
    in.GroupLens = F.Form.S.Write.GroupLens;
    in.RandomGroupLen = randomLengths;
    in.Signs = !timerBox;
    in.GroupCount = F.Form.S.Run.GroupCount;
    std::mt19937 rng;
    const audioexport::Script script =
        audioexport::GroupsScript(in, F.Form.ExportKeys(), F.Form.ExportTone(), rng);
    QCOMPARE(script.CharCount, timerBox ? 50 : 52);
    const Pcm8 exported = audioexport::RenderAll(script);
    QVERIFY2(exported == live, FirstDifference(exported, live));
    QCOMPARE(F.Form.SkrLabel->toolTip(),
             QString::fromStdString(sound::ReachedSpeedText(F.Form.SkrLabel->text().toInt())));
    // The text beside it is the memo the run typed, between the signs.
    const QString memo = F.Form.GBMemo->toPlainText();
    const std::string text = audioexport::LearnerText(script, CodePage::Cp1252);
    QCOMPARE(QString::fromStdString(text),
             (timerBox ? memo : QStringLiteral("<KA>\n") + memo + QStringLiteral("\n+")) +
                 QLatin1Char('\n'));
  }

  void TextIsThePlainTextStream_data() {
    QTest::addColumn<int>("spacing");
    QTest::newRow("spacing 1.0") << 10;
    QTest::newRow("spacing 3.0") << 30;
  }
  // A text sent in plain-text practice and the export of the same text are the same samples;
  // the characters that have no key are left out of both and named in the summary.
  void TextIsThePlainTextStream() {
    QFETCH(int, spacing);
    Exporting F(spacing);
    F.Form.Klartext1->trigger();
    F.Start();
    F.RunUntil(QStringLiteral("Start"));
    const Pcm8 live = F.Wave.Stream();
    const audioexport::Script script =
        audioexport::TextScript(F.TextLines(), false, F.Form.ExportKeys(), F.Form.ExportTone());
    const Pcm8 exported = audioexport::RenderAll(script);
    QVERIFY2(exported == live, FirstDifference(exported, live));
    QCOMPARE(script.Missing, Utf8ToCodePage("\xE2\x80\x9C\xE2\x80\x9D", CodePage::Cp1252));
    QCOMPARE(audioexport::LearnerText(script, CodePage::Cp1252),
             std::string("<KA> cq de dk0vlu, tnx fer qso = 73 gl <SK>\n"));
  }

  // "Menü", "Exportieren…": the lesson's groups into an audio file and the text beside it,
  // the progress shown to the end, and the summary with the speed in words per minute.
  void MenuExportsTheLesson() {
    Exporting F;
    F.Form.TimerCB->setChecked(false);  // with the start and end signs
    const std::string file = F.Dir.File("lektion.wav");
    F.AnswerExport(&TExportDlg::LessonRB, file);
    F.Form.Export1->trigger();
    QCOMPARE(F.OtherDialogsShown.size(), 1u);
    QVERIFY(std::filesystem::exists(file));
    const std::string text = ReadFile(F.Dir.File("lektion.txt"));
    QVERIFY(text.rfind("<KA>\n", 0) == 0);
    QVERIFY(text.size() > 50);
    QVERIFY(!F.Progress.Shown.empty());
    QCOMPARE(F.Progress.Shown.back(), 1.0);
    QCOMPARE(F.Progress.Ended, 1);
    QCOMPARE(F.Dialogs.Messages.size(), 1u);
    QVERIFY2(F.Dialogs.Messages[0].find("52 Zeichen, Tempo 60 Bpm = 12 WpM, mit Abstand 6,4 WpM") !=
                 std::string::npos,
             F.Dialogs.Messages[0].c_str());
    QVERIFY(F.Dialogs.Infos == F.Dialogs.Messages);  // a success, with the information icon
    QVERIFY(F.Wave.WrittenBuffers().empty());        // nothing sounded
  }

  // The text of the exercise's text file, chosen as Start chooses it.
  void MenuExportsATextOfTheFile() {
    Exporting F;
    F.Form.Klartext1->trigger();
    const std::string file = F.Dir.File("qso.flac");
    F.AnswerExport(&TExportDlg::FileTextRB, file);
    F.Form.Export1->trigger();
    QVERIFY(std::filesystem::exists(file));
    QCOMPARE(ReadFile(F.Dir.File("qso.txt")),
             std::string("<KA> cq de dk0vlu, tnx fer qso = 73 gl <SK>\n"));
    QVERIFY2(F.Dialogs.Messages.back().find("Ausgelassen, weil keine Taste sie gibt:") !=
                 std::string::npos,
             F.Dialogs.Messages.back().c_str());
  }

  // Cancelled on the progress bar: neither the audio file nor a temporary file nor the text.
  void CancelLeavesNoFile() {
    Exporting F;
    F.Form.S.Run.GroupCount = 50;  // 250 characters: more than one step
    F.Progress.CancelAt = 1;
    const std::vector<std::string> before = F.FilesInDir();
    F.AnswerExport(&TExportDlg::LessonRB, F.Dir.File("lang.ogg"));
    F.Form.Export1->trigger();
    QCOMPARE(F.FilesInDir(), before);
    QCOMPARE(F.Dialogs.Messages.back(),
             std::string("Der Export ist abgebrochen; es ist keine Datei geschrieben."));
    QVERIFY(F.Dialogs.Infos.empty());
  }

  // An export that fails half way closes its progress bar and leaves no file.
  void AFailedExportClosesTheBar() {
    Exporting F;
    F.Form.S.Run.GroupCount = 50;  // more than one step
    F.Progress.FailAt = 1;
    const std::vector<std::string> before = F.FilesInDir();
    F.AnswerExport(&TExportDlg::LessonRB, F.Dir.File("lang.ogg"));
    F.Form.Export1->trigger();
    QCOMPARE(F.Progress.Ended, 1);
    QCOMPARE(F.Dialogs.Messages.back(), std::string("Der Datenträger ist voll."));
    QCOMPARE(F.FilesInDir(), before);
  }

  // The learner's notes where the text would go are replaced only when the learner agrees;
  // the export's own files are replaced without a question.
  void AForeignTextBesideIsAskedAbout() {
    Exporting F;
    test::TempDir music;
    const std::string notes = music.Write("lektion.txt", "meine Notizen");
    F.AnswerExport(&TExportDlg::LessonRB, music.File("lektion.ogg"));
    F.Dialogs.Answer = false;
    F.Form.Export1->trigger();
    QCOMPARE(F.Dialogs.Questions.size(), 1u);
    QCOMPARE(F.Dialogs.Questions[0], "Exportieren: Die Datei \"" + notes +
                                         "\" gibt es schon, und kein Export hat sie geschrieben. "
                                         "Soll der Export sie ersetzen?");
    QCOMPARE(ReadFile(notes), std::string("meine Notizen"));
    QVERIFY(!std::filesystem::exists(music.File("lektion.ogg")));
    QVERIFY(F.Dialogs.Messages.empty());
    F.Dialogs.Answer = true;
    F.Form.Export1->trigger();
    QCOMPARE(F.Dialogs.Questions.size(), 2u);
    QVERIFY(ReadFile(notes) != "meine Notizen");
    F.Form.Export1->trigger();
    QCOMPARE(F.Dialogs.Questions.size(), 2u);
    QCOMPARE(F.Dialogs.Infos.size(), 2u);
  }

  // The text file read and the files of the data directory are refused without a question.
  void TheTextReadAndTheDataFilesAreNeverReplaced() {
    Exporting F;
    test::TempDir own;
    const std::string book = own.Write("buch.txt", "Ein Buch.\n");
    const std::string german = ReadFile(F.Dir.File("Deu.txt"));
    struct Case {
      std::string Text, File, Error;
    };
    const Case cases[] = {
        {book, own.File("buch.mp3"), "ist der Text, der gesendet wird"},
        {book, F.Dir.File("Deu.mp3"), "gehört zu den Daten des Programms"},
        {"QSOK.txt", F.Dir.File("qsok.wav"), "gehört zu den Daten des Programms"},
    };
    for (const Case& c : cases) {
      F.AnswerDialog = [&c](QDialog& d) {
        if (auto* dlg = dynamic_cast<TExportDlg*>(&d)) {
          dlg->FileTextRB->setChecked(true);
          dlg->TextFileEdit->setText(QString::fromStdString(c.Text));
          dlg->FileEdit->setText(QString::fromStdString(c.File));
        }
        return int(QDialog::Accepted);
      };
      F.Form.Export1->trigger();
      QVERIFY2(F.Dialogs.Messages.back().find(c.Error) != std::string::npos,
               F.Dialogs.Messages.back().c_str());
    }
    QVERIFY(F.Dialogs.Questions.empty());
    QCOMPARE(ReadFile(book), std::string("Ein Buch.\n"));
    QCOMPARE(ReadFile(F.Dir.File("Deu.txt")), german);
    QVERIFY(!std::filesystem::exists(own.File("buch.mp3")));
    QVERIFY(!std::filesystem::exists(F.Dir.File("Deu.mp3")));
    QVERIFY(F.Dialogs.Infos.empty());
  }

  // The command line loads the learner's course as the window does: the same keys with the
  // same patterns, the same settings and lesson, so its files are the window's.
  void TheCommandLoadsTheLearnerAsTheWindowDoes() {
    Exporting F;
    const audioexport::Learner L = audioexport::LoadLearner(F.Data);
    const audioexport::KeyPatterns keys = F.Form.ExportKeys();
    QCOMPARE(L.Keys.KeyString, keys.KeyString);
    QVERIFY(L.Keys.Patterns == keys.Patterns);
    const audioexport::ToneSettings tone = F.Form.ExportTone();
    QCOMPARE(L.Tone.Speed, tone.Speed);
    QCOMPARE(L.Tone.Spacing, tone.Spacing);
    QCOMPARE(L.Tone.TonePeriod, tone.TonePeriod);
    QCOMPARE(L.Tone.Square, tone.Square);
    QCOMPARE(L.Tone.Ratio, tone.Ratio);
    QCOMPARE(L.Tone.Attack, tone.Attack);
    QCOMPARE(L.Tone.Norm, tone.Norm);
    QCOMPARE(L.CurLekt, F.Form.S.Course.CurLekt);
    audioexport::ExportOptions o;
    std::mt19937 rng;
    const audioexport::Script script = audioexport::ScriptOf(o, L, F.Data, rng);
    for (const char c : script.Text)
      QVERIFY(c == '\n' || c == ' ' || c == '\xA7' || c == '+' ||
              F.Form.S.Course.LektChars.find(c) != std::string::npos);
  }

  // While a run is under way the export waits: the dialog is not shown.
  void NoExportDuringARun() {
    Exporting F;
    F.Start();
    F.Form.Export1->trigger();
    QVERIFY(F.OtherDialogsShown.empty());
    QCOMPARE(F.Dialogs.Messages.back(), std::string("Exportieren geht, wenn keine Übung läuft."));
  }

  // A file name whose extension names no audio format is refused with a message.
  void UnknownFormatIsRefused() {
    Exporting F;
    F.AnswerExport(&TExportDlg::LessonRB, F.Dir.File("lektion.aiff"));
    F.Form.Export1->trigger();
    QVERIFY(!std::filesystem::exists(F.Dir.File("lektion.aiff")));
    QVERIFY(F.Dialogs.Messages.back().find("nennt kein Tonformat") != std::string::npos);
  }

  // "Übung", "Bandbedingungen…": the dialog's choice reaches the menu's export, whose text
  // names it, and is kept with the log's settings; a cancelled dialog changes nothing.
  void BandConditionsReachTheExportAndAreKept() {
    Exporting F;
    F.Form.Protokoll1->trigger();  // the log keeps the menu's choices
    bool keyable = true;
    F.AnswerDialog = [&keyable](QDialog& d) {
      auto* dlg = dynamic_cast<TBandDlg*>(&d);
      if (!dlg) return int(QDialog::Accepted);
      // Every box has its key, every value a label that leads to it.
      for (QCheckBox* box : dlg->findChildren<QCheckBox*>())
        keyable = keyable && box->text().contains(QLatin1Char('&'));
      int buddies = 0;
      for (QLabel* label : dlg->findChildren<QLabel*>()) buddies += label->buddy() != nullptr;
      keyable = keyable && buddies == 8;
      dlg->NoiseCB->click();
      dlg->SnrSE->setValue(6);
      dlg->QrmCB->click();
      dlg->QrmSideCB->setCurrentIndex(1);
      dlg->QrmOffsetSE->setValue(250);
      dlg->FistCB->click();
      dlg->FistPctSE->setValue(15);
      return int(QDialog::Accepted);
    };
    F.Form.Bandbedingungen1->trigger();
    QVERIFY(keyable);
    const band::Conditions c = F.Form.S.Band.Applied();
    QVERIFY(c.Noise && c.Qrm && !c.Qsb && !c.Qrn);
    QCOMPARE(c.SnrDb, 6.0);
    QCOMPARE(c.QrmSet.OffsetHz, -250);
    QCOMPARE(c.FistSet.JitterPct, 15);

    bool noted = false;
    const std::string file = F.Dir.File("band.wav");
    F.AnswerDialog = [&noted, file](QDialog& d) {
      if (auto* dlg = dynamic_cast<TExportDlg*>(&d)) {
        noted = !dlg->BandLabel->isHidden();
        dlg->LessonRB->setChecked(true);
        dlg->FileEdit->setText(QString::fromStdString(file));
      }
      return int(QDialog::Accepted);
    };
    F.Form.Export1->trigger();
    QVERIFY(noted);
    const std::string text = ReadFile(F.Dir.File("band.txt"));
    const std::string named =
        "\nBandbedingungen: Rauschen 6 dB SNR (in 500 Hz um den Ton); Störsender (QRM) -6 dB, "
        "250 Hz tiefer, Tempo zufällig; Handschrift 15 % eines Dit; Startwert ";
    QVERIFY2(text.find(named) != std::string::npos, text.c_str());
    QVERIFY2(F.Dialogs.Infos.back().find("Bandbedingungen: Rauschen 6 dB") != std::string::npos,
             F.Dialogs.Infos.back().c_str());

    // Kept: the log's settings give the choice back.
    const std::string kept = band::ChoiceSetting(F.Form.S.Band);
    F.Form.S.Band = band::BandChoice();
    F.Form.LoadLogSettings();
    QCOMPARE(band::ChoiceSetting(F.Form.S.Band), kept);

    F.AnswerDialog = [](QDialog& d) {
      if (auto* dlg = dynamic_cast<TBandDlg*>(&d)) dlg->NoiseCB->click();
      return int(QDialog::Rejected);
    };
    F.Form.Bandbedingungen1->trigger();
    QCOMPARE(band::ChoiceSetting(F.Form.S.Band), kept);
  }

  // The speed label's tooltip gives words per minute; the label keeps its text.
  void SpeedLabelToolTip() {
    Exporting F(10);
    QCOMPARE(F.Form.SPLabel->text(), QStringLiteral("60"));
    QCOMPARE(F.Form.SPLabel->toolTip(), QStringLiteral("60 Bpm = 12 WpM"));
    F.Form.AbstSBUpClick(F.Form.AbstSB);
    QCOMPARE(F.Form.SPLabel->toolTip(), QStringLiteral("60 Bpm = 12 WpM, mit Abstand 11 WpM"));
    F.Form.SpeedSBUpClick(F.Form.SpeedSB);
    QCOMPARE(F.Form.SPLabel->toolTip(), QStringLiteral("65 Bpm = 13 WpM, mit Abstand 11,9 WpM"));
  }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
