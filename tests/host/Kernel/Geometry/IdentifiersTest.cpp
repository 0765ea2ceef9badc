/*
 * Tests nodes that tie a plane, point, vector or line to something picked on a mesh body, and
 * copies that follow a source. A test creates an output node, hands it to the node that defines
 * it, and calls Update on the unit, which fills the output in. When the input cannot give what is
 * asked, Update returns something other than the default result and the defining node holds a
 * diagnosis. The WNxGeomUtil makers wrap these steps and return the output, or nothing on failure.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Geometry/WNxGeometryCopy.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Reopened.h"

namespace {

/// A mesh body whose one face is the square from (0, 0, 2) to (10, 10, 2), and whose one edge runs along x.
struct MeshIds : testing::Test {
  static OQxMeshData Square() {
    OQxMeshData mesh;
    // Four corners as twelve flat coordinates, then two triangles of three corner indices, which
    // share the diagonal from 0 to 2.
    EXPECT_TRUE(mesh.SetMeshData({0, 0, 2, 10, 0, 2, 10, 10, 2, 0, 10, 2}, {0, 1, 2, 0, 2, 3}));
    return mesh;
  }

  // Members are built in this order and destroyed in reverse, so the database exists before the
  // unit, fragment and body and outlives the references to them.
  HBxResultSuspendUserMessages messages;
  ZObDatabase database;
  ZObRef<WNxComponent> unit = ZObNew<WNxComponent>(database.MainSegment(), u"Unit");
  ZObRef<WNxFragment> fragment = unit->GetFragment();
  ZObRef<WNxMeshBody> body = fragment->New<WNxMeshBody>(Square());
  OgmShared<OgmCurve3d> edge = std::make_shared<OgmLineSeg3d>(OgmPoint3d(0, 0, 2), OgmPoint3d(10, 0, 2));
  OgmShared<OgmCurve3d> rim =
      std::make_shared<OgmCircArc3d>(OgmPoint3d(5, 5, 2), OgmVector3d::kZAxis, OgmVector3d::kXAxis, 5);
};

TEST_F(MeshIds, GiveWhatWasPickedAndTurnSickWithoutTheirBody) {
  const auto plane = fragment->New<WNxPlane>(OgmPlane({0, 0, 2}, OgmVector3d::kZAxis));
  const auto planeId = fragment->New<WNxMeshFacePlaneId>(plane, Square(), body);
  // The point starts without a value; its id writes (5, 5, 2) into it during Update.
  const auto centre = fragment->New<WNxPoint3>();
  fragment->New<WNxMeshFacePointId>(centre, Square(), OQxGeometryType::kPlane, OgmPoint3d(5, 5, 2), body);
  const auto normal = fragment->New<WNxVector3>();
  fragment->New<WNxMeshFaceVectorId>(normal, Square(), OQxGeometryType::kPlane, OgmPoint3d(5, 5, 2),
                                     OgmVector3d::kZAxis, body);
  const auto far = fragment->New<WNxPoint3>();
  fragment->New<WNxMeshFaceConePointId>(far, Square(), OQxGeometryType::kCylinder, OgmPoint3d(0, 5, 2),
                                        OgmVector3d(-2, 0, 0), WNxMeshFaceConePointId::kEnd, body);
  const auto along = fragment->New<WNxVector3>();
  fragment->New<WNxMeshEdgeVectorId>(along, edge, body);
  const auto middle = fragment->New<WNxPoint3>();
  // kOnEdge gives the middle of the edge, whereas kCenter, used below on the rim, gives the centre
  // of the circle.
  fragment->New<WNxMeshEdgePointId>(middle, edge, body, WNxMeshEdgePointId::Resolve::kOnEdge);
  const auto hub = fragment->New<WNxPoint3>();
  fragment->New<WNxMeshEdgePointId>(hub, rim, body, WNxMeshEdgePointId::Resolve::kCenter);
  const auto axis = fragment->New<WNxLine3>();
  fragment->New<WNxMeshEdgeCircleAxisId>(axis, rim, body);
  ASSERT_OK(unit->Update());

  EXPECT_EQ(planeId->GetFaceGeomType(), OQxGeometryType::kPlane);
  EXPECT_EQ(planeId->GetPlane(), plane);
  EXPECT_THAT(planeId->GetBoundingBox(), IsBox({0, 0, 2}, {10, 10, 2}));
  EXPECT_THAT(centre->GetPoint(), IsPoint(5, 5, 2));
  EXPECT_THAT(normal->GetVector(), IsVector(0, 0, 1));
  EXPECT_THAT(far->GetPoint(), IsPoint(0, 5, 2));
  EXPECT_THAT(along->GetVector(), IsVector(1, 0, 0));
  EXPECT_THAT(middle->GetPoint(), IsPoint(5, 0, 2));
  EXPECT_THAT(hub->GetPoint(), IsPoint(5, 5, 2));
  EXPECT_THAT(axis->GetLine3(), IsLine({5, 5, 0}, {0, 0, 1}));

  // What is kept wins over a stray edit of the output.
  plane->SetPlane(OgmPlane({0, 0, 7}, OgmVector3d::kZAxis));
  plane->MarkEdited();
  // Marking the id as behind makes Update run it again, which overwrites z = 7 with the kept z =
  // 2.
  planeId->MarkBehind();
  ASSERT_OK(unit->Update());
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 2}, {0, 0, 1}));
  Reopened(database);

  // Taken before the transaction, so that the comparison at the end shows whether Undo brought
  // back the whole database.
  const auto healthy = database.Dump();
  // The transaction encloses the deletion and the failed Update, so one Undo takes back both the
  // missing body and the sick marks.
  ZObTxn txn;
  WNxFeatureUtil::DeleteNodes({body}, false);
  EXPECT_NE(unit->Update(), HBxResult());
  txn.Commit();
  EXPECT_TRUE(plane->IsSick() && centre->IsSick() && axis->IsSick());
  // A sick output keeps the last value it was given.
  EXPECT_THAT(centre->GetPoint(), IsPoint(5, 5, 2));
  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_TRUE(plane->IsHealthy() && centre->IsHealthy() && axis->IsHealthy());
  EXPECT_EQ(database.Dump(), healthy);
}

TEST_F(MeshIds, AreWhatTheMakersLeaveBehind) {
  const auto plane = WNxGeomUtil::MakePlane(fragment, {}, body, Square(), OgmPlane({0, 0, 2}, OgmVector3d::kZAxis), {});
  ASSERT_TRUE(plane);
  // The maker returns the plane alone; the id made with it is reached as the constraint that
  // defines the plane.
  const auto id = ZObRef<WNxMeshFacePlaneId>::DynamicCast(plane->GetDefiningConstraint());
  ASSERT_TRUE(id);
  EXPECT_EQ(id->GetMeshBody(), body);
  // Four vertices of three coordinates each.
  EXPECT_THAT(id->GetMeshData().GetVertices(), testing::SizeIs(12));
  EXPECT_THAT(id->GetBoundingBox(), IsBox({0, 0, 2}, {10, 10, 2}));

  const auto hub = WNxGeomUtil::MakePoint(fragment, {}, body, *rim, {}, /*center=*/true);
  ASSERT_TRUE(hub);
  EXPECT_THAT(hub->GetPoint(), IsPoint(5, 5, 2));
  EXPECT_TRUE(WNxGeomUtil::MakeCircle(fragment, {}, body, *rim, {}));
  EXPECT_FALSE(WNxGeomUtil::MakeCircle(fragment, {}, body, *edge, {}));
  EXPECT_FALSE(WNxGeomUtil::MakeLine(fragment, {}, body, *rim, {}));
  EXPECT_FALSE(WNxGeomUtil::MakePoint(fragment, {}, nullptr, OgmPoint3d()));
  // The count is compared after the failure because a maker that gives up must leave no nodes
  // behind, such as an output that nothing defines.
  const auto before = fragment->GetNodes().size();
  EXPECT_FALSE(WNxGeomUtil::MakeAxis(fragment, {}, body, *edge, {}));
  EXPECT_EQ(fragment->GetNodes().size(), before);
}

