/*
 * Times picking in an assembly that places one part many times, with rays aimed at one instance
 * after another.
 */
#include <benchmark/benchmark.h>

#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "tests/Support/TestAssembly.h"

namespace {

/// One ray into a square field of blocks.
void Pick(benchmark::State& state) {
  constexpr double kPitch = 40;
  const int side = static_cast<int>(std::sqrt(state.range(0)));
  const TestPart part;
  part.AddBlock();
  const TestAssembly assembly;
  assembly.Edit([&] {
    for (int i = 0; i < side * side; ++i) {
      assembly.Assembly()->AddInstance(part.Part(),
                                       OgmMatrix3d::translation({kPitch * (i % side), kPitch * (i / side), 0}));
    }
  });

  const auto pick = [&](int block) {
    // With a side of 10, block 57 is in column 7 and row 5, so its ray starts at (285, 210, 100).
    const OgmPoint3d above{kPitch * (block % side) + 5, kPitch * (block / side % side) + 10, 100};
    return GJxSelectionContextBase({above, {0, 0, -1}}, 0.05).Pick(*assembly->GetSceneRoot());
  };
  // Keeps work that only a first pick does out of the timing.
  pick(0);
  int block = 0;
  for (auto _ : state) {
    // 7919 shares no factor with either block count, so every block is hit before one repeats.
    if (pick(block = (block + 7919) % (side * side)).empty()) state.SkipWithError("The ray met nothing.");
  }
}
BENCHMARK(Pick)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
