/*
 * Checks the arithmetic of the course, which needs no files. A learning order is cut into letter,
 * digit and sign lessons using the lesson numbers of the chosen variant, while the Klangbilder
 * method takes its lessons from a table. The characters learned can then be filtered by class. The
 * remaining tests cover moving between exercises and lessons: a step must not pass the furthest
 * point reached, and must leave out exercise 3, the click test, where a lesson has none. Button
 * positions and the group count are checked as plain numbers.
 */
#include "course/lesson.h"

#include <gtest/gtest.h>

using namespace velu::course;

namespace {

// The German learning order as the character file gives it, with the apostrophe the reader
// appends; "\xE4\xF6\xFC" are ä, ö, ü in the language's code page and "#" is ch.
const std::string kGermanOrder = "etaniomsrdukwghlfbzpcvjxyq\xE4\xF6\xFC#1234567890.,?/=-():\"'";

// One expected lesson: lektChars is the whole set practised in it, newChars the part it
// introduces.
struct LessonCase {
  int lekt;
  const char* lektChars;
  const char* newChars;
};

// Takes a pointer range because the exam and language tables differ in length.
void ExpectLessons(std::string_view order, bool exam, const LessonCase* begin,
                   const LessonCase* end) {
  const CourseNumbers n = MnemonicNumbers(exam);
  for (const LessonCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->lekt);
    // "before" stands for the new characters of the preceding lesson. No order contains this text,
    // so it can appear in a result only where the function hands that argument on, which is the
    // closing lesson. The false before it keeps earlier classes out of digit and sign lessons.
    const LessonChars l = MnemonicLesson(order, n, c->lekt, exam, false, "before");
    EXPECT_EQ(l.LektChars, c->lektChars);
    EXPECT_EQ(l.NewChars, c->newChars);
  }
}

}  // namespace

// Lessons 1 to 5 bring four letters each and the two short ones, 6 and 7, three each: 20 + 6 = 26.
// A language adds lesson 8 for its own letters. Two digit lessons and three sign lessons follow,
// giving 7 + 2 + 3 = 12 or 8 + 2 + 3 = 13.
TEST(MnemonicNumbers, ExamOptionDropsTheExtraLetterLesson) {
  const CourseNumbers exam = MnemonicNumbers(true);
  const CourseNumbers lang = MnemonicNumbers(false);
  EXPECT_EQ(exam.ShortLektCount, 2);
  EXPECT_EQ(lang.ShortLektCount, 2);
  EXPECT_EQ(exam.FirstShortLekt, 6);
  EXPECT_EQ(lang.FirstShortLekt, 6);
  EXPECT_EQ(exam.LastBuchLekt, 7);
  EXPECT_EQ(lang.LastBuchLekt, 8);
  EXPECT_EQ(exam.LastZiffLekt, 9);
  EXPECT_EQ(lang.LastZiffLekt, 10);
  EXPECT_EQ(exam.LastLekt, 12);
  EXPECT_EQ(lang.LastLekt, 13);
}

TEST(MnemonicLesson, ExamOrderGivesTheExamLessons) {
  // The exam order has only five signs. Lesson 11 would reach six, so its new characters are the
  // last three of those present, and "?" from lesson 10 counts as new again; lesson 12 likewise
  // takes the last five, which are all of them.
  const LessonCase cases[] = {
      {1, "elva", "elva"},
      {2, "elvasqtc", "sqtc"},
      {3, "elvasqtcdori", "dori"},
      {4, "elvasqtcdorigxfn", "gxfn"},
      {5, "elvasqtcdorigxfnjuhk", "juhk"},
      {6, "elvasqtcdorigxfnjuhkbpm", "bpm"},
      {7, "elvasqtcdorigxfnjuhkbpmyzw", "yzw"},
      {8, "12345", "12345"},
      {9, "1234567890", "67890"},
      {10, ".,?", ".,?"},
      {11, ".,?/=", "?/="},  // the order ends before six signs
      {12, ".,?/=", ".,?/="},
      {13, "elvasqtcdorigxfnjuhkbpmyzw1234567890.,?/=", "before"},  // closing: "XX"
  };
  ExpectLessons(kExamOrder, true, std::begin(cases), std::end(cases));
}

