#pragma once

#include <string>

namespace velu {

// Message boxes and other modal questions; tests pass a fake that records what was said.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace velu
