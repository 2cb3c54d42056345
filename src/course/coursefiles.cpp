/*
 * Parses the character file and the lesson file of a course into tables and throws VeluError when
 * their content cannot be used. The tables count from 1, while the lines they come from count from
 * 0. Lessons are checked against the CharList of the character file, so that file has to be read
 * first. A missing character file is an error, but a missing lesson file is an empty result that
 * the caller must handle.
 */
#include "course/coursefiles.h"

#include "files/textfile.h"
#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu::course {

namespace {

// A learning order holds every character of the course once; lines far longer than that are
// no learning order, so the limit only bounds the reading.
constexpr TextLimits kCharFileLimits{4096, kMaxChars + 1};
// One line more than LektTable holds, to tell an over-long lesson file from a full one.
constexpr TextLimits kLessonFileLimits{4096, kMaxLessonLines + 1};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

CharFile ParseCharFile(const std::vector<std::string>& lines, bool klangbilder,
                       std::string_view fileName) {
  if (lines.empty() || lines[0].empty()) {
    throw VeluError(Compose(
        VELU_TR_NOOP("Die Zeichendatei %1 enthält keine Lernreihenfolge in der ersten Zeile."),
        {Quoted(fileName)}));
  }
  CharFile file;
  // The apostrophe is added only after the check above, which could never find the order empty
  // otherwise.
  file.LangOrder = lines[0] + "'";
  for (int k = 1; k <= kMaxChars && k < static_cast<int>(lines.size()); ++k) {
    const std::string& line = lines[k];
    // An empty line ends the table. Skipping it instead would leave CharList one short and break
    // its match with CodeList.
    if (line.empty()) break;
    file.Chars.CharList += line[0];
    // The search starts behind the character, so a line may describe "[" itself.
    const std::size_t open = line.find('[', 1);
    const std::size_t patternEnd = open == std::string::npos ? line.size() : open;
    // For "A.-[Abend]" open is 3, which leaves 3 - 1 = 2 characters, ".-"; with close at 9 the
    // word below has 9 - 3 - 1 = 5. A line with just the character gives an empty pattern.
    file.Chars.CodeList[k] = line.substr(1, std::min(patternEnd - 1, kCodeChars));
    if (!klangbilder && open != std::string::npos) {
      const std::size_t close = line.find(']', open + 1);
      // Unlike in the language list, a bracket left open yields no word.
      if (close != std::string::npos) {
        file.Chars.MerkList[k] = line.substr(open + 1, std::min(close - open - 1, kMerkChars));
      }
    }
  }
  if (file.Chars.CharList.empty()) {
    throw VeluError(
        Compose(VELU_TR_NOOP("Die Zeichendatei %1 enthält keine Zeichen."), {Quoted(fileName)}));
  }
  return file;
}

CharFile ReadCharFile(const DataDir& dir, std::string_view fileName, CodePage cp,
                      bool klangbilder) {
  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(dir.Resolve(fileName), cp, kCharFileLimits);
  if (!lines) {
    throw VeluError(Compose(
        VELU_TR_NOOP("Die Zeichendatei %1 wurde im Datenverzeichnis \"%2\" nicht gefunden."),
        {Quoted(fileName), dir.Path().string()}));
  }
  return ParseCharFile(*lines, klangbilder, fileName);
}

LessonTable ParseLessonFile(const std::vector<std::string>& lines, std::string_view CharList,
                            CodePage cp, std::string_view fileName) {
  const int count = static_cast<int>(lines.size());
  if (count < 2) {
    throw VeluError(Compose(
        VELU_TR_NOOP(
            "Die Lektionsdatei %1 enthält keine Lektion: sie braucht mindestens zwei Zeilen."),
        {Quoted(fileName)}));
  }
  if (count > kMaxLessonLines) {
    throw VeluError(Compose(VELU_TR_NOOP("Die Lektionsdatei %1 hat mehr als %2 Zeilen."),
                            {Quoted(fileName), std::to_string(kMaxLessonLines)}));
  }
  LessonTable table;
  for (int k = 1; k <= count; ++k) table.LektTable[k] = lines[k - 1].substr(0, kLektChars);
  // The last line is stored but does not count as a lesson: five lines give lessons 1 to 4, and
  // only those are checked below.
  table.LastLekt = count - 1;
  for (int k = 1; k <= table.LastLekt; ++k) {
    // Runs over the shortened lines, so characters cut off by kLektChars are not checked.
    for (const char c : table.LektTable[k]) {
      if (CharList.find(c) == std::string_view::npos) {
        throw VeluError(
            Compose(VELU_TR_NOOP("Die Lektionsdatei %1: das Zeichen \"%2\" in Lektion %3 fehlt in "
                                 "der Zeichendatei."),
                    {Quoted(fileName), CodePageToUtf8(std::string(1, c), cp), std::to_string(k)}));
      }
    }
  }
  return table;
}

std::optional<std::string> FindLessonFile(const DataDir& dir, std::string_view ownFileName) {
  // The language's own file comes first and wins once it exists: if its content is faulty,
  // ReadLessonFile throws and does not fall back to the common one.
  for (const std::string_view name : {ownFileName, kLessonFileName}) {
    if (!name.empty() && dir.Exists(name)) return std::string(name);
  }
  return std::nullopt;
}

std::optional<LessonTable> ReadLessonFile(const DataDir& dir, CodePage cp,
                                          std::string_view CharList, std::string_view ownFileName) {
  const std::optional<std::string> name = FindLessonFile(dir, ownFileName);
  if (!name) return std::nullopt;
  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(dir.Resolve(*name), cp, kLessonFileLimits);
  // The file can disappear between the search and the reading; that counts as missing too.
  if (!lines) return std::nullopt;
  return ParseLessonFile(*lines, CharList, cp, *name);
}

}  // namespace velu::course
