/*
 * Checks the selections that place an origin or a joint origin on a mesh edge or face. A placement
 * with an optional pick point decides how such a selection measures: with the point it is a point,
 * without it the edge or face itself. The block fixture supplies one top facet as seed and
 * FrontEdge builds either edge class from it, while the sphere test makes its own mesh.
 * Comparison, storage through targets and the drawing of arrows are covered on the same objects.
 */
#include <gmock/gmock.h>

#include "host/Geometry/OgmArc3d.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSelections.h"

namespace {

using Sub = KQxMeasureableSelection::ECurveSubType;
using Main = KQxMeasureableSelection::EMainType;
using Geom = KQxMeasureableSelection::GeomEnum;

// Hands the argument back as its base class, so that IsEqual is called with the base type and not
// the derived one. It returns the same object, so a temporary passed in lives just to the end of
// the full expression, which is enough for the comparisons below.
const ZPxSelection& AsSelection(const ZPxSelection& selection) { return selection; }

/// The block as a mesh of twelve triangles; the edges picked from its top are those of the top face.
class MeshOriginSelections : public testing::Test {
 protected:
  MeshOriginSelections() {
    mesh.part.AddBlock();
    mesh.AddMesh();
    top = mesh.FacetFacing({0, 0, 1});
  }

  /// The front edge of the top, (0,0,30)-(10,0,30) one way or the other.
  template <class T = KQxOriginMeshEdgeSelection>
  SmartPtr<T> FrontEdge(const KQxOriginPlacement& placement = {}) const {
    // The joint class takes the tolerance before the point and the origin class takes it after.
    // The branch is chosen at compile time because each call compiles for its own class alone.
    if constexpr (std::is_same_v<T, KQxJointMeshEdgeSelection>) {
      return MakeSmart<T>(mesh.node, std::vector<uint32_t>{top}, mesh.path, 1e-3, OgmPoint3d(5, 0, 30), placement);
    } else {
      return MakeSmart<T>(mesh.node, std::vector<uint32_t>{top}, mesh.path, OgmPoint3d(5, 0, 30), 1e-3, placement);
    }
  }

