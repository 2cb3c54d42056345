/*
 * Runs a sending session from key events to scored lines. Keyboard and mouse meet in Key, which
 * drives the sidetone and, for the straight key, the hand input; the keyer's elements come back as
 * sidetone reports that Poll reads. Poll also shows what was decoded and calls FinishLine once the
 * target is full or the key has rested long enough. FinishLine measures, scores and logs the line
 * and picks the next step, which in Echo is a delayed SendTarget; phase_ keeps the learner's
 * keying out meanwhile. sidetone_ and hand_ are made in StartBtnClick and dropped in Stop.
 */
#include "sending/sendwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "course/coursefiles.h"
#include "sending/sendchoice.h"
#include "sending/timingstrip.h"
#include "sound/pcm.h"

namespace velu {

namespace {

// How often the window reads what the sidetone reports and how long the key has rested [ms].
constexpr int kPollMs = 10;
// The pause of "Echo" between the learner's answer and the program's next group [ms].
constexpr int kEchoPauseMs = 1000;

// These index held_ and are also the values of capturing_, where -1 means that no key is being
// chosen.
constexpr int kStraight = 0, kDit = 1, kDah = 2;

bool IsSidedModifier(int key) {
  return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

bool Matches(const sending::KeyBinding& k, const QKeyEvent* e) {
  return k.Key == e->key() && (k.Native == 0 || k.Native == e->nativeVirtualKey());
}

// The pattern of a character of the table, in "." and "-"; empty when it has none.
std::string PatternOf(const course::CharTable& chars, char c) {
  // Positions count from 1, so 0 stands for a character the table does not hold. Signs in the code
  // other than dot and dash are dropped.
  const int k = course::PosIn(c, chars.CharList);
  std::string pattern;
  if (k == 0) return pattern;
  for (const char p : chars.CodeList[static_cast<std::size_t>(k)])
    if (p == '.' || p == '-') pattern += p;
  return pattern;
}

}  // namespace

QString KeyCaption(const sending::KeyBinding& k) {
  if (k.Key == Qt::Key_Control && k.Native == sending::kNativeControlLeft)
    return TSendWindow::tr("Strg links");
  if (k.Key == Qt::Key_Control && k.Native == sending::kNativeControlRight)
    return TSendWindow::tr("Strg rechts");
  if (k.Key == Qt::Key_Space) return TSendWindow::tr("Leertaste");
  return QKeySequence(k.Key).toString(QKeySequence::NativeText);
}

TKeyArea::TKeyArea(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setMinimumSize(360, 120);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

void TKeyArea::mousePressEvent(QMouseEvent* event) {
  if (OnMouse) OnMouse(event->button(), true);
}

// Qt sends the release to the widget that took the press, even when the pointer has left it
// meanwhile, so a mark begun with the mouse gets its end.
void TKeyArea::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouse) OnMouse(event->button(), false);
}

TSendWindow::TSendWindow(SendingHost host, const sending::SendChoice& choice, QWidget* parent)
    : QWidget(parent, Qt::Window), host_(std::move(host)), choice_(choice) {
  setObjectName(QStringLiteral("SendWindow"));
  setWindowTitle(tr("Geben üben"));
  auto* top = new QVBoxLayout(this);
  CreateChoiceRow(top);
  CreateLines(top);
  CreateKeyArea(top);
  CreateResults(top);
  CreateKeySettings(top);
  WireEvents();

  // The keys are looked at before any control sees them: a chosen key keys, wherever the
  // focus stands in the window.
  installEventFilter(this);
  // Runs after the Create calls because it reaches only the controls that exist by now; one made
  // later could use up a chosen key while it has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  ShowChoice();
  KeyArea->setFocus();
}

// The exercise, where its characters come from, and the start.
void TSendWindow::CreateChoiceRow(QVBoxLayout* top) {
  auto* row = new QHBoxLayout;
  auto* exLabel = new QLabel(tr("Ü&bung:"), this);
  ExerciseCB = new QComboBox(this);
  ExerciseCB->addItems({tr("Frei"), tr("Vorgabe"), tr("Echo")});
  exLabel->setBuddy(ExerciseCB);
  auto* srcLabel = new QLabel(tr("&Zeichen aus:"), this);
  SourceCB = new QComboBox(this);
  SourceCB->addItems({tr("Gruppen der Lektion"), tr("Texten")});
  srcLabel->setBuddy(SourceCB);
  StartBtn = new QPushButton(tr("&Start"), this);
  for (QWidget* w : {static_cast<QWidget*>(exLabel), static_cast<QWidget*>(ExerciseCB),
                     static_cast<QWidget*>(srcLabel), static_cast<QWidget*>(SourceCB)})
    row->addWidget(w);
  row->addStretch();
  row->addWidget(StartBtn);
  top->addLayout(row);
  ExerciseCB->setToolTip(
      tr("Frei: geben Sie, was Sie wollen. Vorgabe: geben Sie den gezeigten Text. Echo: geben "
         "Sie die gehörte Gruppe zurück."));
  SourceCB->setToolTip(tr("Woher die Vorgabe und das Echo ihre Zeichen nehmen"));
  StartBtn->setToolTip(tr("Die Übung beginnen oder beenden"));
}

// The line to send and, below it, the line as it was read.
void TSendWindow::CreateLines(QVBoxLayout* top) {
  QFont big = font();
  big.setPointSize(big.pointSize() + 4);
  TargetLabel = new QLabel(this);
  TargetLabel->setFont(big);
  TargetLabel->setAccessibleName(tr("Vorgabe"));
  DecodedLabel = new QLabel(this);
  DecodedLabel->setFont(big);
  DecodedLabel->setAccessibleName(tr("Gelesen"));
  DecodedLabel->setTextFormat(Qt::PlainText);
  TargetLabel->setTextFormat(Qt::PlainText);
  top->addWidget(TargetLabel);
  top->addWidget(DecodedLabel);
}

void TSendWindow::CreateKeyArea(QVBoxLayout* top) {
  KeyArea = new TKeyArea(this);
  KeyArea->setAccessibleName(tr("Taste"));
  KeyArea->setAccessibleDescription(
      tr("Gedrückt gehalten gibt die Fläche wie eine Handtaste; bei Squeeze ist die linke "
         "Maustaste der Punkt, die rechte der Strich."));
  auto* areaText =
      new QLabel(tr("Taste: hier mit der Maus oder mit der gewählten Taste geben"), KeyArea);
  areaText->setAlignment(Qt::AlignCenter);
  // The label covers the area, so mouse events are let through it to the handlers of TKeyArea.
  areaText->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* areaLayout = new QVBoxLayout(KeyArea);
  areaLayout->addWidget(areaText);
  top->addWidget(KeyArea, 1);
  KeyArea->setToolTip(KeyArea->accessibleDescription());
}

// The score of the last line, the echo, the figures of the line and of the session, and the
// timing picture of the line.
void TSendWindow::CreateResults(QVBoxLayout* top) {
  ScoreLabel = new QLabel(this);
  EchoLabel = new QLabel(this);
  EchoLabel->setTextFormat(Qt::PlainText);
  FiguresLabel = new QLabel(this);
  SessionLabel = new QLabel(this);
  ScoreLabel->setAccessibleName(tr("Bewertung der Zeile"));
  EchoLabel->setAccessibleName(tr("Gesendet und zurückgegeben"));
  FiguresLabel->setAccessibleName(tr("Zahlen der letzten Zeile"));
  SessionLabel->setAccessibleName(tr("Zahlen der Sitzung"));
  for (QLabel* l : {ScoreLabel, EchoLabel, FiguresLabel, SessionLabel}) {
    l->setWordWrap(true);
    top->addWidget(l);
  }
  Strip = new TimingStrip(this);
  Strip->setAccessibleName(tr("Zeitbild der letzten Zeile"));
  top->addWidget(Strip);
}

// The key mode and the keys of the keyboard that key.
void TSendWindow::CreateKeySettings(QVBoxLayout* top) {
  auto* keys = new QGroupBox(tr("Taste"), this);
  auto* grid = new QGridLayout(keys);
  auto* modeLabel = new QLabel(tr("&Art:"), keys);
  ModeCB = new QComboBox(keys);
  ModeCB->addItems({tr("Handtaste"), tr("Squeeze A"), tr("Squeeze B")});
  modeLabel->setBuddy(ModeCB);
  StraightBtn = new QPushButton(keys);
  DitBtn = new QPushButton(keys);
  DahBtn = new QPushButton(keys);
  auto* pairLabel = new QLabel(tr("&Paddeltasten:"), keys);
  PairCB = new QComboBox(keys);
  for (const sending::PaddlePair& p : sending::kPaddlePairs)
    PairCB->addItem(KeyCaption(p.Dit) + QStringLiteral(" / ") + KeyCaption(p.Dah));
  pairLabel->setBuddy(PairCB);
  grid->addWidget(modeLabel, 0, 0);
  grid->addWidget(ModeCB, 0, 1);
  grid->addWidget(StraightBtn, 0, 2);
  grid->addWidget(pairLabel, 1, 0);
  grid->addWidget(PairCB, 1, 1);
  grid->addWidget(DitBtn, 1, 2);
  grid->addWidget(DahBtn, 1, 3);
  top->addWidget(keys);
  ModeCB->setToolTip(tr("Handtaste oder Paddel mit Squeeze A oder Squeeze B"));
  PairCB->setToolTip(tr("Die Tasten für Punkt und Strich der Paddel"));
  for (QPushButton* b : {StraightBtn, DitBtn, DahBtn})
    b->setToolTip(tr("Klicken und dann die gewünschte Taste drücken (Esc bricht ab)"));
}

void TSendWindow::WireEvents() {
  // Wraps a handler so that it runs inside the host's Guard when there is one. fn is captured by
  // value because the connection outlives this call.
  const auto guarded = [this](std::function<void()> fn) {
    return [this, fn] { host_.Guard ? host_.Guard(fn) : fn(); };
  };
  connect(StartBtn, &QPushButton::clicked, this, guarded([this] { StartBtnClick(); }));
  // The signal activated comes from the user's choices, not from setCurrentIndex, so ShowChoice
  // can set the boxes without leading back here.
  for (QComboBox* cb : {ExerciseCB, SourceCB, ModeCB})
    connect(cb, &QComboBox::activated, this, guarded([this] { ChoiceChanged(); }));
  connect(PairCB, &QComboBox::activated, this, guarded([this] {
            const sending::PaddlePair& p = sending::kPaddlePairs[PairCB->currentIndex()];
            choice_.Dit = p.Dit;
            choice_.Dah = p.Dah;
            ShowChoice();
            if (host_.Changed) host_.Changed(choice_);
          }));
  connect(StraightBtn, &QPushButton::clicked, this, guarded([this] { Capture(kStraight); }));
  connect(DitBtn, &QPushButton::clicked, this, guarded([this] { Capture(kDit); }));
  connect(DahBtn, &QPushButton::clicked, this, guarded([this] { Capture(kDah); }));
  // The straight key takes any mouse button. In the squeeze modes a button other than left and
  // right does nothing.
  KeyArea->OnMouse = [this](Qt::MouseButton b, bool down) {
    const auto act = [&] {
      if (choice_.Mode == sending::KeyMode::Straight)
        Key(kStraight, down);
      else if (b == Qt::LeftButton || b == Qt::RightButton)
        Key(b == Qt::LeftButton ? kDit : kDah, down);
    };
    host_.Guard ? host_.Guard(act) : act();
  };
}

// The timer callbacks use this object and the wave output was given a pointer to the sidetone, so
// both are withdrawn before the members are destroyed.
TSendWindow::~TSendWindow() {
  if (pollArmed_) host_.clock.Cancel(pollId_);
  if (echoArmed_) host_.clock.Cancel(echoId_);
  if (sourceAdded_) host_.wave.RemoveSource(sidetone_.get());
}

QString TSendWindow::Utf(const std::string& bytes) const {
  return QString::fromStdString(CodePageToUtf8(bytes, host_.Cp()));
}

std::string TSendWindow::DecodedLine() const { return sending::DecodedText(lineItems_); }

std::string TSendWindow::TargetLine() const {
  std::string line;
  for (const std::string& g : target_) line += (line.empty() ? "" : " ") + g;
  return line;
}

// Brings the choice controls into line with choice_, capturing_ and started_. The order matters:
// the lock for a running session comes last and overrides the enabling done before it.
void TSendWindow::ShowChoice() {
  ExerciseCB->setCurrentIndex(static_cast<int>(choice_.Exercise));
  SourceCB->setCurrentIndex(static_cast<int>(choice_.Source));
  SourceCB->setEnabled(choice_.Exercise != sending::SendExercise::Frei);
  ModeCB->setCurrentIndex(static_cast<int>(choice_.Mode));
  const bool straight = choice_.Mode == sending::KeyMode::Straight;
  const auto caption = [this](int which, const QString& name, const sending::KeyBinding& k) {
    return capturing_ == which ? name + tr(": Taste drücken…")
                               : name + QStringLiteral(": ") + KeyCaption(k);
  };
  StraightBtn->setText(caption(kStraight, tr("&Handtaste"), choice_.Straight));
  DitBtn->setText(caption(kDit, tr("P&unkt"), choice_.Dit));
  DahBtn->setText(caption(kDah, tr("S&trich"), choice_.Dah));
  StraightBtn->setEnabled(straight);
  DitBtn->setEnabled(!straight);
  DahBtn->setEnabled(!straight);
  PairCB->setEnabled(!straight);
  // Keys chosen one by one may match none of the offered pairs; the box then shows no entry.
  PairCB->setCurrentIndex(-1);
  for (int i = 0; i < static_cast<int>(std::size(sending::kPaddlePairs)); ++i)
    if (sending::kPaddlePairs[i].Dit == choice_.Dit && sending::kPaddlePairs[i].Dah == choice_.Dah)
      PairCB->setCurrentIndex(i);
  // The settings of a session stay as they began until it stops.
  for (QWidget* w : {static_cast<QWidget*>(ExerciseCB), static_cast<QWidget*>(ModeCB)})
    w->setEnabled(!started_);
  if (started_) {
    SourceCB->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(StraightBtn), static_cast<QWidget*>(DitBtn),
                       static_cast<QWidget*>(DahBtn), static_cast<QWidget*>(PairCB)})
      w->setEnabled(false);
  }
}

