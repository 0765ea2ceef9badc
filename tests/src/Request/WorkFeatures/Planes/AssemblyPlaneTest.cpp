// Work planes and axes made in an assembly from what its components have.

#include <numbers>

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Request/WorkFeatures/Axes/KQxCGSeveralInputAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGAxisBuilders.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneBuilders.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMesh.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kZ = OgmVector3d::kZAxis;

// The tests below accept the normal on either side, because they fix where the plane lies and how
// it is tilted, not which way it faces.
auto IsPlaneEitherWay(const OgmPoint3d& point, const OgmVector3d& normal) {
  return testing::AnyOf(IsPlane(point, normal), IsPlane(point, -normal));
}

/// Two blocks, one above the other: the top of the lower one is at z = 30, the bottom of the upper one at z = 100.
class PlanesInAssembly : public testing::Test {
 protected:
  // Selects the face as it is seen through the given occurrence and takes the path from that
  // selection. The face itself belongs to the part, so only the path tells which placement of the
  // part is meant.
  GJxScenePath PathOf(const OQxFACE& face, const ZObRef<WNxComponentInstance>& occurrence) const {
    return GetSelectionScenePath(Select(assembly, face, {occurrence}));
  }
  /// The constraints of a type by which the assembly holds what its requests made.
  std::vector<ZObRef<WNxAssyConstraint>> ConstraintsOf(WNxAssyConstraint::Type type) const {
    std::vector<ZObRef<WNxAssyConstraint>> found;
    for (const auto& constraint : assembly.Assembly()->GetConstraints()) {
      if (constraint->GetType() == type) found.push_back(constraint);
    }
    return found;
  }
  std::vector<ZObRef<WNxAssyConstraint>> Symmetries() const {
    return ConstraintsOf(WNxAssyConstraint::Type::kSymmetry);
  }

  // The order of the members matters: they are constructed from top to bottom, so both parts have
  // their blocks before the assembly exists and places them. They are destroyed the other way
  // round, the assembly before the parts.
  TestPart lower;
  TestBlock lowerBlock = lower.AddBlock();
  TestPart upper;
  TestBlock upperBlock = upper.AddBlock();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> below = assembly.Place(lower);
  ZObRef<WNxComponentInstance> above = assembly.Place(upper, {0, 0, 100});
};

// The faces lie at z = 30 and z = 100, so the plane halfway between them is at (30 + 100) / 2 =
// 65.
TEST_F(PlanesInAssembly, FacesOfTwoComponentsAreBisected) {
  TwoPlanePlaneReq request;
  request.SetFaceInput(0, lowerBlock.Top(), PathOf(lowerBlock.Top(), below));
  request.SetFaceInput(1, upperBlock.Bottom(), PathOf(upperBlock.Bottom(), above));
  EXPECT_FALSE(request.IsCompositeRequest());
  EXPECT_EQ(request.GetMaxNumConstraints(), 1u);
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlaneEitherWay({0, 0, 65}, kZ));

  // One constraint holds the plane symmetric to both faces, the normals of which face each other.
  const auto symmetries = Symmetries();
  ASSERT_EQ(symmetries.size(), 1u);
  // The three operands are the new plane and the two faces it lies between.
  EXPECT_EQ(symmetries[0]->NumOperands(), 3u);
  EXPECT_TRUE(symmetries[0]->IsReversed());
  // The request must also give its input back as the kind of selection it came from, here the face
  // of the upper block and not just some geometry.
  const auto given = request.GetNthRefSelection(1, KQxCGSelectAs::kGeometry);
  const auto* const face = SelectionCast<VYxFaceSelection>(given.Get());
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Face(), upperBlock.Bottom());
}

TEST_F(PlanesInAssembly, AMeshFaceAndAWorkPlaneOfAComponentAreBisected) {
  const TestMesh mesh(lower);
  const uint32_t top = mesh.FacetFacing(kZ);
  // The mesh has no face that PathOf could select. The path of a face in the same component is cut
  // back to the component's node, and the mesh's own node is put at its end.
  const GJxScenePath meshPath = PathOf(lowerBlock.Top(), below).UpToLast<KQxComponentNode>() + mesh.node;
  TwoPlanePlaneReq request;
  request.SetMeshFaceInput(0, mesh.body, {top}, BBox(), {}, 1e-3, meshPath);
  // The second input is given by its scene path alone. The XY plane of the upper part lies at z =
  // 100 in the assembly, so the bisecting plane is at z = 65 again.
  request.SetScenePath(1, GetSelectionScenePath(SelectFeature(assembly, upper.XYPlane(), {above})));
  // The facet and the XY plane both have their normals along +z, unlike the two block faces that
  // look at each other, so the request has to be told that they are not opposed.
  request.SetNormalsOpposed(false);
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlaneEitherWay({0, 0, 65}, kZ));
  EXPECT_TRUE(SelectionCast<KQxMeshFaceSelection>(request.GetNthRefSelection(0, KQxCGSelectAs::kGeometry).Get()));
}

