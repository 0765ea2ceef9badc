/*
 * Checks the scene nodes of work planes and axes, and the utilities that size, picture and
 * register them. The tests change a part or assembly through edits, requests, undo and reopening,
 * then read back what is drawn or picked. Most expected boxes follow from a block of 10 by 20 by
 * 30 with one corner at the origin, widened by a twentieth of its extent on each side.
 */
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"
#include "src/Request/WorkFeatures/JTxWorkGeomResizeRequests.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Pick.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

TEST(WorkFeatureNodes, TheOriginIsHiddenAndFollowsTheSizeOfTheModel) {
  const TestPart part;
  EXPECT_FALSE(SceneOf<KQxWorkplaneNode>(part.XYPlane())->IsVisible());
  // The box can be measured although the plane is hidden; without a body it reaches one unit each
  // way.
  EXPECT_THAT(DrawnBox(part.XYPlane()), IsBox({-1, -1, 0}, {1, 1, 0}));
  EXPECT_THAT(KQxCGUtil::GetPartBoundingBox(part.Part()), IsBox({-1, -1, -1}, {1, 1, 1}));

  part.AddBlock();
  EXPECT_THAT(DrawnBox(part.XYPlane()), IsBox({-0.5, -1, 0}, {10.5, 21, 0}));
  // The axis is widened twice: 30 grows by 1.5 at each end to 33, and that by 1.65, so it runs
  // from -3.15 to 33.15.
  EXPECT_THAT(DrawnBox(part.ZAxis()), IsBox({0, 0, -3.15}, {0, 0, 33.15}));
  part.Undo();
  EXPECT_THAT(DrawnBox(part.XYPlane()), IsBox({-1, -1, 0}, {1, 1, 0}));

  const TestAssembly assembly;
  EXPECT_THAT(DrawnBox(assembly.YAxis()), IsBox({0, -1, 0}, {0, 1, 0}));
}

TEST(WorkFeatureNodes, AnOriginPlaneFitsAnyBoxAndHoldsTheOrigin) {
  const TestPart part;
  const auto node = SceneOf<KQxWorkplaneNode>(part.XYPlane());
  const auto fitted = [&](const BBox& box) {
    node->ResizeDisplay(box);
    return node->BoxInComponent();
  };
  // Corrections come in a fixed order. A flat box is thickened before the margin is added, so 5
  // becomes 5.5. The reach past the origin is taken after it: 10 by 20 by 20 grows to 11 by 22 by
  // 22, whose diagonal is 33, and a fifth of that is 6.6. In y that box already holds the origin,
  // so just the margin applies.
  EXPECT_THAT(fitted(BBox({10, 20, 30})), IsBox({-0.5, -1, 0}, {10.5, 21, 0}));
  // Flat in x: as thick as half its lesser extent, either way.
  EXPECT_THAT(fitted({{0, 0, 0}, {0, 20, 10}}), IsBox({-5.5, -1, 0}, {5.5, 21, 0}));
  // Off the origin: a fifth of the diagonal beyond it.
  EXPECT_THAT(fitted({{100, -20, 0}, {110, 0, 20}}), IsBox({-6.6, -21, 0}, {110.5, 1, 0}));

  // Nothing needs fixing while the border comes from ResizeDisplay. Once ShowBox has imposed a 4
  // by 4 rectangle, the call returns true and restores the unit size of a part without bodies.
  EXPECT_FALSE(node->FixBorderPointsOfBasePlane());
  node->ShowBox({{0, 0, 0}, {4, 4, 1}});
  EXPECT_TRUE(node->FixBorderPointsOfBasePlane());
  EXPECT_THAT(node->BoxInComponent(), IsBox({-1, -1, 0}, {1, 1, 0}));
}

TEST(WorkFeatureNodes, ResizingIsUndoneAndSaved) {
  TestPart part;
  const auto plane = AddFixedPlane(part, {{0, 0, 5}, OgmVector3d::kXAxis, OgmVector3d::kYAxis});
  const auto axis = AddFixedAxis(part, {1, 2, 3}, {0, 0, 2});
  ExpectRoundTrip(part, JTxWorkPlaneResizeReq(NZxPathedObject(MakeSmart<WNxNZxObject>(plane)), {1, 2, 0}, {3, 5, 0}));
  // The end points lie off the axis and are projected onto it: just their z counts, giving (1, 2,
  // -4) and (1, 2, 8).
  ExpectRoundTrip(part, JTxWorkAxisResizeReq(axis, {9, 9, -4}, {0, 0, 8}));
  ExpectRefused(part, JTxWorkAxisResizeReq(), kLineInputMissing);
  ExpectRefused(part, JTxWorkPlaneResizeReq(), kPlaneInputMissing);

  // The block would resize a plane that follows the model, so adding it before reopening shows
  // that the requested sizes are kept as well as saved.
  part.AddBlock();
  part.Reopen();
  EXPECT_THAT(DrawnBox(part.Node(u"Work Plane1")), IsBox({1, 2, 5}, {3, 5, 5}));
  EXPECT_THAT(DrawnBox(part.Node(u"Work Axis1")), IsBox({1, 2, -4}, {1, 2, 8}));

  // A line created directly in the fragment is a valid input but cannot be resized as a work axis,
  // so the refusal differs from that for a missing line.
  ZObRef<WNxLine3> bare;
  part.Edit([&] { bare = part.Fragment()->New<WNxLine3>(); });
  ExpectRefused(part, JTxWorkAxisResizeReq(bare, {}, {1, 0, 0}), kWorkAxisResizeFailed);
}

