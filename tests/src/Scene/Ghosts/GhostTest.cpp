#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Modeler/oqxBuild.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Scene/Ghosts/KQxGhost.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"

using testing::SizeIs;

namespace {

/// The block placed 5 up in an assembly, both saved.
struct PlacedBlock : testing::Test {
  PlacedBlock() {
    shape = block.AddBlock();
    instance = assembly.Place(block, {0, 0, 5});
    // Saving fixes the extent that the box of an unloaded block is later compared with.
    EXPECT_OK(assembly->SaveAs(assembly.Folder() / "Placed.qad"));
  }
  // The manager works on the assembly's document, so it has to go before the assembly does.
  ~PlacedBlock() override { manager.reset(); }

  KQxGhostGraphics* Ghost(bool owned = true) {
    // Replaces the current manager, so pointers to graphics of an earlier one must not be used
    // after a second call.
    manager = std::make_unique<KQxGhostMgr>(assembly.Doc());
    EXPECT_TRUE(manager->Initialize());
    return manager->CreateGraphics({instance}, owned, KQxGhostGraphics::kOwnBodies);
  }
  ZObRefVect<GJxSceneNode> RootChildren() const { return assembly->GetSceneRoot()->GetChildren(); }

  TestPart block{u"Block"};
  TestBlock shape;
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> instance;
  std::unique_ptr<KQxGhostMgr> manager;
};

}  // namespace