// The builder gives the request the faces on their paths, so that the assembly holds the plane to them.
TEST_F(PlanesInAssembly, TheBuilderBisectsFacesOfTwoComponents) {
  const auto lowerTop = Select(assembly, lowerBlock.Top(), {below});
  const auto upperBottom = Select(assembly, upperBlock.Bottom(), {above});
  TwoPlanePlaneReqBuilder builder;
  // The second pick is on the component that the first one already uses, so it is refused. A
  // refused pick takes no place among the inputs: the face of the other component still completes
  // the set.
  EXPECT_EQ(Judge(builder, {lowerTop, Select(assembly, lowerBlock.Bottom(), {below}), upperBottom}),
            (Verdicts{kIncomplete, kUnusable, kComplete}));
  const auto package = builder.BuildRequest(ZPxSelectionSet({lowerTop, upperBottom}));
  // The package can be null, and the request in it can be of another type. Both cases end as a
  // null pointer, which the assertion below stops on.
  const auto* const request = package ? dynamic_cast<const TwoPlanePlaneReq*>(package->GetRequest().Get()) : nullptr;
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->IsCompositeRequest());
  EXPECT_TRUE(request->AreNormalsOpposed());

  // Building the package above only made a request and ran nothing. The plane, and the single
  // symmetry counted below, come from this call.
  const auto plane = Build<WNxPlane>(assembly, builder, {lowerTop, upperBottom});
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({0, 0, 65}, kZ));
  EXPECT_EQ(Symmetries().size(), 1u);
}

// Parts of one subassembly are one occurrence of the edited assembly, which cannot hold a plane to both.
TEST(PlanesInNestedAssembly, FacesOfOneSubassemblyAreRefused) {
  TestPart lower, upper;
  const TestBlock lowerBlock = lower.AddBlock(), upperBlock = upper.AddBlock();
  // The inner assembly holds both parts, and the outer one holds the inner assembly as a single
  // occurrence. The third component is placed straight into the outer assembly, so it is an
  // occurrence of its own there.
  const TestAssembly inner;
  const auto innerLower = inner.Place(lower);
  const auto innerUpper = inner.Place(upper, {0, 0, 100});
  const TestAssembly outer;
  const auto nested = outer.Place(inner);
  const auto beside = outer.Place(upper, {50, 0, 100});
  // The occurrences are listed from the outside in: first the subassembly in the outer assembly,
  // then the part in the subassembly.
  const auto top = Select(outer, lowerBlock.Top(), {nested, innerLower});
  TwoPlanePlaneReqBuilder builder;
  // The second and the third pick are the same face of the same part. Only the occurrence differs:
  // through the subassembly the face shares its top occurrence with the first pick and is refused,
  // beside it the face completes the set.
  EXPECT_EQ(Judge(builder, {top, Select(outer, upperBlock.Bottom(), {nested, innerUpper}),
                            Select(outer, upperBlock.Bottom(), {beside})}),
            (Verdicts{kIncomplete, kUnusable, kComplete}));
}

// What works only in a part refuses even a first pick in an assembly.
TEST_F(PlanesInAssembly, BuildersOfPointsOnCurvesAndSurfacesRefuseEveryPick) {
  const auto point = SelectFeature(assembly, AddFixedPoint(lower, {1, 2, 3}), {below});
  const PointSurfacePlaneReqBuilder tangent;
  const PointCurvePlaneReqBuilder normal;
  const PointSurfaceAxisReqBuilder axis;
  // The list needs its type written out, because pointers to three different builder classes have
  // no common type that could be deduced from the braces.
  for (const KQxCGRequestBuilder* builder : std::initializer_list<const KQxCGRequestBuilder*>{&tangent, &normal, &axis}) {
    EXPECT_EQ(Judge(*builder, {point}), (Verdicts{kUnusable}));
  }
  // The same point is taken as a first pick by a builder that does work in assemblies, so the
  // refusals above are due to the builders and not to the point.
  EXPECT_EQ(Judge(PointPlanePlaneReqBuilder(), {point}), (Verdicts{kIncomplete}));
}

