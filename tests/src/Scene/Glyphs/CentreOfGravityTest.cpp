/*
 * Drives a centre of gravity glyph node through mass property updates, part edits and
 * representation events, and checks its flags, its cached point and what it draws. The fixture's
 * block measures 10 by 20 by 30 with a corner at the origin, so its centre is expected at (5, 10,
 * 15). An update places the glyph and clears kStale, while a change of the part sets kStale and
 * leaves the point alone. Most tests therefore call WNxMassPropUtil::Update first and read the
 * node afterwards. The closing tests make plane and point glyphs of their own and check the
 * geometry that selections of them hand out.
 */
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Representations/WNxMassProps.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Glyphs/KQxCOGNodes.h"
#include "src/Scene/Selections/Glyphs/KQxCOGSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

// The two states of the sphere: opaque yellow for a current centre, white at half opacity for one
// that is out of date.
constexpr HWxColor kYellow{1, 1, 0, 1}, kGhost{1, 1, 1, 0.5};

/// The block, and the glyph of its centre of gravity.
struct CentreOfGravity : testing::Test {
  /// The colour that the sphere is drawn in, and where it is; none when no sphere is drawn.
  std::optional<std::pair<HWxColor, OgmPoint3d>> Sphere() {
    // A new view for each call keeps the draw calls of an earlier state out of the search.
    TestView view;
    node->GetDisplayList()->Draw(view.context);
    for (const auto& call : view.Calls(HWxPrimitive::kTriangles)) {
      BBox box;
      for (const OgmPoint3d& point : call.points) box.Extend(point);
      // Only the sphere is as wide as it is high: the arrowheads are cones.
      const OgmVector3d size = box.Diagonal();
      // Widths between 0.55 and 0.65 pass, as a sphere made of triangles need not measure its full
      // 0.6 across. The first match ends the search.
      if (std::abs(size.x - 0.6) < 0.05 && std::abs(size.z - 0.6) < 0.05) return std::pair{call.color, box.Center()};
    }
    return std::nullopt;
  }

  // The order of these members matters: the block is added to the part, and the node is then made
  // in the part's segment to watch that same part. Destruction runs backwards, so the node goes
  // before the part.
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  ZObRef<KQxCOGNode> node = ZObNew<KQxCOGNode>(part->GetGraphicsSegment(), part.Part());
};

// Alpha is compared like the other channels, because a glyph's opacity is part of what tells the
// ghost from the current state.
MATCHER_P(IsColor, color, "") {
  return std::abs(arg.red - color.red) < 1e-6 && std::abs(arg.green - color.green) < 1e-6 &&
         std::abs(arg.blue - color.blue) < 1e-6 && std::abs(arg.alpha - color.alpha) < 1e-6;
}

TEST_F(CentreOfGravity, AMassPropertiesEventPlacesTheGlyphAndAnEditGhostsItUntilTheNext) {
  ASSERT_TRUE(node->IsObserving());
  WNxMassPropUtil::Update(part.Part());
  EXPECT_THAT(node->GetCachedCG(), IsPoint({5, 10, 15}));
  auto sphere = Sphere();
  ASSERT_TRUE(sphere);
  EXPECT_THAT(sphere->first, IsColor(kYellow));
  EXPECT_THAT(sphere->second, IsPoint({5, 10, 15}));

  // The height goes from 30 to 40, which would move the centre to z = 20, but the node learns of
  // that only with the next update.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_TRUE(node->IsFlagOn(KQxCOGNode::kStale));
  sphere = Sphere();
  ASSERT_TRUE(sphere);
  EXPECT_THAT(sphere->first, IsColor(kGhost));
  // The glyph stays where it was until the mass properties are known again.
  EXPECT_THAT(sphere->second, IsPoint({5, 10, 15}));

  WNxMassPropUtil::Update(part.Part());
  EXPECT_FALSE(node->IsFlagOn(KQxCOGNode::kStale));
  sphere = Sphere();
  ASSERT_TRUE(sphere);
  EXPECT_THAT(sphere->first, IsColor(kYellow));
  // Half of the new height of 40 gives z = 20; x and y are as before.
  EXPECT_THAT(sphere->second, IsPoint({5, 10, 20}));
}

TEST_F(CentreOfGravity, MassPropertiesWithoutACentreKeepThePointAndTheGhost) {
  WNxMassPropUtil::Update(part.Part());
  // The flag is set by hand after a good update, so that the event below has both a flag it could
  // wrongly clear and a point it could wrongly overwrite.
  node->SetFlag(KQxCOGNode::kStale);
  ZObNotifier::NotifyOf(WNxMassPropEvent(part.Part(), OQxMassPropState()));
  EXPECT_TRUE(node->IsFlagOn(KQxCOGNode::kStale));
  EXPECT_THAT(node->GetCachedCG(), IsPoint({5, 10, 15}));
}

TEST_F(CentreOfGravity, ActivatingAModelStateGhostsTheGlyph) {
  WNxMassPropUtil::Update(part.Part());
  // The design view comes first because the flag must still be off here; after the model state has
  // set it, this check could tell nothing.
  ZObNotifier::NotifyOf(ZObRepresentationEvent(part.Part(), ZObRepresentationEvent::kActivated,
                                               ZObRepresentationEvent::EKind::kDesignView, {}));
  EXPECT_FALSE(node->IsFlagOn(KQxCOGNode::kStale));
  ZObNotifier::NotifyOf(ZObRepresentationEvent(part.Part(), ZObRepresentationEvent::kActivated,
                                               ZObRepresentationEvent::EKind::kModelState, {}));
  EXPECT_TRUE(node->IsFlagOn(KQxCOGNode::kStale));
}

