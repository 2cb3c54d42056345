#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/coursestate.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "messages/usertext.h"

namespace velu::course {

constexpr std::size_t kCodeChars = 15;  // a pattern keeps its first 15 characters
constexpr std::size_t kMerkChars = 30;  // a mnemonic word its first 30
constexpr std::size_t kLektChars = 10;  // a lesson line keeps its first 10 characters
// The German lesson file, and the one every language falls back on that has no lesson file of
// its own.
constexpr std::string_view kLessonFileName = "gerKlekt.txt";
// Shown when the lesson file is missing; the program then closes.
constexpr std::string_view kLessonFileMissing =
    VELU_TR_NOOP("\"gerKlekt.txt\" ist nicht gefunden.\rDas Programm wird Geschloßen");

// What the character file gives the course: the learning order (with "'" appended) and the
// character table.
struct CharFile {
  std::string LangOrder;
  CharTable Chars;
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
