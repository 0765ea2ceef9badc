/*
 * Finds the pairs of points between which distances are measured: perpendicular, centre to centre
 * or axis, farthest and nearest. The public functions sort geometries by kind, with radius lines
 * counted as points, and then work either on plain curves and surfaces or on modeler bodies. Work
 * planes have no extent, so a sheet large enough for both geometries is built for them when a body
 * is needed. Pairs come back in the order of the arguments, which is why results found with
 * swapped arguments are reversed.
 */
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Measure/KQxMeasureGeometry.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

using namespace KQxMeasureGeometry;

namespace {

using Main = KQxGeometry::EMainType;
using Sub = KQxGeometry::ESubType;
using Points = std::vector<OgmPoint3d>;

// Used to decide whether a point is on an arc and whether curves share a plane.
constexpr OgmTol kModelTolerance(oqx::get_resabs(), OgmContext::gTol.equalVector());
/// Of the diagonal of a box, on each of its sides.
constexpr double kWorkPlaneMargin = 0.1;

bool IsWorkPlane(const KQxGeometry& geometry) { return geometry.Is(Main::kSurface, {Sub::kWorkPlane}); }
bool IsCircular(const KQxGeometry& geometry) { return geometry.Is(Main::kCurve, {Sub::kArc, Sub::kCircle}); }

std::optional<KQxPointPair> Reversed(const std::optional<KQxPointPair>& pair) {
  return pair ? std::optional(KQxPointPair{pair->second, pair->first}) : std::nullopt;
}

/// On the whole line or surface.
std::optional<OgmPoint3d> ClosestOn(const KQxGeometry& geometry, const OgmPoint3d& point) {
  // Must come before the test for curves, because radius lines are curves too but are measured
  // from their point.
  if (IsPointLike(geometry)) return geometry.MakePoint();
  if (geometry.IsCurve()) {
    if (const auto curve = geometry.MakeCurve(KQxCurveExtent::kFull)) return curve->closestPointTo(point);
  } else if (geometry.IsSurface()) {
    if (const auto surface = geometry.MakeSurface()) return surface->closestPointTo(point);
  }
  return std::nullopt;
}

OQxBODY MakeSelectionBody(const KQxGeometry& geometry) {
  return geometry.GetSelection() ? geometry.GetSelection()->MakeBody() : OQxBODY();
}

OQxEDGE MakeFaceAxis(const KQxGeometry& face, KQxCurveExtent extent) {
  // The cast is not checked, so callers must first make sure with IsAxialFace that a face is
  // selected.
  return SelectionCast<VYxFaceSelection>(face.GetSelection())->MakeAxisLine(extent);
}

BBox BoxOf(const KQxGeometry& geometry) {
  if (!IsWorkPlane(geometry)) return oqx::get_entity_box(MakeSelectionBody(geometry));
  // A work plane has no box of its own, so it borrows that of the component it belongs to. The
  // path is cut at that component so that its net transform brings the bounds into the space of
  // the scene.
  const GJxScenePath path = geometry.GetSelection()->GetPath().UpToLast<KQxComponentNode>();
  const auto node = path.FindLast<KQxComponentNode>();
  return node ? node->GetLogicalComponent()->GetBounds().Transformed(path.NetXform()) : BBox();
}

BBox GetCommonBox(const KQxGeometry& first, const KQxGeometry& second) {
  BBox box = BoxOf(first);
  box.Extend(BoxOf(second));
  return box;
}

/// The body of the selection; for a work plane, one that reaches past `other`.
OQxBODY MakeWorkFeatureBody(const KQxGeometry& geometry, const KQxGeometry& other) {
  const auto plane = IsWorkPlane(geometry) ? geometry.MakePlane() : nullptr;
  if (!plane) return MakeSelectionBody(geometry);
  const BBox box = GetCommonBox(geometry, other);
  // Must be in place before the sheet is made, so that the temporary body is created in the
  // scratch partition and not among the bodies of the model.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  // The box of both geometries grows by a tenth of its diagonal, so a diagonal of 100 adds 10 on
  // each side. Without that reach, the nearest point could fall on the edge of the sheet instead
  // of inside the plane.
  const OQxBODY sheet = oqx::make_bounding_face(OgmMatrix3d::planeToWorld(*plane),
                                                box.Inflated(box.Diagonal().length() * kWorkPlaneMargin));
  return sheet ? sheet : MakeSelectionBody(geometry);
}

/// Of a point-like geometry, its point.
std::optional<OgmPoint3d> CenterOf(const KQxGeometry& geometry) {
  if (IsPointLike(geometry)) return geometry.MakePoint();
  if (!HasCenter(geometry)) return std::nullopt;
  if (const auto arc = OgmCast<OgmArc3d>(geometry.MakeCurve(KQxCurveExtent::kFull))) return arc->center();
  if (const auto sphere = OgmCast<OgmSphere>(geometry.MakeSurface())) return sphere->center();
  return std::nullopt;
}

// Tries the other centre first, then the foot on an endless plane, and last the nearest point on
// the axis or body. A planar face is thus measured to its plane, even where the foot lies outside
// the face.
std::optional<KQxPointPair> FromCenter(const OgmPoint3d& center, const KQxGeometry& other) {
  std::optional<OgmPoint3d> end = CenterOf(other);
  if (!end && other.IsPlanar()) end = ClosestOn(other, center);
  if (end) return KQxPointPair{center, *end};

  // A cylinder, cone or torus is represented by its axis, so the distance does not end on its
  // skin.
  const OQxENTITY target =
      IsAxialFace(other) ? OQxENTITY(MakeFaceAxis(other, KQxCurveExtent::kFull)) : MakeSelectionBody(other);
  const auto nearest = oqx::find_nearest_point_on_entity(target, center);
  return nearest ? std::optional(KQxPointPair{center, nearest->point}) : std::nullopt;
}

bool AreFaceAxesParallel(const KQxGeometry& first, const KQxGeometry& second) {
  const auto direction = [](const KQxGeometry& face) {
    return oqx::edge_start_direction(MakeFaceAxis(face, KQxCurveExtent::kFull));
  };
  return direction(first).isParallelTo(direction(second));
}

// `axial` must be an axial face, since its axis is made without a check.
std::optional<KQxPointPair> FromAxis(const KQxGeometry& axial, const KQxGeometry& other) {
  // Where all of the axis is equally near, the distance is shown at the face.
  const bool bounded = IsWorkPlane(other) || (IsAxialFace(other) && AreFaceAxesParallel(axial, other));
  const OQxENTITY target =
      IsAxialFace(other) ? OQxENTITY(MakeFaceAxis(other, KQxCurveExtent::kFull)) : MakeWorkFeatureBody(other, axial);
  const auto gap = oqx::compute_minimum_distance(
      MakeFaceAxis(axial, bounded ? KQxCurveExtent::kBounded : KQxCurveExtent::kFull), target);
  if (!gap) return std::nullopt;
  // When the two touch within tolerance, both ends are the same point, which makes the distance
  // exactly zero rather than a trace of noise.
  return KQxPointPair{gap->onFirst, gap->distance > oqx::get_resabs() ? gap->onSecond : gap->onFirst};
}

/// The points of a geometry that a greatest distance can end at.
struct Extremes {
  explicit Extremes(const KQxGeometry& geometry) {
    if (geometry.IsPoint()) {
      ends = {geometry.MakePoint()};
    } else if (auto curve = geometry.MakeCurve(KQxCurveExtent::kBounded)) {
      AddCurveEndPoints(*curve);
      // The curve is handed over here, so its end points must have been read before.
      if (IsCircular(geometry)) arc = OgmCast<OgmCircArc3d>(std::move(curve));
    }
  }

