// The course as a learner walks it on the real window: lessons and their characters on the
// keyboard and the big buttons, the lesson and exercise steps, the classes, the exam option,
// the modes and groups of the writing exercise, and Weiter up to the closing lesson.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <set>

#include "app/controls.h"
#include "charset/morsebutton.h"
#include "course/lesson.h"
#include "store/progress.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

std::string ProgressBytes(int lesson, int ub, int method) {
  const store::ProgressBytes b =
      store::EncodeProgress(store::SetProgress(lesson, ub, 60, 23, 30, 8, method));
  return std::string(b.begin(), b.end());
}

constexpr int kMnemonic = 1;       // Deutsch, Merkwörter
constexpr int kKlangbilder = 101;  // Deutsch, Klangbilder

// A window over the shipped data, started at the frontier lesson/exercise of the record.
struct Course : test::FormFixture {
  Course(int lekt, int ub, int method = kMnemonic) : test::FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    Dir.Write("CWK.dat", ProgressBytes(lekt, ub, method));
    MakeStartDialog();
    Load();
  }
  TAForm& W() { return Form; }
  const CourseState& C() const { return Form.S.Course; }
  void Up(TSpinButton* s) { QTest::mouseClick(s->UpButton, Qt::LeftButton); }
  void Down(TSpinButton* s) { QTest::mouseClick(s->DownButton, Qt::LeftButton); }
  void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // The characters of the keys that the lesson offers, in keyboard order. A key's own state
  // counts: its panel may be behind and disabled.
  std::string EnabledKeys() const {
    std::string keys;
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k)
      if (!Form.S.Keys.CharButtons[k]->testAttribute(Qt::WA_ForceDisabled))
        keys += Form.S.Keys.CharButtons[k]->Char();
    return keys;
  }
  // What the keyboard should offer: the lesson's characters, and with no run under way the
  // last five keys and the end sign "+".
  std::string Expected(const std::string& lekt, int idleKeys = 5) const {
    const std::string& ks = Form.S.Keys.KeyString;
    std::string keys;
    for (std::size_t i = 0; i < ks.size(); ++i)
      if (lekt.find(ks[i]) != std::string::npos || ks[i] == '+' ||
          static_cast<int>(i) >= static_cast<int>(ks.size()) - idleKeys)
        keys += ks[i];
    return keys;
  }
  int BigButtonsShown() const {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += !Form.S.Keys.NewCharButtons[i]->isHidden();
    return n;
  }
  // Passes the current exercise at the frontier, as a stage does.
  void Pass() {
    Form.S.Run.UbDone = true;
    Form.WeiterBTN->setEnabled(true);
  }
};

std::string Letters(const std::string& order) { return order.substr(0, order.find('1')); }

struct LessonRow {
  const char* label;
  const char* lektChars;
  const char* newChars;
};

}  // namespace

