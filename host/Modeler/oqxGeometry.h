#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/Geometry/BBox.h"
#include "host/Modeler/OQxENTITY.h"

class OgmCurve3d;
class OgmSurface;

struct OQxAxis {
  OgmPoint3d point;
  OgmVector3d direction;  ///< Of unit length.
};

struct OQxPlane {
  OgmPoint3d point;
  OgmVector3d normal;
};

struct OQxEllipse {
  OgmPoint3d center;
  OgmVector3d normal;
  OgmVector3d majorAxis;  ///< Of unit length.
  double majorRadius = 0;
  double minorRadius = 0;
};

struct OQxSphere {
  OgmPoint3d center;
  double radius = 0;
};

struct OQxTorus {
  OgmPoint3d center;
  OgmVector3d normal;
  double majorRadius = 0;
  double minorRadius = 0;
};

/// A solid cylinder that stands on `origin`.
struct OQxCylinder {
  OgmPoint3d origin;
  OgmVector3d axis;
  double height = 0;
  double radius = 0;
};

/// The shape of vertices, edges and faces, in the space of their body. A null entity, or one of the wrong kind, gives
/// nothing, or zero where the answer is a plain value.
namespace oqx {

/// Points nearer than this are one point.
constexpr double get_resabs() { return 1e-6; }
/// Directions nearer than this are one direction.
constexpr double get_resnor() { return 1e-10; }
/// How far an approximation may stray.
constexpr double get_resfit() { return 1e-3; }

OgmPoint3d get_position(const OQxVERTEX& vertex);

/// Fractions run from 0 at the edge's start to 1 at its end, either by parameter or by length.
OgmPoint3d edge_rel_param_position(const OQxEDGE& edge, double fraction);
/// The unit tangent, in the direction of the edge.
OgmVector3d edge_rel_param_direction(const OQxEDGE& edge, double fraction);
OgmPoint3d edge_length_position(const OQxEDGE& edge, double fraction);
/// The fraction, by parameter, of the edge's point nearest to `point`.
double edge_rel_param(const OQxEDGE& edge, const OgmPoint3d& point);
/// The same by length.
double edge_length_param(const OQxEDGE& edge, const OgmPoint3d& point);
double edge_length(const OQxEDGE& edge);
double loop_length(const OQxLOOP& loop);

inline OgmPoint3d edge_start_position(const OQxEDGE& edge) { return edge_rel_param_position(edge, 0); }
inline OgmPoint3d edge_mid_position(const OQxEDGE& edge) { return edge_rel_param_position(edge, 0.5); }
inline OgmPoint3d edge_end_position(const OQxEDGE& edge) { return edge_rel_param_position(edge, 1); }
inline OgmPoint3d edge_mid_len_position(const OQxEDGE& edge) { return edge_length_position(edge, 0.5); }
inline OgmVector3d edge_start_direction(const OQxEDGE& edge) { return edge_rel_param_direction(edge, 0); }
inline OgmVector3d edge_mid_direction(const OQxEDGE& edge) { return edge_rel_param_direction(edge, 0.5); }
inline OgmVector3d edge_end_direction(const OQxEDGE& edge) { return edge_rel_param_direction(edge, 1); }

/// For circles too.
std::optional<OQxEllipse> get_def_ellipse(const OQxEDGE& edge);
/// The one plane in which the edges lie; none for a straight line. Seen against the normal, they run counter-clockwise.
std::optional<OQxPlane> is_planar_edge(const OQxEDGE& edge);
std::optional<OQxPlane> is_planar_wire(const OQxBODY& wire);

/// The origin of a planar face's plane, which need not lie on the face.
OgmPoint3d plane_point(const OQxFACE& face);
/// These two point out of the material.
OgmVector3d plane_normal(const OQxFACE& face);
OgmVector3d face_normal(const OQxFACE& face, const OgmPoint3d& near);
/// Of a cylinder, cone, sphere or torus. The point is the centre of the last two; for the others it lies halfway along
/// the face.
std::optional<OQxAxis> get_face_axis(const OQxFACE& face);
std::optional<double> get_radius_of_cylindrical_face(const OQxFACE& face);
std::optional<OQxSphere> get_def_sphere(const OQxFACE& face);
std::optional<OQxTorus> get_def_torus(const OQxFACE& face);
/// The foot of the nearest perpendicular from `point` to the face's surface, which may lie beyond the face's edges.
std::optional<OgmPoint3d> find_normal_point_to_face(const OQxFACE& face, const OgmPoint3d& point);

/// The bounded curve of an edge, in the curve's own direction (see `is_ReverseEdge`): a line segment, a circular or
/// elliptical arc, or a NURBS curve.
std::unique_ptr<OgmCurve3d> make_curve3d(const OQxEDGE& edge);
/// The surface of a face, whole if it is analytic. Its normal points out of the material, also for a reversed face.
std::unique_ptr<OgmSurface> make_surface(const OQxFACE& face);

/// The triangles of a face, counter-clockwise from outside.
struct OQxFacets {
  std::vector<OgmPoint3d> points;
  std::vector<OgmVector3d> normals;  ///< One for each point.
  std::vector<uint32_t> indices;     ///< Three for each triangle.
};

/// A tolerance that suits the size of the entity's body, for display.
double get_display_tolerance(const OQxENTITY& entity);
/// The faces of a body meet without gaps when they are asked for with the same tolerance.
OQxFacets tessellate_face(const OQxFACE& face, double tolerance);
/// From the start of the edge to its end, within `tolerance` unless that takes more than `maxPoints`.
std::vector<OgmPoint3d> tessellate_edge(const OQxEDGE& edge, double tolerance, size_t maxPoints = 500);
/// `count` points, the ends among them, at even steps of the parameter.
std::vector<OgmPoint3d> sample_edge(const OQxEDGE& edge, size_t count);

}  // namespace oqx
