#pragma once

#include <string>

namespace velu {

// The program's help, as the menu and the start dialog ask for it; tests pass a fake that
// records what was asked.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the contents page.
  virtual void ShowContents() = 0;
  // Shows the page of a keyword, or of the first keyword that starts with it; the contents page
  // when there is none.
  virtual void ShowKeyword(const std::string& keyword) = 0;
};

}  // namespace velu