class CourseTest : public QObject {
  Q_OBJECT
 private slots:
  // The learner has finished the course, goes back to the letters and steps up lesson by
  // lesson: each lesson's characters are on the keyboard and its new ones on the big buttons.
  void EveryLessonOfTheGermanCourse() {
    const std::string order = "etaniomsrdukwghlfbzpcvjxyq\xE4\xF6\xFC#1234567890.,?/=-():\"'";
    const LessonRow lang[] = {
        {"1", "etan", "etan"},
        {"2", "etanioms", "ioms"},
        {"3", "etaniomsrduk", "rduk"},
        {"4", "etaniomsrdukwghl", "wghl"},
        {"5", "etaniomsrdukwghlfbzp", "fbzp"},
        {"6", "etaniomsrdukwghlfbzpcvj", "cvj"},
        {"7", "etaniomsrdukwghlfbzpcvjxyq", "xyq"},
        {"8", "etaniomsrdukwghlfbzpcvjxyq\xE4\xF6\xFC#", "\xE4\xF6\xFC#"},
        {"9", "12345", "12345"},
        {"10", "1234567890", "67890"},
        {"11", ".,?", ".,?"},
        {"12", ".,?/=-", "/=-"},
        {"13", ".,?/=-():\"'", "():\"'"},
        {"XX", order.c_str(), "():\"'"},
    };
    const LessonRow exam[] = {
        {"1", "elva", "elva"},
        {"2", "elvasqtc", "sqtc"},
        {"3", "elvasqtcdori", "dori"},
        {"4", "elvasqtcdorigxfn", "gxfn"},
        {"5", "elvasqtcdorigxfnjuhk", "juhk"},
        {"6", "elvasqtcdorigxfnjuhkbpm", "bpm"},
        {"7", "elvasqtcdorigxfnjuhkbpmyzw", "yzw"},
        {"8", "12345", "12345"},
        {"9", "1234567890", "67890"},
        {"10", ".,?", ".,?"},
        {"11", ".,?/=", "?/="},
        {"12", ".,?/=", ".,?/="},
        {"XX", "elvasqtcdorigxfnjuhkbpmyzw1234567890.,?/=", ".,?/="},
    };
    for (const bool withExam : {false, true}) {
      Course F(14, 4);
      QCOMPARE(F.W().LektLabel->text(), QStringLiteral("XX"));
      QVERIFY(F.W().IntCB->isEnabled());  // the course is complete
      if (withExam) F.Click(F.W().IntCB);
      F.Click(F.W().BuchRB);  // the last letter lesson
      while (F.C().CurLekt > 1) F.Down(F.W().LektSB);
      const LessonRow* rows = withExam ? exam : lang;
      const int count = withExam ? std::size(exam) : std::size(lang);
      for (int i = 0; i < count; ++i) {
        const LessonRow& r = rows[i];
        const QByteArray where = QByteArray(withExam ? "exam " : "") + r.label;
        if (i > 0) F.Up(F.W().LektSB);
        QVERIFY2(F.W().LektLabel->text() == QLatin1String(r.label), where);
        QVERIFY2(F.C().LektChars == r.lektChars, where + " " + F.C().LektChars.c_str());
        QVERIFY2(F.C().NewChars == r.newChars, where + " " + F.C().NewChars.c_str());
        QVERIFY2(F.EnabledKeys() == F.Expected(r.lektChars), where);
        QVERIFY2(F.BigButtonsShown() == static_cast<int>(std::strlen(r.newChars)), where);
        QVERIFY2(F.C().CurUb == 4, where);
      }
    }
  }

  // With the frontier in the digits the form's "Alle Zeichen" stays checked: the letters come
  // first. "Ziffern" narrows the lesson to the digits.
  void AllCharactersPutTheLettersInFrontOfTheDigits() {
    Course F(10, 2);
    const std::string letters = Letters(F.W().S.Charset.LangOrder);
    QVERIFY(F.W().AllRB->isChecked());
    QCOMPARE(F.C().LektChars, letters + "1234567890");
    QCOMPARE(F.C().NewChars, std::string("67890"));
    F.Click(F.W().ZiffRB);
    QCOMPARE(F.C().CurLekt, 10);
    QCOMPARE(F.C().LektChars, std::string("1234567890"));
    F.Click(F.W().AllRB);  // the last lesson whose writing exercise is open
    QCOMPARE(F.C().CurLekt, 9);
    QCOMPARE(F.C().CurUb, 4);
    QCOMPARE(F.C().LektChars, letters + "12345");
    QCOMPARE(F.EnabledKeys(), F.Expected(letters + "12345"));
  }

