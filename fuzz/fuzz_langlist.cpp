/*
 * Reads the input as the language list and derives a key and a character file name from each
 * entry, trapping when a returned name is not a safe bare name.
 */
#include "charset/langfiles.h"
#include "fuzzdir.h"
#include "messages/errors.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("KeyB.txt", data, size);
  const std::optional<charset::LangList> list = charset::ReadLangList(fuzz::Dir());
  fuzz::Check(list.has_value());
  fuzz::Check(list->Names.size() <= charset::kMaxLanguages);
  fuzz::Check(list->Names.size() == list->KlidTable.size());
  for (std::size_t i = 0; i < list->Names.size(); ++i) {
    fuzz::Check(list->KlidTable[i].size() <= charset::kKlidChars);
    const CodePage cp = CodePageForLanguage(static_cast<int>(i));
    // A VeluError rejects this entry alone; the loop goes on with the next.
    try {
      const std::string key = charset::KeyFileName(list->Names[i], cp);
      const std::string chars = charset::CharFileName(list->Names[i], cp);
      fuzz::Check(IsSafeBareName(key) && IsSafeBareName(chars));
      fuzz::Dir().Resolve(key);
    } catch (const VeluError&) {
    }
  }
  return 0;
}
