#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "clock/clock.h"

namespace velu::test {

// A clock that stands still until the test advances it; due callbacks run in order of their
// due time (and of scheduling, for equal times), each seeing NowMs() at its due time.
class VirtualClock : public Clock {
 public:
  std::int64_t NowMs() override { return nowMs_; }
  TimerId CallAt(std::int64_t dueMs, Callback fn) override;
  void Cancel(TimerId id) override;

  // Moves time forward by ms, running every callback that falls due on the way.
  void Advance(std::int64_t ms);
  // Runs callbacks until none is left or the limit is reached; returns the time reached.
  std::int64_t RunUntilIdle(std::int64_t limitMs = 3'600'000);
  std::size_t Pending() const { return queue_.size(); }

 private:
  bool RunNext(std::int64_t untilMs);

  std::int64_t nowMs_ = 1000;
  TimerId nextId_ = 1;
  // Key: (due time, id), so equal due times run in the order they were scheduled.
  std::map<std::pair<std::int64_t, TimerId>, Callback> queue_;
};

}  // namespace velu::test
