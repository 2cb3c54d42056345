// Moving through the course: lessons, exercises, classes, the exam option, the modes and the
// groups of the writing exercise, and Weiter.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/aunit.h"
#include "app/conventions.h"
#include "app/display.h"
#include "charset/morsebutton.h"
#include "course/lesson.h"
#include "messages/usertext.h"
#include "platform/translate.h"

namespace velu {

namespace {

bool FirstOfClass(const FormState& S, int lekt) {
  const CourseState& C = S.Course;
  return course::FirstLessonOfClass(lekt, C.KlangbilderMethod, C.LastBuchLekt, C.LastZiffLekt);
}

course::ExerciseStep StepAt(const FormState& S) {
  const CourseState& C = S.Course;
  return {.CurLekt = C.CurLekt,
          .MaxLekt = C.MaxLekt,
          .MaxUb = C.MaxUb,
          .firstOfClass = FirstOfClass(S, C.CurLekt)};
}

course::LessonPos LessonAt(const FormState& S) {
  const CourseState& C = S.Course;
  return {.CurLekt = C.CurLekt,
          .CurUb = C.CurUb,
          .MaxLekt = C.MaxLekt,
          .MaxUb = C.MaxUb,
          .LastLekt = C.LastLekt,
          .LastBuchLekt = C.LastBuchLekt,
          .LastZiffLekt = C.LastZiffLekt,
          .Klangbilder = C.KlangbilderMethod};
}

}  // namespace

void TAForm::LektSBDownClick(QObject* /*Sender*/) {
  CourseState& C = S.Course;
  const course::LessonStep step = course::LessonDown(LessonAt(S));
  C.CurLekt = step.CurLekt;
  C.CurUb = step.CurUb;
  if (step.Move == course::LessonMove::None) return;
  if (C.KlangbilderMethod) CheckWithHandler(AllRB);
  LektLabel->setText(QString::number(C.CurLekt));
  WeiterBTN->setEnabled(false);
  UpdateCourseView();
  LektBerechnen();
  // The class of the new lesson is checked with its full handler.
  if (!C.KlangbilderMethod) ClassFromLesson();
}

void TAForm::LektSBUpClick(QObject* /*Sender*/) {
  CourseState& C = S.Course;
  const course::LessonStep step = course::LessonUp(LessonAt(S));
  if (step.Move == course::LessonMove::None) return;
  C.CurLekt = step.CurLekt;
  C.CurUb = step.CurUb;
  if (step.Move == course::LessonMove::Closing) {
    UpdateCourseView();
    LektBerechnen();
    return;
  }
  if (C.KlangbilderMethod) CheckWithHandler(AllRB);
  WeiterBTN->setEnabled(S.Run.UbDone && C.CurLekt == C.MaxLekt && C.CurUb == C.MaxUb);
  LektLabel->setText(QString::number(C.CurLekt));
  UpdateCourseView();
  LektBerechnen();
  // The class button of the new lesson only follows the lesson; the step itself stands.
  if (!C.KlangbilderMethod) FollowLessonClass();
}

namespace {

QRadioButton* ClassButton(TAForm& F, int CharClass) {
  switch (CharClass) {
    case 1:
      return F.BuchRB;
    case 2:
      return F.ZiffRB;
    default:
      return F.ZeichRB;
  }
}

}  // namespace

void TAForm::ClassFromLesson() {
  const CourseState& C = S.Course;
  CheckWithHandler(
      ClassButton(*this, course::LessonClass(C.CurLekt, C.LastBuchLekt, C.LastZiffLekt)));
}

void TAForm::FollowLessonClass() {
  CourseState& C = S.Course;
  C.CharClass = course::LessonClass(C.CurLekt, C.LastBuchLekt, C.LastZiffLekt);
  CheckQuietly(ClassButton(*this, C.CharClass));
}

// The exercise steps keep the lesson's characters.
void TAForm::UbSBDownClick(QObject* /*Sender*/) {
  CourseState& C = S.Course;
  if (C.CurLekt > C.LastLekt) {
    C.CurUb = 4;
    UpdateCourseView();
    return;
  }
  C.CurUb = course::ExerciseDown(C.CurUb, StepAt(S));
  WeiterBTN->setEnabled(false);
  UBLabel->setText(QString::number(C.CurUb));
  if (C.CurUb < 4) NormalRBClick(nullptr);
  UpdateCourseView();
}

void TAForm::UbSBUpClick(QObject* /*Sender*/) {
  CourseState& C = S.Course;
  if (C.CurLekt > C.LastLekt) {
    C.CurUb = 4;
    UpdateCourseView();
    return;
  }
  C.CurUb = course::ExerciseUp(C.CurUb, StepAt(S));
  UBLabel->setText(QString::number(C.CurUb));
  if (C.CurUb < 4) NormalRBClick(nullptr);
  WeiterBTN->setEnabled(false);
  UpdateCourseView();
}

namespace {

// The start of a class button's handler. Under the Klangbilder method a class narrows the last
// lesson; under the Merkwörter method the button moves the position. True when the position is
// to be moved.
bool EnterClass(TAForm& F, int CharClass) {
  CourseState& C = F.S.Course;
  C.CharClass = CharClass;
  if (!C.KlangbilderMethod) return true;
  C.CurLekt = C.LastLekt;
  F.LektFromTable();
  return false;
}

// Lesson Last ends the class, Prev the one before. With the frontier past the class the
// position goes to the writing exercise of the class's last lesson, with the frontier inside
// it to the frontier; below the class it stays.
void MoveToClass(CourseState& C, int Last, int Prev) {
  if (C.MaxLekt > Last) {
    C.CurLekt = Last;
    C.CurUb = 4;
  }
  if (Prev < C.MaxLekt && C.MaxLekt <= Last) {
    C.CurLekt = C.MaxLekt;
    C.CurUb = C.MaxUb;
  }
}

}  // namespace

void TAForm::BuchRBClick(QObject* /*Sender*/) {
  if (!EnterClass(*this, 1)) return;
  CourseState& C = S.Course;
  if (C.MaxLekt > C.LastBuchLekt) {
    C.CurLekt = C.LastBuchLekt;
    C.CurUb = 4;
  } else {
    C.CurLekt = C.MaxLekt;
    C.CurUb = C.MaxUb;
  }
  UpdateCourseView();
  LektBerechnen();
  WeiterBTN->setEnabled(false);
}

void TAForm::ZiffRBClick(QObject* /*Sender*/) {
  if (!EnterClass(*this, 2)) return;
  MoveToClass(S.Course, S.Course.LastZiffLekt, S.Course.LastBuchLekt);
  UpdateCourseView();
  LektBerechnen();
}

void TAForm::ZeichRBClick(QObject* /*Sender*/) {
  if (!EnterClass(*this, 3)) return;
  MoveToClass(S.Course, S.Course.LastLekt, S.Course.LastZiffLekt);
  UpdateCourseView();
  LektBerechnen();
}

// All characters: the last lesson whose writing exercise is open.
void TAForm::AllRBClick(QObject* /*Sender*/) {
  CourseState& C = S.Course;
  C.CharClass = 4;
  C.CurUb = C.MaxUb;
  C.CurLekt = C.MaxLekt;
  if (C.CurUb < 4 && C.CurLekt > 1) {
    --C.CurLekt;
    C.CurUb = 4;
  }
  UpdateCourseView();
  LektBerechnen();
}

void TAForm::IntCBClick(QObject* /*Sender*/) {
  if (!S.Run.KlartextMode) LektBerechnen();
}

void TAForm::NormalRBClick(QObject* /*Sender*/) {
  CheckWithHandler(NormalRB);
  S.Keys.CharSelected.fill(false);
  for (int k = 1; k <= S.Keys.ButtonCount; ++k)
    if (TMorseButton* b = S.Keys.CharButtons[k]; b && b->FontColor() == kYellow)
      b->SetFontColor(kRed);
  update();
  if (!S.Run.RunActive) Label8->setText(Tr(kClickToHear));
}

// A mode button's handler comes once the button is checked.
void TAForm::x2RBClick(QObject* /*Sender*/) { ShowClickHint(); }

void TAForm::OnlyRBClick(QObject* /*Sender*/) { ShowClickHint(); }

void TAForm::RadioButton1Click(QObject* /*Sender*/) { S.Run.RandomGroupLen = false; }

void TAForm::RadioButton2Click(QObject* /*Sender*/) { S.Run.RandomGroupLen = true; }

void TAForm::SpinButton6UpClick(QObject* /*Sender*/) {
  S.Run.GroupCount = course::GroupCountUp(S.Run.GroupCount);
  GrLabel->setText(S.Run.GroupCount >= course::kContinuousGroups
                       ? QStringLiteral("==")
                       : QString::number(S.Run.GroupCount));
}

void TAForm::SpinButton6DownClick(QObject* /*Sender*/) {
  S.Run.GroupCount = course::GroupCountDown(S.Run.GroupCount);
  GrLabel->setText(QString::number(S.Run.GroupCount));
}

// Weiter advances the position and the frontier by one exercise; it is offered only at the
// frontier after a passed exercise.
void TAForm::WeiterBTNClick(QObject* /*Sender*/) {
  // The caption "Wieder." replays a plain text instead; that belongs to plain-text practice.
  if (WeiterBTN->text() == tr("Wieder.")) {
    WiederClick();
    return;
  }
  if (WeiterBTN->text() != tr("Weiter")) return;
  CourseState& C = S.Course;
  WeiterBTN->setEnabled(false);
  S.Run.UbDone = false;
  ++C.CurUb;
  if (C.CurLekt < C.LastLekt) S.Run.NewCharIntroPending = true;
  if (C.CurUb > 4) {
    C.CurUb = 1;
    ++C.CurLekt;
  }
  if (FirstOfClass(S, C.CurLekt) && C.CurUb == 3) C.CurUb = 4;
  if (C.CurLekt > C.LastLekt) {
    C.CurLekt = C.LastLekt + 1;
    if (C.MaxLekt < C.CurLekt) {
      C.MaxLekt = C.CurLekt;
      C.CurUb = 4;
      CheckWithHandler(AllRB);
    }
  }
  C.MaxUb = C.CurUb;
  C.MaxLekt = std::max(C.MaxLekt, C.CurLekt);
  LektLabel->setText(QString::number(C.CurLekt));
  UBLabel->setText(QString::number(C.CurUb));
  LektBerechnen();
  UpdateCourseView();
}

}  // namespace velu
