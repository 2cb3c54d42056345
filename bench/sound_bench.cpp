#include <benchmark/benchmark.h>

#include "sound/elements.h"
#include "sound/signal.h"

namespace {

using namespace velu::sound;

void BM_MakeElements(benchmark::State& state) {
  Elements E;
  const bool square = state.range(1) != 0;
  ElementInput in{static_cast<int>(state.range(0)), 30, 4, 1, false};
  for (auto _ : state) {
    MakeElements(E, in, 18, 0, square);
    benchmark::DoNotOptimize(E.DitBuf.data());
  }
}
BENCHMARK(BM_MakeElements)->Args({25, 0})->Args({60, 0})->Args({150, 0})->Args({60, 1});

void BM_MakeSignal(benchmark::State& state) {
  Elements E;
  MakeElements(E, ElementInput{static_cast<int>(state.range(0)), 30, 4, 1, false}, 18, 0, false);
  Signal S;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeSignal(S, E, "-.-.-"));
  }
}
BENCHMARK(BM_MakeSignal)->Arg(25)->Arg(60)->Arg(150);

}  // namespace
