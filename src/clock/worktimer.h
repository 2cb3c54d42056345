#pragma once

#include <functional>

#include "clock/clock.h"

namespace velu {

// The work timer ArbTimer: calls OnTimer once Interval ms have passed since it was enabled or
// last fired. A negative interval counts as 0, and 0 means "at the next pass", which is 1 ms
// later, so that a handler that leaves the timer enabled at interval 0 never spins a core.
// With ActiveOnly it pauses while the program is not the active application.
class WorkTimer {
 public:
  using Handler = std::function<void(void* Sender)>;

  explicit WorkTimer(Clock& clock);
  ~WorkTimer();
  WorkTimer(const WorkTimer&) = delete;
  WorkTimer& operator=(const WorkTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  int Interval() const { return interval_; }
  // Changing the interval of an enabled timer starts its count anew.
  void SetInterval(int ms);
  bool ActiveOnly() const { return activeOnly_; }
  void SetActiveOnly(bool on);
  // The program block reports whether the program is the active application.
  void SetAppActive(bool active);
  // While held (a text is read aloud), a tick that comes due waits and fires on release.
  void SetHeld(bool held);

  Handler OnTimer;
  // Runs every tick; the window passes its guard, so an error in a handler is shown and that
  // tick abandoned.
  std::function<void(const std::function<void()>&)> Guard;

 private:
  void Arm(std::int64_t fromMs);
  void Disarm();
  void Fire();
  bool Paused() const { return (activeOnly_ && !appActive_) || held_; }
  void ResumeDueTick();

  Clock& clock_;
  bool enabled_ = false;
  int interval_ = 0;
  bool activeOnly_ = true;
  bool appActive_ = true;
  bool held_ = false;
  bool armed_ = false;
  bool dueWhilePaused_ = false;
  Clock::TimerId id_ = 0;
  std::int64_t dueMs_ = 0;
};

}  // namespace velu
