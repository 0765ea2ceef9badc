/*
 * Checks that a work plane's definition can be read back into a KQxCGPlaneData: whether it is an
 * offset or an angle, its parameter, and the selections it was built from. A test builds a plane,
 * passes it to Read, which asks the factory for a matching request and runs it, and then inspects
 * the shared data member. The derived fixture places the same part in an assembly, where the
 * definition comes from a group of constraints instead. Planes with nothing to read must yield no
 * request, and a reader given a record without a component must be refused.
 */
#include <numbers>

#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Modeler/oqxMeasure.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPointCloudPlaneRequest.h"
#include "src/Request/WorkFeatures/Reading/KQxCGPlaneDataReadReq.h"
#include "src/Request/WorkFeatures/Reading/KQxDefiningSelections.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestMesh.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using Type = WNxAssyConstraint::Type;

// GoogleTest builds a new fixture for each test, so data starts out untouched; within one test it
// carries over from one Read to the next.
class PlaneDataRead : public testing::Test {
 protected:
  /// Whether there is a request for the plane; that must then succeed.
  bool Read(const TestModel& model, const ZObRef<WNxPlane>& plane) {
    // The path holds just the scene root of the model being read, so in an assembly the plane is
    // taken as the assembly's own, not as one inside a placed part.
    GJxScenePath path;
    path.Push(model->GetSceneRoot());
    const auto selection = KQxWorkFeatureSelection::Make(plane, path);
    return Read(model, SelectionCast<KQxWorkplaneSelection>(selection));
  }
  // False means only that the factory offered no request. Once there is one, the result is true
  // whatever ExpectUndoable finds, so callers still have to check data.
  bool Read(const TestModel& model, const KQxWorkplaneSelection* selection) {
    GJxScenePath path;
    path.Push(model->GetSceneRoot());
    // The component and path go in before the request is made and run, because the readers refuse
    // a record that has no component.
    data.SetComponent(model.Component());
    data.SetComponentPath(path);
    const auto request = KQxCGPlaneDataReadReqFactroy::GetRequest(selection, &data);
    if (!request) return false;
    // A reader is not recorded: it changes nothing that could be replayed.
    ExpectUndoable(model, *request);
    return true;
  }

  // A face selection of another kind, such as a work plane or a mesh face, gives an empty OQxFACE,
  // so a comparison with a block face fails instead of dereferencing null.
  OQxFACE Face() const {
    const auto* const face = SelectionCast<VYxFaceSelection>(data.GetFaceSelection());
    return face ? face->Face() : OQxFACE();
  }

  TestPart part;
  // Initialised from part, so it has to stay declared after it.
  TestBlock block = part.AddBlock();
  KQxCGPlaneData data;
};

// The hole is added after the plane, so the body has changed by the time of reading; block.Top()
// in the check is likewise looked up after that change.
TEST_F(PlaneDataRead, AnOffsetPlaneGivesItsFaceAsThatIsNow) {
  const auto plane = AddOffsetPlane(part, u"5 cm", part.Body(), block.Top());
  part.AddHole();
  ASSERT_TRUE(Read(part, plane));
  EXPECT_EQ(data.GetType(), KQxCGPlaneData::kOffset);
  EXPECT_EQ(data.GetWorkplaneNode(), plane);
  // Lengths are held in centimetres, so "5 cm" reads back as plain 5.
  EXPECT_DOUBLE_EQ(data.GetParameter()->GetValue(), 5);
  EXPECT_EQ(Face(), block.Top());
  EXPECT_FALSE(data.GetLineSelection());
}

