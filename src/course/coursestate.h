#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velu::course {

inline constexpr int kMaxChars = 60;        // CodeList[1..60], MerkList[1..60]
inline constexpr int kMaxLessonLines = 20;  // LektTable[1..20]

// The position of c in s counted from 1, or 0 when s does not hold it: a character's number in
// CharList, its key number in KeyString.
inline int PosIn(char c, std::string_view s) {
  const std::size_t p = s.find(c);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// The character table in code-page bytes. Position k of a character in CharList (from 1)
// indexes CodeList and MerkList; entry 0 of the arrays is unused.
struct CharTable {
  std::string CharList;
  std::array<std::string, kMaxChars + 1> CodeList;
  std::array<std::string, kMaxChars + 1> MerkList;
};

// The lessons of the Klangbilder method: LektTable[1..LastLekt + 1], the last line no lesson
// (its length minus one is the number of keys left available when idle); entry 0 is unused.
struct LessonTable {
  std::array<std::string, kMaxLessonLines + 1> LektTable;
  int LastLekt = 0;
};

}  // namespace velu::course

namespace velu {

struct CourseState {
  int CurLekt = 1;
  int CurUb = 1;
  int MaxLekt = 1;
  int MaxUb = 1;
  int LastBuchLekt = 0;
  int LastZiffLekt = 0;
  int LastLekt = 0;
  int ShortLektCount = 0;
  std::string LearnOrder;  // the language's order, or the exam order under "Für die Prüf."
  std::string LektChars;
  std::string NewChars;
  int CharClass = 0;
  bool KlangbilderMethod = false;
};

}  // namespace velu
