/*
 * Checks in one table which combinations of shapes AreGeomTypesValid accepts for a type of
 * constraint. A row gives the type, the shapes in order and the expected answer, and a single loop
 * tests the rows, so another combination needs just another row.
 */
#include <gmock/gmock.h>

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"

namespace {

using Type = WNxAssyTypes::WNxAssyConstrType;
using enum WNxAssyConstraint::EGeomType;

struct Case {
  Type type;
  std::vector<WNxAssyConstraint::EGeomType> geometry;
  bool valid;
};

TEST(AssyGeomTypes, EachConstraintTakesTheShapesThatItCanRelate) {
  // The count matters as well as the shapes: a mate refuses one or three, an angle takes a third,
  // and a symmetry takes a plane as its third but refuses a line there. kAnyGeom does not excuse
  // its partner, so an angle accepts it with a plane and still refuses it with a point.
  const Case cases[] = {
      {Type::kMate, {kPlaneGeom, kPlaneGeom}, true},
      {Type::kMate, {kPlaneGeom, kPointGeom}, true},
      {Type::kMate, {kLineGeom, kCircleGeom}, true},
      {Type::kMate, {kCylinderGeom, kCylinderGeom}, true},
      {Type::kMate, {kCylinderGeom, kPlaneGeom}, false},
      {Type::kMate, {kSphereGeom, kConeGeom}, false},
      {Type::kMate, {kNoGeom, kPlaneGeom}, false},
      {Type::kMate, {kPlaneGeom, kPlaneGeom, kPlaneGeom}, false},
      {Type::kMate, {kInterfaceGeom, kSphereGeom}, true},
      {Type::kFlush, {kPlaneGeom, kPlaneGeom}, true},
      {Type::kFlush, {kPlaneGeom, kLineGeom}, false},
      {Type::kAngle, {kPlaneGeom, kLineGeom}, true},
      {Type::kAngle, {kPlaneGeom, kLineGeom, kLineGeom}, true},
      {Type::kAngle, {kPlaneGeom, kPointGeom}, false},
      {Type::kTangent, {kPlaneGeom, kCylinderGeom}, true},
      {Type::kTangent, {kCylinderGeom, kLineGeom}, true},
      {Type::kTangent, {kPlaneGeom, kPlaneGeom}, false},
      {Type::kTangent, {kLineGeom, kSphereGeom}, false},
      {Type::kInsert, {kCircleGeom, kCircleGeom}, true},
      {Type::kInsert, {kSphereGeom, kCircleGeom}, false},
      {Type::kRotationTranslation, {kCylinderGeom, kLineGeom}, true},
      {Type::kSymmetry, {kPointGeom, kPointGeom, kPlaneGeom}, true},
      {Type::kSymmetry, {kPointGeom, kSphereGeom}, false},
      {Type::kSymmetry, {kLineGeom, kCircleGeom}, true},
      {Type::kSymmetry, {kPlaneGeom, kPlaneGeom, kLineGeom}, false},
      {Type::kMate, {kPlaneGeom}, false},
      {Type::kUnknown, {kPlaneGeom, kPlaneGeom}, false},
      {Type::kAngle, {kAnyGeom, kPointGeom}, false},
      {Type::kAngle, {kAnyGeom, kPlaneGeom}, true},
  };
  for (const auto& [type, geometry, valid] : cases) {
    std::string shapes;
    // The shapes go into the failure message as numbers, because the loop alone would not tell
    // which row failed.
    for (const auto shape : geometry) shapes += std::to_string(uint32_t(shape)) + " ";
    EXPECT_EQ(WNxAssyConstraint::AreGeomTypesValid(type, geometry), valid) << int(type) << ": " << shapes;
  }
}

}  // namespace
