/*
 * Runs features through preview requests and compares the bodies collected in a packet with the
 * part, which must keep its own volume meanwhile. The fixture drills a hole in a block and stores
 * the volume that is left; the tests pass one or both features with the part's scene node and a
 * packet, then look at volumes, tool bodies, node revisions and result codes. The last test drives
 * the pre-preview request, where leaving a scope deletes the feature that the request made.
 */
#include <gmock/gmock.h>

#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Parts/WNxFeaturePreview.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Layout/JTxTranslate2dConstraintUtil.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"
#include "src/Request/DesignViews/KQxFeaturePreviewReq.h"
#include "tests/Support/TestPart.h"

namespace {

/// A block with a hole through it.
struct FeaturePreview : testing::Test {
  ZObRef<VYxPartNode> PartNode() const {
    return ZObRef<VYxPartNode>::DynamicCast(GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Part()));
  }
  static double VolumeOf(const WNxFeaturePreviewPacket& packet) {
    double volume = 0;
    for (const auto& body : packet.GetBlankBodies()) volume += oqx::body_volume(body->GetModelerBody());
    return volume;
  }

  TestPart part;
  // The order of these members matters: the hole needs the block, and the volume has to be
  // measured once both are in the part.
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole(2);
  double holed = part.Volume();
};

TEST_F(FeaturePreview, AFeatureComputesIntoThePacketAndThePartStaysAsItIs) {
  // The hole must really take something from the 10 by 20 by 30 block, or the volumes below could
  // not tell a preview with the hole from one without it.
  ASSERT_LT(holed, 6000);
  WNxFeaturePreviewPacket packet;
  ASSERT_OK(part.Run(KQxFeaturePreviewRequest(block.feature, PartNode(), &packet)));
  ASSERT_EQ(packet.GetBlankBodies().size(), 1u);
  EXPECT_NEAR(VolumeOf(packet), 6000, 1e-6);
  EXPECT_NEAR(part.Volume(), holed, 1e-9);
  // The preview is shown by a body node of its own under the part.
  EXPECT_TRUE(GJxSceneTagMap::Get().GetScene<VYxBodyNode>(packet.GetBlankBodies().front()));

  // A second feature on the body builds on what the packet holds.
  WNxFeaturePreviewPacket both;
  ASSERT_OK(part.Run(KQxFeaturePreviewRequest(WNxNodes{block.feature, hole.feature}, PartNode(), &both)));
  EXPECT_NEAR(VolumeOf(both), holed, 1e-6);
}

TEST_F(FeaturePreview, ACollectedToolBodyStaysWithItsFeatureUntilTheFeatureComputesIntoThePart) {
  WNxFeaturePreviewPacket plain;
  ASSERT_OK(part.Run(KQxFeaturePreviewRequest(hole.feature, PartNode(), &plain)));
  // A preview that was not asked to collect tool bodies leaves no such attribute on the feature.
  EXPECT_FALSE(hole.feature->FindAttribute<WNxToolBodyAttribute>());

  WNxFeaturePreviewPacket packet;
  KQxFeaturePreviewRequest request(WNxNodes{block.feature, hole.feature}, PartNode(), &packet);
  request.CollectingToolbodies(true);
  ASSERT_OK(part.Run(request));
  for (const auto& feature : {block.feature, hole.feature}) {
    const auto tools = feature->FindAttribute<WNxToolBodyAttribute>();
    ASSERT_TRUE(tools);
    EXPECT_TRUE(tools->IsForPreview());
    ASSERT_TRUE(tools->GetToolBody());
  }
  // The tool of the hole is what it takes away, not the body that it leaves.
  const double drilled = oqx::body_volume(hole.feature->FindAttribute<WNxToolBodyAttribute>()->GetToolBody());
  // The tool may reach beyond the block, so its volume is at least what was removed, 6000 less
  // what is left, with a small slack for rounding.
  EXPECT_GE(drilled, 6000 - holed - 1e-6);
  EXPECT_LT(drilled, holed);

  part.Edit([&] {
    WNxComputeContext context;
    EXPECT_OK(hole.feature->Compute(context));
  });
  // Just the hole was computed into the part, so its attribute is gone while the block keeps the
  // one from the preview.
  EXPECT_FALSE(hole.feature->FindAttribute<WNxToolBodyAttribute>());
  EXPECT_TRUE(block.feature->FindAttribute<WNxToolBodyAttribute>());
}

