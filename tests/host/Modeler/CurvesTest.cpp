/*
 * Carries curves into modeler edges and back, joins curves into wires, and turns the faces of
 * finished bodies into surface objects. Outlines become solids by building a wire, covering it and
 * extruding the cover, in that order; the tag given with a curve then finds the side face it
 * swept, as 7 does for Prism.
 */
#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Modeler/OQxMessages.h"
#include "host/Modeler/oqxCurves.h"
#include "tests/host/Modeler/Solids.h"

using namespace oqx;

namespace {

OQxBODY Wire(const std::vector<OQxTaggedCurve>& curves) {
  OQxBODY wire;
  EXPECT_OK(build_wire(curves, wire));
  return wire;
}

OQxBODY Prism(const OgmCurve3d& outline) {
  OQxBODY body;
  EXPECT_OK(extrude(Cover({Wire({{&outline, 7}})}), {0, 0, 2}, kOther, body));
  return body;
}

OgmNurbCurve3d Blob() {
  return *OgmNurbCurve3d::through({{0, 0, 0}, {4, 0, 0}, {5, 3, 0}, {0, 4, 0}}, {.closed = true});
}

TEST(Curves, SurviveBecomingAnEdge) {
  const OgmLineSeg3d segment(OgmPoint3d(1, 2, 3), OgmPoint3d(4, 6, 3));
  // The angles 5 to 7 pass a full turn at 2 pi, about 6.28.
  const OgmCircArc3d arc({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2, 5, 7);
  // The second radius is the longer one, so the major axis is not the first axis given.
  const OgmEllipArc3d tall({}, {1, 0, 0}, {0, 1, 0}, 1, 3, 0.2, 2);
  const OgmNurbCurve3d blob = Blob(), rational(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 3, 1});
  for (const OgmCurve3d* curve : std::vector<const OgmCurve3d*>{&segment, &arc, &tall, &blob, &rational}) {
    SCOPED_TRACE(*curve);
    const OQxEDGE edge = make_edge(*curve);
    const auto back = make_curve3d(edge);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type(), curve->type());
    EXPECT_NEAR(edge_length(edge), curve->length(), kClose);
    EXPECT_NEAR(edge_mid_len_position(edge).distanceTo(curve->midPoint()), 0, kClose);
    // Length and midpoint are the same for a reversed curve; the start point tells the two apart.
    EXPECT_NEAR(back->startPoint().distanceTo(curve->startPoint()), 0, kClose);
    EXPECT_NEAR(back->midPoint().distanceTo(curve->midPoint()), 0, kClose);
  }
  EXPECT_THAT(is_planar_edge(make_edge(arc))->normal, IsAt(0, 1, 0));
  EXPECT_THAT(make_line(make_edge(segment))->span(), IsAt(0.6, 0.8, 0));
  EXPECT_FALSE(make_cirarc(make_edge(tall)));
  EXPECT_FALSE(make_edge(OgmLineSeg3d(OgmPoint3d(), OgmPoint3d())));
}

TEST(Curves, JoinIntoAWireWhicheverWayTheyRun) {
  const OgmCircArc3d bow({}, {0, 0, 1}, {1, 0, 0}, 2, 0, kPi);
  // Starting along left, the loop closes only if bow and right are run backwards.
  const OgmLineSeg3d left(OgmPoint3d(0, -3, 0), OgmPoint3d(-2, 0, 0)), right(OgmPoint3d(0, -3, 0), OgmPoint3d(2, 0, 0));
  OQxBODY body;
  ASSERT_OK(extrude(Cover({Wire({{&left, 30}, {&bow, 20}, {&right, 10}})}), {0, 0, 1}, kOther, body));
  // The half disc of radius 2 has area 2 pi, the triangle below it 4 * 3 / 2 = 6, and the height
  // is 1.
  EXPECT_NEAR(body_volume(body), 2 * kPi + 6, kClose);
  EXPECT_THAT(face_normal(FaceOf(body, kOther, 20), {0, 2, 0}), IsAt(0, 1, 0));

  HBxResultMessageParent messages;
  const OgmLineSeg3d astray(OgmPoint3d(9, 9, 0), OgmPoint3d(8, 8, 0));
  EXPECT_EQ(build_wire(std::vector<OQxTaggedCurve>{{&bow}, {&astray}}, body), kWireNotConnected);
  // Bow and left connect but leave (2, 0) and (0, -3) apart, so the wire is open.
  EXPECT_EQ(cover_wires(Wire({{&bow}, {&left}}), body), kWireNotCoverable);
}

TEST(Surfaces, HoldTheirFaceAndPointOutOfTheMaterial) {
  OQxBODY cone, ball, ring;
  ASSERT_OK(create_cone(At(5, 10, 28), 0, 3, 4, kOther, cone));
  ASSERT_OK(create_sphere(At(0, 0, 0), 3, kOther, ball));
  ASSERT_OK(create_torus(At(1, 1, 1), 5, 1, kOther, ring));
  const std::pair<OQxFACE, OgmKind> cases[] = {
      {FaceOf(Block(), kBlock, QFxTag::kStart), OgmKind::kPlane},
      {FaceOf(DrilledBlock(), kHole, QFxTag::kSide), OgmKind::kCylinder},
      {FaceOf(Combine(Block(), cone), kOther, QFxTag::kSide), OgmKind::kCone},
      {FaceOf(Combine(Block(), ball), kOther, QFxTag::kSide), OgmKind::kSphere},
      {get_face(ring), OgmKind::kTorus},
      {FaceOf(Prism(OgmEllipArc3d({}, {1, 0, 0}, {0, 1, 0}, 3, 1)), kOther, 7), OgmKind::kEllipCone},
      {FaceOf(Prism(Blob()), kOther, 7), OgmKind::kNurbSurface}};
  for (const auto& [face, kind] : cases) {
    const auto surface = make_surface(face);
    ASSERT_TRUE(surface);
    SCOPED_TRACE(*surface);
    EXPECT_EQ(surface->type(), kind);
    const OQxFacets facets = tessellate_face(face, 0.1);
    ASSERT_FALSE(facets.points.empty());
    const size_t i = facets.points.size() - 1;
    // Facet points lie on the true surface, so the coarse 0.1 does not loosen this check.
    EXPECT_NEAR(surface->distanceTo(facets.points[i]), 0, kClose);
    // Facet normals point out of the material; 0.999 allows about 2.5 degrees.
    EXPECT_GT(surface->normalNear(facets.points[i]).dotProduct(facets.normals[i]), 0.999);
  }
  // The hole's material lies around the cylinder, so its outward normal points to the axis.
  EXPECT_FALSE(make_gencone(cases[1].first)->isOuterNormal());
}

}  // namespace