void TSendWindow::ChoiceChanged() {
  choice_.Exercise = static_cast<sending::SendExercise>(ExerciseCB->currentIndex());
  choice_.Source = static_cast<sending::TargetSource>(SourceCB->currentIndex());
  choice_.Mode = static_cast<sending::KeyMode>(ModeCB->currentIndex());
  ShowChoice();
  if (host_.Changed) host_.Changed(choice_);
}

// Marks the button as waiting; the choice itself is made by the next key press, in KeyEvent.
void TSendWindow::Capture(int which) {
  capturing_ = which;
  ShowChoice();
}

bool TSendWindow::event(QEvent* event) {
  // A key held while the window loses the focus is let go: the tone never hangs on.
  if (event->type() == QEvent::WindowDeactivate) ReleaseAll();
  return QWidget::event(event);
}

void TSendWindow::closeEvent(QCloseEvent* event) {
  // Stop finishes a line already begun, so closing the window does not lose it.
  if (started_) Stop();
  // A choice of key left open would otherwise swallow the first key pressed when the window is
  // shown again.
  capturing_ = -1;
  QWidget::closeEvent(event);
}

// Returning true keeps the event from the watched control: Space as the straight key then does not
// also press the button that has the focus.
bool TSendWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (KeyEvent(key)) return true;
    // Esc closes the window, as it closes the program's dialogs (while a key is being chosen,
    // KeyEvent took it to end the choosing).
    if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TSendWindow::KeyEvent(QKeyEvent* e) {
  const bool press = e->type() == QEvent::KeyPress;
  if (capturing_ >= 0) {
    // Releases and repeats are used up without effect, so a key still held from before does not
    // become the choice; the next fresh press decides.
    if (!press || e->isAutoRepeat()) return true;
    if (e->key() == Qt::Key_Escape) {
      capturing_ = -1;
      ShowChoice();
      return true;
    }
    // The platform's code is kept for modifiers alone. The left Ctrl is stored with its own code,
    // so the right one will not match it; a letter is stored with 0, and Matches then compares the
    // key code only.
    const sending::KeyBinding k{e->key(), IsSidedModifier(e->key()) ? e->nativeVirtualKey() : 0};
    (capturing_ == kStraight ? choice_.Straight
     : capturing_ == kDit    ? choice_.Dit
                             : choice_.Dah) = k;
    capturing_ = -1;
    ShowChoice();
    if (host_.Changed) host_.Changed(choice_);
    return true;
  }
  if (!started_) return false;
  int which = -1;
  if (choice_.Mode == sending::KeyMode::Straight) {
    if (Matches(choice_.Straight, e)) which = kStraight;
  } else if (Matches(choice_.Dit, e)) {
    which = kDit;
  } else if (Matches(choice_.Dah, e)) {
    which = kDah;
  }
  if (which < 0) return false;
  // A held key repeats its press: it is still the one press.
  if (e->isAutoRepeat()) return true;
  const auto act = [&] { Key(which, press, e->timestamp()); };
  host_.Guard ? host_.Guard(act) : act();
  return true;
}

