#pragma once

#include <string>
#include <vector>

#include "services/helpviewer.h"
#include "services/shell.h"

namespace velu::test {

// Records what the program asked of its help instead of opening a window: "contents" or the
// keyword.
class FakeHelp : public HelpViewer {
 public:
  void ShowContents() override { Asked.push_back("contents"); }
  void ShowKeyword(const std::string& keyword) override { Asked.push_back(keyword); }
  std::vector<std::string> Asked;
};

// Records the addresses handed to the desktop instead of opening them.
class FakeShell : public Shell {
 public:
  void Open(const std::string& address) override { Opened.push_back(address); }
  std::vector<std::string> Opened;
};

}  // namespace velu::test
