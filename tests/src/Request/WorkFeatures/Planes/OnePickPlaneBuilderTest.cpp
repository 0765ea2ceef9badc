// Work planes that the user defines with one pick: on a planar face, through the middle of a torus, on a plane of a
// point cloud.

#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGOnePickPlaneBuilders.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPointCloudPlaneRequest.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Scene/PointClouds/KQxPointCloudFolderSelection.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::AnyOf;
constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

auto IsPlaneEitherWay(const OgmPoint3d& point, const OgmVector3d& normal) {
  return AnyOf(IsPlane(point, normal), IsPlane(point, -normal));
}

// Gives null if there is no package or if its request is of another type. The pointer does not
// keep the request alive, so the callers hold on to the package while they use it.
template <class Request>
const Request* RequestOf(const KQxCGRequestBuilder::Package& package) {
  return package ? dynamic_cast<const Request*>(package->GetRequest().Get()) : nullptr;
}

TEST(PlanarFacePlaneBuilder, APlanarFaceGivesItsPlane) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  const TestFeature cylinder = part.AddCylinder(3, 10, {{30, 0, 0}});
  const auto top = Select(part, block.Top());
  const auto xy = SelectFeature(part, part.XYPlane());
  PlanarFacePlaneReqBuilder builder;
  // One face is all that the builder needs. The round side is refused without using up that place,
  // and once the top has filled it, even the same face is refused.
  EXPECT_EQ(Judge(builder, {Select(part, cylinder.Side()), top, top}), (Verdicts{kUnusable, kComplete, kUnusable}));

  // A work plane is planar, and so accepted, but it is no face: nothing comes of it.
  EXPECT_EQ(Judge(builder, {xy}), (Verdicts{kComplete}));
  EXPECT_FALSE(builder.BuildRep(ZPxSelectionSet({xy})));
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet({xy})));

  const auto package = builder.BuildRequest(ZPxSelectionSet({top}));
  const auto* const request = RequestOf<PlanarFacePlaneReq>(package);
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->IsWorkfeatureRequest());

  const auto plane = Build<WNxPlane>(part, builder, {top});
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({0, 0, 30}, kZ));
  // The block grows from 30 to 40, and the plane moves with the face: it is tied to the face and
  // not to the place where the face was.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({0, 0, 40}, kZ));
}

TEST(PlanarFacePlaneBuilder, AFlatRegionOfAMeshGivesAMeshFacePlane) {
  TestMeshPart mesh;
  mesh.part.AddBlock();
  mesh.AddMesh();
  // The first point is the middle of the block's 10 by 20 top. The second lies straight above it,
  // at z = 100, with a direction that leads down to it.
  const auto top = MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(kZ)}, mesh.path,
                                                   OgmPoint3d(5, 10, 30), 1e-3, OgmPoint3d(5, 10, 100),
                                                   OgmVector3d(0, 0, -1), BBox());
  PlanarFacePlaneReqBuilder builder;
  ASSERT_EQ(Judge(builder, {top}), (Verdicts{kComplete}));
  // The same builder chooses another type of request when the pick is a region of a mesh instead
  // of a face.
  EXPECT_TRUE(RequestOf<PlanarMeshFacePlaneReq>(builder.BuildRequest(ZPxSelectionSet({top}))));
  const auto plane = Build<WNxPlane>(mesh.part, builder, {top});
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({0, 0, 30}, kZ));
}

TEST(PlanarFacePlaneBuilder, ASketchIsRefusedThoughItIsFlat) {
  TestPart part;
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = TestSketch(part.Fragment()).Sketch(); });
  const auto picked = MakeSmart<KVxSketchObjectSelection>(sketch, GJxScenePath{part->GetSceneRoot()});
  // The sketch is refused at the pick itself, before any request is built from it.
  EXPECT_EQ(Judge(PlanarFacePlaneReqBuilder(), {picked}), (Verdicts{kUnusable}));
}