TEST_F(MeshIds, ReportWhatTheirPickDoesNotGive) {
  const struct {
    const char* what;
    std::function<void(ZObRef<WNxFragment>, ZObRef<WNxMeshBody>)> make;
    HBxMessageId code;
  } cases[] = {
      {"a direction of no length", [&](auto fragment, auto body) {
         // The parameters hide the fixture members of the same name, so the nodes go into the
         // scratch unit. Their types are deduced, hence the template keyword before New.
         fragment->template New<WNxMeshFaceVectorId>(fragment->template New<WNxVector3>(), Square(),
                                                     OQxGeometryType::kPlane, OgmPoint3d(), OgmVector3d(), body);
       }, kNoSuchDirection},
      {"the centre of a straight edge", [&](auto fragment, auto body) {
         fragment->template New<WNxMeshEdgePointId>(fragment->template New<WNxPoint3>(), edge, body,
                                                    WNxMeshEdgePointId::Resolve::kCenter);
       }, kNoSuchPoint},
      {"a circle as a line", [&](auto fragment, auto body) {
         fragment->template New<WNxMeshEdgeLineId>(fragment->template New<WNxLine3>(), rim, body);
       }, kNoSuchLine},
      {"an open curve as a circle", [&](auto fragment, auto body) {
         fragment->template New<WNxMeshEdgeCircleAxisId>(fragment->template New<WNxLine3>(), edge, body);
       }, kNoSuchLine},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A fresh database for each case means that the one id found below is the one that the case
    // created.
    ZObDatabase scratch;
    const auto other = ZObNew<WNxComponent>(scratch.MainSegment(), u"Other");
    test.make(other->GetFragment(), other->GetFragment()->New<WNxMeshBody>(Square()));
    EXPECT_NE(other->Update(), HBxResult());
    const auto sick = other->GetFragment()->GetNodes<WNxMeshObjectId>();
    ASSERT_EQ(sick.size(), 1u);
    EXPECT_EQ(sick[0]->GetDiagnosis(), test.code);
  }
}