TEST(MnemonicLesson, LanguageOrderHasALessonForItsOwnLetters) {
  // The letters end at the "1" of the order. Lesson 7 has reached 26 of them, and lesson 8 adds
  // the remaining four, ä, ö, ü and "#".
  const LessonCase cases[] = {
      {1, "etan", "etan"},
      {5, "etaniomsrdukwghlfbzp", "fbzp"},
      {6, "etaniomsrdukwghlfbzpcvj", "cvj"},
      {7, "etaniomsrdukwghlfbzpcvjxyq", "xyq"},
      {8, "etaniomsrdukwghlfbzpcvjxyq\xE4\xF6\xFC#", "\xE4\xF6\xFC#"},
      {9, "12345", "12345"},
      {10, "1234567890", "67890"},
      {11, ".,?", ".,?"},
      {12, ".,?/=-", "/=-"},
      {13, ".,?/=-():\"'", "():\"'"},
  };
  ExpectLessons(kGermanOrder, false, std::begin(cases), std::end(cases));
  const LessonChars closing =
      MnemonicLesson(kGermanOrder, MnemonicNumbers(false), 14, false, false, "():\"'");
  EXPECT_EQ(closing.LektChars, kGermanOrder);
  EXPECT_EQ(closing.NewChars, "():\"'");
}

TEST(MnemonicLesson, AllCharactersPutTheEarlierClassesInFront) {
  const CourseNumbers n = MnemonicNumbers(false);
  // The 30 letters before the first digit, which the digit and sign lessons are expected to start
  // with.
  const std::string letters = kGermanOrder.substr(0, kGermanOrder.find('1'));
  const LessonChars digits = MnemonicLesson(kGermanOrder, n, 10, false, true, "");
  EXPECT_EQ(digits.LektChars, letters + "1234567890");
  // The characters put in front widen the practice set but do not count as new.
  EXPECT_EQ(digits.NewChars, "67890");
  const LessonChars signs = MnemonicLesson(kGermanOrder, n, 12, false, true, "");
  EXPECT_EQ(signs.LektChars, letters + "1234567890.,?/=-");
  EXPECT_EQ(signs.NewChars, "/=-");
  // Letter lessons are the same in every class.
  EXPECT_EQ(MnemonicLesson(kGermanOrder, n, 2, false, true, "").LektChars, "etanioms");
}

TEST(MnemonicLesson, OrderWithoutDigitsOrSignsGivesNoCharactersButNoFault) {
  const CourseNumbers n = MnemonicNumbers(false);
  // An order this short has neither "1" nor signs to cut at. Lesson 8 then comes out empty and the
  // later lessons get the whole order; what matters is that no position runs outside the string.
  EXPECT_EQ(MnemonicLesson("abcd", n, 8, false, false, "").LektChars, "");
  EXPECT_EQ(MnemonicLesson("abcd", n, 9, false, false, "").LektChars, "abcd");
  EXPECT_EQ(MnemonicLesson("abcd", n, 13, false, true, "").LektChars, "abcd");
}

TEST(TableLesson, JoinsTheLessonsUpToTheCurrentOne) {
  LessonTable t;
  // Lessons start at index 1, so lesson 0 joins nothing and gives an empty set.
  t.LektTable[1] = "eish";
  t.LektTable[2] = "tmo#";
  t.LektTable[3] = "12345";
  t.LastLekt = 3;
  const LessonChars l = TableLesson(t, 2);
  // Lesson 3 is in the table but lies after the current one, so its digits must not appear.
  EXPECT_EQ(l.LektChars, "eishtmo#");
  EXPECT_EQ(l.NewChars, "tmo#");
  EXPECT_EQ(TableLesson(t, 0).LektChars, "");
}

TEST(FilterLesson, ClassesKeepTheirCharactersInTheirOwnOrder) {
  const std::string learned = "eishtmo#anud12345.,?";
  struct Case {
    int charClass;
    bool exam;
    const char* expected;
  };
  // The result follows the order of the filter, not the order of learning: letters come out
  // alphabetically with "#" last, digits as they lie on the keyboard. Class 4 keeps the learning
  // order.
  const Case cases[] = {
      {1, false, "adehimnostu#"},
      {1, true, "adehimnostu"},
      {2, false, "54321"},  // in the order of the first keyboard row
      {3, false, ".,?"},
      {4, false, "eishtmo#anud12345.,?"},
      {4, true, "eishtmoanud12345.,?"},  // the exam knows no ch
  };
  for (const Case& c : cases) {
    // Joins both values in one number for the failure message: 41 is class 4 with the exam option.
    SCOPED_TRACE(c.charClass * 10 + c.exam);
    // The row passed in also holds "?", which has been learned too, yet class 2 must give "54321"
    // without it: the filter takes only the digits from the row.
    const std::string filter = ClassFilter(c.charClass, c.exam, "5432167890\xDF?", learned);
    EXPECT_EQ(FilterLesson(learned, filter, c.exam), c.expected);
  }
}

