/*
 * Checks how a text file is split into numbered texts, how one of them is drawn, and how the file
 * is found and read. ParseTextFile records where texts start, and TextOf and ChooseText work from
 * that record by number, beginning at 1.
 */
#include "plaintext/texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "files/datadir.h"
#include "support/tempdir.h"

namespace velu::plaintext {
namespace {

using Lines = std::vector<std::string>;

// Every text a file offers, by its number.
std::vector<Lines> Texts(const TextFile& f) {
  // TextCount is one more than the last number with a text, since a text needs an empty line on
  // both sides: three usable empty lines enclose two texts.
  std::vector<Lines> texts;
  for (int k = 1; k < f.TextCount; ++k) texts.push_back(TextOf(f, k));
  return texts;
}

TEST(ParseTextFile, TextsLieBetweenEmptyLinesAndTheLastLineIsNeverRead) {
  struct Case {
    const char* Name;
    Lines File;
    int TextCount;
    std::vector<Lines> Texts;
  };
  const Case cases[] = {
      {"eight lines",
       {"Heading", "", "A one", "A two", "", "B", "", "Last"},
       3,
       {{"A one", "A two"}, {"B"}}},
      {"ends in the empty line of its last text", {"H", "", "A", "", "B", ""}, 2, {{"A"}}},
      {"two empty lines in a row", {"H", "", "A", "", "", "B", "", "x"}, 4, {{"A"}, {}, {"B"}}},
      {"no empty line", {"H", "A", "x"}, 0, {}},
      {"one empty line", {"H", "", "A", "x"}, 1, {}},
      {"no heading", {"", "A", "", "x"}, 2, {{"A"}}},
      {"the empty file", {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TextFile f = ParseTextFile(c.File);
    EXPECT_EQ(f.TextCount, c.TextCount);
    // One more start than TextCount, even for the empty file, where the count is 0.
    EXPECT_EQ(static_cast<int>(f.TextStarts.size()), f.TextCount + 1);
    EXPECT_EQ(Texts(f), c.Texts);
  }
}

TEST(ChooseText, DrawsEveryTextAlikeAndNoneWithoutTwoEmptyLines) {
  // The fixed seed repeats the same draws on each run. 2000 draws over two texts should give about
  // 1000 each, and the margin of 100 is over four standard deviations.
  std::mt19937 rng(7);
  EXPECT_FALSE(ChooseText(ParseTextFile({"H", "", "A", "x"}), rng).has_value());
  const TextFile f = ParseTextFile({"Heading", "", "A one", "A two", "", "B", "", "Last"});
  std::map<int, int> drawn;
  for (int i = 0; i < 2000; ++i) ++drawn[ChooseText(f, rng).value()];
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[1], 1000, 100);
  EXPECT_NEAR(drawn[2], 1000, 100);
}

TEST(ReadTextFile, FindsTheFileWithoutRegardToCaseAndReportsAMissingOne) {
  test::TempDir dir;
  // The \xFC must come back as the same single byte, and the line ends must be gone.
  dir.Write("qsok.TXT", "H\r\n\r\nr \xFC\r\n\r\nx\r\n");
  const DataDir data(dir.Path());
  const std::optional<TextFile> f = ReadTextFile(data, kQsoFileName, CodePage::Cp1252);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(TextOf(*f, 1), Lines{"r \xFC"});
  EXPECT_FALSE(ReadTextFile(data, kTextFileName, CodePage::Cp1252).has_value());
  EXPECT_EQ(TextFileMissingMessage(kTextFileName), "File Texte.txt is not found");
}

}  // namespace
}  // namespace velu::plaintext