// An input that is neither a work plane nor a planar face gives no plane, rather than a default one.
TEST_F(PlanesInAssembly, AnInputOfNoKindIsRefused) {
  const TestFeature cylinder = lower.AddCylinder(3, 10, {{40, 0, 0}});
  // The second input is never set, so the request has one good face and nothing to bisect it with.
  TwoPlanePlaneReq oneFace;
  oneFace.SetFaceInput(0, lowerBlock.Top(), PathOf(lowerBlock.Top(), below));
  ExpectRefused(assembly, oneFace, kOperationFailed);

  // Here both inputs are set, but the second is the round side of a cylinder, which has no plane.
  TwoPlanePlaneReq curved;
  curved.SetFaceInput(0, lowerBlock.Top(), PathOf(lowerBlock.Top(), below));
  curved.SetFaceInput(1, cylinder.Side(), PathOf(cylinder.Side(), below));
  ExpectRefused(assembly, curved, kOperationFailed);
}

// The angle is a parameter of the assembly's constraint, measured about the line.
TEST_F(PlanesInAssembly, ALineAtAnAngleToAPlaneOfAnotherComponent) {
  LinePlanePlaneReq request;
  // The line is geometry that exists already, so the middle field, for a request that would make
  // the input, stays empty. The path says through which occurrence the line is meant.
  request.SetInput(LinePlanePlaneReq::kLine,
                   {lower.XAxis(), {}, GetSelectionScenePath(SelectFeature(assembly, lower.XAxis(), {below}))});
  request.SetInput(LinePlanePlaneReq::kRefPlane,
                   {upper.XYPlane(), {}, GetSelectionScenePath(SelectFeature(assembly, upper.XYPlane(), {above}))});
  request.SetAngleStr(u"45 deg");
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetPlane());
  const OgmPlane plane = request.GetPlane()->GetPlane();
  // The point (5, 0, 0) lies on the X axis of the lower part. The squares of the normal's y and z
  // parts add up to 1, which leaves nothing for x, so the plane contains the whole axis and not
  // just this point.
  EXPECT_NEAR(plane.signedDistanceTo({5, 0, 0}), 0, 1e-9);
  // At 45 degrees to a horizontal plane the normal has a z part of cos 45° = sqrt(0.5), about
  // 0.707. The absolute values allow for a tilt to either side and for either direction of the
  // normal.
  EXPECT_NEAR(std::abs(plane.normal().z), std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(std::abs(plane.normal().y), std::sqrt(0.5), 1e-9);

  const auto angles = ConstraintsOf(WNxAssyConstraint::Type::kAngle);
  ASSERT_EQ(angles.size(), 1u);
  EXPECT_EQ(angles[0]->NumOperands(), 3u);
  ASSERT_TRUE(angles[0]->GetOffset());
  // The text is given in degrees, but the parameter holds radians: 45 degrees is pi / 4, about
  // 0.785.
  EXPECT_NEAR(angles[0]->GetOffset()->GetValue(), std::numbers::pi / 4, 1e-12);
  // The angle alone would let the plane slide away from the line, so a second constraint is needed
  // to hold it there.
  EXPECT_EQ(ConstraintsOf(WNxAssyConstraint::Type::kMate).size(), 1u);

  // The inputs are the same as in the request that worked, so only the angle's text, which is no
  // expression, can be the cause of the refusal.
  LinePlanePlaneReq invalid;
  invalid.SetInput(LinePlanePlaneReq::kLine,
                   {lower.XAxis(), {}, GetSelectionScenePath(SelectFeature(assembly, lower.XAxis(), {below}))});
  invalid.SetInput(LinePlanePlaneReq::kRefPlane,
                   {upper.XYPlane(), {}, GetSelectionScenePath(SelectFeature(assembly, upper.XYPlane(), {above}))});
  invalid.SetAngleStr(u"nonsense +");
  ExpectRefused(assembly, invalid, kOperationFailed);
}

// The plane keeps its angle to the torus's axis and passes through its centre.
TEST_F(PlanesInAssembly, TheMidPlaneOfATorusOfAComponent) {
  TestPart ring;
  const TestFeature torus = ring.AddTorus(10, 2, {{0, 0, 7}});
  const auto placed = assembly.Place(ring, {0, 50, 0});
  // The ring is a document of its own, made after the assembly. The assembly is made the active
  // document again before anything is selected or run in it.
  QHxUtil::GetDocManager().SetActiveDocument(assembly);
  const GJxScenePath path = PathOf(torus.Side(), placed);
  // The torus is handed over as a request for its surface, which the plane's request makes along
  // with the plane. It is marked as no work feature, being only an input, and it carries the same
  // path as the input it is wrapped in.
  const auto surface = MakeSmart<FaceSurfaceReq>(torus.Side(), ring.Part(), torus.Body());
  surface->SetWorkfeatureRequest(false);
  surface->SetScenePath(0, path);
  TorusMidPlaneReq request;
  request.SetInput(0, {.request = surface, .path = path});
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetPlane());
  // The centre is at z = 7 in the ring, and the ring is placed at y = 50, which gives (0, 50, 7)
  // in the assembly.
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlaneEitherWay({0, 50, 7}, kZ));
  EXPECT_EQ(ConstraintsOf(WNxAssyConstraint::Type::kAngle).size(), 1u);
  EXPECT_EQ(ConstraintsOf(WNxAssyConstraint::Type::kMate).size(), 1u);
  // Only input 0 was set. The request itself derives input 1, the centre of the torus, from the
  // same pick.
  EXPECT_TRUE(SelectionCast<VYxCenterPointSelection>(request.GetNthRefSelection(1, KQxCGSelectAs::kGeometry).Get()));
}

