/*
 * Checks the readers for the two course files of a language. The character file supplies the
 * learning order from its first line, then one character with its pattern and mnemonic word per
 * line. The lesson file supplies the lessons, whose characters must occur in the character list
 * read before. Parsing is tested on lines in memory, and the reading functions on a temporary
 * directory, where the choice between a language's own lessons and the German ones also matters.
 */
#include "course/coursefiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu::course {
namespace {

using Lines = std::vector<std::string>;

TEST(ParseCharFile, ReadsPatternAndMnemonicWord) {
  struct Case {
    std::string Line;
    bool Klangbilder;
    std::string Code;
    std::string Merk;
  };
  // Brackets are searched for after the first character, so "[.-[x]" is the character "[" with the
  // pattern ".-" and the word "x". An unclosed bracket loses the word but not the pattern, and a
  // word of 35 characters keeps 30.
  const Case cases[] = {
      {"a.-[Anton]", false, ".-", "Anton"},
      {"a.-[Anton]", true, ".-", ""},  // no words under the Klangbilder method
      {"e.", false, ".", ""},
      {"s...[Sonne", false, "...", ""},  // "[" without "]"
      {"x", false, "", ""},
      {"1.----------------", false, ".--------------", ""},  // 15 characters kept
      {"b-...[" + std::string(35, 'w') + "]", false, "-...", std::string(30, 'w')},
      {"\xE4.-.-[\xC4rger]", false, ".-.-", "\xC4rger"},
      {"[.-[x]", false, ".-", "x"},  // the character itself may be a bracket
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    const CharFile file = ParseCharFile({"ea", c.Line}, c.Klangbilder, "Ger.txt");
    EXPECT_EQ(file.Chars.CharList, c.Line.substr(0, 1));
    // CodeList and MerkList count from 1, while CharList is a string counting from 0: the
    // character at position 0 has its pattern at index 1.
    EXPECT_EQ(file.Chars.CodeList[1], c.Code);
    EXPECT_EQ(file.Chars.MerkList[1], c.Merk);
  }
}

TEST(ParseCharFile, TheListEndsAtAnEmptyLineOrTheTable) {
  const CharFile file = ParseCharFile({"etai", "e.", "t-", "", "a.-"}, false, "Ger.txt");
  // The reader appends an apostrophe to the order line.
  EXPECT_EQ(file.LangOrder, "etai'");
  EXPECT_EQ(file.Chars.CharList, "et");
  // The line "a.-" after the empty one is not read, so entry 3 stays empty.
  EXPECT_EQ(file.Chars.CodeList[3], "");

  Lines many{"order"};
  // Builds 70 different characters from "0" to "u", ten more than the table takes.
  for (int k = 0; k < 70; ++k) many.push_back(std::string(1, static_cast<char>('0' + k)) + ".");
  const CharFile full = ParseCharFile(many, false, "Ger.txt");
  EXPECT_EQ(full.Chars.CharList.size(), 60u);
  EXPECT_EQ(full.Chars.CodeList[60], ".");
}

TEST(ParseCharFile, AFileWithoutOrderOrCharactersIsRefused) {
  // In turn: no lines at all, an order without characters, an empty order, and an empty line that
  // ends the list before its first character.
  for (const Lines& lines : {Lines{}, Lines{"etai"}, Lines{"", "e."}, Lines{"etai", "", "e."}}) {
    SCOPED_TRACE(lines.size());
    EXPECT_THROW(ParseCharFile(lines, false, "Ger.txt"), VeluError);
  }
}

TEST(ReadCharFile, AMissingFileIsAnErrorThatNamesIt) {
  test::TempDir dir;
  try {
    ReadCharFile(DataDir(dir.Path()), "Ger.txt", CodePage::Cp1252, false);
    FAIL();
  } catch (const VeluError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Ger.txt\""), std::string::npos);
  }
  dir.Write("ger.TXT", "e\xE4\r\ne.[Eis]\r\n\xE4.-.-[\xC4rger]\r\n");
  const CharFile file = ReadCharFile(DataDir(dir.Path()), "Ger.txt", CodePage::Cp1252, false);
  EXPECT_EQ(file.Chars.CharList, "e\xE4");
  EXPECT_EQ(file.Chars.MerkList[2], "\xC4rger");
}

