/*
 * Turns error rates into a 256-entry weight table; a rate of 0.25 gives 2, and the last duplicate
 * wins.
 */
#include "log/weights.h"

#include <algorithm>

namespace velu::trainlog {

std::array<double, 256> DrawWeights(const std::vector<std::pair<char, double>>& rates) {
  std::array<double, 256> w;
  w.fill(1.0);
  for (const auto& [c, rate] : rates)
    w[static_cast<unsigned char>(c)] = 1.0 + kHardBoost * std::clamp(rate, 0.0, 1.0);
  return w;
}

}  // namespace velu::trainlog
