/*
 * Tests the requests that make a plane or surface from one picked thing: a face, an existing
 * plane, fixed axes, a sketch, imported geometry or the facets of a mesh. A typical test runs its
 * request through a round trip on a test part and then reads the plane that the request holds,
 * while bad input must be refused with a given error. Tests of stored records cut the text of one
 * run out of the transcript, undo the run, change the text or its build number and replay it. For
 * that, the made objects and the transcript's length have to be taken before the run.
 */
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureUtil.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFixedPlaneRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

class Planes : public testing::Test {
 protected:
  // Gives null when the plane is defined by something other than an offset, so callers assert on
  // the result before they read a value from it.
  static ZObRef<WNxReal> OffsetOf(const ZObRef<WNxPlane>& plane) {
    const auto offset = ZObRef<WNxPlaneOffsetPlane>::DynamicCast(plane->GetDefiningConstraint());
    return offset ? offset->GetOffset() : nullptr;
  }

  TestPart part;
  // Made from `part`, which must therefore stay declared above it. The block spans 10 by 20 by 30
  // from the origin, and the expected numbers below rest on that.
  TestBlock block = part.AddBlock();
};

TEST_F(Planes, OnAFaceWithoutAnOffsetCopiesTheFace) {
  PlanarFacePlaneReq request(part.Part(), block.Body(), block.Front());
  ExpectRoundTrip(part, request);
  EXPECT_TRUE(request.GetPlane()->GetDefiningConstraint().IsKindOf<WNxPlaneCopyPlane>());
  EXPECT_TRUE(request.GetPlane()->IsWorkPlane());
  // The width runs along Y and the front face lies at y = 0, so widening the block must leave the
  // copied plane where it was, still facing out of the block.
  part.SetParameter(block.width, u"25 cm");
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlane({0, 0, 0}, -kY));
}

TEST_F(Planes, ANumericOffsetBecomesAParameter) {
  // The face request takes a numeric offset by address, so the number needs a variable of its own.
  // The offset request below takes its number by value.
  const double five = 5;
  PlanarFacePlaneReq onFace(part.Part(), block.Body(), block.Top(), &five);
  PlaneOffsetPlaneReq offset(part.Part(), part.XYPlane(), -2.5);
  // The two requests differ in type, so the list holds pointers to their common base.
  for (KQxCGPlaneRequest* request : std::initializer_list<KQxCGPlaneRequest*>{&onFace, &offset}) {
    ExpectRoundTrip(part, *request);
    ASSERT_TRUE(OffsetOf(request->GetPlane()));
  }
  EXPECT_DOUBLE_EQ(OffsetOf(onFace.GetPlane())->GetValue(), 5);
  EXPECT_THAT(offset.GetPlane()->GetPlane(), IsPlane({0, 0, -2.5}, kZ));
  // Changing the parameter must move the plane from z = -2.5 to z = 4, which shows that the number
  // was not simply baked into the plane's position. Plain numbers count as centimetres here.
  part.SetParameter(OffsetOf(offset.GetPlane()), u"4 cm");
  EXPECT_THAT(offset.GetPlane()->GetPlane(), IsPlane({0, 0, 4}, kZ));
}

TEST_F(Planes, AnOffsetThatIsNoLengthIsRefused) {
  // The text is a well-formed value but an angle, so it fails on its unit. The next case fails on
  // its syntax, and the one after has a good offset but no plane to start from.
  ExpectRefused(part, PlanarFacePlaneReq(part.Part(), block.Body(), block.Top(), u"5 deg"), kOperationFailed);
  ExpectRefused(part, PlaneOffsetPlaneReq(part.Part(), part.XYPlane(), u"nonsense +"), kOperationFailed);
  ExpectRefused(part, PlaneOffsetPlaneReq(part.Part(), nullptr, u"1 cm"), kOperationFailed);
  // A request with no inputs at all is reported as invalid input, unlike the ones above, which
  // fail while they are carried out.
  ExpectRefused(part, PlanarFacePlaneReq(), kInvalidInput);
}

