#include "host/Database/ZObSegment.h"
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"
#include "tests/Support/TestPart.h"

namespace {

using namespace testing;

/// Two minimum distances of a part, and the folder that shows them.
struct MiniDistances : Test {
  ZObRef<WNxTSplineMiniDistanceConstraint> Constrain(uint32_t entity) const {
    ZObRef<WNxTSplineMiniDistanceConstraint> made;
    part.Edit([&] {
      made = ZObNew<WNxTSplineMiniDistanceConstraint>(part.Segment(), part.Fragment(), part.XYPlane(), entity, 1.5);
    });
    return made;
  }
  ZObRef<KQxTSMiniDistanceNodeBase> Show(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint) const {
    const auto node = ZObNew<KQxTSMiniDistanceNodeBase>(ZOb::TransientSegment(), constraint);
    folder->AddChild(node);
    return node;
  }

  TestPart part;
  ZObRef<WNxTSplineMiniDistanceConstraint> near = Constrain(3);
  ZObRef<WNxTSplineMiniDistanceConstraint> far = Constrain(7);
  ZObRef<KQxTSMiniDistanceFolderNodeBase> folder = ZObNew<KQxTSMiniDistanceFolderNodeBase>(ZOb::TransientSegment());
};

TEST_F(MiniDistances, ErasingAConstraintRemovesItsNode) {
  const auto first = Show(near);
  const auto again = Show(near);
  const auto other = Show(far);
  EXPECT_EQ(folder->GetMiniDistanceNode(near), first);
  EXPECT_EQ(folder->GetDisplayList(far), other->GetDisplayList());

  part.Edit([&] { ZOb::Delete(near); });
  EXPECT_FALSE(first);
  EXPECT_FALSE(again);
  EXPECT_FALSE(folder->GetMiniDistanceNode(near));
  EXPECT_FALSE(folder->GetDisplayList(near));
  EXPECT_THAT(folder->GetChildren(), ElementsAre(other));
  EXPECT_EQ(folder->GetMiniDistanceNode(far), other);
}

TEST(PlacementDimensionDisplayList, StartsWithoutKeys) {
  const auto list = ZObNew<KQxPlacementDimensionDisplayList>(ZOb::TransientSegment());
  EXPECT_EQ(list->GetDimensionTypeKey(), 0u);
  EXPECT_EQ(list->GetRelativeKey(), 0u);
  list->SetRelativeKey(uint64_t{1} << 40);
  EXPECT_EQ(list->GetRelativeKey(), uint64_t{1} << 40);
}

}  // namespace
