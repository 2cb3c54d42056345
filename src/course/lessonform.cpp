// The lesson's characters on the keyboard and the big buttons, and the course controls in line
// with the position.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/aunit.h"
#include "app/conventions.h"
#include "app/display.h"
#include "charset/glyph.h"
#include "charset/morsebutton.h"
#include "course/lesson.h"
#include "files/codepage.h"
#include "files/datadir.h"

namespace velu {

namespace {

// The keys of the sign block that stay offered whenever no run is under way.
constexpr int kIdleKeys = 5;

bool Has(const std::string& s, char c) { return c != '\0' && s.find(c) != std::string::npos; }

// Keys first..last show whether the lesson practises their character.
void EnableLessonKeys(FormState& S, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (TMorseButton* b = S.Keys.CharButtons[k]) b->setEnabled(Has(S.Course.LektChars, b->Char()));
}

// With no run under way the last count keys, and the end sign "+", are always at hand.
void OfferIdleKeys(FormState& S, int count) {
  const int n = S.Keys.ButtonCount;
  for (int k = 1; k <= n; ++k) {
    TMorseButton* b = S.Keys.CharButtons[k];
    if (b && (k > n - count || b->text() == QLatin1String("+"))) {
      b->setEnabled(true);
      b->SetFontColor(kBlack);
    }
  }
}

}  // namespace

void TAForm::LektBerechnen() {
  if (S.Course.KlangbilderMethod) {
    LektFromTable();
    return;
  }
  CourseState& C = S.Course;
  const bool exam = IntCB->isChecked();
  C.LearnOrder = exam ? std::string(course::kExamOrder) : S.Charset.LangOrder;
  const course::CourseNumbers n = course::MnemonicNumbers(exam);
  C.ShortLektCount = n.ShortLektCount;
  C.LastBuchLekt = n.LastBuchLekt;
  C.LastZiffLekt = n.LastZiffLekt;
  C.LastLekt = n.LastLekt;
  course::LessonChars l =
      course::MnemonicLesson(C.LearnOrder, n, C.CurLekt, exam, AllRB->isChecked(), C.NewChars);
  C.LektChars = std::move(l.LektChars);
  C.NewChars = std::move(l.NewChars);
  // The sign block's last keys keep their state here: a run decides them.
  EnableLessonKeys(S, 1, S.Keys.ButtonCount - kIdleKeys);
  if (C.CurLekt > C.LastLekt) CheckWithHandler(AllRB);
  if (S.Run.IdleMode) OfferIdleKeys(S, kIdleKeys);
  UBBerechnen();
  if (C.MaxLekt > C.LastLekt) IntCB->setEnabled(true);
}

void TAForm::LektFromTable() {
  CourseState& C = S.Course;
  const course::LessonTable& table = S.Charset.Lessons;
  C.LastLekt = table.LastLekt;
  if (C.CurLekt > C.LastLekt) C.CurLekt = C.LastLekt;
  course::LessonChars l = course::TableLesson(table, C.CurLekt);
  C.LektChars = std::move(l.LektChars);
  C.NewChars = std::move(l.NewChars);
  // The classes open near the end of the course; until then every lesson practises all.
  if (C.MaxLekt >= C.LastLekt - 1) {
    for (QRadioButton* b : {BuchRB, ZiffRB, ZeichRB, AllRB}) b->setEnabled(true);
    if (C.CurLekt >= C.LastLekt) IntCB->setEnabled(true);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{BuchRB, ZiffRB, ZeichRB, IntCB})
      w->setEnabled(false);
    CheckWithHandler(AllRB);
    AllRB->setEnabled(true);
  }
  // Checking AllRB above may have moved the position and recomputed the lesson.
  std::string filter = C.LektChars;
  if (C.MaxLekt >= C.LastLekt - 2 && C.CurUb > 2)
    filter = course::ClassFilter(C.CharClass, IntCB->isChecked(), S.Charset.KeyRows[1], filter);
  C.LektChars = course::FilterLesson(C.LektChars, filter, IntCB->isChecked());
  EnableLessonKeys(S, 1, S.Keys.ButtonCount);
  if (S.Run.IdleMode) {
    const int lastLine = std::min(C.LastLekt + 1, course::kMaxLessonLines);
    OfferIdleKeys(S, static_cast<int>(table.LektTable[lastLine].size()) - 1);
  }
  UBBerechnen();
}

