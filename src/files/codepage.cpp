/*
 * Converts text between UTF-8 and the single-byte code pages one character at a time, so that a
 * character that fails costs only its own replacement and the text after it still comes through.
 * ASCII is copied straight across; everything else goes through a Converter, opened once per call.
 * A strict UTF-8 check cuts the input into units before iconv sees them, and the same check
 * decides whether a text counts as UTF-8.
 */
#include "files/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu {

namespace {

const char* IconvName(CodePage cp) {
  switch (cp) {
    case CodePage::Cp1251:
      return "CP1251";
    case CodePage::Cp1254:
      return "CP1254";
    case CodePage::Cp1252:
      break;
  }
  return "CP1252";
}

// Length of the well-formed UTF-8 sequence at the start of s, or 0 when it is malformed
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s) {
  // The cast matters where char is signed: 0xC3 would compare as a negative number. b(0) is read
  // unchecked, so s must not be empty.
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // The bounds test makes a sequence cut off by the end of the text malformed instead of reading
  // past it.
  const auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (lead == 0xE0 && b(1) < 0xA0) return 0;
    // ED A0 80 would be U+D800, the first surrogate.
    if (lead == 0xED && b(1) >= 0xA0) return 0;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (lead == 0xF0 && b(1) < 0x90) return 0;
    if (lead == 0xF4 && b(1) >= 0x90) return 0;
    return 4;
  }
  return 0;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // A throw here skips the destructor, so iconv_close never gets the invalid descriptor.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw VeluError(Compose(
          VELU_TR_NOOP(
              "Die Zeichensatzumwandlung von %1 nach %2 ist auf diesem System nicht verfügbar."),
          {from, to}));
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one unit (a character or a byte) and appends it; false when iconv refuses it.
  bool Append(std::string_view unit, std::string& out) {
    char buf[16];
    char* in = const_cast<char*>(unit.data());
    std::size_t inLeft = unit.size();
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    // Returns the descriptor to its initial state, so a unit refused earlier cannot affect this
    // one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0) {
      return false;
    }
    out.append(buf, static_cast<std::size_t>(outPtr - buf));
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

CodePage CodePageForLanguage(int langIndex) {
  switch (langIndex) {
    case 2:
      return CodePage::Cp1251;
    case 3:
      return CodePage::Cp1254;
    default:
      return CodePage::Cp1252;
  }
}

std::string CodePageToUtf8(std::string_view bytes, CodePage cp) {
  std::string out;
  out.reserve(bytes.size());
  Converter conv("UTF-8", IconvName(cp));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      out += bytes[i];
    } else if (!conv.Append(bytes.substr(i, 1), out)) {
      out += "\xEF\xBF\xBD";
    }
  }
  return out;
}

std::string Utf8ToCodePage(std::string_view utf8, CodePage cp) {
  std::string out;
  out.reserve(utf8.size());
  Converter conv(IconvName(cp), "UTF-8");
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t len = Utf8SequenceLength(utf8.substr(i));
    if (len == 0) {
      out += '?';
      ++i;
    } else if (len == 1) {
      out += utf8[i++];
    } else {
      if (!conv.Append(utf8.substr(i, len), out)) out += '?';
      i += len;
    }
  }
  return out;
}

bool IsUtf8WithMultibyte(std::string_view text) {
  bool multibyte = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t len = Utf8SequenceLength(text.substr(i));
    if (len == 0) return false;
    // Pure ASCII stays false, since it reads the same in either encoding.
    multibyte = multibyte || len > 1;
    i += len;
  }
  return multibyte;
}

}  // namespace velu
