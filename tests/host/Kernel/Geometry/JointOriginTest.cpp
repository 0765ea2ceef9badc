/*
 * Checks how joint origins are built from picked geometry and how they follow it afterwards. The
 * fixture creates the inputs as nodes in one fragment, and Make hands them to
 * WNxGeomUtil::MakeJointOrigin, which returns the new state, or null when the inputs don't
 * suffice. One test reads position and axes straight after that call. Another edits the inputs,
 * runs the unit's Update and reads the same state again, first through a success and then through
 * a failure.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Reopened.h"

namespace {

using Type = WNxJointOriginComposer::EOriginType;

struct JointOrigin : testing::Test {
  ZObRef<WNxPoint3> Point(double x, double y, double z) { return fragment->New<WNxPoint3>(OgmPoint3d(x, y, z)); }
  ZObRef<WNxVector3> Vector(double x, double y, double z) { return fragment->New<WNxVector3>(OgmVector3d(x, y, z)); }
  ZObRef<WNxPlane> Plane(const OgmPoint3d& point, const OgmVector3d& normal) {
    return fragment->New<WNxPlane>(OgmPlane(point, normal));
  }
  ZObRef<WNxReal> Real(double value) { return fragment->New<WNxReal>(value); }
  // The optional inputs default to null, so a case names only what it uses. The axes come before
  // the planes and offsets here, while MakeJointOrigin takes them last. Several of these
  // parameters share a type, so a swapped pair would still compile.
  ZObRef<WNxJointOrigin> Make(Type type, ZObRef<WNxPoint3> origin, ZObRef<WNxGeometry3> zAxis,
                              ZObRef<WNxGeometry3> xAxis = nullptr, ZObRef<WNxGeometry3> first = nullptr,
                              ZObRef<WNxGeometry3> second = nullptr, ZObRef<WNxReal> x = nullptr,
                              ZObRef<WNxReal> y = nullptr) {
    return WNxGeomUtil::MakeJointOrigin(fragment, {}, 0x00100000, type, origin, first, second, x, y, xAxis, zAxis);
  }

  HBxResultSuspendUserMessages messages;
  ZObDatabase database;
  ZObRef<WNxComponent> unit = ZObNew<WNxComponent>(database.MainSegment(), u"Unit");
  ZObRef<WNxFragment> fragment = unit->GetFragment();
};

// With no x axis given, world X is expected unless z runs along it, and then world Y. A given x
// axis loses its part along z: (1, 1, 1) against z (0, 0, 1) leaves (1, 1, 0), which is then
// normalised.
TEST_F(JointOrigin, TakesItsAxesFromWhatWasPicked) {
  // For the mid-plane case the planes lie at x = 0 and x = 6, so the middle is x = 3, and the
  // picked point (1, 1, 0) slides along z to (3, 1, 0).
  struct Case {
    const char* what;
    ZObRef<WNxJointOrigin> origin;
    OgmPoint3d at;
    OgmVector3d z, x;
  } const cases[] = {
      {"a direction only", Make(Type::kPlain, Point(1, 2, 3), Vector(0, 0, 2)), {1, 2, 3}, {0, 0, 1}, {1, 0, 0}},
      {"along the x axis", Make(Type::kPlain, Point(1, 2, 3), Vector(2, 0, 0)), {1, 2, 3}, {1, 0, 0}, {0, 1, 0}},
      {"towards a point", Make(Type::kPlain, Point(1, 2, 3), Point(1, 2, 0)), {1, 2, 3}, {0, 0, -1}, {1, 0, 0}},
      {"the normal of a plane", Make(Type::kPlain, Point(0, 0, 0), Plane({}, {0, 1, 0})), {}, {0, 1, 0}, {1, 0, 0}},
      {"an x axis made square",
       Make(Type::kPlain, Point(0, 0, 0), Vector(0, 0, 1), Vector(1, 1, 1)),
       {},
       {0, 0, 1},
       OgmVector3d(1, 1, 0).normal()},
      {"no z axis, as at a sphere's centre",
       Make(Type::kPlain, Point(4, 0, 0), nullptr),
       {4, 0, 0},
       {0, 0, 1},
       {1, 0, 0}},
      {"moved by its offsets",
       Make(Type::kOffset, Point(0, 0, 0), Vector(0, 0, 1), nullptr, nullptr, nullptr, Real(2), Real(3)),
       {2, 3, 0},
       {0, 0, 1},
       {1, 0, 0}},
      {"halfway between two planes",
       Make(Type::kMidPlane, Point(1, 1, 0), Vector(1, 0, 0), nullptr, Plane({0, 0, 0}, {1, 0, 0}),
            Plane({6, 0, 0}, {-1, 0, 0})),
       {3, 1, 0},
       {1, 0, 0},
       {0, 1, 0}},
  };
  for (const auto& [what, origin, at, z, x] : cases) {
    ASSERT_TRUE(origin) << what;
    EXPECT_THAT(origin->GetOrigin(), IsPoint(at)) << what;
    EXPECT_THAT(origin->GetZAxis(), IsVector(z)) << what;
    EXPECT_THAT(origin->GetXAxis(), IsVector(x)) << what;
  }
}

TEST_F(JointOrigin, RecomputesWhenWhatItWasMadeFromMoves) {
  const auto point = Point(1, 2, 3);
  const auto direction = Vector(0, 0, 1);
  const auto origin = Make(Type::kPlain, point, direction);
  ASSERT_TRUE(origin);
  const auto composer = ZObRef<WNxJointOriginComposer>::DynamicCast(origin->GetDefiningConstraint());
  ASSERT_TRUE(composer);
  EXPECT_EQ(composer->GetOrigin(), point);
  EXPECT_EQ(composer->GetZAxis(), direction);
  // The x axis that wasn't given stays null here: the default shows up in the result, not as an
  // input.
  EXPECT_FALSE(composer->GetXAxis());
  EXPECT_EQ(composer->GetDefinitionFlags(), 0x00100000u);

  // Both inputs change before the single Update, so one pass has to pick up the new point and the
  // new direction together.
  point->SetPoint({1, 2, 7});
  direction->SetVector({0, 1, 0});
  point->MarkEdited();
  direction->MarkEdited();
  EXPECT_OK(unit->Update());
  EXPECT_THAT(origin->GetOrigin(), IsPoint(1, 2, 7));
  EXPECT_THAT(origin->GetZAxis(), IsVector(0, 1, 0));
  Reopened(database);

  // A direction that has gone makes it sick, and keeps what it had.
  direction->SetVector({0, 0, 0});
  direction->MarkEdited();
  // Update gives only the general result; the particular reason is kept on the composer.
  EXPECT_EQ(unit->Update(), kNodesTurnedSick);
  EXPECT_TRUE(origin->IsSick());
  EXPECT_EQ(composer->GetDiagnosis(), kNoSuchDirection);
  EXPECT_THAT(origin->GetZAxis(), IsVector(0, 1, 0));
}

TEST_F(JointOrigin, NeedsAnOrigin) {
  EXPECT_FALSE(Make(Type::kPlain, nullptr, Vector(0, 0, 1)));
  // An origin alone isn't enough for kMidPlane: without its two planes the result is null, not a
  // sick node.
  EXPECT_FALSE(Make(Type::kMidPlane, Point(0, 0, 0), Vector(0, 0, 1)));
}

}  // namespace
