/*
 * Checks the path of a typed copy from raw text to statistics: PrepareCopy readies the text,
 * ScoreCopy aligns it with the groups sent and marks the characters, and RunTally adds the marks
 * to its counts per character. The alignment results are flattened to short strings so that a case
 * fits on a line and a failure reads easily. Capital folding and the cutting of a run into groups
 * are checked by themselves, and the tests share no state.
 */
#include "log/copyscore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/tally.h"

namespace velu::trainlog {
namespace {

// One letter per sent character: R right, W wrong, M missed; the typed characters of the wrong
// ones in order; the extra ones as "<typed>@<index of the sent character before it>".
struct Marks {
  std::string What, Typed, Extra;
};

Marks MarksOf(const CopyScore& s) {
  Marks m;
  for (const SentMark& c : s.Sent) {
    m.What += c.What == Mark::Right ? 'R' : c.What == Mark::Wrong ? 'W' : 'M';
    if (c.What == Mark::Wrong) m.Typed += c.Typed;
  }
  for (const ExtraMark& e : s.Extra) {
    if (!m.Extra.empty()) m.Extra += ' ';
    m.Extra += std::string(1, e.Typed) + "@" + std::to_string(e.Before);
  }
  return m;
}

TEST(ScoreCopy, AlignsTheCopyWithTheGroups) {
  struct Case {
    const char* Name;
    std::vector<std::string> Groups;
    std::string Copy;  // as typed
    Marks Want;
    int Percent;
  };
  // Percent is right over sent, rounded: the missed group leaves 10 of 15, so 67, and five right
  // of six give 83. Extra characters do not lower it, and neither do blanks, which are not scored
  // wherever they stand.
  const Case cases[] = {
      {"identical", {"abcde", "fghij"}, "abcde fghij", {"RRRRRRRRRR", "", ""}, 100},
      {"one wrong", {"abcde", "fghij"}, "abxde fghij", {"RRWRRRRRRR", "x", ""}, 90},
      {"one missed", {"abcde", "fghij"}, "abde fghij", {"RRMRRRRRRR", "", ""}, 90},
      {"one extra", {"abcde", "fghij"}, "abcxde fghij", {"RRRRRRRRRR", "", "x@2"}, 100},
      {"extra before the first", {"abcde"}, "xabcde", {"RRRRR", "", "x@-1"}, 100},
      {"a whole group missed",
       {"abcde", "fghij", "klmno"},
       "abcde klmno",
       {"RRRRRMMMMMRRRRR", "", ""},
       67},
      {"a missed group beside a like one",
       {"eeeee", "eeese", "sssss"},
       "eeeee sssss",
       {"RRRRRMMMMMRRRRR", "", ""},
       67},
      {"an empty copy", {"abcde"}, "", {"MMMMM", "", ""}, 0},
      {"blanks only", {"abcde"}, " \n\t ", {"MMMMM", "", ""}, 0},
      {"separators and capitals",
       {"abcde", "fghij"},
       "  ABCDE\r\n\r\n   fGhIj  ",
       {"RRRRRRRRRR", "", ""},
       100},
      {"no separators typed", {"abcde", "fghij"}, "abcdefghij", {"RRRRRRRRRR", "", ""}, 100},
      {"a separator too many", {"abcde"}, "ab cde", {"RRRRR", "", ""}, 100},
      {"a separator misplaced", {"abc", "de"}, "ab cde", {"RRRRR", "", ""}, 100},
      {"prosign notations and signs",
       {"a\xA7"
        "b$c",
        "\\@*"},
       "A<ka>b<SK>c <Bk>@<IRR>",
       {"RRRRRRRR", "", ""},
       100},
      {"a sign for another sign", {"\xA7$"}, "$$", {"WR", "$", ""}, 50},
      {"a lone bracket is a character", {"ab"}, "a<b", {"RR", "", "<@0"}, 100},
      {"wrong and extra at once", {"abc", "def"}, "axc ddef", {"RWRRRR", "x", "d@2"}, 83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const CopyScore s = ScoreCopy(c.Groups, PrepareCopy(c.Copy, CodePage::Cp1252));
    const Marks got = MarksOf(s);
    EXPECT_EQ(got.What, c.Want.What);
    EXPECT_EQ(got.Typed, c.Want.Typed);
    EXPECT_EQ(got.Extra, c.Want.Extra);
    EXPECT_EQ(s.RightPercent(), c.Percent);
    // Each sent character carries exactly one mark, so the three counts add up to the sent ones;
    // extras stay outside this sum.
    EXPECT_EQ(s.Right + s.Wrong + s.Missed, static_cast<int>(s.Sent.size()));
  }
}

TEST(ScoreCopy, NamesTheCopyCharacterOfEachSentOne) {
  // The indices count in the prepared copy, where the two blanks take one place: a is at 0, c at
  // 1, the blank at 2, the extra x at 3, d at 4. The missed b has -1.
  const CopyScore s = ScoreCopy({"abc", "de"}, PrepareCopy("ac  xde", CodePage::Cp1252));
  EXPECT_EQ(s.CopyIndex, (std::vector<int>{0, -1, 1, 4, 5}));
}

TEST(FoldCapital, FollowsTheLanguage) {
  struct Case {
    char In;
    CodePage Cp;
    char Want;
  };
  // One fixed step of 0x20 would not do: 0xD7 lies among the capitals of Cp1252 but is a sign, and
  // 0xDF folds in Cp1251 and not in Cp1252.
  const Case cases[] = {
      {'A', CodePage::Cp1252, 'a'},       {'\xC4', CodePage::Cp1252, '\xE4'},  // Ä ä
      {'\xD7', CodePage::Cp1252, '\xD7'}, {'\xDF', CodePage::Cp1252, '\xDF'},  // × ß
      {'I', CodePage::Cp1252, 'i'},       {'I', CodePage::Cp1254, '\xFD'},     // ı
      {'\xDD', CodePage::Cp1254, 'i'},    {'\xDE', CodePage::Cp1254, '\xFE'},  // Ş ş
      {'\xC0', CodePage::Cp1251, '\xE0'}, {'\xDF', CodePage::Cp1251, '\xFF'},  // А а, Я я
      {'\xA8', CodePage::Cp1251, '\xB8'}, {'?', CodePage::Cp1251, '?'},        // Ё ё
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.In)));
    EXPECT_EQ(FoldCapital(c.In, c.Cp), c.Want);
  }
}

