// Work planes fitted to a point cloud, and through a point square to a curve.

#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPointCloudPlaneRequest.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

auto IsPlaneEitherWay(const OgmPoint3d& point, const OgmVector3d& normal) {
  return testing::AnyOf(IsPlane(point, normal), IsPlane(point, -normal));
}

class CloudPlane : public testing::Test {
 protected:
  CloudPlane() {
    part.Edit([&] { cloud = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({1, 0, 0})); });
  }

  void MoveCloudTo(const OgmVector3d& offset) const {
    part.Edit([&] {
      cloud->GetTransform()->SetTransform(OgmMatrix3d::translation(offset));
      cloud->GetTransform()->MarkEdited();
    });
    part.Update();
  }

  TestPart part;
  ZObRef<WNxPointCloudHolder> cloud;
};

// The plane is picked in the coordinates of the scan, which the cloud's transform places in the part.
TEST_F(CloudPlane, StaysOnTheCloudWhenItMoves) {
  PointCloudPlaneReq request(OgmPlane({0, 0, 5}, kX, kY), BBox({0, 0, 0}, {4, 2, 0}), part.Part(), cloud);
  ExpectRoundTrip(part, request);
  const auto plane = request.GetPlane();
  ASSERT_TRUE(plane && plane->IsWorkPlane());
  EXPECT_THAT(plane->GetPlane(), IsPlane({1, 0, 5}, kZ));
  EXPECT_TRUE(plane->GetDefiningConstraint().IsKindOf<WNxPlaneCopyPlane>());
  ASSERT_EQ(part.Fragment()->GetNodes<WNxPointCloudPlaneId>().size(), 1u);

  // Just the fitted points are shown, without a margin.
  const auto node = SceneOf<KQxWorkplaneNode>(plane);
  ASSERT_TRUE(node);
  EXPECT_THAT(node->GetLowerLeft(), IsPoint(0, 0, 0));
  EXPECT_THAT(node->GetUpperRight(), IsPoint(4, 2, 0));

  MoveCloudTo({1, 0, 10});
  EXPECT_THAT(plane->GetPlane(), IsPlane({1, 0, 15}, kZ));
}

// Running the request again builds the plane where the first run did, not moved by the cloud's transform twice.
TEST_F(CloudPlane, ARerunPlacesThePlaneAlike) {
  MoveCloudTo({0, 0, 3});
  PointCloudPlaneReq request(OgmPlane({0, 0, 5}, kZ), BBox(), part.Part(), cloud);
  for (int run = 0; run < 2; ++run) {
    EXPECT_OK(part.Run(request));
    EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlane({0, 0, 8}, kZ));
    part.Undo();
  }
}

TEST_F(CloudPlane, GivesThePickedPlaneBack) {
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), cloud);
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(cloud);
  ASSERT_TRUE(node);
  PointCloudPlaneReq request(OgmPlane({0, 0, 5}, kZ), BBox(), part.Part(), cloud);
  const auto given = request.GetNthRefSelection(0, {});
  const auto* const picked = SelectionCast<KQxPointCloudSelection>(given.Get());
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->GetHolder(), cloud);
  EXPECT_EQ(picked->GetFilterType(), KQxPointCloudSelection::EFilter::kPlane);
  EXPECT_THAT(picked->GetPlane(), IsPlane({0, 0, 5}, kZ));
  EXPECT_EQ(picked->GetPointCloudSMNode(), node);
}

TEST_F(CloudPlane, NeedsItsCloudAndComponent) {
  ExpectRefused(part, PointCloudPlaneReq(OgmPlane(), BBox(), part.Part(), {}), kOperationFailed);
  ExpectRefused(part, PointCloudPlaneReq(OgmPlane(), BBox(), {}, cloud), kOperationFailed);

  // A record that names no cloud replays as a failure.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  const size_t start = part.Transcript().size();
  PointCloudPlaneReq request(OgmPlane({0, 0, 5}, kZ), BBox(), part.Part(), cloud);
  EXPECT_OK(part.Run(request));
  std::string record = part.Transcript().substr(start);
  part.Undo();
  const size_t key = record.find(" PointCloud=");
  ASSERT_NE(key, std::string::npos) << record;
  record.erase(key, record.find(' ', key + 1) - key);
  const auto failure = QHxUtil::GetTranscriptMgr().Replay(record, made);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->result.Code(), kOperationFailed);
  EXPECT_TRUE(part.Fragment()->GetNodes<WNxPointCloudPlaneId>().empty());
}

class CurvePlane : public testing::Test {
 protected:
  /// The circle at the top of the cylinder, as a hidden curve that the plane's request makes.
  SmartPtr<KQxCGRequest> TopCircle() const {
    auto request = MakeSmart<EdgeCurveReq>(part.EdgeAt({3, 0, 10}), part.Part(), part.Body());
    request->SetWorkfeatureRequest(false);
    return request;
  }

  TestPart part;
  TestFeature cylinder = part.AddCylinder(3, 10);
};

TEST_F(CurvePlane, IsSquareToTheCurveWhereItComesClosest) {
  const auto point = AddFixedPoint(part, {6, 0, 10});
  PointCurvePlaneReq request;
  request.SetInput(0, {point});
  request.SetInput(1, {.request = TopCircle()});
  ExpectRoundTrip(part, request);
  const auto plane = request.GetPlane();
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({6, 0, 10}, kY));
  EXPECT_TRUE(plane->GetDefiningConstraint().IsKindOf<WNxPointCurveNormalPlane>());
  // The curve is hidden, and is no work feature of its own.
  EXPECT_FALSE(SceneOf<KQxWorkGeometryNode>(request.GetNthRefGeometry(1)));

  // Two units square about the origin of the plane, a tenth larger.
  const auto node = SceneOf<KQxWorkplaneNode>(plane);
  ASSERT_TRUE(node);
  EXPECT_NEAR((node->GetUpperRight() - node->GetLowerLeft()).length(), 2.2 * std::sqrt(2.0), 1e-9);

  part.Edit([&] { point->SetPoint({0, 6, 10}); });
  part.Update();
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({0, 6, 10}, kX));
}

// A pending point and the curve are made in the same step as the plane, and one undo takes all three away.
TEST_F(CurvePlane, MakesItsPendingInputsInOneStep) {
  const size_t curves = part.Fragment()->GetNodes<WNxCurve3>().size();
  PointCurvePlaneReq request;
  request.SetInput(0, {.request = MakeSmart<CoordWorkPointReq>(OgmPoint3d(6, 0, 10), part.Part())});
  request.SetInput(1, {.request = TopCircle()});
  ExpectRoundTrip(part, request);
  EXPECT_THAT(request.GetPlane()->GetPlane(), IsPlaneEitherWay({6, 0, 10}, kY));
  part.Undo();
  EXPECT_EQ(part.Fragment()->GetNodes<WNxCurve3>().size(), curves);
}

TEST_F(CurvePlane, RefusesWhatGivesNoPlane) {
  ExpectRefused(part, PointCurvePlaneReq(), kOperationFailed);
  PointCurvePlaneReq noCurve;
  noCurve.SetInput(0, {AddFixedPoint(part, {6, 0, 10})});
  ExpectRefused(part, noCurve, kOperationFailed);
}

}  // namespace
