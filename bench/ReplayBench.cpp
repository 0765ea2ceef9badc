#include <benchmark/benchmark.h>

#include "tests/Support/TestPart.h"

namespace {

/// The replay of a transcript of work points into a new part: one record, and one step, for each.
void Replay(benchmark::State& state) {
  std::string records;
  for (int64_t i = 0; i < state.range(0); ++i) {
    records += R"("Point From a 3D Coordinate" Editing=false Workfeature=true Part=#0.2 "3D Coordinate"=[)" +
               std::to_string(i % 50) + "," + std::to_string(i / 50) + ",1]\n";
  }
  for (auto _ : state) {
    state.PauseTiming();
    {
      const TestPart part;
      state.ResumeTiming();
      if (part.Replay(records).Failed()) state.SkipWithError("The replay failed.");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Replay)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
