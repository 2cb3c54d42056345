#include "support/virtualclock.h"

#include <algorithm>

namespace velu::test {

Clock::TimerId VirtualClock::CallAt(std::int64_t dueMs, Callback fn) {
  const TimerId id = nextId_++;
  queue_.emplace(std::make_pair(std::max(dueMs, nowMs_), id), std::move(fn));
  return id;
}

void VirtualClock::Cancel(TimerId id) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->first.second == id) {
      queue_.erase(it);
      return;
    }
  }
}

bool VirtualClock::RunNext(std::int64_t untilMs) {
  if (queue_.empty() || queue_.begin()->first.first > untilMs) return false;
  auto node = queue_.extract(queue_.begin());
  nowMs_ = node.key().first;
  node.mapped()();
  return true;
}

void VirtualClock::Advance(std::int64_t ms) {
  const std::int64_t until = nowMs_ + ms;
  while (RunNext(until)) {
  }
  nowMs_ = until;
}

std::int64_t VirtualClock::RunUntilIdle(std::int64_t limitMs) {
  const std::int64_t until = nowMs_ + limitMs;
  while (RunNext(until)) {
  }
  return nowMs_;
}

}  // namespace velu::test
