#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/state.h"
#include "clock/clock.h"
#include "clock/worktimer.h"
#include "files/codepage.h"
#include "services/dialogs.h"
#include "sound/soundstate.h"
#include "sound/wavedevice.h"
#include "store/records.h"

namespace velu::audioexport {
struct KeyPatterns;
struct Script;
struct ToneSettings;
}  // namespace velu::audioexport
namespace velu::band {
class RunBand;
struct SnrStep;
}  // namespace velu::band
namespace velu::runs {
struct GroupInput;
enum class WeiterHint;
}  // namespace velu::runs

class QAbstractButton;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class QDialog;
class QWidget;

namespace velu {

class DataDir;
class ExportProgress;
class Speech;
class TAnnouncer;
class HelpViewer;
class KeyboardLayouts;
class TAboutBox;
class TLangDlg;
class TMorseButton;
class TSpinButton;
class TStatistik;
class TUpDown;
class TSendWindow;
class TStatusBar;
class VolumeControl;

// What the program block hands to the main window: the desktop behind small interfaces.
struct Platform {
  Clock& clock;
  WaveDevice& wave;
  Dialogs& dialogs;
  const DataDir& data;
  KeyboardLayouts& layouts;
  // Shows a dialog modally and returns its result; tests answer in the dialog's place.
  std::function<int(QDialog&)> showModal;
  // The desktop's volume control; none when the desktop has no such program.
  VolumeControl* mixer = nullptr;
  // The program's help; none when it has no help installed.
  HelpViewer* help = nullptr;
  // The progress bar of a long export; none shows no progress.
  ExportProgress* exportProgress = nullptr;
  // The voice that reads results aloud; none reads nothing.
  Speech* speech = nullptr;
};

// The main window: owns every control and the program's state; its handlers call each other
// as ordinary routines.
class TAForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TAForm(Platform platform, QWidget* parent = nullptr);
  ~TAForm() override;

  // Runs fn and shows the text of any error it throws; the handler is abandoned, the program
  // goes on. Every wired event and timer callback runs through it.
  void Guard(const std::function<void()>& fn);
  // Marks the interface language in the menu as the one shown.
  void ShowUiLanguage(const std::string& code);

  // Handlers.
  void FormActivate(QObject* Sender);
  bool LoadCourse();
  bool StartLoad();
  void FormClose(QObject* Sender);
  bool ReadProgressRecord();
  void WriteProgressRecord();
  bool LoadLanguageFiles();
  // The code page of the keyboard language: the keys, the words and the file names are in it.
  CodePage LangCodePage() const;
  bool KeyBUst();
  // The method switch and the change of language: each keeps the record it leaves and brings
  // back the one it comes to.
  void Klangbilder1Click(QObject* Sender);
  void Sprache1Click(QObject* Sender);
  std::optional<std::string> LanguageRefusal(int langIndex, bool klangbilder) const;
  void StopForSwitch();
  store::ProgressRec FreshRecord(int langMethod) const;
  void SwitchRecords(std::string_view keepName, std::string_view restoreName,
                     const store::ProgressRec& fresh);
  void MMWOMDONE();
  // Nothing was written, so no done report will come: the device is closed, so the next sound
  // tries afresh, and an idle key's panels are unlocked. The sound routines have said what
  // failed.
  void WaveNotWritten();
  void SetGap();
  std::string SpokenFilePath(const std::string& wavName);
  // MakeElements(TonTB position, Norm, not SinCB.Checked) with the current settings.
  void RebuildElements();

