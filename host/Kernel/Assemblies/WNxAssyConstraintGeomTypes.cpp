#include <algorithm>

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"

namespace {

using EGeomType = WNxAssyConstraint::EGeomType;
using enum WNxAssyConstraint::EGeomType;
using Type = WNxAssyConstraint::Type;

constexpr uint32_t kFlatGeom = kPointGeom | kLineGeom | kCircleGeom | kPlaneGeom;
constexpr uint32_t kCurvedSurfaceGeom = kCylinderGeom | kConeGeom | kSphereGeom | kTorusGeom | kSplineSurfaceGeom;
/// What can be taken as a direction: lines and axes, circle and plane normals, and the axes of surfaces of revolution.
constexpr uint32_t kDirectionGeom = kLineGeom | kCircleGeom | kPlaneGeom | kCylinderGeom | kConeGeom | kTorusGeom;
constexpr uint32_t kInsertGeom = kLineGeom | kCircleGeom | kPlaneGeom | kCylinderGeom | kConeGeom;

bool IsWild(EGeomType type) { return type == kAnyGeom || type == kInterfaceGeom; }
bool IsOneOf(EGeomType type, uint32_t shapes) { return IsWild(type) || (type != kNoGeom && (type & ~shapes) == 0); }

/// A surface that is curved mates only with one like it: a cylinder with a cylinder, a sphere with a sphere.
bool CanMate(EGeomType a, EGeomType b) {
  if (IsWild(a) || IsWild(b)) return true;
  if ((a | b) & kCurvedSurfaceGeom) return a == b;
  return IsOneOf(a, kFlatGeom) && IsOneOf(b, kFlatGeom);
}

/// What each shape can touch. A plane touches no plane and a line no line: one side must be round.
uint32_t TangentPartners(EGeomType type) {
  switch (type) {
    case kCylinderGeom:
      return kLineGeom | kCircleGeom | kPlaneGeom | kCurvedSurfaceGeom;
    case kLineGeom:
      return kCircleGeom | kCylinderGeom;
    case kCircleGeom:
      return kLineGeom | kCircleGeom | kPlaneGeom | kCylinderGeom;
    case kPlaneGeom:
      return kCircleGeom | kCurvedSurfaceGeom;
    case kConeGeom:
    case kSphereGeom:
    case kTorusGeom:
    case kSplineSurfaceGeom:
      return kPlaneGeom | kCurvedSurfaceGeom;
    default:
      return 0;
  }
}

/// What can lie symmetric to each shape about a plane.
uint32_t SymmetryPartners(EGeomType type) {
  switch (type) {
    case kPointGeom:
      return kPointGeom | kLineGeom | kCircleGeom | kSphereGeom | kTorusGeom;
    case kLineGeom:
    case kCircleGeom:
      return kLineGeom | kCircleGeom | kCylinderGeom | kConeGeom | kTorusGeom;
    case kPlaneGeom:
      return kPlaneGeom;
    case kCylinderGeom:
      return kCylinderGeom;
    case kSphereGeom:
      return kSphereGeom;
    default:
      return kFlatGeom | kCylinderGeom | kConeGeom | kSphereGeom | kTorusGeom;
  }
}

/// Each side must be among the other's partners.
bool ArePartners(EGeomType a, EGeomType b, uint32_t (*partners)(EGeomType)) {
  if (IsWild(a) || IsWild(b)) return true;
  return a != kNoGeom && b != kNoGeom && IsOneOf(b, partners(a)) && IsOneOf(a, partners(b));
}

bool EachOneOf(const std::vector<EGeomType>& types, uint32_t shapes) {
  return std::ranges::all_of(types, [shapes](EGeomType type) { return IsOneOf(type, shapes); });
}

}  // namespace

bool WNxAssyConstraint::AreGeomTypesValid(Type type, const std::vector<EGeomType>& types) {
  if (types.size() < 2 || types.size() > 3) return false;
  const EGeomType first = types[0];
  const EGeomType second = types[1];
  const bool third = types.size() == 3;
  switch (static_cast<int32_t>(type)) {
    case int32_t(Type::kMate):
      return !third && CanMate(first, second);
    case int32_t(Type::kFlush):
      return !third && EachOneOf(types, kPlaneGeom);
    case int32_t(Type::kAngle):
      return EachOneOf(types, kDirectionGeom);
    case int32_t(Type::kTangent):
      return !third && ArePartners(first, second, TangentPartners);
    case int32_t(Type::kInsert):
      return !third && EachOneOf(types, kInsertGeom);
    case int32_t(Type::kRotationRotation):
    case int32_t(Type::kRotationTranslation):
    case int32_t(Type::kTranslationTranslation):
      return !third && EachOneOf(types, kDirectionGeom);
    case 9:
      return !third && EachOneOf(types, kLineGeom | kCircleGeom | kPlaneGeom | kCurvedSurfaceGeom);
    case int32_t(Type::kSymmetry):
      return ArePartners(first, second, SymmetryPartners) && (!third || IsOneOf(types[2], kPlaneGeom));
    default:
      return false;
  }
}
