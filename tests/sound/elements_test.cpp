#include "sound/elements.h"

#include <gtest/gtest.h>

namespace velu::sound {
namespace {

struct LenCase {
  int Speed, Ratio, norm, CurUb;
  bool RunActive;
  int oldDit;
  int wantDit, wantDah;
};

TEST(MakeElements, LengthsFollowSpeedNormAndRatio) {
  const LenCase cases[] = {
      {60, 30, 0, 1, false, 0, 1102, 3306},    // 1102.5 rounds to even
      {100, 30, 0, 1, false, 0, 662, 1986},    // 661.5 rounds to even
      {30, 30, 1, 1, false, 0, 1838, 5514},    // 1837.5
      {150, 30, 1, 1, false, 0, 368, 1104},    // 367.5
      {25, 45, 0, 1, false, 0, 2646, 11907},   // the largest lengths of the settings
      {60, 35, 0, 1, false, 0, 1102, 3857},    // 3857.0
      {150, 45, 0, 1, false, 0, 441, 1984},    // 1984.5 rounds to even
      {60, 30, 2, 3, false, 1200, 919, 2757},  // "Real" outside the writing stage is "Codex"
      {60, 30, 2, 4, false, 1200, 919, 2757},  // ... and in exercise 4 without a run
      {60, 30, 2, 4, true, 1200, 1200, 3600},  // during the writing run its dit survives
      {60, 30, 7, 1, false, 777, 777, 2331},   // an unknown norm keeps the dit
  };
  for (const LenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Speed " << c.Speed << " norm " << c.norm);
    Elements E;
    E.DitLen = c.oldDit;
    MakeElements(E, ElementInput{c.Speed, c.Ratio, 4, c.CurUb, c.RunActive}, 18, c.norm, false);
    EXPECT_EQ(E.DitLen, c.wantDit);
    EXPECT_EQ(E.DahLen, c.wantDah);
  }
}

TEST(MakeElements, DahIsRatioTimesDit) {
  for (int ratio = 30; ratio <= 45; ratio += 5) {
    Elements E;
    MakeElements(E, ElementInput{50, ratio, 4, 1, false}, 18, 0, false);
    EXPECT_EQ(E.DahLen, RoundEven(E.DitLen * ratio / 10.0)) << ratio;
  }
}

TEST(MakeElements, SineHasRampsAndStartsAndEndsInSilence) {
  struct Case {
    int Attack, ramp;
  };
  for (const Case c : {Case{1, 11}, Case{4, 44}, Case{11, 121}}) {
    SCOPED_TRACE(c.Attack);
    Elements E;
    MakeElements(E, ElementInput{60, 30, c.Attack, 1, false}, 18, 0, false);
    EXPECT_EQ(E.DitBuf[0], 128);
    EXPECT_EQ(E.DitBuf[E.DitLen], 128);
    EXPECT_EQ(E.DahBuf[E.DahLen], 128);
    EXPECT_EQ(E.DitBuf[E.DitLen + 1], 128);
    // Inside the ramp the amplitude is below 100 x i / R; past it the full tone reaches 28..228.
    int rampPeak = 0, fullPeak = 0;
    for (int i = 0; i < c.ramp; ++i) rampPeak = std::max(rampPeak, std::abs(E.DitBuf[i] - 128));
    for (int i = c.ramp; i < E.DitLen - c.ramp; ++i)
      fullPeak = std::max(fullPeak, std::abs(E.DitBuf[i] - 128));
    EXPECT_LT(rampPeak, 100);
    EXPECT_GE(fullPeak, 98);
    EXPECT_LE(fullPeak, 100);
  }
}

TEST(MakeElements, ShortestTonePeriodAlternatesAtFullAmplitude) {
  Elements E;
  MakeElements(E, ElementInput{60, 30, 4, 1, false}, 4, 0, false);
  // Past the 44-sample ramp, at i = 48, 49, 50, 51.
  EXPECT_EQ(E.DitBuf[48], 128);
  EXPECT_EQ(E.DitBuf[49], 228);
  EXPECT_EQ(E.DitBuf[50], 128);
  EXPECT_EQ(E.DitBuf[51], 28);
}

TEST(MakeElements, SquareToneUsesItsLevelsWithoutRamps) {
  Elements E;
  MakeElements(E, ElementInput{60, 30, 4, 1, false}, 18, 0, true);
  EXPECT_EQ(E.DitBuf[0], 48);  // sin(0) = 0 is the low half
  EXPECT_EQ(E.DahBuf[0], 53);
  EXPECT_EQ(E.DitBuf[1], 208);
  EXPECT_EQ(E.DahBuf[1], 208);
  for (int i = 0; i <= E.DitLen; ++i) ASSERT_TRUE(E.DitBuf[i] == 48 || E.DitBuf[i] == 208) << i;
  for (int i = 0; i <= E.DahLen; ++i) ASSERT_TRUE(E.DahBuf[i] == 53 || E.DahBuf[i] == 208) << i;
  EXPECT_EQ(E.DitBuf[E.DitLen + 1], 128);
}

TEST(MakeElements, DitSetBeyondItsBufferIsCutToTheBuffer) {
  Elements E;
  E.DitLen = 9000;  // a writing run under "Real" may ask for more than the buffer holds
  MakeElements(E, ElementInput{25, 45, 4, 4, true}, 18, 2, false);
  EXPECT_EQ(E.DitLen, kDitBufBytes - 1);
  EXPECT_EQ(E.DahLen, kDahBufBytes - 1);
  EXPECT_EQ(E.DitBuf[kDitBufBytes - 1], 128);
}

}  // namespace
}  // namespace velu::sound
