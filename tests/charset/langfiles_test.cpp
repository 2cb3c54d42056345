/*
 * Checks the path from a language list to a language's own files. List lines become names and
 * keyboard identifiers at matching indexes, a method byte picks a name, and that name in its code
 * page yields the key and character file names. The key row tests then cover reading, defaulting
 * and refusing those files, and the last test asks whether a language's files can carry a method.
 * File tests work in a temporary directory, so no state passes between tests.
 */
#include "charset/langfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/textfile.h"
#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu::charset {
namespace {

using Lines = std::vector<std::string>;

TEST(ParseLangList, SplitsNameAndLayoutIdentifier) {
  // The closing bracket is looked for after the opening one: "a]b[c]" gives the name "a]b" and the
  // identifier "c", and in the Russian line everything after the first "]" is dropped.
  const LangList list = ParseLangList({
      "English[00000409]",
      "German[00000407]",
      "Russian[00000419012]x]",  // an identifier of 11 characters keeps 10
      "Turkish",                 // no identifier
      "Open[0000041F",           // no closing bracket: to the end of the line
      "a]b[c]",
  });
  EXPECT_EQ(list.Names, (Lines{"English", "German", "Russian", "Turkish", "Open", "a]b"}));
  EXPECT_EQ(list.KlidTable, (Lines{"00000409", "00000407", "0000041901", "", "0000041F", "c"}));
}

TEST(ParseLangList, HoldsAtMost31LanguagesAndNoTrailingEmptyLines) {
  EXPECT_EQ(ParseLangList(Lines(40, "L[1]")).Names.size(), 31u);
  // An empty line between languages keeps its place, because the position in the list is the
  // language index; B stays at index 2.
  EXPECT_EQ(ParseLangList({"A[1]", "", "B[2]", "", ""}).Names, (Lines{"A", "", "B"}));
  EXPECT_TRUE(ParseLangList({}).Names.empty());
}

TEST(ReadLangList, TakesEachLanguageOfAUtf8ListIntoItsCodePage) {
  test::TempDir dir;
  // The directory is still empty here: a missing list yields no value rather than an exception.
  EXPECT_FALSE(ReadLangList(DataDir(dir.Path())).has_value());
  dir.Write("keyb.txt",
            "English[00000409]\r\nDeutsch-ß[00000407]\r\nРусский[00000419]\r\n"
            "Türkçe[0000041F]\r\n");
  const std::optional<LangList> list = ReadLangList(DataDir(dir.Path()));
  ASSERT_TRUE(list.has_value());
  // The code page depends on the position in the list, so ß becomes one byte of 1252 and the
  // Russian name seven bytes of 1251. The Turkish literal is split because "e" is a hex digit and
  // would otherwise be taken into the \xE7 escape.
  EXPECT_EQ(list->Names, (Lines{"English", "Deutsch-\xDF", "\xD0\xF3\xF1\xF1\xEA\xE8\xE9",
                                "T\xFCrk\xE7"
                                "e"}));
  EXPECT_EQ(list->KlidTable[3], "0000041F");
}

TEST(LangName, FollowsTheMethodByte) {
  const LangList list = ParseLangList({"English[00000409]", "German[00000407]"});
  struct Case {
    int LangMethod;
    std::string Name;
  };
  // Adding 100 to the method leaves the language unchanged: 1 and 101 both lead to index 1.
  for (const Case& c :
       {Case{0, "English"}, Case{1, "German"}, Case{100, "English"}, Case{101, "German"}}) {
    SCOPED_TRACE(c.LangMethod);
    EXPECT_EQ(LangName(list, LangIndexOf(c.LangMethod)), c.Name);
  }
  // With two languages listed, these values lead to no entry and must throw instead of reading
  // past the list.
  for (const int LangMethod : {2, 102, 255}) {
    SCOPED_TRACE(LangMethod);
    EXPECT_THROW(LangName(list, LangIndexOf(LangMethod)), VeluError);
  }
}

TEST(LangFileNames, AreFormedFromTheFirstThreeCharacters) {
  struct Case {
    std::string Name;
    CodePage Cp;
    std::string KeyFile;
    std::string CharFile;
  };
  // Names go in as code-page bytes and file names come out as UTF-8. The character file takes the
  // first three characters of the key file name, so "Ge" gives "Gekb.txt" and from that "Gek.txt".
  const Case cases[] = {
      {"German", CodePage::Cp1252, "Gerkb.txt", "Ger.txt"},
      {"Ge", CodePage::Cp1252, "Gekb.txt", "Gek.txt"},  // the character file follows the key file
      {"\xD0\xF3\xF1\xF1\xEA\xE8\xE9", CodePage::Cp1251, "Русkb.txt", "Рус.txt"},
      {"T\xFCrk\xE7", CodePage::Cp1254, "Türkb.txt", "Tür.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.KeyFile);
    EXPECT_EQ(KeyFileName(c.Name, c.Cp), c.KeyFile);
    EXPECT_EQ(CharFileName(c.Name, c.Cp), c.CharFile);
  }
}

TEST(LangFileNames, ANameThatWouldLeaveTheDataDirectoryIsRefused) {
  using namespace std::string_literals;
  // The s suffix keeps the length of "a\0b"; as a plain C string it would end at the zero byte and
  // test only "a".
  for (const std::string& name : {"../etc"s, "a/b"s, "..\\x"s, "a\0b"s, "/"s}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(KeyFileName(name, CodePage::Cp1252), VeluError);
  }
}

TEST(ReadKeyRows, AMissingFileIsCreatedWithTheDefaultRows) {
  test::TempDir dir;
  KeyRowTable rows;
  ReadKeyRows(DataDir(dir.Path()), "Gerkb.txt", CodePage::Cp1252, rows);
  // Element 0 stays empty, as rows count from 1. The section sign is the single byte A7 both in
  // the table and in the file written.
  EXPECT_EQ(rows,
            (KeyRowTable{"", "1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm", ".,?/+=\xA7*$"}));
  EXPECT_EQ(ReadFileStart(dir.Path() / "Gerkb.txt", 1000),
            "1234567890\r\nqwertyuiop\r\nasdfghjkl\r\nzxcvbnm\r\n.,?/+=\xA7*$\r\n");
}

TEST(ReadKeyRows, KeepsWhatTheTableHolds) {
  struct Case {
    std::string File;
    KeyRowTable Expected;
  };
  const Case cases[] = {
      // 25 characters give a row of 20; rows without a line keep what they held.
      {"abcdefghijklmnopqrstuvwxy\r\nb\r\nc\r\n",
       {"", "abcdefghijklmnopqrst", "b", "c", "old4", "old5"}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", {"", "1", "2", "3", "4", "5"}},
      {"qwertzuiopü\r\n", {"", "qwertzuiop\xFC", "old2", "old3", "old4", "old5"}},  // UTF-8
      {std::string("\x00\xFF\x80\r\n", 5),
       {"", std::string("\x00\xFF\x80", 3), "old2", "old3", "old4", "old5"}},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // Written in capitals and read as "Gerkb.txt", so the lookup has to ignore case.
    dir.Write("GERKB.TXT", c.File);
    KeyRowTable rows{"", "old1", "old2", "old3", "old4", "old5"};
    ReadKeyRows(DataDir(dir.Path()), "Gerkb.txt", CodePage::Cp1252, rows);
    EXPECT_EQ(rows, c.Expected);
  }
}

TEST(ReadKeyRows, AFileWithoutKeysIsRefusedByName) {
  test::TempDir dir;
  // In the third content the only text is on line six, beyond the five rows, so it does not count
  // as keys.
  for (const std::string file : {"", "\r\n\r\n\r\n", "\r\n\r\n\r\n\r\n\r\nsixth\r\n"}) {
    SCOPED_TRACE(file);
    dir.Write("Gerkb.txt", file);
    KeyRowTable rows;
    try {
      ReadKeyRows(DataDir(dir.Path()), "Gerkb.txt", CodePage::Cp1252, rows);
      ADD_FAILURE() << "no error";
    } catch (const VeluError& e) {
      EXPECT_STREQ(e.what(), "Die Tastaturdatei \"Gerkb.txt\" enthält keine Tasten.");
    }
  }
}

TEST(LanguageProblem, ALanguageIsRefusedWhereItsFilesCannotCarryTheMethod) {
  struct Case {
    const char* name;
    int langIndex;
    bool klangbilder;
    bool germanLessons;  // gerKlekt.txt is there
    bool ownLessons;     // engklekt.txt is there
    bool refused;
  };
  const Case cases[] = {
      {"Merkwörter needs no lesson file", 0, false, false, false, false},
      {"Klangbilder with the language's own lessons", 0, true, false, true, false},
      {"Klangbilder with German lessons of German letters", 0, true, true, false, true},
      {"Klangbilder without any lesson file", 0, true, false, false, true},
      {"German falls back on the German lessons", 1, true, true, false, false},
      {"a language without a character file", 2, false, true, true, true},
      {"a language the list does not hold", 5, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const DataDir data(dir.Path());
    // English knows only a and b, while German also has ä. The German lessons contain ä, which is
    // why English cannot borrow them but German can use them.
    dir.Write("Eng.txt", "ab\r\na.-\r\nb-...\r\n");
    dir.Write("Ger.txt", "ab\xE4\r\na.-\r\nb-...\r\n\xE4.-.-\r\n");
    if (c.germanLessons) dir.Write("gerKlekt.txt", "ab\r\n\xE4\r\n*\r\n");
    if (c.ownLessons) dir.Write("engklekt.txt", "a\r\nb\r\n*\r\n");
    // "Dansk" is in the list but gets no character file; index 5 lies beyond the three entries.
    const LangList list = ParseLangList({"English[00000409]", "German[00000407]", "Dansk"});
    const std::optional<std::string> problem =
        LanguageProblem(data, list, c.langIndex, c.klangbilder);
    EXPECT_EQ(problem.has_value(), c.refused) << problem.value_or("");
    // Checking writes nothing, not even the default key rows.
    EXPECT_FALSE(data.Exists("Engkb.txt"));
  }
}

}  // namespace
}  // namespace velu::charset
