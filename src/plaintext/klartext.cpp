// Entering and leaving plain-text practice, the text files and the close button of the text
// panel.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/aunit.h"
#include "app/controls.h"
#include "app/conventions.h"
#include "app/display.h"
#include "plaintext/memo.h"
#include "plaintext/texts.h"
#include "runs/runform.h"
#include "runs/writing.h"

namespace velu {

namespace {

void SetStatus(TStatusBar& bar, const QString& panel0) {
  bar.Panels[0]->setText(panel0);
  bar.Panels[1]->clear();
  bar.Panels[2]->clear();
}

void UnlockSettings(TAForm& F) {
  F.SatzPanel->setEnabled(true);
  F.SpNSB->setEnabled(true);
  F.TestBtn->setEnabled(true);
}

// The course view comes to the front again, the text panel goes behind it.
void BackToCourse(TAForm& F) {
  F.UpdateCourseView();
  F.LektBerechnen();
  F.EDPanel1->lower();
  F.RegPanel->setEnabled(true);
  F.S.Run.RunActive = false;
  F.ArrangeStageIcons();
}

}  // namespace

// The two items of the menu "Übung": "Lektion" (Tag 201) returns to the course, "Klartext"
// (Tag 202) enters plain-text practice with the file of the QSO/Text choice.
void TAForm::Lernen1Click(QObject* Sender) {
  auto* item = qobject_cast<QAction*>(Sender);
  if (!item) return;
  item->setChecked(true);
  if (item->property("tag").toInt() == 202) {
    RunEnd();
    S.Text.TextFileName = TextRB->isChecked() ? plaintext::kTextFileName : plaintext::kQsoFileName;
    if (!KlartextLoad()) {
      Lernen1Click(Lektion1);
      return;
    }
    GBMemo->clear();
    EDPanel1->raise();
    EDPanel1->setEnabled(true);
    S.Run.KlartextMode = true;
    WeiterBTN->setText(tr("Wieder."));
    WeiterBTN->setEnabled(false);
    StartBtn->setText(QStringLiteral("Start"));
    KTextPanel->show();
    BPanel->setEnabled(false);
    MPanel->setEnabled(false);
    S.Run.RepeatPass = false;
    RegPanel->setEnabled(false);
    ArrangeStageIcons();
    // "Real" fits a writing run only: plain text goes on under "Codex".
    SpNSBDownClick(nullptr);
    SetStatus(*AStB, tr("Klartext"));
    IntCB->setEnabled(true);
    return;
  }
  if (S.Run.KlartextMode) KlartextEnd();
  if (S.Course.KlangbilderMethod) return;
  if (S.Course.MaxLekt > S.Course.LastLekt) {
    IntCB->setEnabled(true);
    CheckWithHandler(AllRB);
  } else {
    IntCB->setEnabled(false);
    // The class button only follows the lesson.
    FollowLessonClass();
  }
}

void TAForm::KlTRBClick(QObject* /*Sender*/) { Lernen1Click(Klartext1); }

// A switch of the text file stops a text under way and loads the other file.
void TAForm::QSORBClick(QObject* /*Sender*/) {
  if (StartBtn->text() == QLatin1String("Stop")) StartBtnClick(StartBtn);
  Lernen1Click(Klartext1);
}

void TAForm::TextRBClick(QObject* Sender) { QSORBClick(Sender); }

bool TAForm::KlartextLoad() {
  std::optional<plaintext::TextFile> file =
      plaintext::ReadTextFile(P.data, S.Text.TextFileName, LangCodePage());
  S.Text.Texts = file.value_or(plaintext::TextFile{});
  if (!file) P.dialogs.ShowMessage(plaintext::TextFileMissingMessage(S.Text.TextFileName));
  return file.has_value();
}

void TAForm::KlartextEnd() {
  EDPanel1->setEnabled(false);
  StartBtn->setText(QStringLiteral("Start"));
  ShowClickHint();
  SetTimerEvent(nullptr);
  NormalRBClick(nullptr);
  KTextPanel->hide();
  WeiterBTN->setText(tr("Weiter"));
  WeiterBTN->setEnabled(S.Run.UbDone);
  S.Run.RepeatPass = false;
  SetStatus(*AStB, tr("Lektionen"));
  UnlockSettings(*this);
  S.Run.KlartextMode = false;
  SetIdleMode(true);
  BackToCourse(*this);
}

// "X" of the text panel: ends plain-text practice, or closes the memo of a writing run.
void TAForm::SpeedButton1Click(QObject* /*Sender*/) {
  if (S.Run.KlartextMode) {
    CheckWithHandler(AllRB);
    Lernen1Click(Lektion1);
    return;
  }
  ShowWeiterHint(CloseWritingMemo(true));
}

runs::WeiterHint TAForm::CloseWritingMemo(bool judged) {
  EDPanel1->setEnabled(false);
  if (S.Run.RunActive) StartBtnClick(StartBtn);
  StartBtn->setText(QStringLiteral("Start"));
  WeiterBTN->setText(tr("Weiter"));
  S.Run.RepeatPass = false;
  UnlockSettings(*this);
  SetColor(ImPanel, QPalette::Window, kBlue);
  const runs::WeiterHint hint = judged ? WritingClosed() : runs::WeiterHint::None;
  SetIdleMode(true);
  BackToCourse(*this);
  return hint;
}

namespace {

// The memo reports the learner's mouse to the replay; the memo itself still selects as usual.
class MemoMouse : public QObject {
 public:
  explicit MemoMouse(TAForm* form) : QObject(form), form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) {
      const auto* m = static_cast<QMouseEvent*>(event);
      const QPoint p = m->position().toPoint();
      form_->Guard([&] {
        if (t == QEvent::MouseButtonPress)
          form_->GBMemoMouseDown(form_->GBMemo, m->button(), m->modifiers(), p.x(), p.y());
        else
          form_->GBMemoMouseUp(form_->GBMemo, m->button(), m->modifiers(), p.x(), p.y());
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TAForm* form_;
};

}  // namespace

void TAForm::WirePlaintextEvents() {
  Wire(this, Lektion1, &QAction::triggered, [this](bool) { Lernen1Click(Lektion1); });
  Wire(this, Klartext1, &QAction::triggered, [this](bool) { Lernen1Click(Klartext1); });
  WireRadioClick(this, KlTRB, [this] { KlTRBClick(KlTRB); });
  WireRadioClick(this, QSORB, [this] { QSORBClick(QSORB); });
  WireRadioClick(this, TextRB, [this] { TextRBClick(TextRB); });
  WireCheckClick(this, LoopCB, [this] { LoopCBClick(LoopCB); });
  Wire(this, SpeedButton1, &QToolButton::clicked,
       [this](bool) { SpeedButton1Click(SpeedButton1); });
  GBMemo->viewport()->installEventFilter(new MemoMouse(this));
}

}  // namespace velu
