/*
 * Works out the points that an origin can snap to, and finds the one nearest to a given point.
 * Each public query first runs `Collect`, which hands the owner's face, edge or plain geometry to
 * its own routine. These fill one list without duplicates, a centre, and side lists that lead from
 * a point back to its edge, slot loop or kind. The origin's stored sub type steers the plane and
 * cone cases, so it must be set before the first query.
 */
#include "src/Scene/Selections/Joints/KQxSnapPointsCollector.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Identifiers/WNxFaceConePointId.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Scene/Selections/Joints/KQxOriginSelectionInterface.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

namespace {

using Snap = KQxOriginInferenceUtil::Snap;

constexpr double kSnapReach = 6;
// Used for model distances and for pixel distances alike.
constexpr double kSameDistance = 1e-6;

/// The centre comes last, where there is one.
std::vector<OgmPoint3d> PointsOf(const OQxEDGE& edge) {
  // An elliptical edge gives its centre alone, even when it is an open arc. This must precede the
  // closed-edge test, which would return nothing for a full ellipse.
  if (const auto ellipse = oqx::get_def_ellipse(edge)) return {ellipse->center};
  if (!edge || oqx::is_ClosedCurveEdge(edge)) return {};
  std::vector points{oqx::edge_start_position(edge), oqx::edge_end_position(edge)};
  if (oqx::is_LinearEdge(edge)) points.push_back(oqx::edge_mid_position(edge));
  return points;
}

bool Exceeds(double a, double b) { return a - b > kSameDistance; }

// The first hit has to beat `reach`, each later one the best so far. With a reach of 6 and
// distances 7, 4, 4, 3, the 7 is refused, the first 4 is taken, the second is a tie and is passed
// over, and index 3 wins.
std::optional<Snap> Nearest(std::span<const OgmPoint3d> candidates, double reach, const auto& distanceTo) {
  std::optional<Snap> best;
  for (size_t index = 0; index < candidates.size(); ++index) {
    const double distance = distanceTo(candidates[index]);
    if (Exceeds(best ? best->distance : reach, distance)) best = {index, distance};
  }
  return best;
}

}  // namespace

void KQxSnapPointsCollector::Collect(std::span<const OgmPoint3d> excluded) {
  if (m_collected) return;
  CollectOwnerPoints();
  // Set before the exclusions, so a list that they empty is not filled again. While nothing is
  // found, each call tries anew; the side lists are then empty too, so a retry doubles no entries.
  m_collected = !m_snapPoints.empty();
  for (const OgmPoint3d& unwanted : excluded) {
    std::erase_if(m_snapPoints, [&](const OgmPoint3d& point) { return point.isEqualTo(unwanted); });
  }
}

const std::vector<OgmPoint3d>& KQxSnapPointsCollector::SnapPoints() {
  Collect();
  return m_snapPoints;
}

std::optional<OgmPoint3d> KQxSnapPointsCollector::Center() {
  Collect();
  return m_center;
}

// Follows the order in which the face lists its edges. An edge picked by itself leaves
// `m_edgePoints` empty, so the answer is then null.
OQxEDGE KQxSnapPointsCollector::FirstCircularEdge() {
  Collect();
  for (const auto& [point, edge] : m_edgePoints) {
    if (oqx::is_CircularEdge(edge)) return edge;
  }
  return {};
}

// Lookups use the origin's tolerance, whereas the snap list is kept free of duplicates with the
// default one.
bool KQxSnapPointsCollector::IsSame(const OgmPoint3d& a, const OgmPoint3d& b) const {
  return a.isEqualTo(b, m_origin.Tol());
}

void KQxSnapPointsCollector::CollectOwnerPoints() {
  // On a mesh, the entity is the one that has been fitted.
  const OQxENTITY entity = m_origin.Entity();
  if (const OQxFACE face{entity}) return CollectFacePoints(face, oqx::get_geometry_type(face));
  if (const OQxEDGE edge{entity}) return CollectEdgePoints(edge);
  // The geometry lives only until the end of this statement, so the callee must not keep the
  // pointer.
  CollectGeometryPoints(m_owner.AllocOgmRep().get());
}