  void BigButtonsShowTheNewCharactersCentred() {
    struct Case {
      int lekt, ub, method;
      const char* captions;  // one per shown button, "|" between them
      int top;
    };
    const Case cases[] = {
        {1, 1, kMnemonic, "e|t|a|n", 127},    {6, 2, kMnemonic, "c|v|j", 127},
        {8, 1, kMnemonic, "ä|ö|ü|ch", 127},   {9, 1, kMnemonic, "1|2|3|4|5", 127},
        {7, 1, kKlangbilder, "v|ö|c|ä", 104}, {8, 1, kKlangbilder, "z|ü|ß", 104},
    };
    for (const Case& c : cases) {
      Course F(c.lekt, c.ub, c.method);
      const QStringList captions = QString::fromUtf8(c.captions).split(QLatin1Char('|'));
      const QByteArray where = QByteArray::number(c.lekt) + " " + QByteArray::number(c.method);
      QVERIFY2(F.BigButtonsShown() == captions.size(), where);
      const int n = captions.size();
      for (int i = 1; i <= n; ++i) {
        TMorseButton* b = F.W().S.Keys.NewCharButtons[i];
        QVERIFY2(b->text() == captions[i - 1], where + " " + b->text().toUtf8());
        QVERIFY2(b->pos() == QPoint(276 + (i - 1) * 70 - n * 70 / 2, c.top), where);
        QVERIFY2(b->isEnabled() || !F.W().MPanel->isEnabled(), where);
        QVERIFY2(!b->MZeichen.empty() && b->MZeichen.size() > 1, where);  // with its pattern
      }
      QVERIFY2(F.W().MPanel->isEnabled() && !F.W().BPanel->isEnabled(), where);
      QVERIFY2(F.W().S.Keys.NewCharButtons[1]->MerkWort.empty() == (c.method == kKlangbilder),
               where);
    }
  }

  void ProsignsShowTheirPicturesOnTheBigButtons() {
    // The small test keyboard ends its learning order with the signs ".,?", KA, IRR and SK.
    test::FormFixture F;
    F.Dir.Write("CWK.dat", ProgressBytes(12, 1, kMnemonic));
    F.Load();
    QCOMPARE(F.Form.S.Course.NewChars, std::string("\xA7*$"));
    TMorseButton* const* b = &F.Form.S.Keys.NewCharButtons[0];
    QVERIFY(!b[1]->icon().isNull() && b[1]->text().isEmpty());
    QCOMPARE(b[2]->text(), QStringLiteral("IRR"));
    QCOMPARE(b[2]->font().pointSize(), 24);
    QVERIFY(!b[3]->icon().isNull() && b[3]->text().isEmpty());
    QCOMPARE(b[3]->MZeichen, std::string("$...-.-"));
    QCOMPARE(b[1]->size(), QSize(70, 70));

    // Without the picture the button keeps a readable caption.
    std::filesystem::remove(F.Dir.File("KA2.BMP"));
    F.Form.UBBerechnen();
    QVERIFY(b[1]->icon().isNull());
    QCOMPARE(b[1]->text(), QStringLiteral("KA"));
  }

  void KlangbilderLessonsComeFromTheLessonFile() {
    struct Case {
      int lekt, ub;
      const char* lektChars;
      const char* newChars;
      bool classesOpen;
    };
    const Case cases[] = {
        {1, 1, "eish", "eish", false},
        {3, 2, "eishtmo#anud", "anud", false},
        {11, 4,
         "eishtmo#anudrkwgfqlypxjbv\xF6\x63\xE4z\xFC\xDF"
         "1234567890.,?",
         ".,?", false},
        {12, 1,
         "eishtmo#anudrkwgfqlypxjbv\xF6\x63\xE4z\xFC\xDF"
         "1234567890.,?/=-",
         "/=-", true},
    };
    for (const Case& c : cases) {
      Course F(c.lekt, c.ub, kKlangbilder);
      const QByteArray where = QByteArray::number(c.lekt);
      QVERIFY2(F.C().LastLekt == 13, where);
      QVERIFY2(F.C().LektChars == c.lektChars, where + " " + F.C().LektChars.c_str());
      QVERIFY2(F.C().NewChars == c.newChars, where);
      // With no run under way the lesson file's last line leaves its signs at hand.
      QVERIFY2(F.EnabledKeys() == F.Expected(c.lektChars), where + " " + F.EnabledKeys().c_str());
      QVERIFY2(F.W().BuchRB->isEnabled() == c.classesOpen, where);
      QVERIFY2(F.W().AllRB->isChecked() && F.W().AllRB->isEnabled(), where);
      QVERIFY2(F.W().MerkCB->isHidden(), where);
    }
  }

