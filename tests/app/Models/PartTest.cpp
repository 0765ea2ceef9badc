/*
 * Exercises a part from end to end: adding, refusing, reordering, suppressing, rolling back and
 * deleting features, and the identifiers that tie geometry to faces, edges and vertices. Most
 * tests start from a block of 10 by 20 by 30 with a hole through its middle, change one thing and
 * compare the volume with a value worked out by hand. Bind attaches an identifier to a picked
 * entity, and later checks show whether the geometry still follows it. The tests reach the part
 * through TestPart, which also gives them undo and reopening.
 */
#include <numbers>

#include "app/Requests/KestraleModelMessages.h"
#include "app/Requests/KestraleModelRequests.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Kernel/Sketch/WNxSketchBuilder.h"
#include "host/Modeler/OQxMessages.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::EndsWith;
using Location = WNxBrowserUtil::EInsertionLocationType;
using Operation = WNxFeature::Operation;

constexpr double kPi = std::numbers::pi;
constexpr double kClose = 1e-6;
constexpr double kBlockVolume = 6000;
// The hole is 4 across, so its section is 4 pi, and it runs through the block's height of 30.
// Tests that change the height work out their own figure.
constexpr double kHoleVolume = kPi * 4 * 30;

std::string BrowserOf(const TestPart& part) { return Outline(part->GetBrowserMgr()->GetRoot()); }

// The geometry is created first because the identifier takes it as its output; further arguments
// follow it in the constructor. The result is not checked for health, so a test can bind an entity
// of the wrong kind on purpose and read the diagnosis.
template <class Id, class Geometry, class Entity>
ZObRef<Geometry> Bind(const TestPart& part, const Entity& entity, const auto&... more) {
  ZObRef<Geometry> geometry;
  part.Edit([&] {
    geometry = part.Fragment()->New<Geometry>();
    part.Fragment()->New<Id>(WNxPicked<Entity>{part.Part()->GetBody(entity), entity}, geometry, more...);
  });
  return geometry;
}

TEST(Part, EachKindOfFeatureBuildsItsSolid) {
  // Cylinder, cone and sphere take radii, while a hole takes a diameter. The cylinder adds pi * 2
  // * 2 * 5 = 20 pi, the cone pi * 9 * 4 / 3 = 12 pi and the torus 2 pi * pi * 3 * 1 = 6 pi * pi.
  // The sphere sits on the block's corner, so just an eighth of its 36 pi lies inside, which is
  // 4.5 pi. The first hole starts at height 12 and still cuts the full 30, since it has no depth.
  const std::pair<VYxAddFeatureRequest::Feature, double> cases[] = {
      {{u"Cylinder", {u"2 cm", u"5 cm"}, {50, 0, 0}, {1, 1, 0}}, kBlockVolume + kPi * 20},
      {{u"Cone", {u"3 cm", u"0", u"4 cm"}, {5, 10, 30}}, kBlockVolume + kPi * 12},
      {{u"Sphere", {u"30 mm"}, {}, {0, 0, 1}, Operation::kCut}, kBlockVolume - kPi * 4.5},
      {{u"Sphere", {u"3 cm"}, {}, {0, 0, 1}, Operation::kIntersect}, kPi * 4.5},
      {{u"Torus", {u"3 cm", u"1 cm"}, {5, 10, 15}, {0, 0, 1}, Operation::kNewBody}, kBlockVolume + kPi * kPi * 6},
      {{u"Hole", {u"d0 * 0.4"}, {5, 10, 12}}, kBlockVolume - kHoleVolume},
      {{u"Hole", {u"4 cm", u"5 cm"}, {5, 10, 30}, {0, 0, -1}}, kBlockVolume - kPi * 20},
  };
  for (const auto& [feature, volume] : cases) {
    SCOPED_TRACE(ToUtf8(feature.kind));
    TestPart part;
    part.AddBlock();
    ExpectRoundTrip(part, VYxAddFeatureRequest(feature));
    EXPECT_NEAR(part.Volume(), volume, 1e-4);
    // The cylinder at x = 50 does not touch the block, yet joining it keeps a single body. Only
    // the new-body operation makes a second one.
    EXPECT_EQ(part.Part()->GetSolidBodies().size(), feature.operation == Operation::kNewBody ? 2u : 1u);
  }
}

