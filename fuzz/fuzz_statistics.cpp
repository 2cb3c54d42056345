/*
 * Loads arbitrary statistics, counts plays into them, and checks that saving and reloading gives
 * the same record.
 */
#include "fuzzdir.h"
#include "store/statistics.h"

using namespace velu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::KeepOnly("Stat.dat");
  fuzz::Put("Stat.dat", data, size);
  store::StatRead read = store::LoadStatistics(fuzz::Dir());
  fuzz::Check((size < store::kStatRecBytes) == !read.Message.empty());
  for (int p = 0; p <= 61; ++p) store::CountPlay(read.Rec, p);
  // Short input gets here too, so its record must also survive saving.
  store::SaveStatistics(fuzz::Dir(), read.Rec);
  fuzz::Check(store::LoadStatistics(fuzz::Dir()).Rec == read.Rec);
  return 0;
}
