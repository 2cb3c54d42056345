#include "services/keyboardlayout.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace velu {

namespace {

struct KlidEntry {
  const char* klid;
  XkbKeyboardLayouts::XkbName name;
};

// Identifiers as the language list writes them: primary language and sublanguage in the low
// word, a layout variant in the high word.
constexpr KlidEntry kKlids[] = {
    {"00000407", {"de", ""}},  {"00000807", {"ch", "de"}},         {"00000C07", {"at", ""}},
    {"00000409", {"us", ""}},  {"00000809", {"gb", ""}},           {"00020409", {"us", "intl"}},
    {"00000419", {"ru", ""}},  {"00010419", {"ru", "typewriter"}}, {"0000041F", {"tr", ""}},
    {"0001041F", {"tr", "f"}}, {"0000040C", {"fr", ""}},           {"0000080C", {"be", ""}},
    {"00000410", {"it", ""}},  {"0000040A", {"es", ""}},           {"00000415", {"pl", ""}},
    {"00000405", {"cz", ""}},  {"0000041B", {"sk", ""}},           {"0000040E", {"hu", ""}},
    {"00000413", {"nl", ""}},  {"00000406", {"dk", ""}},           {"00000414", {"no", ""}},
    {"0000041D", {"se", ""}},  {"0000040B", {"fi", ""}},           {"00000816", {"pt", ""}},
    {"00000422", {"ua", ""}},  {"00000423", {"by", ""}},           {"00000402", {"bg", ""}},
    {"00000408", {"gr", ""}},
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

XkbKeyboardLayouts::XkbKeyboardLayouts(std::string symbolsDir)
    : symbolsDir_(std::move(symbolsDir)) {}

XkbKeyboardLayouts::XkbName XkbKeyboardLayouts::NameOf(const std::string& klid) {
  const std::string key = Upper(klid);
  for (const KlidEntry& e : kKlids)
    if (key == e.klid) return e.name;
  return {nullptr, nullptr};
}

bool XkbKeyboardLayouts::LoadKeyboardLayoutA(const std::string& klid) {
  const XkbName name = NameOf(klid);
  if (!name.layout) return false;
  // The layout's symbols file must be installed and define the variant.
  std::ifstream in(symbolsDir_ + "/" + name.layout);
  if (!in) return false;
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // The layout's own default is whichever section the file makes its default.
  const std::string section = *name.variant ? std::string("xkb_symbols \"") + name.variant + "\""
                                            : std::string("xkb_symbols");
  return text.find(section) != std::string::npos;
}

}  // namespace velu
