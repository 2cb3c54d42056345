/*
 * Runs a WorkTimer on a virtual clock and compares the moments of its ticks. Advance() moves the
 * time and delivers the ticks falling due on the way, its last millisecond included. The tests
 * cover the interval, the enabling, the pause in the background, the hold and handlers that change
 * the timer while it calls them.
 */
#include "clock/worktimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/virtualclock.h"

namespace velu {
namespace {

struct WorkTimerFixture : testing::Test {
  test::VirtualClock Clock;
  // T is built on Clock, so Clock has to be declared before it.
  WorkTimer T{Clock};
  std::vector<std::int64_t> Ticks;
  void CountTicks() {
    T.OnTimer = [this](void*) { Ticks.push_back(Clock.NowMs()); };
  }
};

TEST_F(WorkTimerFixture, FiresEveryIntervalFromTheEnable) {
  CountTicks();
  const std::int64_t t0 = Clock.NowMs();
  T.SetInterval(250);
  T.SetEnabled(true);
  Clock.Advance(1000);
  EXPECT_EQ(Ticks, (std::vector<std::int64_t>{t0 + 250, t0 + 500, t0 + 750, t0 + 1000}));
  T.SetEnabled(false);
  Clock.Advance(1000);
  EXPECT_EQ(Ticks.size(), 4u);
}

TEST_F(WorkTimerFixture, ZeroAndNegativeIntervalsTickEveryMillisecond) {
  // Disabling at the end of each round lets the next interval start from a fresh enable.
  for (int interval : {0, -5}) {
    SCOPED_TRACE(interval);
    Ticks.clear();
    CountTicks();
    T.SetInterval(interval);
    T.SetEnabled(true);
    Clock.Advance(10);
    T.SetEnabled(false);
    EXPECT_EQ(Ticks.size(), 10u);
  }
}

TEST_F(WorkTimerFixture, HandlerThatRearmsCountsFromItsScheduledTime) {
  // The protocol of the runs: each handler disables the timer, does a step and enables it
  // again with a new interval.
  T.OnTimer = [this](void*) {
    Ticks.push_back(Clock.NowMs());
    T.SetEnabled(false);
    // Ticks already holds the current tick, so the waits are 100, 200 and 300 ms and the ticks
    // fall at 100, 200, 400 and 700. The next would be due at 1100, past the end.
    T.SetInterval(100 * static_cast<int>(Ticks.size()));
    T.SetEnabled(true);
  };
  const std::int64_t t0 = Clock.NowMs();
  T.SetInterval(100);
  T.SetEnabled(true);
  Clock.Advance(1000);
  EXPECT_EQ(Ticks, (std::vector<std::int64_t>{t0 + 100, t0 + 200, t0 + 400, t0 + 700}));
}

TEST_F(WorkTimerFixture, ChangingTheIntervalRestartsTheCount) {
  CountTicks();
  const std::int64_t t0 = Clock.NowMs();
  T.SetInterval(500);
  T.SetEnabled(true);
  Clock.Advance(300);
  // Setting the same value counts as a change too: the tick due at 500 moves to 300 + 500 = 800.
  T.SetInterval(500);
  Clock.Advance(700);
  EXPECT_EQ(Ticks, (std::vector<std::int64_t>{t0 + 800}));
}

TEST_F(WorkTimerFixture, ActiveOnlyPausesInTheBackground) {
  CountTicks();
  T.SetInterval(100);
  T.SetEnabled(true);
  T.SetAppActive(false);
  Clock.Advance(1000);
  EXPECT_TRUE(Ticks.empty());
  T.SetAppActive(true);  // the tick that fell due while paused comes at once
  Clock.Advance(0);
  EXPECT_EQ(Ticks.size(), 1u);
  T.SetActiveOnly(false);
  T.SetAppActive(false);
  Clock.Advance(1000);
  // However many intervals passed in the background, one tick makes up for them; ten more follow
  // in the second 1000 ms, now that the pause is switched off.
  EXPECT_EQ(Ticks.size(), 11u);
}

TEST_F(WorkTimerFixture, HeldTickFiresOnReleaseAlsoWhenNotActiveOnly) {
  CountTicks();
  T.SetActiveOnly(false);
  const std::int64_t t0 = Clock.NowMs();
  T.SetInterval(100);
  T.SetEnabled(true);
  T.SetHeld(true);
  // Ticks would have been due at 100, 200 and 300, but the release brings just one.
  Clock.Advance(350);
  EXPECT_TRUE(Ticks.empty());
  T.SetHeld(false);  // the tick due at 100 comes now, and the rhythm counts from it
  Clock.Advance(100);
  EXPECT_EQ(Ticks, (std::vector<std::int64_t>{t0 + 350, t0 + 450}));
  // A release before the tick is due leaves it where it was.
  T.SetHeld(true);
  Clock.Advance(50);
  T.SetHeld(false);
  Clock.Advance(50);
  EXPECT_EQ(Ticks, (std::vector<std::int64_t>{t0 + 350, t0 + 450, t0 + 550}));
}

TEST_F(WorkTimerFixture, ReplacedHandlerTakesTheNextTick) {
  int first = 0, second = 0;
  T.OnTimer = [&](void*) {
    ++first;
    T.OnTimer = [&](void*) { ++second; };
  };
  T.SetInterval(10);
  T.SetEnabled(true);
  Clock.Advance(30);
  // The new handler does not disturb the rhythm: the tick at 10 ms goes to the first, those at 20
  // and 30 ms to the second.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace velu
