/*
 * Checks the selections of a T-spline body: its faces, edges, edge points and vertices, and the
 * body as a whole. The fixture builds a small cage, and the tests fetch the display items of its
 * entities from the node's display list to make selections of them. They compare the selections,
 * ask for their kinds and bounds, and count the primitives and colours that a highlight records.
 * The render styles set on the shared view stay on for the rest of a test, so the order of the
 * highlights matters.
 */
#include "host/Database/ZObSegment.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/GJxTSBodyDLNode.h"
#include "src/Scene/Selections/TSplines/KQxTSSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace testing;

/// A square face of a cage, its creased first edge, and a round edge that closes on itself.
struct TSplineSelections : Test {
  TSplineSelections() {
    const PXxVERTEX corners[] = {cage.AddVertex({0, 0, 0}), cage.AddVertex({10, 0, 0}), cage.AddVertex({10, 10, 0}),
                                 cage.AddVertex({0, 10, 0})};
    // The remainder closes the square: for i = 3 the edge runs from corner 3 back to corner 0.
    // Only the edge for i = 0 is creased.
    for (int i = 0; i < 4; ++i) {
      edges.push_back(cage.AddEdge(corners[i], corners[(i + 1) % 4], i == 0 ? PXxBODY::kCreased : PXxBODY::kSmooth));
    }
    face = cage.AddFace(edges);
    // One vertex serves as both ends of the edge, and the curve starts and ends at that same point
    // (20, 0, 0).
    const PXxVERTEX seam = cage.AddVertex({20, 0, 0});
    const auto ring = OgmNurbCurve3d::through({{20, 0, 0}, {25, 5, 0}, {30, 0, 0}, {25, -5, 0}, {20, 0, 0}});
    round = cage.AddEdge(seam, seam, PXxBODY::kSmooth, ring);
    cage.SetSymmetric(edges[1], edges[3]);
  }

  const GJxTSBodyDLEntity* Item(const PXxENTITY& entity) const {
    return node->GetTSBodyDisplayList().GetEntityItem(entity).Get();
  }
  // Uses the same face every time and varies just the point, so two results can differ only by
  // where they were picked.
  SmartPtr<KQxTSFaceSelection> FaceAt(const OgmPoint3d& point) const {
    return MakeSmart<KQxTSFaceSelection>(node, Item(face), path, point, BBox(), point, OgmVector3d(0, 0, 1));
  }

  PXxBODY cage;
  std::vector<PXxEDGE> edges;
  PXxFACE face;
  PXxEDGE round;
  // Made while the cage is still empty, since member initialisers run before the constructor's
  // body fills it. The tests rely on the node finding the entities added later.
  ZObRef<GJxTSBodyDLNode> node = ZObNew<GJxTSBodyDLNode>(ZOb::TransientSegment(), cage);
  GJxScenePath path{node};
  TestView view;
};

TEST_F(TSplineSelections, FacesCompareByTheirMarkersAndEdgesByTheirEntity) {
  // Without a marker, two picks on one face are equal wherever they lie. Once both have a marker
  // style, the points (2, 2, 0) and (8, 8, 0) set them apart.
  const auto plain = FaceAt({2, 2, 0}), other = FaceAt({8, 8, 0});
  EXPECT_TRUE(plain->IsEqual(*other));
  EXPECT_THAT(plain->GetBoundingBox(), IsBox({0, 0, 0}, {10, 10, 0}));
  EXPECT_EQ(int(plain->GetSubType()), 2);
  plain->SetMarkerStyle(GJxMarkerStyle::kCross);
  other->SetMarkerStyle(GJxMarkerStyle::kCross);
  EXPECT_FALSE(plain->IsEqual(*other));
  const auto same = FaceAt({2, 2, 0});
  same->SetMarkerStyle(GJxMarkerStyle::kCross);
  EXPECT_TRUE(plain->IsEqual(*same));

  const auto edge = MakeSmart<KQxTSEdgeSelection>(node, Item(edges[0]), path, OgmPoint3d(5, 0, 0), BBox());
  EXPECT_FALSE(edge->IsEqual(*plain));
  EXPECT_FALSE(plain->IsEqual(*edge));
  EXPECT_FALSE(edge->Face());
  EXPECT_EQ(int(edge->GetSubType()), 3);
  const KQxTSEdgeSelection ring(node, Item(round), path, OgmPoint3d(30, 0, 0), BBox());
  // The closed edge reports another subtype than the open one, 5 instead of 3.
  EXPECT_EQ(int(ring.GetSubType()), 5);

  const KQxTSEdgePointSelection point(node, Item(edges[0]), path, OgmPoint3d(5, 0, 0), BBox());
  // The pick point is left at its default, so the position (10, 10, 0) must come from the vertex
  // itself.
  const KQxTSVertexSelection vertex(node, Item(cage.GetVertices()[2]), path, OgmPoint3d(), BBox());
  EXPECT_THAT(vertex.MakePoint(KQxSpace::kWorld), IsPoint(10, 10, 0));
  const std::array<const KQxTSBodyNodeSelection*, 4> all{plain.Get(), edge.Get(), &point, &vertex};
  for (const KQxTSBodyNodeSelection* selection : all) {
    EXPECT_TRUE(selection->IsKindOf(638)) << selection->GetSelectionType();
    EXPECT_EQ(selection->IsKindOf(640), selection == &point) << selection->GetSelectionType();
  }
}