TEST(TorusMidPlaneBuilder, CutsTheTorusInHalvesAndIsDrawnOverIt) {
  TestPart part;
  const TestFeature torus = part.AddTorus(10, 2, {{0, 0, 5}});
  const TestBlock block = part.AddBlock();
  const auto ring = Select(part, torus.Side());
  TorusMidPlaneReqBuilder builder;
  // There is no box yet, although the torus is passed in: the box is only known once the preview
  // has been built.
  EXPECT_TRUE(builder.BuildRepBBox(ZPxSelectionSet({ring})).IsEmpty());
  EXPECT_EQ(Judge(builder, {Select(part, block.Top()), ring, ring}), (Verdicts{kUnusable, kComplete, kUnusable}));

  const auto preview = OgmCast<OgmPlane>(builder.BuildRep(ZPxSelectionSet({ring})));
  ASSERT_TRUE(preview);
  // The torus is centred at z = 5, so the plane that halves it lies there, square to its axis.
  EXPECT_THAT(*preview, IsPlaneEitherWay({0, 0, 5}, kZ));
  OgmPoint3d origin;
  OgmVector3d u, v;
  preview->getCoordSystem(origin, u, v);
  // The torus reaches 10 + 2 = 12 from its centre, and the rectangle a tenth further, to 13.2. It
  // is laid out along the plane's own axes, which may point in negative directions, so the corners
  // are put in order before they are compared.
  BBox expected(origin - 13.2 * (u + v), origin + 13.2 * (u + v));
  expected.Normalize();
  // An empty selection is enough here, because the box comes from the preview that BuildRep made
  // above. The order of the two calls therefore matters.
  const BBox box = builder.BuildRepBBox({});
  EXPECT_THAT(box.min, IsPoint(expected.min.x, expected.min.y, expected.min.z));
  EXPECT_THAT(box.max, IsPoint(expected.max.x, expected.max.y, expected.max.z));

  const auto package = builder.BuildRequest(ZPxSelectionSet({ring}));
  const auto* const request = RequestOf<TorusMidPlaneReq>(package);
  ASSERT_TRUE(request);
  // The single pick serves both inputs of the request, the surface and its centre, so both have
  // the same path.
  EXPECT_EQ(request->GetScenePath(1), request->GetScenePath(0));
  EXPECT_TRUE(request->GetScenePath(0).IsValid());

  const auto plane = Build<WNxPlane>(part, builder, {ring});
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), IsPlaneEitherWay({0, 0, 5}, kZ));
}

TEST(PointCloudPlaneBuilder, OnlyAFittedPlaneOfACloudIsTaken) {
  TestPart part;
  ZObRef<WNxPointCloudHolder> cloud;
  ZObRef<WNxPointCloudFolder> folder;
  part.Edit([&] {
    cloud = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({1, 0, 0}));
    folder = part.Fragment()->New<WNxPointCloudFolder>();
    WNxBrowserUtil::NestBrowserNode(folder, cloud);
  });
  // The cloud needs its node in the scene before it can be picked, since the selections below take
  // their path from it.
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), cloud);
  // The folder that holds the cloud, picked in the browser, is no plane of it.
  const auto inFolder = MakeSmart<KQxPointCloudFolderSelection>(folder, QLxAbsPath());
  // As the request gives it back, on the path of the cloud's node.
  const auto plane = PointCloudPlaneReq(OgmPlane({0, 0, 5}, kX, kY), BBox({0, 0, 0}, {4, 2, 0}), part.Part(), cloud)
                         .GetNthRefSelection(0, {});
  ASSERT_TRUE(SelectionCast<KQxPointCloudSelection>(plane));
  const GJxScenePath path = GetSelectionScenePath(plane);
  // This pick has the same cloud and the same path as the plane's and differs only in its kind, so
  // a refusal can only be due to its being a point.
  const auto point = MakeSmart<KQxPointCloudSelection>(cloud, path, KQxPointCloudSelection::EFilter::kPoint,
                                                       OgmPoint3d(1, 0, 0), OgmPoint3d());
  PointCloudPlaneReqBuilder builder;
  // Both refused picks leave the place free, the plane then fills it, and a second pick of the
  // same plane is one too many.
  EXPECT_EQ(Judge(builder, {inFolder, point, plane, plane}),
            (Verdicts{kUnusable, kUnusable, kComplete, kUnusable}));
  // The builder draws nothing itself, even for a good pick. The preview comes with the request's
  // package instead, as read below.
  EXPECT_FALSE(builder.BuildRep(ZPxSelectionSet({plane})));
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet({inFolder})));

  // The plane stays in the scan's coordinates; the cloud's transform places it in the part.
  const auto package = builder.BuildRequest(ZPxSelectionSet({plane}));
  const auto* const shown = package ? dynamic_cast<const OgmPlane*>(package->GetPreview().get()) : nullptr;
  ASSERT_TRUE(shown);
  EXPECT_THAT(*shown, IsPlane({0, 0, 5}, kZ));
  const auto made = Build<WNxPlane>(part, builder, {plane});
  ASSERT_TRUE(made);
  // The transform shifts by 1 along x, which takes the picked origin (0, 0, 5) to (1, 0, 5).
  EXPECT_THAT(made->GetPlane(), IsPlane({1, 0, 5}, kZ));
}

}  // namespace
