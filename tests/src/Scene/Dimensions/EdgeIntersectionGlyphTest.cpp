/*
 * Tests the lines that lead two edges on to their intersection point, and how that point is
 * updated from the edges. Each test makes a constraint from two edges and a point; Drawn has it
 * fill a new display list and returns the lines, the first edge's before the second's. Edges and
 * points are given in model coordinates, while the lines are expected where the drawing shows
 * them, 10 further along x.
 */
#include "host/Drawing/Constraints/XLxEdgeIntersectionPointConstraint.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::SizeIs;

// Unequal, so that swapping the overrun and the gap would fail the checks.
constexpr double kOverrun = 0.5, kGap = 0.25;

/// Two edges of a corner cut off: one along x ending at (4, 0), one along y ending at (0, 3). The drawing shows the
/// model moved by (10, 0, 0).
struct EdgeIntersectionGlyph : testing::Test {
  ZObRef<XLxEdgeEntity> Edge(const OgmPoint3d& start, const OgmPoint3d& end, const OgmMatrix3d& placement) const {
    return ZObNew<XLxEdgeEntity>(part.Segment(), part.Fragment()->New<WNxLine3>(OgmLineSeg3d(start, end)), placement);
  }
  ZObRef<XLxEdgeIntersectionPointConstraint> Constraint(const ZObRef<XLxEdgeEntity>& first,
                                                        const ZObRef<XLxEdgeEntity>& second,
                                                        const OgmPoint3d& at) const {
    const auto constraint = part.Fragment()->New<XLxEdgeIntersectionPointConstraint>(
        first, second, part.Fragment()->New<WNxPoint3>(at));
    // Decides how a point within an edge's gap is drawn; the gap test below compares 0 with 1.
    constraint->SetBirthday(1);
    return constraint;
  }
  ZObRefVect<GJxDisplayListLine> Drawn(XLxEdgeIntersectionPointConstraint& constraint) const {
    const auto list = ZObNew<GJxDisplayList>(part.Segment());
    constraint.GenGraphics(list, 9, kOverrun, kGap);
    return list->GetItemsOfKind<GJxDisplayListLine>();
  }

  TestPart part;
  const OgmMatrix3d moved = OgmMatrix3d::translation({10, 0, 0});
  // Both edges are made from part and moved, so they must stay declared after them.
  ZObRef<XLxEdgeEntity> alongX = Edge({8, 0, 0}, {4, 0, 0}, moved);
  ZObRef<XLxEdgeEntity> alongY = Edge({0, 7, 0}, {0, 3, 0}, moved);
};

TEST_F(EdgeIntersectionGlyph, EachEdgeRunsFromAGapOffItsEndToPastThePoint) {
  const auto constraint = Constraint(alongX, alongY, {0, 0, 0});
  const auto lines = Drawn(*constraint);
  ASSERT_THAT(lines, SizeIs(2));
  // The edge ends at x = 4, shown at 14. The line starts a gap nearer the point, at 13.75, and
  // passes the point at 10 by the overrun, ending at 9.5.
  EXPECT_THAT(lines[0]->GetStartPt(), IsNear(OgmPoint3d(10 + 4 - kGap, 0, 0)));
  EXPECT_THAT(lines[0]->GetEndPt(), IsNear(OgmPoint3d(10 - kOverrun, 0, 0)));
  EXPECT_THAT(lines[1]->GetStartPt(), IsNear(OgmPoint3d(10, 3 - kGap, 0)));
  EXPECT_THAT(lines[1]->GetEndPt(), IsNear(OgmPoint3d(10, -kOverrun, 0)));
  EXPECT_EQ(lines[0]->GetItemID(), 9);
}

TEST_F(EdgeIntersectionGlyph, APointOnAnEdgeOrWithinItsGapDrawsNothingForThatEdgeAlone) {
  // On the edge along x: only the other edge draws.
  EXPECT_THAT(Drawn(*Constraint(alongX, Edge({5, 7, 0}, {5, 3, 0}, moved), {5, 0, 0})), SizeIs(1));

  // Within the gap of the edge along y: from the point itself since the first revision, else not at all.
  const auto inGap = Constraint(alongX, alongY, {0, 2.9, 0});
  inGap->SetBirthday(0);
  EXPECT_THAT(Drawn(*inGap), SizeIs(1));
  inGap->SetBirthday(1);
  const auto lines = Drawn(*inGap);
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines.back()->GetStartPt(), IsNear(OgmPoint3d(10, 2.9, 0)));
}

TEST_F(EdgeIntersectionGlyph, ACurvedOrDegenerateEdgeOrOneDrawnElsewhereSuppressesTheWholeGlyph) {
  const auto circle = ZObNew<XLxEdgeEntity>(
      part.Segment(), part.Fragment()->New<WNxCircle3>(OgmCircArc3d({0, 0, 0}, OgmVector3d::kZAxis, 1)), moved);
  const auto point = Edge({0, 5, 0}, {0, 5, 0}, moved);
  // The same model line as alongY; only its placement differs from that of alongX.
  const auto elsewhere = Edge({0, 7, 0}, {0, 3, 0}, OgmMatrix3d::translation({0, 10, 0}));
  // No lines at all, although alongX could draw its own: unlike a point on an edge, an unsuitable
  // edge stops both.
  for (const auto& second : {circle, point, elsewhere}) EXPECT_THAT(Drawn(*Constraint(alongX, second, {})), SizeIs(0));
}

TEST_F(EdgeIntersectionGlyph, ThePointFollowsItsEdgesWhereTheirLinesMeet) {
  // Starts off both edges' lines, so that only the update can bring it to the origin, where y = 0
  // and x = 0 cross. The result is in model coordinates, without the shift of 10.
  const auto point = part.Fragment()->New<WNxPoint3>(OgmPoint3d(9, 9, 9));
  const auto constraint = part.Fragment()->New<XLxEdgeIntersectionPointConstraint>(alongX, alongY, point);
  part.Update();
  EXPECT_THAT(point->GetPoint(), IsNear(OgmPoint3d(0, 0, 0)));
  EXPECT_TRUE(constraint->IsHealthy());
}

}  // namespace