// Acts on changes of state only: a second press of the same kind, such as the mouse while the
// keyboard key is down, is dropped by the test of held_. The straight key goes to both the
// sidetone and the hand. A paddle goes to the sidetone alone, and its elements reach the hand
// through Poll.
void TSendWindow::Key(int which, bool down, std::uint64_t eventMs) {
  if (!started_ || held_[which] == down) return;
  held_[which] = down;
  // The area shows a held key as pressed in.
  KeyArea->setFrameShadow(held_[0] || held_[1] || held_[2] ? QFrame::Sunken : QFrame::Raised);
  // While the program sends, the learner listens.
  if (phase_ == Phase::EchoSending) return;
  if (which == kStraight) {
    const std::int64_t now = host_.clock.NowMs();
    if (down) {
      straightDownMs_ = now;
      straightDownStamp_ = eventMs;
      sidetone_->StraightKey(true);
    } else {
      // The length given to the sidetone comes from the stamps of the two key events when both are
      // there and in order, so that a wait in the event queue does not change it; else it comes
      // from the clock. Stamps 5000 and 5120 give 120 ms even if the events were handled 140 ms
      // apart. The hand gets the clock's time either way.
      const bool stamped = eventMs != 0 && straightDownStamp_ != 0 && eventMs >= straightDownStamp_;
      sidetone_->StraightKey(false, stamped
                                        ? static_cast<std::int64_t>(eventMs - straightDownStamp_)
                                        : now - straightDownMs_);
    }
    down ? hand_->Press(now) : hand_->Release(now);
  } else {
    sidetone_->PaddleEvent(which == kDit ? sending::Paddle::Dit : sending::Paddle::Dah, down);
  }
}

