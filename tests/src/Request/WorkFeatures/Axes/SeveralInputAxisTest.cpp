// Work axes from two points, a point and a plane, two planes, a line and a plane, a point and a line, and a point and
// a surface.

#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "src/Request/WorkFeatures/Axes/KQxCGSeveralInputAxisRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

class SeveralInputAxes : public testing::Test {
 protected:
  template <class Request>
  static SmartPtr<Request> With(const ZObRef<WNxGeometry3>& first, const ZObRef<WNxGeometry3>& second) {
    auto request = MakeSmart<Request>();
    request->SetInput(0, {first});
    request->SetInput(1, {second});
    return request;
  }

  TestPart part;
  const ZObRef<WNxPoint3> point = AddFixedPoint(part, {1, 2, 3});
  const ZObRef<WNxPoint3> other = AddFixedPoint(part, {1, 2, 8});
  const ZObRef<WNxLine3> slanted = AddFixedAxis(part, {0, 0, 5}, OgmVector3d(1, 0, 1).normal());
};

TEST_F(SeveralInputAxes, EachFindsItsLineAndKeepsItThere) {
  const struct {
    SmartPtr<KQxCGAxisRequest> request;
    OgmPoint3d through;
    OgmVector3d along;
  } cases[] = {
      {With<TwoPointAxisReq>(point, other), {1, 2, 3}, kZ},
      {With<PointPlaneAxisReq>(point, part.XZPlane()), {1, 2, 3}, kY},
      {With<TwoPlaneAxisReq>(part.XYPlane(), part.XZPlane()), {0, 0, 0}, kX},
      {With<LinePlaneAxisReq>(slanted, part.XYPlane()), {-5, 0, 0}, kX},
      {With<PointLineAxisReq>(point, slanted), {1, 2, 3}, OgmVector3d(1, 0, 1).normal()},
      {With<PointSurfaceAxisReq>(point, part.XYPlane()), {1, 2, 0}, kZ},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(ToUtf8(each.request->GetRequestIdentityString()));
    ExpectRoundTrip(part, *each.request);
    const auto axis = each.request->GetAxis();
    ASSERT_TRUE(axis && axis->GetDefiningConstraint());
    EXPECT_TRUE(axis->IsWorkLine());
    const OgmLine3d line = axis->GetLine3().getLine();
    EXPECT_NEAR(line.distanceTo(each.through), 0, 1e-9);
    EXPECT_TRUE(line.direction().isParallelTo(each.along, WNxGeomUtil::kTolerance));
  }

  // The axis through two points follows them.
  part.Edit([&] { other->SetPoint({1, 12, 3}); });
  part.Update();
  EXPECT_TRUE(cases[0].request->GetAxis()->GetLine3().getLine().direction().isParallelTo(kY));
}

TEST_F(SeveralInputAxes, AnAxisNormalToASurfaceFromAPointOffIt) {
  const TestFeature cylinder = part.AddCylinder(5, 10);
  PointSurfaceAxisReq request;
  request.SetInput(0, {AddFixedPoint(part, {8, 0, 4})});
  const auto side = MakeSmart<FaceSurfaceReq>(cylinder.Side(), part.Part(), part.Body());
  side->SetWorkfeatureRequest(false);
  request.SetInput(1, {.request = side});
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetAxis());
  EXPECT_FALSE(request.IsPointOnSurface());
  EXPECT_THAT(request.GetAxis()->GetLine3().getLine(), testing::AnyOf(IsLine({5, 0, 4}, kX), IsLine({5, 0, 4}, -kX)));
}

// As the axis builder makes it, the surface of the face also gives the faces it becomes. A point off the surface takes
// the axis's direction from the nearest of those, and the surface goes; a point on it keeps the surface alone.
TEST_F(SeveralInputAxes, AnAxisFromAPointOffTheSurfaceFollowsTheFace) {
  const TestFeature cylinder = part.AddCylinder(5, 10);
  const auto Side = [&] {
    auto side = MakeSmart<FaceSurfaceReq>(cylinder.Side(), part.Part(), part.Body());
    side->SetWorkfeatureRequest(false);
    side->SetAxisPointSurface();
    return side;
  };
  const size_t surfacesBefore = part.Fragment()->GetNodes<WNxSurface>().size();
  PointSurfaceAxisReq off;
  off.SetInput(0, {AddFixedPoint(part, {8, 0, 4})});
  off.SetInput(1, {.request = Side()});
  ExpectRoundTrip(part, off);
  EXPECT_FALSE(off.IsPointOnSurface());
  EXPECT_TRUE(off.GetAxis()->GetDefiningConstraint().IsExactly<WNxPointSurfaceNormalLineEx>());
  EXPECT_THAT(off.GetAxis()->GetLine3().getLine(), testing::AnyOf(IsLine({5, 0, 4}, kX), IsLine({5, 0, 4}, -kX)));
  EXPECT_EQ(part.Fragment()->GetNodes<WNxSurface>().size(), surfacesBefore);
  // Its record names the face, from which a replay makes the set again.
  const std::string transcript = part.Transcript();
  const size_t record = transcript.rfind("\"Axis From Point and Surface\"");
  ASSERT_NE(record, std::string::npos);
  const std::string line = transcript.substr(record, transcript.find('\n', record) - record);
  EXPECT_NE(line.find(" Face="), std::string::npos) << line;
  EXPECT_NE(line.find(" Body="), std::string::npos) << line;
  part.SetParameter(cylinder.Dimension(0), u"6 cm");
  EXPECT_THAT(off.GetAxis()->GetLine3().getLine(), testing::AnyOf(IsLine({6, 0, 4}, kX), IsLine({6, 0, 4}, -kX)));

  PointSurfaceAxisReq on;
  on.SetInput(0, {AddFixedPoint(part, {0, 6, 4})});
  on.SetInput(1, {.request = Side()});
  const size_t faceSets = part.Fragment()->GetNodes<WNxFaceSet>().size();
  ExpectRoundTrip(part, on);
  EXPECT_TRUE(on.IsPointOnSurface());
  EXPECT_TRUE(on.GetAxis()->GetDefiningConstraint().IsExactly<WNxPointSurfaceNormalLine>());
  EXPECT_EQ(part.Fragment()->GetNodes<WNxFaceSet>().size(), faceSets);
}

// Inputs that give no line must not give an axis of the kernel's choosing.
TEST_F(SeveralInputAxes, InputsThatGiveNoLineAreRefused) {
  const auto raised = AddOffsetPlane(part, u"5 cm", part.XYPlane());
  ExpectRefused(part, *With<TwoPointAxisReq>(point, point), kOperationFailed);
  ExpectRefused(part, *With<TwoPlaneAxisReq>(part.XYPlane(), raised), kOperationFailed);
  ExpectRefused(part, *With<LinePlaneAxisReq>(part.ZAxis(), part.XYPlane()), kOperationFailed);
  ExpectRefused(part, *With<PointPlaneAxisReq>(point, nullptr), kOperationFailed);
  ExpectRefused(part, PointLineAxisReq(), kOperationFailed);
}

}  // namespace