  void AddCurveEndPoints(const OgmCurve3d& curve) {
    const auto start = curve.hasStartPoint();
    const auto end = curve.hasEndPoint();
    if (start) ends.push_back(*start);
    // A closed curve starts and ends at one point, which is added once.
    if (start && end && !end->isEqualTo(*start)) ends.push_back(*end);
  }

  /// Adds where the line from `reference` through the centre leaves the arc.
  void AddCircleFarPoints(const OgmPoint3d& reference, Points& points) const {
    const OgmPoint3d center = arc->center();
    // From the centre, every point of the arc is equally far and there is no direction to follow.
    if (reference.isEqualTo(center)) return;
    // Needs `arc`, which SeenFrom checks before it calls.
    const OgmVector3d away = (center - reference).normal() * arc->radius();
    for (const OgmPoint3d& point : {center + away, center - away}) {
      // With radius 5 and a reference 10 from the centre, the far side is 15 away and is taken. If
      // the arc does not reach there, the near side is only 5 away, less than the centre, and is
      // dropped. From a reference 2 from the centre, the side nearest to it is 3 away and would
      // count.
      if (!arc->isOn(point, kModelTolerance) || reference.distanceTo(point) <= reference.distanceTo(center)) continue;
      return points.push_back(point);
    }
  }

