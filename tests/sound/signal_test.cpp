#include "sound/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velu::sound {
namespace {

struct SignalFixture : testing::Test {
  void SetUp() override {
    MakeElements(E, ElementInput{60, 30, 4, 1, false}, 18, 0, false);  // dit 1102, dah 3306
  }
  Elements E;
  std::unique_ptr<Signal> S = std::make_unique<Signal>();
};

TEST_F(SignalFixture, LengthAndDurationOfPatterns) {
  struct Case {
    const char* pattern;
    int len, ms;
  };
  const Case cases[] = {
      {".-", 1102 + 1102 + 3306 + 1102, 599},
      {"", 1102, 99},  // one dit of silence
      {".", 2 * 1102, 199},
      {"-", 3306 + 1102, 399},
      {".-x", 1102 + 1102 + 3306 + 1102 + 1102, 699},  // the dah keeps its gap before "x"
      {"x", 1102, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(MakeSignal(*S, E, c.pattern), c.ms);
    EXPECT_EQ(S->SignalLen, c.len);
  }
}

TEST_F(SignalFixture, ElementsAreCopiedWithSilenceBetween) {
  MakeSignal(*S, E, ".-");
  EXPECT_TRUE(std::equal(E.DitBuf.begin(), E.DitBuf.begin() + 1102, S->SignalBuf.begin()));
  for (int i = 1102; i < 2204; ++i) ASSERT_EQ(S->SignalBuf[i], 128) << i;
  EXPECT_TRUE(std::equal(E.DahBuf.begin(), E.DahBuf.begin() + 3306, S->SignalBuf.begin() + 2204));
  for (int i = 2204 + 3306; i < kSignalBufBytes; ++i) ASSERT_EQ(S->SignalBuf[i], 128) << i;
}

TEST(MakeSignal, SlowestDahsFitUpToSixAndLongerPatternsAreCut) {
  Elements E;
  MakeElements(E, ElementInput{25, 45, 4, 1, false}, 18, 0, false);  // dit 2646, dah 11907
  auto S = std::make_unique<Signal>();
  MakeSignal(*S, E, "------");
  EXPECT_EQ(S->SignalLen, 6 * 14553);
  // The seventh dah still fits, its closing silence only up to the end of the buffer.
  MakeSignal(*S, E, "-------");
  EXPECT_EQ(S->SignalLen, kSignalBufBytes);
  EXPECT_TRUE(
      std::equal(E.DahBuf.begin(), E.DahBuf.begin() + 11907, S->SignalBuf.begin() + 6 * 14553));
  MakeSignal(*S, E, std::string(40, '-'));  // the dahs that do not fit are left out
  EXPECT_EQ(S->SignalLen, kSignalBufBytes);
}

TEST(GapMs, KeepsTheSpacingAfterTheStart) {
  struct Case {
    int DitLen, Spacing, PlayMs;
    std::int64_t PlayStart, DoneTick;
    int want;
  };
  // Dit 1102 samples is 99 ms; (3.0 - 1) dits is 199 ms.
  const Case cases[] = {
      {1102, 30, 599, 1000, 1599, 2 * 99 + 3 * 199},       // done on time
      {1102, 30, 599, 1000, 1620, 2 * 99 + 3 * 199 - 21},  // a late done shortens the gap
      {1102, 10, 599, 1000, 1599, 2 * 99},                 // spacing 1.0: three dits in all
      {1102, 12, 599, 1000, 1599, 2 * 99 + 3 * 19},        // (1.2 - 1) x 99.95 ms is 19 ms
      {1102, 10, 599, 1000, 1900, 198 - 301},              // far too late: negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Spacing << " " << c.DoneTick);
    EXPECT_EQ(GapMs(c.DitLen, c.Spacing, c.PlayStart, c.PlayMs, c.DoneTick), c.want);
  }
}

TEST(GapMs, TenthsOfTheSpacingAreExactAtEverySpeedAndSpacing) {
  // A dit of 441 samples is 40 ms: at spacing 1.2, 0.2 dit is 8 ms exactly, not 7, and the
  // word pause of 5.4 dits 216 ms, not 215.
  EXPECT_EQ(GapMs(441, 12, 0, 0, 0), 2 * 40 + 3 * 8);
  EXPECT_EQ(WordPauseMs(441, 12), 216);
  int checked = 0;
  for (int norm = 0; norm <= 1; ++norm) {
    for (int speed = 25; speed <= 150; ++speed) {
      const int dit = DitLenFor(speed, norm, 1, false, 0);
      for (int spacing = 10; spacing <= 60; ++spacing) {
        SCOPED_TRACE(testing::Message()
                     << "norm " << norm << " speed " << speed << " spacing " << spacing);
        // The truncated ms are the largest whole number of ms within the exact length:
        // e ms <= (spacing - 10) / 10 dits < e + 1 ms, with a dit of dit / 11025 s.
        const long long tenths = static_cast<long long>(spacing - 10) * dit * 1000;
        const int gap = GapMs(dit, spacing, 500, 0, 500);
        const int e = (gap - 2 * SamplesToMs(dit)) / 3;
        ASSERT_EQ(gap, 2 * SamplesToMs(dit) + 3 * e);
        ASSERT_LE(e * 110250LL, tenths);
        ASSERT_GT((e + 1) * 110250LL, tenths);
        const long long wordTenths = static_cast<long long>((spacing - 10) * 7 + 40) * dit * 1000;
        const int w = WordPauseMs(dit, spacing);
        ASSERT_LE(w * 110250LL, wordTenths);
        ASSERT_GT((w + 1) * 110250LL, wordTenths);
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 2 * 126 * 51);
}

}  // namespace
}  // namespace velu::sound
