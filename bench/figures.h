// What the bench programs share: the spread of a set of figures and a wait on the event loop.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace velu::bench {

struct Spread {
  double Median = 0, P99 = 0, Max = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.Median = v[v.size() / 2];
  s.P99 = v[static_cast<std::size_t>(std::ceil(0.99 * v.size())) - 1];
  s.Max = v.back();
  return s;
}

inline void Print(const char* what, const Spread& s) {
  std::printf("%s: median %.3f p99 %.3f max %.3f\n", what, s.Median, s.P99, s.Max);
}

// Lets the event loop run for ms milliseconds of real time.
inline void RunLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Keeps every core busy until destroyed.
class BusyCores {
 public:
  explicit BusyCores(bool on) {
    if (!on) return;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i)
      threads_.emplace_back([this] {
        volatile unsigned long x = 0;
        while (!stop_.load(std::memory_order_relaxed)) x = x + 1;
      });
  }
  ~BusyCores() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }
  std::size_t Count() const { return threads_.size(); }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

}  // namespace velu::bench