void TSendWindow::ReleaseAll() {
  for (int which = 0; which < 3; ++which)
    if (held_[which]) Key(which, false);
}

void TSendWindow::StartBtnClick() {
  if (started_) {
    Stop();
    return;
  }
  capturing_ = -1;
  sending::SidetoneSettings tone = host_.Tone();
  if (choice_.Mode == sending::KeyMode::SqueezeA) tone.Iambic = sending::IambicMode::SqueezeA;
  if (choice_.Mode == sending::KeyMode::SqueezeB) tone.Iambic = sending::IambicMode::SqueezeB;
  sidetone_ = std::make_unique<sending::Sidetone>(tone);
  sourceAdded_ = host_.wave.AddSource(sidetone_.get());
  // The decoder assumes the speed of the tone settings until the hand shows its own.
  const double ditMs = tone.DitLen * 1000.0 / kSampleRate;
  // A dit of 60 ms starts the decoder at 1200 / 60 = 20 words per minute. The lower bound of 1 ms
  // keeps a dit of zero samples from dividing by zero.
  hand_ = std::make_unique<sending::HandInput>(host_.Chars(), 1200.0 / std::max(ditMs, 1.0));
  lines_.clear();
  lineItems_.clear();
  held_[0] = held_[1] = held_[2] = false;
  started_ = true;
  phase_ = Phase::Keying;
  StartBtn->setText(tr("&Stop"));
  ScoreLabel->clear();
  EchoLabel->clear();
  FiguresLabel->clear();
  SessionLabel->clear();
  ShowChoice();
  // NewTarget comes before ShowDecoded, which displays the target, and before SendTarget, which
  // sends it. Echo so begins with the program's group and not with the learner's keying.
  NewTarget();
  ShowDecoded();
  if (choice_.Exercise == sending::SendExercise::Echo) SendTarget();
  ArmPoll();
  KeyArea->setFocus();
}