  TestMeshPart mesh;
  uint32_t top = 0;
};

TEST_F(MeshOriginSelections, AnOriginOnAMeshEdgeMeasuresAsWhereItsPickPointLies) {
  ASSERT_TRUE(mesh.node);
  // The edge runs from x = 0 to 10, so 0 and 10 are its ends and 5 its middle. A pick at 3 is
  // still a point but has no special sub type, and with no pick the edge measures as a line.
  const struct {
    std::optional<OgmPoint3d> pick;
    Main main;
    Sub sub;
    const char16_t* name;
  } cases[] = {
      {OgmPoint3d(0, 0, 30), Main::kPoint, Sub::kVertex, u"Origin at an End of a Mesh Edge"},
      {OgmPoint3d(10, 0, 30), Main::kPoint, Sub::kVertex, u"Origin at an End of a Mesh Edge"},
      {OgmPoint3d(5, 0, 30), Main::kPoint, Sub::kMidpoint, u"Origin at the Mid Point of a Mesh Edge"},
      {OgmPoint3d(3, 0, 30), Main::kPoint, Sub::kNone, u"Origin on a Mesh Edge"},
      {std::nullopt, Main::kCurve, Sub::kLine, u"Origin on a Mesh Edge"},
  };
  for (const auto& c : cases) {
    const auto edge = FrontEdge({.pickPoint = c.pick});
    EXPECT_EQ(edge->GetMainType(), c.main);
    EXPECT_EQ(edge->GetSubType(), c.sub);
    EXPECT_EQ(edge->GetTypeName(), c.name);
  }
  const auto edge = FrontEdge();
  EXPECT_TRUE(edge->IsKindOf(620) && edge->IsKindOf(621) && edge->IsKindOf(599) && edge->IsKindOf(591));
  EXPECT_EQ(edge->GetRdGeomType(), Geom::kLine3);
  // The edge may run either way, so both directions are accepted.
  EXPECT_THAT(edge->Direction(), testing::AnyOf(IsVector(1, 0, 0), IsVector(-1, 0, 0)));
  EXPECT_TRUE(edge->Entity());
  // It is stored as the plain edge.
  EXPECT_EQ(edge->OnTarget().Type(), 0x5029500u);
  // The rebuilt object is asked for as the plain edge class, not as the origin one.
  EXPECT_TRUE(Regenerated<KQxMeshEdgeSelection>(*edge));

  // A whole circle without a pick point is one, whatever its closure.
  const OgmCircArc3d circle(OgmPoint3d(5, 5, 30), OgmVector3d::kZAxis, 2);
  const auto round = MakeSmart<KQxOriginMeshEdgeSelection>(mesh.node, circle, mesh.path, OgmPoint3d());
  EXPECT_EQ(round->GetSubType(), Sub::kCircle);
  EXPECT_EQ(round->GetRdGeomType(), Geom::kCircle3);
  EXPECT_THAT(round->Direction(), IsVector(0, 0, 1));
  // No box was passed in, so this one comes from the circle: centre 5 plus radius 2 gives 7 in x
  // and y.
  EXPECT_THAT(round->GetBoundingBox().max, IsPoint(7, 7, 30));
  const auto centre =
      MakeSmart<KQxOriginMeshEdgeSelection>(mesh.node, circle, mesh.path, OgmPoint3d(), KQxOriginPlacement{
                                                                                            .pickPoint = OgmPoint3d(5, 5, 30)});
  // A pick at the centre is recognised although it does not lie on the circle itself.
  EXPECT_EQ(centre->GetSubType(), Sub::kCenterPoint);
}

TEST_F(MeshOriginSelections, JointEdgesCompareTheirOriginsUntilOneIsSelected) {
  ASSERT_TRUE(mesh.node);
  // Two separate objects with equal placements, so equality cannot rest on identity.
  const auto one = FrontEdge<KQxJointMeshEdgeSelection>({.pickPoint = OgmPoint3d(5, 0, 30)});
  const auto other = FrontEdge<KQxJointMeshEdgeSelection>({.pickPoint = OgmPoint3d(5, 0, 30)});
  EXPECT_TRUE(one->IsEqual(AsSelection(*other)));
  // The offset is part of what is compared, so changing one of the two is enough to make them
  // differ.
  other->SetXOffset(1);
  EXPECT_FALSE(one->IsEqual(AsSelection(*other)));
  // Selecting one of the pair is enough: the offset is still 1, but it no longer counts.
  other->SetIsSelected(true);
  EXPECT_TRUE(one->IsEqual(AsSelection(*other)));
  // A plain origin edge differs from a joint one on the same edge.
  EXPECT_FALSE(one->IsEqual(AsSelection(*FrontEdge())));
  EXPECT_EQ(one->GetTypeName(), u"Joint Origin at the Mid Point of a Mesh Edge");
  EXPECT_TRUE(one->IsKindOf(583) && one->IsKindOf(620));

  // With an axis point the direction runs to it.
  const auto up = FrontEdge<KQxJointMeshEdgeSelection>(
      {.pickPoint = OgmPoint3d(5, 0, 30), .axisPoint = OgmPoint3d(5, 0, 34)});
  // The direction is the axis point minus the pick point, 34 - 30 = 4 along z. It keeps that
  // length, so callers that need a unit vector must normalise it.
  EXPECT_THAT(up->Direction(), IsVector(0, 0, 4));
  up->SetDrawArrow(true);
  TestView view;
  view.Highlight(*up);
  // Asks just for some strip, as the number of strips in the arrow is not part of the check.
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty());
}

