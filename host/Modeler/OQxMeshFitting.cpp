/*
 * Fits planes, spheres, straight edges and corners to parts of a triangle mesh. GrowPlanarRegion
 * spreads from seed facets ring by ring and refits its plane with FitPlane after each.
 * MakePlanarFace turns such a region into a flat face by way of BoundaryLoops, while
 * FitStraightEdge grows a region on either side of an edge and crosses the two planes. FitPlane
 * and FitSphere only report their largest deviation and leave the caller to judge it. An empty
 * optional or a null face means that no answer was found.
 */
#include "host/Modeler/OQxMeshFitting.h"

#include "host/Modeler/Private/OQxMeshSides.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"

#include <Eigen/Eigenvalues>
#include <Eigen/QR>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace OQxMeshFitting {

namespace {

// Its length is twice the facet's area, so in a sum large facets weigh more than slivers.
OgmVector3d AreaNormal(const OQxMeshData& mesh, uint32_t facet) {
  const auto t = mesh.Triangle(facet);
  return (t[1] - t[0]).crossProduct(t[2] - t[0]);
}

// The result is a distance only if `normal` is of unit length.
double MaxDeviation(std::span<const OgmPoint3d> points, const OgmPoint3d& origin, const OgmVector3d& normal) {
  double deviation = 0;
  for (const OgmPoint3d& p : points) deviation = std::max(deviation, std::abs((p - origin).dotProduct(normal)));
  return deviation;
}

double DistanceToSide(const OgmPoint3d& point, const OgmPoint3d& from, const OgmPoint3d& to) {
  const OgmVector3d side = to - from;
  const double length2 = side.dotProduct(side);
  // The foot of the perpendicular as a fraction of the side, held to its ends. From (0, 0) to (4,
  // 0), the point (6, 1) gives 24/16 = 1.5, cut to 1, so the distance is taken to (4, 0). A side
  // without length counts as its start.
  const double t = length2 > 0 ? std::clamp((point - from).dotProduct(side) / length2, 0.0, 1.0) : 0.0;
  return point.distanceTo(from + side * t);
}

}  // namespace

// The plane passes through the centroid, and its normal is the direction in which the points
// scatter least.
std::optional<PlaneFit> FitPlane(std::span<const OgmPoint3d> points, const OgmVector3d& towards) {
  if (points.size() < 3) return std::nullopt;
  Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
  for (const OgmPoint3d& p : points) centroid += Eigen::Vector3d(p.x, p.y, p.z);
  centroid /= double(points.size());
  Eigen::Matrix3d scatter = Eigen::Matrix3d::Zero();
  for (const OgmPoint3d& p : points) {
    const Eigen::Vector3d d = Eigen::Vector3d(p.x, p.y, p.z) - centroid;
    scatter += d * d.transpose();
  }
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(scatter);
  if (solver.info() != Eigen::Success) return std::nullopt;
  // Eigenvalues ascend: the least is the spread across the plane, the middle one the spread of its second direction.
  const Eigen::Vector3d values = solver.eigenvalues();
  // With hardly any spread in the second direction the points lie on a line or in one place, and
  // no single plane fits them. The limit grows with the largest spread but never falls below
  // 1e-12.
  if (values[1] <= 1e-12 * std::max(1.0, values[2])) return std::nullopt;
  const Eigen::Vector3d n = solver.eigenvectors().col(0);
  PlaneFit fit{{centroid.x(), centroid.y(), centroid.z()}, OgmVector3d(n.x(), n.y(), n.z()).normal()};
  // Settle the sign: towards the hint, else the largest component positive, so that equal points give equal planes.
  double side = fit.normal.dotProduct(towards);
  if (side == 0) {
    const double* largest = &fit.normal.x;
    for (const double* c : {&fit.normal.y, &fit.normal.z})
      if (std::abs(*c) > std::abs(*largest)) largest = c;
    side = *largest;
  }
  if (side < 0) fit.normal = -fit.normal;
  fit.maxDeviation = MaxDeviation(points, fit.origin, fit.normal);
  return fit;
}

