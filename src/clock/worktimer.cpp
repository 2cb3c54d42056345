#include "clock/worktimer.h"

#include <algorithm>

namespace velu {

WorkTimer::WorkTimer(Clock& clock) : clock_(clock) {}

WorkTimer::~WorkTimer() { Disarm(); }

void WorkTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  dueWhilePaused_ = false;
  if (on)
    Arm(clock_.NowMs());
  else
    Disarm();
}

void WorkTimer::SetInterval(int ms) {
  interval_ = ms;
  if (enabled_) {
    Disarm();
    dueWhilePaused_ = false;
    Arm(clock_.NowMs());
  }
}

void WorkTimer::SetActiveOnly(bool on) {
  activeOnly_ = on;
  SetAppActive(appActive_);
}

void WorkTimer::SetAppActive(bool active) {
  appActive_ = active;
  ResumeDueTick();
}

void WorkTimer::SetHeld(bool held) {
  held_ = held;
  ResumeDueTick();
}

void WorkTimer::ResumeDueTick() {
  if (enabled_ && !Paused() && dueWhilePaused_) {
    dueWhilePaused_ = false;
    Disarm();
    dueMs_ = clock_.NowMs();
    id_ = clock_.CallAt(dueMs_, [this] { Fire(); });
    armed_ = true;
  }
}

void WorkTimer::Arm(std::int64_t fromMs) {
  Disarm();
  dueMs_ = fromMs + std::max(interval_, 1);
  id_ = clock_.CallAt(dueMs_, [this] { Fire(); });
  armed_ = true;
}

void WorkTimer::Disarm() {
  if (armed_) clock_.Cancel(id_);
  armed_ = false;
}

void WorkTimer::Fire() {
  armed_ = false;
  if (!enabled_) return;
  if (Paused()) {
    dueWhilePaused_ = true;
    return;
  }
  // The next tick counts from this one's due time, so a timer left enabled keeps its rhythm.
  const std::int64_t firedAt = dueMs_;
  if (OnTimer) {
    // The handler may replace itself; the tick runs the one that was installed.
    Handler h = OnTimer;
    if (Guard)
      Guard([&h, this] { h(this); });
    else
      h(this);
  }
  if (enabled_ && !armed_) Arm(firedAt);
}

}  // namespace velu
