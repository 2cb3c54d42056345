#pragma once

#include <array>
#include <utility>
#include <vector>

// Practice where it hurts: the writing run draws the characters the learner gets wrong more
// often.
namespace velu::trainlog {

// A character that was never wrong weighs 1 in the draw, as every character does in the plain
// draw; each one gains kHardBoost times its error rate on top, so a character that was always
// wrong comes five times as often as one that was always right.
inline constexpr double kHardBoost = 4.0;

// The draw's weights by character byte from the error rates (0..1) of the log; characters the
// log does not know weigh 1.
std::array<double, 256> DrawWeights(const std::vector<std::pair<char, double>>& rates);

}  // namespace velu::trainlog