TEST_F(TSplineSelections, HighlightsDrawTheEntityAndItsMirrorsAndLeaveTheViewAsItWas) {
  view.context.SetRenderStyle(GJxRenderStyle::kSubObjectHighlight, true);
  const auto edge = MakeSmart<KQxTSEdgeSelection>(node, Item(edges[0]), path, OgmPoint3d(5, 0, 0), BBox());
  edge->SetIsSelected(true);
  view.Highlight(*edge);
  const auto strips = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_THAT(strips, SizeIs(1));
  // A creased border edge takes the crease colour, which is asked after the border one.
  EXPECT_EQ(strips[0].color, CurrentColorScheme().GetTSplineCreaseEdgeSelectColor());

  // This edge is not in the symmetric pair set up by the fixture; it is drawn in the symmetry
  // colour because it is handed over here. The second strip is the added one, after the selected
  // edge.
  edge->SetEntities({edges[2]});
  view.Highlight(*edge);
  ASSERT_THAT(view.Calls(HWxPrimitive::kLineStrip), SizeIs(2));
  EXPECT_EQ(view.Calls(HWxPrimitive::kLineStrip)[1].color, CurrentColorScheme().GetTSplineSymmetryFaceColor());

  const auto vertex = MakeSmart<KQxTSVertexSelection>(node, Item(cage.GetVertices()[0]), path, OgmPoint3d(), BBox());
  view.Highlight(*vertex);
  EXPECT_THAT(view.Calls(HWxPrimitive::kMarkers), SizeIs(1));

  view.context.SetRenderStyle(GJxRenderStyle::kShaded, true);
  view.Highlight(*FaceAt({2, 2, 0}));
  // One fan fills the face and four strips outline it, one for each side of the square.
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangleFan), SizeIs(1));
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip), SizeIs(4));
}

TEST_F(TSplineSelections, ABodyWithoutANodeDrawsNothing) {
  // Without a node, the box, the body and the highlight must all come out empty instead of
  // failing.
  const auto bare = MakeSmart<KQxTSBodySelection>(nullptr, GJxScenePath(), OgmPoint3d());
  EXPECT_TRUE(bare->BoundingBox().IsEmpty());
  EXPECT_FALSE(bare->Body());
  view.Highlight(*bare);
  EXPECT_TRUE(view.target.Calls().empty());

  const auto body = MakeSmart<KQxTSBodySelection>(node, path, OgmPoint3d());
  // The box spans both parts of the cage: the square gives x = 0 and y = 10, the round edge gives
  // x = 30 and y = -5.
  EXPECT_THAT(body->BoundingBox(), IsBox({0, -5, 0}, {30, 10, 0}));
  view.Highlight(*body);
  // Four edges of the square and the round one make five strips.
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip), SizeIs(5));
  EXPECT_FALSE(body->IsEqual(*bare));
}

}  // namespace