void TSendWindow::Stop() {
  // The order counts. Held keys are released first so that a mark under way gets its end, and a
  // line already begun is finished while hand_ and target_ are still there. In Echo FinishLine can
  // arm the echo timer, so the timers are cancelled after it. The source leaves the wave output
  // before the sidetone is destroyed.
  ReleaseAll();
  if (hand_ && hand_->Keyed() && phase_ != Phase::EchoSending) FinishLine();
  started_ = false;
  if (pollArmed_) host_.clock.Cancel(pollId_);
  if (echoArmed_) host_.clock.Cancel(echoId_);
  pollArmed_ = echoArmed_ = false;
  if (sourceAdded_) host_.wave.RemoveSource(sidetone_.get());
  sourceAdded_ = false;
  sidetone_.reset();
  hand_.reset();
  target_.clear();
  StartBtn->setText(tr("&Start"));
  ShowChoice();
}

void TSendWindow::ArmPoll() {
  pollArmed_ = true;
  // Each call arms one poll, and Poll arms the next at its end while the session runs, so polls
  // follow one another and end with the session. pollArmed_ is cleared first because the id is
  // spent by then and must not be cancelled.
  pollId_ = host_.clock.CallAt(host_.clock.NowMs() + kPollMs, [this] {
    pollArmed_ = false;
    host_.Guard ? host_.Guard([this] { Poll(); }) : Poll();
  });
}