TEST_F(MeshOriginSelections, AnOriginOnAMeshFaceTakesItsNormalAndIsStoredAsThePlainFace) {
  ASSERT_TRUE(mesh.node);
  const auto face = MakeSmart<KQxOriginMeshFaceSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                                          OgmPoint3d(2, 3, 30), 1e-3,
                                                          KQxOriginPlacement{.pickPoint = OgmPoint3d(2, 3, 30)});
  EXPECT_THAT(face->Direction(), IsVector(0, 0, 1));
  EXPECT_EQ(face->GetMainType(), Main::kPoint);
  EXPECT_EQ(face->GetRdGeomType(), Geom::kPoint3);
  EXPECT_EQ(face->GetTypeName(), u"Origin on a Mesh Face");
  EXPECT_TRUE(face->IsKindOf(622) && face->IsKindOf(623) && face->IsKindOf(603));
  EXPECT_EQ(face->OnTarget().Type(), 0x5029400u);
  EXPECT_TRUE(Regenerated<KQxMeshFaceSelection>(*face));
  // One seed triangle gives the box of the whole top face.
  EXPECT_THAT(face->GetBoundingBox().max, IsPoint(10, 20, 30));
  // Without a pick point it is a planar face.
  const auto plain = MakeSmart<KQxOriginMeshFaceSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                                           OgmPoint3d(2, 3, 30), 1e-3);
  // The same seed with no placement: the missing pick point alone turns the selection from a point
  // into a surface.
  EXPECT_EQ(plain->GetMainType(), Main::kSurface);
  EXPECT_EQ(plain->GetSubType(), Sub::kPlanarFace);

  const auto joint = MakeSmart<KQxJointMeshFaceSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                                          OgmPoint3d(2, 3, 30), 1e-3,
                                                          KQxOriginPlacement{.pickPoint = OgmPoint3d(2, 3, 30)});
  // Unlike the origin face above, the joint face gives no target, so it cannot be rebuilt from
  // one.
  EXPECT_TRUE(joint->OnTarget().IsNull());
  EXPECT_TRUE(joint->IsEqual(AsSelection(*MakeSmart<KQxJointMeshFaceSelection>(
      mesh.node, std::vector<uint32_t>{top}, mesh.path, OgmPoint3d(2, 3, 30), 1e-3,
      KQxOriginPlacement{.pickPoint = OgmPoint3d(2, 3, 30)}))));
  joint->SetDrawArrow(true);
  TestView view;
  view.Highlight(*joint);
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty());
}

// Uses no fixture, since the block offers no spherical face to pick.
TEST(MeshOriginSphere, AJointOnASphereWithoutACircularEdgePointsAlongZWithItsGlyphAndXWithout) {
  TestMeshPart mesh;
  mesh.part.AddSphere(3);
  mesh.AddMesh(0.02);
  ASSERT_TRUE(mesh.node);
  const uint32_t side = mesh.FacetFacing({1, 0, 0});
  // The pick (3, 0, 0) lies on the sphere of radius 3 and finds the face, while the placement's
  // point is its centre. That second point is what makes the sub type a centre point.
  const auto joint = MakeSmart<KQxJointMeshFaceSelection>(mesh.node, std::vector<uint32_t>{side}, mesh.path,
                                                          OgmPoint3d(3, 0, 0), 1e-3,
                                                          KQxOriginPlacement{.pickPoint = OgmPoint3d(0, 0, 0)});
  // Fatal on a mismatch, because the checks that follow hold for a fitted sphere.
  ASSERT_EQ(joint->GetGeomType(), OQxGeometryType::kSphere);
  EXPECT_FALSE(joint->GetZDirectionDependingEdge());
  EXPECT_EQ(joint->GetSubType(), Sub::kCenterPoint);
  EXPECT_EQ(joint->GetTypeName(), u"Joint Origin at the Center of a Mesh Face");
  joint->SetDrawOriginGlyph(true);
  // The direction is not fixed when the joint is built: the same object answers Z here and X
  // below, after the glyph is switched off.
  EXPECT_EQ(joint->Direction(), OgmVector3d::kZAxis);
  joint->SetDrawOriginGlyph(false);
  EXPECT_EQ(joint->Direction(), OgmVector3d::kXAxis);
}

}  // namespace
