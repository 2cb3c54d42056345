#pragma once

#include <cstdint>
#include <functional>

namespace velu {

// The one source of time of the program: the tick count, the work timer and the end of every
// sound buffer are measured on it. The program runs on a steady clock, tests on a virtual one.
class Clock {
 public:
  using Callback = std::function<void()>;
  using TimerId = std::uint64_t;

  virtual ~Clock() = default;

  // Tick count in ms. Inside a callback started by CallAt it is the callback's scheduled time,
  // so that whatever the callback starts follows the schedule and not the operating system's
  // lateness in running it.
  virtual std::int64_t NowMs() = 0;

  // Runs fn once, on the GUI thread, when the clock reaches dueMs (never from inside this call).
  virtual TimerId CallAt(std::int64_t dueMs, Callback fn) = 0;
  virtual void Cancel(TimerId id) = 0;
};

}  // namespace velu