  Points SeenFrom(const Extremes& other) const {
    Points points = ends;
    if (!arc) return points;
    for (const OgmPoint3d& reference : other.ends) AddCircleFarPoints(reference, points);
    // Between two arcs the greatest distance can lie on the line through both centres, which the
    // end points alone would not find.
    if (other.arc) AddCircleFarPoints(other.arc->center(), points);
    return points;
  }

  Points ends;
  std::unique_ptr<OgmCircArc3d> arc;
};

bool LiesInPlaneOfArc(const KQxGeometry& geometry, const KQxGeometry& circular) {
  const auto arc = circular.MakeCurve(KQxCurveExtent::kBounded);
  if (!arc) return false;
  if (geometry.IsPoint()) {
    const OgmPoint3d point = geometry.MakePoint();
    // The plane is tested with a segment from the point to the start of the arc, which needs two
    // distinct points.
    return !point.isEqualTo(arc->startPoint()) &&
           arc->isCoplanarWith(OgmLineSeg3d(point, arc->startPoint()), kModelTolerance);
  }
  const auto curve = geometry.MakeCurve(KQxCurveExtent::kBounded);
  return curve && arc->isCoplanarWith(*curve, kModelTolerance);
}

}  // namespace

bool KQxMeasureGeometry::IsPointLike(const KQxGeometry& geometry) {
  return geometry.IsPoint() || geometry.Is(Main::kCurve, {Sub::kArcRadius, Sub::kCircleRadius});
}

bool KQxMeasureGeometry::IsWorkFeature(const KQxGeometry& geometry) {
  return IsWorkPlane(geometry) || geometry.Is(Main::kCurve, {Sub::kWorkAxis}) ||
         geometry.Is(Main::kPoint, {Sub::kWorkPoint});
}

bool KQxMeasureGeometry::HasCenter(const KQxGeometry& geometry) {
  return IsCircular(geometry) || geometry.Is(Main::kCurve, {Sub::kEllipse}) ||
         geometry.Is(Main::kSurface, {Sub::kSphere});
}

bool KQxMeasureGeometry::IsAxialFace(const KQxGeometry& geometry) {
  // The selection has to be a face, and not just the surface type, because MakeFaceAxis relies on
  // it.
  return SelectionCast<VYxFaceSelection>(geometry.GetSelection()) &&
         geometry.Is(Main::kSurface, {Sub::kCylinder, Sub::kCone, Sub::kTorus});
}

