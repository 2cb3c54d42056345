/*
 * Writes arbitrary bytes as a character file, reads it with ReadCharFile and traps when an
 * accepted table breaks its limits; a VeluError counts as a refusal and passes.
 */
#include "course/coursefiles.h"
#include "fuzzdir.h"
#include "messages/errors.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the code page and the method, the rest is the character file.
  if (size == 0) return 0;
  const CodePage cp = CodePageForLanguage(data[0] % 4);
  // Bit 0x10 is untouched by the modulo above, so 0x12 means language 2 with the flag set.
  const bool klangbilder = (data[0] & 0x10) != 0;
  fuzz::Put("Ger.txt", data + 1, size - 1);
  try {
    const course::CharFile file = course::ReadCharFile(fuzz::Dir(), "Ger.txt", cp, klangbilder);
    fuzz::Check(!file.LangOrder.empty() && file.LangOrder.back() == '\'');
    const std::size_t n = file.Chars.CharList.size();
    fuzz::Check(n >= 1 && n <= course::kMaxChars);
    for (int k = 0; k <= course::kMaxChars; ++k) {
      fuzz::Check(file.Chars.CodeList[k].size() <= course::kCodeChars);
      fuzz::Check(file.Chars.MerkList[k].size() <= course::kMerkChars);
      fuzz::Check(!klangbilder || file.Chars.MerkList[k].empty());
      // With n = 3, only slots 1 to 3 may hold a code; slot 0 stays empty.
      fuzz::Check((k >= 1 && static_cast<std::size_t>(k) <= n) || file.Chars.CodeList[k].empty());
    }
  } catch (const VeluError&) {
  }
  return 0;
}