TEST_F(FeaturePreview, OnlyTheNodesOfThePreviewAreDrawnAnew) {
  const auto solid = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(hole.feature->GetOutputBody());
  ASSERT_TRUE(solid);
  // The node of the part's own body must still have this revision after both previews.
  const uint32_t kept = solid->Revision();
  WNxFeaturePreviewPacket packet;
  ASSERT_OK(part.Run(KQxFeaturePreviewRequest(hole.feature, PartNode(), &packet)));
  const auto shown = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(packet.GetBlankBodies().front());
  ASSERT_TRUE(shown);
  const uint32_t first = shown->Revision();
  // The same packet again: its body keeps its node, which is drawn anew.
  ASSERT_OK(part.Run(KQxFeaturePreviewRequest(hole.feature, PartNode(), &packet)));
  EXPECT_EQ(GJxSceneTagMap::Get().GetScene<VYxBodyNode>(packet.GetBlankBodies().front()), shown);
  EXPECT_GT(shown->Revision(), first);
  EXPECT_EQ(solid->Revision(), kept);
}

TEST_F(FeaturePreview, WithoutPacketOrNodesThereIsNothingToPreview) {
  WNxFeaturePreviewPacket packet;
  EXPECT_EQ(part.Run(KQxFeaturePreviewRequest(WNxNodes{}, PartNode(), &packet)).Code(), kLayoutOperandMissing);
  EXPECT_EQ(part.Run(KQxFeaturePreviewRequest(block.feature, PartNode(), nullptr)).Code(), kLayoutOperandMissing);
}

TEST_F(FeaturePreview, APreviewThatRunsOutOfTimeIsStopped) {
  auto& settings = HBxSettings::Get();
  // The settings are global, so the clock is copied here and put back before the checks. The
  // replacement refers to the local variable now and must not outlive the test.
  const auto clock = settings.clock;
  // Each look at the clock finds a second gone.
  auto now = std::chrono::system_clock::now();
  settings.clock = [&] { return now += std::chrono::seconds(1); };
  WNxFeaturePreviewPacket packet;
  KQxFeaturePreviewRequest request(block.feature, PartNode(), &packet, {true, 10});
  const HBxResult result = part.Run(request);
  settings.clock = clock;
  EXPECT_EQ(result.Code(), kPreviewTimedOut);
  EXPECT_TRUE(request.TimedOut());
  EXPECT_FALSE(request.UserInterrupted());
}

TEST(FeaturePrePreview, DeletesOnlyTheFeaturesItMade) {
  TestPart part;
  const auto block = part.AddBlock();
  ZObRef<WNxFeature> made;
  {
    WNxFeaturePreviewPacket packet;
    KQxFeaturePrePreviewRequest request(WNxTemplateMgr::Get().GetTemplate(u"Block"), part.Fragment(), &packet);
    made = request.GetFeature();
    ASSERT_TRUE(made);
    request.AddFeature(block.feature);
    request.AddFeature(block.feature);
    // Two nodes: the feature made by the request, and the block, which counts once though it was
    // added twice.
    EXPECT_EQ(request.GetComputeNodes().size(), 2u);
    ASSERT_OK(part.Run(request));
  }
  // Leaving the scope destroyed the request and then the packet. The made feature went with them,
  // while the block that was merely added remains.
  EXPECT_FALSE(made.IsLoaded());
  EXPECT_TRUE(block.feature.IsLoaded());
}

}  // namespace
