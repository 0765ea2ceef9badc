#pragma once

#include <optional>

#include "host/Geometry/OgmPlane.h"

class OQxFACE;

/// How a constructed plane gets its u and v axes.
enum class WNxPlaneAxes : int32_t {
  kFromNormal = -1,  ///< From its normal alone, as in old transcripts.
  kFromInputs = 0,   ///< From what defines it, so that they turn when that turns.
};

/// The constructions of work geometry, on plain values. Previews call them directly and the constraints call them at
/// each recompute, so both agree. A degenerate case gives nothing. Lines count as unbounded unless a function says
/// otherwise; where there are several answers, the one closest to `near` is given.
namespace WNxGeomUtil {

/// What the constructions take for the same point and for the same direction.
inline constexpr OgmTol kTolerance{1e-6, 1e-8};

// Points.

std::optional<OgmPoint3d> Intersection(const OgmPlanarEnt& first, const OgmPlanarEnt& second,
                                       const OgmPlanarEnt& third);
std::optional<OgmPoint3d> Intersection(const OgmCurve3d& first, const OgmCurve3d& second, const OgmPoint3d& near = {});
std::optional<OgmPoint3d> Intersection(const OgmCurve3d& curve, const OgmSurface& surface, const OgmPoint3d& near);
/// The same within the curve's own bounds, as for a pick ray.
std::optional<OgmPoint3d> BoundedIntersection(const OgmCurve3d& curve, const OgmSurface& surface,
                                              const OgmPoint3d& near);
std::optional<OgmPoint3d> GetCenterPointFromSphere(const OgmSurface& surface);
/// The centre of mass of bounded curves.
std::optional<OgmPoint3d> Centroid(std::span<const OgmShared<OgmCurve3d>> curves);
/// The centre of a planar face that is bounded on the outside by one circle, or by one rectangle.
std::optional<OgmPoint3d> IsPlanarFaceCircular(const OQxFACE& face);
std::optional<OgmPoint3d> IsPlanarFaceRectangular(const OQxFACE& face, double tolerance = kTolerance.equalPoint());

// Lines.

std::optional<OgmLine3d> Intersection(const OgmPlanarEnt& first, const OgmPlanarEnt& second);
std::optional<OgmLineSeg3d> Colinear(const OgmPoint3d& first, const OgmPoint3d& second);
/// The line through a point along the surface's normal at the point's foot.
std::optional<OgmLine3d> Normal(const OgmPoint3d& point, const OgmSurface& surface);
/// The shadow of a line on a plane.
std::optional<OgmLine3d> Projection(const OgmLinearEnt3d& line, const OgmPlanarEnt& plane);
/// The stretch of a line that the shadow of a box covers.
std::optional<OgmLineSeg3d> Projection(const OgmLinearEnt3d& line, const BBox& box);
/// The stretch of a line that lies inside a box.
std::optional<OgmLineSeg3d> Trim(const OgmLinearEnt3d& line, const BBox& box);
/// Of a cylinder, cone, sphere or torus.
std::optional<OgmLine3d> RevolutionAxis(const OgmSurface& surface);
/// Through the centre of a circular or elliptical arc, along its normal.
std::optional<OgmLine3d> CenterAxis(const OgmCurve3d& arc);
/// The axis, as a line from the centre.
std::optional<OgmLine3d> GetCenterPointAndAxisFromTorus(const OgmSurface& surface);

// Planes.

/// From the first point, with u towards the second and v on the side of the third.
std::optional<OgmPlane> Coplanar(const OgmPoint3d& first, const OgmPoint3d& second, const OgmPoint3d& third);
/// Through two lines that cross or run side by side, with u along the first.
std::optional<OgmPlane> Coplanar(const OgmLinearEnt3d& first, const OgmLinearEnt3d& second);
/// Through a point, square to the curve where that comes closest to it.
std::optional<OgmPlane> Normal(const OgmPoint3d& point, const OgmCurve3d& curve);
OgmPlane Parallel(const OgmPoint3d& point, const OgmPlanarEnt& plane);
/// Moved along its normal.
OgmPlane Offset(const OgmPlanarEnt& plane, double distance);
/// Midway between parallel planes. Of the two that bisect crossing planes it is the one that would be midway if they
/// were turned parallel, with their normals opposed or not.
std::optional<OgmPlane> Bisect(const OgmPlanarEnt& first, const OgmPlanarEnt& second, bool normalsOpposed);
/// Through a line that is parallel to `plane`, turned from that by `angle` counter-clockwise about the line.
std::optional<OgmPlane> AtAngle(const OgmLinearEnt3d& line, const OgmPlanarEnt& plane, double angle);
/// Touches the surface at the foot of `point`, and faces as the surface does there.
std::optional<OgmPlane> Tangent(const OgmPoint3d& point, const OgmSurface& surface);
/// Holds the line and touches the surface, facing as the surface does there.
std::optional<OgmPlane> Tangent(const OgmLinearEnt3d& line, const OgmSurface& surface, const OgmPoint3d& near);

struct ParallelTangent {
  OgmPlane plane;  ///< Has the normal that was asked for.
  bool opposed;    ///< The surface faces the other way where the plane touches it.
};
std::optional<ParallelTangent> VectorParallelTangent(const OgmVector3d& normal, const OgmSurface& surface,
                                                     const OgmPoint3d& near);
/// The same with the axes of `plane`.
std::optional<ParallelTangent> MakePlaneByParallelPlaneTangentSurface(const OgmPlanarEnt& plane,
                                                                      const OgmSurface& surface,
                                                                      const OgmPoint3d& near);

}  // namespace WNxGeomUtil