TEST_F(Planes, ARecordWithoutABodyFindsTheFaceOnThePartsSolid) {
  // Taken before the run, so that the replay starts from the same made objects as the run did.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  // The transcript only grows during the run, so its length now marks where the new record begins.
  const size_t start = part.Transcript().size();
  EXPECT_OK(part.Run(PlanarFacePlaneReq(part.Part(), block.Body(), block.Top(), u"1 cm")));
  std::string record = part.Transcript().substr(start);
  part.Undo();
  // Cuts from the body key to the end of that line, so whatever is written after the body on the
  // line goes as well.
  record.erase(record.find(" Body="), record.find('\n') - record.find(" Body="));
  // Replay gives a value that tests true on failure, hence the false expected here. The header
  // line in front supplies the build that the record is read as.
  ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=290021000\n" + record, made));
  const auto planes = part.Fragment()->GetNodes<WNxPlaneOffsetPlane>();
  ASSERT_EQ(planes.size(), 1u);
  // The top is at z = 30 and the offset is 1, so z = 31 shows that the right face was found
  // without the body being named.
  EXPECT_THAT(planes[0]->GetPlane()->GetPlane(), IsPlane({0, 0, 31}, kZ));
}

TEST_F(Planes, AFacePlaneOfAnOldRecordTakesItsAxesFromItsNormal) {
  // Runs the request, undoes it, replays its record as if the given build had written it, and
  // returns the axes rule of the plane that results. It gives nothing if the replay made no such
  // plane, so a failure shows up as a mismatch below.
  const auto replayedAt = [&](const char* build) {
    const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
    const size_t start = part.Transcript().size();
    EXPECT_OK(part.Run(PlanarFacePlaneReq(part.Part(), block.Body(), block.Top())));
    const std::string record = part.Transcript().substr(start);
    part.Undo();
    EXPECT_FALSE(QHxUtil::GetTranscriptMgr().Replay(std::string("Transcript Build=") + build + "\n" + record, made));
    const auto copies = part.Fragment()->GetNodes<WNxPlaneCopyPlane>();
    const auto axes = copies.empty() ? std::nullopt : std::optional(copies.back()->GetAxesRule());
    // Takes the replayed plane away, so that the next call starts from the same part.
    part.Undo();
    return axes;
  };
  // The two builds are neighbours, which pins the change of rule to exactly 80041000: one less
  // still takes the axes from the normal.
  EXPECT_EQ(replayedAt("80040999"), WNxPlaneAxes::kFromNormal);
  EXPECT_EQ(replayedAt("80041000"), WNxPlaneAxes::kFromInputs);
}

TEST_F(Planes, FixedStaysWhereItWasPut) {
  // The arguments are an origin and two axes in the plane. Y cross Z is X, the normal expected
  // below.
  FixedPlaneReq request(part.Part(), {1, 2, 3}, kY, kZ);
  ExpectRoundTrip(part, request);
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlane({1, 2, 3}, kX));
  EXPECT_TRUE(request.GetPlane()->IsFixedGeometry() && request.GetPlane()->IsWorkPlane());
  // Nothing defines a fixed plane, so no later change to the part can drive it.
  EXPECT_FALSE(request.GetPlane()->GetDefiningConstraint());
  // Twice its axes across about the origin, and a tenth more.
  EXPECT_THAT(DrawnBox(request.GetPlane()), IsBox({1, 2 - 1.1, 3 - 1.1}, {1, 2 + 1.1, 3 + 1.1}));
}

TEST_F(Planes, OfASketchFollowsItOutOfSight) {
  ZObRef<WNxPlanarSketch> sketch;
  // Creating the sketch changes the part, so it is done inside an edit.
  part.Edit([&] { sketch = WNxPlanarSketch::CreateOn(part.XZPlane()); });
  SketchToPlaneReq request(part.Part(), sketch, false);
  ExpectRoundTrip(part, request);
  const auto plane = request.GetPlane();
  // Compared with the sketch's own normal, so the test does not depend on which way a sketch on
  // the XZ plane faces.
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 0}, sketch->GetNormal()));
  // With false as the last argument the plane still exists and is positioned, but it is no work
  // plane and has no node in the scene.
  EXPECT_FALSE(plane->IsWorkPlane() || SceneOf<KQxWorkplaneNode>(plane));
  ExpectRefused(part, SketchToPlaneReq(part.Part(), nullptr, false), kOperationFailed);
}

TEST_F(Planes, ASurfaceOfAPlanarFaceIsShownAsAWorkPlane) {
  // A radius of 3 about x = 30 keeps the cylinder clear of the block, which ends at x = 10.
  const auto cylinder = part.AddCylinder(3, 10, {{30, 0, 0}});
  FaceSurfaceReq planar(block.Top(), part.Part(), block.Body());
  FaceSurfaceReq curved(cylinder.Side(), part.Part(), part.Body());
  // Turned off for the curved face only. The planar request keeps its default, which makes its
  // result a work plane.
  curved.SetWorkfeatureRequest(false);
  curved.SetAxisPointSurface();
  ExpectRoundTrip(part, planar);
  ExpectRoundTrip(part, curved);
  const auto plane = ZObRef<WNxPlane>::DynamicCast(planar.GetSurface());
  ASSERT_TRUE(plane);
  EXPECT_TRUE(plane->IsWorkPlane());
  // The 10 by 20 face is drawn a tenth larger, half of that on each side: 0.5 along X and 1 along
  // Y.
  EXPECT_THAT(DrawnBox(plane), IsBox({-0.5, -1, 30}, {10.5, 21, 30}));
  EXPECT_FALSE(curved.GetSurface().IsKindOf<WNxPlane>() || SceneOf<KQxWorkGeometryNode>(curved.GetSurface()));
  ExpectRefused(part, FaceSurfaceReq(), kOperationFailed);
}

