/*
 * Runs callbacks at their due ms from one single-shot timer, armed for the earliest entry of a
 * queue. A timeout runs at most one due callback, then arms the timer for what is left. The queue
 * has no lock, so calls belong on the timer's thread.
 */
#include "platform/steadyclock.h"

#include <algorithm>
#include <exception>

namespace velu {

SteadyClock::SteadyClock() {
  elapsed_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { RunDue(); });
}

std::int64_t SteadyClock::NowMs() {
  if (inCallback_) return callbackMs_;
  return elapsed_.elapsed();
}

Clock::TimerId SteadyClock::CallAt(std::int64_t dueMs, Callback fn) {
  const TimerId id = nextId_++;
  // Ids grow, so callbacks due at the same ms run in the order they were added.
  queue_.emplace(std::make_pair(dueMs, id), std::move(fn));
  if (queue_.begin()->first.second == id) Rearm();
  return id;
}

void SteadyClock::Cancel(TimerId id) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->first.second == id) {
      queue_.erase(it);
      break;
    }
  }
  Rearm();
}

void SteadyClock::Rearm() {
  if (queue_.empty()) {
    timer_.stop();
    return;
  }
  const std::int64_t dueUs = queue_.begin()->first.first * 1000;
  timer_.start(ArmMs(std::max<std::int64_t>(0, dueUs - RealNowUs())));
}

int SteadyClock::ArmMs(std::int64_t waitUs) {
  // A wait of 1,000,000 us arms 990 ms; the 10,000 us then left arm 10 ms.
  if (waitUs > 2 * kEarlyUs) return static_cast<int>((waitUs - kEarlyUs) / 1000);
  return static_cast<int>((waitUs + 999) / 1000);
}

void SteadyClock::RunDue() {
  // One due callback per pass keeps the message loop responsive; the timer re-arms at 0.
  if (!queue_.empty()) {
    const std::int64_t nowUs = RealNowUs();
    const std::int64_t dueMs = queue_.begin()->first.first;
    if (dueMs * 1000 <= nowUs) {
      // Taken out before it runs, so the callback can add or cancel entries freely.
      auto node = queue_.extract(queue_.begin());
      lastLatenessUs_ = nowUs - dueMs * 1000;
      const bool onSchedule = lastLatenessUs_ <= kMaxSlipMs * 1000;
      // Due at 100 ms, a start at 130 reads as 100, one at 150 as 150.
      callbackMs_ = onSchedule ? dueMs : nowUs / 1000;
      inCallback_ = true;
      try {
        node.mapped()();
      } catch (const std::exception& e) {
        if (OnError) OnError(e.what());
      } catch (...) {
        if (OnError) OnError("Unbekannter Fehler.");
      }
      inCallback_ = false;
    }
  }
  Rearm();
}

}  // namespace velu
