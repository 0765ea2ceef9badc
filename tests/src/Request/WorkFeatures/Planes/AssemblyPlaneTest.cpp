// Work planes made in an assembly from what its components have.

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMesh.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kZ = OgmVector3d::kZAxis;

auto IsPlaneEitherWay(const OgmPoint3d& point, const OgmVector3d& normal) {
  return testing::AnyOf(IsPlane(point, normal), IsPlane(point, -normal));
}

/// Two blocks, one above the other: the top of the lower one is at z = 30, the bottom of the upper one at z = 100.
class PlanesInAssembly : public testing::Test {
 protected:
  GJxScenePath PathOf(const OQxFACE& face, const ZObRef<WNxComponentInstance>& occurrence) const {
    return GetSelectionScenePath(Select(assembly, face, {occurrence}));
  }
  /// The constraints by which the assembly holds what its requests made.
  std::vector<ZObRef<WNxAssyConstraint>> Symmetries() const {
    std::vector<ZObRef<WNxAssyConstraint>> found;
    for (const auto& constraint : assembly.Assembly()->GetConstraints()) {
      if (constraint->GetType() == WNxAssyConstraint::Type::kSymmetry) found.push_back(constraint);
    }
    return found;
  }

  TestPart lower;
  TestBlock lowerBlock = lower.AddBlock();
  TestPart upper;
  TestBlock upperBlock = upper.AddBlock();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> below = assembly.Place(lower);
  ZObRef<WNxComponentInstance> above = assembly.Place(upper, {0, 0, 100});
};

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
  EXPECT_EQ(symmetries[0]->NumOperands(), 3u);
  EXPECT_TRUE(symmetries[0]->IsReversed());
  const auto given = request.GetNthRefSelection(1, KQxCGSelectAs::kGeometry);
  const auto* const face = SelectionCast<VYxFaceSelection>(given.Get());
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Face(), upperBlock.Bottom());
}

TEST_F(PlanesInAssembly, AMeshFaceAndAWorkPlaneOfAComponentAreBisected) {
  const TestMesh mesh(lower);
  const uint32_t top = mesh.FacetFacing(kZ);
  const GJxScenePath meshPath = PathOf(lowerBlock.Top(), below).UpToLast<KQxComponentNode>() + mesh.node;
  TwoPlanePlaneReq request;
  request.SetMeshFaceInput(0, mesh.body, {top}, BBox(), {}, 1e-3, meshPath);
  request.SetScenePath(1, GetSelectionScenePath(SelectFeature(assembly, upper.XYPlane(), {above})));
  request.SetNormalsOpposed(false);
  ExpectRoundTrip(assembly, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlaneEitherWay({0, 0, 65}, kZ));
  EXPECT_TRUE(SelectionCast<KQxMeshFaceSelection>(request.GetNthRefSelection(0, KQxCGSelectAs::kGeometry).Get()));
}

// An input that is neither a work plane nor a planar face gives no plane, rather than a default one.
TEST_F(PlanesInAssembly, AnInputOfNoKindIsRefused) {
  const TestFeature cylinder = lower.AddCylinder(3, 10, {{40, 0, 0}});
  TwoPlanePlaneReq oneFace;
  oneFace.SetFaceInput(0, lowerBlock.Top(), PathOf(lowerBlock.Top(), below));
  ExpectRefused(assembly, oneFace, kOperationFailed);

  TwoPlanePlaneReq curved;
  curved.SetFaceInput(0, lowerBlock.Top(), PathOf(lowerBlock.Top(), below));
  curved.SetFaceInput(1, cylinder.Side(), PathOf(cylinder.Side(), below));
  ExpectRefused(assembly, curved, kOperationFailed);
}

}  // namespace