  void KlangbilderClassesNarrowTheLastLesson() {
    Course F(13, 3, kKlangbilder);
    F.Click(F.W().ZiffRB);
    QCOMPARE(F.C().CurLekt, 13);
    QCOMPARE(F.C().LektChars, std::string("1234567890"));  // in the first row's order
    F.Click(F.W().BuchRB);
    QCOMPARE(F.C().LektChars, std::string("abcdefghijklmnopqrstuvwxyz\xE4\xF6\xFC#"));
    F.Click(F.W().ZeichRB);
    QCOMPARE(F.C().LektChars, std::string(".,?/=-():\"'"));
    QVERIFY(F.W().IntCB->isEnabled());
    F.Click(F.W().IntCB);  // the exam keeps its own signs and no German letters
    QCOMPARE(F.C().LektChars, std::string(".,?/="));
    F.Click(F.W().AllRB);
    QVERIFY(F.C().LektChars.find('\xDF') == std::string::npos);
    // Below exercise 3 the class does not narrow the lesson.
    F.Down(F.W().UbSB);
    F.Down(F.W().UbSB);
    F.Click(F.W().ZiffRB);
    QCOMPARE(F.C().CurUb, 2);
    QCOMPARE(F.C().LektChars.substr(0, 4), std::string("eish"));
  }

  void LessonAndExerciseStepsKeepToTheFrontier() {
    struct Case {
      const char* what;
      int maxLekt, maxUb;  // the record
      int lekt, ub;        // where the learner goes first, by the steps
      const char* steps;   // L/l lesson up/down, U/u exercise up/down
      int toLekt, toUb;
    };
    const Case cases[] = {
        {"lesson down at lesson 1", 1, 2, 1, 2, "l", 1, 2},
        {"lesson up at the frontier", 5, 2, 5, 2, "L", 5, 2},
        {"lesson up to the frontier lowers the exercise", 5, 2, 4, 4, "L", 5, 2},
        {"exercise up never passes the frontier exercise", 5, 3, 5, 3, "UU", 5, 3},
        {"exercise up never passes 4", 6, 1, 5, 4, "U", 5, 4},
        {"exercise down stops at 1", 5, 3, 5, 3, "uuuu", 5, 1},
        {"exercise 3 of lesson 1 is passed over", 1, 4, 1, 4, "u", 1, 2},
        {"first digit lesson: up from 2 gives 4", 11, 1, 9, 2, "U", 9, 4},
        {"first digit lesson: down from 4 gives 2", 11, 1, 9, 4, "u", 9, 2},
        {"into a first lesson from exercise 3 upwards", 11, 1, 8, 3, "L", 9, 4},
        {"closing lesson keeps exercise 4", 14, 4, 14, 4, "uU", 14, 4},
        // The step lands on lesson 12; checking its class, "Zeichen", then runs that button's
        // full handler, which goes to the last sign lesson.
        {"lesson down from the closing lesson", 14, 4, 14, 4, "l", 13, 4},
        {"and down once more", 14, 4, 14, 4, "ll", 12, 4},
    };
    for (const Case& c : cases) {
      Course F(c.maxLekt, c.maxUb);
      // Go to the starting place the way the learner would: lesson down, then exercise steps.
      while (F.C().CurLekt > c.lekt) F.Down(F.W().LektSB);
      F.W().S.Course.CurLekt = c.lekt;
      F.W().S.Course.CurUb = c.ub;
      F.W().UpdateCourseView();
      F.W().LektBerechnen();
      for (const char* s = c.steps; *s; ++s) {
        if (*s == 'L') F.Up(F.W().LektSB);
        if (*s == 'l') F.Down(F.W().LektSB);
        if (*s == 'U') F.Up(F.W().UbSB);
        if (*s == 'u') F.Down(F.W().UbSB);
      }
      QVERIFY2(F.C().CurLekt == c.toLekt, c.what);
      QVERIFY2(F.C().CurUb == c.toUb, c.what);
      QVERIFY2(F.W().UBLabel->text() == QString::number(c.toUb), c.what);
      const QString lektLabel = c.toLekt > 13 ? QStringLiteral("XX") : QString::number(c.toLekt);
      QVERIFY2(F.W().LektLabel->text() == lektLabel, c.what);
      QVERIFY2(F.C().MaxLekt == c.maxLekt && F.C().MaxUb == c.maxUb, c.what);
      QVERIFY2(F.W().MPanel->isEnabled() == (c.toUb <= 2), c.what);
      QVERIFY2(F.W().BPanel->isEnabled() == (c.toUb >= 3), c.what);
    }
  }