std::optional<SphereFit> FitSphere(std::span<const OgmPoint3d> points) {
  if (points.size() < 4) return std::nullopt;
  // |p - c|^2 = r^2 is linear in c and r^2 - |c|^2: solve 2 p.c + k = |p|^2, relative to the first point so that
  // far-off coordinates lose no digits.
  const OgmPoint3d base = points.front();
  Eigen::MatrixXd a(points.size(), 4);
  Eigen::VectorXd b(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const OgmVector3d d = points[i] - base;
    a.row(Eigen::Index(i)) << 2 * d.x, 2 * d.y, 2 * d.z, 1;
    b[Eigen::Index(i)] = d.lengthSqrd();
  }
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  // Points that all lie in one plane, such as four on a circle, leave the centre undetermined and
  // the rank below 4.
  if (qr.rank() < 4) return std::nullopt;
  const Eigen::Vector4d x = qr.solve(b);
  const OgmVector3d c(x[0], x[1], x[2]);
  // Undoes the substitution, as x[3] is r^2 - |c|^2. For (0, 0, 0), (2, 0, 0), (0, 2, 0) and (0,
  // 0, 2), c is (1, 1, 1) and x[3] is 0, so r^2 is 3. The negated test below also refuses a NaN.
  const double radiusSqrd = x[3] + c.lengthSqrd();
  if (!(radiusSqrd > 0)) return std::nullopt;
  SphereFit fit{base + c, std::sqrt(radiusSqrd)};
  for (const OgmPoint3d& p : points)
    fit.maxDeviation = std::max(fit.maxDeviation, std::abs((p - fit.center).length() - fit.radius));
  return fit;
}

std::optional<PlanarRegion> GrowPlanarRegion(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                             double tolerance) {
  if (seeds.empty()) return std::nullopt;
  OgmVector3d facing;
  std::set<uint32_t> region;
  std::vector<OgmPoint3d> points;
  for (uint32_t seed : seeds) {
    if (seed >= mesh.TriangleCount()) return std::nullopt;
    // A seed given twice must not weigh twice in the facing or in the fit.
    if (!region.insert(seed).second) continue;
    facing += AreaNormal(mesh, seed);
    for (const OgmPoint3d& p : mesh.Triangle(seed)) points.push_back(p);
  }
  std::optional<PlaneFit> plane = FitPlane(points, facing);
  if (!plane || plane->maxDeviation > tolerance) return std::nullopt;

  const Sides sides(mesh);
  std::vector<uint32_t> ring(region.begin(), region.end());
  // Each pass takes in at least one new facet or ends the loop. A facet refused earlier is tried
  // again when a later ring touches it, by then against a refitted plane.
  while (!ring.empty()) {
    // Take a whole ring against one plane, in ascending order, then refit: the answer does not depend on the order
    // in which the seeds were given.
    std::set<uint32_t> next;
    for (uint32_t facet : ring)
      for (uint32_t other : sides.Neighbours(mesh, facet))
        if (!region.contains(other)) next.insert(other);
    ring.clear();
    for (uint32_t facet : next) {
      const auto corners = mesh.Triangle(facet);
      // Keeps out facets that face the other way though they lie within the tolerance, such as the
      // back of a thin plate. Facets without area are refused too.
      if (AreaNormal(mesh, facet).dotProduct(plane->normal) <= 0) continue;
      if (MaxDeviation(corners, plane->origin, plane->normal) > tolerance) continue;
      ring.push_back(facet);
    }
    if (ring.empty()) break;
    std::vector<OgmPoint3d> grown = points;
    for (uint32_t facet : ring)
      for (const OgmPoint3d& p : mesh.Triangle(facet)) grown.push_back(p);
    // The fit covers all points so far, so the older facets are held to the tolerance again. The
    // current normal as the hint keeps the plane from flipping over.
    const std::optional<PlaneFit> refit = FitPlane(grown, plane->normal);
    if (!refit || refit->maxDeviation > tolerance) {
      // Each facet of the ring lies near the plane, but together they tilt it past the tolerance: the region
      // ends where it stood.
      break;
    }
    region.insert(ring.begin(), ring.end());
    points = std::move(grown);
    plane = refit;
  }
  return PlanarRegion{{region.begin(), region.end()}, *plane};
}

