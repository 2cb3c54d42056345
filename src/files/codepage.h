#pragma once

#include <string>
#include <string_view>

namespace velu {

// The single-byte code pages of the keyboard languages. Data files hold text in these; the
// windows and the file names on disk use UTF-8.
enum class CodePage { Cp1252, Cp1251, Cp1254 };

// The code page of a keyboard language by its index in the language list: the same table that
// chooses the memo's character set (Cyrillic for 2, Turkish for 3, Western otherwise).
CodePage CodePageForLanguage(int langIndex);

// Code-page bytes to UTF-8. A byte the code page leaves undefined becomes U+FFFD.
std::string CodePageToUtf8(std::string_view bytes, CodePage cp);

// UTF-8 to code-page bytes. A character the code page cannot hold, and every byte of a
// malformed sequence, becomes '?'.
std::string Utf8ToCodePage(std::string_view utf8, CodePage cp);

// True for text that is well-formed UTF-8 and holds at least one multibyte character: such a
// file was written by an editor in UTF-8 rather than in the language's code page.
bool IsUtf8WithMultibyte(std::string_view text);

}  // namespace velu
