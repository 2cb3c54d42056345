#include "services/keyboardlayout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace velu {
namespace {

TEST(XkbKeyboardLayouts, KnownAndInstalledLayoutsLoad) {
  // A symbols directory of our own: German and Turkish (without its F variant) installed.
  test::TempDir dir;
  dir.Write("de", "default partial alphanumeric_keys\nxkb_symbols \"basic\" {\n};\n");
  dir.Write("tr", "xkb_symbols \"basic\" {\n};\nxkb_symbols \"alt\" {\n};\n");
  XkbKeyboardLayouts layouts(dir.Path().string());
  struct Case {
    const char* klid;
    bool ok;
  };
  const Case cases[] = {
      {"00000407", true},   // German
      {"0000041f", true},   // Turkish Q, written in lower case
      {"0001041F", false},  // Turkish F: the variant is not installed
      {"00000419", false},  // Russian: no symbols file
      {"12345678", false},  // no such layout
      {"", false},         {"../de", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.klid);
    EXPECT_EQ(layouts.LoadKeyboardLayoutA(c.klid), c.ok);
  }
}

TEST(XkbKeyboardLayouts, ShippedLanguagesAreInstalledHere) {
  if (!std::filesystem::exists("/usr/share/X11/xkb/symbols/de")) GTEST_SKIP() << "no xkb-data";
  XkbKeyboardLayouts layouts;
  for (const char* klid : {"00000409", "00000407", "00000419", "0000041F"})
    EXPECT_TRUE(layouts.LoadKeyboardLayoutA(klid)) << klid;
}

}  // namespace
}  // namespace velu