TEST(SentGroups, SplitsTheRunByItsGroupLengths) {
  const std::string keys = "abcdef";
  // [0] unused; six characters in groups of 2, 3 and a last one cut short by the run's end.
  const std::vector<int> seq = {0, 1, 2, 3, 4, 5, 6};
  const std::uint8_t lens[] = {0, 2, 3, 4};
  EXPECT_EQ(SentGroups(keys, seq, lens, 6), (std::vector<std::string>{"ab", "cde", "f"}));
  // A character without a key was not sent.
  const std::vector<int> withHole = {0, 1, 0, 3};
  // The hole still takes its place in the first group of two, so that group holds a alone and c
  // opens the next.
  EXPECT_EQ(SentGroups(keys, withHole, lens, 3), (std::vector<std::string>{"a", "c"}));
}

TEST(RunTally, CountsEachCharacterAskedWrongAndConfused) {
  RunTally t;
  for (char c : std::string("aabca")) t.Asked(c);
  t.Wrong('a', 'b');
  t.Wrong('a', 'b');
  t.Wrong('c', 'a');
  t.Wrong('c', 'e');               // a second wrong click on the c asked once
  t.Wrong('z', 'a');               // never asked: no tally, only the confusion
  t.Copy(ScoreCopy({"de"}, "x"));  // d missed, e wrong (x)
  using C = RunTally::Counts;
  // c was asked once and clicked wrong twice, yet counts one wrong; the confusions below keep both
  // clicks.
  const std::map<char, C> want = {
      {'a', C{3, 2}}, {'b', C{1, 0}}, {'c', C{1, 1}}, {'d', C{1, 1}}, {'e', C{1, 1}}};
  EXPECT_EQ(t.Chars(), want);
  // The missed d is absent, as nothing was typed in its stead.
  const std::map<std::pair<char, char>, int> confused = {
      {{'a', 'b'}, 2}, {{'c', 'a'}, 1}, {{'c', 'e'}, 1}, {{'e', 'x'}, 1}, {{'z', 'a'}, 1}};
  EXPECT_EQ(t.Confusions(), confused);
}

}  // namespace
}  // namespace velu::trainlog
