/*
 * Writes values to a byte stream, reads them back through a second stream over the same bytes, and
 * compares them by equality, without a tolerance.
 */
#include "host/Database/ZObStream.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmCurve2d.h"
#include "host/Geometry/OgmGeomId.h"
#include "tests/Support/GeometryMatchers.h"

namespace {

// As is named apart from T so that a test can read the bytes as a type other than the one written.
template <class As, class T>
As ReadBackAs(const T& value) {
  ZObStream out;
  out.Write(value);
  return ZObStream(out.Bytes()).Read<As>();
}

TEST(Streams, CarryValuesExactly) {
  const auto expectKept = []<class T>(const T& value) { EXPECT_TRUE(ReadBackAs<T>(value) == value); };
  expectKept(OgmMatrix3d::rotation(0.1, {1, 2, 3}, {4, 5, 6}));
  expectKept(OgmMatrix2d::rotation(0.1, {4, 5}));
  expectKept(BBox({1, 2, 3}, {4, 5, 6}));
  expectKept(OgmInterval(2, OgmInterval::kUnbounded));
  expectKept(OgmGeomId{3, 1, {1, 2, 3}, 1});
  expectKept(OgmPlane({1, 2, 3}, {1, 1, 1}));
  expectKept(*OgmNurbCurve2d::through({{0, 0}, {1, 3}, {4, 0}}));
}

TEST(Streams, RefuseAnEntityOfAnotherFamily) {
  const OgmShared<OgmSurface> torus = std::make_shared<OgmTorus>(5, 1, OgmPoint3d(1, 2, 3), OgmVector3d::kXAxis);
  EXPECT_EQ(*ReadBackAs<OgmShared<OgmSurface>>(torus), *torus);
  // A null pointer comes back as null, unlike an entity of the wrong family, which raises an
  // error.
  EXPECT_FALSE(ReadBackAs<OgmShared<OgmSurface>>(OgmShared<OgmSurface>()));
  EXPECT_THROW(ReadBackAs<OgmShared<OgmCurve3d>>(torus), ZObStreamError);
  EXPECT_THROW(ReadBackAs<OgmPlane>(OgmLine3d()), ZObStreamError);
}

}  // namespace