std::optional<KQxPointPair> KQxMeasureGeometry::FindPerpendicular(const KQxGeometry& from, const OgmPoint3d& pick,
                                                                  const KQxGeometry& to) {
  // A work plane has no place of its own to start from.
  if (IsWorkPlane(from) && to.IsSurface()) {
    // Starts from where `to` was selected, drops that onto `to`, and then takes the nearest point
    // of the plane. The pick is not used here.
    const auto foot = ClosestOn(to, to.GetSelectionPoint());
    const auto start = foot ? ClosestOn(from, *foot) : std::nullopt;
    return start ? std::optional(KQxPointPair{*start, *foot}) : std::nullopt;
  }
  // Here the pick is moved onto `from` first, and its foot on `to` is looked up from there. Both
  // are on the whole line or surface, so the foot may lie beyond the visible part.
  const auto start = ClosestOn(from, pick);
  const auto foot = start ? ClosestOn(to, *start) : std::nullopt;
  return foot ? std::optional(KQxPointPair{*start, *foot}) : std::nullopt;
}

std::optional<KQxPointPair> KQxMeasureGeometry::FindCenterPoints(const KQxGeometry& first, const KQxGeometry& second) {
  for (const KQxGeometry* const geometry : {&first, &second}) {
    // Loops, areas and components have neither centre nor axis.
    if (!geometry->IsPoint() && !geometry->IsCurve() && !geometry->IsSurface()) return std::nullopt;
  }
  // Centres go before axes, so a sphere and a cylinder are measured from the sphere's centre to
  // the cylinder's axis, in either order of picking.
  if (const auto center = CenterOf(first)) return FromCenter(*center, second);
  if (const auto center = CenterOf(second)) return Reversed(FromCenter(*center, first));
  if (IsAxialFace(first)) return FromAxis(first, second);
  if (IsAxialFace(second)) return Reversed(FromAxis(second, first));
  return std::nullopt;
}

bool KQxMeasureGeometry::HasMaximumDistance(const KQxGeometry& first, const KQxGeometry& second) {
  const auto isPlain = [](const KQxGeometry& geometry) {
    return geometry.IsPoint() || geometry.Is(Main::kCurve, {Sub::kLine, Sub::kArc, Sub::kCircle});
  };
  const auto isBounded = [&](const KQxGeometry& geometry) {
    return isPlain(geometry) || geometry.Is(Main::kCurve, {Sub::kOtherCurve});
  };
  // Two points have just one distance, so a greatest one would tell nothing new.
  if (!isBounded(first) || !isBounded(second) || (first.IsPoint() && second.IsPoint())) return false;
  // The far points of an arc are found on a line through its centre, which holds only when the
  // other geometry lies in the same plane.
  if (IsCircular(first) && isPlain(second)) return LiesInPlaneOfArc(second, first);
  if (IsCircular(second) && isPlain(first)) return LiesInPlaneOfArc(first, second);
  return true;
}

// Compares each candidate of one geometry with each of the other. The first pair is taken as it
// comes, a tie keeps the earlier one, and a geometry without candidates gives no result.
std::optional<KQxPointPair> KQxMeasureGeometry::FindFarthestPair(const KQxGeometry& first, const KQxGeometry& second) {
  const Extremes ofFirst(first);
  const Extremes ofSecond(second);
  // Made once, ahead of the loops, as it does not depend on the point being compared.
  const Points others = ofSecond.SeenFrom(ofFirst);
  std::optional<KQxPointPair> farthest;
  for (const OgmPoint3d& a : ofFirst.SeenFrom(ofSecond)) {
    for (const OgmPoint3d& b : others) {
      if (!farthest || a.distanceTo(b) > farthest->first.distanceTo(farthest->second)) farthest = {a, b};
    }
  }
  return farthest;
}

std::optional<OQxDistance> KQxMeasureGeometry::DistTwoBody(const KQxGeometry& first, const KQxGeometry& second) {
  // Each body is built with the other in view, so that the sheet of a work plane reaches past its
  // counterpart.
  return oqx::compute_minimum_distance(MakeWorkFeatureBody(first, second), MakeWorkFeatureBody(second, first));
}
