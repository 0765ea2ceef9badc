#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/Geometry/OgmCurve3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Modeler/OQxMeshData.h"

/// Fits of analytic shapes to the facets of a mesh. The answers depend only on the mesh and the arguments: the same
/// pick gives the same fit, facet for facet.
namespace OQxMeshFitting {

/// A plane fitted by least squares.
struct PlaneFit {
  OgmPoint3d origin;    ///< The centroid of the points.
  OgmVector3d normal;   ///< Of unit length.
  double maxDeviation = 0;  ///< The largest distance of a point from the plane.
};

/// The plane nearest to the points in the least-squares sense, or nothing for fewer than three points or points that
/// lie on one line. The normal points to the side that `towards` gives, when it is not zero.
std::optional<PlaneFit> FitPlane(std::span<const OgmPoint3d> points, const OgmVector3d& towards = {});

/// A sphere fitted by least squares.
struct SphereFit {
  OgmPoint3d center;
  double radius = 0;
  double maxDeviation = 0;  ///< The largest distance of a point from the sphere.
};

/// The sphere nearest to the points, or nothing for fewer than four points or points that lie in one plane.
std::optional<SphereFit> FitSphere(std::span<const OgmPoint3d> points);

/// A planar region of a mesh.
struct PlanarRegion {
  std::vector<uint32_t> facets;  ///< Ascending.
  PlaneFit plane;
};

/// Grows a region from the seed facets across shared sides for as long as every corner of a facet lies within
/// `tolerance` of the plane fitted to the region, and the facet faces the same way as the seeds. The normal agrees
/// with the seeds' own. Nothing when there is no seed, a seed is not in the mesh, or the seeds are not planar within
/// the tolerance.
std::optional<PlanarRegion> GrowPlanarRegion(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                             double tolerance);

/// The closed outlines of the facets, each counter-clockwise about the facets' normal, as corner points without
/// repeating the first. A mesh that is pinched at a vertex gives its loops in some order, but always the same.
std::vector<std::vector<OgmPoint3d>> BoundaryLoops(const OQxMeshData& mesh, std::span<const uint32_t> facets);

/// A planar face bounded by the outlines of the region's facets, on the fitted plane. Empty when the outlines do not
/// make a face.
OQxFACE MakePlanarFace(const OQxMeshData& mesh, const PlanarRegion& region);

/// The straight edge where the planar region around the seeds meets the planar region across its outline side nearest
/// to `point`: the stretch of the line where their two planes cross that the sides they share span. Nothing when the
/// seeds make no planar region, no facet lies across that side, or the two regions lie in one plane.
std::optional<OgmLineSeg3d> FitStraightEdge(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                            const OgmPoint3d& point, double tolerance);

/// A surface of revolution fitted by least squares: a sphere, a cylinder, a cone or a torus. Heights are measured
/// from `origin` along `axis`, distances from the axis.
struct RoundFit {
  OQxGeometryType type = OQxGeometryType::kUnknown;
  /// The centre of a sphere or a torus; a point of the axis of a cylinder or a cone.
  OgmPoint3d origin;
  /// Of unit length; for a sphere, the z axis.
  OgmVector3d axis;
  /// Of a sphere or a cylinder, the major one of a torus, and that of a cone at the origin.
  double radius = 0;
  /// Of a torus.
  double minorRadius = 0;
  /// How much the radius of a cone grows along the axis, per unit of height.
  double slope = 0;
  /// The heights of the fitted points: how far the face reaches along the axis.
  double low = 0;
  double high = 0;
  double maxDeviation = 0;  ///< The largest distance of a point from the surface.
};

/// A curved region of a mesh.
struct RoundRegion {
  std::vector<uint32_t> facets;  ///< Ascending.
  RoundFit fit;
};

/// The facets that the seeds reach across sides that bend less than 40 degrees, when their corners lie within
/// `tolerance` of one sphere, cylinder, cone or torus, taken in that order. Nothing when the seeds are unsuitable, the
/// facets lie in one plane, or no such surface fits them all.
std::optional<RoundRegion> GrowRoundRegion(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                           double tolerance);

/// The face of the fitted surface over the heights of the region, all the way round its axis. Empty when the
/// modeller makes none.
OQxFACE MakeRoundFace(const RoundFit& fit);

/// The edge where the region around the seeds, flat or round, meets the region across its outline side nearest to
/// `point`: a straight edge when the sides they share lie on a line within `tolerance`, else an arc of a circle or of
/// an ellipse that they lie on, whole when those sides close on themselves. Null when the sides are of another shape.
std::unique_ptr<OgmCurve3d> FitBoundaryEdge(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                            const OgmPoint3d& point, double tolerance);

/// The index of the corner of the seed facets nearest to `point`; nothing without seeds, or for a seed that is not in
/// the mesh.
std::optional<uint32_t> NearestCorner(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                      const OgmPoint3d& point);

}  // namespace OQxMeshFitting
