#include <Eigen/Eigenvalues>
#include <Eigen/QR>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/OQxMeshFitting.h"
#include "host/Modeler/Private/OQxMeshSides.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"

// Curved faces are surfaces of revolution. Every normal line of such a surface meets its axis, which is a linear
// condition on the axis's line coordinates: one eigenvector gives the axis, and the shape follows from how far each
// point lies from it and along it.

namespace OQxMeshFitting {

namespace {

/// The cosine of the largest bend between neighbouring facets of one smooth region.
constexpr double kSmoothBend = 0.766;

/// A corner of the region, with the normal of the facets around it weighted by their angles there.
struct Sample {
  OgmPoint3d point;
  OgmVector3d normal;
};

std::vector<uint32_t> SmoothRegion(const OQxMeshData& mesh, std::span<const uint32_t> seeds) {
  const Sides sides(mesh);
  std::set<uint32_t> region(seeds.begin(), seeds.end());
  std::vector<uint32_t> ring(region.begin(), region.end());
  while (!ring.empty()) {
    std::set<uint32_t> next;
    for (uint32_t facet : ring) {
      const OgmVector3d normal = OQxMeshUtil::GetNormal(mesh, facet);
      for (uint32_t other : sides.Neighbours(mesh, facet))
        if (!region.contains(other) && OQxMeshUtil::GetNormal(mesh, other).dotProduct(normal) >= kSmoothBend)
          next.insert(other);
    }
    region.insert(next.begin(), next.end());
    ring.assign(next.begin(), next.end());
  }
  return {region.begin(), region.end()};
}

std::vector<Sample> SamplesOf(const OQxMeshData& mesh, std::span<const uint32_t> facets) {
  std::map<uint32_t, OgmVector3d> normals;
  for (uint32_t facet : facets) {
    const auto corners = mesh.Corners(facet);
    const OgmVector3d normal = OQxMeshUtil::GetNormal(mesh, facet);
    for (int i = 0; i < 3; ++i) {
      const OgmPoint3d at = mesh.Vertex(corners[i]);
      const OgmVector3d a = mesh.Vertex(corners[(i + 1) % 3]) - at, b = mesh.Vertex(corners[(i + 2) % 3]) - at;
      const double angle = a.isZeroLength() || b.isZeroLength() ? 0 : a.angleTo(b);
      normals[corners[i]] += normal * angle;
    }
  }
  std::vector<Sample> samples;
  for (const auto& [corner, normal] : normals)
    if (!normal.isZeroLength()) samples.push_back({mesh.Vertex(corner), normal.normal()});
  return samples;
}

/// The same axis whichever way it was found: the largest component of the direction is positive.
OgmVector3d Settled(OgmVector3d direction) {
  const double* largest = &direction.x;
  for (const double* c : {&direction.y, &direction.z})
    if (std::abs(*c) > std::abs(*largest)) largest = c;
  return *largest < 0 ? -direction : direction;
}

struct Axis {
  OgmPoint3d point;
  OgmVector3d direction;
};

/// The line that the normal lines meet, nearest in the least-squares sense. For the line (a, m), m = p × a for its
/// points p, a normal line (n, q × n) meets it when n·m + a·(q × n) = 0.
std::optional<Axis> AxisOfRevolution(std::span<const Sample> samples, const OgmPoint3d& base) {
  if (samples.size() < 6) return std::nullopt;
  Eigen::Matrix<double, 6, 6> normal = Eigen::Matrix<double, 6, 6>::Zero();
  for (const Sample& s : samples) {
    const OgmVector3d q = s.point - base;
    const OgmVector3d moment = q.crossProduct(s.normal);
    Eigen::Matrix<double, 6, 1> row;
    row << moment.x, moment.y, moment.z, s.normal.x, s.normal.y, s.normal.z;
    normal += row * row.transpose();
  }
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 6, 6>> solver(normal);
  if (solver.info() != Eigen::Success) return std::nullopt;
  const Eigen::Matrix<double, 6, 1> line = solver.eigenvectors().col(0);
  OgmVector3d a(line[0], line[1], line[2]);
  OgmVector3d m(line[3], line[4], line[5]);
  const double length = a.length();
  if (length < 1e-9) return std::nullopt;
  a = a / length;
  m = m / length;
  m = m - a * m.dotProduct(a);
  // The point of the line nearest to the base.
  return Axis{base + a.crossProduct(m), Settled(a)};
}

/// How far along the axis a point lies, and how far from it.
struct Profile {
  double height;
  double distance;
};

std::optional<RoundFit> FitCylinder(std::span<const Profile> profile) {
  double sum = 0;
  for (const Profile& p : profile) sum += p.distance;
  RoundFit fit{.type = OQxGeometryType::kCylinder, .radius = sum / double(profile.size())};
  for (const Profile& p : profile) fit.maxDeviation = std::max(fit.maxDeviation, std::abs(p.distance - fit.radius));
  return fit;
}

std::optional<RoundFit> FitCone(std::span<const Profile> profile) {
  Eigen::MatrixXd a(profile.size(), 2);
  Eigen::VectorXd b(profile.size());
  for (size_t i = 0; i < profile.size(); ++i) {
    a.row(Eigen::Index(i)) << 1, profile[i].height;
    b[Eigen::Index(i)] = profile[i].distance;
  }
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  if (qr.rank() < 2) return std::nullopt;
  const Eigen::Vector2d x = qr.solve(b);
  RoundFit fit{.type = OQxGeometryType::kCone, .radius = x[0], .slope = x[1]};
  const double across = std::sqrt(1 + fit.slope * fit.slope);
  for (const Profile& p : profile) {
    fit.maxDeviation =
        std::max(fit.maxDeviation, std::abs(p.distance - fit.radius - fit.slope * p.height) / across);
  }
  return fit;
}

/// The circle of the profile, about a centre off the axis.
std::optional<RoundFit> FitTorus(std::span<const Profile> profile) {
  Eigen::MatrixXd a(profile.size(), 3);
  Eigen::VectorXd b(profile.size());
  for (size_t i = 0; i < profile.size(); ++i) {
    const Profile& p = profile[i];
    a.row(Eigen::Index(i)) << p.height, p.distance, 1;
    b[Eigen::Index(i)] = -(p.height * p.height + p.distance * p.distance);
  }
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  if (qr.rank() < 3) return std::nullopt;
  const Eigen::Vector3d x = qr.solve(b);
  const double h0 = -x[0] / 2, rho0 = -x[1] / 2, radiusSqrd = h0 * h0 + rho0 * rho0 - x[2];
  if (!(radiusSqrd > 0) || rho0 <= 1e-9) return std::nullopt;
  RoundFit fit{.type = OQxGeometryType::kTorus, .radius = rho0, .minorRadius = std::sqrt(radiusSqrd)};
  fit.low = h0;  // Where the centre lies; moved to the origin below.
  for (const Profile& p : profile) {
    const double off = std::hypot(p.height - h0, p.distance - rho0);
    fit.maxDeviation = std::max(fit.maxDeviation, std::abs(off - fit.minorRadius));
  }
  return fit;
}

/// The axis that all normals stand square to, through the centre of the circle that the points make seen along it.
/// Such normals also meet every line at infinity square to them, which leaves the axis of revolution undetermined.
std::optional<Axis> AxisOfCylinder(std::span<const Sample> samples) {
  Eigen::Matrix3d spread = Eigen::Matrix3d::Zero();
  for (const Sample& s : samples) {
    const Eigen::Vector3d n(s.normal.x, s.normal.y, s.normal.z);
    spread += n * n.transpose();
  }
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(spread);
  if (solver.info() != Eigen::Success || solver.eigenvalues()[0] > 1e-3 * double(samples.size())) return std::nullopt;
  const Eigen::Vector3d least = solver.eigenvectors().col(0);
  const OgmVector3d direction = Settled(OgmVector3d(least.x(), least.y(), least.z()).normal());
  const OgmVector3d x = direction.perpVector().normal(), y = direction.crossProduct(x);
  const OgmPoint3d base = samples.front().point;
  Eigen::MatrixXd a(samples.size(), 3);
  Eigen::VectorXd b(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const OgmVector3d v = samples[i].point - base;
    const double u = v.dotProduct(x), w = v.dotProduct(y);
    a.row(Eigen::Index(i)) << u, w, 1;
    b[Eigen::Index(i)] = -(u * u + w * w);
  }
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  if (qr.rank() < 3) return std::nullopt;
  const Eigen::Vector3d circle = qr.solve(b);
  return Axis{base + x * (-circle[0] / 2) + y * (-circle[1] / 2), direction};
}

std::optional<RoundFit> FitRevolved(std::span<const Sample> samples, const OgmPoint3d& base, double tolerance) {
  auto axis = AxisOfCylinder(samples);
  if (!axis) axis = AxisOfRevolution(samples, base);
  if (!axis) return std::nullopt;
  std::vector<Profile> profile;
  for (const Sample& s : samples) {
    const OgmVector3d v = s.point - axis->point;
    const double height = v.dotProduct(axis->direction);
    profile.push_back({height, (v - axis->direction * height).length()});
  }
  for (const auto fit : {FitCylinder, FitCone, FitTorus}) {
    std::optional<RoundFit> found = fit(profile);
    if (!found || found->maxDeviation > tolerance) continue;
    found->axis = axis->direction;
    found->origin = axis->point;
    if (found->type == OQxGeometryType::kTorus) {
      found->origin = axis->point + axis->direction * found->low;
      for (Profile& p : profile) p.height -= found->low;
    } else if (found->type == OQxGeometryType::kCone && std::abs(found->slope) < 1e-9) {
      continue;
    }
    const auto [low, high] = std::ranges::minmax(profile, {}, &Profile::height);
    found->low = low.height;
    found->high = high.height;
    return found;
  }
  return std::nullopt;
}

bool IsFlat(std::span<const Sample> samples, double tolerance) {
  std::vector<OgmPoint3d> points;
  for (const Sample& s : samples) points.push_back(s.point);
  const auto plane = FitPlane(points);
  return plane && plane->maxDeviation <= tolerance;
}

/// The facets of a region around the seeds, round or flat; empty when none fits.
std::vector<uint32_t> RegionAround(const OQxMeshData& mesh, std::span<const uint32_t> seeds, double tolerance) {
  if (auto round = GrowRoundRegion(mesh, seeds, tolerance)) return std::move(round->facets);
  if (auto flat = GrowPlanarRegion(mesh, seeds, tolerance)) return std::move(flat->facets);
  return {};
}

/// The run of the angles that leaves out the widest gap between them, as (start, end).
std::pair<double, double> SpanOf(std::vector<double> angles) {
  std::ranges::sort(angles);
  size_t gapAfter = angles.size() - 1;
  double widest = angles.front() + 2 * std::numbers::pi - angles.back();
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    if (angles[i + 1] - angles[i] > widest) {
      widest = angles[i + 1] - angles[i];
      gapAfter = i;
    }
  }
  const double start = angles[(gapAfter + 1) % angles.size()];
  double end = angles[gapAfter];
  if (end <= start) end += 2 * std::numbers::pi;
  return {start, end};
}

/// The circle or arc through the points, when they lie on one within the tolerance.
std::unique_ptr<OgmCurve3d> FitCircle(std::span<const OgmPoint3d> points, bool closed, double tolerance) {
  const auto plane = FitPlane(points);
  if (!plane || plane->maxDeviation > tolerance) return nullptr;
  const OgmVector3d x = plane->normal.perpVector().normal(), y = plane->normal.crossProduct(x);
  Eigen::MatrixXd a(points.size(), 3);
  Eigen::VectorXd b(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const OgmVector3d v = points[i] - plane->origin;
    const double u = v.dotProduct(x), w = v.dotProduct(y);
    a.row(Eigen::Index(i)) << u, w, 1;
    b[Eigen::Index(i)] = -(u * u + w * w);
  }
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  if (qr.rank() < 3) return nullptr;
  const Eigen::Vector3d s = qr.solve(b);
  const double cu = -s[0] / 2, cw = -s[1] / 2, radiusSqrd = cu * cu + cw * cw - s[2];
  if (!(radiusSqrd > 0)) return nullptr;
  const double radius = std::sqrt(radiusSqrd);
  const OgmPoint3d center = plane->origin + x * cu + y * cw;
  std::vector<double> angles;
  for (const OgmPoint3d& p : points) {
    if (std::abs(p.distanceTo(center) - radius) > tolerance) return nullptr;
    const OgmVector3d v = p - center;
    angles.push_back(std::atan2(v.dotProduct(y), v.dotProduct(x)));
  }
  if (closed) return std::make_unique<OgmCircArc3d>(center, plane->normal, x, radius);
  // The arc leaves out the widest gap between the points.
  const auto [start, end] = SpanOf(std::move(angles));
  return std::make_unique<OgmCircArc3d>(center, plane->normal, x, radius, start, end);
}

/// The ellipse or elliptical arc through the points, when they lie on one within the tolerance: a conic fitted in
/// their plane by least squares, about their centroid.
std::unique_ptr<OgmCurve3d> FitEllipse(std::span<const OgmPoint3d> points, bool closed, double tolerance) {
  const auto plane = FitPlane(points);
  if (!plane || plane->maxDeviation > tolerance || points.size() < 5) return nullptr;
  const OgmVector3d x = plane->normal.perpVector().normal(), y = plane->normal.crossProduct(x);
  // A u^2 + B uv + C v^2 + D u + E v = 1 about the centroid, which lies inside the curve.
  Eigen::MatrixXd a(points.size(), 5);
  Eigen::VectorXd b = Eigen::VectorXd::Ones(Eigen::Index(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    const OgmVector3d v = points[i] - plane->origin;
    const double u = v.dotProduct(x), w = v.dotProduct(y);
    a.row(Eigen::Index(i)) << u * u, u * w, w * w, u, w;
  }
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  if (qr.rank() < 5) return nullptr;
  const Eigen::Matrix<double, 5, 1> c = qr.solve(b);
  Eigen::Matrix2d quadratic;
  quadratic << c[0], c[1] / 2, c[1] / 2, c[2];
  const Eigen::Vector2d shift = quadratic.colPivHouseholderQr().solve(Eigen::Vector2d(-c[3] / 2, -c[4] / 2));
  // About the centre c the conic is r.Q.r = 1 - L.c / 2, where L is its linear part.
  const double k = 1 - (c[3] * shift[0] + c[4] * shift[1]) / 2;
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> solver(quadratic);
  const Eigen::Vector2d values = solver.eigenvalues();
  if (!(values[0] > 0 && values[1] > 0 && k > 0)) return nullptr;
  // The smaller eigenvalue has the longer axis.
  const double major = std::sqrt(k / values[0]), minor = std::sqrt(k / values[1]);
  const Eigen::Vector2d along = solver.eigenvectors().col(0);
  const OgmPoint3d center = plane->origin + x * shift[0] + y * shift[1];
  const OgmVector3d majorAxis = Settled((x * along[0] + y * along[1]).normal());
  const OgmVector3d minorAxis = plane->normal.crossProduct(majorAxis);
  std::vector<double> angles;
  for (const OgmPoint3d& p : points) {
    const OgmVector3d v = p - center;
    const double u = v.dotProduct(majorAxis) / major, w = v.dotProduct(minorAxis) / minor;
    if (std::abs(std::hypot(u, w) - 1) * minor > tolerance) return nullptr;
    angles.push_back(std::atan2(w, u));
  }
  if (closed) return std::make_unique<OgmEllipArc3d>(center, majorAxis, minorAxis, major, minor);
  const auto [start, end] = SpanOf(std::move(angles));
  return std::make_unique<OgmEllipArc3d>(center, majorAxis, minorAxis, major, minor, start, end);
}

}  // namespace

std::optional<RoundRegion> GrowRoundRegion(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                           double tolerance) {
  if (seeds.empty() || !(tolerance > 0)) return std::nullopt;
  for (uint32_t seed : seeds)
    if (seed >= mesh.TriangleCount()) return std::nullopt;
  std::vector<uint32_t> facets = SmoothRegion(mesh, seeds);
  const std::vector<Sample> samples = SamplesOf(mesh, facets);
  if (samples.size() < 4 || IsFlat(samples, tolerance)) return std::nullopt;

  std::vector<OgmPoint3d> points;
  for (const Sample& s : samples) points.push_back(s.point);
  // The corners of a cylinder or a cone lie on their rims, which lie on a sphere too: a sphere also has the normals.
  const auto isOnSphere = [&](const SphereFit& sphere) {
    return sphere.maxDeviation <= tolerance && std::ranges::all_of(samples, [&](const Sample& s) {
             return s.normal.dotProduct((s.point - sphere.center).normal()) >= kSmoothBend;
           });
  };
  if (const auto sphere = FitSphere(points); sphere && isOnSphere(*sphere)) {
    RoundFit fit{.type = OQxGeometryType::kSphere, .origin = sphere->center, .axis = OgmVector3d::kZAxis,
                 .radius = sphere->radius, .maxDeviation = sphere->maxDeviation};
    const auto [low, high] = std::ranges::minmax(points, {}, &OgmPoint3d::z);
    fit.low = low.z - sphere->center.z;
    fit.high = high.z - sphere->center.z;
    return RoundRegion{std::move(facets), fit};
  }
  auto fit = FitRevolved(samples, points.front(), tolerance);
  if (!fit) return std::nullopt;
  return RoundRegion{std::move(facets), *fit};
}

OQxFACE MakeRoundFace(const RoundFit& fit) {
  const OgmVector3d x = fit.axis.perpVector().normal(), y = fit.axis.crossProduct(x);
  const auto frame = [&](double height) {
    return OgmMatrix3d::coordSystem(fit.origin + fit.axis * height, x, y, fit.axis);
  };
  OQxBODY body;
  HBxResult made;
  switch (fit.type) {
    case OQxGeometryType::kCylinder:
      made = oqx::create_cylinder(frame(fit.low), fit.radius, fit.high - fit.low, {}, body);
      break;
    case OQxGeometryType::kCone:
      made = oqx::create_cone(frame(fit.low), std::max(0.0, fit.radius + fit.slope * fit.low),
                              std::max(0.0, fit.radius + fit.slope * fit.high), fit.high - fit.low, {}, body);
      break;
    case OQxGeometryType::kSphere:
      made = oqx::create_sphere(frame(0), fit.radius, {}, body);
      break;
    case OQxGeometryType::kTorus:
      made = oqx::create_torus(frame(0), fit.radius, fit.minorRadius, {}, body);
      break;
    default:
      return {};
  }
  if (made.Failed() || !body) return {};
  for (const OQxFACE& face : oqx::get_all_faces(body))
    if (oqx::get_geometry_type(face) == fit.type) return face;
  return {};
}

std::unique_ptr<OgmCurve3d> FitBoundaryEdge(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                            const OgmPoint3d& point, double tolerance) {
  const auto round = GrowRoundRegion(mesh, seeds, tolerance);
  const std::vector<uint32_t> first = RegionAround(mesh, seeds, tolerance);
  if (first.empty()) return nullptr;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> facetOfSide;
  for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
    const auto c = mesh.Corners(facet);
    for (int i = 0; i < 3; ++i) facetOfSide.emplace(std::pair(c[i], c[(i + 1) % 3]), facet);
  }
  const std::set<uint32_t> inFirst(first.begin(), first.end());
  std::vector<std::pair<std::pair<uint32_t, uint32_t>, uint32_t>> outline;
  for (uint32_t facet : first) {
    const auto c = mesh.Corners(facet);
    for (int i = 0; i < 3; ++i) {
      const auto across = facetOfSide.find({c[(i + 1) % 3], c[i]});
      if (across != facetOfSide.end() && !inFirst.contains(across->second))
        outline.push_back({{c[i], c[(i + 1) % 3]}, across->second});
    }
  }
  if (outline.empty()) return nullptr;
  const auto nearest = std::ranges::min_element(outline, {}, [&](const auto& side) {
    return OgmLineSeg3d(mesh.Vertex(side.first.first), mesh.Vertex(side.first.second)).distanceTo(point);
  });
  const uint32_t acrossSeed[] = {nearest->second};
  if (!round && !GrowRoundRegion(mesh, acrossSeed, tolerance)) {
    // Two flat regions meet where their planes cross, which the fit of the planes gives best.
    const auto straight = FitStraightEdge(mesh, seeds, point, tolerance);
    return straight ? std::make_unique<OgmLineSeg3d>(*straight) : nullptr;
  }
  const std::vector<uint32_t> second = RegionAround(mesh, acrossSeed, tolerance);
  const std::set<uint32_t> inSecond(second.begin(), second.end());
  std::map<uint32_t, int> uses;
  for (const auto& [side, across] : outline) {
    if (!inSecond.contains(across)) continue;
    ++uses[side.first];
    ++uses[side.second];
  }
  std::vector<OgmPoint3d> shared;
  bool closed = true;
  for (const auto& [corner, count] : uses) {
    shared.push_back(mesh.Vertex(corner));
    closed = closed && count == 2;
  }
  if (shared.size() < 2) return nullptr;
  // On a line?
  const auto farthestFrom = [&](const OgmPoint3d& from) {
    return *std::ranges::max_element(shared, {}, [&](const OgmPoint3d& p) { return p.distanceTo(from); });
  };
  const OgmPoint3d end = farthestFrom(shared.front());
  const OgmLineSeg3d chord(farthestFrom(end), end);
  if (chord.span().length() > tolerance &&
      std::ranges::all_of(shared, [&](const OgmPoint3d& p) { return chord.distanceTo(p) <= tolerance; })) {
    return std::make_unique<OgmLineSeg3d>(chord);
  }
  if (shared.size() < 3) return nullptr;
  if (auto circle = FitCircle(shared, closed, tolerance)) return circle;
  return FitEllipse(shared, closed, tolerance);
}

}  // namespace OQxMeshFitting
