/*
 * Turns an entity into a flat list of numbers and back. One `exchange` serves both directions, so
 * `definition` and `fromDefinition` agree on the order of the numbers, and comparison and printing
 * use the same list. The kind is not part of that list: a caller has to keep it beside the numbers
 * to build the entity again.
 */
#include "host/Geometry/OgmEntity3d.h"

#include <ostream>

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmNumbers.h"
#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Geometry/OgmNurbSurface.h"
#include "host/Geometry/OgmPlane.h"

namespace {

/// The next more general kind; the two roots give themselves.
OgmKind BaseOf(OgmKind kind) {
  using enum OgmKind;
  switch (kind) {
    case kEntity2d:
    case kCurve2d:
      return kEntity2d;
    case kCircArc2d:
    case kEllipArc2d:
    case kLinearEnt2d:
    case kNurbCurve2d:
      return kCurve2d;
    case kLine2d:
    case kLineSeg2d:
      return kLinearEnt2d;
    case kEntity3d:
    case kPointEnt3d:
    case kCurve3d:
    case kSurface:
      return kEntity3d;
    case kPosition3d:
      return kPointEnt3d;
    case kCircArc3d:
    case kEllipArc3d:
    case kLinearEnt3d:
    case kSplineEnt3d:
      return kCurve3d;
    case kLine3d:
    case kLineSeg3d:
    case kRay3d:
      return kLinearEnt3d;
    case kPolyline3d:
    case kNurbCurve3d:
      return kSplineEnt3d;
    case kPlanarEnt:
    case kSphere:
    case kCylinder:
    case kTorus:
    case kCone:
    case kEllipCone:
    case kNurbSurface:
      return kSurface;
    case kPlane:
      return kPlanarEnt;
  }
  // A value outside the enumeration ends here as its own root, which also stops the loop in
  // `OgmIsKindOf`.
  return kind;
}

// Null when no listed class has that kind, as for the abstract `kCurve3d`.
template <class... Entities>
std::unique_ptr<OgmEntity3d> MakeOneOf(OgmKind kind) {
  std::unique_ptr<OgmEntity3d> entity;
  ((kind == Entities::kType ? void(entity = std::make_unique<Entities>()) : void()), ...);
  return entity;
}

}  // namespace

// Climbs until it meets `base` or a root. `kRay3d` reaches `kCurve3d` through `kLinearEnt3d`;
// asked for `kSurface`, it ends at `kEntity3d` and fails.
bool OgmIsKindOf(OgmKind kind, OgmKind base) {
  while (kind != base && BaseOf(kind) != kind) kind = BaseOf(kind);
  return kind == base;
}

bool OgmEntity3d::isEqualTo(const OgmEntity3d& other, const OgmTol& tol) const {
  // Plain equality is tried first because two equal infinities differ by NaN, which would fail the
  // tolerance test. Lists of different lengths are unequal.
  return type() == other.type() && std::ranges::equal(definition(), other.definition(), [&](double a, double b) {
           return a == b || std::abs(a - b) <= tol.equalPoint();
         });
}

std::vector<double> OgmEntity3d::definition() const {
  OgmNumbers numbers;
  const_cast<OgmEntity3d*>(this)->exchange(numbers);  // Writing changes no member.
  return numbers.TakeWritten();
}

std::unique_ptr<OgmEntity3d> OgmEntity3d::fromDefinition(OgmKind kind, std::span<const double> source) {
  auto entity =
      MakeOneOf<OgmPosition3d, OgmLine3d, OgmLineSeg3d, OgmRay3d, OgmCircArc3d, OgmEllipArc3d, OgmNurbCurve3d,
                OgmPolyline3d, OgmPlane, OgmCylinder, OgmCone, OgmEllipCone, OgmSphere, OgmTorus, OgmNurbSurface>(kind);
  if (!entity) return nullptr;
  OgmNumbers numbers(source);
  entity->exchange(numbers);
  // The entity is filled before this check, so a failed read discards it whole.
  return numbers.WasReadWhole() ? std::move(entity) : nullptr;
}

std::ostream& operator<<(std::ostream& out, const OgmEntity3d& entity) {
  out << "[kind " << static_cast<int>(entity.type()) << ':';
  for (const double number : entity.definition()) out << ' ' << number;
  return out << ']';
}

void OgmPosition3d::exchange(OgmNumbers& numbers) { numbers(m_point); }
