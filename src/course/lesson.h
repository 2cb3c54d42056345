#pragma once

#include <string>
#include <string_view>

#include "course/coursefiles.h"

namespace velu::course {

// The learning order when the exam option is checked: 26 letters, 10 digits, 5 signs.
inline constexpr std::string_view kExamOrder = "elvasqtcdorigxfnjuhkbpmyzw1234567890.,?/=";
// The characters the exam option keeps under the Klangbilder method.
inline constexpr std::string_view kExamAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890.,?/=";

// The lesson numbers of the Merkwörter method. The letter count is that of the exam order, so
// both learning orders share one lesson plan; without the exam option one more letter lesson
// brings the language's own letters.
struct CourseNumbers {
  int ShortLektCount = 0;     // letter lessons at the end of the range with three new letters
  int FirstShortLekt = 1000;  // the first of them; 1000 when every letter lesson brings four
  int LastBuchLekt = 0;
  int LastZiffLekt = 0;
  int LastLekt = 0;
};
CourseNumbers MnemonicNumbers(bool exam);

struct LessonChars {
  std::string LektChars;  // practised in the lesson
  std::string NewChars;   // introduced by it
};

// The characters of lesson CurLekt under the Merkwörter method. allClass: "Alle Zeichen" is the
// class, which puts every earlier character in front of a digit or sign lesson. The closing
// lesson (CurLekt > LastLekt) practises the whole order and keeps prevNewChars.
LessonChars MnemonicLesson(std::string_view LearnOrder, const CourseNumbers& n, int CurLekt,
                           bool exam, bool allClass, std::string_view prevNewChars);

// The characters of lessons 1 to CurLekt of the lesson table joined, and those of lesson CurLekt.
LessonChars TableLesson(const LessonTable& table, int CurLekt);

// The characters a class keeps under the Klangbilder method (CharClass 1 letters, 2 digits in
// the order of the first keyboard row, 3 signs); any other class keeps lektChars itself.
std::string ClassFilter(int CharClass, bool exam, std::string_view keyRow1,
                        std::string_view lektChars);

// The characters of filter, in its order, that lektChars holds; with the exam option the
// first occurrence of every filter character outside the exam alphabet is then dropped.
std::string FilterLesson(std::string_view lektChars, std::string_view filter, bool exam);

// The first lesson of a character class has no exercise 3: lesson 1 and, under the Merkwörter
// method, the first digit and the first sign lesson.
bool FirstLessonOfClass(int lekt, bool klangbilder, int LastBuchLekt, int LastZiffLekt);

// Where big button i (1..5) of count stands, so that the row is centred on the panel.
int NewCharButtonLeft(int panelWidth, int i, int buttonWidth, int count);
// Under the Klangbilder method the buttons stand in the middle; otherwise low, below the
// mnemonic word.
int NewCharButtonTop(int panelHeight, int buttonHeight, bool klangbilder);

// The course position after an exercise step. Exercise 3 is passed over in the first lesson of
// a class; upwards the frontier exercise MaxUb is never passed in the frontier lesson.
struct ExerciseStep {
  int CurLekt, MaxLekt, MaxUb;
  bool firstOfClass;
};
int ExerciseDown(int CurUb, const ExerciseStep& at);
int ExerciseUp(int CurUb, const ExerciseStep& at);

// The class that lesson lekt belongs to under the Merkwörter method: 1 letters, 2 digits,
// 3 signs (the closing lesson with them).
int LessonClass(int lekt, int LastBuchLekt, int LastZiffLekt);

// The course position after a step of the lesson buttons. Downwards the closing lesson goes to
// the lesson before the last, and lesson 1 stays; upwards the step stops at the frontier lesson
// (with the exercise at most the frontier's) and past the course's last lesson it goes to the
// closing lesson's writing exercise. Exercise 3 is passed over in the first lesson of a class.
struct LessonPos {
  int CurLekt = 1;
  int CurUb = 1;
  int MaxLekt = 1;
  int MaxUb = 1;
  int LastLekt = 0;
  int LastBuchLekt = 0;
  int LastZiffLekt = 0;
  bool Klangbilder = false;
};
enum class LessonMove {
  None,     // the lesson stays
  Lesson,   // a lesson of the course
  Closing,  // the closing lesson
};
struct LessonStep {
  LessonMove Move = LessonMove::None;
  int CurLekt = 1;
  int CurUb = 1;
  bool operator==(const LessonStep&) const = default;
};
LessonStep LessonDown(const LessonPos& at);
LessonStep LessonUp(const LessonPos& at);

// The group count of a writing run: 5 to 50 in steps of 5, and 55 for continuous sending.
inline constexpr int kContinuousGroups = 55;
int GroupCountUp(int GroupCount);
int GroupCountDown(int GroupCount);

}  // namespace velu::course
