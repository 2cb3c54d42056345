// "Menü", "Exportieren...": the lesson's groups or a text into an audio file, sent as a run
// sends them, with the window's settings.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>

#include "app/aunit.h"
#include "app/conventions.h"
#include "charset/morsebutton.h"
#include "export/command.h"
#include "export/exportdlg.h"
#include "export/job.h"
#include "export/progress.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "plaintext/texts.h"

namespace velu {

// The keys as they stand, each with the pattern it plays.
audioexport::KeyPatterns TAForm::ExportKeys() const {
  audioexport::KeyPatterns keys;
  keys.KeyString = S.Keys.KeyString;
  for (int k = 1; k <= static_cast<int>(S.Keys.KeyString.size()); ++k) {
    const TMorseButton* b = k <= course::kMaxChars ? S.Keys.CharButtons[k] : nullptr;
    keys.Patterns.push_back(b && !b->MZeichen.empty() ? b->MZeichen.substr(1) : std::string());
  }
  return keys;
}

// The settings of the tone and tempo panels as they stand.
audioexport::ToneSettings TAForm::ExportTone() const {
  audioexport::ToneSettings t;
  t.Speed = S.Tone.Speed;
  t.Ratio = S.Tone.Ratio;
  t.Spacing = S.Tone.Spacing;
  t.Attack = S.Tone.Attack;
  t.Norm = S.Tone.Norm;
  t.TonePeriod = TonTB->value();
  t.Square = !SinCB->isChecked();
  return t;
}

// The groups a writing run of the current lesson would send, with the exercise's options:
// the group count (one block of continuous sending), the lengths, x2 and Nur, the signs unless
// the Timer box is checked.
audioexport::Script TAForm::ExportLessonScript() {
  const RunState& R = S.Run;
  const CourseState& C = S.Course;
  runs::GroupInput in;
  in.n = R.GroupCount > 50 ? runs::kContinuousChars : R.GroupCount * 5;
  in.LektChars = C.LektChars;
  in.NewChars = C.NewChars;
  in.Intro = R.NewCharIntroPending && C.CurLekt == C.MaxLekt;
  in.Mode = x2RB->isChecked()     ? runs::GroupMode::Twice
            : OnlyRB->isChecked() ? runs::GroupMode::Only
                                  : runs::GroupMode::Normal;
  in.GroupCount = std::min(R.GroupCount, 50);
  in.CharList = S.Charset.Chars.CharList;
  in.CharSelected = &S.Keys.CharSelected;
  in.KeyString = S.Keys.KeyString;
  return audioexport::LessonScript(in, R.RandomGroupLen, !TimerCB->isChecked(), ExportKeys(),
                                   ExportTone(), S.Rng);
}

void TAForm::Export1Click(QObject* /*Sender*/) {
  if (StartBtn->text() == QLatin1String("Stop")) {
    P.dialogs.ShowMessage(VELU_TR_NOOP("Exportieren geht, wenn keine Übung läuft."));
    return;
  }
  TExportDlg dlg(this);
  const bool klartext = S.Run.KlartextMode;
  dlg.LessonRB->setText(tr("Gruppen der Lektion %1").arg(S.Course.CurLekt));
  dlg.LastTextRB->setEnabled(!S.Text.SendText.empty());
  dlg.TextFileEdit->setText(QString::fromStdString(
      S.Text.TextFileName.empty() ? std::string(plaintext::kQsoFileName) : S.Text.TextFileName));
  if (klartext) (S.Text.SendText.empty() ? dlg.FileTextRB : dlg.LastTextRB)->setChecked(true);
  QString dir = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
  const QString name = klartext ? QStringLiteral("Text.ogg")
                                : QStringLiteral("Lektion-%1.ogg").arg(S.Course.CurLekt);
  dlg.FileEdit->setText(QDir(dir).filePath(name));
  dlg.BandLabel->setVisible(S.Band.Applied().AnyOn());
  if (P.showModal(dlg) != QDialog::Accepted) return;

  const std::filesystem::path file = dlg.FileEdit->text().toStdString();
  if (file.empty()) throw VeluError(VELU_TR_NOOP("Es fehlt der Name der Tondatei."));
  audioexport::CheckedFormat(file);
  const std::filesystem::path input =
      dlg.FileTextRB->isChecked()
          ? audioexport::TextFilePath(dlg.TextFileEdit->text().toStdString(), P.data)
          : std::filesystem::path();
  const audioexport::ExportTargets targets = audioexport::CheckTargets(file, input, P.data);
  if (!targets.Foreign.empty() &&
      !P.dialogs.AskYesNo(VELU_TR_NOOP("Exportieren"),
                          Compose(VELU_TR_NOOP("%1. Soll der Export sie ersetzen?"),
                                  {audioexport::ForeignFilesText(targets)})))
    return;
  audioexport::Script script;
  LinesCut cut;
  if (dlg.LessonRB->isChecked()) {
    script = ExportLessonScript();
  } else {
    std::vector<std::string> lines;
    if (dlg.LastTextRB->isChecked())
      lines = {S.Text.SendText};
    else
      lines = audioexport::TextLinesOf(dlg.TextFileEdit->text().toStdString(), std::nullopt,
                                       LangCodePage(), P.data, S.Rng, &cut);
    // The last text was sent in the spelling it was sent in; a file follows the exam option.
    const bool exam = !dlg.LastTextRB->isChecked() && TextRB->isChecked() && IntCB->isChecked();
    script = audioexport::TextScript(lines, exam, ExportKeys(), ExportTone());
    script.Cut = cut;
  }
  // The conditions chosen under "Übung", with a seed of their own that the text beside names.
  script.Band = S.Band.Applied();
  if (script.Band.AnyOn()) script.Band.Seed = (std::uint64_t{S.Rng()} << 32) | S.Rng();
  if (script.Band.Qrm)
    script.Band.QrmSet.Lines = audioexport::QrmLines(P.data, LangCodePage(), ExportKeys());
  audioexport::ExportJob job(std::move(script), ExportTone(), file, LangCodePage());
  // The bar goes also when the export fails half way (a full disk), before its message shows.
  struct Bar {
    ExportProgress* Progress;
    ~Bar() {
      if (Progress) Progress->End();
    }
  };
  bool done = false;
  {
    const Bar bar{P.exportProgress};
    if (bar.Progress)
      bar.Progress->Begin(Compose(VELU_TR_NOOP("Exportieren nach %1"), {file.filename().string()}));
    done = audioexport::RunJob(
        job, [&bar](double fraction) { return !bar.Progress || bar.Progress->Show(fraction); });
  }
  if (done)
    P.dialogs.ShowInfo(job.Summary());
  else
    P.dialogs.ShowMessage(
        VELU_TR_NOOP("Der Export ist abgebrochen; es ist keine Datei geschrieben."));
}

void TAForm::WireExportEvents() {
  Wire(this, Export1, &QAction::triggered, [this](bool) { Export1Click(Export1); });
}

}  // namespace velu
