#pragma once

#include <QFrame>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "course/coursestate.h"
#include "files/codepage.h"
#include "log/logrows.h"
#include "sending/hand.h"
#include "sending/practice.h"
#include "sending/sendstate.h"
#include "sending/sidetone.h"
#include "sound/wavedevice.h"

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velu {

class TimingStrip;

// What the sending window takes from the program: the clock and the sound device, and the
// tone, the characters, the draws and the log as the main window has them at the moment.
struct SendingHost {
  Clock& clock;
  WaveDevice& wave;
  // The sidetone and the program's own marks at the tone and tempo settings (the key mode is
  // the window's).
  std::function<sending::SidetoneSettings()> Tone = {};
  // The gaps the program keeps between the characters and the words it sends [samples].
  std::function<std::pair<int, int>()> Gaps = {};
  std::function<const course::CharTable&()> Chars = {};
  std::function<CodePage()> Cp = {};
  // A line of groups of the current lesson's characters, drawn as the writing stage draws them.
  std::function<std::vector<std::string>()> DrawGroups = {};
  // A line of the texts; empty when there is none.
  std::function<std::string()> DrawTextLine = {};
  // Records a line in the training log while it is kept.
  std::function<void(const trainlog::SendingLineRow&)> LogLine = {};
  // The choices changed: they are kept.
  std::function<void(const sending::SendChoice&)> Changed = {};
  // Runs a handler so that an error is shown and the handler abandoned.
  std::function<void(const std::function<void()>&)> Guard = {};
};

// The key area: a large surface that is a straight key for the mouse (in the paddle modes
// the left button is the dit paddle and the right one the dah paddle).
class TKeyArea : public QFrame {
 public:
  explicit TKeyArea(QWidget* parent);
  std::function<void(Qt::MouseButton, bool down)> OnMouse;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// "Übung", "Geben üben…": the learner sends with a key of the keyboard or the mouse and hears
// the sidetone; the decoder reads the line as it is keyed. "Frei" shows what was read,
// "Vorgabe" scores it against a line of the lesson's groups or of the texts, "Echo" sends a
// group and waits for the learner to key it back. After each line the hand's figures and its
// timing picture, and the session's figures.
class TSendWindow : public QWidget {
  Q_OBJECT
 public:
  TSendWindow(SendingHost host, const sending::SendChoice& choice, QWidget* parent = nullptr);
  ~TSendWindow() override;

  void StartBtnClick();
  bool Started() const { return started_; }
  sending::SendChoice Choice() const { return choice_; }
  // The line being keyed, as the decoder reads it (code page).
  std::string DecodedLine() const;
  // What is to be sent now (code page, groups parted by blanks); empty in free sending.
  std::string TargetLine() const;
  const std::vector<sending::KeyedLine>& Lines() const { return lines_; }
  const sending::Sidetone* Tone() const { return sidetone_.get(); }

  QComboBox* ExerciseCB = nullptr;
  QComboBox* SourceCB = nullptr;
  QPushButton* StartBtn = nullptr;
  QLabel* TargetLabel = nullptr;
  QLabel* DecodedLabel = nullptr;
  TKeyArea* KeyArea = nullptr;
  QLabel* ScoreLabel = nullptr;
  QLabel* EchoLabel = nullptr;
  QLabel* FiguresLabel = nullptr;
  QLabel* SessionLabel = nullptr;
  TimingStrip* Strip = nullptr;
  QComboBox* ModeCB = nullptr;
  QPushButton* StraightBtn = nullptr;
  QPushButton* DitBtn = nullptr;
  QPushButton* DahBtn = nullptr;
  QComboBox* PairCB = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Phase { Keying, EchoSending, EchoWaiting };
  // The window from the top down, each area added to the window's column.
  void CreateChoiceRow(QVBoxLayout* top);
  void CreateLines(QVBoxLayout* top);
  void CreateKeyArea(QVBoxLayout* top);
  void CreateResults(QVBoxLayout* top);
  void CreateKeySettings(QVBoxLayout* top);
  void WireEvents();
  void Stop();
  void Poll();
  void ArmPoll();
  // 0 straight, 1 dit, 2 dah; eventMs: the input event's own time stamp [ms], 0 unknown
  void Key(int which, bool down, std::uint64_t eventMs = 0);
  void ReleaseAll();
  bool KeyEvent(QKeyEvent* e);
  void FinishLine();
  void NewTarget();
  void SendTarget();
  void ShowChoice();
  void ChoiceChanged();
  void Capture(int which);
  void ShowDecoded();
  QString Utf(const std::string& bytes) const;
  QString FiguresText(const sending::HandFigures& f) const;

  SendingHost host_;
  sending::SendChoice choice_;
  bool started_ = false;
  Phase phase_ = Phase::Keying;
  std::unique_ptr<sending::Sidetone> sidetone_;
  bool sourceAdded_ = false;
  std::unique_ptr<sending::HandInput> hand_;
  std::vector<sending::Decoded> lineItems_;
  std::vector<std::string> target_;  // groups
  std::vector<sending::KeyedLine> lines_;
  Clock::TimerId pollId_ = 0;
  bool pollArmed_ = false;
  Clock::TimerId echoId_ = 0;
  bool echoArmed_ = false;
  bool held_[3] = {false, false, false};
  // When the straight key went down, by the clock and by its event's stamp (0 unknown): the
  // stamps tell how long it was held also when the window took the events late.
  std::int64_t straightDownMs_ = 0;
  std::uint64_t straightDownStamp_ = 0;
  int capturing_ = -1;  // the key being chosen, or -1
};

// The caption of a key: the keyboard's own name, the two Ctrl keys by their side.
QString KeyCaption(const sending::KeyBinding& k);

}  // namespace velu
