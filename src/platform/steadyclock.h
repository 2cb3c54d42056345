#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "clock/clock.h"

namespace velu {

// The program's clock: monotonic ms since start, callbacks on the GUI thread by a precise
// QTimer. While a callback runs, NowMs() is its scheduled time as long as the operating system
// ran it at most kMaxSlipMs late, so what it starts keeps the schedule; later than that the
// real time counts, and the lateness shows.
class SteadyClock : public QObject, public Clock {
  Q_OBJECT
 public:
  static constexpr std::int64_t kMaxSlipMs = 40;

  SteadyClock();

  std::int64_t NowMs() override;
  TimerId CallAt(std::int64_t dueMs, Callback fn) override;
  void Cancel(TimerId id) override;

  // Real time since start, unaffected by callbacks.
  std::int64_t RealNowUs() const { return elapsed_.nsecsElapsed() / 1000; }
  // How late (real minus scheduled) the last callback started.
  std::int64_t LastLatenessUs() const { return lastLatenessUs_; }
  // The interval [ms] the timer is armed with now.
  int ArmedMs() const { return timer_.interval(); }

  // The interval [ms] to arm the timer with for a callback due waitUs from now. The message
  // loop's timers come late by a share of a long wait (ms over a second), so a long wait ends
  // kEarlyUs before its time and is armed again for the rest, which comes on the ms; a short
  // one is rounded up, so the timer never fires before the due time.
  static constexpr std::int64_t kEarlyUs = 10'000;
  static int ArmMs(std::int64_t waitUs);

  // Receives the text of an exception that a callback let through, so none leaves the slot.
  std::function<void(const std::string&)> OnError;

 private:
  void RunDue();
  void Rearm();

  QElapsedTimer elapsed_;
  QTimer timer_;
  TimerId nextId_ = 1;
  std::map<std::pair<std::int64_t, TimerId>, Callback> queue_;
  bool inCallback_ = false;
  std::int64_t callbackMs_ = 0;
  std::int64_t lastLatenessUs_ = 0;
};

}  // namespace velu
