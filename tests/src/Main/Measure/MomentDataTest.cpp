/*
 * Checks the area, perimeter, centroid and moments that KQxMomentData computes from closed sketch
 * regions. Each rectangle gets its own sketch and loop set, and Compute must run after the sets
 * change and before the results are read.
 */
#include "host/Kernel/Sketch/WNxProfile.h"
#include "src/Main/Measure/KQxMomentData.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

struct MomentData : testing::Test {
  TestPart part;
  KQxMomentData data;

  /// On a plane that is not that of the model's x and y.
  void AddRectangle(const OgmPoint2d& corner, const OgmPoint2d& opposite) {
    part.Edit([&] {
      const TestSketch sketch(part.YZPlane());
      const auto side = sketch.Rectangle(corner, opposite).front();
      // The sketch is new and holds only this rectangle, so the first loop is the wanted one.
      const auto loop = WNxProfileUtil::FindClosedLoops(sketch.Sketch(), part.Segment()).at(0);
      const auto set = MakeSmart<ZPxSelectionSet>();
      set->Add(new KVxCurveAreaSelection(sketch.Sketch(), side, {}, loop, {part->GetSceneRoot()}));
      data.AddLoopSet()->SetSelectionSet(set);
    });
  }
};

TEST_F(MomentData, ARectangleInTheAxesOfItsSketch) {
  AddRectangle({0, 0}, {10, 20});
  data.Compute();
  EXPECT_NEAR(data.GetPerimeter(), 60, 1e-9);
  // The moments are taken about the sketch axes: 10 * 20^3 / 3 = 26666.67.
  EXPECT_NEAR(data.GetProperties().ixx, 26666.67, 0.01);
  EXPECT_LT(data.GetProjCentroid().distanceTo({5, 10}), 1e-9);
  EXPECT_EQ(data.GetProjCentroidStr(), (KQxMomentData::Texts{u"50 mm", u"100 mm"}));
  EXPECT_EQ(data.GetAreaStr(), u"20000 mm^2");
  EXPECT_EQ(data.GetDUAreaStr(), u"");

  // The second unit shows up in the texts without another Compute. The polar moment about the
  // centroid is 200 * (10^2 + 20^2) / 12 = 8333.333.
  data.SetDualUnit(KQxMomentData::EDualUnit::kCentimeter);
  EXPECT_EQ(data.GetDUMomentStr(),
            (KQxMomentData::Texts{u"26666.667 cm^4", u"10000 cm^4", u"10000 cm^4", u"6666.667 cm^4"}));
  EXPECT_EQ(data.GetDUCentroidPolarMomentStr(), u"8333.333 cm^4");
}

TEST_F(MomentData, TouchingRegionsHaveThePerimeterOfTheirUnion) {
  AddRectangle({0, 0}, {10, 20});
  AddRectangle({10, 0}, {15, 10});
  data.AddLoopSet();
  data.Compute();
  // The regions share an edge of length 10, which counts for neither: 60 + 30 - 2 * 10 = 70. The
  // empty loop set adds nothing.
  EXPECT_NEAR(data.GetPerimeter(), 70, 1e-6);
  EXPECT_NEAR(data.GetProperties().area, 250, 1e-6);

  ZPxSelectionSetMgr& manager = part->GetSelectionSetMgr();
  manager.AddSelectionSet(KQxMomentLoopSet::kSelectionSetName, data.GetLoopSet(0)->GetSelectionSet());
  data.GetLoopSet(0)->SetSelectionSetMgr(&manager);
  // Three sets exist, numbered 0 to 2, so index 3 is out of range and must be tolerated.
  data.RemoveLoopSet(3);
  data.ClearLoopSets();
  data.Compute();
  // Clearing must also take the named selection set out of the manager.
  EXPECT_TRUE(manager.GetNamedSets().empty());
  EXPECT_EQ(data.GetPerimeter(), 0);
  EXPECT_EQ(KQxMomentData::GetAccuracy(-1), 0.1);
  EXPECT_EQ(KQxMomentData::GetAccuracy(4), 0.0001);
}

}  // namespace
