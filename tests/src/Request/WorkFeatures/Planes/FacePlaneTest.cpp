/*
 * Follows one work plane on a block's top face through a chain of changes, then tries a cylinder
 * in the same part. The plane is held by reference and read again after each step, so the steps
 * build on each other and their order matters.
 */
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "src/Request/WorkFeatures/Axes/KQxCGRevolvedAxisRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFlipRequest.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kZ = OgmVector3d::kZAxis;

class FacePlane : public testing::Test {
 protected:
  PlanarFacePlaneReq OnFace(const OQxFACE& face, std::u16string offset = {}) const {
    return PlanarFacePlaneReq(part.Part(), block.Body(), face, std::move(offset));
  }
  // Gives null for a plane that is defined by anything but an offset.
  static ZObRef<WNxReal> OffsetOf(const ZObRef<WNxPlane>& plane) {
    const auto offset = ZObRef<WNxPlaneOffsetPlane>::DynamicCast(plane->GetDefiningConstraint());
    return offset ? offset->GetOffset() : nullptr;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
};

// The example, run on the host: offset, parameter, rectangle, flip and undo; a cylinder's axis, and the same
// face refused as a plane.
TEST_F(FacePlane, Shows) {
  auto request = OnFace(block.Top(), u"5 cm");
  ExpectRoundTrip(part, request);
  const auto plane = request.GetPlane();
  // The top is at z = 30, and the offset of 5 adds to it.
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 35}, kZ));
  const auto offset = OffsetOf(plane);
  ASSERT_TRUE(offset);
  EXPECT_DOUBLE_EQ(offset->GetValue(), 5);
  // The block's top is 10 by 20, and the rectangle is drawn a twentieth larger on each side: 0.5
  // in x and 1 in y.
  EXPECT_THAT(DrawnBox(plane), IsBox({-0.5, -1, 35}, {10.5, 21, 35}));

  // No request runs again here: the plane follows its parameter to 30 + 8 = 38.
  part.SetParameter(offset, u"8 cm");
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 38}, kZ));

  KQxCGFlipRequest flip(ZObRefVect<WNxPlane>{plane});
  ExpectRoundTrip(part, flip);
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 38}, -kZ));
  part.Undo();
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 38}, kZ));

  const auto cylinder = part.AddCylinder(3, 10, {{30, 0, 0}});
  RevolvedFaceAxisReq axis(cylinder.Side(), part.Part(), cylinder.Body());
  ExpectRoundTrip(part, axis);
  EXPECT_THAT(axis.GetAxis()->GetLine3(), testing::AnyOf(IsLine({30, 0, 0}, kZ), IsLine({30, 0, 0}, -kZ)));

  ExpectRefused(part, PlanarFacePlaneReq(part.Part(), cylinder.Body(), cylinder.Side(), std::u16string()),
                kInvalidInput);
}

}  // namespace
