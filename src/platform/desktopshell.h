#pragma once

#include "services/shell.h"

namespace velu {

// Opens addresses through the desktop's handlers for their scheme.
class DesktopShell : public Shell {
 public:
  void Open(const std::string& address) override;
};

}  // namespace velu
