#pragma once

#include <cstdint>
#include <optional>

#include "sending/decoder.h"
#include "sending/keyer.h"

namespace velu::sending {

// The straight key: its presses and releases on the steady clock become the marks and spaces
// the decoder reads. A press while the key is down, and a release while it is up, change
// nothing.
class StraightKey {
 public:
  explicit StraightKey(Decoder& decoder) : decoder_(decoder) {}

  void Press(std::int64_t atMs);
  void Release(std::int64_t atMs);
  // The clock read while the key rests: the decoder sees how long it has been up.
  void Idle(std::int64_t atMs);
  bool Down() const { return down_; }

 private:
  Decoder& decoder_;
  bool down_ = false;
  std::int64_t pressedMs_ = 0;
  std::optional<std::int64_t> releasedMs_;  // none before the first mark
};

// Hands the keyer's elements to the decoder as what they are, dits and dahs, with the spaces
// between them measured on the sample clock.
class KeyerFeed {
 public:
  explicit KeyerFeed(Decoder& decoder) : decoder_(decoder) {}

  void Add(const KeyerElement& e);
  // The sample clock read while the keyer rests.
  void Idle(std::int64_t atSample);

 private:
  Decoder& decoder_;
  std::optional<std::int64_t> endSample_;  // of the last mark
};

}  // namespace velu::sending
