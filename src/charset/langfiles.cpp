/*
 * Turns the raw lines of the language list into names and keyboard identifiers, derives the file
 * names of a language from the start of its name, and loads the key rows. The names stay in their
 * language's code page from parsing onwards, and the file name functions convert them to UTF-8
 * only after cutting them. That is why ReadLangList converts the list before it parses it.
 * LanguageProblem tries the course readers on a language and turns their VeluError into a message
 * for the learner.
 */
#include "charset/langfiles.h"

#include <algorithm>

#include "course/coursefiles.h"
#include "files/textfile.h"
#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu::charset {

namespace {

// KeyB.txt holds one short line per language; the limit only bounds the reading.
constexpr TextLimits kLangListLimits{4096, kMaxLanguages + 1};

// Cuts by bytes, so the name must still be in its code page: in UTF-8 the cut could split a
// letter. A shorter name is kept whole.
std::string LangStem(std::string_view langName) { return std::string(langName.substr(0, 3)); }

std::string ToDiskName(const std::string& bytes, CodePage cp) {
  std::string name = CodePageToUtf8(bytes, cp);
  // The check looks at the converted name, because that is the one that reaches the disk.
  CheckBareName(name);
  return name;
}

}  // namespace

void LangListToCodePages(std::vector<std::string>& lines) {
  // The languages share no code page, so a list written in UTF-8 is brought into each
  // language's own one, line by line.
  if (!LinesAreUtf8(lines)) return;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The position of a line is its language index, so the lines must not be reordered or dropped
    // before this.
    lines[i] = Utf8ToCodePage(lines[i], CodePageForLanguage(static_cast<int>(i)));
  }
}

LangList ParseLangList(const std::vector<std::string>& lines) {
  // Only empty lines at the end are dropped. One in the middle stays as a language with an empty
  // name, or the indices of all later languages would shift.
  std::size_t count = std::min(lines.size(), kMaxLanguages);
  while (count > 0 && lines[count - 1].empty()) --count;
  LangList list;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& line = lines[i];
    const std::size_t open = line.find('[');
    list.Names.push_back(line.substr(0, open));
    std::string klid;
    if (open != std::string::npos) {
      const std::size_t close = line.find(']', open + 1);
      // With "Eng[abc]" open is 3 and close is 7, so 7 - 3 - 1 = 3 characters are taken; "Eng[abc"
      // has size 7 and gives the same.
      const std::size_t end = close == std::string::npos ? line.size() : close;
      klid = line.substr(open + 1, std::min(end - open - 1, kKlidChars));
    }
    // Pushed even when empty, so that Names and KlidTable stay equally long and one index serves
    // both.
    list.KlidTable.push_back(std::move(klid));
  }
  return list;
}

std::optional<LangList> ReadLangList(const DataDir& dir) {
  std::optional<std::vector<std::string>> lines =
      ReadRawLines(dir.Resolve(kLangListFileName), kLangListLimits);
  if (!lines) return std::nullopt;
  LangListToCodePages(*lines);
  return ParseLangList(*lines);
}

// Both 2 and 102 give language 2; a negative value passes through and is refused by LangName.
int LangIndexOf(int LangMethod) { return LangMethod < 100 ? LangMethod : LangMethod - 100; }

const std::string& LangName(const LangList& list, int langIndex) {
  if (langIndex < 0 || static_cast<std::size_t>(langIndex) >= list.Names.size()) {
    throw VeluError(Compose(
        VELU_TR_NOOP(
            "Die Sprache Nr. %1 steht nicht in \"%2\" (dort sind %3 Sprachen eingetragen)."),
        {std::to_string(langIndex), std::string(kLangListFileName),
         std::to_string(list.Names.size())}));
  }
  // The reference points into the list and is valid only while the list lives unchanged.
  return list.Names[static_cast<std::size_t>(langIndex)];
}