TEST(Part, RefusesAFeatureThatCannotBeBuilt) {
  TestPart part;
  ExpectRefused(part, VYxAddFeatureRequest({u"Hole", {u"1 cm"}}), kFeatureHasNothingToCut);
  part.AddBlock();
  // A block needs three sizes. With two, the kind counts as unknown, so the number of dimensions
  // takes part in the match.
  ExpectRefused(part, VYxAddFeatureRequest({u"Block", {u"1", u"2"}}), kFeatureKindUnknown);
  ExpectRefused(part, VYxAddFeatureRequest({u"Sphere", {u"-1"}}), kBadSolidSize);
  ExpectRefused(part, VYxAddFeatureRequest({u"Sphere", {u"1"}, {}, {}}), kFeatureOptionsInvalid);
  // A radius of 1 m is 100 cm, and the block's farthest corner is about 37 cm from the origin, so
  // the cut would remove everything.
  ExpectRefused(part, VYxAddFeatureRequest({u"Sphere", {u"1 m"}, {}, {0, 0, 1}, Operation::kCut}),
                kFeatureLeavesNothing);
  const HBxResultSuspendUserMessages quiet;
  // A mass cannot serve as a length. Any error will do here; no particular message is expected.
  EXPECT_TRUE(part.Run(VYxAddFeatureRequest({u"Sphere", {u"1 kg"}})).IsError());
}

TEST(Part, RebuildsOnlyWhatIsDownstream) {
  TestPart part;
  const auto block = part.AddBlock();
  const auto hole = part.AddHole();
  const OQxBODY blockResult = block.feature->GetResult();
  ExpectRoundTrip(part, VYxSetDimensionRequest(hole.Dimension(0)->GetName(), u"2 cm"));
  // An equal body handle shows that the block was not built again when just the hole after it
  // changed.
  EXPECT_EQ(block.feature->GetResult(), blockResult);
  part.SetParameter(block.height, u"40 cm");
  // The hole is now 2 across, so it removes pi * 1 * 40 from 10 * 20 * 40.
  EXPECT_NEAR(part.Volume(), 8000 - kPi * 40, kClose);
}

TEST(Part, ASickOrSuppressedFeaturePassesItsBodyOn) {
  TestPart part;
  part.AddBlock();
  const auto hole = part.AddHole();
  const auto boss = part.AddCylinder(1, 1, {{1, 1, 30}});
  // A diameter of 0 makes the hole sick. The boss after it must still build on the body that the
  // hole received, which leaves the whole block plus a boss of volume pi.
  ExpectRoundTrip(part, VYxSetDimensionRequest(hole.Dimension(0)->GetName(), u"0"), kNodesTurnedSick);
  EXPECT_TRUE(hole.feature->IsSick());
  EXPECT_TRUE(boss.feature->IsHealthy());
  EXPECT_NEAR(part.Volume(), kBlockVolume + kPi, kClose);
  part.Undo();
  part.Edit([&] { hole.feature->SetSuppressed(); });
  // Suppressing gives the same volume as sickness did, because the body again passes through
  // uncut.
  EXPECT_NEAR(part.Volume(), kBlockVolume + kPi, kClose);
  part.Edit([&] { hole.feature->SetUnsuppressed(); });
  EXPECT_NEAR(part.Volume(), kBlockVolume + kPi - kHoleVolume, kClose);
}

TEST(Part, RollsBackAndTakesNewFeaturesAtItsEnd) {
  TestPart part;
  part.AddBlock();
  const auto hole = part.AddHole();
  const auto bore = Bind<WNxFaceLineId, WNxLine3>(part, hole.Side());
  const OQxBODY before = part.Part()->GetModelerBodiesBefore(hole.feature).at(part.Body()->GetNodeId());
  EXPECT_EQ(oqx::get_all_faces(before).size(), 6u);
  // A face of the earlier body, without the hole, still leads to the same body node as the current
  // one.
  EXPECT_EQ(part.Part()->GetBody(oqx::get_face(before)), part.Body());
  EXPECT_EQ(part.FaceCount(), 7u);

  part.RollBackBefore(hole.feature);
  EXPECT_EQ(part.FaceCount(), 6u);
  EXPECT_TRUE(part.Part()->IsTruncated(hole.feature));
  // The hole is no longer built, but the line bound to its side must not turn sick because of
  // that.
  EXPECT_TRUE(bore->IsHealthy());
  // The new block goes in at the end marker, ahead of the hole that was rolled back. It has the
  // same base and sits on top, so the union is again a plain box of six faces.
  part.AddBlock(10, 20, 10, {{0, 0, 30}});
  EXPECT_EQ(BrowserOf(part),
            "Bodies{Solid1}, Origin{YZ Plane, XZ Plane, XY Plane, X Axis, Y Axis, Z Axis, Center Point}, "
            "Block1, Block2, End of Part, Hole1");

  part.Reopen();
  EXPECT_EQ(part.FaceCount(), 6u);
  part.RollBackBefore(nullptr);
  // The hole now comes after both blocks and runs through the full height of 40, taking away 4 pi
  // * 40 = 160 pi.
  EXPECT_NEAR(part.Volume(), 8000 - kPi * 160, kClose);
  EXPECT_THAT(BrowserOf(part), EndsWith("Block2, Hole1, End of Part"));
  part.Undo();
  EXPECT_EQ(part.FaceCount(), 6u);
}

