#pragma once

#include "host/Modeler/oqxMeasure.h"
#include "src/Main/Measure/KQxMeasurement.h"

/// The geometry behind `KQxMeasurement`, in world coordinates. A pair of points is in the order of the arguments.
namespace KQxMeasureGeometry {

/// A point, or the radius of an arc, which is measured from its centre.
bool IsPointLike(const KQxGeometry& geometry);
bool IsWorkFeature(const KQxGeometry& geometry);
/// An arc, a circle, an ellipse or a sphere.
bool HasCenter(const KQxGeometry& geometry);
/// A face of a cylinder, a cone or a torus.
bool IsAxialFace(const KQxGeometry& geometry);

/// Drops a perpendicular on `to` from the point of `from` that is nearest to `pick`. Lines and surfaces are whole.
std::optional<KQxPointPair> FindPerpendicular(const KQxGeometry& from, const OgmPoint3d& pick, const KQxGeometry& to);
/// Between centres and axes; what has neither counts with its nearest point. One of the two must have one.
std::optional<KQxPointPair> FindCenterPoints(const KQxGeometry& first, const KQxGeometry& second);
/// Only points, segments and arcs have one, and an arc only to what lies in its plane.
bool HasMaximumDistance(const KQxGeometry& first, const KQxGeometry& second);
std::optional<KQxPointPair> FindFarthestPair(const KQxGeometry& first, const KQxGeometry& second);
/// Between the selections as they are bounded. A work plane reaches as far as it needs to.
std::optional<OQxDistance> DistTwoBody(const KQxGeometry& first, const KQxGeometry& second);

/// An apex and two arms of one length, each on the side of its pick.
struct Arms {
  OgmPoint3d apex;
  KQxPointPair ends;
};
/// Nothing unless each is a line or a plane, and they are not parallel.
std::optional<Arms> FindArms(const KQxGeometry& first, const KQxGeometry& second, const KQxPointPair& picks);
/// From 0 to pi; 0 when an arm has no length.
double AnglePointPointPoint(const Arms& arms);

}  // namespace KQxMeasureGeometry