std::vector<std::string> DefaultKeyRows() {
  return {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm", ".,?/+=\xA7*$"};
}

std::string KeyFileName(std::string_view langName, CodePage cp) {
  return ToDiskName(LangStem(langName) + "kb.txt", cp);
}

std::string CharFileName(std::string_view langName, CodePage cp) {
  // The stem is cut twice: "Deutsch" gives "Deukb.txt" and then "Deu.txt". With a two-letter name
  // the second cut matters, as "Xy" gives "Xykb.txt" and then "Xyk.txt".
  return ToDiskName(LangStem(LangStem(langName) + "kb.txt") + ".txt", cp);
}

std::string LangStemName(std::string_view langName, CodePage cp) {
  return ToDiskName(LangStem(langName), cp);
}

std::string LessonFileName(std::string_view langName, CodePage cp) {
  return ToDiskName(LangStem(langName) + "Klekt.txt", cp);
}

std::optional<std::string> LanguageProblem(const DataDir& dir, const LangList& list, int langIndex,
                                           bool klangbilder) {
  const CodePage cp = CodePageForLanguage(langIndex);
  // The number stands in for the name until LangName has succeeded, since the message below needs
  // something to show if it throws.
  std::string shown = "Nr. " + std::to_string(langIndex);
  try {
    const std::string& langName = LangName(list, langIndex);
    shown = CodePageToUtf8(langName, cp);
    const course::CharFile chars =
        course::ReadCharFile(dir, CharFileName(langName, cp), cp, klangbilder);
    // An empty result means that no lesson file was found; a lesson file with faulty content
    // throws by itself and ends in the same handler.
    if (klangbilder &&
        !course::ReadLessonFile(dir, cp, chars.Chars.CharList, LessonFileName(langName, cp))) {
      throw VeluError(
          Compose(VELU_TR_NOOP("Es gibt weder \"%1\" noch \"%2\"."),
                  {LessonFileName(langName, cp), std::string(course::kLessonFileName)}));
    }
    return std::nullopt;
  } catch (const VeluError& e) {
    return Compose(
        VELU_TR_NOOP("Die Sprache \"%1\" lässt sich mit der Methode \"%2\" nicht "
                     "lernen. %3\nWählen Sie bitte eine andere Sprache oder Methode."),
        {shown, klangbilder ? VELU_TR_NOOP("Klangbilder") : VELU_TR_NOOP("Merkwörter"), e.what()});
  }
}

void ParseKeyRows(const std::vector<std::string>& lines, KeyRowTable& KeyRows) {
  for (int a = 1; a <= kKeyRowCount && a <= static_cast<int>(lines.size()); ++a) {
    KeyRows[a] = lines[a - 1].substr(0, kKeyRowChars);
  }
}

void ReadKeyRows(const DataDir& dir, std::string_view fileName, CodePage cp, KeyRowTable& KeyRows) {
  const std::filesystem::path file = dir.Resolve(fileName);
  const TextLimits limits{4096, kKeyRowCount};
  std::optional<std::vector<std::string>> lines = ReadTextLines(file, cp, limits);
  if (!lines) {
    SaveFileAtomic(file, JoinLinesCrLf(DefaultKeyRows()));
    // The new file is read back like any other, so the default rows pass through the same code
    // page handling as a learner's own.
    lines = ReadTextLines(file, cp, limits);
    if (!lines) {
      throw VeluError(
          Compose(VELU_TR_NOOP("Die Tastaturdatei \"%1\" wurde angelegt, ist aber nicht lesbar."),
                  {file.filename().string()}));
    }
  }
  // A file without a single key would give an empty keyboard and no word of why.
  const int rowLines = std::min<int>(kKeyRowCount, static_cast<int>(lines->size()));
  // all_of is true for an empty range, so a file without lines is refused as well. The check comes
  // before ParseKeyRows, which leaves KeyRows untouched on failure.
  if (std::all_of(lines->begin(), lines->begin() + rowLines,
                  [](const std::string& row) { return row.empty(); })) {
    throw VeluError(Compose(VELU_TR_NOOP("Die Tastaturdatei \"%1\" enthält keine Tasten."),
                            {file.filename().string()}));
  }
  ParseKeyRows(*lines, KeyRows);
}

}  // namespace velu::charset
