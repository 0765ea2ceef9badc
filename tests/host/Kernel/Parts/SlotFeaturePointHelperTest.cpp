#include <gmock/gmock.h>

#include "host/Kernel/Parts/SlotFeaturePointHelper.h"
#include "tests/host/Modeler/Solids.h"

namespace {

/// A plate 40 x 20 x 5 with a slot through it, of radius 2 about (15, 10) and (25, 10), and a round hole of radius 2
/// about (33, 10).
OQxBODY SlottedPlate() {
  const OQxBODY tool =
      Combine(Combine(Block({10, 4, 7}, At(15, 8, -1), kOther), Cylinder(2, 7, At(15, 10, -1)), OQxBooleanType::kUnite),
              Cylinder(2, 7, At(25, 10, -1)), OQxBooleanType::kUnite);
  return Combine(Combine(Block({40, 20, 5}), tool), Cylinder(2, 7, At(33, 10, -1), kOther));
}

/// The edge of the body whose middle lies at the point.
OQxEDGE EdgeAt(const OQxBODY& body, const OgmPoint3d& point) {
  for (const OQxEDGE& edge : oqx::get_all_edges(body)) {
    if (oqx::edge_mid_position(edge).distanceTo(point) < 1e-6) return edge;
  }
  return {};
}

/// The first face of the body through the point.
OQxFACE FaceAt(const OQxBODY& body, const OgmPoint3d& point) {
  for (const OQxFACE& face : oqx::get_all_faces(body)) {
    const auto distance = oqx::compute_minimum_distance(face, oqx::create_sphere(point));
    if (distance && distance->distance < 1e-6) return face;
  }
  return {};
}

TEST(SlotFeaturePointHelper, FindsTheRoundEndNearerThePickAndTheMiddleOfTheSlot) {
  const OQxBODY plate = SlottedPlate();
  const OQxEDGE rightArc = EdgeAt(plate, {27, 10, 5});
  ASSERT_TRUE(rightArc);
  const auto byArc = SlotFeaturePointHelper::Create(rightArc, nullptr);
  ASSERT_TRUE(byArc);
  int32_t type = SlotFeaturePointHelper::kEndCenter;
  OgmPoint3d point;
  OgmVector3d vector;
  std::vector<OQxEDGE> edges;
  double radius = 0;
  ASSERT_TRUE(byArc->InferSlotPoint(type, point, vector, edges, radius));
  EXPECT_EQ(type, SlotFeaturePointHelper::kEndCenter);
  EXPECT_THAT(point, IsAt(25, 10, 5));
  EXPECT_TRUE(vector.isParallelTo({0, 0, 1}));
  EXPECT_THAT(edges, testing::ElementsAre(rightArc));
  EXPECT_NEAR(radius, 2, kClose);
  EXPECT_TRUE(byArc->CalculateSlotDirection().isParallelTo({1, 0, 0}));
  EXPECT_TRUE(byArc->GetLoopPlane().normal().isParallelTo({0, 0, 1}));

  // A straight side does not say which end: it gives the middle.
  const auto bySide = SlotFeaturePointHelper::Create(EdgeAt(plate, {20, 8, 5}), nullptr);
  ASSERT_TRUE(bySide);
  type = SlotFeaturePointHelper::kEndCenter;
  ASSERT_TRUE(bySide->InferSlotPoint(type, point, vector, edges, radius));
  EXPECT_EQ(type, SlotFeaturePointHelper::kSlotCenter);
  EXPECT_THAT(point, IsAt(20, 10, 5));
  EXPECT_EQ(edges.size(), 4u);

  // A wall picked near the left end gives that end; the plate's top, which holds the outline, is no wall.
  const OQxFACE wall = FaceAt(plate, {20, 12, 2.5});
  ASSERT_TRUE(wall);
  const auto byWall = SlotFeaturePointHelper::Create(wall, {16, 12, 2.5}, nullptr);
  ASSERT_TRUE(byWall);
  type = SlotFeaturePointHelper::kEndCenter;
  ASSERT_TRUE(byWall->InferSlotPoint(type, point, vector, edges, radius));
  EXPECT_NEAR(point.x, 15, kClose);
  EXPECT_NEAR(point.y, 10, kClose);
  EXPECT_FALSE(SlotFeaturePointHelper::Create(FaceAt(plate, {5, 5, 5}), {16, 10, 5}, nullptr));
}

TEST(SlotFeaturePointHelper, AHoleOrABlockIsNoSlot) {
  const OQxBODY plate = SlottedPlate();
  OQxEDGE rim;
  for (const OQxEDGE& edge : oqx::get_all_edges(plate)) {
    const auto circle = oqx::get_def_ellipse(edge);
    if (circle && circle->center.distanceTo({33, 10, 5}) < 1e-6) rim = edge;
  }
  ASSERT_TRUE(rim);
  EXPECT_FALSE(SlotFeaturePointHelper::Create(rim, nullptr));
  ASSERT_TRUE(EdgeAt(plate, {20, 0, 5}));
  EXPECT_FALSE(SlotFeaturePointHelper::Create(EdgeAt(plate, {20, 0, 5}), nullptr));
  EXPECT_FALSE(SlotFeaturePointHelper::Create(OQxEDGE(), nullptr));
  EXPECT_FALSE(SlotFeaturePointHelper::Create(OQxFACE(), {}, nullptr));
}

}  // namespace
