/*
 * Checks how the character groups of a writing run are drawn, how long their dits and gaps last,
 * and which step comes next while a run goes on and after it closes. For the draws, a Draw holds
 * the input, its Run seeds a fresh generator and passes both to MakeGroups, and CharsOf turns the
 * key positions that come back into letters. Rules that must hold for every draw are tried over
 * many seeds, with loose bounds where only a frequency can be tested. The timing and step
 * functions depend on their arguments alone, so tables of inputs and expected results cover them
 * without a clock or a window.
 */
#include "runs/writing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace velu::runs {
namespace {

// A keyboard of letters and signs; "x" and "z" have no key.
constexpr std::string_view kKeys = "abcdefghijklmnopqrstuvw+\xA7$*";
// Also holds the letters that have no key. Selections are positions in this list, while a drawn
// run holds positions in kKeys; the two agree up to "w" and differ from there on, so one must not
// be used for the other.
constexpr std::string_view kCharList = "abcdefghijklmnopqrstuvwxyz+\xA7$*";

// RunSeq counts from 1 and its entry 0 is skipped. Its values are key positions that also count
// from 1: a 3 reads kKeys[2], "c". A position of 0 or less shows as "?", so a character without a
// key stands out in the comparisons instead of reading before the start of kKeys.
std::string CharsOf(const Groups& g) {
  std::string s;
  for (std::size_t i = 1; i < g.RunSeq.size(); ++i)
    s += g.RunSeq[i] > 0 ? kKeys[g.RunSeq[i] - 1] : '?';
  return s;
}

// In keeps the address of this object's own Selected, so a copied Draw would still look at the
// selection of the one it was copied from. The tests therefore build each Draw in place and change
// it there.
struct Draw {
  std::array<bool, course::kMaxChars + 1> Selected{};
  GroupInput In;
  explicit Draw(std::string_view lekt, int n = 50) {
    In.n = n;
    In.LektChars = lekt;
    In.CharList = kCharList;
    In.CharSelected = &Selected;
    In.KeyString = kKeys;
    // Groups of five: the usual 50 characters make 10 groups.
    In.GroupCount = n / 5;
  }
  // Marks are added to those already set; nothing here clears an earlier selection.
  void Select(std::string_view chars) {
    for (const char c : chars) Selected[course::PosIn(c, kCharList)] = true;
  }
  // The generator is new on each call, so a seed named in a failure message brings back the same
  // draw, whatever ran before it.
  Groups Run(unsigned seed) const {
    std::mt19937 rng(seed);
    return MakeGroups(In, rng);
  }
};

TEST(WritePool, TheEndSignAndTheThreeAfterItAreLeftOut) {
  struct Case {
    const char* lekt;
    const char* pool;
  };
  // The cut goes by position, not by which characters follow: "+abcd" loses "abc" although they
  // are letters, and only "d" is left. Where fewer than three follow the end sign, the cut stops
  // at the end of the text.
  const Case cases[] = {
      {"etan", "etan"},
      {"etan+\xA7$*io", "etanio"},
      {"etan+\xA7", "etan"},
      {"+abcd", "d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lekt);
    EXPECT_EQ(WritePool(c.lekt), c.pool);
  }
}

TEST(MakeGroups, NormalDrawsTheWholePoolAndNoCharacterFollowsItself) {
  // A pool that holds "a" twice still never gives "aa".
  Draw d("abcaa+\xA7$*");
  std::map<char, int> seen;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    const Groups g = d.Run(seed);
    const std::string s = CharsOf(g);
    ASSERT_EQ(s.size(), 50u);
    EXPECT_FALSE(g.NormalSelected);
    EXPECT_EQ(g.Missing, "");
    // The first character has no predecessor, so the comparison starts with the second while the
    // count takes in all of them.
    for (std::size_t i = 0; i < s.size(); ++i) {
      ++seen[s[i]];
      if (i > 0) {
        ASSERT_NE(s[i], s[i - 1]) << s;
      }
    }
  }
  // A "?" from CharsOf would be a fourth entry, so this also shows that every drawn position had a
  // key.
  EXPECT_EQ(seen.size(), 3u);  // a, b, c; none of the signs
  // 200 runs of 50 make 10,000 characters. As "a" never follows itself it fills at most half of
  // them, which leaves 5000 or more for "b" and "c"; the bound of 2000 leaves room for chance.
  for (const auto& [c, count] : seen) EXPECT_GT(count, 2000) << c;
}

// Twice is set and "a" and "b" are selected, yet the run with new characters is drawn as a normal
// one and says so in NormalSelected. "r" and "s" fill the first two groups, and they count towards
// the 50 characters.
TEST(MakeGroups, TheNewCharactersComeFirstAsGroupsOfFiveInNormalMode) {
  Draw d("abcdefrs");
  d.In.NewChars = "rs";
  d.In.Intro = true;
  d.In.Mode = GroupMode::Twice;
  d.Select("ab");
  for (unsigned seed = 1; seed <= 50; ++seed) {
    const Groups g = d.Run(seed);
    const std::string s = CharsOf(g);
    ASSERT_EQ(s.size(), 50u);
    EXPECT_EQ(s.substr(0, 10), "rrrrrsssss");
    EXPECT_TRUE(g.NormalSelected);
    // Index 10 is the first character drawn after the introduction. Starting at 11 leaves its
    // comparison with the last introduced "s" out, and the wanted repeats in the first ten as
    // well.
    for (std::size_t i = 11; i < s.size(); ++i) ASSERT_NE(s[i], s[i - 1]) << s;  // no x2
  }
}

TEST(MakeGroups, x2GivesASelectedCharacterTwiceInARow) {
  Draw d("abcdef");
  d.In.Mode = GroupMode::Twice;
  d.Select("ab");
  int doubled = 0;
  for (unsigned seed = 1; seed <= 100; ++seed) {
    const std::string s = CharsOf(d.Run(seed));
    ASSERT_EQ(s.size(), 50u);
    // Walks the text in stretches of equal characters. A stretch of a selected one must be exactly
    // 2 long, so a third or fourth in a row fails too: the pair must be followed by another
    // character.
    std::size_t i = 0;
    while (i < s.size()) {
      std::size_t run = 1;
      while (i + run < s.size() && s[i + run] == s[i]) ++run;
      const bool selected = s[i] == 'a' || s[i] == 'b';
      // A selected character drawn last has no room for its second time.
      if (selected && i + run < s.size()) {
        ASSERT_EQ(run, 2u) << s << " at " << i;
      }
      if (!selected) {
        ASSERT_EQ(run, 1u) << s << " at " << i;
      }
      doubled += selected && run == 2;
      i += run;
    }
  }
  // If the six characters come up evenly, a third of the draws are doubled, which makes about 12
  // pairs in a run and 1250 in 100 runs. The bound only has to show that doubling happens often.
  EXPECT_GT(doubled, 500);
}

TEST(MakeGroups, OnlyNeedsThreeSelectedCharactersElseNormal) {
  struct Case {
    const char* selected;
    bool normal;
    const char* chars;  // what the run may hold
  };
  const Case cases[] = {
      {"", true, "abcdef"},
      {"be", true, "abcdef"},
      {"bef", false, "bef"},
      {"abcdef", false, "abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    Draw d("abcdef");
    d.In.Mode = GroupMode::Only;
    d.Select(c.selected);
    // The set sorts what all 20 runs held, so its text can be compared with the alphabetical chars
    // of the case. Equality asks for both: nothing outside the pool, and every character of it
    // drawn at least once.
    std::set<char> all;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      const Groups g = d.Run(seed);
      EXPECT_EQ(g.NormalSelected, c.normal);
      for (const char ch : CharsOf(g)) all.insert(ch);
    }
    EXPECT_EQ(std::string(all.begin(), all.end()), c.chars);
  }
}

// "x" stands twice in the lesson and again among the new characters, but Missing names it once.
// With no new character left to introduce, the run still reaches its 50 characters, all from "a",
// "b" and "c".
TEST(MakeGroups, CharactersWithoutAKeyAreLeftOutAndNamedOnce) {
  Draw d("axbzcx");
  d.In.NewChars = "xz";
  d.In.Intro = true;
  const Groups g = d.Run(7);
  EXPECT_EQ(g.Missing, "xz");
  const std::string s = CharsOf(g);
  ASSERT_EQ(s.size(), 50u);
  EXPECT_EQ(s.find_first_not_of("abc"), std::string::npos) << s;
}

// With a single character in the pool the rule against repeats has to give way, or the run could
// not be filled. The pool can run empty because the end sign cuts it away or because no character
// has a key; RunSeq then has not even its unused entry 0.
TEST(MakeGroups, APoolOfOneRepeatsAndAnEmptyPoolDrawsNothing) {
  const Groups one = Draw("a+bcd").Run(1);
  EXPECT_EQ(CharsOf(one), std::string(50, 'a'));
  EXPECT_TRUE(Draw("+abc").Run(1).RunSeq.empty());
  EXPECT_TRUE(Draw("xz").Run(1).RunSeq.empty());
  // "Nur" with three selected characters, none of them in the lesson.
  Draw d("abc");
  d.In.Mode = GroupMode::Only;
  d.Select("rst");
  EXPECT_TRUE(d.Run(1).RunSeq.empty());
}

// Lengths are in units of 1/11025 s. The duration is rounded to whole seconds first, halves to
// even, and the division by the dits then drops its fraction: 12 x 11025 / 113 is 1170.8 and gives
// 1170.
TEST(RealDitLen, TheRunLastsAsLongAsItsCharactersTakeAtTheSpeed) {
  struct Case {
    int n;
    const char* pattern;  // every character's
    int groups, speed, ditLen;
  };
  const Case cases[] = {
      // 50 characters at 60 Bpm: 50 s over 50 x 5 + 49 x 3 + 9 x 4 = 433 dits.
      {50, "-.", 10, 60, 50 * 11025 / 433},
      {50, ".", 10, 150, 20 * 11025 / (50 + 147 + 36)},
      // 12.5 s rounds to 12, 17.5 s to 18.
      {25, ".", 5, 120, 12 * 11025 / (25 + 72 + 16)},
      {35, ".", 7, 120, 18 * 11025 / (35 + 102 + 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const std::vector<std::string_view> patterns(c.n, c.pattern);
    EXPECT_EQ(RealDitLen(patterns, c.groups, c.speed), c.ditLen);
  }
}

TEST(GroupGapMs, SevenDitsBetweenGroupsAtSpacing10) {
  struct Case {
    int spacing, ditLen, ms;
  };
  // The dits in the rows fit 0.7 x spacing - 3, that is 7 - 3 = 4 at spacing 10 and 42 - 3 = 39 at
  // 60. Fractions of a millisecond are dropped, 399.8 to 399. The row of 216 ms is the delicate
  // one: 5.4 has no exact binary value, and a product a hair below 216 would be cut to 215.
  const Case cases[] = {
      {10, 1102, 399},                     // 4 dits of 99.95 ms
      {30, 1102, 1799},                    // 18 dits
      {12, 1102, 539},                     // 5.4 dits
      {10, 441, 160},     {12, 441, 216},  // 5.4 dits of exactly 40 ms
      {60, 11025, 39000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    EXPECT_EQ(GroupGapMs(c.spacing, c.ditLen), c.ms);
  }
}

TEST(DrawGroupLens, FiveOrOneToNine) {
  std::array<std::uint8_t, kMaxGroups + 1> lens{};
  std::mt19937 rng(3);
  DrawGroupLens(lens, false, rng);
  for (int i = 1; i <= kMaxGroups; ++i) ASSERT_EQ(lens[i], 5);
  std::set<int> seen;
  // Overwrites the fives of the first call. The set must hold all nine lengths and no other, which
  // rests on the fixed seed and on there being enough groups to draw them.
  DrawGroupLens(lens, true, rng);
  for (int i = 1; i <= kMaxGroups; ++i) seen.insert(lens[i]);
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(GroupSeparator, FiveGroupsALineOrOneRunningLine) {
  for (const bool random : {false, true}) {
    SCOPED_TRACE(random);
    std::string memo;
    int LineGroups = 1;
    for (char c = 'a'; c <= 'l'; ++c) {
      if (c > 'a') {
        // Counted up before the call, so the separator is asked for with the number of the group
        // about to be written, 2 for the "b" group. None is asked for before the first group or
        // after the last.
        ++LineGroups;
        memo += GroupSeparator(random, LineGroups);
      }
      memo += std::string(random ? 2 : 5, c);
    }
    EXPECT_EQ(memo, random ? "aa bb cc dd ee ff gg hh ii jj kk ll"
                           : "aaaaa   bbbbb   ccccc   ddddd   eeeee\n"
                             "fffff   ggggg   hhhhh   iiiii   jjjjj\n"
                             "kkkkk   lllll");
  }
}

// One character in two minutes is 0.5 and gives 0, three are 1.5 and give 2. A duration of 0 gives
// 0 instead of a division by zero.
TEST(CharsPerMinute, RoundedHalvesToEven) {
  EXPECT_EQ(CharsPerMinute(50, 50'000), 60);
  EXPECT_EQ(CharsPerMinute(1, 120'000), 0);
  EXPECT_EQ(CharsPerMinute(3, 120'000), 2);
  EXPECT_EQ(CharsPerMinute(10, 0), 0);
}

TEST(NextFrameStep, CountdownSignsAndGroups) {
  using enum FrameStep;
  struct Case {
    bool timerBox = false;
    int RunStep = 1;
    int FrameSigns = -1;
    int shown = 5;
    bool stopped = false;
    FrameStep step;
  };
  // In these rows FrameSigns is 1 while the start sign is due, 0 when only the end sign is left
  // and -1 without signs. The countdown goes on while shown is above 1 and goes before the start
  // sign; at RunStep 52 the timer box no longer matters. A stop wins over both the countdown and
  // the start sign.
  const Case cases[] = {
      {.timerBox = true, .RunStep = 1, .FrameSigns = -1, .shown = 5, .step = Countdown},
      {.timerBox = true, .RunStep = 1, .FrameSigns = -1, .shown = 2, .step = Countdown},
      {.timerBox = true, .RunStep = 1, .FrameSigns = -1, .shown = 1, .step = CountdownOver},
      {.timerBox = true, .RunStep = 1, .FrameSigns = 1, .shown = 1, .step = CountdownOver},
      {.RunStep = 1, .FrameSigns = 1, .shown = 5, .step = StartSign},
      {.RunStep = 1, .FrameSigns = 0, .shown = 5, .step = GroupsBegin},
      {.RunStep = 51, .FrameSigns = 0, .shown = 5, .step = EndSign},
      {.RunStep = 52, .FrameSigns = -1, .shown = 5, .step = Groups},
      {.timerBox = true, .RunStep = 52, .FrameSigns = -1, .shown = 5, .step = Groups},
      {.RunStep = 1, .FrameSigns = 1, .shown = 5, .stopped = true, .step = Stopped},
      {.timerBox = true,
       .RunStep = 1,
       .FrameSigns = -1,
       .shown = 3,
       .stopped = true,
       .step = Stopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timerBox << " " << c.RunStep << " " << c.FrameSigns << " "
                                    << c.shown << " " << c.stopped);
    EXPECT_EQ(NextFrameStep(c.timerBox, c.RunStep, c.FrameSigns, c.shown, c.stopped), c.step);
  }
}

TEST(NextGroupStep, CharactersGroupsBlocksAndTheEnd) {
  struct Case {
    GroupStepInput in;
    GroupStep step;
  };
  GroupStepInput base;
  base.WriteTotal = 50;
  // Works on a copy, so each row differs from base only in the fields it sets.
  const auto with = [&base](auto change) {
    GroupStepInput in = base;
    change(in);
    return in;
  };
  // RunStep and RunRepeat number the character due next: at 5 the fifth of a group is still to
  // come, at 6 the group is complete. In the same way 50 of 50 still sends, and 51 is past the
  // end.
  const Case cases[] = {
      {base, GroupStep::Char},
      {with([](auto& in) { in.RunRepeat = 5; }), GroupStep::Char},
      {with([](auto& in) { in.RunRepeat = 6; }), GroupStep::GroupEnd},
      {with([](auto& in) { in.RunRepeat = 2, in.GroupLen = 1; }), GroupStep::GroupEnd},
      {with([](auto& in) { in.RunStep = 50; }), GroupStep::Char},
      // After the last character: the end sign, unless the countdown replaced the signs.
      {with([](auto& in) { in.RunStep = 51, in.FrameSigns = 0; }), GroupStep::EndSign},
      {with([](auto& in) { in.RunStep = 51, in.FrameSigns = 0, in.TimerBox = true; }),
       GroupStep::Finish},
      {with([](auto& in) { in.RunStep = 52, in.FrameSigns = -1; }), GroupStep::Finish},
      {with([](auto& in) { in.RunStep = 251, in.WriteTotal = 250, in.Continuous = true; }),
       GroupStep::BlockEnd},
      // A stopped check pass ends at its next step, the end sign left out.
      {with([](auto& in) { in.RunActive = false, in.RepeatPass = true, in.FrameSigns = 0; }),
       GroupStep::Finish},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(NextGroupStep(cases[i].in), cases[i].step);
  }
}

TEST(AfterGroup, GroupsBlocksAndTheEndOfTheRun) {
  struct Case {
    const char* what;
    GroupStepInput in;
    // Left out where nothing is to be done, as while a group is still being sent.
    GroupsEndStep step = {};
  };
  // Several flags can be set at once. When the last group completes the run, the end of the run
  // goes first and EndGroup stays unset, whereas a block of continuous sending ends its group and
  // begins the next. A stopped check pass only finishes, with no speed shown, even if its last
  // character was sent.
  const Case cases[] = {
      {.what = "a character is due", .in = {.RunStep = 3, .RunRepeat = 3, .WriteTotal = 50}},
      {.what = "the group is complete",
       .in = {.RunStep = 6, .RunRepeat = 6, .WriteTotal = 50},
       .step = {.EndGroup = true, .NextGroup = true, .NextOnTimer = true}},
      {.what = "the end sign follows the last group",
       .in = {.RunStep = 51, .RunRepeat = 6, .WriteTotal = 50, .FrameSigns = 0},
       .step = {.ShowSpeed = true, .EndSign = true, .NextOnTimer = true}},
      {.what = "the run ends without the signs",
       .in = {.RunStep = 51, .RunRepeat = 6, .WriteTotal = 50, .FrameSigns = -1},
       .step = {.ShowSpeed = true, .Finish = true}},
      {.what = "the countdown replaced the signs",
       .in = {.RunStep = 51, .RunRepeat = 6, .WriteTotal = 50, .TimerBox = true, .FrameSigns = 0},
       .step = {.ShowSpeed = true, .Finish = true}},
      {.what = "a block of continuous sending is out",
       .in = {.RunStep = 251, .RunRepeat = 6, .WriteTotal = 250, .Continuous = true},
       .step = {.ShowSpeed = true,
                .EndGroup = true,
                .NewBlock = true,
                .NextGroup = true,
                .NextOnTimer = true}},
      {.what = "a check pass stopped by the learner",
       .in = {.RunStep = 12,
              .RunRepeat = 2,
              .WriteTotal = 50,
              .RunActive = false,
              .RepeatPass = true,
              .FrameSigns = 0},
       .step = {.Finish = true}},
      {.what = "a stopped check pass after its last character",
       .in = {.RunStep = 51,
              .RunRepeat = 6,
              .WriteTotal = 50,
              .RunActive = false,
              .RepeatPass = true},
       .step = {.Finish = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AfterGroup(c.in), c.step);
  }
}

// Closing the memo opens Weiter at the frontier, except after the run that brought the new
// characters, and, with typed copy, below the pass mark.
TEST(AfterWritingClosed, WeiterOpensWhenTheRunCounts) {
  struct Case {
    const char* what;
    WritingClosedInput in;
    WritingClosedStep step;
  };
  // The mark itself passes: 90 opens at 90, 89 does not. A pending introduction outweighs even 100
  // percent right. Behind the frontier there is neither an opening nor a hint, however the copy
  // turned out.
  const Case cases[] = {
      {"paper copy", {.AtFrontier = true}, {.OpenWeiter = true}},
      {"behind the frontier", {}, {}},
      {"past the last lesson", {.AtFrontier = true, .InCourse = false}, {}},
      {"the new characters' run",
       {.IntroPending = true, .AtFrontier = true, .RightPercent = 100},
       {.Hint = WeiterHint::NextRunCounts}},
      {"the new characters' run behind the frontier", {.IntroPending = true}, {}},
      {"copy at the mark",
       {.AtFrontier = true, .RightPercent = 90, .PassMark = 90},
       {.OpenWeiter = true}},
      {"copy below the mark",
       {.AtFrontier = true, .RightPercent = 89, .PassMark = 90},
       {.Hint = WeiterHint::BelowPassMark}},
      {"copy below the mark behind the frontier", {.RightPercent = 10}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AfterWritingClosed(c.in), c.step);
  }
}

}  // namespace
}  // namespace velu::runs
