#include "charset/langfiles.h"
#include "fuzzdir.h"
#include "messages/errors.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the code page, the rest is the key-mapping file.
  if (size == 0) return 0;
  const CodePage cp = CodePageForLanguage(data[0] % 4);
  fuzz::Put("Gerkb.txt", data + 1, size - 1);
  charset::KeyRowTable rows;
  try {
    charset::ReadKeyRows(fuzz::Dir(), "Gerkb.txt", cp, rows);
  } catch (const VeluError&) {
    // Only a file whose rows hold no key is refused.
    const std::vector<std::string> lines =
        SplitLines(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), {4096, 5});
    for (const std::string& line : lines) fuzz::Check(line.empty());
    return 0;
  }
  bool keys = false;
  for (int a = 1; a <= charset::kKeyRowCount; ++a) keys |= !rows[a].empty();
  fuzz::Check(keys);
  fuzz::Check(rows[0].empty());
  for (int a = 1; a <= charset::kKeyRowCount; ++a) {
    fuzz::Check(rows[a].size() <= charset::kKeyRowChars);
  }
  return 0;
}
