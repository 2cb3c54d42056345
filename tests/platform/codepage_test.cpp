#include "files/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace velu {
namespace {

struct CharCase {
  CodePage Cp;
  std::string Byte;
  std::string Utf8;
};

// Characters the keyboard languages need, as their code pages hold them, and the edges of each
// code page's upper half: the last ASCII byte, the first byte above it and the last byte.
const CharCase kChars[] = {
    {CodePage::Cp1252, "\xE4", "ä"},    {CodePage::Cp1252, "\xDF", "ß"},
    {CodePage::Cp1252, "\xA7", "§"},    {CodePage::Cp1251, "\xC0", "А"},
    {CodePage::Cp1251, "\xFF", "я"},    {CodePage::Cp1251, "\xA7", "§"},
    {CodePage::Cp1254, "\xD0", "Ğ"},    {CodePage::Cp1254, "\xFD", "ı"},
    {CodePage::Cp1254, "\xA7", "§"},    {CodePage::Cp1252, "a.-", "a.-"},
    {CodePage::Cp1252, "\x7F", "\x7F"}, {CodePage::Cp1252, "\x80", "€"},
    {CodePage::Cp1252, "\xFF", "ÿ"},    {CodePage::Cp1251, "\x7F", "\x7F"},
    {CodePage::Cp1251, "\x80", "Ђ"},    {CodePage::Cp1254, "\x80", "€"},
    {CodePage::Cp1254, "\xFF", "ÿ"},
};

TEST(CodePage, ConvertsBothWays) {
  for (const CharCase& c : kChars) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(CodePageToUtf8(c.Byte, c.Cp), c.Utf8);
    EXPECT_EQ(Utf8ToCodePage(c.Utf8, c.Cp), c.Byte);
  }
}

TEST(CodePage, WhatCannotBeConvertedBecomesAMark) {
  struct Case {
    CodePage Cp;
    std::string Utf8;
    std::string Expected;
  };
  const Case cases[] = {
      {CodePage::Cp1252, "aЖb", "a?b"},        // not in the Western code page
      {CodePage::Cp1251, "ä", "?"},            // not in the Cyrillic one
      {CodePage::Cp1252, "a\xC3", "a?"},       // cut sequence
      {CodePage::Cp1252, "\xC0\x80x", "??x"},  // overlong NUL
      {CodePage::Cp1252, "😀", "?"},            // outside the basic plane
      {CodePage::Cp1252, "\u0080", "?"},       // U+0080 is no character of it; 0x80 is "€"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(Utf8ToCodePage(c.Utf8, c.Cp), c.Expected);
  }
  // 0x81 is undefined in Windows-1252, 0x98 in Windows-1251.
  EXPECT_EQ(CodePageToUtf8("\x81", CodePage::Cp1252), "\xEF\xBF\xBD");
  EXPECT_EQ(CodePageToUtf8("a\x98", CodePage::Cp1251), "a\xEF\xBF\xBD");
}

TEST(CodePage, TellsUtf8FromCodePageBytes) {
  struct Case {
    std::string Text;
    bool Utf8;
  };
  const Case cases[] = {
      {"", false},
      {"abc", false},  // plain ASCII needs no conversion
      {"Zürich", true},
      {"Z\xFCrich", false},     // the same word in Windows-1252
      {"\xED\xA0\x80", false},  // a surrogate is no character
      {"\xF4\x90\x80\x80", false},
      {"Привет\xFF", false},  // one stray byte spoils the whole text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(IsUtf8WithMultibyte(c.Text), c.Utf8);
  }
}

TEST(CodePage, FollowsTheLanguageIndex) {
  EXPECT_EQ(CodePageForLanguage(0), CodePage::Cp1252);
  EXPECT_EQ(CodePageForLanguage(1), CodePage::Cp1252);
  EXPECT_EQ(CodePageForLanguage(2), CodePage::Cp1251);
  EXPECT_EQ(CodePageForLanguage(3), CodePage::Cp1254);
  EXPECT_EQ(CodePageForLanguage(7), CodePage::Cp1252);
}

}  // namespace
}  // namespace velu
