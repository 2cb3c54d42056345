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

TEST(MakeElements, EverySineSampleIsTheNearestByte) {
  // One period of 18 samples, 20 degrees apart: 128 + 100 x sin rounded, so 86.6 gives 215
  // and -86.6 gives 41, where cutting toward zero would give 214 and 42.
  const int period[18] = {128, 162, 192, 215, 226, 226, 215, 192, 162,
                          128, 94,  64,  41,  30,  30,  41,  64,  94};
  Elements E;
  MakeElements(E, ElementInput{60, 30, 1, 1, false}, 18, 0, false);
  const int ramp = 11;
  for (int i = ramp; i <= E.DitLen - ramp; ++i) ASSERT_EQ(E.DitBuf[i], period[i % 18]) << i;
  for (int i = ramp; i <= E.DahLen - ramp; ++i) ASSERT_EQ(E.DahBuf[i], period[i % 18]) << i;
}

TEST(MakeElements, RampsRiseAndFallLinearlyAndAlike) {
  // At the tone period of 4 samples the sine is 0, 1, 0, -1, so the ramp shows bare: sample i
  // of a ramp of R samples is 128 + rounded 100 x i / R, with the sine's sign. Both elements
  // (1102 and 3306 samples) end on the same phase they start with, so the falling ramp
  // mirrors the rising one sample for sample.
  struct Case {
    int Attack, i, sample;
  };
  const Case cases[] = {
      {1, 0, 128},  {1, 1, 137},   {1, 2, 128},   {1, 3, 101},    {1, 4, 128},  {1, 5, 173},
      {1, 6, 128},  {1, 7, 64},    {1, 8, 128},   {1, 9, 210},    {1, 10, 128}, {1, 11, 28},
      {1, 13, 228}, {4, 1, 130},   {4, 21, 176},  {4, 43, 30},    {4, 44, 128}, {4, 45, 228},
      {11, 1, 129}, {11, 61, 178}, {11, 119, 30}, {11, 121, 228},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Attack " << c.Attack << " sample " << c.i);
    Elements E;
    MakeElements(E, ElementInput{60, 30, c.Attack, 1, false}, 4, 0, false);
    EXPECT_EQ(E.DitBuf[c.i], c.sample);
    EXPECT_EQ(E.DitBuf[E.DitLen - c.i], c.sample);
    EXPECT_EQ(E.DahBuf[c.i], c.sample);
    EXPECT_EQ(E.DahBuf[E.DahLen - c.i], c.sample);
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