void TSendWindow::Poll() {
  if (!started_) return;
  const std::int64_t now = host_.clock.NowMs();
  sending::SidetoneReport r;
  // The reports are read before Idle is called, so that the hand knows the latest mark when its
  // silence is measured. Elements reported while the program sends are left out.
  while (sidetone_->TakeReport(r)) {
    if (r.What == sending::SidetoneReport::kElement && phase_ != Phase::EchoSending)
      hand_->Element(r.Element);
    // The program's sending is over and the learner's turn begins. EndLine and Take throw away
    // what the hand still holds, so the answer starts on an empty line.
    if (r.What == sending::SidetoneReport::kSent) {
      phase_ = Phase::EchoWaiting;
      hand_->EndLine();
      hand_->Take();
    }
  }
  const std::int64_t sample = sidetone_->RenderedTo();
  hand_->Idle(now, sample);
  const sending::DecodedUpdate update = hand_->Take();
  if (!update.Empty()) {
    update.ApplyTo(lineItems_);
    ShowDecoded();
  }
  // A line ends in two ways: at once when as many characters were read as the target holds, or
  // after a rest of LinePauseMs. Without a target, as in Frei, the rest alone ends it. While the
  // straight key is down neither is tested.
  if (phase_ != Phase::EchoSending && hand_->Keyed() && !hand_->Down()) {
    const bool full = !target_.empty() && sending::TargetDone(target_, DecodedLine(), host_.Cp());
    if (full || hand_->RestMs(now, sample) >= hand_->LinePauseMs()) FinishLine();
  }
  if (started_) ArmPoll();
}