TEST(Part, FeaturesCanChangePlacesAndBeDeleted) {
  TestPart part;
  const auto block = part.AddBlock();
  const auto hole = part.AddHole();
  const auto top = Bind<WNxFacePlaneId, WNxPlane>(part, block.Top());
  const auto plug = part.AddCylinder(3, 30, {{5, 10, 0}});
  // The plug now waits for a plane that was picked after the hole.
  part.Edit([&] { EXPECT_OK(plug.feature->AddDependency(top)); });
  // The plug has radius 3 and the full height of 30, so it fills the hole of radius 2 and restores
  // the block's volume.
  EXPECT_NEAR(part.Volume(), kBlockVolume, kClose);

  part.Edit([&] {
    // With the plug first, it only adds material where the block is already solid, and the hole
    // then cuts through both. The plane the plug waits for was picked after the hole, so it has to
    // keep working from the earlier body.
    EXPECT_OK(WNxBrowserUtil::DoReorderSurgery(plug.feature, plug.feature, hole.feature, Location::kBefore));
  });
  EXPECT_NEAR(part.Volume(), kBlockVolume - kHoleVolume, kClose);
  EXPECT_EQ(hole.feature->GetPreviousOnBody(), plug.feature);
  EXPECT_TRUE(top->IsHealthy());

  const auto diameter = hole.Dimension(0);
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({hole.feature}, true); });
  EXPECT_NEAR(part.Volume(), kBlockVolume, kClose);
  // The reference tests false because the hole's dimension was deleted along with it.
  EXPECT_FALSE(diameter);
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({block.feature}, true); });
  EXPECT_TRUE(part.Body()->IsNull());
  // No feature is left before the end marker: the plug, which depends on a plane of the block,
  // went with the block.
  EXPECT_THAT(BrowserOf(part), EndsWith("Center Point}, End of Part"));
  ExpectSurvivesSaveAndOpen(part);
}

TEST(Part, AnImportedBodyTakesFeaturesAndNames) {
  OQxBODY imported;
  ASSERT_OK(oqx::create_block({}, {10, 20, 30}, QFxFeatureId(), imported));
  TestPart part;
  const auto base = part.AddBase(imported);
  const auto hole = part.AddHole();
  EXPECT_NEAR(part.Volume(), kBlockVolume - kHoleVolume, kClose);
  // A face that came in with the imported body is credited to the base feature, since no modelling
  // feature here made it.
  EXPECT_EQ(WNxFeatureUtil::GetGenesisFeatureFromFace(part.FaceAt({1, 1, 30}), part.Fragment()), base.feature);
  EXPECT_EQ(QFxPartResultUtil::GetBodyManager(&part.Database())->GetFeatures(part.Body()->GetNodeId()),
            (std::vector{base.feature->GetNodeId(), hole.feature->GetNodeId()}));
  ExpectSurvivesSaveAndOpen(part);
}

TEST(Part, AnExtrusionFollowsTheFaceThatItsSketchLiesOn) {
  TestPart part;
  const auto block = part.AddBlock();
  const auto top = Bind<WNxFacePlaneId, WNxPlane>(part, block.Top());
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = WNxPlanarSketch::CreateOn(top); });
  VYxAddFeatureRequest::Feature pocket{.kind = u"Extrusion", .dimensions = {u"-5 cm"}, .operation = Operation::kCut};
  ExpectRefused(part, VYxAddFeatureRequest(pocket), kExtrusionNeedsSketch);
  pocket.sketch = sketch;
  {
    const HBxResultSuspendUserMessages quiet;
    EXPECT_TRUE(part.Run(VYxAddFeatureRequest(pocket)).IsError()) << "the sketch is empty";
  }

  part.Edit([&] {
    // The inverse matrix turns a model point into sketch coordinates, so the profile is centered
    // on the top face wherever the sketch has its origin.
    const OgmPoint3d middle = sketch->GetMatrix().inverse() * OgmPoint3d(5, 10, 30);
    WNxSketchBuilder(sketch).Rectangle({middle.x - 2, middle.y - 3}, {middle.x + 2, middle.y + 3});
    WNxSketchBuilder(sketch).Circle({middle.x, middle.y}, 1);
  });
  // The request is kept in a variable because the feature it made is read from it afterwards.
  VYxAddFeatureRequest request(pocket);
  ExpectRoundTrip(part, request);
  EXPECT_THAT(BrowserOf(part), EndsWith("Block1, Extrusion1{Sketch1}, End of Part"));
  part.SetParameter(block.height, u"40 cm");
  // The profile is a 4 by 6 rectangle less a circle of radius 1, so its area is 24 - pi. Cut 5
  // deep from the raised top, it puts the pocket's floor at 40 - 5 = 35.
  EXPECT_NEAR(part.Volume(), 8000 - (24 - kPi) * 5, kClose);
  EXPECT_NEAR(oqx::plane_point(TestFeature{request.GetFeature()}.Top()).z, 35, kClose);

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({request.GetFeature()}, true); });
  // Deleting the extrusion leaves its sketch in place and visible, so that another extrusion can
  // use it.
  EXPECT_TRUE(sketch->IsSceneVisible());
  part.AddExtrusion(sketch, 2);
  EXPECT_NEAR(part.Volume(), 8000 + (24 - kPi) * 2, kClose);
}