// A picked plane is stored and made again, and what it is read back from.
TEST_F(PlaneDataRead, APickedOffsetPlaneStoredAndMadeAgainReadsBackItsFace) {
  const auto plane = AddOffsetPlane(part, u"5 cm", part.Body(), block.Top());
  // The block's top is at z = 30, so the plane offset by 5 lies at z = 35. The pick point is
  // therefore on the plane and not on the face below it.
  const TestPick pick = Pick(part, {2, 3, 35}, -OgmVector3d::kZAxis);
  ASSERT_TRUE(pick);
  const KQxWorkplaneSelection picked(pick.item->GetParent()->GetModelProxy<KQxWorkplaneProxy>(), pick.path, pick.point);
  ASSERT_EQ(picked.GetWorkplane(), plane);
  const auto again = Regenerated<KQxWorkplaneSelection>(picked);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(picked));

  ASSERT_TRUE(Read(part, again.Get()));
  EXPECT_EQ(data.GetType(), 0);
  // Compares the parameter object itself with the offset held by the plane's constraint; an equal
  // value in another object would not pass.
  EXPECT_EQ(data.GetParameter(), ZObRef<WNxPlaneOffsetPlane>::DynamicCast(plane->GetDefiningConstraint())->GetOffset());
  EXPECT_DOUBLE_EQ(data.GetParameter()->GetValue(), 5);
  EXPECT_EQ(Face(), block.Top());
  EXPECT_TRUE(data.GetFaceSelection()->IsEqual(*Select(part, block.Top())));
}

TEST_F(PlaneDataRead, AnAnglePlaneGivesItsWorkPlaneAndItsEdge) {
  JTxPlaneFromLinePlaneAngleReq turned(part.Part(), u"30 deg");
  // This edge runs along x at y = 20, z = 0. It lies in the xy plane, so that plane can be turned
  // about it.
  turned.SetInputLine(part.Body(), part.EdgeAt({5, 20, 0}));
  turned.SetInputPlane(part.XYPlane());
  RunUnrecorded(part, turned);
  ASSERT_TRUE(Read(part, turned.GetPlane()));
  EXPECT_EQ(data.GetType(), KQxCGPlaneData::kAngle);
  // Angles are held in radians: "30 deg" reads back as pi / 6, about 0.5236.
  EXPECT_DOUBLE_EQ(data.GetParameter()->GetValue(), std::numbers::pi / 6);
  EXPECT_EQ(SelectionCast<KQxWorkplaneSelection>(data.GetFaceSelection())->GetWorkplane(), part.XYPlane());
  EXPECT_EQ(SelectionCast<VYxEdgeSelection>(data.GetLineSelection())->Edge(), part.EdgeAt({5, 20, 0}));
  EXPECT_TRUE(SelectionCast<VYxEdgeVectorSelection>(data.Get3rdSelection()));
}

TEST_F(PlaneDataRead, APlaneOffsetFromTheFacetsOfAMeshGivesThatFace) {
  const TestMesh mesh(part);
  const uint32_t top = mesh.FacetFacing(OgmVector3d::kZAxis);
  OQxFACE face;
  OQxMeshData picked;
  // Fills both face and picked from the single facet. The request below needs both, and picked is
  // used again at the end to build an equal selection.
  ASSERT_TRUE(KQxMeshUtil::GetMeshFace(mesh.body, {top}, {2, 3, 30}, 1e-3, face, picked));
  PlanarMeshFacePlaneReq request(
      part.Part(), KQxCGMeshFace(mesh.body, picked, {top}, {2, 3, 30}, 1e-3, oqx::get_entity_box(face)), u"5 cm");
  EXPECT_OK(part.Run(request));

  ASSERT_TRUE(Read(part, request.GetPlane()));
  EXPECT_DOUBLE_EQ(data.GetParameter()->GetValue(), 5);
  const auto* const onMesh = SelectionCast<KQxMeshFaceSelection>(data.GetFaceSelection());
  ASSERT_TRUE(onMesh);
  // The request was given the mesh body, yet the selection read back has to name the node that
  // shows it.
  EXPECT_EQ(onMesh->GetBodyNode(), mesh.node);
  EXPECT_TRUE(onMesh->IsPlanarFace());
  const auto surface = OgmCast<OgmPlane>(onMesh->AllocOgmRep());
  ASSERT_TRUE(surface);
  // The base is the mesh face at z = 30, not the offset plane at z = 35.
  EXPECT_THAT(*surface, IsPlane({0, 0, 30}, OgmVector3d::kZAxis));
  // The same face as a pick of the same mesh data; a pick of the facets alone keeps no data, and differs.
  EXPECT_TRUE(onMesh->IsEqual(KQxMeshFaceSelection(mesh.node, picked, nullptr, mesh.Path(), {}, {}, {}, {})));
  EXPECT_FALSE(onMesh->IsEqual(KQxMeshFaceSelection(mesh.node, {top}, mesh.Path(), {2, 3, 30}, 1e-3, {}, {}, {})));
}

