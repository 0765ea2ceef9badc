/*
 * Runs a moment request on data that holds one closed sketch loop and reads the perimeter back
 * from that data, then checks that a request made with a null data pointer is refused.
 */
#include <gmock/gmock.h>

#include "host/Kernel/Sketch/WNxProfile.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Measure/KQxMomentData.h"
#include "src/Request/DesignViews/KQxMeasureMomentRequest.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

TEST(MeasureMomentRequest, ComputesItsDataAndARecordWithoutDataComputesNothing) {
  TestPart part;
  KQxMomentData data;
  part.Edit([&] {
    const TestSketch sketch(part.XYPlane());
    const auto side = sketch.Rectangle({0, 0}, {10, 20}).front();
    const auto loop = WNxProfileUtil::FindClosedLoops(sketch.Sketch(), part.Segment()).at(0);
    const auto set = MakeSmart<ZPxSelectionSet>();
    set->Add(new KVxCurveAreaSelection(sketch.Sketch(), side, {}, loop, {part->GetSceneRoot()}));
    data.AddLoopSet()->SetSelectionSet(set);
  });

  // The replay of its record has no data, and must succeed without any.
  ExpectRoundTrip(part, KQxMeasureMomentRequest(&data));
  // The loop is a 10 by 20 rectangle, so its perimeter is 2 * (10 + 20) = 60.
  EXPECT_NEAR(data.GetPerimeter(), 60, 1e-9);
}

TEST(MeasureMomentRequest, RefusesToRunWithoutData) {
  TestPart part;
  ExpectRefused(part, KQxMeasureMomentRequest(nullptr), kInvalidInput);
}

}  // namespace