TEST(Identifiers, FollowTheirEntities) {
  TestPart part;
  const auto block = part.AddBlock();
  const auto hole = part.AddHole();
  // The hole's axis is at (5, 10) and its radius is 2, so (7, 10, 30) lies on its upper rim.
  const OQxEDGE rim = part.EdgeAt({7, 10, 30});
  const OQxEDGE upright = part.EdgeAt({10, 20, 15});
  const auto top = Bind<WNxFacePlaneId, WNxPlane>(part, block.Top());
  // The bottom's outward normal points down. The extra true reverses it, hence the upward vector
  // expected below.
  const auto normal = Bind<WNxFaceVectorId, WNxVector3>(part, block.Bottom(), part.Fragment()->New<WNxBool>(true));
  const auto side = Bind<WNxEdgeLineId, WNxLine3>(part, upright);
  const auto circle = Bind<WNxEdgeCurveId, WNxCircle3>(part, rim);
  const auto bore = Bind<WNxFaceCylinderId, WNxCylinder>(part, hole.Side());
  const auto matched = Bind<WNxFaceId, WNxMatchedFace>(part, block.Top());
  // Each expected point is for a height of 40, not the 30 at which the entity is picked: the
  // middle of the upright edge, for one, moves from z = 15 to z = 20.
  const std::pair<ZObRef<WNxPoint3>, OgmPoint3d> points[] = {
      {Bind<WNxVertexPointId, WNxPoint3>(part, part.VertexAt({10, 20, 30})), {10, 20, 40}},
      {Bind<WNxEdgeMidPointId, WNxPoint3>(part, upright), {10, 20, 20}},
      {Bind<WNxEdgePointId, WNxPoint3>(part, upright, 0.5), {10, 20, 20}},
      {Bind<WNxEdgeCenterPointId, WNxPoint3>(part, rim), {5, 10, 40}},
      {Bind<WNxFacePointId, WNxPoint3>(part, block.Right()), {10, 10, 20}},
      {Bind<WNxLoopCentroidPointId, WNxPoint3>(part, oqx::get_all_loops(block.Front()).front()), {5, 0, 20}},
  };

  ExpectRoundTrip(part, VYxSetDimensionRequest(block.height->GetName(), u"40 cm"));
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 40}, {0, 0, 1}));
  EXPECT_THAT(normal->GetVector(), IsVector(0, 0, 1));
  EXPECT_NEAR(side->GetLine3().startPoint().distanceTo(side->GetLine3().endPoint()), 40, kClose);
  EXPECT_THAT(circle->GetOgmCenter(), IsPoint(5, 10, 40));
  EXPECT_NEAR(bore->GetCylinder().radius(), 2, kClose);
  EXPECT_THAT(oqx::plane_point(matched->GetFace()).z, testing::DoubleNear(40, kClose));
  for (const auto& [point, expected] : points) EXPECT_THAT(point->GetPoint(), IsPoint(expected));
}

TEST(Identifiers, TurnSickOnlyWhenTheirOwnEntityIsGone) {
  TestPart part;
  const auto block = part.AddBlock();
  const auto hole = part.AddHole();
  const auto top = Bind<WNxFacePlaneId, WNxPlane>(part, block.Top());
  const auto axis = Bind<WNxFaceLineId, WNxLine3>(part, hole.Side());
  // The side of the hole is a cylinder, so asking it for a plane must give a diagnosis of its own,
  // distinct from that of a lost face.
  EXPECT_EQ((Bind<WNxFacePlaneId, WNxPlane>(part, hole.Side())->GetDefiningConstraint()->GetDiagnosis()),
            kTopologyOfWrongKind);

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({hole.feature}, false); });
  EXPECT_EQ(axis->GetDefiningConstraint()->GetDiagnosis(), kTopologyLost);
  EXPECT_TRUE(axis->IsSick());
  part.SetParameter(block.height, u"35 cm");
  EXPECT_THAT(top->GetPlane(), IsPlane({0, 0, 35}, {0, 0, 1}));
  // Two undos take back the new height and then the deletion, and the lost face is found again.
  part.Undo();
  part.Undo();
  EXPECT_TRUE(axis->IsHealthy());
}

}  // namespace
