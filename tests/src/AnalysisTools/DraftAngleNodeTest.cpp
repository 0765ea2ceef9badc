/*
 * Checks a draft-angle glyph through what its display list holds: where it stands on a sketch
 * loop, which way it points, when it shows and which attributes carry its look. The fixture turns
 * a 10 by 20 rectangle into a closed loop and makes the node in the transient segment. Each test
 * then calls the node's setters and reads transform and attributes back. The updates in the first
 * test build on one another, because a hiding or loopless update is compared with the direction
 * left by earlier ones.
 */
#include <cmath>

#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/AnalysisTools/KQxDraftAngleNode.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

struct DraftAngleNode : SketchedPart {
  /// The glyph's frame as the display list places it.
  OgmMatrix3d Frame() const { return node->GetDisplayList()->GetTransform().value_or(OgmMatrix3d()); }
  const GJxVisibilityPrimAttr* Visibility() const {
    return node->GetDisplayList()->FindAttribute<GJxVisibilityPrimAttr>();
  }

  // Members are built in this order for a reason: the loop search below finds nothing until the
  // four sides are in the sketch.
  ZObRefVect<WNxLine2> sides = sketch.Rectangle({0, 0}, {10, 20});
  std::vector<ZObRef<WNxLoop>> loops{WNxProfileUtil::FindClosedLoops(sketch.Sketch(), part.Segment()).at(0)};
  ZObRef<KQxDraftAngleNode> node = ZObNew<KQxDraftAngleNode>(ZOb::TransientSegment(), nullptr);
  ~DraftAngleNode() override { node->Destroy(true); }
};

TEST_F(DraftAngleNode, StandsAtTheMiddleOfTheFirstCurveAcrossItAndLeansAsTheDraftTakes) {
  ASSERT_TRUE(Visibility() && Visibility()->IsVisible());
  EXPECT_THAT(Frame().zAxis(), IsNear(OgmVector3d::kZAxis));

  const OgmVector3d pull(0, 0, -1);
  node->Update(loops, pull, 0.1);
  EXPECT_TRUE(Visibility()->IsVisible());
  const OgmPoint3d origin = node->GetOrigin();
  const OgmVector3d x = node->GetXDirection();
  // On the middle of a side of the rectangle, along that side.
  const bool upright = std::abs(x.x) < 1e-9;
  // For a unit vector in the sketch plane this sum is 1 only along an axis; a diagonal would give
  // about 1.41.
  EXPECT_NEAR(std::abs(x.x) + std::abs(x.y), 1, 1e-9);
  if (upright) {
    EXPECT_NEAR(origin.y, 10, 1e-9);
    // Either upright side is accepted, x = 0 or x = 10, because the test does not fix which curve
    // the loop starts with.
    EXPECT_TRUE(std::abs(origin.x) < 1e-9 || std::abs(origin.x - 10) < 1e-9);
  } else {
    EXPECT_NEAR(origin.x, 5, 1e-9);
    EXPECT_TRUE(std::abs(origin.y) < 1e-9 || std::abs(origin.y - 20) < 1e-9);
  }
  EXPECT_THAT(Frame().zAxis(), IsNear(pull));
  EXPECT_THAT(Frame().origin(), IsNear(origin));

  // The sign of the angle turns it round, and so does a pull on the sketch's normal side; both together cancel.
  node->Update(loops, pull, -0.1);
  EXPECT_THAT(node->GetXDirection(), IsNear(-x));
  node->Update(loops, -pull, -0.1);
  EXPECT_THAT(node->GetXDirection(), IsNear(x));

  // No angle hides it where it was; no loop shows it there.
  node->Update(loops, pull, 0);
  EXPECT_FALSE(Visibility()->IsVisible());
  EXPECT_THAT(node->GetXDirection(), IsNear(x));
  node->Update({}, pull, 0.2);
  EXPECT_TRUE(Visibility()->IsVisible());
  EXPECT_THAT(node->GetXDirection(), IsNear(x));
}

TEST_F(DraftAngleNode, TakesThePreviewColoursAndItsLineWidthAndOneVisibilityAtATime) {
  GJxDisplayList& list = *node->GetDisplayList();
  // Counted before any setter runs, so a setter that appended an attribute instead of replacing
  // its own would raise the number.
  const size_t attributes = list.GetAttributes()->GetAttrs().size();
  for (const bool visible : {false, true, false}) node->SetVisible(visible);
  EXPECT_EQ(list.GetAttributes()->GetAttrs().size(), attributes);
  EXPECT_FALSE(Visibility()->IsVisible());

  struct Case {
    KQxDraftAngleNode::eColorType type;
    HWxColor color;
  };
  // The value 7 is neither of the two preview types named here and must give the colour with all
  // four parts at 1.
  for (const Case& c : {Case{KQxDraftAngleNode::kIntersectPreview, CurrentColorScheme().GetIntersectPreviewColor()},
                        Case{KQxDraftAngleNode::kCutPreview, CurrentColorScheme().GetCutPreviewColor()},
                        Case{static_cast<KQxDraftAngleNode::eColorType>(7), HWxColor{1, 1, 1, 1}}}) {
    node->SetColor(c.type);
    EXPECT_EQ(list.FindAttribute<GJxColorMaterialPrimAttr>()->GetMaterial().GetDiffuseColor(), c.color);
  }
  node->SetLineWidth(3.5f);
  EXPECT_EQ(list.FindAttribute<GJxLineStylePrimAttr>()->GetLineStyle().GetWidth(), 3.5f);
  EXPECT_EQ(list.GetAttributes()->GetAttrs().size(), attributes);
}

}  // namespace