  void ClassButtonsMoveToTheirLessons() {
    struct Case {
      const char* button;
      int toLekt, toUb;
    };
    // The frontier is in the sign lessons: lesson 12, exercise 2.
    const Case cases[] = {
        {"BuchRB", 8, 4}, {"ZiffRB", 10, 4}, {"ZeichRB", 12, 2}, {"AllRB", 11, 4}};
    for (const Case& c : cases) {
      Course F(12, 2);
      // Another class first, so that the button is not checked already.
      F.Click(QLatin1String(c.button) == QLatin1String("BuchRB") ? F.W().ZiffRB : F.W().BuchRB);
      F.Click(F.W().findChild<QRadioButton*>(QLatin1String(c.button)));
      QVERIFY2(F.C().CurLekt == c.toLekt && F.C().CurUb == c.toUb, c.button);
      QVERIFY2(!F.W().WeiterBTN->isEnabled(), c.button);
    }
  }

  void ClassesOpenWithTheFrontier() {
    struct Case {
      int maxLekt;
      bool ziff, zeich, all;
      const char* checked;
    };
    const Case cases[] = {{3, false, false, false, "BuchRB"},
                          {9, true, false, true, "AllRB"},
                          {12, true, true, true, "AllRB"}};
    for (const Case& c : cases) {
      Course F(c.maxLekt, 2);
      const QByteArray where = QByteArray::number(c.maxLekt);
      QVERIFY2(F.W().BuchRB->isEnabled(), where);
      QVERIFY2(F.W().ZiffRB->isEnabled() == c.ziff, where);
      QVERIFY2(F.W().ZeichRB->isEnabled() == c.zeich, where);
      QVERIFY2(F.W().AllRB->isEnabled() == c.all, where);
      QVERIFY2(F.W().findChild<QRadioButton*>(QLatin1String(c.checked))->isChecked(), where);
      QVERIFY2(F.C().CurLekt == c.maxLekt && F.C().CurUb == 2, where);
      QVERIFY2(!F.W().IntCB->isEnabled(), where);
    }
  }

  // A lesson step checks the class of the new lesson without moving; the next click on a class
  // button then moves as always.
  void ClassClickAfterALessonStepIsNotLost() {
    Course F(12, 2);
    F.Click(F.W().BuchRB);
    QCOMPARE(F.C().CurLekt, 8);
    F.Down(F.W().LektSB);
    F.Up(F.W().LektSB);
    QCOMPARE(F.C().CurLekt, 8);
    F.Click(F.W().ZiffRB);
    QCOMPARE(F.C().CurLekt, 10);
    QCOMPARE(F.C().LektChars, std::string("1234567890"));
  }

  void ExamOptionNeedsTheCompleteCourse() {
    Course F(13, 4);
    QVERIFY(!F.W().IntCB->isEnabled());
    F.Pass();
    F.Click(F.W().WeiterBTN);
    QCOMPARE(F.W().LektLabel->text(), QStringLiteral("XX"));
    QVERIFY(F.W().IntCB->isEnabled());
    F.Click(F.W().IntCB);
    QCOMPARE(F.C().LastLekt, 12);
    QCOMPARE(F.C().LektChars, std::string(course::kExamOrder));
    F.Click(F.W().IntCB);
    QCOMPARE(F.C().LastLekt, 13);
  }

