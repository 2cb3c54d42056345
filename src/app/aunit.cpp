#include "app/aunit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <exception>

#include "app/conventions.h"
#include "app/display.h"
#include "band/live.h"
#include "charset/morsebutton.h"
#include "course/lesson.h"
#include "files/datadir.h"
#include "files/textfile.h"
#include "log/trainlog.h"
#include "messages/usertext.h"
#include "services/speech.h"
#include "services/volumecontrol.h"
#include "sound/waveout.h"
#include "store/statistics.h"

namespace velu {

TAForm::TAForm(Platform platform, QWidget* parent)
    : QMainWindow(parent),
      P(platform),
      ArbTimer(platform.clock),
      Wave(platform.wave, platform.dialogs),
      alive_(std::make_shared<bool>(true)) {
  CreateControls();
  WireEvents();
  ArbTimer.Guard = [this](const std::function<void()>& fn) { Guard(fn); };
  ArbTimer.SetInterval(0);
  ArbTimer.SetActiveOnly(true);
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState st) { ArbTimer.SetAppActive(st == Qt::ApplicationActive); });
}

TAForm::~TAForm() {
  *alive_ = false;
  if (P.speech) P.speech->Done = nullptr;
  ArbTimer.OnTimer = nullptr;
  ArbTimer.SetEnabled(false);
  BandRunEnds();
  sound::CloseWaveOut(Wave);
}

void TAForm::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    P.dialogs.ShowMessage(e.what());
  } catch (...) {
    P.dialogs.ShowMessage(VELU_TR_NOOP("Unbekannter Fehler."));
  }
}

WaveDevice::DoneHandler TAForm::DoneTarget() {
  std::weak_ptr<bool> alive = alive_;
  return [this, alive] {
    if (auto a = alive.lock(); a && *a) Guard([this] { MMWOMDONE(); });
  };
}

void TAForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The loading runs once, after the window is on the screen; modal dialogs that hand the
  // focus back do not run it again.
  if (!S.Loaded) {
    S.Loaded = true;
    QTimer::singleShot(0, this, [this] { Guard([this] { FormActivate(this); }); });
  }
}

void TAForm::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Guard([this] { FormClose(this); });
  }
  QMainWindow::closeEvent(event);
}

void TAForm::RebuildElements() {
  sound::ElementInput in{S.Tone.Speed, S.Tone.Ratio, S.Tone.Attack, S.Course.CurUb,
                         S.Run.RunActive};
  sound::MakeElements(S.Elements, in, TonTB->value(), S.Tone.Norm, !SinCB->isChecked());
}

// The start-up load: runs once, when the window first comes up.
void TAForm::FormActivate(QObject* /*Sender*/) {
  S.Rng.seed(static_cast<std::uint32_t>(P.clock.NowMs()));
  // Saves that a kill cut short left their temporary files behind; the records are whole.
  RemoveStaleTempFiles(P.data.Path());
  if (!LoadCourse()) return;
  // A statistics file that cannot be read or created (a folder that takes no files) is told
  // and left alone; the rest of the start-up, the log above all, goes on without it.
  Guard([this] {
    store::StatRead stat = store::LoadStatistics(P.data);
    S.Stat = stat.Rec;
    S.StatLoaded = true;
    if (!stat.Message.empty()) P.dialogs.ShowMessage(stat.Message);
  });
  GBMemo->setFont(CourierFont(Points{12}, true));
  LoadLogSettings();
}

// What the start-up load and every switch of method or language run: the record in force, the
// language's files, the keyboard, the lesson and the course view. The statistics stay as they
// are, with the session's play counts. False when the program closes instead.
bool TAForm::LoadCourse() {
  if (!StartLoad()) return false;
  BuildNewCharButtons();
  ChainFocus();
  LektLabel->setText(QString::number(S.Course.CurLekt));
  LektBerechnen();
  if (S.Course.MaxLekt >= S.Course.LastLekt) CheckWithHandler(TimerCB, false);
  RebuildElements();
  UpdateCourseView();
  SetIdleMode(true);
  ArrangeStageIcons();
  return true;
}

// Applies the progress record, reads the language files and builds the keyboard. False when
// the program closes instead.
bool TAForm::StartLoad() {
  if (!ReadProgressRecord()) return false;
  if (!LoadLanguageFiles()) return false;
  // The stored lesson lies within the course: at most its closing lesson.
  const int lastLekt = S.Course.KlangbilderMethod
                           ? S.Charset.Lessons.LastLekt
                           : course::MnemonicNumbers(IntCB->isChecked()).LastLekt;
  S.Course.CurLekt = S.Course.MaxLekt = std::min(S.Course.MaxLekt, lastLekt + 1);
  if (!KeyBUst()) return false;
  // Keys of an earlier load are freed first, so no key ever stands over an old one.
  FreeButtons();
  BuildKeyboard();
  S.Keys.ButtonCount = 0;
  for (int k = 1; k <= course::kMaxChars && S.Keys.CharButtons[k]; ++k) {
    S.Keys.CharButtons[k]->show();
    S.Keys.ButtonCount = k;
  }
  FontTB->setEnabled(SinCB->isChecked());
  // The volume button is offered only where the desktop has a volume control to open.
  SpeedButton2->setVisible(P.mixer && P.mixer->Available());
  SpeedSBDownClick(nullptr);
  AbstSBDownClick(nullptr);
  VerRBUpClick(nullptr);
  UBLabel->setText(QString::number(S.Course.CurUb));
  return true;
}

// Saves and cleans up. Each record is saved on its own, so a failure of one (reported by the
// guard) never costs the other; a record that was never read is not written.
void TAForm::FormClose(QObject* /*Sender*/) {
  if (S.ProgressLoaded) Guard([this] { WriteProgressRecord(); });
  if (S.StatLoaded) Guard([this] { store::SaveStatistics(P.data, S.Stat); });
  if (S.Log.HasUnwritten()) Guard([this] { WriteUnwrittenRuns(); });
  ArbTimer.OnTimer = nullptr;
  ArbTimer.SetEnabled(false);
  sound::CloseWaveOut(Wave);
  FreeButtons();
  // Only a volume control that this program opened is closed with it.
  if (P.mixer) P.mixer->CloseOwn();
}

}  // namespace velu