TEST(ParseLessonFile, TheLastLineIsNoLesson) {
  Lines lines(19, "et");
  lines[0] = "etaimnsoku";  // 10 kept of 12
  lines[0] += "rw";
  // Of 19 lines the first 18 are lessons. The last is still stored, at index 19, but LastLekt
  // leaves it out.
  const LessonTable table = ParseLessonFile(lines, "etaimnsokurw", CodePage::Cp1252);
  EXPECT_EQ(table.LastLekt, 18);
  EXPECT_EQ(table.LektTable[1], "etaimnsoku");
  EXPECT_EQ(table.LektTable[19], "et");
  EXPECT_EQ(table.LektTable[20], "");
}

TEST(ParseLessonFile, RefusesWhatTheCourseCannotUse) {
  struct Case {
    Lines File;
    std::string Says;
  };
  // A single line is already the last line, so it leaves no lesson. The 21 lines hold only "e",
  // which the table knows, so that only their number can be the reason for refusal. The message
  // shows ä in UTF-8 although the file has the byte E4.
  const Case cases[] = {
      {{}, "keine Lektion"},
      {{"et"}, "keine Lektion"},
      {Lines(21, "e"), "mehr als 20 Zeilen"},
      {{"et", "a\xE4", "x"}, "\"ä\" in Lektion 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Says);
    try {
      ParseLessonFile(c.File, "eta", CodePage::Cp1252);
      ADD_FAILURE();
    } catch (const VeluError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
    }
  }
  // The last line only counts keys, so its characters need not be in the table.
  EXPECT_EQ(ParseLessonFile({"et", "a", "xyz"}, "eta", CodePage::Cp1252).LastLekt, 2);
}

TEST(ReadLessonFile, AMissingFileIsLeftToTheCaller) {
  test::TempDir dir;
  EXPECT_FALSE(ReadLessonFile(DataDir(dir.Path()), CodePage::Cp1252, "et").has_value());
  dir.Write("GERKLEKT.TXT", "et\r\nxy\r\n");
  // Without a fourth argument the German file is read. Its "xy" is not in "et", but as the last
  // line it is not checked.
  EXPECT_EQ(ReadLessonFile(DataDir(dir.Path()), CodePage::Cp1252, "et")->LastLekt, 1);
}

TEST(ReadLessonFile, TheLanguagesOwnFileComesBeforeTheGermanOne) {
  struct Case {
    const char* name;
    bool own;
    bool german;
    std::optional<std::string> found;  // the file read, nothing when none
  };
  const Case cases[] = {
      {"both: the own file", true, true, "EngKlekt.txt"},
      {"only the own file", true, false, "EngKlekt.txt"},
      {"only the German file", false, true, "gerKlekt.txt"},
      {"neither", false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const DataDir data(dir.Path());
    // The two files differ in length, so LastLekt tells which one was read: two lines give 1
    // lesson, three give 2.
    if (c.own) dir.Write("engklekt.txt", "ab\r\nxy\r\n");
    if (c.german) dir.Write("gerKlekt.txt", "ab\r\nb\r\nxy\r\n");
    // The name comes back in the spelling asked for, "EngKlekt.txt", although the file on disk is
    // in small letters.
    EXPECT_EQ(FindLessonFile(data, "EngKlekt.txt"), c.found);
    const std::optional<LessonTable> t =
        ReadLessonFile(data, CodePage::Cp1252, "ab", "EngKlekt.txt");
    ASSERT_EQ(t.has_value(), c.found.has_value());
    // With neither file there is no name in c.found, and the check below would dereference an
    // empty optional.
    if (!t) continue;
    EXPECT_EQ(t->LastLekt, c.own ? 1 : 2);
    // A lesson character the language lacks: the message names the file that was read.
    try {
      // Both files have "ab" as lesson 1, so a list holding only "a" makes either one fail on "b".
      ReadLessonFile(data, CodePage::Cp1252, "a", "EngKlekt.txt");
      ADD_FAILURE() << "no error";
    } catch (const VeluError& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + *c.found + "\""), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace velu::course
