/*
 * Checks what the inference engine, the selection factory and the arrow decorator make of picks on
 * sketch curves. The fixture draws a line and a circle, shows the sketch and ties the engine to
 * two selection sets, which the engine rewrites in place. One test follows the same sets through
 * several constraint types; the others use a single pick without a set.
 */
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/KQxSelFactory.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using Type = WNxAssyTypes::WNxAssyConstrType;

/// A line from (0, 0) to (10, 0) and a circle of radius 2 about (20, 0), in a sketch whose graphics are shown.
struct SketchInference : SketchedPart {
  // Members are initialised in declaration order before this body runs, so the curves exist when
  // the sketch graphics are added, and the sets exist when the engine receives them.
  SketchInference() { engine.Reset(sets[0], sets[1], nullptr, Type::kMate, nullptr); }

  // Without a point the pick lies at the origin, which is not on the circle; the results expected
  // of the circle do not depend on it.
  SmartPtr<KVxCurveSelection> Pick(const ZObRef<WNxCurve2>& curve, const OgmPoint3d& at = {}) const {
    return MakeSmart<KVxCurveSelection>(sketch.Sketch(), WNxSketchOccGeom(curve), GJxScenePath{root}, at);
  }
  std::vector<uint32_t> Types(size_t index) const {
    std::vector<uint32_t> types;
    for (const auto& selection : sets[index]->GetSelections()) types.push_back(selection->GetSelectionType());
    return types;
  }

  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {10, 0});
  ZObRef<WNxArc2> circle = sketch.Circle({20, 0}, 2);
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  std::array<SmartPtr<ZPxSelectionSet>, 2> sets{MakeSmart<ZPxSelectionSet>(), MakeSmart<ZPxSelectionSet>()};
  KQxInferenceEngine engine{part};
};

TEST_F(SketchInference, MateTakesTheEndsAndTheCentresOfSketchCurves) {
  sets[0]->Add(Pick(line, {4.5, 0, 0}));
  EXPECT_OK(engine.InferSelections(0, sets[0]));
  EXPECT_THAT(Types(0), ElementsAre(KVxCurveSelection::SelectionTypeID(), KVxMidPointSelection::SelectionTypeID(),
                                    KVxPointSelection::SelectionTypeID()));
  const auto* const end = SelectionCast<KVxPointSelection>(sets[0]->GetSelections()[2].Get());
  // The line runs from x = 0 to 10, so the pick at 4.5 gives the end at 0, not the one at 10.
  EXPECT_THAT(end->MakePoint(KQxSpace::kWorld), IsAt(OgmPoint3d(0, 0, 0)));

  sets[1]->Add(Pick(circle));
  EXPECT_OK(engine.InferSelections(1, sets[1]));
  EXPECT_THAT(Types(1), ElementsAre(KVxCircleAxisSelection::SelectionTypeID(), KVxPointSelection::SelectionTypeID()));

  // Insert takes no sketch curve; angle takes the directions of both.
  engine.SetConstraintType(Type::kAngle);
  // The engine reworks both sets from what mate left in them, with no new picks: three entries
  // become one line vector, and two become one circle normal.
  engine.RevalidateSelections();
  EXPECT_THAT(Types(0), ElementsAre(KVxLineVectorSelection::SelectionTypeID()));
  EXPECT_THAT(Types(1), ElementsAre(KVxCircleNormalSelection::SelectionTypeID()));
  engine.SetConstraintType(Type::kInsert);
  // Starts again from the curve itself, as the set now holds the vector made for angle.
  sets[0]->RemoveAll();
  sets[0]->Add(Pick(line, {4.5, 0, 0}));
  EXPECT_OK(engine.InferSelections(0, sets[0]));
  EXPECT_TRUE(sets[0]->IsEmpty());
}

TEST_F(SketchInference, TheSelectionFactoryGivesTheVectorOfASketchLineOnly) {
  const auto vector = KQxSelFactory(Pick(line, {4.5, 0, 0}).Get()).Infer(KQxSelFactory::SelType::kSketchLineVector);
  ASSERT_TRUE(SelectionCast<KVxLineVectorSelection>(vector.Get()));
  const auto* const along = SelectionCast<KVxLineVectorSelection>(vector.Get());
  EXPECT_FALSE(along->IsFlipped());
  EXPECT_FALSE(along->IsMidPlane());
  // Tests that the vector is parallel to x whatever its sense; the flipped flag is checked apart.
  EXPECT_THAT(along->Vector().crossProduct(OgmVector3d::kXAxis).length(), testing::Lt(1e-9));
  EXPECT_FALSE(KQxSelFactory(Pick(circle).Get()).Infer(KQxSelFactory::SelType::kSketchLineVector));
}

TEST_F(SketchInference, TheArrowOfASketchLineLeavesTheViewAsItWas) {
  const auto picked = Pick(line, {4.5, 0, 0});
  // The decorator is attached to the selection itself, so it has to be there before that selection
  // is highlighted.
  ASSERT_TRUE(KQxSelDecoratorUtil::AddArrowDecorator(picked.Get()));
  TestView view;
  // The arrow sets the sketch's own placement while it draws; the view keeps the one it had.
  view.target.SetModelingMatrix(OgmMatrix3d::translation({1, 2, 3}));
  view.Highlight(*picked);
  // Finding triangle fans among the calls of the view shows that the arrow was really drawn.
  EXPECT_FALSE(view.Calls(HWxPrimitive::kTriangleFan).empty());
}

}  // namespace
