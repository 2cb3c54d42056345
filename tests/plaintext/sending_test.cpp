/*
 * Pins down how a text becomes the string that is sent and how a run then walks through it.
 * PrepareSendText turns the lines into one string of keys, and NextTextStep reads such a string by
 * the number of the run step. ExamSpelling, ProsignNotation and ProsignChars rewrite strings for
 * reading or typing, and WidenToNotations keeps a selection from cutting a bracketed notation in
 * two. The strings hold code page bytes, so an umlaut is one char and positions count bytes.
 */
#include "plaintext/sending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velu::plaintext {
namespace {

// A German keyboard: letters, umlauts, ch, ß, digits, signs and the prosigns.
const std::string kKeys =
    "1234567890\xDF?qwertzuiop\xFC+asdfghjkl\xF6\xE4#yxcvbnm,.-/=():\"'\xA7$\\@*";

// A line end counts as a space before runs of spaces shrink to one: "73 " and "  gl" meet with
// four spaces between them and give "73 gl ". Text that isn't empty ends in one space, which
// NextTextStep relies on. Only ASCII capitals become small, so \xC4 is dropped although \xE4 is a
// key.
TEST(PrepareSendText, SmallLettersSingleSpacesAndOnlyKeys) {
  struct Case {
    const char* Name;
    std::vector<std::string> Lines;
    std::string Sent;
  };
  const Case cases[] = {
      {"capitals as small letters, a line end as one space",
       {"CQ DE DK0VLU", "PSE K"},
       "cq de dk0vlu pse k "},
      {"two spaces as one", {"gm  om"}, "gm om "},
      {"spaces at a line's end and start", {"73 ", "  gl"}, "73 gl "},
      {"a capital umlaut has no key; small ones and signs stay",
       {"\xC4pfel \xFC\xDF \xA7$*"},
       "pfel \xFC\xDF \xA7$* "},
      {"characters without a key dropped", {"a_b[c]~%d"}, "abcd "},
      {"the empty text", {}, ""},
      {"a leading space is kept as a pause", {" ab"}, " ab "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PrepareSendText(c.Lines, kKeys), c.Sent);
  }
}

TEST(ExamSpelling, WritesOutTheGermanLetters) {
  // The b and e after an escape are written as \x62 and \x65 because a hex escape takes every hex
  // digit that follows it. The # is the key for ch.
  EXPECT_EQ(ExamSpelling("\xFC\x62\x65r gr\xF6\xDF\x65 b\xE4#e "), "ueber groesse baeche ");
  EXPECT_EQ(ExamSpelling("cq de dk0vlu "), "cq de dk0vlu ");
}

TEST(ProsignNotation, SignsAndNotationsBothWays) {
  struct Case {
    std::string Signs;
    std::string Memo;
  };
  const Case cases[] = {
      {"\xA7 cq de x $", "<KA> cq de x <SK>"},
      {"a\\b@c*d#", "a<BK>b<AS>c<IRR>d#"},
      {"**", "<IRR><IRR>"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Memo);
    EXPECT_EQ(ProsignNotation(c.Signs), c.Memo);
    EXPECT_EQ(ProsignChars(c.Memo), c.Signs);
  }
  // What the learner may type into the memo: lone brackets and unknown notations stay.
  EXPECT_EQ(ProsignChars("a<b > <XY> <KA <<KA>>"), "a<b > <XY> <KA <\xA7>");
}

// A Selection is a start and a length. {10, 10} covers 10 up to 20, which starts inside <IRR> (8
// to 13) and ends inside <SK> (17 to 21), so it widens to 8 up to 21, or {8, 13}. An empty
// selection stays empty even inside a notation.
TEST(WidenToNotations, EndsInsideANotationMoveToItsEdges) {
  const std::string memo = "<KA> cq <IRR> de <SK>";
  struct Case {
    const char* Name;
    std::string Memo;
    Selection In;
    Selection Out;
  };
  const Case cases[] = {
      {"begins after the < of <KA>", memo, {1, 6}, {0, 7}},
      {"ends in <S of <SK>", memo, {14, 5}, {14, 7}},
      {"both ends inside", memo, {10, 10}, {8, 13}},
      {"inside one notation only", memo, {2, 1}, {0, 4}},
      {"whole notations stay", memo, {8, 5}, {8, 5}},
      {"no notation touched", memo, {5, 2}, {5, 2}},
      {"a lone > at the memo's start", "> ab", {0, 3}, {0, 3}},
      {"a lone < at the memo's end", "ab <", {1, 3}, {1, 3}},
      {"a lone < before a notation", "a<b <KA>", {1, 5}, {1, 7}},
      {"past the memo's end", "ab <KA", {2, 10}, {2, 4}},
      {"an empty selection", memo, {3, 0}, {3, 0}},
      {"ends just before a notation", "ab<SK>c", {0, 2}, {0, 2}},
      {"ends after the < of a notation", "ab<SK>c", {0, 3}, {0, 6}},
      {"begins just after a notation", "ab<SK>c", {6, 1}, {6, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(WidenToNotations(c.Memo, c.In), c.Out);
  }
}

TEST(LoopPauseMs, TenWordPauses) {
  // At spacing 10 the word pause is 4 dits, which with the 3 of the letter gap makes 7.
  EXPECT_EQ(WordPauseMs(1102, 10), 399);
  // Ten times the whole milliseconds of the word pause: 10 * 399.
  EXPECT_EQ(LoopPauseMs(1102, 10), 3990);
  EXPECT_EQ(LoopPauseMs(882, 12), 4320);
}

TEST(ReachedSpeed, CharactersPerMinuteRoundedHalfToEven) {
  struct Case {
    int Chars;
    std::int64_t Ms;
    int Speed;
  };
  // Chars * 60000 / Ms, so 7 in 60001 ms is just under 7 and rounds up to it. A time of 0 gives 0
  // instead of a division.
  const Case cases[] = {{30, 60000, 30}, {30, 30000, 60}, {1, 120000, 0},  // 0.5 to even
                        {3, 120000, 2},                                    // 1.5 to even
                        {7, 60001, 7},   {0, 5000, 0},    {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Chars << " in " << c.Ms);
    EXPECT_EQ(ReachedSpeed(c.Chars, c.Ms), c.Speed);
  }
}

TEST(NextTextStep, LeadInCharactersWordPausesAndTheClosingSpaceUnsent) {
  const std::string text = "ab \xA7 ";
  using K = TextStep::Kind;
  struct Case {
    int RunStep;
    TextStep Step;
  };
  // Step 0 is the lead-in and step n handles text[n - 1], so the closing space at index 4 comes up
  // as step 5 and ends the run. The last field is the key's place in kKeys counted from 1, with 0
  // for steps that play nothing.
  const Case cases[] = {
      {0, {K::Pause, false, ' ', 0}},  // the lead-in
      {1, {K::Play, true, 'a', static_cast<int>(kKeys.find('a')) + 1}},
      {2, {K::Play, false, 'b', static_cast<int>(kKeys.find('b')) + 1}},
      {3, {K::Pause, false, ' ', 0}},
      {4, {K::Play, false, '\xA7', static_cast<int>(kKeys.find('\xA7')) + 1}},
      {5, {K::End, false, ' ', 0}},
      {100000, {K::End, false, ' ', 0}},  // a replay stopped by the learner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.RunStep);
    EXPECT_EQ(NextTextStep(text, c.RunStep, kKeys), c.Step);
  }
  EXPECT_EQ(NextTextStep("", 0, kKeys).What, K::End);
}

}  // namespace
}  // namespace velu::plaintext
