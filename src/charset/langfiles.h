#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charset/charsetstate.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "messages/usertext.h"

namespace velu::charset {

// What the start dialog, the start-up and the export say of a language list they cannot use.
inline constexpr const char* kLangListMissing =
    VELU_TR_NOOP("Die Sprachliste \"KeyB.txt\" fehlt oder ist leer.");
constexpr std::string_view kLangListFileName = "KeyB.txt";
constexpr std::size_t kMaxLanguages = 31;  // KlidTable[0..30]
constexpr std::size_t kKlidChars = 10;
constexpr std::size_t kKeyRowChars = 20;

// The lines of "KeyB.txt" as the language list: the name is everything before the first "[",
// the identifier the first 10 characters between that "[" and the next "]" (to the end of the
// line when no "]" follows). A line without "[" is a name without identifier. Lines beyond
// the 31 the list holds are ignored, and so are empty lines at the end of the file.
LangList ParseLangList(const std::vector<std::string>& lines);

// Brings the raw lines of "KeyB.txt" into the code pages: a list written in UTF-8 has each
// line converted into its own language's code page; otherwise the lines stay as they are.
void LangListToCodePages(std::vector<std::string>& lines);

// Reads "KeyB.txt"; nothing when the file does not exist (the start dialog then tells the
// learner). Other failures throw VeluError.
std::optional<LangList> ReadLangList(const DataDir& dir);

// The language index of the method byte: LangMethod below 100, else LangMethod - 100.
int LangIndexOf(int LangMethod);

// The name of the language with this index. Throws VeluError when the list holds no such
// language (a progress record written with another "KeyB.txt").
const std::string& LangName(const LangList& list, int langIndex);

// The rows written into a missing key-mapping file, in every code page ("\xA7" is the "§" of
// the start sign KA).
std::vector<std::string> DefaultKeyRows();

// The language's file names as they are on disk (UTF-8), from its name in its code page: the
// first three characters followed by "kb.txt" for the key-mapping file, and the first three
// characters of that name followed by ".txt" for the character file. Throws VeluError when a
// name would leave the data directory.
std::string KeyFileName(std::string_view langName, CodePage cp);
std::string CharFileName(std::string_view langName, CodePage cp);
// The stem of the language's file names as on disk (UTF-8): the first three characters.
std::string LangStemName(std::string_view langName, CodePage cp);
// The language's own Klangbilder lesson file: the first three characters followed by
// "Klekt.txt" ("EngKlekt.txt"); "gerKlekt.txt" stands in where there is none.
std::string LessonFileName(std::string_view langName, CodePage cp);

// Why the language with this index cannot be learned under the method, or nothing when its
// files carry it: the character file must be readable and, under the Klangbilder method, a
// lesson file must be found (the language's own or "gerKlekt.txt") whose characters the
// character file holds. Only reads; a missing key-mapping file is no obstacle, it is made
// with the default rows at the start.
std::optional<std::string> LanguageProblem(const DataDir& dir, const LangList& list, int langIndex,
                                           bool klangbilder);

// Fills KeyRows[1..] from the lines: the first 20 characters of each; rows without a line keep
// their content, lines beyond the fifth are ignored.
void ParseKeyRows(const std::vector<std::string>& lines, KeyRowTable& KeyRows);

// Reads the key-mapping file fileName into KeyRows, first creating it with the default rows
// when it does not exist. Failures, and a file whose five rows hold no key, throw VeluError.
void ReadKeyRows(const DataDir& dir, std::string_view fileName, CodePage cp, KeyRowTable& KeyRows);

}  // namespace velu::charset
