/*
 * Takes a progress record through read, write and read again: input shorter than a record must be
 * reported as damaged, and longer input must come back byte for byte.
 */
#include "fuzzdir.h"
#include "store/progress.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::KeepOnly("CWK.dat");
  fuzz::Put("CWK.dat", data, size);
  const store::ProgressRead read = store::ReadProgress(fuzz::Dir());
  if (size < store::kProgressRecBytes) {
    fuzz::Check(read.Status == store::ProgressRead::Result::Damaged && !read.Message.empty());
    return 0;
  }
  fuzz::Check(read.Status == store::ProgressRead::Result::Read);
  // Writing the record back and reading it again gives the same record and keeps the tail.
  store::WriteProgress(fuzz::Dir(), read.Rec);
  fuzz::Check(store::ReadProgress(fuzz::Dir()).Rec == read.Rec);
  // Asking for size + 1 bytes exposes growth: a file one byte too long would fail the size
  // comparison.
  const std::optional<std::string> bytes = ReadFileStart(fuzz::Dir().Resolve("CWK.dat"), size + 1);
  fuzz::Check(bytes && bytes->size() == size &&
              std::equal(bytes->begin(), bytes->end(), reinterpret_cast<const char*>(data)));
  return 0;
}
