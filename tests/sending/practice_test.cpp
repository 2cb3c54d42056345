// The learner's lines as the sending window reads them, and its choices as the log keeps them.

#include "sending/practice.h"

#include <gtest/gtest.h>

#include "sending/sendchoice.h"
#include "sound/pcm.h"

namespace velu::sending {
namespace {

// Codes are counted from 1: CodeList[i] belongs to the character at i - 1 in CharList, so
// CodeList[3] = ".-" is "a".
course::CharTable Table() {
  course::CharTable t;
  t.CharList = "etan";
  t.CodeList[1] = ".";
  t.CodeList[2] = "-";
  t.CodeList[3] = ".-";
  t.CodeList[4] = "-.";
  return t;
}

TEST(HandInput, ALineRunsFromItsFirstMarkToItsLastAndForgetsThePauseBefore) {
  HandInput h(Table(), 12);
  // "a", then a minute's pause, then "n" in a line of its own.
  h.Press(1000);
  h.Release(1100);
  h.Press(1200);
  h.Release(1500);
  // The first time is the straight key's clock in ms, the second the stream's sample for the
  // keyer's elements. At 300 ms after the release at 1500 the letter is complete.
  h.Idle(1800, 0);
  EXPECT_EQ(DecodedText(h.Take().Items), "a");
  EXPECT_DOUBLE_EQ(h.RestMs(1800, 0), 300);
  EXPECT_GE(h.LinePauseMs(), HandInput::kMinLinePauseMs);
  const KeyedLine first = h.EndLine();
  EXPECT_EQ(first, (KeyedLine{{true, 100}, {false, 100}, {true, 300}}));
  EXPECT_FALSE(h.Keyed());
  // Ending the line has to drop the time of the last release, or the 59.5 s since 1500 would open
  // this line as a space.
  h.Press(61'000);
  h.Release(61'300);
  h.Press(61'400);
  h.Release(61'500);
  // No Idle follows the release at 61,500, so EndLine itself has to close the last letter for Take
  // to find it.
  EXPECT_EQ(h.EndLine(), (KeyedLine{{true, 300}, {false, 100}, {true, 100}}));
  EXPECT_EQ(DecodedText(h.Take().Items), "n");
  // The keyer's elements, on the stream's samples.
  const int dit = static_cast<int>(MsToSamples(100));
  h.Element({false, 5000, dit});
  h.Element({true, 5000 + 2 * dit, 3 * dit});
  h.Idle(0, 5000 + 9 * dit);  // a letter gap after the dah
  EXPECT_EQ(DecodedText(h.Take().Items), "a");
  EXPECT_EQ(h.EndLine().size(), 3u);
}

TEST(TargetScoring, GroupsAsTypedCopyIsScored) {
  const CodePage cp = CodePage::Cp1252;
  EXPECT_EQ(TargetGroups("  PARIS \t ab ", cp), (std::vector<std::string>{"paris", "ab"}));
  const std::vector<std::string> groups = {"paris", "ab"};
  EXPECT_EQ(TargetChars(groups), 7);
  struct Case {
    const char* Decoded;
    // Done tells that enough was sent, not that it is right: the rows with a wrong or an extra
    // character are done too. Right, Wrong and Missed add up to the 7 target characters; extra
    // ones are counted apart.
    bool Done;
    int Right, Wrong, Missed;
    std::size_t Extra;
  } const cases[] = {
      {"paris ab", true, 7, 0, 0, 0},
      {"paris", false, 5, 0, 2, 0},
      {"pxris ab", true, 6, 1, 0, 0},
      {"parris ab", true, 7, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Decoded);
    EXPECT_EQ(TargetDone(groups, c.Decoded, cp), c.Done);
    const trainlog::CopyScore s = ScoreSent(groups, c.Decoded, cp);
    EXPECT_EQ(s.Right, c.Right);
    EXPECT_EQ(s.Wrong, c.Wrong);
    EXPECT_EQ(s.Missed, c.Missed);
    EXPECT_EQ(s.Extra.size(), c.Extra);
  }
}

TEST(AfterLineOf, EachExerciseGoesOnAsItsTurnHasIt) {
  struct Case {
    SendExercise Exercise;
    bool Right;
    // Fields a row leaves out keep their defaults. After a wrong echo NewTarget stays unset, so
    // the same target is sent again.
    AfterLine Next;
  } const cases[] = {
      {SendExercise::Frei, true, {}},
      {SendExercise::Frei, false, {}},
      {SendExercise::Vorgabe, true, {.NewTarget = true}},
      {SendExercise::Vorgabe, false, {.NewTarget = true}},
      {SendExercise::Echo, true, {.NewTarget = true, .SendTarget = true}},
      {SendExercise::Echo, false, {.SendTarget = true, .ShowBoth = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Exercise) * 2 + c.Right);
    EXPECT_EQ(AfterLineOf(c.Exercise, c.Right), c.Next);
  }
}

TEST(SendChoiceSetting, RoundTripsAndKeepsDefaultsForWhatIsMissingOrDamaged) {
  SendChoice c;
  c.Mode = KeyMode::SqueezeB;
  c.Straight = {0x4b, 0};
  c.Dit = kPaddlePairs[2].Dit;
  c.Dah = kPaddlePairs[2].Dah;
  c.Exercise = SendExercise::Echo;
  c.Source = TargetSource::Text;
  EXPECT_EQ(SendChoiceOfSetting(SendChoiceSetting(c)), c);
  EXPECT_EQ(SendChoiceOfSetting(SendChoiceSetting(SendChoice{})), SendChoice{});
  // Only Mode is set apart from the defaults: each damaged entry has to fall back alone, without
  // spoiling the mode=a that stands before or after it.
  SendChoice partial;
  partial.Mode = KeyMode::SqueezeA;
  for (const char* damaged : {"mode=a", "mode=a;dit=x:1;dah=5;straight=-3:0;exercise=zz;;=;q",
                              "exercise=;mode=a;dit=17:"}) {
    SCOPED_TRACE(damaged);
    EXPECT_EQ(SendChoiceOfSetting(damaged), partial);
  }
}

}  // namespace
}  // namespace velu::sending
