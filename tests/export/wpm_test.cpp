/*
 * Checks how a speed in Bpm becomes words per minute, as a number and as text with a decimal
 * comma. Five characters count as a word; a spacing above 10 lengthens the gaps, so the text adds
 * a lower effective speed.
 */
#include "sound/wpm.h"

#include <gtest/gtest.h>

namespace velu::sound {
namespace {

TEST(SpeedInWpm, FiveCharactersAWordAndTheSpacingsEffectiveSpeed) {
  struct Case {
    int Speed, Spacing, Norm;
    const char* Shown;
  };
  const Case cases[] = {
      {60, 10, 0, "12 WpM"},
      {25, 10, 1, "5 WpM"},
      {150, 10, 0, "30 WpM"},
      // PARIS at spacing 3.0: 31 + 4 x 9 + 27 = 94 dits for a word of 50.
      {60, 30, 0, "12 WpM, mit Abstand 6,4 WpM"},
      // CODEX: 41 + 4 x 9 + 27 = 104 dits for a word of 60.
      {60, 30, 1, "12 WpM, mit Abstand 6,9 WpM"},
      {60, 30, 2, "12 WpM, mit Abstand 6,9 WpM"},
      {100, 60, 0, "20 WpM, mit Abstand 6,3 WpM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown);
    EXPECT_EQ(SpeedInWpm(c.Speed, c.Spacing, c.Norm), c.Shown);
  }
  EXPECT_DOUBLE_EQ(EffectiveWpm(60, 10, 0), 12.0);
  EXPECT_DOUBLE_EQ(EffectiveWpm(60, 10, 1), 12.0);
}

TEST(ReachedSpeedText, TheNumberAndItsWordsPerMinute) {
  EXPECT_EQ(ReachedSpeedText(57), "57 Bpm = 11,4 WpM");
  EXPECT_EQ(ReachedSpeedText(0), "0 Bpm = 0 WpM");
  // 6.38 is 12 x 50 / 94, the first spaced row above; 11.96 rounds to 12.0, whose zero decimal is
  // dropped.
  EXPECT_EQ(WpmNumber(6.38), "6,4");
  EXPECT_EQ(WpmNumber(11.96), "12");
}

}  // namespace
}  // namespace velu::sound