// A plane fitted to a scan copies a hidden plane on the cloud; no face stands behind it, so a plane offset from it
// reads back the fitted plane itself, and neither the hidden plane nor anything else of the scan.
TEST_F(PlaneDataRead, APlaneOffsetFromAPointCloudPlaneGivesThatPlane) {
  ZObRef<WNxPointCloudHolder> cloud;
  part.Edit([&] { cloud = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({1, 0, 0})); });
  PointCloudPlaneReq fitted(OgmPlane({0, 0, 5}, OgmVector3d::kZAxis), BBox(), part.Part(), cloud);
  RunUnrecorded(part, fitted);
  const auto fittedPlane = fitted.GetPlane();
  ASSERT_TRUE(fittedPlane && fittedPlane->IsWorkPlane());
  // Makes sure the scan's hidden plane really exists, so that the last check can tell it from the
  // fitted plane.
  ASSERT_EQ(part.Fragment()->GetNodes<WNxPointCloudPlaneId>().size(), 1u);

  const auto plane = AddOffsetPlane(part, u"2 cm", fittedPlane);
  ASSERT_TRUE(Read(part, plane));
  EXPECT_EQ(data.GetType(), KQxCGPlaneData::kOffset);
  EXPECT_DOUBLE_EQ(data.GetParameter()->GetValue(), 2);
  const auto* const base = SelectionCast<KQxWorkplaneSelection>(data.GetFaceSelection());
  ASSERT_TRUE(base);
  EXPECT_EQ(base->GetWorkplane(), fittedPlane);
}

// Neither a fixed plane nor an origin plane has an offset or angle to read. A null selection also
// has to give no request.
TEST_F(PlaneDataRead, OtherPlanesHaveNoRequest) {
  EXPECT_FALSE(Read(part, AddFixedPlane(part, OgmPlane())));
  EXPECT_FALSE(Read(part, part.XYPlane()));
  EXPECT_FALSE(KQxCGPlaneDataReadReqFactroy::GetRequest(nullptr, &data));
}

// The readers are built directly, since the factory gives none for a null selection. Read is not
// called, so data has no component, and the part and assembly readers must both refuse with the
// same error.
TEST_F(PlaneDataRead, ARecordWithoutAComponentIsRefused) {
  KQxCGOffsetPlaneDataReadReq inPart(nullptr, &data);
  ExpectRefused(part, inPart, kPlaneDefinitionUnreadable);
  KQxAssmCGPlaneDataReadReq inAssembly(nullptr, &data);
  ExpectRefused(part, inAssembly, kPlaneDefinitionUnreadable);
}

// The base fixture is constructed first, so part and block exist when they are placed here. The
// members below depend on one another in turn and must keep their order: assembly, then fragment
// and placed, then top and plane.
class PlaneDataReadInAssembly : public PlaneDataRead {
 protected:
  // Creates nodes in the assembly's fragment, so the tests call it inside assembly.Edit. The value
  // is stored as given: centimetres for a flush, radians for an angle.
  ZObRef<WNxAssyConstraint> Constrain(Type type, ZObRef<WNxGeometry3> first, ZObRef<WNxGeometry3> second,
                                      double value) {
    const auto constraint = fragment->New<WNxAssyConstraint>(type, first, second, fragment->New<WNxReal>(value));
    constraint->SetInternallyCreated(true);
    return constraint;
  }