TEST_F(PlacedBlock, TheGhostOfAnUnloadedBlockIsOneBoxOfItsSavedExtent) {
  // Suppressed, the block leaves memory as far as the assembly is concerned; it has since grown, unsaved.
  assembly.Edit([&] { instance->SetSuppressed(); });
  assembly.Update();
  // The new length is not saved, so the box must still measure 10 along x.
  block.SetParameter(shape.length, u"15 cm");
  // Taken before the ghost is made, so that the comparison after Destroy reveals any node left
  // behind.
  const auto childrenBefore = RootChildren();

  KQxGhostGraphics* const ghost = Ghost();
  ASSERT_NE(ghost, nullptr);
  ghost->SetVisibility(true);
  ASSERT_TRUE(manager->Invalidate(true));
  ASSERT_THAT(ghost->GetNodes(), SizeIs(1));
  const auto box = ZObRef<KQxGhostBBoxNode>::DynamicCast(ghost->GetNodes()[0]);
  ASSERT_TRUE(box);
  EXPECT_THAT(box->GetBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  // The box itself stays in the part's coordinates, from the origin to (10, 20, 30); the height of
  // 5 is held in the node's matrix.
  EXPECT_THAT(box->Matrix().translation(), IsVector(0, 0, 5));
  const auto& list = *box->GetDisplayList();
  ASSERT_THAT(list.GetItemsOfKind<GJxDisplayListMesh>(), SizeIs(1));
  // Six sides of two triangles with three corners each give 36 indices, and a box has 12 edges.
  EXPECT_THAT(list.GetItemsOfKind<GJxDisplayListMesh>()[0]->GetData().indices, SizeIs(36));
  EXPECT_THAT(list.GetItemsOfKind<GJxDisplayListLine>(), SizeIs(12));

  // Its edges take the silhouette colour while silhouettes are shown.
  const HWxColor red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  ghost->SetEdgesColor(red);
  ghost->SetSilhouettesColor(blue);
  ghost->ShowSilhouettes(true);
  // The colours reach the display list at the next refresh, so the lines are read after it.
  ASSERT_TRUE(manager->Invalidate(false));
  const auto line = list.GetItemsOfKind<GJxDisplayListLine>()[0];
  EXPECT_EQ(line->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor(), blue);

  EXPECT_TRUE(manager->Destroy());
  EXPECT_EQ(RootChildren(), childrenBefore);
}

TEST_F(PlacedBlock, TheGhostOfALoadedBlockShowsItsBodyWhereTheGraphicsPutsIt) {
  KQxGhostGraphics* const ghost = Ghost();
  EXPECT_TRUE(manager->Invalidate(true));
  ASSERT_THAT(ghost->GetNodes(), SizeIs(1));
  const auto node = ZObRef<KQxGhostNode>::DynamicCast(ghost->GetNodes()[0]);
  ASSERT_TRUE(node);
  EXPECT_THAT(node->GetBodyDisplayList().Faces().GetItemsOfKind<GJxBodyDLEntity>(), SizeIs(6));
  EXPECT_THAT(node->Matrix().translation(), IsVector(0, 0, 5));
  EXPECT_FALSE(ghost->IsDirty());

  // The same values again leave it clean; a new one moves its node.
  ghost->SetXform(ghost->GetXform());
  // These are the values the graphics already has, so setting them must not mark it dirty.
  ghost->SetVisibility(false);
  ghost->ShowEdges(true);
  EXPECT_FALSE(ghost->IsDirty());
  ghost->SetXform(OgmMatrix3d::translation({1, 2, 3}));
  EXPECT_TRUE(ghost->IsDirty());
  EXPECT_TRUE(manager->Invalidate(false));
  // The new transform replaces the placement and is not added to it; otherwise z would be 8.
  EXPECT_THAT(node->Matrix().translation(), IsVector(1, 2, 3));
}

TEST_F(PlacedBlock, AGhostOfAnAssemblyNeverShows) {
  TestAssembly outer;
  const auto placed = outer.Place(assembly);
  KQxGhostMgr ghosts(outer.Doc());
  ASSERT_TRUE(ghosts.Initialize());
  KQxGhostGraphics* const ghost = ghosts.CreateGraphics({placed}, true, KQxGhostGraphics::kOwnBodies);
  EXPECT_FALSE(ghosts.Invalidate(false));
  // Asked a second time, because a first failure must not leave the ghost half set up and let the
  // next refresh succeed.
  EXPECT_FALSE(ghosts.Invalidate(false));
  EXPECT_FALSE(ghost->IsInitialized());
  EXPECT_THAT(ghost->GetNodes(), SizeIs(0));
}

TEST_F(PlacedBlock, GraphicsComeOnlyFromAnInitialisedManagerAndGoBackOnlyToTheirOwn) {
  // Initialize is left out on purpose: creating graphics then has to return null.
  KQxGhostMgr idle(assembly.Doc());
  EXPECT_EQ(idle.CreateGraphics({instance}, true, KQxGhostGraphics::kOwnBodies), nullptr);
  KQxGhostGraphics* const ghost = Ghost();
  KQxGhostMgr other(assembly.Doc());
  ASSERT_TRUE(other.Initialize());
  // The other manager is initialised too, so it refuses because the ghost is not its own. The
  // count below shows that the ghost stayed where it was.
  EXPECT_FALSE(other.RemoveGraphics(ghost));
  EXPECT_FALSE(other.RemoveGraphics(nullptr));
  EXPECT_EQ(manager->GetGraphicsCount(), 1u);
  EXPECT_TRUE(manager->RemoveGraphics(ghost));
  EXPECT_EQ(manager->GetGraphicsCount(), 0u);
}

TEST_F(PlacedBlock, AGraphicsDeletedByItsCallerLeavesTheManagerOnce) {
  // Before its first refresh, and one that the manager owns: neither stays behind nor is deleted twice.
  delete Ghost(false);
  EXPECT_EQ(manager->GetGraphicsCount(), 0u);
  KQxGhostGraphics* const owned = manager->CreateGraphics({instance}, true, KQxGhostGraphics::kOwnBodies);
  ASSERT_TRUE(manager->Invalidate(false));
  const size_t children = manager->GetGroupNode()->GetChildren().size();
  EXPECT_EQ(children, 1u);
  delete owned;
  EXPECT_EQ(manager->GetGraphicsCount(), 0u);
  EXPECT_THAT(manager->GetGroupNode()->GetChildren(), SizeIs(0));
  // A stale pointer to the deleted graphics would be used here or in Destroy, so both calls are
  // made after the deletion.
  EXPECT_TRUE(manager->Invalidate(false));
  EXPECT_TRUE(manager->Destroy());
}

TEST_F(PlacedBlock, MirroringTurnsOverSurfacesButNotSolids) {
  // Adds a sheet cut from the block's top face, so the part has a solid and a surface body and the
  // ghost gets two nodes.
  block.AddBase(oqx::make_sheet_from_face(shape.Top()));
  KQxGhostGraphics* const ghost = Ghost();
  ghost->SetMirorrSurfaceBody(true);
  ASSERT_TRUE(manager->Invalidate(false));
  ASSERT_THAT(ghost->GetNodes(), SizeIs(2));
  for (const auto& each : ghost->GetNodes()) {
    const auto node = ZObRef<KQxGhostNode>::DynamicCast(each);
    ASSERT_TRUE(node);
    // The top of the block lies at 30 in the part, and the part 5 up.
    const bool isSolid = node->GetBodyNode()->GetType() == WNxBody::Type::kSolid;
    // The solid's top lies at 30 + 5 = 35. The surface is mirrored in the part first and then
    // placed, which gives -30 + 5 = -25; mirroring after placing would give -35.
    EXPECT_NEAR((node->Matrix() * OgmPoint3d(0, 0, 30)).z, isSolid ? 35 : -25, 1e-9);
  }
}
