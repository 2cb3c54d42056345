#pragma once

#include <string>

namespace velu {

// Hands an address to the desktop, which opens it in the learner's browser or mail program
// ("mailto:"); tests pass a fake that records the addresses.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void Open(const std::string& address) = 0;
};

}  // namespace velu
