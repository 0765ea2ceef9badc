/*
 * Exercises display lists from the storage of their items to the pixels they give. The tests put
 * items into the list of a transient node, then either ask for bounding boxes or draw into a
 * recording or a snapshot and examine the result. Attributes sit on stacks of the list and of its
 * items, and drawing combines the two. The last test covers a node that builds its list when it is
 * first needed.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Graphics/GJxMarkerStyleManager.h"
#include "host/Graphics/GJxTextureStyleManager.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneManager.h"
#include "tests/Support/Snapshot.h"
#include "tests/host/Scene/Cube.h"

namespace {

using namespace GJxDisplayListBuilder;

constexpr HWxColor kRed{1, 0, 0};
constexpr HWxColor kBlue{0, 0, 1};

struct DisplayList : testing::Test {
  // The node is destroyed after the test body has run, so items reached through `list` are usable
  // up to the end of a test.
  ~DisplayList() override { node->Destroy(true); }

  ZObRef<GJxDisplayListNode> node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  // Refers into `node`, which must therefore be declared, and so initialised, before it.
  GJxDisplayList& list = *node->GetDisplayList();
};

TEST_F(DisplayList, RemovalLeavesASlotUntilCompaction) {
  const auto first = GenItemPoint(list, {1, 0, 0}), second = GenItemPoint(list, {2, 0, 0});
  EXPECT_TRUE(list.Remove(first));
  EXPECT_FALSE(first);
  // The second item keeps index 1, so the slot of the removed one is still there, empty. The
  // reference `first` has become null by itself.
  EXPECT_EQ(list.GetItem(1), second);

  list.SetItem(0, ZObNew<GJxDisplayListPoint>(list.Segment()), 7);
  EXPECT_EQ(list.FindItem(7), list.GetItem(0));
  // Deleting an item directly, past the list, also leaves an empty slot, which Compact then
  // closes: the size falls from 2 to 1.
  ZOb::Delete(list.GetItem(0));
  list.Compact();
  EXPECT_EQ(list.Size(), 1u);
  EXPECT_TRUE(list.Detach(second));
  // Unlike Remove, Detach leaves the item alive and empties its slot. AddFront then gives the item
  // a place in the list again.
  EXPECT_TRUE(second && !list.GetItem(0));
  list.AddFront(second);
}

TEST_F(DisplayList, BoxesAndClonesFollowNestedTransforms) {
  const auto inner = list.AddNew<GJxDisplayList>();
  const auto circle = GenItemCircle(*inner, OgmCircArc3d({}, OgmVector3d::kZAxis, 2));
  inner->SetTransform(OgmMatrix3d::translation({10, 0, 0}));
  // The circle of radius 2 is moved by 10, so it reaches x = 12.
  EXPECT_NEAR(node->Extents().max.x, 12, 1e-9);
  // The clone is taken before the circle and the transform change. It must keep its own radius 2
  // at x = 10, which still gives the maximum 12, while the original shrinks to radius 1 around x =
  // -10 and gives the minimum -11.
  list.Add(inner->Clone(list.Segment()));
  circle->SetCircle(OgmCircArc3d({}, OgmVector3d::kZAxis, 1));
  inner->SetTransform(OgmMatrix3d::translation({-10, 0, 0}));
  EXPECT_NEAR(node->Extents().min.x, -11, 1e-9);
  EXPECT_NEAR(node->Extents().max.x, 12, 1e-9);

  Recording drawn;
  circle->DrawInContext(drawn.graphics, drawn.graphics.GetPrimAttrCtx());
  // Drawing the circle by itself must still apply the transform of the list around it: -10 + 1 =
  // -9.
  EXPECT_NEAR(drawn.Bounds().max.x, -9, 1e-3);
}

TEST_F(DisplayList, EachCurveGetsTheItemOfItsKind) {
  const OgmEllipArc3d ellipse({}, OgmVector3d::kXAxis, OgmVector3d::kYAxis, 3, 2);
  const OgmEllipArc3d upperHalf({}, OgmVector3d::kXAxis, OgmVector3d::kYAxis, 3, 2, 0, kPi);
  // The control polygon rises to y = 4 but the curve only to 2: halfway, the middle point has
  // weight 1/2. The expected box is therefore that of the curve and not of its control points.
  const auto spline = OgmNurbCurve3d::ofPolygon({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, 2);
  const OgmPolyline3d polyline({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}});
  const std::tuple<const OgmCurve3d*, const ZObMetaType*, BBox> cases[] = {
      {&ellipse, &GJxDisplayListEllipse::_GetMeta(), BBox({-3, -2, 0}, {3, 2, 0})},
      {&upperHalf, &GJxDisplayListEllipArc::_GetMeta(), BBox({-3, 0, 0}, {3, 2, 0})},
      {&*spline, &GJxDisplayListSpline3d::_GetMeta(), BBox({0, 0, 0}, {4, 2, 0})},
      {&polyline, &GJxDisplayListPolyLine::_GetMeta(), BBox({0, 0, 0}, {2, 1, 1})},
  };
  for (const auto& [curve, kind, box] : cases) {
    const auto item = GenItem(list, *curve);
    ASSERT_TRUE(item);
    EXPECT_EQ(&item->GetMeta(), kind);
    EXPECT_TRUE(item->BoundingBox().min.isEqualTo(box.min)) << item->BoundingBox().min;
    EXPECT_TRUE(item->BoundingBox().max.isEqualTo(box.max)) << item->BoundingBox().max;
  }
  // An unbounded line has no item. The size check that follows shows that the failed call left
  // nothing behind in the list.
  EXPECT_FALSE(GenItem(list, OgmLine3d({}, OgmVector3d::kXAxis)));
  EXPECT_EQ(list.Size(), std::size(cases));
}

TEST_F(DisplayList, TheLaterAttributeWinsUnlessTheEarlierHasPriority) {
  auto& outer = list.Attributes().PushNew<GJxColorMaterialPrimAttr>(kRed);
  list.Attributes().PushNew<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kDashed, 1));
  const auto line = GenItemLine(list, {}, {1, 0, 0});
  // Marks the stack while it is empty. PopAttributes below goes back to this point and so takes
  // off both attributes pushed after it.
  line->MarkAttributes();
  line->Attributes().PushNew<GJxColorMaterialPrimAttr>(kBlue);
  // Limited to the weight, this style overrides the list's width of 1 with 3 but leaves the
  // pattern alone. The result is dashed with weight 3, though the style itself says solid.
  line->Attributes()
      .PushNew<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, 3))
      .SetAspects(GJxLineStylePrimAttr::kWeight);
  EXPECT_EQ(Recording(*node).Calls().at(0).color, kBlue);
  EXPECT_EQ(Recording(*node).Calls().at(0).state.lineStyle, HWxLineStyle(HWxLineStyle::kDashed, 3));
  // With the higher priority the list's red beats the blue of the line, although blue comes later.
  outer.SetPriority(2);
  EXPECT_EQ(Recording(*node).Calls().at(0).color, kRed);
  line->PopAttributes();
  EXPECT_TRUE(line->GetAttributes()->GetAttrs().empty());

  list.Attributes().PushNew<GJxVisibilityPrimAttr>(false);
  EXPECT_TRUE(Recording(*node).Calls().empty());
  // The line's own visibility comes after that of the list, so the line is drawn again. The two
  // passes then turn its single call into two.
  line->Attributes().PushNew<GJxVisibilityPrimAttr>(true);
  auto& passes = list.Attributes().PushNew<GJxMultiPassPrimAttr>();
  passes.AddPass();
  passes.AddPass();
  EXPECT_EQ(Recording(*node).Calls().size(), 2u);
}

TEST_F(DisplayList, TheGraphicsContextDrawsThroughTheTopOfItsStack) {
  GenItemLine(list, {}, {1, 0, 0})->Attributes().PushNew<GJxColorMaterialPrimAttr>(kBlue);
  Recording screen;
  auto& stack = screen.graphics.GetDrawTargetStack();
  // Draws on to `screen` in red, so the highlighted line is recorded there like any other call,
  // with red in place of its own blue.
  HWxHighlightDrawTarget highlight(screen, kRed);
  stack.Push(highlight);
  list.Draw(screen.graphics);
  stack.Pop();
  // One Pop more than there were pushes: the bottom target has to stay on the stack.
  stack.Pop();
  EXPECT_EQ(&screen.graphics.GetDrawTarget(), &screen);
  list.Draw(screen.graphics);
  ASSERT_EQ(screen.Calls().size(), 2u);
  EXPECT_EQ(screen.Calls()[0].color, kRed);
  EXPECT_EQ(screen.Calls()[1].color, kBlue);
}

TEST_F(DisplayList, AGlyphKeepsItsSizeAndFacesTheViewer) {
  const auto line = GenItemLine(list, {3, 0, 0}, {3.4, 0, 0});
  // The last number is the length of the line, 3.4 - 3, so 0.4 world units must show as 10 pixels
  // whatever the size of the window.
  line->Attributes().PushNew<GJxNonScalablePrimAttr>(10, OgmPoint3d(3, 0, 0), 0.4);
  line->Attributes().PushNew<GJxBillboardPrimAttr>(OgmPoint3d(3, 0, 0));
  for (const double window : {1.0, 500.0}) {
    Recording drawn;
    drawn.SetCamera(HWxWorldCamera(window, window));
    // Seen from along the x axis the line would shrink to a point. The billboard attribute has to
    // turn it until it runs to the right on the screen.
    drawn.GetDirectCamera().SetPosition({50, 0, 0});
    line->Draw(drawn.graphics);
    const auto& ends = drawn.Calls().at(0).points;
    EXPECT_TRUE((drawn.WorldToDevice(ends[1]) - drawn.WorldToDevice(ends[0])).isEqualTo({10, 0, 0}, {1e-6, 1e-6}));
  }
}

TEST_F(DisplayList, RoundShapesAreClosedAndFaceOutwards) {
  const OgmPoint3d center{1, 2, 3};
  const std::pair<ZObRef<GJxDisplayListMesh>, double> shapes[] = {
      {list.AddNew<GJxDisplayListSphere>(center, 1, 32), 4 * kPi / 3},
      {list.AddNew<GJxDisplayListCylinder>(center, OgmVector3d::kXAxis, 1, 3, 1, 128), 2 * kPi},
      {list.AddNew<GJxDisplayListCone>(center, OgmVector3d::kYAxis, 4, 1, 1, 128), kPi}};
  for (const auto& [mesh, expected] : shapes) {
    double volume = 0;
    const auto corner = [&](size_t index) { return mesh->GetPoints()[index].asVector(); };
    // Sums the signed volumes of the tetrahedra between the origin and the triangles. For a closed
    // mesh the sum doesn't depend on where the origin lies, and it is positive only if the
    // triangles are wound outwards. A wrong winding would give -2 pi for the cylinder instead of 2
    // pi.
    mesh->AsPrimitive().ForEachTriangle(
        [&](size_t a, size_t b, size_t c) { volume += corner(a).crossProduct(corner(b)).dotProduct(corner(c)) / 6; });
    // The tolerance allows for flat facets: a prism with 128 sides inscribed in the cylinder has a
    // volume of about 6.2807 against 6.2832.
    EXPECT_NEAR(volume, expected, 0.01);
  }
}

TEST_F(DisplayList, GlyphsTakeTheirTexturesAndPicturesFromTheSceneManager) {
  constexpr int32_t kTextures = 7101;
  constexpr uint32_t kMarkers = 7102;
  // A white arrow that points up, on a clear ground; and a green dot.
  HWxImage arrow(8, 8, HWxColor{}.WithAlpha(0));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Rows 0 to 3 form the head, which widens from the two columns 3 and 4 to the full eight.
      // Rows 4 to 7 form the shaft, again columns 3 and 4.
      if (std::abs(x - 3.5) < (y < 4 ? y + 1 : 1)) arrow.Set(x, y, {1, 1, 1});
    }
  }
  GJxSceneManager& scenes = GJxDataUtil::GetSceneManager();
  ASSERT_TRUE(scenes.GetTextureStyleMgr().AddStyle(kTextures));
  const int32_t image = scenes.GetTextureStyleMgr().GetStyle(kTextures)->AddTexture(u"arrow", arrow);
  ASSERT_TRUE(scenes.GetMarkerStyleMgr().AddStyle(kMarkers));
  const int32_t dot = scenes.GetMarkerStyleMgr().GetStyle(kMarkers)->AddMarker(HWxImage(6, 6, {0, 0.6f, 0}));

  GJxDisplayListMesh::Data square{.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                  .texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                                  .style = GJxDisplayListMesh::kTriangleFan};
  const auto glyph = list.AddNew<GJxDisplayListMesh>(std::move(square));
  // The arrow is expected in white below, so the texture must take the place of this blue.
  glyph->Attributes().PushNew<GJxColorMaterialPrimAttr>(kBlue);
  glyph->Attributes().PushNew<GJxTexturePrimAttr>(kTextures, image);
  const auto point = GenItemPoint(list, {1.5, 0.5, 0}, dot);
  point->Attributes().PushNew<GJxMarkerStylePrimAttr>(kMarkers);
  point->SetScaleFactor(4);

  const Snapshot view(*node, {0, 0, 1});
  view.Save(SnapshotFile("ArrowGlyphAndDot.png"));
  const auto colorAt = [&](const OgmPoint3d& point) {
    const HWxDevicePoint pixel = view.target.WorldToDevice(point);
    return view.target.Image().At(pixel.x, pixel.y);
  };
  EXPECT_EQ(colorAt({0.5, 0.9, 0}), (HWxColor{1, 1, 1}));
  EXPECT_EQ(colorAt({0.5, 0.2, 0}), (HWxColor{1, 1, 1}));
  EXPECT_EQ(colorAt({0.1, 0.1, 0}), view.target.Image().At(0, 0));
  // This point tells which way up the picture lies. With row 0 at the top, y = 0.55 falls in row
  // 3, where the head is eight columns wide. Upside down it would fall in row 4, where column 0 is
  // clear.
  EXPECT_EQ(colorAt({0.1, 0.55, 0}), (HWxColor{1, 1, 1}));
  EXPECT_EQ(colorAt({1.5, 0.5, 0}), (HWxColor{0, 0.6f, 0}));

  // A colourable picture keeps its shape and takes the colour of the point.
  point->Attributes().PushNew<GJxColorMaterialPrimAttr>(kRed);
  point->SetMarkerColorable(true);
  const HWxDevicePoint middle = view.target.WorldToDevice({1.5, 0.5, 0});
  // The pixel was worked out in the earlier view. It fits the new one because the geometry and the
  // direction of view are unchanged.
  EXPECT_EQ(Snapshot(*node, {0, 0, 1}).target.Image().At(middle.x, middle.y), kRed);
}

TEST_F(DisplayList, ATextLiesAroundItsHotspot) {
  const auto text = list.AddNew<GJxDisplayListText>(u"Hole", OgmPoint3d(4, 5, 0));
  // Before a hotspot is set, the given point is the lower left corner of the text.
  EXPECT_EQ(list.BoundingBox().min, OgmPoint3d(4, 5, 0));
  text->SetHotspot(GJxDisplayListText::kMiddleCenter);
  EXPECT_TRUE(list.BoundingBox().Center().isEqualTo({4, 5, 0}));
  EXPECT_EQ(Recording(*node).Calls().at(0).text, u"Hole");
}

TEST(DisplayListNode, IsBuiltOnDemandAndAgainAfterUndo) {
  struct Dot : GJxDisplayListNode {
    void BuildDisplayList(GJxDisplayList& list) override {
      // Needed because the method runs again after a change: a point left from the last build
      // would still count in the extents.
      list.RemoveAll();
      GenItemPoint(list, {*x, 0, 0});
    }
    const double* x = nullptr;
  };
  double x = 1;
  // The segment is transient but takes part in transactions, so that Abort below can reach the
  // node.
  const auto dot = ZObNew<Dot>(ZOb::TransientSegment(ZOb::ETransacted::kYes));
  dot->x = &x;
  EXPECT_FALSE(dot->IsDisplayListValid());
  EXPECT_EQ(dot->Extents().max.x, 1);

  ZObTxn txn;
  x = 2;
  dot->Invalidate(false, GJxSceneNode::kGeometryChanged);
  EXPECT_EQ(dot->Extents().max.x, 2);
  // The transaction doesn't cover this plain variable, so it is put back by hand. Abort has to
  // mark the list as out of date again, or the extents would still come from the point built at x
  // = 2.
  x = 1;
  txn.Abort();
  EXPECT_EQ(dot->Extents().max.x, 1);
  dot->Destroy(true);
}

}  // namespace
