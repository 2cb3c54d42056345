#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/datadir.h"
#include "platform/usertext.h"

namespace velu::course {

constexpr int kMaxChars = 60;           // CodeList[1..60], MerkList[1..60]
constexpr std::size_t kCodeChars = 15;  // a pattern keeps its first 15 characters
constexpr std::size_t kMerkChars = 30;  // a mnemonic word its first 30
constexpr int kMaxLessonLines = 20;     // LektTable[1..20]
constexpr std::size_t kLektChars = 10;  // a lesson line keeps its first 10 characters
// The German lesson file, and the one every language falls back on that has no lesson file of
// its own.
constexpr std::string_view kLessonFileName = "gerKlekt.txt";
// Shown when the lesson file is missing; the program then closes.
constexpr std::string_view kLessonFileMissing =
    VELU_TR_NOOP("\"gerKlekt.txt\" ist nicht gefunden.\rDas Programm wird Geschloßen");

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

// What the character file gives the course: the learning order (with "'" appended) and the
// character table.
struct CharFile {
  std::string LangOrder;
  CharTable Chars;
};

// The lessons of the Klangbilder method: LektTable[1..LastLekt + 1], the last line no lesson
// (its length minus one is the number of keys left available when idle); entry 0 is unused.
struct LessonTable {
  std::array<std::string, kMaxLessonLines + 1> LektTable;
  int LastLekt = 0;
};

// The character file from its lines. Mnemonic words are kept only under the Merkwörter method
// (klangbilder false). An empty line ends the list; character lines beyond the 60 the table
// holds are ignored. fileName only names the file in messages. Throws VeluError for a file
// without a learning order or without any character.
CharFile ParseCharFile(const std::vector<std::string>& lines, bool klangbilder,
                       std::string_view fileName);

// Reads the character file fileName (the name on disk, see CharFileName). A missing or
// unreadable file throws VeluError: the start-up load cannot go on without it.
CharFile ReadCharFile(const DataDir& dir, std::string_view fileName, CodePage cp, bool klangbilder);

// The lesson file from its lines. Throws VeluError for a file of fewer than two lines (no
// lesson), of more than 20 lines (more than LektTable holds), or with a lesson character that
// CharList does not hold.
// cp and fileName only serve the messages.
LessonTable ParseLessonFile(const std::vector<std::string>& lines, std::string_view CharList,
                            CodePage cp, std::string_view fileName = kLessonFileName);

// The lesson file of a language: its own ownFileName (see charset::LessonFileName) when the
// data directory holds it, else "gerKlekt.txt"; nothing when neither exists.
std::optional<std::string> FindLessonFile(const DataDir& dir, std::string_view ownFileName);

// Reads the lesson file FindLessonFile finds (only "gerKlekt.txt" for an empty ownFileName);
// nothing when there is none, for the caller to show kLessonFileMissing and close. Other
// failures throw VeluError.
std::optional<LessonTable> ReadLessonFile(const DataDir& dir, CodePage cp,
                                          std::string_view CharList,
                                          std::string_view ownFileName = {});

}  // namespace velu::course
