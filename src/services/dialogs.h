#pragma once

#include <string>

namespace velu {

// Message boxes and other modal questions; tests pass a fake that records what was said.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // A message that reports what was done, shown with the information icon, not a warning's.
  virtual void ShowInfo(const std::string& text) { ShowMessage(text); }
  // A warning with the buttons Yes and No; true for Yes. Where nobody can answer (a bench
  // program), the answer is No.
  virtual bool AskYesNo(const std::string& /*caption*/, const std::string& /*text*/) {
    return false;
  }
};

}  // namespace velu
