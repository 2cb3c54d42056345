/*
 * Works out the course plan by calculation alone: which characters a lesson practises and
 * introduces, where a lesson or exercise step leads, and where the big buttons stand. Nothing here
 * keeps state; callers pass the position in and store the result. Under the Merkwörter method the
 * lesson boundaries are computed first and the characters are then cut from the learning order by
 * them; the Klangbilder method joins table lines and narrows them by a class filter.
 */
#include "course/lesson.h"

#include <algorithm>

namespace velu::course {

namespace {

// count characters of s from the 1-based index; an index before the start counts from the
// first character, and the piece ends with s.
std::string Copy(std::string_view s, int index, int count) {
  // Last relies on this when count exceeds the length: "ab" with count 4 gives index -1 and yields
  // "ab".
  index = std::max(index, 1);
  if (count <= 0 || index > static_cast<int>(s.size())) return {};
  return std::string(
      s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

std::string Last(std::string_view s, int count) {
  return Copy(s, static_cast<int>(s.size()) - count + 1, count);
}

}  // namespace

CourseNumbers MnemonicNumbers(bool exam) {
  const int letters = PosIn('1', kExamOrder) - 1;
  const int b = letters / 4;
  CourseNumbers n;
  // Lessons of three letters absorb the remainder of the division by four: 26 letters give b = 6
  // and remainder 2, so lessons 1 to 5 bring four each and 6 and 7 three each.
  switch (letters % 4) {
    case 1:
      n = {3, b - 1, b + 1};
      break;
    case 2:
      n = {2, b, b + 1};
      break;
    case 3:
      n = {1, b + 1, b + 1};
      break;
    default:
      n = {0, 1000, b};
      break;
  }
  // This must precede the next two sums, which build on it: 7, 9, 12 with the exam option, 8, 10,
  // 13 without.
  if (!exam) ++n.LastBuchLekt;
  n.LastZiffLekt = n.LastBuchLekt + 2;
  n.LastLekt = n.LastZiffLekt + 3;
  return n;
}

LessonChars MnemonicLesson(std::string_view LearnOrder, const CourseNumbers& n, int CurLekt,
                           bool exam, bool allClass, std::string_view prevNewChars) {
  LessonChars l;
  const int F = n.FirstShortLekt;
  if (CurLekt <= n.LastBuchLekt) {
    if (CurLekt < F) {
      l.LektChars = Copy(LearnOrder, 1, 4 * CurLekt);
      l.NewChars = Last(l.LektChars, 4);
    } else {
      // The lessons before F bring 4 * (F - 1) letters and F itself three, hence 4 * F - 1; with F
      // = 6, lesson 6 reaches 23 letters and lesson 7 reaches 26.
      l.LektChars = Copy(LearnOrder, 1, 4 * F - 1 + 3 * (CurLekt - F));
      l.NewChars = Last(l.LektChars, 3);
    }
    if (!exam && CurLekt == n.LastBuchLekt) {
      l.LektChars = Copy(LearnOrder, 1, PosIn('1', LearnOrder) - 1);
      l.NewChars = Last(l.LektChars, 4);
    }
  } else if (CurLekt <= n.LastZiffLekt) {
    const int p = PosIn('1', LearnOrder);
    l.LektChars = Copy(LearnOrder, p, 5 * (CurLekt - n.LastBuchLekt));
    l.NewChars = Last(l.LektChars, 5);
    if (allClass) l.LektChars = Copy(LearnOrder, 1, p - 1) + l.LektChars;
  } else if (CurLekt <= n.LastLekt) {
    const int p = PosIn('.', LearnOrder);
    if (CurLekt == n.LastLekt - 2) {
      l.LektChars = Copy(LearnOrder, p, 3);
      l.NewChars = Last(l.LektChars, 3);
    } else if (CurLekt == n.LastLekt - 1) {
      l.LektChars = Copy(LearnOrder, p, 6);
      l.NewChars = Last(l.LektChars, 3);
    } else {
      l.LektChars = Copy(LearnOrder, p, static_cast<int>(LearnOrder.size()));
      l.NewChars = Last(l.LektChars, 5);
    }
    if (allClass) l.LektChars = Copy(LearnOrder, 1, p - 1) + l.LektChars;
  } else {
    l.LektChars = std::string(LearnOrder);
    // LektBerechnen passes its own NewChars, so the text is copied before the caller overwrites
    // it.
    l.NewChars = std::string(prevNewChars);
  }
  return l;
}

LessonChars TableLesson(const LessonTable& table, int CurLekt) {
  LessonChars l;
  // The bound keeps the index inside the table; a lesson below 1 yields two empty strings.
  const int last = std::min(CurLekt, kMaxLessonLines);
  for (int k = 1; k <= last; ++k) l.LektChars += table.LektTable[k];
  if (last >= 1) l.NewChars = table.LektTable[last];
  return l;
}

std::string ClassFilter(int CharClass, bool exam, std::string_view keyRow1,
                        std::string_view lektChars) {
  switch (CharClass) {
    case 1:
      // The German letters follow the alphabet (code page bytes of ä, ö, ü, and # for ch);
      // the exam knows none of them.
      return exam ? "abcdefghijklmnopqrstuvwxyz" : "abcdefghijklmnopqrstuvwxyz\xE4\xF6\xFC#";
    case 2: {
      std::string digits;
      for (char c : keyRow1)
        if (c >= '0' && c <= '9') digits += c;
      return digits;
    }
    case 3:
      return ".,?/=-():\"'";
    default:
      return std::string(lektChars);
  }
}

std::string FilterLesson(std::string_view lektChars, std::string_view filter, bool exam) {
  std::string out;
  for (char c : filter)
    if (lektChars.find(c) != std::string_view::npos) out += c;
  // The loop runs over filter, so erasing from out does not disturb it.
  if (exam)
    for (char c : filter)
      if (kExamAlphabet.find(c) == std::string_view::npos)
        if (const std::size_t p = out.find(c); p != std::string::npos) out.erase(p, 1);
  return out;
}

bool FirstLessonOfClass(int lekt, bool klangbilder, int LastBuchLekt, int LastZiffLekt) {
  // LektFromTable sets only LastLekt, so the other two boundaries must not count here.
  if (klangbilder) return lekt == 1;
  return lekt == 1 || lekt == LastBuchLekt + 1 || lekt == LastZiffLekt + 1;
}

int NewCharButtonLeft(int panelWidth, int i, int buttonWidth, int count) {
  // Width 500 with three buttons of 80 gives lefts 130, 210 and 290, leaving 130 on both sides.
  return panelWidth / 2 + (i - 1) * buttonWidth - (count * buttonWidth) / 2;
}

int NewCharButtonTop(int panelHeight, int buttonHeight, bool klangbilder) {
  return klangbilder ? panelHeight / 2 : panelHeight - buttonHeight - 12;
}

int ExerciseDown(int CurUb, const ExerciseStep& at) {
  CurUb = std::max(CurUb - 1, 1);
  if (at.firstOfClass && CurUb == 3) CurUb = 2;
  return CurUb;
}

int ExerciseUp(int CurUb, const ExerciseStep& at) {
  ++CurUb;
  if (at.firstOfClass && CurUb == 3) CurUb = 4;
  CurUb = std::min(CurUb, 4);
  // The frontier limit comes last because passing over exercise 3 may have gone beyond it.
  if (at.CurLekt == at.MaxLekt) CurUb = std::min(CurUb, at.MaxUb);
  return CurUb;
}

int LessonClass(int lekt, int LastBuchLekt, int LastZiffLekt) {
  if (lekt > LastZiffLekt) return 3;
  return lekt > LastBuchLekt ? 2 : 1;
}

namespace {

bool FirstOfClass(const LessonPos& at, int lekt) {
  return FirstLessonOfClass(lekt, at.Klangbilder, at.LastBuchLekt, at.LastZiffLekt);
}

}  // namespace

LessonStep LessonDown(const LessonPos& at) {
  LessonStep s{.Move = LessonMove::Lesson, .CurLekt = at.CurLekt, .CurUb = at.CurUb};
  if (s.CurLekt > at.LastLekt) s.CurLekt = at.LastLekt;
  // LektSBDownClick stores the position before it checks Move, so even None must carry a valid
  // lesson.
  if (--s.CurLekt < 1) return {.Move = LessonMove::None, .CurLekt = 1, .CurUb = at.CurUb};
  if (FirstOfClass(at, s.CurLekt) && s.CurUb == 3) s.CurUb = 2;
  return s;
}

LessonStep LessonUp(const LessonPos& at) {
  LessonStep s{.Move = LessonMove::None, .CurLekt = at.CurLekt, .CurUb = at.CurUb};
  if (at.CurLekt == at.MaxLekt) return s;
  s.Move = LessonMove::Lesson;
  // Limiting to the frontier before the closing test means Closing is reached only once MaxLekt
  // lies beyond LastLekt.
  if (++s.CurLekt >= at.MaxLekt) {
    s.CurLekt = at.MaxLekt;
    s.CurUb = std::min(s.CurUb, at.MaxUb);
  }
  if (s.CurLekt > at.LastLekt)
    return {.Move = LessonMove::Closing, .CurLekt = at.LastLekt + 1, .CurUb = 4};
  if (FirstOfClass(at, s.CurLekt) && s.CurUb == 3) s.CurUb = 4;
  return s;
}

int GroupCountUp(int GroupCount) { return std::min(GroupCount + 5, kContinuousGroups); }

int GroupCountDown(int GroupCount) { return std::max(GroupCount - 5, 5); }

}  // namespace velu::course
