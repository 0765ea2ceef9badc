/*
 * Builds the small solids, wires and sheets that the tests measure, and looks up their faces by
 * feature and tag. A failed build is recorded as a test failure, and the helper still returns its
 * body, so the caller goes on.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "tests/Support/ExpectOk.h"

// Different ids keep the faces of a combined body apart: by default a block carries kBlock and a
// cylinder kHole.
inline constexpr QFxFeatureId kBlock{1}, kHole{2}, kOther{3};
inline constexpr double kClose = 1e-6;

MATCHER_P3(IsAt, x, y, z, "") { return std::hypot(arg.x - x, arg.y - y, arg.z - z) < kClose; }

inline OgmMatrix3d At(double x, double y, double z) { return OgmMatrix3d::translation({x, y, z}); }

inline OQxBODY Block(const OgmVector3d& size = {10, 20, 30}, const OgmMatrix3d& at = {}, QFxFeatureId id = kBlock) {
  OQxBODY body;
  EXPECT_OK(oqx::create_block(at, size, id, body));
  return body;
}

inline OQxBODY Cylinder(double radius, double height, const OgmMatrix3d& at = {}, QFxFeatureId id = kHole) {
  OQxBODY body;
  EXPECT_OK(oqx::create_cylinder(at, radius, height, id, body));
  return body;
}

inline OQxBODY Combine(const OQxBODY& blank, const OQxBODY& tool, OQxBooleanType type = OQxBooleanType::kSubtract) {
  OQxBODY body;
  EXPECT_OK(oqx::boolean(blank, tool, type, body));
  return body;
}

/// 10 x 20 x 30, with a hole of radius 2 down its middle.
inline OQxBODY DrilledBlock() { return Combine(Block(), Cylinder(2, 50, At(5, 10, -5))); }

inline OQxBODY Rectangle(double x0, double y0, double x1, double y1) {
  OQxBODY wire;
  // For x0 < x1 and y0 < y1 the corners run counter-clockwise seen from +z, starting with the edge
  // at y0. The side faces of a sweep are tagged in this order, from 0.
  EXPECT_OK(oqx::build_polygon(std::vector<OgmPoint3d>{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, wire));
  return wire;
}

inline OQxBODY Cover(const std::vector<OQxBODY>& wires) {
  OQxBODY sheet;
  EXPECT_OK(oqx::cover_wires(wires, sheet));
  return sheet;
}

/// The one entity at which these faces meet.
template <class Handle>
Handle Named(const OQxBODY& body, std::vector<QFxOrigin> faces) {
  const auto found = QFxName(Handle::kType, std::move(faces)).Match(body);
  EXPECT_EQ(found.size(), 1u);
  // A null handle is returned when nothing matched, because front() on an empty result would be
  // undefined.
  return found.empty() ? Handle() : Handle(found.front());
}

inline OQxFACE FaceOf(const OQxBODY& body, QFxFeatureId feature, uint32_t tag) {
  return Named<OQxFACE>(body, {{feature, tag}});
}
