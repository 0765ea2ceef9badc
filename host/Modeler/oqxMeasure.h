#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Modeler/OQxENTITY.h"

class OQxMeshData;

struct OQxNearestPoint {
  OgmPoint3d point;
  double distance = 0;
};

struct OQxDistance {
  double distance = 0;
  OgmPoint3d onFirst;
  OgmPoint3d onSecond;
  bool collision = false;  ///< They touch, cross, or one lies inside the other.
};

/// Where a point lies against a face. The numbers are those that callers compare with.
enum class OQxContainment { kOutside = 0, kInside = 1, kOnBoundary = 2 };

struct OQxRayHit {
  OQxENTITY entity;
  double parameter = 0;  ///< The hit is at `origin + direction * parameter`.
  OgmPoint3d point;
};

/// The properties of a solid of density 1.
struct OQxMassProperties {
  double volume = 0;
  double area = 0;
  OgmPoint3d centroid;
  double inertia[3][3] = {};  ///< The tensor about the centroid.
};

/// The properties of a plane region, taken in the x and y axes of a frame.
struct OQxRegionProperties {
  double area = 0;
  OgmPoint3d centroid;  ///< In the space of the faces.
  /// The second moments about the frame's axes, their product term (the integral of xy) and their sum.
  double ixx = 0, iyy = 0, ixy = 0, polar = 0;
  /// From the frame's x axis to the first principal axis, within an eighth of a turn either way.
  double principalAngle = 0;
  OgmVector3d principalAxes[2];
  /// About the principal axes through the centroid.
  double principalMoments[2] = {};
  double radiiOfGyration[2] = {};
};

/// Sizes, distances and intersections. A null entity, or a failure of the modeller, gives nothing or zero.
namespace oqx {

/// Tight, also around curved faces.
BBox get_entity_box(const OQxENTITY& entity);
/// The middle of the entity's box.
inline OgmPoint3d get_centroid_box(const OQxENTITY& entity) { return get_entity_box(entity).Center(); }

double entity_area(const OQxENTITY& entity);
double body_volume(const OQxBODY& body);
std::optional<OQxMassProperties> get_mass_properties(const OQxBODY& body);
/// The centroid of a planar face.
std::optional<OgmPoint3d> planar_face_property(const OQxFACE& face);
/// The faces must lie in the frame's xy plane.
std::optional<OQxRegionProperties> planar_faces_properties(std::span<const OQxFACE> faces, const OgmMatrix3d& frame);
/// The centroid of the edges, each weighted by its length.
std::optional<OgmPoint3d> wire_centroid(std::span<const OQxEDGE> edges);
std::optional<OgmPoint3d> wire_centroid(const OQxENTITY& loopOrWire);
/// The point of the face that is nearest to its centroid.
std::optional<OgmPoint3d> average_point(const OQxFACE& face);

/// On the boundary, also for a point inside a solid.
std::optional<OQxNearestPoint> find_nearest_point_on_entity(const OQxENTITY& entity, const OgmPoint3d& point);
/// A point counts as outside unless it lies on the face's surface, within `get_resabs`.
OQxContainment point_face_containment(const OQxFACE& face, const OgmPoint3d& point);
std::optional<OQxDistance> compute_minimum_distance(const OQxENTITY& first, const OQxENTITY& second);
/// Each side is a body, a mesh or both.
std::optional<OQxDistance> compute_minimum_distance(const OQxBODY& first, const OQxMeshData& firstMesh,
                                                    const OQxBODY& second, const OQxMeshData& secondMesh);

/// What a ray meets, nearest first: the faces of a body, lump or face that it passes through, or else the edges or the
/// vertex that it passes within `radius` of.
std::vector<OQxRayHit> ray_test_all(const OgmPoint3d& origin, const OgmVector3d& direction, double radius,
                                    const OQxENTITY& entity);
std::optional<OQxRayHit> ray_test_entity(const OgmPoint3d& origin, const OgmVector3d& direction, double radius,
                                         const OQxENTITY& entity);
/// The points at which an edge pierces or touches a face, in order along the edge.
std::vector<OgmPoint3d> intersect_Edge_Face(const OQxEDGE& edge, const OQxFACE& face);

}  // namespace oqx