// Centres go in before slot middles, and a lookup returns the first match, so where the two
// coincide the centre's kind is reported. Types without a branch, such as cylinders, get boundary
// points only.
void KQxSnapPointsCollector::CollectFacePoints(const OQxFACE& face, OQxGeometryType type) {
  if (type == OQxGeometryType::kSplineSurface) return;

  if (type == OQxGeometryType::kPlane) {
    CollectPlaneCenter(face);
  } else if (const auto sphere = oqx::get_def_sphere(face)) {
    GiveOwnerAxisOf(face);
    AddCenter(sphere->center, KQxOrigin::kSphereCenter);
  } else if (const auto torus = oqx::get_def_torus(face)) {
    AddCenter(torus->center, KQxOrigin::kTorusCenter);
  } else if (oqx::is_ConicalFace(face)) {
    GiveOwnerAxisOf(face);
    // Without cone points the boundary is skipped as well, and the face offers nothing.
    if (!CollectConePoints(face)) return;
  }
  CollectBoundaryPoints(face);
}

void KQxSnapPointsCollector::CollectPlaneCenter(const OQxFACE& face) {
  std::optional<OgmPoint3d> center;
  // The centroid is used only when that kind is already stored. Otherwise the face must pass as
  // circular or, failing that, rectangular to have a centre.
  if (m_origin.StoredFacePickPointSubType() == KQxOrigin::kPlaneCentroid) {
    center = oqx::planar_face_property(face);
  } else {
    center = WNxGeomUtil::IsPlanarFaceCircular(face);
    if (!center) center = WNxGeomUtil::IsPlanarFaceRectangular(face, oqx::get_resabs());
  }
  if (center) AddCenter(*center, KQxOrigin::kPlaneCenter);
}

bool KQxSnapPointsCollector::CollectConePoints(const OQxFACE& face) {
  using namespace KQxOrigin;
  using Extent = WNxFaceConePointId::Extent;
  const EPointSubType stored = m_origin.StoredFacePickPointSubType();
  // Relies on the box cone kinds being contiguous in the enumeration.
  const bool byBox = stored >= kBoxConeStart && stored <= kBoxConeEnd;
  const auto points = WNxFaceConePointId::CalculateConePoints(face, byBox ? Extent::kBox : Extent::kFace);
  if (!points) return false;

  const auto& [start, middle, end] = *points;
  AddSnapPoint(start);
  AddSnapPoint(end);
  m_typedPoints.emplace_back(start, byBox ? kBoxConeStart : kConeStart);
  AddCenter(middle, byBox ? kBoxConeMiddle : kConeMiddle);
  m_typedPoints.emplace_back(end, byBox ? kBoxConeEnd : kConeEnd);
  return true;
}

// A side effect of collecting: the owner receives its axis only when its points are first worked
// out, and keeps what it had if the face yields none.
void KQxSnapPointsCollector::GiveOwnerAxisOf(const OQxFACE& face) {
  const auto axis = oqx::get_face_axis(face);
  if (!axis) return;
  if (auto* const onPart = SelectionCast<VYxFaceSelectionBase>(&m_owner)) {
    onPart->SetAxis(axis->point, axis->direction);
  } else if (auto* const onMesh = SelectionCast<KQxMeshFaceSelectionBase>(&m_owner)) {
    onMesh->SetAxis(axis->point, axis->direction);
  }
}

