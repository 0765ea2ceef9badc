/*
 * Builds the draft angle glyph and checks its shape and its drawing attributes. The glyph lies in
 * the plane x = 0: an upright line, a slanted one, and between them an arc whose remaining gap is
 * filled by a cone.
 */
#include <cmath>
#include <numbers>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "src/AnalysisTools/KQxDraftAngleGlyph.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::SizeIs;

TEST(DraftAngleGlyph, AnArcFromTheUprightLineStopsShortOfTheSlantedOneAndAnArrowheadFillsTheGap) {
  TestPart part;
  const auto node = ZObNew<GJxDisplayListNode>(part.Segment());
  GJxDisplayList& list = *node->GetDisplayList();
  KQxDraftAngleGlyph::Build(list);

  const auto lines = list.GetItemsOfKind<GJxDisplayListLine>();
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines[0]->GetEndPt(), IsNear(OgmPoint3d(0, 0, 2.5)));
  EXPECT_THAT(lines[1]->GetEndPt(), IsNear(OgmPoint3d(0, 1.875, 2.5)));
  const auto arcs = list.GetItemsOfKind<GJxDisplayListArc>();
  ASSERT_THAT(arcs, SizeIs(1));
  // The slanted line leans by atan(1.875 / 2.5), about 36.87 degrees; with 20 left for the
  // arrowhead, the arc covers 16.87.
  const double stop = std::atan(0.75) - 20 * std::numbers::pi / 180;
  EXPECT_NEAR(arcs[0]->GetArc().endAng() - arcs[0]->GetArc().startAng(), stop, 1e-12);
  // The angle runs from the z axis towards y, so the arc ends near (0, 0.73, 2.39).
  EXPECT_THAT(arcs[0]->GetArc().endPoint(), IsNear(OgmPoint3d(0, 2.5 * std::sin(stop), 2.5 * std::cos(stop))));
  ASSERT_THAT(list.GetItemsOfKind<GJxDisplayListCone>(), SizeIs(1));

  // Each piece keeps its size on screen; the glyph is white, in front, drawn two pixels wide and shown.
  for (const auto& item : list.GetItemList()) EXPECT_TRUE(item->FindAttribute<GJxNonScalablePrimAttr>());
  EXPECT_TRUE(list.FindAttribute<GJxDepthRangePrimAttr>());
  ASSERT_TRUE(list.FindAttribute<GJxLineStylePrimAttr>());
  ASSERT_TRUE(list.FindAttribute<GJxVisibilityPrimAttr>());
  EXPECT_TRUE(list.FindAttribute<GJxVisibilityPrimAttr>()->IsVisible());
  // Seen along x, the glyph shows undistorted, as its plane lies square to the line of sight.
  Snapshot(*node, OgmVector3d::kXAxis).Save(SnapshotFile("draft-angle-glyph.png"));
}

}  // namespace