TEST_F(CentreOfGravity, TheBoxCentreStandsInWhenAskedForAndTheArrowsAreNotPickable) {
  // No update runs in this test, so the point can come only from the box of the block. The request
  // holds for one build: the flag is off again once the sphere has been drawn.
  node->SetFlag(KQxCOGNode::kUseBoxCenter);
  node->Invalidate(true, GJxSceneNode::kGeometryChanged);
  const auto sphere = Sphere();
  ASSERT_TRUE(sphere);
  EXPECT_THAT(sphere->second, IsPoint({5, 10, 15}));
  EXPECT_FALSE(node->IsFlagOn(KQxCOGNode::kUseBoxCenter));

  const ZObRef<GJxDisplayList> list = node->GetDisplayList();
  const auto arrows = list->GetItemsOfKind<GJxDisplayList>();
  ASSERT_EQ(arrows.size(), 4u);
  // The list nests four others, and the first three are looked at here; each must carry the
  // attribute that turns picking off.
  for (size_t i = 0; i < 3; ++i) {
    const auto* const selectable = arrows[i]->FindAttribute<GJxSelectablePrimAttr>();
    ASSERT_TRUE(selectable);
    EXPECT_FALSE(selectable->IsSelectable());
  }
}

TEST_F(CentreOfGravity, ShowsTheCachedPointInTheDocumentsUnits) {
  WNxMassPropUtil::Update(part.Part());
  // The starting text shows that the call really writes its result. The point is kept in
  // centimetres, so 5 becomes 50.000 mm.
  std::u16string text = u"unchanged";
  ASSERT_TRUE(node->GetCachedCGWithUnits(text, {}));
  EXPECT_EQ(ToUtf8(text), "50.000 mm, 100.000 mm, 150.000 mm");
}

TEST_F(CentreOfGravity, ErasedEndsEverySubscription) {
  // Held in an optional so that the watched part can be destroyed in the middle of the test while
  // the node lives on.
  std::optional<TestPart> other(std::in_place);
  // The node lies in one part and watches another, which gives it subscriptions on two documents;
  // both have to end.
  const auto watcher = ZObNew<KQxCOGNode>(part->GetGraphicsSegment(), other->Part());
  ASSERT_TRUE(watcher->IsObserving());
  ASSERT_TRUE(static_cast<const ZObObjectObserver&>(*watcher).IsObserving(part.Doc()));
  watcher->SetDetach(true);
  other.reset();
  EXPECT_FALSE(watcher->IsObserving());
  EXPECT_FALSE(watcher->GetComponent());
  // Nothing of the node is left on the document that it lies in.
  EXPECT_FALSE(static_cast<const ZObObjectObserver&>(*watcher).IsObserving(part.Doc()));
}

TEST_F(CentreOfGravity, AWorkPlaneGlyphGivesItsSquareAsAFaceOnlyWhileItHasItsFourEdges) {
  // A square of side 4 about (5, 10, 15) reaches 2 to each side: x from 3 to 7, y from 8 to 12,
  // flat at z = 15.
  const auto plane = ZObNew<KQxCOGWorkplaneNode>(part->GetGraphicsSegment(), OgmPoint3d(5, 10, 15), OgmVector3d::kXAxis,
                                                 OgmVector3d::kYAxis, 4.0);
  const KQxCOGWorkplaneSelection picked({plane}, {5, 10, 15});
  EXPECT_EQ(ToUtf8(picked.GetTypeName()), "Center of Gravity Plane");
  EXPECT_EQ(picked.GetSceneNode(), plane);
  EXPECT_EQ(KQxCOGWorkplaneSelection::Cast(const_cast<KQxCOGWorkplaneSelection*>(&picked)), &picked);
  EXPECT_THAT(picked.BoundingBox(), IsBox({3, 8, 15}, {7, 12, 15}));
  const OQxFACE face = picked.MakeGlyphFace();
  ASSERT_TRUE(face);
  EXPECT_THAT(oqx::get_entity_box(face), IsBox({3, 8, 15}, {7, 12, 15}));
  EXPECT_TRUE(picked.MakeGlyphSurface());
  EXPECT_TRUE(picked.MakeBody());
  // The picked points differ, (5, 10, 15) against the origin, so equality goes by the node and not
  // by the point.
  EXPECT_TRUE(picked.IsEqual(KQxCOGWorkplaneSelection({plane}, {})));

  // A list that has lost an edge gives no face, and nothing is made from it.
  plane->GetDisplayList()->Remove(plane->GetDisplayList()->GetItem(4));
  // The same selection gave a face a moment ago, so it has to read the node's list on each call
  // and not keep an earlier face.
  EXPECT_FALSE(picked.MakeGlyphFace());
  EXPECT_FALSE(picked.MakeGlyphSurface());
  EXPECT_FALSE(picked.MakeBody());
}

TEST_F(CentreOfGravity, AWorkPointGlyphGivesItsPointAndABodyThere) {
  const auto point = ZObNew<KQxCOGWorkpointNode>(part->GetGraphicsSegment(), OgmPoint3d());
  const KQxCOGWorkpointSelection picked({point}, {});
  EXPECT_THAT(picked.MakePoint(KQxSpace::kWorld), IsPoint({0, 0, 0}));
  const OQxBODY body = picked.MakeBody();
  ASSERT_TRUE(body);
  EXPECT_THAT(oqx::get_entity_box(body).Center(), IsPoint({0, 0, 0}));
  // Both selections hold the same node; their kinds alone make them unequal. A plane selection
  // also gives no scene node when the node it was handed is a point glyph.
  EXPECT_FALSE(picked.IsEqual(KQxCOGWorkplaneSelection({point}, {})));
  EXPECT_FALSE(KQxCOGWorkplaneSelection({point}, {}).GetSceneNode());
}

}  // namespace