  // The Morse keyboard and character playback.
  void BuildKeyboard();
  void BuildKeyRow(int first, int last, int top, int left, int row);
  void BuildSignBlock(int first, int last);
  void BuildNewCharButtons();
  void FreeButtons();
  void FreiClick(QObject* Sender);
  // While idle a key sounds at once, but never sooner than the letter gap after the sound
  // before it: a key that comes sooner waits its turn in the key queue.
  bool PromptKeys() const;
  // A run's character (runChar) is keyed by the fist of the run's band, when it has one.
  void PlayKey(TMorseButton* button, bool runChar = false);
  void QueueKey(TMorseButton* button);
  void PlayQueuedKey();
  void ArmKeyTimer();
  // Escape, the start of a run and a new keyboard empty the queue.
  void ClearKeyQueue();
  // The last sound of an idle key has ended: true when a queued key follows, so the panels
  // stay locked.
  bool KeySoundEnded();
  void FormKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift, const QString& text);
  void FormKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift, const QString& text);
  void UpDown1Changing(QObject* Sender, bool& AllowChange);

  // Tone and tempo settings. A nil sender refreshes the labels without stepping the value.
  void SpeedSBDownClick(QObject* Sender);
  void SpeedSBUpClick(QObject* Sender);
  void VerRBDownClick(QObject* Sender);
  void VerRBUpClick(QObject* Sender);
  void AbstSBDownClick(QObject* Sender);
  void AbstSBUpClick(QObject* Sender);
  void SpNSBDownClick(QObject* Sender);
  void SpNSBUpClick(QObject* Sender);
  void TonTBChange(QObject* Sender);
  void FontTbChange(QObject* Sender);
  void SinCBClick(QObject* Sender);
  void ActCBClick(QObject* Sender);
  void SpeedButton2Click(QObject* Sender);

  // Course: the lesson's characters, the course view and the navigation.
  void LektBerechnen();
  void LektFromTable();
  void UBBerechnen();
  void UpdateCourseView();
  // The class button of the lesson: checked with its handler, which may move the position, or
  // following the lesson alone.
  void ClassFromLesson();
  void FollowLessonClass();
  void LektSBDownClick(QObject* Sender);
  void LektSBUpClick(QObject* Sender);
  void UbSBDownClick(QObject* Sender);
  void UbSBUpClick(QObject* Sender);
  void BuchRBClick(QObject* Sender);
  void ZiffRBClick(QObject* Sender);
  void ZeichRBClick(QObject* Sender);
  void AllRBClick(QObject* Sender);
  void IntCBClick(QObject* Sender);
  void NormalRBClick(QObject* Sender);
  void x2RBClick(QObject* Sender);
  void OnlyRBClick(QObject* Sender);
  void RadioButton1Click(QObject* Sender);
  void RadioButton2Click(QObject* Sender);
  void SpinButton6DownClick(QObject* Sender);
  void SpinButton6UpClick(QObject* Sender);
  void WeiterBTNClick(QObject* Sender);

  // Exercise runs: the run control, the Test key and the four stages.
  void StartBtnClick(QObject* Sender);
  void RunLock();
  void RunEnd();
  // No run under way (idle) or one started; the sound device is kept open while not idle, and
  // a key sounds at once only while idle.
  void SetIdleMode(bool idle);
  void ShowClickHint();
  void ArrangeStageIcons();
  void TestBtnClick(QObject* Sender);
  void TestKeyTimer(QObject* Sender);
  void Ub1Start();
  void Ub1Timer(QObject* Sender);
  void Ub2Start();
  void Ub2Sequence(int count);
  void UB2Timer(QObject* Sender);
  void Ub2Click(QObject* Sender);
  void FehlerTimer(QObject* Sender);
  void Ub3Start();
  void Ub3Sequence(int count);
  void UB3Timer(QObject* Sender);
  void Ub3Click(QObject* Sender);
  void Fehler3Timer(QObject* Sender);
  void WriteStart();
  // "Prüfen": the check pass of a writing run.
  void CheckPassStart();
  // The writing run's steps: the draw (false when there is nothing to draw from), the "Real"
  // dit length, the countdown and signs, the groups, a group's end and the pass's end.
  bool MakeGroups(int n, bool runStart);
  void RealTiming(int n);
  void StartTimer(QObject* Sender);
  void SendGroups(QObject* Sender);
  void EndGroup();
  void WriteFinish();
  // After typed copy at the progress frontier: how far the copy is from the pass mark.
  void ShowPassMark();
  // The memo of a writing run closed: Weiter opens when the run counts; the hint says why not.
  runs::WeiterHint WritingClosed();
  void ShowWeiterHint(runs::WeiterHint hint);
  void SendSign(char sign);
  bool WritePlay(TMorseButton* key);
  void SetGroupGap();
  // The memo as the writing run types and highlights it.
  void TypeIntoMemo(const QString& text);
  void SelectInMemo(int start, int length);
  // The work timer's handler, as the design installs it on ArbTimer.OnTimer; nullptr clears it.
  using TTimerEvent = void (TAForm::*)(QObject* Sender);
  void SetTimerEvent(TTimerEvent handler);
  TTimerEvent TimerEvent = nullptr;
  // Plays a key for a run. False when the wave device failed: its error has been shown and
  // the run is over, so the caller stops its step.
  bool RunPlay(TMorseButton* key);
  // The status bar: "Übrig: " n, "Fehler: " n, and the result after "Ergebnis:".
  void ShowRemaining(int n);
  void ShowErrors(int n);
  void ShowResult(int ErrorCount);
  // The status bar as at start-up, with no result of an earlier run.
  void ResetStatus();
  // The end of a click run (stages 2 and 3): idle again, the result, Weiter at the frontier.
  void ClickRunEnd();
  void WireRunEvents();

  // The menus "Menü" and "Hilfe".
  void Exit1Click(QObject* Sender);
  void helpClick(QObject* Sender);
  void About1Click(QObject* Sender);

  // "Exportieren...": the lesson's groups or a text into an audio file.
  void Export1Click(QObject* Sender);
  audioexport::ToneSettings ExportTone() const;
  audioexport::KeyPatterns ExportKeys() const;
  audioexport::Script ExportLessonScript();

  // Plain-text practice.
  void Lernen1Click(QObject* Sender);
  void KlTRBClick(QObject* Sender);
  void QSORBClick(QObject* Sender);
  void TextRBClick(QObject* Sender);
  bool KlartextLoad();
  void KlartextStart();
  void ExamSpelling();
  void TextTimer(QObject* Sender);
  void LoopCBClick(QObject* Sender);
  void WiederClick();
  void GBMemoMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                       int Y);
  void GBMemoMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                     int Y);
  void SelTTimer(QObject* Sender);
  void KlartextEnd();
  void SpeedButton1Click(QObject* Sender);

  // Typed copy, the training log and the statistics (menu "Übung"); all off unless chosen.
  void Mitschreiben1Click(QObject* Sender);
  void Protokoll1Click(QObject* Sender);
  void Schwach1Click(QObject* Sender);
  // A pass mark chosen in "Weiter ab … % richtig"; Sender is its item.
  void WeiterAbClick(QObject* Sender);
  void SetPassMark(QAction* item);
  void Statistik1Click(QObject* Sender);
  // Reads the log's settings at start-up, when the learner keeps a log.
  void LoadLogSettings();
  // What the runs tell the log: a run starts, a click was wrong, a run was finished, a run
  // ends (finished or stopped).
  void LogRunStarts();
  void LogWrongAnswer(char asked, QObject* answered);
  void LogRunFinished();
  void LogRunEnds();
  // A line keyed in the sending window; written while the log is kept. Time is filled in when
  // empty.
  void LogSendingLine(trainlog::SendingLineRow row);
  // Writes the finished runs the log has not taken yet.
  void WriteUnwrittenRuns();
  // The draw's weights of practice where it hurts; none when it is off or the log knows nothing.
  std::optional<std::array<double, 256>> HardWeights();
  // Scores the prepared copy against the groups and shows the result.
  void ShowTypedCopy(const std::vector<std::string>& groups, const std::string& copy);
  bool OpenLog();
  void LogFailed();
  void SaveLogSettings();
  void CreateLogControls();
  void WireLogEvents();

  // Prompts and results reach the screen reader through Ansage as they appear; with
  // "Ergebnisse ansagen" (kept with the log's settings) they are also read aloud, taking turns
  // with the Morse sounds.
  void Announce(const QString& text);
  void Ansagen1Click(QObject* Sender);
  // Reads the next text waiting, when nothing sounds; the work timer waits while it is read.
  void SpeakNext();
  void SpeechDone();
  void CreateSpeechControls();
  void WireSpeechEvents();

  // "Übung", "Bandbedingungen…": the conditions copied under; kept with the log's settings.
  void Bandbedingungen1Click(QObject* Sender);
  void CreateBandControls();
  void WireBandEvents();
  // Accessible names of the controls that show no text of their own, and the tooltips.
  void NameControls();
  // The conditions the runs are heard under: a test round's while it imposes them, else the
  // learner's choice.
  band::Conditions BandInForce() const;
  // A writing pass or a plain text begins or ends: its band, when conditions are on.
  void BandRunBegins();
  void BandRunEnds();
  // The band of the run under way; none in clean sound.
  std::unique_ptr<band::RunBand> RunBand_;
  // "Übung", "SNR-Test": writing rounds with typed copy from +9 dB down to -5 dB of noise.
  void SnrTest1Click(QObject* Sender);
  void SnrStartRound(int snrDb);
  // A round's first pass has ended and its copy is scored.
  void SnrRoundDone();
  // The round's run ends before its first pass did: the test ends with it.
  void SnrRoundAbandoned();
  void SnrApply(const band::SnrStep& step);
  void SnrEndTest();
  void SetGroupCount(int count);
  // The round of the SNR test that the finished run was, as the log keeps it.
  trainlog::SnrRound SnrRoundOf(const trainlog::RunRecord& rec) const;
  // A round counted: in the test's curve and, while the log is kept, in the log.
  void LogSnrRound(const trainlog::SnrRound& round);
  // Closes the memo of a finished writing run; judged: as the learner's close button does,
  // with what the run means for Weiter.
  runs::WeiterHint CloseWritingMemo(bool judged);

  // The window without a mouse: "Mit der Tastatur antworten" (menu "Übung") and the commands
  // of the menu "Steuerung", each the click of a button or arrow by its shortcut.
  struct KeyCommand {
    QAction* Action = nullptr;
    QAbstractButton* Target = nullptr;
  };
  void CreateKeyboardControls();
  void WireKeyboardEvents();
  void Tastatur1Click(QObject* Sender);
  void KeyCommandClick(const KeyCommand& c);
  // The Tab order of the controls, as the window lays them out; again after the keys are made.
  void ChainFocus();
  // A control the mouse could click now: enabled, shown and not behind the panel in front.
  bool Clickable(const QWidget* w) const;
  bool BehindFrontPanel(const QWidget* w) const;
  // The key whose click a typed character gives while the option is on; nullptr for none.
  TMorseButton* AnswerKey(const std::string& typed) const;
  // "Übung", "Geben üben…": the sending window, made when it is first opened.
  void Geben1Click(QObject* Sender);
  void CreateSendingControls();
  void WireSendingEvents();
  // What the sending window gives to send: a line of groups of the lesson, or a line of the
  // texts (empty when there is none).
  std::vector<std::string> SendingGroups();
  std::string SendingTextLine();
  // The input of the draw of a writing run's characters, as the run's controls set it.
  runs::GroupInput GroupDrawInput(int n, bool runStart, const std::array<double, 256>* weights);

  // State and platform.
  FormState S;
  Platform P;
  // The start dialog, made by the program block after the main window.
  TLangDlg* LangDlg = nullptr;
  // The about box, made by the program block after the start dialog.
  TAboutBox* AboutBox = nullptr;
  WorkTimer ArbTimer;
  sound::WaveOut Wave;
  // The done report as the device gets it: queued back to MMWOMDONE through the guard.
  WaveDevice::DoneHandler DoneTarget();

  // Controls (made by CreateControls).
  QMenu* MenuMenu = nullptr;
  QAction* Export1 = nullptr;
  QMenu* UiLanguageMenu = nullptr;
  // The language the interface shows now.
  std::string UiLanguageCode;
  QAction* Exit1 = nullptr;
  QMenu* UebungMenu = nullptr;
  QAction* Lektion1 = nullptr;
  QAction* Klartext1 = nullptr;
  QAction* Mitschreiben1 = nullptr;
  // "Weiter ab 90 % richtig": the pass mark of typed copy, one checkable item per mark.
  QMenu* WeiterAb1 = nullptr;
  QAction* Protokoll1 = nullptr;
  QAction* Schwach1 = nullptr;
  QAction* Statistik1 = nullptr;
  QAction* Bandbedingungen1 = nullptr;
  QAction* Geben1 = nullptr;
  TSendWindow* SendWindow = nullptr;
  QAction* SnrTest1 = nullptr;
  QAction* Ansagen1 = nullptr;
  QAction* Tastatur1 = nullptr;
  QMenu* SteuerungMenu = nullptr;
  std::vector<KeyCommand> KeyCommands;
  QMenu* MethodeMenu = nullptr;
  QAction* Klangbilder1 = nullptr;
  QAction* Merkhilfe1 = nullptr;
  QAction* Sprache1 = nullptr;
  QMenu* HilfeMenu = nullptr;
  QAction* VeluHilfe1 = nullptr;
  QAction* About1 = nullptr;

  QWidget* Client = nullptr;

  QFrame* SatzPanel = nullptr;
  QRadioButton* BuchRB = nullptr;
  QRadioButton* ZiffRB = nullptr;
  QRadioButton* ZeichRB = nullptr;
  QRadioButton* AllRB = nullptr;
  QRadioButton* KlTRB = nullptr;
  QCheckBox* IntCB = nullptr;

  QFrame* RegPanel = nullptr;
  QFrame* Panel2 = nullptr;
  QRadioButton* NormalRB = nullptr;
  QRadioButton* x2RB = nullptr;
  QRadioButton* OnlyRB = nullptr;
  QLabel* GrLabel = nullptr;
  TSpinButton* SpinButton6 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QFrame* ImPanel = nullptr;
  QLabel* Auspr = nullptr;
  QLabel* Hoer = nullptr;
  QLabel* Mous = nullptr;
  QLabel* Schreib = nullptr;
  QLabel* LektLabel = nullptr;
  TSpinButton* LektSB = nullptr;
  QLabel* UBLabel = nullptr;
  TSpinButton* UbSB = nullptr;

  QFrame* SPPanel = nullptr;
  QLabel* SPLabel = nullptr;
  TSpinButton* SpeedSB = nullptr;
  QLabel* VerLb = nullptr;
  TSpinButton* VerRB = nullptr;
  QLabel* AbstLB = nullptr;
  TSpinButton* AbstSB = nullptr;
  QLabel* SpNLb = nullptr;
  TSpinButton* SpNSB = nullptr;

  QFrame* TonPanel = nullptr;
  QSlider* TonTB = nullptr;
  QSlider* FontTB = nullptr;
  QCheckBox* SinCB = nullptr;
  QToolButton* SpeedButton2 = nullptr;

  TUpDown* UpDown1 = nullptr;

  QFrame* BPanel = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* TimePanel = nullptr;

  QFrame* MPanel = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* MerkLabel = nullptr;

  QFrame* EDPanel1 = nullptr;
  QFrame* EDPanel = nullptr;
  QPlainTextEdit* GBMemo = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* RealLabel = nullptr;
  QLabel* SkrLabel = nullptr;
  QLabel* BpmLabel = nullptr;
  QFrame* KTextPanel = nullptr;
  QRadioButton* QSORB = nullptr;
  QRadioButton* TextRB = nullptr;
  QCheckBox* DrcCB = nullptr;
  QCheckBox* LoopCB = nullptr;

  QPushButton* TestBtn = nullptr;
  QCheckBox* ActCB = nullptr;
  QCheckBox* MerkCB = nullptr;
  QPushButton* StartBtn = nullptr;
  QPushButton* WeiterBTN = nullptr;
  QCheckBox* TimerCB = nullptr;

  TStatusBar* AStB = nullptr;
  TAnnouncer* Ansage = nullptr;

  // Typed copy: the line the learner types into while the groups sound, and the copy scored.
  QLineEdit* CopyEdit = nullptr;
  QLabel* CopyView = nullptr;
  TStatistik* Statistik = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void CreateControls();
  // The areas of the form, in the order CreateControls makes them.
  void SetUpWindow();
  void CreateMenus();
  void CreateClassPanel();
  void CreateLessonPanel();
  void CreateModePanel();
  void CreateGroupSettings();
  void CreateStageIcons();
  void CreateLessonSettings();
  void CreateSpeedPanel();
  void CreateTonePanel();
  void CreateMemoPanel();
  void CreatePlaintextControls();
  void CreateKeyboardPanels();
  void CreateButtons();
  void CreateStatusBar();
  void SetObjectNames();
  void PlaceWindow();
  void WireEvents();
  void WirePlaintextEvents();
  void WireExportEvents();
  // The interface language: the menu lists German and every built-in translation; a choice is
  // kept in the data directory and shows from the next start on.
  void BuildUiLanguageMenu();
  void WireUiLanguageEvents();
  void UiLanguageClick(QAction* item);

  bool closed_ = false;
  std::shared_ptr<bool> alive_;
};

// Keys let go while idle keys still sound wait in a queue of this many; more are dropped.
inline constexpr std::size_t kKeyQueueMax = 16;

}  // namespace velu
