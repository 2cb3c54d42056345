#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace velu::test {

// Records every message instead of showing it.
class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  std::vector<std::string> Messages;
};

}  // namespace velu::test