TEST(GeometryCopies, FollowTheirSourceAndKeepTheirInterface) {
  HBxResultSuspendUserMessages messages;
  ZObDatabase database;
  const auto unit = ZObNew<WNxComponent>(database.MainSegment(), u"Unit");
  const auto fragment = unit->GetFragment();
  const auto source = fragment->New<WNxCylinder>(OgmCylinder(2, {1, 0, 0}, OgmVector3d::kZAxis));
  // Starts with a radius, origin and direction unlike the source's, so a copy that did nothing
  // would be noticed.
  const auto copy = fragment->New<WNxCylinder>(OgmCylinder(1, {}, OgmVector3d::kXAxis));
  const WNxInterfaceId id{HBxGUID::FromName("Shaft")};
  const auto interface = fragment->New<WNxInterfaceCopyGeometry>(source, id, copy);
  const auto wrapped = fragment->New<WNxCylinder>(OgmCylinder(1, {}, OgmVector3d::kXAxis));
  const auto wrapper = fragment->New<WNxBrepIdWrapper>(source, wrapped);
  ASSERT_OK(unit->Update());
  EXPECT_EQ(copy->GetCylinder().radius(), 2);
  EXPECT_THAT(copy->GetCylinder().origin(), IsPoint(1, 0, 0));
  EXPECT_EQ(interface->GetInterfaceId(), id);
  EXPECT_FALSE(wrapper->GetBrepId());
  Reopened(database);

  source->TransformBy(OgmMatrix3d::translation({0, 4, 0}));
  // Marked after the change, so that the next Update passes it on and the copy moves from (1, 0,
  // 0) to (1, 4, 0).
  source->MarkEdited();
  ASSERT_OK(unit->Update());
  EXPECT_THAT(wrapped->GetCylinder().origin(), IsPoint(1, 4, 0));

  const auto line = fragment->New<WNxLine3>(OgmLine3d({}, OgmVector3d::kXAxis));
  // A plane cannot take the shape of a line, and the wrapper reports this as a missing input.
  const auto mismatch = fragment->New<WNxBrepIdWrapper>(line, fragment->New<WNxPlane>());
  EXPECT_NE(unit->Update(), HBxResult());
  EXPECT_EQ(mismatch->GetDiagnosis(), kGeometryInputMissing);
}

}  // namespace