void TAForm::UBBerechnen() {
  const std::string& chars = S.Course.NewChars;
  const course::CharTable& t = S.Charset.Chars;
  const CodePage cp = LangCodePage();
  const int count = static_cast<int>(chars.size());
  for (int i = 1; i <= 5; ++i) {
    TMorseButton* B = S.Keys.NewCharButtons[i];
    if (!B) continue;
    if (count < i) {
      B->hide();
      B->setEnabled(false);
      continue;
    }
    const char c = chars[i - 1];
    B->setIcon(QIcon());
    B->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont f = B->font();
    f.setBold(true);
    f.setUnderline(false);
    f.setPointSize(48);
    QString caption = ScreenText(std::string(1, c), cp);
    if (c == '\xA7' || c == '$') {
      // A prosign shows its picture; without the picture it keeps a readable caption.
      QSize size;
      const QIcon glyph = LoadGlyph(P.data, c == '$' ? "SK2.BMP" : "KA2.BMP", 2, &size);
      if (!glyph.isNull()) {
        caption.clear();
        B->setIcon(glyph);
        B->setIconSize(size);
        B->setToolButtonStyle(Qt::ToolButtonIconOnly);
      } else {
        caption = SpecialKeyCaption(c);
        f.setPointSize(24);
      }
    } else if (c == '#') {
      caption = SpecialKeyCaption(c);
      f.setPointSize(36);
      f.setUnderline(true);
    } else if (c == '*') {
      caption = SpecialKeyCaption(c);
      f.setPointSize(24);
    }
    B->setText(caption);
    B->setFont(f);
    const int k = course::PosIn(c, t.CharList);
    B->MZeichen = std::string(1, c) + (k ? t.CodeList[k] : std::string());
    B->MerkWort = k ? t.MerkList[k] : std::string();
    B->MerkText = ScreenText(B->MerkWort, LangCodePage());
    B->move(course::NewCharButtonLeft(MPanel->width(), i, B->width(), count),
            course::NewCharButtonTop(MPanel->height(), B->height(), S.LangMethod >= 100));
    B->show();
    B->setEnabled(true);
  }
}

void TAForm::UpdateCourseView() {
  const CourseState& C = S.Course;
  // Why Weiter stayed closed is said of the exercise just practised, not of another one.
  if (S.Run.WeiterHintShown) {
    S.Run.WeiterHintShown = false;
    ShowClickHint();
  }
  if (C.CurUb == 1 || C.CurUb == 2) {
    MPanel->raise();
    MPanel->setEnabled(true);
    BPanel->setEnabled(false);
    x2RB->setEnabled(false);
    OnlyRB->setEnabled(false);
    NormalRBClick(nullptr);
  } else if (C.CurUb == 3 || C.CurUb == 4) {
    BPanel->raise();
    BPanel->setEnabled(true);
    MPanel->setEnabled(false);
    const bool modes = C.CurUb == 4 && !S.Run.NewCharIntroPending;
    x2RB->setEnabled(modes);
    OnlyRB->setEnabled(modes);
    if (!modes) NormalRBClick(nullptr);
  }
  // Checking a class button here runs its handler, which may move the position.
  if (!C.KlangbilderMethod) {
    if (C.MaxLekt > C.LastZiffLekt) {
      ZeichRB->setEnabled(true);
      if (C.MaxLekt <= C.LastLekt && !AllRB->isChecked() && C.LastZiffLekt < C.CurLekt &&
          C.CurLekt <= C.LastLekt)
        CheckWithHandler(ZeichRB);
    }
    if (C.MaxLekt > C.LastBuchLekt) {
      ZiffRB->setEnabled(true);
      if (C.MaxLekt <= C.LastZiffLekt && !AllRB->isChecked() && C.LastBuchLekt < C.CurLekt &&
          C.CurLekt <= C.LastZiffLekt)
        CheckWithHandler(ZiffRB);
    }
    if (C.MaxLekt > C.LastBuchLekt) {
      AllRB->setEnabled(true);
    } else {
      AllRB->setEnabled(false);
      CheckWithHandler(BuchRB);
      BuchRB->setEnabled(true);
      ZiffRB->setEnabled(false);
      ZeichRB->setEnabled(false);
    }
  }
  if (C.CurLekt == C.MaxLekt && C.CurUb == C.MaxUb && S.Run.UbDone) WeiterBTN->setEnabled(true);
  LektLabel->setText(C.CurLekt > C.LastLekt ? QStringLiteral("XX") : QString::number(C.CurLekt));
  UBLabel->setText(QString::number(C.CurUb));
}

}  // namespace velu
