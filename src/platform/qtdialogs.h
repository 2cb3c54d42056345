#pragma once

#include "services/dialogs.h"

class QWidget;

namespace velu {

// Message boxes of the desktop.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override;
  void ShowInfo(const std::string& text) override;
  // Without owner window, as a question of the system.
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  QWidget* Parent = nullptr;
};

}  // namespace velu