void KQxSnapPointsCollector::CollectBoundaryPoints(const OQxFACE& face) {
  for (const OQxEDGE& edge : oqx::get_all_edges(face)) {
    for (const OgmPoint3d& point : PointsOf(edge)) {
      // Recorded for each edge, even when the point is already known. A rectangle's four lines
      // give 12 entries here but only 8 snap points, as each corner is shared; a corner leads back
      // to the edge listed first.
      m_edgePoints.emplace_back(point, edge);
      AddSnapPoint(point);
    }
  }
  for (const OQxLOOP& loop : oqx::get_all_loops(face)) {
    if (const auto middle = SlotMidPointUtil::GetSlotMidPoint(loop)) {
      m_slotPoints.emplace_back(*middle, loop);
      m_typedPoints.emplace_back(*middle, KQxOrigin::kSlotMiddle);
      AddSnapPoint(*middle);
    }
  }
}

void KQxSnapPointsCollector::CollectEdgePoints(const OQxEDGE& edge) {
  // Unlike the boundary of a face, a free-form edge picked by itself offers no points.
  if (!oqx::is_LinearEdge(edge) && !oqx::is_EllipticalEdge(edge)) return;
  // Each call replaces the centre, so the last point wins: the midpoint of a line, or the centre
  // of an ellipse.
  for (const OgmPoint3d& point : PointsOf(edge)) AddCenter(point);
}

// A lone position becomes a snap point but no centre; kinds not tested here add nothing.
void KQxSnapPointsCollector::CollectGeometryPoints(const OgmEntity3d* geometry) {
  if (!geometry) return;
  if (const auto* const position = geometry->as<OgmPosition3d>()) {
    AddSnapPoint(position->point3d());
  } else if (const auto* const segment = geometry->as<OgmLineSeg3d>()) {
    AddSnapPoint(segment->startPoint());
    AddSnapPoint(segment->endPoint());
    AddCenter(segment->midPoint());
  } else if (const auto* const arc = geometry->as<OgmArc3d>()) {
    AddCenter(arc->center());
  }
}

void KQxSnapPointsCollector::AddSnapPoint(const OgmPoint3d& point) {
  if (std::ranges::none_of(m_snapPoints, [&](const OgmPoint3d& known) { return known.isEqualTo(point); })) {
    m_snapPoints.push_back(point);
  }
}

void KQxSnapPointsCollector::AddCenter(const OgmPoint3d& center, KQxOrigin::EPointSubType type) {
  AddSnapPoint(center);
  // Set even if an equal point was already in the list.
  m_center = center;
  if (type != KQxOrigin::kNone) m_typedPoints.emplace_back(center, type);
}

void KQxDirectSnapPointsCollector::CollectFacePoints(const OQxFACE& face, OQxGeometryType type) {
  // The base class would return without any points for this type.
  if (type == OQxGeometryType::kSplineSurface) return CollectBoundaryPoints(face);
  KQxSnapPointsCollector::CollectFacePoints(face, type);
}

std::optional<Snap> KQxOriginInferenceUtil::SnapAs3DDistance(const OgmPoint3d& point,
                                                             std::span<const OgmPoint3d> candidates) {
  return Nearest(candidates, kSnapReach, [&](const OgmPoint3d& candidate) { return point.distanceTo(candidate); });
}

std::optional<Snap> KQxOriginInferenceUtil::SnapAs2DDistance(const OgmPoint3d& point,
                                                             std::span<const OgmPoint3d> candidates,
                                                             const GJxSelection& selection) {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const view = client ? client->GetActiveGraphicsContext() : nullptr;
  if (!view) return std::nullopt;

  const OgmMatrix3d toWorld = selection.NetXform();
  const auto pixelOf = [&](const OgmPoint3d& local) {
    const HWxDevicePoint device = view->GetDrawTarget().WorldToDevice(toWorld * local);
    // Whole pixels make near ties exact: 99.6 and 100.4 both become 100, and the earlier candidate
    // then wins.
    return OgmPoint2d(std::round(device.x), std::round(device.y));
  };
  const OgmPoint2d cursor = pixelOf(point);
  // There is no limit here, so the nearest candidate is returned however far it is; a caller that
  // wants a reach must test `distance`.
  return Nearest(candidates, std::numeric_limits<double>::infinity(),
                 [&](const OgmPoint3d& candidate) { return cursor.distanceTo(pixelOf(candidate)); });
}
