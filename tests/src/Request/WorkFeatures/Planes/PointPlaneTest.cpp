// Work planes through a point: square to a line, parallel to a plane, and tangent to a surface.

#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kZ = OgmVector3d::kZAxis;

// Makes a request from an object that already exists as input 0 and a second input, which may be
// another object, a request still to be run, or nothing.
template <class Request>
SmartPtr<Request> With(const ZObRef<WNxGeometry3>& first, const KQxCGInput& second) {
  auto request = MakeSmart<Request>();
  request->SetInput(0, {first});
  request->SetInput(1, second);
  return request;
}

TEST(PlanesThroughAPoint, EachFindsItsPlaneAndFollowsThePoint) {
  TestPart part;
  const TestFeature cylinder = part.AddCylinder(5, 10);
  const auto point = AddFixedPoint(part, {8, 0, 4});
  const auto side = MakeSmart<FaceSurfaceReq>(cylinder.Side(), part.Part(), part.Body());
  // This request is only an input of another one, so its surface is not to become a work feature
  // of its own.
  side->SetWorkfeatureRequest(false);
  // The tangent case is expected through (5, 0, 4), not through the point itself: (8, 0, 4) lies 3
  // outside the cylinder of radius 5, and this is the nearest place on its side.
  const struct {
    SmartPtr<KQxCGPlaneRequest> request;
    OgmPoint3d through;
    OgmVector3d normal;
    /// Shown as two units about the plane's origin, a tenth larger; else over the part.
    bool square;
  } cases[] = {
      {With<PointLinePlaneReq>(point, {part.XAxis()}), {8, 0, 4}, kX, true},
      {With<PointPlanePlaneReq>(point, {part.XYPlane()}), {8, 0, 4}, kZ, false},
      {With<PointSurfacePlaneReq>(point, {.request = side}), {5, 0, 4}, kX, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(ToUtf8(each.request->GetRequestIdentityString()));
    ExpectRoundTrip(part, *each.request);
    const auto plane = each.request->GetPlane();
    // A constraint must exist, since the plane has to follow its inputs later.
    ASSERT_TRUE(plane && plane->GetDefiningConstraint());
    EXPECT_THAT(plane->GetPlane(),
                testing::AnyOf(IsPlane(each.through, each.normal), IsPlane(each.through, -each.normal)));
    const auto node = SceneOf<KQxWorkplaneNode>(plane);
    ASSERT_TRUE(node);
    // The shape is judged by the diagonal alone. A square of side 2 * 1.1 = 2.2 has a diagonal of
    // about 3.11.
    const double diagonal = (node->GetUpperRight() - node->GetLowerLeft()).length();
    // Compares two truth values, so a plane drawn over the part fails too if it happens to have
    // the size of the small square.
    EXPECT_EQ(std::abs(diagonal - 2.2 * std::sqrt(2.0)) < 1e-9, each.square) << diagonal;
  }
  // Moves the point in x and z together. The plane square to the X axis must go to x = 2 and the
  // one parallel to XY to z = 6.
  part.Edit([&] { point->SetPoint({2, 0, 6}); });
  part.Update();
  EXPECT_NEAR(cases[0].request->GetPlane()->GetPlane().pointOnPlane().x, 2, 1e-9);
  EXPECT_NEAR(cases[1].request->GetPlane()->GetPlane().pointOnPlane().z, 6, 1e-9);
}

TEST(PlanesThroughAPoint, WithoutASecondInputIsRefused) {
  TestPart part;
  const auto point = AddFixedPoint(part, {8, 0, 4});
  // Here the point is given but the plane is missing. The next request has no inputs at all.
  ExpectRefused(part, *With<PointPlanePlaneReq>(point, {}), kOperationFailed);
  ExpectRefused(part, PointLinePlaneReq(), kOperationFailed);
}

}  // namespace

namespace {

TEST(TorusMidPlane, CutsTheTorusIntoMirrorHalves) {
  TestPart part;
  part.AddTorus(10, 2, {{0, 0, 7}});
  TorusMidPlaneReq request;
  // The face is found by a point on the torus's outer rim: 10 + 2 = 12 from the axis, at the
  // height of its centre.
  const auto surface = MakeSmart<FaceSurfaceReq>(part.FaceAt({12, 0, 7}), part.Part(), part.Body());
  surface->SetWorkfeatureRequest(false);
  request.SetInput(0, {.request = surface});
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({0, 0, 7}, kZ), IsPlane({0, 0, 7}, -kZ)));
  EXPECT_TRUE(request.GetPlane()->GetDefiningConstraint().IsKindOf<WNxTorusMidPlane>());
  // A tenth more than the torus's outer radius of 12 each way, and a tenth more again.
  const auto node = SceneOf<KQxWorkplaneNode>(request.GetPlane());
  ASSERT_TRUE(node);
  // The half side is 13.2 * 1.1 = 14.52, so the diagonal comes to about 41.07.
  EXPECT_NEAR((node->GetUpperRight() - node->GetLowerLeft()).length(), 2 * 13.2 * 1.1 * std::sqrt(2.0), 1e-9);

  // A plane is an existing surface but no torus, so there is no middle to find.
  TorusMidPlaneReq onAPlane;
  onAPlane.SetInput(0, {part.XYPlane()});
  ExpectRefused(part, onAPlane, kOperationFailed);
}

}  // namespace

namespace {

TEST(LineSurfacePlane, HoldsTheLineAndTouchesTheCylinder) {
  TestPart part;
  part.AddCylinder(5, 10);
  LineSurfacePlaneReq request;
  const auto side = MakeSmart<FaceSurfaceReq>(part.FaceAt({5, 0, 5}), part.Part(), part.Body());
  side->SetWorkfeatureRequest(false);
  request.SetInput(LineSurfacePlaneReq::kSurface, {.request = side});
  // The line lies on the cylinder's side, 5 from its axis, so just one plane holds it and touches
  // the cylinder: x = 5.
  request.SetInput(LineSurfacePlaneReq::kLine, {AddFixedAxis(part, {5, 0, 0}, kZ)});
  // The pick is a point on that side of the cylinder.
  request.SetPick({5, 0, 5}, OgmPlane());
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({5, 0, 0}, kX), IsPlane({5, 0, 0}, -kX)));

  // The surface is flat and the line crosses it at a right angle. No plane through the line can
  // touch such a surface, so the request must fail.
  LineSurfacePlaneReq inside;
  inside.SetInput(LineSurfacePlaneReq::kSurface, {part.XYPlane()});
  inside.SetInput(LineSurfacePlaneReq::kLine, {part.ZAxis()});
  ExpectRefused(part, inside, kOperationFailed);
}

}  // namespace