  TestAssembly assembly;
  ZObRef<WNxFragment> fragment = assembly.Fragment();
  WNxOccurrencePath placed{assembly.Place(part)};
  WNxPickedFace top = WNxGeomUtil::Picked(placed, part.Part(), block.Top());
  // Starts with no constraint group, so it cannot be read until a test adds one.
  ZObRef<WNxPlane> plane = AddFixedPlane(assembly, OgmPlane());
};

TEST_F(PlaneDataReadInAssembly, OneFlushIsAnOffset) {
  // Before the flush exists the plane is neither readable nor editable; the same two questions are
  // asked again afterwards and must both turn true.
  EXPECT_FALSE(Read(assembly, plane));
  EXPECT_FALSE(KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(plane));
  assembly.Edit([&] {
    WNxGeomUtil::CreateAssyConstrGroupForWorkFeature(
        plane, {Constrain(Type::kFlush, plane, WNxGeomUtil::MakeFace(fragment, top), 2)});
  });
  ASSERT_TRUE(Read(assembly, plane));
  EXPECT_TRUE(KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(plane));
  EXPECT_EQ(data.GetType(), KQxCGPlaneData::kOffset);
  EXPECT_DOUBLE_EQ(data.GetParameter()->GetValue(), 2);
  EXPECT_EQ(Face(), block.Top());
  // Face() compares the bare face only. This also requires the selection to go through the placed
  // occurrence.
  EXPECT_TRUE(data.GetFaceSelection()->IsEqual(*Select(assembly, block.Top(), placed)));
}

// The group lists the angle first and the mate second, so the reader has to tell them apart by
// type and not by position.
TEST_F(PlaneDataReadInAssembly, TheAngleMayComeBeforeTheMate) {
  using namespace WNxGeomUtil;
  assembly.Edit([&] {
    CreateAssyConstrGroupForWorkFeature(
        plane,
        {Constrain(Type::kAngle, MakeVector(fragment, {}, plane), MakeVector(fragment, top), std::numbers::pi / 2),
         Constrain(Type::kMate, plane, MakeLine(fragment, placed, part.XAxis()), 0)});
  });
  for (const bool flipped : {true, false}) {
    // The vector must be set before Read, which derives the flip from it: +y gives flipped, -y
    // does not. The axis selection stays unflipped in both turns, and the checks after the loop
    // see the result of the -y read.
    data.SetWPVector({0, flipped ? 1.0 : -1.0, 0});
    ASSERT_TRUE(Read(assembly, plane));
    EXPECT_EQ(data.IsFlipped(), flipped);
    EXPECT_FALSE(SelectionCast<KQxWorkAxisVectorSelection>(data.Get3rdSelection())->IsFlipped());
  }
  EXPECT_EQ(data.GetType(), KQxCGPlaneData::kAngle);
  EXPECT_TRUE(KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(plane));
  EXPECT_EQ(Face(), block.Top());
  EXPECT_EQ(SelectionCast<KQxWorkaxisSelection>(data.GetLineSelection())->GetWorkaxis(), part.XAxis());
  EXPECT_FALSE(data.GetRefVectorSelection());
  // The first and second selections follow the operands of the angle constraint: the plane being
  // read, then the normal of the block's top.
  EXPECT_TRUE(data.IsInputWorkplaneSel(data.Get1stSelection()));
  EXPECT_TRUE(SelectionCast<VYxFaceNormalSelection>(data.Get2ndSelection()));
}

// Mates to a face and to an axis fix the plane without an offset or an angle, so in-place editing
// is not offered, unlike for a flush or for an angle with a mate.
TEST_F(PlaneDataReadInAssembly, TwoMatesHaveNoValueToDragInPlace) {
  using namespace WNxGeomUtil;
  assembly.Edit([&] {
    CreateAssyConstrGroupForWorkFeature(plane,
                                        {Constrain(Type::kMate, plane, MakeFace(fragment, top), 0),
                                         Constrain(Type::kMate, plane, MakeLine(fragment, placed, part.XAxis()), 0)});
  });
  EXPECT_FALSE(KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(plane));
}