TEST_F(Planes, AnOldRecordOfASurfaceServesAnAxisThroughAPointOutOfSight) {
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  const size_t start = part.Transcript().size();
  EXPECT_OK(part.Run(FaceSurfaceReq(block.Top(), part.Part(), block.Body())));
  std::string record = part.Transcript().substr(start);
  part.Undo();
  // Both keys are removed to give a record that says nothing about how the surface is to be used.
  for (const std::string key : {" Workfeature=true", " AxisPointSurface=false"}) {
    // Checked first because erasing at npos throws. The assertion prints the record instead.
    ASSERT_NE(record.find(key), std::string::npos) << record;
    record.erase(record.find(key), key.size());
  }
  ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=290021000\n" + record, made));
  // The surface itself must still be made. Only its display as a work plane is in question.
  EXPECT_EQ(part.Fragment()->GetNodes<WNxFaceSet>().size(), 1u);
  const auto planes = part.Fragment()->GetNodes<WNxPlane>();
  // The part's own base planes are skipped, so just a plane added by the replay could fail this.
  EXPECT_TRUE(
      std::ranges::none_of(planes, [](const auto& plane) { return plane->IsWorkPlane() && !plane->IsBaseGeometry(); }));
}

TEST_F(Planes, OnImportedConstructionGeometry) {
  ZObRef<JQxCollector> collector;
  ZObRef<JQxRef> wire;
  ZObRef<JQxRef> line;
  // Adds two wire bodies to one collector: a flat triangle at z = 40, which defines a plane, and a
  // single straight edge, which does not.
  part.Edit([&] {
    OQxBODY triangle;
    ASSERT_OK(oqx::build_polygon(std::vector<OgmPoint3d>{{0, 0, 40}, {1, 0, 40}, {1, 1, 40}}, triangle));
    collector = part.Fragment()->New<JQxCollector>(u"Construction");
    wire = collector->AddBody(triangle);
    line = collector->AddBody(
        oqx::make_bodies_from_edges(std::array{oqx::make_edge(OgmLineSeg3d(OgmPoint3d(), OgmPoint3d(0, 0, 1)))})[0]);
  });
  part.Update();

  PlanarConstrGeomPlaneReq onWire(part.Part(), collector, wire, wire->GetBody(), u"2 cm");
  ExpectRoundTrip(part, onWire);
  // The triangle's normal may point either way and the offset of 2 goes along it: 40 + 2 = 42
  // facing up, or 40 - 2 = 38 facing down.
  EXPECT_THAT(onWire.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({0, 0, 42}, kZ), IsPlane({0, 0, 38}, -kZ)));
  EXPECT_TRUE(onWire.GetPlane()->IsFixedGeometry() && !onWire.GetPlane()->GetDefiningConstraint());
  // The record can be written again after a replay, which used to lose the body it was read on.
  EXPECT_OK(onWire.Script(part));
  EXPECT_OK(onWire.Script(part));

  // Many planes hold one straight edge, so it must be refused.
  const OQxEDGE straight = oqx::get_all_edges(line->GetBody()).at(0);
  ExpectRefused(part, PlanarConstrGeomPlaneReq(part.Part(), collector, line, straight, {}), kOperationFailed);
  // The triangle is good here, so the refusal comes from the offset text alone.
  ExpectRefused(part, PlanarConstrGeomPlaneReq(part.Part(), collector, wire, wire->GetBody(), u"x"), kOperationFailed);
}