  // Weiter after every passed exercise leads through the whole course to the closing lesson.
  void WeiterWalksTheCourseToTheClosingLesson() {
    Course F(1, 1);
    std::string walk;
    for (int guard = 0; guard < 60 && F.W().LektLabel->text() != QLatin1String("XX"); ++guard) {
      QVERIFY(!F.W().WeiterBTN->isEnabled());
      F.Pass();
      F.Click(F.W().WeiterBTN);
      walk +=
          F.W().LektLabel->text().toStdString() + "." + F.W().UBLabel->text().toStdString() + " ";
      QCOMPARE(F.C().MaxLekt, std::min(F.C().CurLekt, 14));
      QCOMPARE(F.C().MaxUb, F.C().CurUb);
      QCOMPARE(F.BigButtonsShown(), static_cast<int>(F.C().NewChars.size()));
    }
    QCOMPARE(walk,
             std::string("1.2 1.4 2.1 2.2 2.3 2.4 3.1 3.2 3.3 3.4 4.1 4.2 4.3 4.4 5.1 5.2 5.3 5.4 "
                         "6.1 6.2 6.3 6.4 7.1 7.2 7.3 7.4 8.1 8.2 8.3 8.4 9.1 9.2 9.4 10.1 10.2 "
                         "10.3 10.4 11.1 11.2 11.4 12.1 12.2 12.3 12.4 13.1 13.2 13.3 13.4 XX.4 "));
    QVERIFY(F.W().AllRB->isChecked());
    QCOMPARE(F.C().LektChars, F.W().S.Charset.LangOrder);
    QVERIFY(F.W().S.Run.NewCharIntroPending);
  }

  void ModesOfTheWritingExercise() {
    Course F(5, 4);
    QVERIFY(F.W().x2RB->isEnabled() && F.W().OnlyRB->isEnabled());
    F.Click(F.W().x2RB);
    QCOMPARE(F.W().Label8->text(),
             QStringLiteral("Wählen Sie die Zeichen aus, die doppelt gegeben werden sollen!"));
    F.Click(F.W().OnlyRB);
    QCOMPARE(F.W().Label8->text(),
             QStringLiteral("Wählen Sie die Zeichen aus, die gegeben werden sollen!"));
    F.W().S.Keys.CharSelected[3] = true;
    F.Down(F.W().UbSB);  // stepping to exercise 3 checks Normal and clears the selection
    QVERIFY(F.W().NormalRB->isChecked());
    QVERIFY(!F.W().S.Keys.CharSelected[3]);
    QVERIFY(!F.W().x2RB->isEnabled());
    QCOMPARE(F.W().Label8->text(), QStringLiteral("Klicken Sie ein Zeichen an, um es zu hören!"));

    // After Weiter the first writing run introduces the new characters: no x2 or Nur yet.
    F.Up(F.W().UbSB);
    QVERIFY(F.W().x2RB->isEnabled());
    for (int i = 0; i < 4; ++i) {
      F.Pass();
      F.Click(F.W().WeiterBTN);
    }
    QCOMPARE(F.C().CurLekt, 6);
    QCOMPARE(F.C().CurUb, 4);
    QVERIFY(F.W().S.Run.NewCharIntroPending);
    QVERIFY(!F.W().x2RB->isEnabled() && !F.W().OnlyRB->isEnabled());
    QVERIFY(F.W().NormalRB->isChecked());
  }

  void GroupsAndTheirLength() {
    Course F(5, 4);
    struct Case {
      bool up;
      const char* label;
      int count;
    };
    const Case cases[] = {{true, "15", 15},  {true, "20", 20}, {false, "15", 15},
                          {false, "10", 10}, {false, "5", 5},  {false, "5", 5}};
    for (const Case& c : cases) {
      c.up ? F.Up(F.W().SpinButton6) : F.Down(F.W().SpinButton6);
      QCOMPARE(F.W().GrLabel->text(), QLatin1String(c.label));
      QCOMPARE(F.W().S.Run.GroupCount, c.count);
    }
    while (F.W().S.Run.GroupCount < 50) F.Up(F.W().SpinButton6);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("50"));
    F.Up(F.W().SpinButton6);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("=="));
    F.Up(F.W().SpinButton6);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("=="));
    F.Down(F.W().SpinButton6);
    QCOMPARE(F.W().GrLabel->text(), QStringLiteral("50"));

    F.Click(F.W().RadioButton2);
    QVERIFY(F.W().S.Run.RandomGroupLen);
    F.Click(F.W().RadioButton1);
    QVERIFY(!F.W().S.Run.RandomGroupLen);
  }
};

QTEST_MAIN(CourseTest)
#include "course_test.moc"
