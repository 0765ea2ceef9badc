#include <benchmark/benchmark.h>

#include "src/Main/Sketch/KQxSketchUtil.h"
#include "host/Scene/Spatial/CRTree.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

/// The whole display of a sketch of N lines in a row of zigzags, each sharing a point with the next.
void SketchDisplay(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const TestPart part;
  TestSketch sketch{part.XYPlane()};
  std::vector<WNxSketchBuilder::Place> corners;
  for (int i = 0; i <= lines; ++i) corners.emplace_back(sketch.Point(OgmPoint2d(i, i % 2)));
  for (int i = 0; i < lines; ++i) sketch.Line(corners[i], corners[i + 1]);
  const auto root = part->GetSceneRoot();

  for (auto _ : state) {
    const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch(), {false, false});
    benchmark::DoNotOptimize(node->GetDisplayList()->Size());
    state.PauseTiming();
    if (node->GetSpatialDB().GetCount() < static_cast<uint32_t>(lines)) state.SkipWithError("Lines lost.");
    node->Destroy(true);
    state.ResumeTiming();
  }
}
BENCHMARK(SketchDisplay)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