// An axis through a point along the normal of a plane keeps, in an assembly, its point and its angle to the plane.
TEST_F(PlanesInAssembly, AnAxisKeepsItsAngleToAPlaneOfAnotherComponent) {
  PointPlaneAxisReq request;
  request.SetInput(
      0, {lower.CenterPoint(), {}, GetSelectionScenePath(SelectFeature(assembly, lower.CenterPoint(), {below}))});
  request.SetInput(1, {upper.XYPlane(), {}, GetSelectionScenePath(SelectFeature(assembly, upper.XYPlane(), {above}))});
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetAxis());
  // The point is in one component and the plane in another, 100 higher. The plane gives the axis
  // its direction only, so the distance between them plays no part.
  EXPECT_TRUE(request.GetAxis()->GetLine3().getLine().direction().isParallelTo(kZ));
  // The angle holds the direction and the mate holds the point, so each of them is expected
  // exactly once.
  EXPECT_EQ(ConstraintsOf(WNxAssyConstraint::Type::kAngle).size(), 1u);
  EXPECT_EQ(ConstraintsOf(WNxAssyConstraint::Type::kMate).size(), 1u);
}

// Records of early builds held no selections of the inputs, and replay without them.
TEST_F(PlanesInAssembly, AnEarlyRecordOfAPlaneTangentToASurfaceReplays) {
  TestPart tube;
  const TestFeature cylinder = tube.AddCylinder(5, 10);
  const auto placed = assembly.Place(tube, {0, 50, 0});
  QHxUtil::GetDocManager().SetActiveDocument(assembly);
  const GJxScenePath path = PathOf(cylinder.Side(), placed);
  const auto side = MakeSmart<FaceSurfaceReq>(cylinder.Side(), tube.Part(), cylinder.Body());
  side->SetWorkfeatureRequest(false);
  side->SetScenePath(0, path);
  PlaneSurfacePlaneReq request;
  request.SetInput(PlaneSurfacePlaneReq::kRefPlane,
                   {lower.YZPlane(), {}, GetSelectionScenePath(SelectFeature(assembly, lower.YZPlane(), {below}))});
  request.SetInput(PlaneSurfacePlaneReq::kSurface, {.request = side, .path = path});
  // The cylinder has radius 5 and stands at y = 50, so (5, 50, 4) is on its side, where the
  // surface faces along +x. The plane touching it there is parallel to the YZ plane, as the
  // reference asks.
  request.SetPick({5, 50, 4}, OgmPlane({5, 50, 4}, OgmVector3d::kXAxis), true);
  // This has to be taken before the request runs: the record refers to the objects that existed
  // then, and the replay looks them up here.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  const size_t start = assembly.Transcript().size();
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlaneEitherWay({5, 50, 4}, OgmVector3d::kXAxis));

  std::string records = assembly.Transcript().substr(start);
  const size_t count = records.find(" ConstraintCount=");
  ASSERT_NE(count, std::string::npos) << records;
  // Cuts the field out with the space before it and leaves the space after it, so "A
  // ConstraintCount=2 B" becomes "A B". The search for the end starts one further on, or it would
  // find the leading space again. If the field is the last one, everything up to the end goes.
  records.erase(count, records.find(' ', count + 1) - count);
  // The plane of the first run has to go before the replay, or two work planes would be found
  // below.
  assembly.Undo();
  // The line put in front gives the build that the records are to be read as coming from.
  const auto failure = QHxUtil::GetTranscriptMgr().Replay("Transcript Build=110296100\n" + records, made);
  ASSERT_FALSE(failure) << ToUtf8(failure->text);
  std::vector<OgmPlane> workPlanes;
  for (const auto& plane : assembly.Assembly()->GetFragment()->GetNodes<WNxPlane>()) {
    // The assembly has base planes of its own, which are left out, so that only the plane made by
    // the replay is counted.
    if (plane->IsWorkPlane() && !plane->IsBaseGeometry()) workPlanes.push_back(plane->GetPlane());
  }
  ASSERT_EQ(workPlanes.size(), 1u);
  EXPECT_THAT(workPlanes[0], IsPlaneEitherWay({5, 50, 4}, OgmVector3d::kXAxis));
}

}  // namespace
