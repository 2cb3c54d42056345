#include "platform/steadyclock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace velu {
namespace {

// A long wait is armed in two steps: first about 10 ms short, then for the rest, so that a
// timer that comes late by a share of its interval still runs the call on its millisecond.
TEST(SteadyClock, LongWaitIsArmedShortThenAgainAndRunsOnItsMillisecond) {
  struct Case {
    std::int64_t WaitUs;
    int ArmMs;
  };
  const Case cases[] = {
      {1'000'000, 990}, {20'001, 10}, {20'000, 20}, {500, 1}, {1'000, 1}, {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.WaitUs);
    EXPECT_EQ(SteadyClock::ArmMs(c.WaitUs), c.ArmMs);
  }

  // A timer that comes 0.5 % late: the call due 1 s ahead is armed twice and runs within its
  // millisecond.
  constexpr std::int64_t kDueUs = 1'000'000;
  std::int64_t nowUs = 0;
  int arms = 0;
  while (nowUs < kDueUs) {
    const int ms = SteadyClock::ArmMs(kDueUs - nowUs);
    nowUs += ms * 1000 + ms * 5;
    ++arms;
  }
  EXPECT_EQ(arms, 2);
  EXPECT_LT(nowUs - kDueUs, 1'000);

  // The clock arms its timer by that rule.
  int argc = 1;
  char name[] = "steadyclock_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  SteadyClock clock;
  clock.CallAt(clock.NowMs() + 1000, [] {});
  EXPECT_GE(clock.ArmedMs(), 985);
  EXPECT_LE(clock.ArmedMs(), 990);
}

}  // namespace
}  // namespace velu
