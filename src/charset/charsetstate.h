#pragma once

#include <array>
#include <string>
#include <vector>

#include "course/coursestate.h"

namespace velu::charset {

// The language list of the start dialog, index from 0 in the line order of "KeyB.txt". Each
// name is in its own language's code page (CodePageForLanguage of its index).
struct LangList {
  std::vector<std::string> Names;      // the items of LangCB
  std::vector<std::string> KlidTable;  // the keyboard layout identifier of each language
};

inline constexpr int kKeyRowCount = 5;

// The keyboard rows KeyRows[1..5], top row first; entry 0 is unused.
using KeyRowTable = std::array<std::string, kKeyRowCount + 1>;

}  // namespace velu::charset

namespace velu {

class TMorseButton;

// The character table and the keyboard rows of the keyboard language.
struct CharsetState {
  course::CharTable Chars;  // CharList, CodeList[1..60], MerkList[1..60]
  charset::KeyRowTable KeyRows;
  std::string LangOrder;
  // The stem of the character file (UTF-8, "Eng"): the folder of the language's own spoken files.
  std::string LangStem;
  course::LessonTable Lessons;  // under the Klangbilder method
  int MemoCharset = 1;          // the memo's character set by the language
};

// The Morse keyboard: key number k (1..ButtonCount) is CharButtons[k] and KeyString[k - 1].
// The window owns the buttons; these only refer to them.
struct KeyboardState {
  std::array<TMorseButton*, course::kMaxChars + 1> CharButtons{};
  int ButtonCount = 0;
  std::string KeyString;
  std::array<TMorseButton*, 6> NewCharButtons{};           // [1..5]
  std::array<bool, course::kMaxChars + 1> CharSelected{};  // by character number
};

}  // namespace velu
