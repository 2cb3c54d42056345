#include "sending/hand.h"

namespace velu::sending {

HandFigures MeasureHand(const KeyedLine& line) { return MeasureHand(std::vector<KeyedLine>{line}); }

HandFigures MeasureHand(const std::vector<KeyedLine>& /*lines*/) { return {}; }

KeyedLine IdealLine(const std::vector<std::string>& /*patterns*/, double /*ditMs*/,
                    double /*ratio*/) {
  return {};
}

}  // namespace velu::sending
