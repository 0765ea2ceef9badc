#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Manipulators/KQxEdgeDragger.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

/// Two edges of a block of 2 by 3 that meet at (2, 0, 0): along x, then along y.
struct Chain {
  Chain() { part.AddBlock(2, 3, 1); }

  std::vector<OQxEDGE> Edges() const { return {part.EdgeAt({1, 0, 0}), part.EdgeAt({2, 1.5, 0})}; }
  /// Straight down onto a point of the bottom.
  static OgmLine3d RayAt(double x, double y) { return OgmLine3d({x, y, 50}, OgmVector3d(0, 0, -1)); }
  KQxEdgeDragger Dragger(bool chainMode, bool fromEnd, const KQxGeomUtil::EdgeDirections& directions = {}) const {
    return KQxEdgeDragger(0, Edges(), directions, {}, RayAt(0, 0), {0.5, -0.1, 0}, chainMode, fromEnd);
  }

  TestPart part;
};

}  // namespace

TEST(EdgeDragger, StartsOnTheEdgeNearestThePick) {
  const Chain chain;
  const KQxEdgeDragger dragger = chain.Dragger(true, false);
  EXPECT_EQ(dragger.GetCurrentEdge(), chain.Edges()[0]);
  EXPECT_THAT(dragger.GetStartPoint(), IsPoint(0.5, 0, 0));
}

TEST(EdgeDragger, MeasuresAlongTheChainOrAlongOneEdge) {
  const Chain chain;
  struct Case {
    bool chainMode, fromEnd;
    double distance;
  };
  // The cursor is on the second edge, 0.4 of its length along the chain.
  for (const Case& c : {Case{true, false, 3.2}, Case{true, true, 1.8}, Case{false, false, -1}, Case{false, true, -1}}) {
    KQxEdgeDragger dragger = chain.Dragger(c.chainMode, c.fromEnd);
    ASSERT_TRUE(dragger.Drag(Chain::RayAt(0, 0), Chain::RayAt(2, 1.2)));
    EXPECT_EQ(dragger.GetCurrentEdge(), chain.Edges()[1]);
    EXPECT_THAT(dragger.GetCurrentPoint(), IsPoint(2, 1.2, 0));
    if (c.chainMode) {
      EXPECT_NEAR(dragger.GetDragDistValue(), c.distance, 1e-9) << c.fromEnd;
      continue;
    }
    // By itself the edge is measured in its own direction, whichever way that runs: 1.2 from one end or the other.
    const double alongEdge = 3 * oqx::edge_rel_param(chain.Edges()[1], {2, 1.2, 0});
    EXPECT_THAT(alongEdge, testing::AnyOf(testing::DoubleNear(1.2, 1e-9), testing::DoubleNear(1.8, 1e-9)));
    EXPECT_NEAR(dragger.GetDragDistValue(), c.fromEnd ? 3 - alongEdge : alongEdge, 1e-9);
  }
}

TEST(EdgeDragger, AnEdgeMarkedAgainstTheChainIsMeasuredFromItsOtherEnd) {
  const Chain chain;
  const OQxEDGE second = chain.Edges()[1];
  KQxEdgeDragger along = chain.Dragger(false, false, {{second, true}});
  KQxEdgeDragger against = chain.Dragger(false, false, {{second, false}});
  ASSERT_TRUE(along.Drag(Chain::RayAt(0, 0), Chain::RayAt(2, 1.2)));
  ASSERT_TRUE(against.Drag(Chain::RayAt(0, 0), Chain::RayAt(2, 1.2)));
  EXPECT_NEAR(along.GetFraction() + against.GetFraction(), 1, 1e-12);
  EXPECT_FALSE(along.SnapDrag(Chain::RayAt(0, 0), Chain::RayAt(2, 1.2)));
}

TEST(EdgeDragger, WithoutEdgesNothingMoves) {
  KQxEdgeDragger dragger(0, {}, {}, {}, Chain::RayAt(0, 0), {}, true, false);
  EXPECT_FALSE(dragger.Drag(Chain::RayAt(0, 0), Chain::RayAt(1, 1)));
  EXPECT_EQ(dragger.GetDragDistValue(), 0);
}
