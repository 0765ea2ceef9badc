/*
 * Checks how a part's coordinate system is shown, picked, renamed and deleted. The fixture creates
 * the system through a request; Show builds its scene node, and Pick wraps the system and that
 * node in a selection whose path starts at the scene root. The tests compare what node and
 * selection report with the system itself, or inspect the calls that a test view recorded.
 */
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Kernel/Geometry/OZxUCSUtil.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

/// The block, with a coordinate system whose origin is (1, 2, 3) and whose axes are those of the part.
struct UCSDisplay : testing::Test {
  ZObRef<WNxUCS> AddUCS() const {
    // The second and third points each lie one unit from the first: (2, 2, 3) - (1, 2, 3) = (1, 0,
    // 0) gives x, and (1, 3, 3) - (1, 2, 3) = (0, 1, 0) gives y.
    KQxCGUCSRequest request({1, 2, 3}, {2, 2, 3}, {1, 3, 3}, u"Datum");
    ExpectRoundTrip(part, request);
    return request.GetData().ucs;
  }
  ZObRef<KQxUCSNode> Show() const {
    return KQxUCSNode::BuildSceneNode(part.Part(), &part.Database(), ucs, ucs->GetTransform(), false);
  }
  SmartPtr<KQxUCSSelection> Pick(const ZObRef<KQxUCSNode>& node) const {
    return MakeSmart<KQxUCSSelection>(MakeSmart<KQxUCSProxy>(part.Part(), ucs),
                                      GJxScenePath{part->GetSceneRoot(), node}, OgmPoint3d());
  }

  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  // Must stay below part, because members are initialized in order and AddUCS uses part.
  ZObRef<WNxUCS> ucs = AddUCS();
};

TEST_F(UCSDisplay, ANodeBelowThatOfItsComponentFollowsTheSystem) {
  EXPECT_FALSE(KQxUCSNode::BuildSceneNode(nullptr, &part.Database(), ucs, {}, false));
  const auto node = Show();
  ASSERT_TRUE(node);
  // A second build returns the existing node, even when given another transform and flag.
  EXPECT_EQ(KQxUCSNode::BuildSceneNode(part.Part(), &part.Database(), ucs, {}, true), node);
  EXPECT_EQ(node->GetNodeId(), ucs->GetNodeId());
  EXPECT_THAT(node->GetCachedTransform(), IsMatrix(ucs->GetTransform()));
  EXPECT_TRUE(node->IsCachedVisible());
  EXPECT_TRUE(node->IsObserving());
  EXPECT_TRUE(node->FindAttribute<KQxUCSAttribute>());
  const auto owner = SceneOf<KQxComponentNode>(part.Part());
  EXPECT_TRUE(std::ranges::count(owner->GetChildren(), ZObRef<GJxSceneNode>(node)));
}

TEST_F(UCSDisplay, ASelectionIsStoredRebuiltAndRenamedUndoably) {
  const auto picked = Pick(Show());
  EXPECT_TRUE(picked->IsKindOf(649));
  // The box reaches one unit from the origin along each axis: 1 + 1, 2 + 1 and 3 + 1.
  EXPECT_THAT(picked->BoundingBox(), IsBox({1, 2, 3}, {2, 3, 4}));
  const NZxPathedObject target = picked->OnTarget();
  EXPECT_EQ(target.Type(), WNxUCS::kObjectType);
  const auto again = Regenerated<KQxUCSSelection>(*picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetUCS(), ucs);
  EXPECT_TRUE(again->IsEqual(*picked));

  SmartPtr<ZPxChangeRequest> request;
  ASSERT_OK(picked->Rename(u"Fixture", request));
  ExpectRoundTrip(part, *request);
  EXPECT_EQ(ToUtf8(ucs->GetName()), "Fixture");
}

TEST_F(UCSDisplay, OnlyTheUCSServiceLetsItBeDeleted) {
  const auto picked = Pick(Show());
  EXPECT_FALSE(picked->CanDelete());
  struct Service : ZObStaticInterface<OZxUCSUtil> {
    bool GetUCSs(const ZObRef<WNxFragment>&, WNxNodes&) const override { return false; }
    ZObRef<WNxUCS> FindUCS(const ZObRef<WNxFragment>&, const std::u16string&) const override { return nullptr; }
    bool CanEditUCS(const ZObRef<WNxUCS>& asked) const override { return asked == allowed; }
    ZObRef<WNxUCS> allowed;
  } service;
  // The selection was made before the service existed, so its changed answer shows that CanDelete
  // asks at the time of the call.
  service.allowed = ucs;
  EXPECT_TRUE(picked->CanDelete());
}

TEST_F(UCSDisplay, WithoutAGlyphNothingIsDrawnAndTheBoxIsEmpty) {
  // A null node leaves the path without a glyph to measure or draw, and both calls must cope with
  // that.
  const auto picked = Pick(nullptr);
  EXPECT_TRUE(picked->BoundingBox().IsEmpty());
  TestView view;
  view.Highlight(*picked);
  EXPECT_TRUE(view.Calls(HWxPrimitive::kLines).empty());

  const auto shown = Pick(Show());
  view.Highlight(*shown);
  EXPECT_FALSE(view.target.Calls().empty());
}

TEST_F(UCSDisplay, DrawInputSkipsWhatIsNotInTheScene) {
  const auto picked = Pick(Show());
  struct Elsewhere : ZPxSelection {};
  ZPxSelectionSet set;
  set.SetSelections({picked, MakeSmart<Elsewhere>()});
  TestView view;
  // The set mixes a coordinate system with a selection of an unrelated type; the first must still
  // be drawn and the drawing state left balanced.
  KQxUCSSelection::DrawInput(set, view.context, true);
  EXPECT_FALSE(view.target.Calls().empty());
  EXPECT_TRUE(view.target.IsBalanced());
}

}  // namespace
