/*
 * Checks what the scene service answers about a part: the display box of a work feature's node,
 * and the surrogate body the part has while it is rolled back to an earlier feature. One helper
 * fetches the service, and the answers are held against the scene nodes and modeler bodies
 * themselves.
 */
#include <gmock/gmock.h>

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/OZxSceneUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Scenes/RollUtil.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/TestPart.h"

namespace {

const OZxSceneUtil& Service() {
  const auto* const service = GetStaticInterface<OZxSceneUtil>();
  EXPECT_TRUE(service);
  return *service;
}

TEST(SceneService, GivesTheBoxOfAWorkFeatureNodeAndNoneForOtherGeometry) {
  const TestPart part;
  const auto plane = SceneOf<KQxWorkplaneNode>(part.XYPlane());
  ASSERT_TRUE(plane);
  const BBox box = Service().GetWorkFeatureBox(part.XYPlane());
  EXPECT_FALSE(box.IsEmpty());
  EXPECT_EQ(box, plane->GetDisplayList()->BoundingBox());
  EXPECT_EQ(Service().GetWorkFeatureBox(part.XAxis()), SceneOf<KQxWorkaxisNode>(part.XAxis())->GetDisplayList()->BoundingBox());
  EXPECT_TRUE(Service().GetWorkFeatureBox(part.AddBlock().Body()).IsEmpty());
  EXPECT_TRUE(Service().GetWorkFeatureBox(nullptr).IsEmpty());
}

TEST(SceneService, AnswersForTheStandInOfARolledPart) {
  const TestPart part;
  part.AddBlock(10, 20, 30);
  const TestFeature hole = part.AddHole();
  // The body starts as a sphere, so the empty result below shows that the call clears its
  // argument.
  OQxBODY body = oqx::create_sphere(OgmPoint3d());
  EXPECT_FALSE(Service().HasSurrogateNode(part.Part()));
  Service().GetSurrogateBody(part.Part(), 0, body);
  EXPECT_FALSE(body);

  const auto root = ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot());
  RollUtil::Roll roll;
  ASSERT_OK(RollUtil::RollForEdit(hole.feature, part.Part(), {root}, roll));
  EXPECT_TRUE(Service().HasSurrogateNode(part.Part()));
  Service().GetSurrogateBody(part.Part(), 0, body);
  ASSERT_TRUE(body);
  // Six faces make a plain block, so the body is the part as it was before the hole.
  EXPECT_THAT(oqx::get_all_faces(body), testing::SizeIs(6));
  // The body still holds the block from index 0, so index 1 must clear it again.
  Service().GetSurrogateBody(part.Part(), 1, body);
  EXPECT_FALSE(body);
}

}  // namespace
