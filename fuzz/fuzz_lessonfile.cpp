/*
 * Runs ReadLessonFile on arbitrary bytes with a fixed character order and checks the bounds of
 * each accepted table.
 */
#include "course/coursefiles.h"
#include "fuzzdir.h"
#include "messages/errors.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("gerKlekt.txt", data, size);
  try {
    const std::optional<course::LessonTable> table =
        course::ReadLessonFile(fuzz::Dir(), CodePage::Cp1252, "etaimnsokurwgdhvfl\xE4pjbxcyzq");
    fuzz::Check(table.has_value());
    // LastLekt indexes LektTable, where lessons start at 1 because entry 0 stays empty.
    fuzz::Check(table->LastLekt >= 1 && table->LastLekt < course::kMaxLessonLines);
    fuzz::Check(table->LektTable[0].empty());
    for (const std::string& line : table->LektTable) {
      fuzz::Check(line.size() <= course::kLektChars);
    }
  } catch (const VeluError&) {
  }
  return 0;
}
