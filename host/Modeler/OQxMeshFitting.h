#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

/// The index of the corner of the seed facets nearest to `point`; nothing without seeds, or for a seed that is not in
/// the mesh.
std::optional<uint32_t> NearestCorner(const OQxMeshData& mesh, std::span<const uint32_t> seeds,
                                      const OgmPoint3d& point);

}  // namespace OQxMeshFitting