// The same mate is read twice. While it merely refers to the interface's geometry, the line reads
// back as the interface; once an arbitrator marks it as an interface result, the line is the edge
// under the interface.
TEST_F(PlaneDataReadInAssembly, AMateThatMatchesInterfacesGivesTheEdgeThatTheInterfaceIsOn) {
  using namespace WNxGeomUtil;
  const WNxInterfaceId id{HBxGUID::FromName("Hinge")};
  const OQxEDGE edge = part.EdgeAt({5, 20, 0});
  ZObRef<WNxCompInterfaceDef> hinge;
  part.Edit([&] {
    const auto line = KQxGeomUtil::MakeGeometry(part.Component(), Select(part, edge), {});
    hinge = part.Fragment()->New<WNxCompInterfaceDef>(id, 0, OgmPoint3d(5, 20, 0), line);
  });
  const auto* const query = GetInterface<OZxQueryCompInterface>(hinge);
  ASSERT_TRUE(query);
  ZObRef<WNxAssyConstraint> mate;
  assembly.Edit([&] {
    // The mate is kept in a variable because the arbitrator created later has to refer to this
    // very constraint.
    mate = Constrain(Type::kMate, plane, WNxInterfaceGeom::MakeGeometry(fragment, placed, *query, id), 0);
    CreateAssyConstrGroupForWorkFeature(
        plane, {mate, Constrain(Type::kAngle, MakeVector(fragment, {}, plane), MakeVector(fragment, top), 0)});
  });
  ASSERT_TRUE(Read(assembly, plane));
  EXPECT_FALSE(mate->IsInterfaceResult());
  EXPECT_TRUE(SelectionCast<KQxCompInterfaceSelection>(data.GetLineSelection()));

  assembly.Edit([&] {
    // Both keys name the same interface on the same occurrence, which is enough to make the mate
    // count as an interface result.
    fragment->New<WNxAtomicInterfaceArbitrator>(WNxInterfaceKey{placed, id}, WNxInterfaceKey{placed, id}, mate);
  });
  ASSERT_TRUE(mate->IsInterfaceResult());
  ASSERT_TRUE(Read(assembly, plane));
  const auto* const line = SelectionCast<VYxEdgeSelection>(data.GetLineSelection());
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Edge(), edge);
}

// The plane that a direction on a mesh face is the normal of is that face.
TEST(DefiningSelections, TheSurfaceOfAMeshFaceNormalIsTheFace) {
  TestPart part;
  part.AddBlock();
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  OQxMeshData top;
  // This temporary selection serves only to expand one upward facet into the mesh data of the
  // whole face.
  MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(OgmVector3d::kZAxis)}, mesh.Path(),
                                  OgmPoint3d(2, 3, 30), 1e-3, OgmPoint3d(), OgmVector3d(), BBox())
      ->GetFaceMeshData(top);
  // Built from mesh data rather than facet indices, so SurfaceOfNormal has to get back to a face
  // from that data.
  const auto normal = MakeSmart<KQxMeshFaceNormalSelection>(mesh.node, top, mesh.Path(), OgmPoint3d(2, 3, 30), BBox(),
                                                            OgmPoint3d(), OQxGeometryType::kPlane);
  normal->SetVector(OgmVector3d::kZAxis);
  const auto surface = SurfaceOfNormal(normal);
  const auto* const face = SelectionCast<KQxMeshFaceSelection>(surface.Get());
  ASSERT_TRUE(face);
  ASSERT_TRUE(face->Face());
  // Having a face is not enough: it must also point up, as the facet it came from does.
  EXPECT_THAT(oqx::plane_normal(face->Face()), IsVector(0, 0, 1));
}

}  // namespace