TEST(WorkFeatureNodes, APlaneIsPickedUntilItIsSuppressedOrDeleted) {
  const TestPart part;
  const auto block = part.AddBlock();
  const auto plane = AddOffsetPlane(part, u"5 cm", part.Body(), block.Top());
  const auto node = SceneOf<KQxWorkplaneNode>(plane);
  // x = -0.25 lies beside the block but inside the plane's margin of 0.5, so the line can hit the
  // plane and never the block. It also finds hits behind its start: at the end the plane is at 45,
  // above the starting height of 35.
  const auto picked = [&] { return Pick(part, {-0.25, 10, 35}, {0, 0, -1}); };
  ASSERT_EQ(picked().node, node);
  EXPECT_EQ(picked().item->GetParent()->GetModelProxy<KQxWorkplaneProxy>()->GetWorkplane(), plane);
  EXPECT_EQ(node->GetDisplayList()->Size(), KQxWorkplaneNode::kLabel + 1);

  part.Edit([&] { plane->SetSuppressed(); });
  EXPECT_FALSE(picked());
  part.Undo();
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({plane}, false); });
  // The reference reads as null while the node is deleted and finds the same node again after the
  // undo.
  EXPECT_FALSE(node);
  part.Undo();
  EXPECT_EQ(picked().node, node);
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(picked().point, IsPoint(-0.25, 10, 45));
}

TEST(CGUtil, ShowsWhatAFeatureIsDefinedByWithoutTakingOverItsNodes) {
  const TestPart part;
  part.AddBlock();
  const auto original = SceneOf<KQxWorkplaneNode>(part.XYPlane());
  const auto plane = AddOffsetPlane(part, u"5 cm", part.XYPlane());
  const std::string before = part.Dump();

  // The picture shows the plane that the feature is offset from, hence the box at z = 0 instead of
  // 5. Its child is visible on its own account, and the original node stays the one registered for
  // the XY plane.
  const auto picture = KQxCGUtil::MakeCGShowDefNode(plane);
  ASSERT_EQ(picture->GetChildren().size(), 1);
  EXPECT_THAT(picture->Extents(), IsBox({-0.5, -1, 0}, {10.5, 21, 0}));
  EXPECT_TRUE(picture->GetChildren().front()->IsVisible());
  EXPECT_EQ(KQxCGUtil::GetSceneNode(part.XYPlane()), original);
  // The picture has to be destroyed before the dumps are compared, since the comparison is to show
  // that nothing of it stays in the part.
  picture->Destroy(true);
  EXPECT_EQ(part.Dump(), before);
  EXPECT_FALSE(WNxBrowserUtil::GetBrowserParent(part.XYPlane()));
  EXPECT_THAT(KQxCGUtil::GetBrowserNodesBelowNode(plane), testing::ElementsAre(part.Part()->GetStopNode()));
}

TEST(CGUtil, SizesAFeatureOfAnAssemblyToTheInstancesThatHoldIt) {
  const TestPart part;
  const auto block = part.AddBlock();
  const TestAssembly assembly;
  assembly.Place(part);
  const auto held = assembly.Place(part, {100, 0, 0});
  const auto plane = AddFixedPlane(assembly, {{0, 0, 30}, OgmVector3d::kXAxis, OgmVector3d::kYAxis});
  // Without a constraint no instance holds the plane, so there is nothing to size it to.
  EXPECT_TRUE(KQxCGUtil::CalcAssemblyWorkPlaneBoundingBox(plane).IsEmpty());

  assembly.Edit([&] {
    const auto top = WNxGeomUtil::MakeFace(assembly.Fragment(), WNxGeomUtil::Picked({held}, part.Part(), block.Top()));
    const auto flush = assembly.Fragment()->New<WNxAssyConstraint>(WNxAssyConstraint::Type::kFlush, plane, top);
    WNxGeomUtil::CreateAssyConstrGroupForWorkFeature(plane, {flush});
  });
  // Just the instance at x = 100 counts: 100 - 0.5 to 110 + 0.5. The other one would have pulled
  // the lower bound to -0.5, and unlike an origin plane this one is not stretched to the origin.
  EXPECT_THAT(KQxCGUtil::CalcAssemblyWorkPlaneBoundingBox(plane), IsBox({99.5, -1, 0}, {110.5, 21, 0}));
}

TEST(CGUtil, KeepsBuildersInOrderAndToolsByTheirLowWord) {
  KQxCGUtil& util = *KQxCGUtil::Get();
  const auto* const first = &CRuntimeClass::Of<JTxOffsetPlane>();
  const auto* const second = &CRuntimeClass::Of<JTxFixedAxisReq>();
  util.AddCGRequestBuilderClass(first, second);
  util.AddCGRequestBuilderClass(first, first);
  EXPECT_THAT(util.GetCGRequestBuilderClasses(first), testing::ElementsAre(second, first));
  EXPECT_TRUE(util.GetCGRequestBuilderClasses(second).empty());
  // The upper word is dropped from the key: 0x1FFF0 is found again as 0xFFF0.
  util.AddToolClass(0x1FFF0, first);
  EXPECT_EQ(util.GetToolClass(0xFFF0), first);
  EXPECT_EQ(util.GetToolClass(0xFFF1), nullptr);
}

}  // namespace
