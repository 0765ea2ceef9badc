/*
 * Measures the angle between two picked lines or planes and supplies the three points that draw
 * it. FindArms reduces the pair to a Corner, an apex with two directions, then uses the picks to
 * give both directions a length and a side. AnglePointPointPoint reads the angle from those three
 * points alone, so which of the angles at a crossing is reported is already settled in FindArms.
 */
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Measure/KQxMeasureGeometry.h"

namespace {

/// Two lines of unit direction from one point.
struct Corner {
  OgmPoint3d apex;
  OgmVector3d first;
  OgmVector3d second;
};

// Picks closer together than this count as one place, and their distance is then no use as an arm
// length.
constexpr double kSamePick = 1e-6;

/// A quarter of the model's extent.
double GetDefaultArmLength(const KQxGeometry& geometry) {
  constexpr double kShortest = 0.01;
  const auto root = ZObRef<KQxComponentNode>::DynamicCast(geometry.GetSelection()->GetPath().Root());
  const double length = root ? root->GetLogicalComponent()->GetBounds().Diagonal().length() / 4 : 0;
  // A diagonal of 40 gives arms of 10. One of 0.02 gives 0.005, which is too short, so the length
  // becomes 1, as it does without a root component.
  return length > kShortest ? length : 1;
}

std::optional<Corner> AngleCurveCurve(const OgmLinearEnt3d& first, const OgmLinearEnt3d& second) {
  if (first.isParallelTo(second)) return std::nullopt;
  // Skew lines never meet, so the apex is the point of the first line nearest to the second, and
  // both directions are taken from there.
  return Corner{first.getLine().closestPointTo(second.getLine()).onThis.point, first.direction(), second.direction()};
}

/// The second arm is the shadow of the line.
std::optional<Corner> AngleCurveSurface(const OgmLinearEnt3d& line, const OgmPlane& plane) {
  const auto apex = plane.intersectWith(line.getLine());
  if (!apex || plane.isParallelTo(line)) return std::nullopt;
  // A line along the normal casts no shadow and its cross product would be zero. Any direction
  // across it then serves, and the angle comes out as a right angle.
  const OgmVector3d across =
      plane.isPerpendicularTo(line) ? line.direction().perpVector() : line.direction().crossProduct(plane.normal());
  return Corner{*apex, line.direction(), plane.normal().crossProduct(across).normal()};
}

/// In the cross-section through the first pick.
std::optional<Corner> AngleSurfaceSurface(const OgmPlane& first, const OgmPlane& second, const OgmPoint3d& firstPick) {
  const OgmTol parallel(oqx::get_resabs(), KQxMeasureRecord::kNoise);
  const auto hinge = first.intersectWith(second, parallel);
  if (!hinge) return std::nullopt;
  // Each arm lies in its own plane and stands at right angles to the hinge, so the angle between
  // the arms is the one between the planes.
  return Corner{hinge->closestPointTo(firstPick), first.normal().crossProduct(hinge->direction()),
                second.normal().crossProduct(hinge->direction())};
}

// Gives nothing for a surface followed by a curve, so FindArms must swap such a pair first. Curves
// that are not straight and surfaces that are not flat give nothing either.
std::optional<Corner> FindCorner(const KQxGeometry& first, const KQxGeometry& second, const KQxPointPair& picks) {
  const auto lineOf = [](const KQxGeometry& geometry) {
    return geometry.IsCurve() ? OgmCast<OgmLinearEnt3d>(geometry.MakeCurve(KQxCurveExtent::kFull)) : nullptr;
  };
  const auto planeOf = [](const KQxGeometry& geometry) {
    return geometry.IsSurface() ? OgmCast<OgmPlane>(geometry.MakeSurface()) : nullptr;
  };
  const auto plane = planeOf(second);
  if (const auto line = lineOf(first)) {
    if (const auto other = lineOf(second)) return AngleCurveCurve(*line, *other);
    if (plane) return AngleCurveSurface(*line, *plane);
  } else if (const auto other = planeOf(first); other && plane) {
    return AngleSurfaceSurface(*other, *plane, picks.first);
  }
  return std::nullopt;
}

}  // namespace

std::optional<KQxMeasureGeometry::Arms> KQxMeasureGeometry::FindArms(const KQxGeometry& first,
                                                                     const KQxGeometry& second,
                                                                     const KQxPointPair& picks) {
  // The picks are swapped too, so that each stays with its own geometry.
  if (first.IsSurface() && second.IsCurve()) return FindArms(second, first, {picks.second, picks.first});
  const auto corner = FindCorner(first, second, picks);
  if (!corner) return std::nullopt;

  const double apart = picks.first.distanceTo(picks.second);
  const double alongFirst = corner->first.dotProduct(picks.first - corner->apex);
  const double alongSecond = corner->second.dotProduct(picks.second - corner->apex);
  // With lines crossing at right angles and picks at 3 along the first and -4 along the second,
  // the picks are 5 apart. Both arms get length 5, and the second is turned round to its pick's
  // side.
  const double length =
      std::max({apart < kSamePick ? GetDefaultArmLength(first) : apart, std::abs(alongFirst), std::abs(alongSecond)});
  return Arms{corner->apex,
              {corner->apex + corner->first * (length * Sign(alongFirst)),
               corner->apex + corner->second * (length * Sign(alongSecond))}};
}

double KQxMeasureGeometry::AnglePointPointPoint(const Arms& arms) {
  constexpr double kNoise = KQxMeasureRecord::kNoise;
  const OgmVector3d first = arms.ends.first - arms.apex;
  const OgmVector3d second = arms.ends.second - arms.apex;
  // An arm this short has no dependable direction.
  if (first.length() < kNoise || second.length() < kNoise) return 0;
  const double angle = first.angleTo(second);
  return kPi - angle < kNoise ? kPi : KQxMeasureRecord::Snapped(angle);
}
