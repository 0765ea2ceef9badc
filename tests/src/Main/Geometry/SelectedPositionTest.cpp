/*
 * Checks which single point KQxGeomUtil::GetSelectedPosition gives for sketch, edge, face and work
 * plane selections. The fixture draws a line and a circle in a sketch and adds a block with a
 * hole. The test then builds one selection for each case, compares the point with known
 * coordinates and ends with a null selection.
 */
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

struct SelectedPosition : SketchedPart {
  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {4, 0});
  ZObRef<WNxArc2> circle = sketch.Circle({10, 0}, 2);
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
};

TEST_F(SelectedPosition, IsThePointThatStandsForWhatWasPicked) {
  const GJxScenePath path{root};
  const auto middleOfLine = MakeSmart<KVxMidPointSelection>(sketch.Sketch(), WNxSketchOccGeom(line), path);
  const auto middleOfCircle = MakeSmart<KVxMidPointSelection>(sketch.Sketch(), WNxSketchOccGeom(circle), path);
  // The pick point decides here: the origin stays at (2, 0, 3), while the same face picked plainly
  // gives its middle, (5, 0, 15).
  const auto origin = MakeSmart<KQxOriginFaceSelection>(PickOf(part, block.Front(), {}, OgmPoint3d(2, 0, 3)),
                                                        KQxOriginPlacement{.pickPoint = OgmPoint3d(2, 0, 3)});
  // The hole's axis stands at x = 5, y = 10 in a block 30 high, so its side gives (5, 10, 15), a
  // point that is not on the face itself.
  struct Case {
    const char* what;
    SmartPtr<GJxSelection> selection;
    OgmPoint3d expected;
  } const cases[] = {
      {"the middle of a sketch line", middleOfLine, {2, 0, 0}},
      {"the middle of a circle is its first point", middleOfCircle, {10, 0, 0}},
      {"a straight edge", Select(part, part.EdgeAt({0, 0, 15})), {0, 0, 15}},
      {"the rim of the hole", Select(part, part.EdgeAt({7, 10, 30})), {5, 10, 30}},
      {"a planar face", Select(part, block.Front()), {5, 0, 15}},
      {"the side of the hole, on its axis", Select(part, hole.Side()), {5, 10, 15}},
      {"an origin on a face", origin, {2, 0, 3}},
      {"a work plane", KQxWorkFeatureSelection::Make(part.XYPlane(), path), {0, 0, 0}},
  };
  for (const auto& [what, selection, expected] : cases) {
    // No case expects (-1, -1, -1), so a call that returns true without writing the point still
    // fails.
    OgmPoint3d point(-1, -1, -1);
    EXPECT_TRUE(KQxGeomUtil::GetSelectedPosition(selection.Get(), point)) << what;
    EXPECT_THAT(point, IsPoint(expected)) << what;
  }
  // A null selection must return false and leave the caller's point as it was.
  OgmPoint3d untouched(7, 7, 7);
  EXPECT_FALSE(KQxGeomUtil::GetSelectedPosition(nullptr, untouched));
  EXPECT_THAT(untouched, IsPoint(7, 7, 7));
}

}  // namespace
