#include "charset/langfiles.h"
#include "fuzzdir.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the code page, the rest is the key-mapping file.
  if (size == 0) return 0;
  const CodePage cp = CodePageForLanguage(data[0] % 4);
  fuzz::Put("Gerkb.txt", data + 1, size - 1);
  charset::KeyRowTable rows;
  charset::ReadKeyRows(fuzz::Dir(), "Gerkb.txt", cp, rows);
  fuzz::Check(rows[0].empty());
  for (int a = 1; a <= charset::kKeyRowCount; ++a) {
    fuzz::Check(rows[a].size() <= charset::kKeyRowChars);
  }
  return 0;
}
