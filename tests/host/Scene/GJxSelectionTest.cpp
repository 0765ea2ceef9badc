/*
 * Checks that selections of one shared node are told apart by the path that leads to it, also
 * after the path has gone through a storable target. An assembly database places a node of a
 * second database twice, once directly under the root and once inside a group. A small selection
 * class turns its path into a target, and the test builds a path from that target again.
 */
#include <gtest/gtest.h>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSelection.h"

namespace {

class PlacedNode : public GJxInstanceNode {
  ZOB_CLASS(PlacedNode, GJxInstanceNode);

 public:
  // The node id is set here so that the two placements differ by it, 4 against 7, while their part
  // is the same.
  PlacedNode(uint32_t id, const ZObRef<GJxSceneNode>& part) : GJxInstanceNode(part) { SetNodeId(id); }
  bool IsPJDxInstancing() const override { return true; }
};
ZOB_DEFINE_TRANSIENT(PlacedNode);

class NodePick : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 9003);

 public:
  explicit NodePick(GJxScenePath path) : GJxSelection(std::move(path)) {}
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }
  NZxPathedObject OnTarget() const override {
    return MakeTarget(ZOb::DatabaseOf(GetPath().Top()), MakeSmart<NZxIDedObject>(GetPath().Top()));
  }
};

TEST(SceneSelection, IsToldFromItsTwinByItsPathAlsoWhenStored) {
  ZObDatabase assembly, part;
  ZObSegment& scene = assembly.TransientSegment();
  const auto partNode = ZObNew<GJxGroupNode>(part.TransientSegment());
  const auto root = ZObNew<GJxGroupNode>(scene), pattern = ZObNew<GJxGroupNode>(scene);
  const auto left = ZObNew<PlacedNode>(scene, 4, partNode), right = ZObNew<PlacedNode>(scene, 7, partNode);
  assembly.SetRoot<GJxSceneNode>(root);
  root->AddChild(left);
  root->AddChild(pattern);
  pattern->AddChild(right);

  const NodePick first({root, left, partNode}), second({root, pattern, right, partNode});
  EXPECT_FALSE(first.IsEqual(second));
  // The path {root, pattern} is the beginning of the second path, which makes the second selection
  // a component of it.
  EXPECT_TRUE(second.IsComponentOf(NodePick({root, pattern})));

  const NZxPathedObject target = second.OnTarget();
  EXPECT_FALSE(target == first.OnTarget());
  EXPECT_TRUE(second.IsEqual(NodePick(GJxScenePath(target.Path()))));
  right->Destroy(false);
  // The target outlives the placement it names. Once that is destroyed the target gives an empty
  // path and not a shortened one.
  EXPECT_TRUE(GJxScenePath(target.Path()).IsEmpty());
}

}  // namespace