void TSendWindow::ShowDecoded() {
  DecodedLabel->setText(tr("Gelesen: ") + Utf(DecodedLine()));
  TargetLabel->setVisible(!target_.empty());
  TargetLabel->setText(tr("Vorgabe: ") + Utf(TargetLine()));
}

void TSendWindow::NewTarget() {
  target_.clear();
  if (choice_.Exercise == sending::SendExercise::Frei) return;
  if (choice_.Source == sending::TargetSource::Text) {
    target_ = sending::TargetGroups(host_.DrawTextLine(), host_.Cp());
    // Echo gives a word at a time.
    if (choice_.Exercise == sending::SendExercise::Echo && target_.size() > 1) target_.resize(1);
  }
  // Reached for the source Groups, and for Text when no line could be drawn. The blank put after
  // each group lets TargetGroups part them again: "abcde fghij " gives two groups.
  if (target_.empty()) {
    std::string line;
    for (const std::string& g : host_.DrawGroups()) line += g + " ";
    target_ = sending::TargetGroups(line, host_.Cp());
    if (choice_.Exercise == sending::SendExercise::Echo && target_.size() > 1) target_.resize(1);
  }
}

void TSendWindow::SendTarget() {
  phase_ = Phase::EchoSending;
  sidetone_->CancelSending();
  const sending::SidetoneSettings tone = host_.Tone();
  const auto [letterGap, wordGap] = host_.Gaps();
  std::vector<std::pair<int, int>> marks;  // [samples] each mark and the space after it
  const course::CharTable& chars = host_.Chars();
  for (std::size_t g = 0; g < target_.size(); ++g) {
    for (std::size_t c = 0; c < target_[g].size(); ++c) {
      const std::string pattern = PatternOf(chars, target_[g][c]);
      for (std::size_t e = 0; e < pattern.size(); ++e)
        marks.push_back({pattern[e] == '-' ? tone.DahLen : tone.DitLen, tone.DitLen});
      // Each mark starts with a dit of space; here the last mark of a character gets the letter
      // gap instead, or the word gap at the end of a group. For ".-" inside a group the result is
      // dit and dit, then dah and letterGap. A character without a pattern adds no mark but still
      // sets the gap of the mark before it, so a group that ends in one keeps its word gap.
      if (!marks.empty()) marks.back().second = c + 1 < target_[g].size() ? letterGap : wordGap;
    }
  }
  // With no mark to send there would be no end of sending for Poll to learn of, so the phase moves
  // on here.
  if (marks.empty()) {
    phase_ = Phase::EchoWaiting;
    return;
  }
  for (std::size_t i = 0; i < marks.size(); ++i)
    sidetone_->Send(marks[i].first, marks[i].second, i + 1 == marks.size());
  hand_->EndLine();
  hand_->Take();
  lineItems_.clear();
  ShowDecoded();
}

QString TSendWindow::FiguresText(const sending::HandFigures& f) const {
  const QLocale locale;
  const auto num = [&](double v) { return locale.toString(v, 'f', 1); };
  const auto pct = [&](double v) {
    return v < 0 ? QStringLiteral("–") : locale.toString(v, 'f', 0) + QStringLiteral(" %");
  };
  return tr("%1 wpm (%2 Bpm), Strich/Punkt %3; Streuung: Punkte %4, Striche %5, in Zeichen %6, "
            "zwischen Zeichen %7, zwischen Wörtern %8")
      .arg(num(f.Wpm), locale.toString(f.Bpm, 'f', 0),
           f.DahDitRatio < 0 ? QStringLiteral("–") : num(f.DahDitRatio), pct(f.DitSpreadPct),
           pct(f.DahSpreadPct), pct(f.InnerGapSpreadPct), pct(f.LetterGapSpreadPct),
           pct(f.WordGapSpreadPct));
}

