/*
 * Checks the decisions of the exercise runs as plain functions: a state or some numbers go in, and
 * the next step, hint, text, sequence or layout comes out. Most tests are tables whose rows name
 * only the fields that matter and leave the others at their defaults. The random draws are tested
 * by the rules they must keep over many seeds, not by fixed sequences. No test depends on another.
 */
#include "runs/runlogic.h"

#include <gtest/gtest.h>

#include <map>

using namespace velu::runs;

TEST(AfterSound, EachActivityGoesOnItsOwnWay) {
  struct Case {
    const char* what;
    DoneState state;
    DoneStep next;
  };
  // The rows also fix which state wins when several are set. Plain text and the Test key go before
  // a running exercise, and an error replay goes before the click test, so with RunActive and
  // CurUb = 3 the replay enables the timer where the click test unlocks the panels.
  const Case cases[] = {
      {.what = "idle", .state = {.CurUb = 2}, .next = {.UnlockPanels = true}},
      {.what = "idle in exercise 4", .state = {.CurUb = 4}, .next = {.UnlockPanels = true}},
      {.what = "plain text",
       .state = {.KlartextMode = true, .CurUb = 4},
       .next = {.SetGap = true, .EnableTimer = true}},
      {.what = "plain text before a run flag",
       .state = {.KlartextMode = true, .RunActive = true, .CurUb = 2},
       .next = {.SetGap = true, .EnableTimer = true}},
      {.what = "Test key",
       .state = {.TestKeyIndex = 3, .CurUb = 1},
       .next = {.SetGap = true, .EnableTimer = true}},
      {.what = "Test key during a run",
       .state = {.TestKeyIndex = 3, .RunActive = true, .CurUb = 2},
       .next = {.SetGap = true, .EnableTimer = true}},
      {.what = "presentation",
       .state = {.RunActive = true, .CurUb = 1},
       .next = {.EnableTimer = true, .DarkenBigButton = true}},
      {.what = "presentation's last sound", .state = {.CurUb = 1}, .next = {.UnlockPanels = true}},
      {.what = "hear and click", .state = {.CurUb = 2}, .next = {.UnlockPanels = true}},
      {.what = "click test",
       .state = {.RunActive = true, .CurUb = 3},
       .next = {.UnlockPanels = true}},
      {.what = "replay in exercise 2",
       .state = {.ErrorReplay = true, .CurUb = 2},
       .next = {.EnableTimer = true}},
      {.what = "replay in exercise 3",
       .state = {.RunActive = true, .ErrorReplay = true, .CurUb = 3},
       .next = {.EnableTimer = true}},
      {.what = "writing run",
       .state = {.RunActive = true, .CurUb = 4},
       .next = {.SetGap = true, .EnableTimer = true}},
      {.what = "run flag in another exercise",
       .state = {.RunActive = true, .CurUb = 5},
       .next = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole step is compared, so a flag set beyond the expected ones fails the row as well.
    EXPECT_EQ(AfterSound(c.state), c.next);
  }
}

TEST(NextPresentStep, SixPlaysPerCharacterThenTheStageClosesAndEnds) {
  using enum PresentAction;
  struct Case {
    const char* what;
    PresentState state;
    PresentStep step;
  };
  // RunStep counts the characters from 1 and RunRepeat the plays of one character from 1 to 6.
  // With three characters the sixth play of the first leads to step 2, repeat 1. The sixth play of
  // the third still sounds but leads to step 4, repeat 7, and a step beyond NewCount then yields
  // Finish. Waiting and lighting up leave both counters alone, so they use up no play.
  const Case cases[] = {
      {.what = "a sound still plays",
       .state = {.WavePlaying = true,
                 .NewCount = 3,
                 .RunStep = 2,
                 .RunRepeat = 4,
                 .RunActive = true,
                 .Lit = true},
       .step = {.Action = Wait, .RunStep = 2, .RunRepeat = 4}},
      {.what = "the button is dark between two plays",
       .state = {.NewCount = 3, .RunStep = 2, .RunRepeat = 4, .RunActive = true},
       .step = {.Action = LightUp, .RunStep = 2, .RunRepeat = 4}},
      {.what = "the first play",
       .state = {.NewCount = 3, .RunStep = 1, .RunRepeat = 1, .RunActive = true, .Lit = true},
       .step = {.Action = Pause, .Play = true, .RunStep = 1, .RunRepeat = 2}},
      {.what = "the sixth play goes on to the next character",
       .state = {.NewCount = 3, .RunStep = 1, .RunRepeat = 6, .RunActive = true, .Lit = true},
       .step = {.Action = Pause, .Play = true, .RunStep = 2, .RunRepeat = 1}},
      {.what = "the last character's sixth play closes the stage",
       .state = {.NewCount = 3, .RunStep = 3, .RunRepeat = 6, .RunActive = true, .Lit = true},
       .step = {.Action = Close, .Play = true, .RunStep = 4, .RunRepeat = 7}},
      {.what = "a single new character",
       .state = {.NewCount = 1, .RunStep = 1, .RunRepeat = 6, .RunActive = true, .Lit = true},
       .step = {.Action = Close, .Play = true, .RunStep = 2, .RunRepeat = 7}},
      {.what = "the step after the closing one ends the stage without a sound",
       .state = {.NewCount = 3, .RunStep = 4, .RunRepeat = 7},
       .step = {.Action = Finish, .RunStep = 5, .RunRepeat = 8}},
      {.what = "a closed stage waits for its last sound too",
       .state = {.WavePlaying = true, .NewCount = 3, .RunStep = 4, .RunRepeat = 7},
       .step = {.Action = Wait, .RunStep = 4, .RunRepeat = 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NextPresentStep(c.state), c.step);
  }
}

TEST(ClickHintFor, XTwoAndNurChooseInTheWritingExerciseOnly) {
  using enum ClickHint;
  struct Case {
    const char* what;
    ClickHintState state;
    ClickHint hint;
  };
  // Twice and Only choose something only while CurUb is 4. In another exercise the hint leads back
  // to the normal mode, and with neither set it is ClickToHear whatever the exercise.
  const Case cases[] = {
      {.what = "Normal", .state = {.CurUb = 4}, .hint = ClickToHear},
      {.what = "Normal in exercise 2", .state = {.CurUb = 2}, .hint = ClickToHear},
      {.what = "x2", .state = {.Twice = true, .CurUb = 4}, .hint = ChooseTwice},
      {.what = "Nur", .state = {.Only = true, .CurUb = 4}, .hint = ChooseOnly},
      {.what = "x2 in exercise 3", .state = {.Twice = true, .CurUb = 3}, .hint = BackToNormal},
      {.what = "Nur in exercise 1", .state = {.Only = true, .CurUb = 1}, .hint = BackToNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ClickHintFor(c.state), c.hint);
  }
}

TEST(WrongClicksText, EachPairOnceInTheOrderOfTheClicks) {
  using Clicks = std::vector<std::pair<std::string, std::string>>;
  // The pair holds the character asked first, but the text names the clicked one first: asked d
  // and clicked u reads "u statt d".
  struct Case {
    Clicks wrong;  // asked, clicked
    std::string text;
  };
  // Equal pairs are joined at the place of their first click and get a count from two on. The pair
  // d, n stays apart from d, u although the same character was asked. The bytes C3 97 are the
  // multiplication sign in UTF-8.
  const Case cases[] = {
      {{}, ""},
      {{{"d", "u"}, {"t", "e"}}, "u statt d, e statt t"},
      {{{"d", "u"}, {"t", "e"}, {"d", "u"}, {"d", "n"}},
       "u statt d (2\xC3\x97), e statt t, n statt d"},
      {{{"<KA>", "ch"}}, "ch statt <KA>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrongClicksText(c.wrong), c.text);
  }
}

TEST(PassRule, AtMostOneWrongClick) {
  EXPECT_TRUE(Passed(0));
  EXPECT_TRUE(Passed(1));
  // Two is the first count that fails, so the limit is checked from both sides.
  EXPECT_FALSE(Passed(2));
  EXPECT_FALSE(Passed(7));
}

// The rule allows an index limit + 1 times. In stage 2 with three to five characters the
// draw can come to a state where only the previous index is left (so can stage 3 with three);
// that draw goes one over.
TEST(DrawSequence, NeverTwiceInARowAndNeverAboveTheLimitOverManySeeds) {
  struct Case {
    int count, n, limit, most;
  };
  // In the rows of 50 the limit is what Ub3Limit gives, for example 50 / 7 + 1 = 8, and most is
  // then 9 by the rule of limit + 1. Rows with 7 for a limit of 5, or 19 for 17, allow the one
  // draw above that. With two characters strict alternation decides instead: 10 draws give 5 of
  // each, though the limit would admit 6.
  const Case cases[] = {{10, 2, 5, 5}, {15, 3, 5, 7},   {20, 4, 5, 7},
                        {25, 5, 5, 7}, {50, 2, 26, 25}, {50, 3, 17, 19},
                        {50, 7, 8, 9}, {50, 10, 6, 7},  {50, 41, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " of " << c.n << ", limit " << c.limit);
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
      std::mt19937 rng(seed);
      const std::vector<int> seq = DrawSequence(c.count, c.n, c.limit, rng);
      ASSERT_EQ(seq.size(), static_cast<std::size_t>(c.count));
      std::map<int, int> tally;
      for (std::size_t i = 0; i < seq.size(); ++i) {
        ASSERT_GE(seq[i], 1);
        ASSERT_LE(seq[i], c.n);
        if (i > 0) {
          ASSERT_NE(seq[i], seq[i - 1]) << "at " << i;
        }
        ++tally[seq[i]];
      }
      // The tally holds only indices that were drawn. One that never came up is no failure, since
      // the rule sets an upper bound and no lower one.
      for (const auto& [j, times] : tally) ASSERT_LE(times, c.most) << "index " << j;
    }
  }
}

TEST(DrawSequence, TwoCharactersAlternateStrictly) {
  std::mt19937 rng(7);
  const std::vector<int> seq = DrawSequence(50, 2, Ub3Limit(50, 2), rng);
  int ones = 0;
  for (std::size_t i = 1; i < seq.size(); ++i) EXPECT_NE(seq[i], seq[i - 1]);
  for (int j : seq) ones += j == 1;
  // Alternation over an even count gives 50 / 2 = 25 of each, whichever character comes first, so
  // the seed does not matter here.
  EXPECT_EQ(ones, 25);
}

// Where the rule leaves no index the draw still ends: a single character repeats, and with
// more the least drawn other than the previous one goes over the limit.
TEST(DrawSequence, ADrawWithNoIndexAllowedStillEnds) {
  std::mt19937 rng(1);
  // With one character the ban on repeating has to give way, or no second draw would be possible.
  EXPECT_EQ(DrawSequence(5, 1, 5, rng), std::vector<int>(5, 1));
  EXPECT_EQ(DrawSequence(50, 1, 51, rng).size(), 50u);
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    std::mt19937 r(seed);
    // Three indices at limit + 1 = 6 times each cover 18 draws, so the other 12 must break the
    // limit. The ban on two equal neighbours still holds for them.
    const std::vector<int> seq = DrawSequence(30, 3, 5, r);  // 30 > 3 x 6: must go over
    for (std::size_t i = 1; i < seq.size(); ++i) ASSERT_NE(seq[i], seq[i - 1]);
  }
  // With no characters to draw from the result is empty, whatever count was asked for.
  EXPECT_TRUE(DrawSequence(5, 0, 5, rng).empty());
}

TEST(Ub3Limit, CountDivPractisedPlusOne) {
  EXPECT_EQ(Ub3Limit(50, 10), 6);
  EXPECT_EQ(Ub3Limit(50, 2), 26);
  // The division drops the remainder, so more characters than draws give 0 + 1 = 1 and not a limit
  // of zero.
  EXPECT_EQ(Ub3Limit(50, 60), 1);
}

TEST(Replay3Interval, FourteenWholeMillisecondDits) {
  // The length is cut to whole milliseconds before it is multiplied: 14 * 99 = 1386, where cutting
  // only at the end would give 1399. One sample more makes 100.05 ms and so 14 * 100 = 1400.
  EXPECT_EQ(Replay3IntervalMs(1102), 1386);  // 99.95 ms: 99 whole ms
  EXPECT_EQ(Replay3IntervalMs(1103), 1400);
  EXPECT_EQ(Replay3IntervalMs(441), 14 * 40);
}

namespace {

// Where a visible icon stands, by its left edge.
IconPlace On(int left) { return {.Visible = true, .Left = left}; }
// A default place is what the layouts hold for an icon that is not shown.
constexpr IconPlace kOff{};

}  // namespace

// The order of the checks shows in rows with several flags: plain text wins over idle and over the
// check pass, and the check pass wins over the layout of exercise 4.
TEST(ArrangeStageIcons, EveryStateUnderBothMethods) {
  struct Case {
    const char* what;
    bool klangbilder = false;
    bool klartext = false;
    bool idle = false;
    bool repeat = false;
    int ub = 0;
    StageIconPlaces places;  // Auspr, Hoer, Mous, Schreib
  };
  // ImPanel 160 wide, icons 35: W/2 = 80, w/2 = 17.
  const Case cases[] = {
      {.what = "plain text",
       .klartext = true,
       .idle = true,
       .ub = 2,
       .places = {kOff, On(63), kOff, kOff}},
      {.what = "plain text, Klangbilder",
       .klangbilder = true,
       .klartext = true,
       .repeat = true,
       .ub = 4,
       .places = {kOff, On(63), kOff, kOff}},
      {.what = "idle", .idle = true, .ub = 4, .places = {On(115), On(63), On(10), kOff}},
      {.what = "idle, Klangbilder",
       .klangbilder = true,
       .idle = true,
       .ub = 1,
       .places = {kOff, On(97), On(28), kOff}},
      {.what = "check pass", .repeat = true, .ub = 4, .places = {On(85), On(40), kOff, kOff}},
      {.what = "check pass, Klangbilder",
       .klangbilder = true,
       .repeat = true,
       .ub = 4,
       .places = {On(85), On(40), kOff, kOff}},
      {.what = "exercise 1", .ub = 1, .places = {On(85), On(40), kOff, kOff}},
      {.what = "exercise 1, Klangbilder",
       .klangbilder = true,
       .ub = 1,
       .places = {kOff, On(63), kOff, kOff}},
      {.what = "exercise 2", .ub = 2, .places = {On(63), On(10), On(115), kOff}},
      {.what = "exercise 3", .ub = 3, .places = {On(63), On(10), On(115), kOff}},
      {.what = "exercise 3, Klangbilder",
       .klangbilder = true,
       .ub = 3,
       .places = {kOff, On(28), On(97), kOff}},
      {.what = "exercise 4", .ub = 4, .places = {On(63), On(10), kOff, On(115)}},
      {.what = "exercise 4, Klangbilder",
       .klangbilder = true,
       .ub = 4,
       .places = {kOff, On(28), kOff, On(97)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StageIconState s{.PanelWidth = 160,
                           .Width = {35, 35, 35, 35},
                           .Klangbilder = c.klangbilder,
                           .KlartextMode = c.klartext,
                           .IdleMode = c.idle,
                           .RepeatPass = c.repeat,
                           .CurUb = c.ub};
    const std::optional<StageIconPlaces> got = ArrangeStageIcons(s);
    // The layout may be absent, so this has to stop the test before got is dereferenced.
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.places);
  }
  // An exercise number without a layout of its own yields no places at all instead of a row of
  // hidden icons.
  EXPECT_FALSE(ArrangeStageIcons({.PanelWidth = 160, .Width = {35, 35, 35, 35}, .CurUb = 5}));
}

// Each icon is placed by its own width; the Klangbilder rows measure by Hoer's.
TEST(ArrangeStageIcons, WidthsOfTheirOwn) {
  const StageIconState idle{
      .PanelWidth = 161, .Width = {30, 36, 40, 34}, .IdleMode = true, .CurUb = 2};
  // Half of 161 is cut to 80. Auspr then stands at 80 + 30 = 110, Hoer at 80 - 18 = 62 and Mous at
  // 80 - 2 * 40 = 0, so a wide icon can reach the panel's left edge.
  EXPECT_EQ(*ArrangeStageIcons(idle), (StageIconPlaces{On(110), On(62), On(0), kOff}));
  const StageIconState kb{
      .PanelWidth = 161, .Width = {30, 36, 40, 34}, .Klangbilder = true, .CurUb = 4};
  // Hoer's width of 36 sets both places: 80 - 18 - 36 = 26 and 80 + 18 = 98. Schreib's own width
  // of 34 would have put it at 97.
  EXPECT_EQ(*ArrangeStageIcons(kb), (StageIconPlaces{kOff, On(26), kOff, On(98)}));
}
