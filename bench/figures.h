// What the bench programs share: the spread of a set of figures and a wait on the event loop.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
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

}  // namespace velu::bench