std::vector<std::vector<OgmPoint3d>> BoundaryLoops(const OQxMeshData& mesh, std::span<const uint32_t> facets) {
  // Sides are kept with their direction. Facets (0, 1, 2) and (0, 2, 3) run their common side as
  // 2-0 and as 0-2, which cancel, and the loop 0, 1, 2, 3 remains.
  std::set<std::pair<uint32_t, uint32_t>> sides;
  for (uint32_t facet : facets) {
    if (facet >= mesh.TriangleCount()) continue;
    const auto c = mesh.Corners(facet);
    for (int i = 0; i < 3; ++i) sides.emplace(c[i], c[(i + 1) % 3]);
  }
  // A side is on the outline when the facet across it is not taken.
  std::multimap<uint32_t, uint32_t> outline;
  for (const auto& [from, to] : sides)
    if (!sides.contains({to, from})) outline.emplace(from, to);

  std::vector<std::vector<OgmPoint3d>> loops;
  while (!outline.empty()) {
    auto side = outline.begin();
    const uint32_t start = side->first;
    std::vector<OgmPoint3d> loop;
    while (side != outline.end()) {
      loop.push_back(mesh.Vertex(side->first));
      const uint32_t next = side->second;
      // Erasing each side as it is walked means that none is used twice and the outer loop ends.
      // `next` is copied first, because the iterator is invalid afterwards.
      outline.erase(side);
      if (next == start) break;
      // Where the outline touches itself several sides leave one vertex. The first found is taken,
      // and the others are left for later steps.
      side = outline.find(next);
    }
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

OQxFACE MakePlanarFace(const OQxMeshData& mesh, const PlanarRegion& region) {
  const OgmVector3d& n = region.plane.normal;
  std::vector<OQxBODY> wires;
  for (std::vector<OgmPoint3d> loop : BoundaryLoops(mesh, region.facets)) {
    // Onto the plane, so that the outlines are flat even where the mesh is not quite.
    for (OgmPoint3d& p : loop) p = p - n * (p - region.plane.origin).dotProduct(n);
    OQxBODY wire;
    if (oqx::build_polygon(loop, wire).Failed()) return {};
    wires.push_back(std::move(wire));
  }
  OQxBODY sheet;
  if (wires.empty() || oqx::cover_wires(wires, sheet).Failed()) return {};
  const std::vector<OQxFACE> faces = oqx::get_all_faces(sheet);
  // The answer must be a single face, so a sheet of several gives null. The handle keeps the
  // sheet's body alive after this function returns.
  return faces.size() == 1 ? faces.front() : OQxFACE();
}

std::optional<OgmLineSeg3d> FitStraightEdge(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                            const OgmPoint3d& point, double tolerance) {
  const std::optional<PlanarRegion> first = GrowPlanarRegion(mesh, seeds, tolerance);
  if (!first) return std::nullopt;
  // Each side as its facet runs round it; the facet across runs it the other way.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> facetOfSide;
  for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
    const auto c = mesh.Corners(facet);
    for (int i = 0; i < 3; ++i) facetOfSide.emplace(std::pair(c[i], c[(i + 1) % 3]), facet);
  }
  const std::set<uint32_t> inFirst(first->facets.begin(), first->facets.end());
  // Each side of the region's outline, and the facet across it.
  std::vector<std::pair<std::pair<uint32_t, uint32_t>, uint32_t>> outline;
  for (uint32_t facet : first->facets) {
    const auto c = mesh.Corners(facet);
    for (int i = 0; i < 3; ++i) {
      // Looking the side up backwards finds the facet across it. On an open border of the mesh
      // there is none, and the side is passed over.
      const auto across = facetOfSide.find({c[(i + 1) % 3], c[i]});
      if (across != facetOfSide.end() && !inFirst.contains(across->second))
        outline.push_back({{c[i], c[(i + 1) % 3]}, across->second});
    }
  }
  if (outline.empty()) return std::nullopt;
  // The point serves only to choose which side of the outline, and so which neighbouring region,
  // is meant.
  const auto nearest = std::ranges::min_element(outline, {}, [&](const auto& side) {
    return DistanceToSide(point, mesh.Vertex(side.first.first), mesh.Vertex(side.first.second));
  });
  const uint32_t acrossSeed[] = {nearest->second};
  const std::optional<PlanarRegion> second = GrowPlanarRegion(mesh, acrossSeed, tolerance);
  if (!second) return std::nullopt;

  const OgmVector3d& n1 = first->plane.normal;
  const OgmVector3d& n2 = second->plane.normal;
  const OgmVector3d direction = n1.crossProduct(n2);
  // For unit normals this length is the sine of the angle between the planes. Nearly parallel
  // planes have no dependable crossing, and `det` below, the square of that sine, would come close
  // to zero.
  if (direction.length() <= 1e-6) return std::nullopt;
  const std::set<uint32_t> inSecond(second->facets.begin(), second->facets.end());
  std::vector<OgmPoint3d> shared;
  for (const auto& [side, across] : outline) {
    if (!inSecond.contains(across)) continue;
    shared.push_back(mesh.Vertex(side.first));
    shared.push_back(mesh.Vertex(side.second));
  }
  // The point of the line where the planes cross that lies nearest to the middle of the shared sides.
  OgmVector3d sum;
  for (const OgmPoint3d& p : shared) sum += p - OgmPoint3d();
  // There is at least one shared side, because the seed of the second region lies across the
  // nearest one.
  const OgmPoint3d middle = OgmPoint3d() + sum / double(shared.size());
  const double k = n1.dotProduct(n2);
  const double r1 = (first->plane.origin - middle).dotProduct(n1);
  const double r2 = (second->plane.origin - middle).dotProduct(n2);
  const double det = 1 - k * k;
  // Moves the middle along both normals until it lies on both planes, with `k` correcting for
  // normals that are not perpendicular. For the planes x = 1 and y = 2 and the middle (0, 0, 5), k
  // is 0, r1 is 1 and r2 is 2, which gives (1, 2, 5).
  const OgmPoint3d onLine = middle + n1 * ((r1 - k * r2) / det) + n2 * ((r2 - k * r1) / det);
  const OgmVector3d along = direction / direction.length();
  // Starting from 0 does not stretch the range: `onLine` is level with the mean of the shared
  // points, so they lie on both sides of it or at it.
  double low = 0, high = 0;
  for (const OgmPoint3d& p : shared) {
    const double t = (p - onLine).dotProduct(along);
    low = std::min(low, t);
    high = std::max(high, t);
  }
  if (high - low <= tolerance) return std::nullopt;
  return OgmLineSeg3d(onLine + along * low, onLine + along * high);
}

std::optional<uint32_t> NearestCorner(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                      const OgmPoint3d& point) {
  std::optional<uint32_t> nearest;
  double distance = 0;
  for (uint32_t facet : seeds) {
    // One seed out of range voids the whole answer, as in GrowPlanarRegion, whereas BoundaryLoops
    // passes over such facets.
    if (facet >= mesh.TriangleCount()) return std::nullopt;
    for (uint32_t corner : mesh.Corners(facet)) {
      const double d = point.distanceTo(mesh.Vertex(corner));
      // The strict comparison keeps the first of equally near corners, so a tie depends on the
      // order of the seeds.
      if (!nearest || d < distance) {
        nearest = corner;
        distance = d;
      }
    }
  }
  return nearest;
}

}  // namespace OQxMeshFitting
