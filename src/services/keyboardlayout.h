#pragma once

#include <string>

namespace velu {

// Keyboard layouts of the system, named by the 8-hex-digit layout identifiers of the language
// list. Loading one only checks that the system has it; the desktop session's own layout is
// never changed.
class KeyboardLayouts {
 public:
  virtual ~KeyboardLayouts() = default;
  // True exactly when the identifier names a layout this system knows and has installed.
  virtual bool LoadKeyboardLayoutA(const std::string& klid) = 0;
};

// The layouts of the X keyboard extension: an identifier maps to an XKB layout and variant,
// which must be present among the installed symbol files.
class XkbKeyboardLayouts : public KeyboardLayouts {
 public:
  explicit XkbKeyboardLayouts(std::string symbolsDir = "/usr/share/X11/xkb/symbols");
  bool LoadKeyboardLayoutA(const std::string& klid) override;

  struct XkbName {
    const char* layout;
    const char* variant;  // empty for the layout's default
  };
  // The XKB name of an identifier, or layout nullptr for an unknown identifier.
  static XkbName NameOf(const std::string& klid);

 private:
  std::string symbolsDir_;
};

}  // namespace velu
