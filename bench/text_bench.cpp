#include <benchmark/benchmark.h>

#include <string>

#include "plaintext/sending.h"

namespace {

// A text of state.range(0) bytes in which every twentieth letter is an umlaut, as the export
// spells a whole book for the exam.
void BM_ExamSpelling(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < state.range(0); ++i) text += i % 20 == 0 ? '\xE4' : 'e';
  for (auto _ : state) benchmark::DoNotOptimize(velu::plaintext::ExamSpelling(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExamSpelling)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Arg(4'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
