/*
 * Holds meshes as points with indices and draws them if their box may be in view. Spheres,
 * cylinders and cones are meshes too: their constructors describe half of the outline as a
 * profile, and Revolved turns it around the axis into points, normals and triangles. After that
 * they are drawn like any other mesh.
 */
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"

#include <numbers>
#include <stdexcept>

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayListMesh);
ZOB_DEFINE_TRANSIENT(GJxDisplayListSphere);
ZOB_DEFINE_TRANSIENT(GJxDisplayListCylinder);
ZOB_DEFINE_TRANSIENT(GJxDisplayListCone);

namespace {

/// A point of the profile of a body of revolution, and the normal there. x is along the axis and y away from it.
struct ProfilePoint {
  OgmPoint2d at;
  OgmVector2d normal;
};

/// The profile runs with the inside on its right. Where it has a corner, it has the point twice.
GJxDisplayListMesh::Data Revolved(const OgmPoint3d& origin, const OgmVector3d& axis,
                                  const std::vector<ProfilePoint>& profile, int facets) {
  // Fewer than three facets would enclose no volume.
  const uint32_t around = std::max(facets, 3), along = profile.size();
  const OgmVector3d forward = axis.normal();
  GJxDisplayListMesh::Data mesh;
  for (uint32_t turn = 0; turn < around; ++turn) {
    const OgmVector3d outward = forward.perpVector().rotateBy(2 * std::numbers::pi * turn / around, forward);
    // Each turn adds one copy of the profile. With 4 turns of 6 points, the last starts at 18 and
    // its neighbour wraps to 0, so the seam closes without extra points.
    const uint32_t here = turn * along, next = (turn + 1) % around * along;
    for (uint32_t i = 0; i < along; ++i) {
      const auto& [at, normal] = profile[i];
      mesh.points.push_back(origin + forward * at.x + outward * at.y);
      mesh.normals.push_back((forward * normal.x + outward * normal.y).normal());
      // A corner stands twice in the profile, once for each normal, which keeps its edge sharp. No
      // surface lies between the two.
      if (i == 0 || at == profile[i - 1].at) continue;
      // Two triangles for each stretch between neighbouring turns, counter-clockwise seen from
      // outside as long as the profile keeps the inside on its right. On the axis the two turns
      // meet, and one triangle has no area.
      mesh.indices.insert(mesh.indices.end(), {here + i - 1, next + i - 1, next + i, here + i - 1, next + i, here + i});
    }
  }
  return mesh;
}

std::vector<ProfilePoint> SphereProfile(double radius, int steps) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= steps; ++i) {
    // Runs from the pole at -x over the equator to the pole at +x.
    const OgmVector2d normal(-std::cos(std::numbers::pi * i / steps), std::sin(std::numbers::pi * i / steps));
    profile.push_back({OgmPoint2d() + normal * radius, normal});
  }
  return profile;
}

/// From the rim `first` to the rim `second`, with a flat cap on each.
std::vector<ProfilePoint> FrustumProfile(OgmPoint2d first, OgmPoint2d second) {
  // The profile must run towards growing x to keep the inside on its right, so the rims may come
  // in either order.
  if (first.x > second.x) std::swap(first, second);
  // `side` is perpendicular to the slope: rims (0, 2) and (4, 1) give (1, 4). Its length does not
  // matter, as Revolved normalises.
  const OgmVector2d back(-1, 0), side(first.y - second.y, second.x - first.x);
  return {{{first.x, 0}, back}, {first, back}, {first, side}, {second, side}, {second, -back}, {{second.x, 0}, -back}};
}

}  // namespace

// The box is taken from m_data, not from the parameter, which has been moved from by then. Indices
// are checked once here, so drawing can rely on them.
GJxDisplayListMesh::GJxDisplayListMesh(Data data) : m_data(std::move(data)), m_box(BBox::Around(m_data.points)) {
  if (std::ranges::any_of(m_data.indices, [this](uint32_t index) { return index >= GetPoints().size(); })) {
    throw std::out_of_range("an index of a mesh names no point");
  }
}

HWxPrimitive GJxDisplayListMesh::AsPrimitive() const {
  const HWxPrimitive::EKind kind = m_data.style == kLines         ? HWxPrimitive::kLines
                                   : m_data.style == kLineStrip   ? HWxPrimitive::kLineStrip
                                   : m_data.style == kTriangleFan ? HWxPrimitive::kTriangleFan
                                                                  : HWxPrimitive::kTriangles;
  return {kind, m_data.points, m_data.indices, m_data.normals, m_data.colors, m_data.texCoords};
}

std::optional<OgmPoint3d> GJxDisplayListMesh::GetAPoint() const {
  const HWxPrimitive primitive = AsPrimitive();
  if (primitive.VertexCount() < 3) return std::nullopt;
  const auto corner = [&](size_t i) { return m_data.points[primitive.PointIndex(i)].asVector(); };
  // The mean of the first three corners: (0, 0, 0), (3, 0, 0) and (0, 3, 0) give (1, 1, 0).
  return OgmPoint3d() + (corner(0) + corner(1) + corner(2)) / 3;
}

void GJxDisplayListMesh::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  if (HWxDrawTarget& target = graphics.GetDrawTarget(); target.MayShow(m_box)) target.Draw(AsPrimitive());
}

ZObRef<GJxDisplayListItem> GJxDisplayListMesh::CopyGeometry(ZObSegment& segment) const {
  // Makes a plain mesh out of the finished points, whatever shape they were computed from.
  return ZObNew<GJxDisplayListMesh>(segment, m_data);
}

// Half a turn in 2 * steps and a full one in 4 * steps give the same angle both ways. One step
// makes an octahedron.
GJxDisplayListSphere::GJxDisplayListSphere(const OgmPoint3d& center, double radius, int steps)
    : GJxDisplayListMesh(
          Revolved(center, OgmVector3d::kZAxis, SphereProfile(radius, 2 * std::max(steps, 1)), 4 * steps)) {}

GJxDisplayListCylinder::GJxDisplayListCylinder(const OgmPoint3d& origin, const OgmVector3d& axis, double start,
                                               double end, double radius, int facets)
    : GJxDisplayListMesh(Revolved(origin, axis, FrustumProfile({start, radius}, {end, radius}), facets)) {}

// The apex is a rim of radius 0. Its profile points coincide, so Revolved makes no cap there.
GJxDisplayListCone::GJxDisplayListCone(const OgmPoint3d& origin, const OgmVector3d& axis, double apex, double base,
                                       double radius, int facets)
    : GJxDisplayListMesh(Revolved(origin, axis, FrustumProfile({apex, 0}, {base, radius}), facets)) {}