TEST_F(Planes, TheFactoriesPrepareRequests) {
  const GJxScenePath path = KQxCGRequest::GetActiveEditScenePath();
  // The factory does not parse the offset. It hands back a request even for this text, and the
  // error appears when the request is run.
  const auto onFace =
      KQxWorkFeatureUtil::CreatePlanarFacePlaneReq(u"not yet looked at", block.Top(), path, part.Part());
  ASSERT_TRUE(onFace);
  ExpectRefused(part, *onFace, kOperationFailed);
  // A missing face, by contrast, is caught at once and gives no request.
  EXPECT_FALSE(KQxWorkFeatureUtil::CreatePlanarFacePlaneReq({}, OQxFACE(), path, part.Part()));

  const auto offset = KQxWorkFeatureUtil::CreatePlaneOffsetPlaneReq(u"3 cm", part.XYPlane(), path, part.Part());
  ExpectRoundTrip(part, *offset);
  EXPECT_THAT(offset->GetPlane()->GetPlane(), IsPlane({0, 0, 3}, kZ));

  // The picked vertex is the block's corner farthest from the origin.
  const auto point =
      KQxWorkFeatureUtil::CreateAdaptiveWorkPoint(part, part.VertexAt({10, 20, 30}), path, part.Part(), part.Part());
  ASSERT_TRUE(point);
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 20, 30));
  // A null vertex and a null point go to different overloads, and both must give nothing.
  EXPECT_FALSE(KQxWorkFeatureUtil::CreateAdaptiveWorkPoint(part, OQxVERTEX(), path, part.Part(), part.Part()));
  EXPECT_FALSE(KQxWorkFeatureUtil::CreateAdaptiveWorkPoint(part, ZObRef<WNxPoint3>(), path, part.Part(), part.Part()));
}

}  // namespace

namespace {

TEST_F(Planes, OnTheFacetsOfAMesh) {
  ZObRef<WNxMeshBody> mesh;
  part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
  uint32_t top = 0;
  // Looks for a facet that faces up. On a block those lie on the top, and whichever is found last
  // will do as the pick.
  for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top = facet;
  OQxFACE face;
  OQxMeshData picked;
  // From one facet and a point on it, fills in the face and the picked mesh data that the requests
  // below are given.
  ASSERT_TRUE(KQxMeshUtil::GetMeshFace(mesh, {top}, {2, 3, 30}, 1e-3, face, picked));

  const KQxCGMeshFace top3d(mesh, picked, {top}, {2, 3, 30}, 1e-3, oqx::get_entity_box(face));
  PlanarMeshFacePlaneReq request(part.Part(), top3d, u"5 cm");
  ExpectRoundTrip(part, request);
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlane({0, 0, 35}, kZ));
  // The drawn plane covers the whole 10 by 20 top with the usual margin, not just the one triangle
  // that was picked. Its height is 30 + 5 = 35.
  EXPECT_THAT(DrawnBox(request.GetPlane()), IsBox({-0.5, -1, 35}, {10.5, 21, 35}));

  MeshFaceSurfaceReq surface(part.Part(), top3d);
  ExpectRoundTrip(part, surface);
  EXPECT_THAT(ZObRef<WNxPlane>::DynamicCast(surface.GetSurface())->GetPlane(), IsPlane({0, 0, 30}, kZ));

  // The factory takes the mesh body from the node that shows it.
  const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  // The factory needs a scene node to work from, so one is built for the mesh if it has none yet,
  // and only then looked up.
  KQxSceneBuilder::BuildIfMissing(*root, mesh);
  const auto node = root->FindChildOfKind<GJxMeshBodyNode>();
  const GJxScenePath path = KQxCGRequest::GetActiveEditScenePath();
  const auto made = KQxWorkFeatureUtil::CreatePlanarMeshFacePlaneReq(u"5 cm", node, picked, {top}, {2, 3, 30}, 1e-3,
                                                                     oqx::get_entity_box(face), path, part.Part());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetScenePath(0), path);
  ExpectUndoable(part, *made);
  EXPECT_THAT(made->GetPlane()->GetPlane(), IsPlane({0, 0, 35}, kZ));
  // An empty list of facets gives no request, and neither does a null node in the next call,
  // although its facets are good.
  EXPECT_FALSE(KQxWorkFeatureUtil::CreatePlanarMeshFacePlaneReq({}, node, picked, {}, {}, 1e-3, {}, path, part.Part()));
  EXPECT_FALSE(KQxWorkFeatureUtil::CreatePlanarMeshFacePlaneReq({}, nullptr, picked, {top}, {2, 3, 30}, 1e-3, {}, path,
                                                                part.Part()));

  // Facets that give no face.
  const KQxCGMeshFace none(mesh, picked, {}, {}, 1e-3, {});
  // The same empty pick fails with a different code for each request: invalid input for the plane,
  // a failed operation for the surface.
  ExpectRefused(part, PlanarMeshFacePlaneReq(part.Part(), none), kInvalidInput);
  ExpectRefused(part, MeshFaceSurfaceReq(part.Part(), none), kOperationFailed);
}

}  // namespace