void TSendWindow::FinishLine() {
  // EndLine makes the decoder read the character still open, so Take has to follow it to bring
  // that character into lineItems_. line holds the marks and spaces, lineItems_ the characters
  // read from them.
  sending::KeyedLine line = hand_->EndLine();
  hand_->Take().ApplyTo(lineItems_);
  // Blanks at either end of the line are no part of it.
  while (!lineItems_.empty() && lineItems_.back().Ch == ' ') lineItems_.pop_back();
  while (!lineItems_.empty() && lineItems_.front().Ch == ' ') lineItems_.erase(lineItems_.begin());
  const std::string decoded = DecodedLine();
  if (line.empty()) return;
  const sending::HandFigures figures = sending::MeasureHand(line);
  lines_.push_back(line);
  // The session is measured anew over the lines so far, not averaged from the figures of each.
  const sending::HandFigures session = sending::MeasureHand(lines_);
  FiguresLabel->setText(tr("Letzte Zeile: ") + FiguresText(figures));
  SessionLabel->setText(tr("Sitzung (%1 Zeilen): ").arg(lines_.size()) + FiguresText(session));
  // The ideal line is built at the hand's own dit and ratio, so the strip shows unevenness and not
  // a difference in speed. When the figures give no ratio it is taken as 3, and a missing dit
  // length as 100 ms.
  const double ratio = figures.DahDitRatio > 0 ? figures.DahDitRatio : 3.0;
  Strip->SetLines(line, sending::IdealLine(sending::DecodedPatterns(lineItems_),
                                           figures.DitMs > 0 ? figures.DitMs : 100, ratio));

  bool right = true;
  if (!target_.empty()) {
    const trainlog::CopyScore score = sending::ScoreSent(target_, decoded, host_.Cp());
    // One wrong, missed or extra character is enough to make the line count as not right. Without
    // a target, right stays true.
    right = score.Wrong == 0 && score.Missed == 0 && score.Extra.empty();
    ScoreLabel->setText(tr("%1 → %2: richtig %3, falsch %4, fehlend %5, zu viel %6 (%7 %)")
                            .arg(Utf(TargetLine()), Utf(decoded))
                            .arg(score.Right)
                            .arg(score.Wrong)
                            .arg(score.Missed)
                            .arg(score.Extra.size())
                            .arg(score.RightPercent()));
  }
  if (host_.LogLine) {
    trainlog::SendingLineRow row;
    row.Exercise = ExerciseCB->currentText().toStdString();
    row.Target = CodePageToUtf8(TargetLine(), host_.Cp());
    row.Decoded = CodePageToUtf8(decoded, host_.Cp());
    row.Figures = figures;
    host_.LogLine(row);
  }
  // The label keeps the finished line although lineItems_ is cleared next; Poll writes it again
  // when new characters are read.
  DecodedLabel->setText(tr("Gelesen: ") + Utf(decoded));
  lineItems_.clear();
  const sending::AfterLine next = sending::AfterLineOf(choice_.Exercise, right);
  if (choice_.Exercise == sending::SendExercise::Echo)
    EchoLabel->setText(next.ShowBoth
                           ? tr("Gegeben: %1    zurück: %2").arg(Utf(TargetLine()), Utf(decoded))
                           : tr("Richtig."));
  // NewTarget replaces target_, so the score, the log row and the echo text, which belong to the
  // line just sent, have to be done before it.
  if (next.NewTarget) NewTarget();
  if (!next.SendTarget) {
    TargetLabel->setText(tr("Vorgabe: ") + Utf(TargetLine()));
    return;
  }
  // The phase is set before the pause begins, so that keying during the pause is ignored just as
  // during the sending itself.
  phase_ = Phase::EchoSending;
  echoArmed_ = true;
  echoId_ = host_.clock.CallAt(host_.clock.NowMs() + kEchoPauseMs, [this] {
    echoArmed_ = false;
    if (!started_) return;
    host_.Guard ? host_.Guard([this] { SendTarget(); }) : SendTarget();
  });
}

}  // namespace velu