TEST(FirstLessonOfClass, HasNoClickTest) {
  struct Case {
    int lekt = 1;
    bool klangbilder = false;
    bool first = false;
  };
  // With letters up to lesson 8 and digits up to 10, the classes start at lessons 1, 9 and 11.
  // Under the Klangbilder method only lesson 1 counts as a first lesson.
  const Case cases[] = {
      {.lekt = 1, .first = true},       {.lekt = 2},
      {.lekt = 9, .first = true},       {.lekt = 10},
      {.lekt = 11, .first = true},      {.lekt = 1, .klangbilder = true, .first = true},
      {.lekt = 9, .klangbilder = true}, {.lekt = 11, .klangbilder = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lekt);
    EXPECT_EQ(FirstLessonOfClass(c.lekt, c.klangbilder, 8, 10), c.first);
  }
}

TEST(NewCharButtons, RowIsCentredOnThePanel) {
  struct Case {
    int count;
    int firstLeft;
  };
  // The left edge is half the space the row leaves, rounded down: two buttons of 70 leave 553 -
  // 140 = 413, which gives 206.
  const Case cases[] = {{1, 241}, {2, 206}, {4, 136}, {5, 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(NewCharButtonLeft(553, 1, 70, c.count), c.firstLeft);
    const int right = NewCharButtonLeft(553, c.count, 70, c.count) + 70;
    // Left and right margins may differ by one, because an odd remainder cannot be halved evenly.
    EXPECT_LE(std::abs((c.firstLeft + right) - 553), 1);
  }
  EXPECT_EQ(NewCharButtonTop(209, 70, false), 127);
  EXPECT_EQ(NewCharButtonTop(209, 70, true), 104);
}

TEST(ExerciseStep, PassesOverTheClickTestAndNeverPassesTheFrontier) {
  struct Case {
    const char* what;
    int from = 1;
    bool up = false;
    ExerciseStep at;
    int to = 1;
  };
  // MaxUb limits the step only when CurLekt equals MaxLekt; in an earlier lesson exercise 4 is
  // within reach even with MaxUb 1. The last case combines both rules: leaving out exercise 3
  // would lead from 2 to 4, but the frontier holds the result at 3.
  const Case cases[] = {
      {.what = "up from 2 in a first lesson",
       .from = 2,
       .up = true,
       .at = {.CurLekt = 9, .MaxLekt = 12, .MaxUb = 1, .firstOfClass = true},
       .to = 4},
      {.what = "down from 4 in a first lesson",
       .from = 4,
       .at = {.CurLekt = 9, .MaxLekt = 12, .MaxUb = 1, .firstOfClass = true},
       .to = 2},
      {.what = "up from 2 elsewhere",
       .from = 2,
       .up = true,
       .at = {.CurLekt = 5, .MaxLekt = 12, .MaxUb = 1, .firstOfClass = false},
       .to = 3},
      {.what = "up at 4",
       .from = 4,
       .up = true,
       .at = {.CurLekt = 5, .MaxLekt = 12, .MaxUb = 1, .firstOfClass = false},
       .to = 4},
      {.what = "down at 1",
       .from = 1,
       .at = {.CurLekt = 5, .MaxLekt = 12, .MaxUb = 1, .firstOfClass = false},
       .to = 1},
      {.what = "up to the frontier exercise",
       .from = 1,
       .up = true,
       .at = {.CurLekt = 5, .MaxLekt = 5, .MaxUb = 2, .firstOfClass = false},
       .to = 2},
      {.what = "up at the frontier exercise",
       .from = 2,
       .up = true,
       .at = {.CurLekt = 5, .MaxLekt = 5, .MaxUb = 2, .firstOfClass = false},
       .to = 2},
      {.what = "first lesson at the frontier",
       .from = 2,
       .up = true,
       .at = {.CurLekt = 1, .MaxLekt = 1, .MaxUb = 3, .firstOfClass = true},
       .to = 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.up ? ExerciseUp(c.from, c.at) : ExerciseDown(c.from, c.at), c.to);
  }
}

TEST(LessonClass, LettersThenDigitsThenSigns) {
  struct Case {
    int lekt, charClass;
  };
  // Lessons 8 and 10 still belong to the class they close; the next lesson opens the following
  // one.
  const Case cases[] = {{1, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 3}, {12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lekt);
    EXPECT_EQ(LessonClass(c.lekt, 8, 10), c.charClass);
  }
}

// Letters 1..8, digits 9..10, signs 11..12, the closing lesson 13.
TEST(LessonStep, StaysInTheCourseAndPassesOverTheClickTest) {
  const LessonPos course{.LastLekt = 12, .LastBuchLekt = 8, .LastZiffLekt = 10};
  // Fills a copy of the course with a position and a frontier, in the order lesson, exercise,
  // furthest lesson, furthest exercise.
  const auto at = [&course](int CurLekt, int CurUb, int MaxLekt, int MaxUb) {
    LessonPos p = course;
    p.CurLekt = CurLekt;
    p.CurUb = CurUb;
    p.MaxLekt = MaxLekt;
    p.MaxUb = MaxUb;
    return p;
  };
  using enum LessonMove;
  struct Case {
    const char* what;
    bool up = false;
    LessonPos from;
    LessonStep to;
  };
  // A step keeps the exercise unless the target lesson lacks it. Exercise 3 then gives way in the
  // direction of travel: down from lesson 10 it becomes 2 in lesson 9, up from lesson 10 it
  // becomes 4 in lesson 11. At the frontier the smaller exercise wins, so 4 becomes 2. The closing
  // lesson 13 is entered at exercise 4 whatever the exercise before, and left for 11, not 12.
  // Under the Klangbilder method lesson 9 has a click test, so 3 stays 3.
  const Case cases[] = {
      {.what = "down keeps the exercise",
       .from = at(5, 3, 7, 2),
       .to = {.Move = Lesson, .CurLekt = 4, .CurUb = 3}},
      {.what = "down into a class's first lesson has no click test",
       .from = at(10, 3, 12, 1),
       .to = {.Move = Lesson, .CurLekt = 9, .CurUb = 2}},
      {.what = "down from the closing lesson to the lesson before the last",
       .from = at(13, 4, 13, 4),
       .to = {.Move = Lesson, .CurLekt = 11, .CurUb = 4}},
      {.what = "down at lesson 1",
       .from = at(1, 3, 7, 2),
       .to = {.Move = None, .CurLekt = 1, .CurUb = 3}},
      {.what = "up keeps the exercise",
       .up = true,
       .from = at(4, 3, 7, 2),
       .to = {.Move = Lesson, .CurLekt = 5, .CurUb = 3}},
      {.what = "up into a class's first lesson has no click test",
       .up = true,
       .from = at(10, 3, 12, 1),
       .to = {.Move = Lesson, .CurLekt = 11, .CurUb = 4}},
      {.what = "up to the frontier lesson, at most its exercise",
       .up = true,
       .from = at(6, 4, 7, 2),
       .to = {.Move = Lesson, .CurLekt = 7, .CurUb = 2}},
      {.what = "up at the frontier lesson",
       .up = true,
       .from = at(7, 2, 7, 2),
       .to = {.Move = None, .CurLekt = 7, .CurUb = 2}},
      {.what = "up past the last lesson to the closing lesson's writing",
       .up = true,
       .from = at(12, 2, 13, 4),
       .to = {.Move = Closing, .CurLekt = 13, .CurUb = 4}},
      {.what = "the Klangbilder method's first lessons",
       .up = true,
       .from = {.CurLekt = 8,
                .CurUb = 3,
                .MaxLekt = 12,
                .MaxUb = 1,
                .LastLekt = 12,
                .LastBuchLekt = 8,
                .LastZiffLekt = 10,
                .Klangbilder = true},
       .to = {.Move = Lesson, .CurLekt = 9, .CurUb = 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Compares the whole step. A refused move therefore has to report None together with the
    // unchanged position.
    EXPECT_EQ(c.up ? LessonUp(c.from) : LessonDown(c.from), c.to);
  }
}

TEST(GroupCount, StepsByFiveUpToContinuous) {
  EXPECT_EQ(GroupCountUp(10), 15);
  // After 50 comes the continuous setting instead of 55, and stepping down from it returns to 50.
  // At either end a further step changes nothing: 5 stays 5.
  EXPECT_EQ(GroupCountUp(50), kContinuousGroups);
  EXPECT_EQ(GroupCountUp(kContinuousGroups), kContinuousGroups);
  EXPECT_EQ(GroupCountDown(kContinuousGroups), 50);
  EXPECT_EQ(GroupCountDown(5), 5);
}
