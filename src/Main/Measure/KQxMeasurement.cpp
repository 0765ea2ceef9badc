/*
 * Measures up to three selections one by one, then the first two against each other. Measure
 * clears the old results, has a Describer fill one record per selection, and lets MeasureBetween
 * choose between angle, centre, farthest and least distance. These steps share the two geometries,
 * the three points and the pair's record, and later steps overwrite what earlier ones left there,
 * so their order matters. Coordinates and deltas come last, since they are derived from the
 * distances already stored.
 */
#include "src/Main/Measure/KQxMeasurement.h"

#include "host/Modeler/OQxMeshData.h"
#include "src/Main/Measure/KQxMeasureDescriber.h"
#include "src/Main/Measure/KQxMeasureGeometry.h"
#include "src/Main/Measure/KQxMeasureMessages.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Scene/Selections/Browser/KQxDocSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

using namespace KQxMeasureGeometry;

namespace {

using Selection = KQxMeasurement::Selection;

/// A coordinate system is measured from its origin; anything else, and a system without one, is left as it is.
Selection MakeWorkpointFromUCS(const Selection& selection) {
  // A null selection also ends up here as a null system, and is returned unchanged.
  const auto* const system = dynamic_cast<const KQxUCSSelection*>(selection.Get());
  const auto ucs = system ? system->GetUCS() : nullptr;
  const auto origin = ucs ? ucs->GetOrigin() : nullptr;
  if (!origin) return selection;
  // The point has no coordinates of its own, as the system's node has: it is seen in those of the component.
  const GJxScenePath& path = system->GetPath();
  const bool atSystem = path.Top() && path.Top().IsKindOf<KQxUCSNode>();
  const auto proxy = MakeSmart<KQxWorkpointProxy>(system->GetModelProxy()->GetComponent(), origin);
  return MakeSmart<KQxWorkpointSelection>(proxy, path.Trimmed(atSystem ? 1 : 0), origin->GetPoint());
}

// Goes by the type of the selection, so a geometry without one does not count as a point cloud.
bool IsPointCloud(const KQxGeometry& geometry) {
  constexpr uint32_t kPointCloudSelectionType = 626;
  return geometry.GetSelection() && geometry.GetSelection()->IsKindOf(kPointCloudSelectionType);
}

// IsPointLike accepts true points and arc radii; taking away the points leaves the radii.
bool IsArcRadius(const KQxGeometry& geometry) { return IsPointLike(geometry) && !geometry.IsPoint(); }

/// Point one lies on the simpler of two geometries.
int Dimension(const KQxGeometry& geometry) { return IsPointLike(geometry) ? 0 : geometry.IsCurve() ? 1 : 2; }

// Signs are dropped, so the order of the points does not matter. From (1, 5, 0) to (4, 1, 0) at
// scale 0.5 the result is (6, 8, 0). The scale must not be zero.
OgmPoint3d Extents(const OgmPoint3d& a, const OgmPoint3d& b, double scale) {
  return {std::abs(b.x - a.x) / scale, std::abs(b.y - a.y) / scale, std::abs(b.z - a.z) / scale};
}

}  // namespace

void KQxMeasurement::SetDecimals(bool decimals) {
  m_first.SetDecimals(decimals);
  m_second.SetDecimals(decimals);
}

// The mode outlasts a measurement: it stays on until Set3PointAngleMode(false).
void KQxMeasurement::SetPointThree(const OgmPoint3d& point) {
  m_pointThree = point;
  m_threePointAngle = true;
}

// Tests the main value against 0 and pi within kNoise, so the answer concerns an angle only while
// the main value is one.
bool KQxMeasurement::IsArcDisplayable() const {
  return KQxMeasureRecord::Snapped(m_values.value) != 0 && KQxMeasureRecord::Snapped(m_values.value - kPi) != 0;
}

bool KQxMeasurement::IsGeomContainMeasurableCenter(const KQxGeometry& geometry) {
  return HasCenter(geometry) || IsAxialFace(geometry);
}

OgmMatrix3d KQxMeasurement::GetSelectionMatrix(const KQxGeometry& geometry) {
  return geometry.GetSelection() ? geometry.GetSelection()->SheetXForm() : OgmMatrix3d();
}

bool KQxMeasurement::GetSelectionIsoDimensioning(const KQxGeometry& geometry) {
  return geometry.GetSelection() && geometry.GetSelection()->SheetIsoDimensioning();
}

// Without iso dimensioning the depth is dropped, so lengths are taken within the sheet: (3, 4, 12)
// lies 5 from the origin, but 13 when the depth is kept.
OgmPoint3d KQxMeasurement::ToSheetPoint(const KQxGeometry& geometry, const OgmPoint3d& point) {
  OgmPoint3d onSheet = GetSelectionMatrix(geometry) * point;
  if (!GetSelectionIsoDimensioning(geometry)) onSheet.z = 0;
  return onSheet;
}

void KQxMeasurement::Measure(const Selection& first, const Selection& second, const Selection& third) {
  // Points one and two are cleared, but point three is not: for a three-point angle the caller has
  // set it before this call.
  m_points = m_centerPoints = m_farPoints = {};
  m_anglePoints = {};
  RemoveMeasureResult();

  if (first) DescribeSelection(first, m_values1);
  // Stands as the main value when there is only one selection; a result of the pair replaces it.
  m_values.value = m_values1.value;
  if (second) DescribeSelection(second, m_values2);
  if (third) DescribeSelection(third, m_values3);
  if (!first || !second) return;

  MeasureBetween(first, second);
  // An absent key gives an empty optional, which compares as not greater than 0, so missing and
  // zero distances both fail the test.
  const auto isApart = [&](Key key) { return m_values.Number(key) > 0; };
  if (isApart(Key::kCenterDistance) || isApart(Key::kMinDistance) || isApart(Key::kMaxDistance)) UpdateXYZAndDelta();
}

// Borrows m_first as the working geometry and empties m_second, so the pair has to be set up again
// afterwards, as MeasureBetween does. The selection must not be null. The type name is that of the
// measured selection, so a coordinate system with an origin appears as a work point.
void KQxMeasurement::DescribeSelection(const Selection& selection, KQxMeasureRecord& record) {
  const Selection measured = MakeWorkpointFromUCS(selection);
  m_first.SetSelection(measured);
  m_second.SetSelection(nullptr);
  record.typeName = measured->GetTypeName();
  Describer(*this, record).DescribeGeometry();
}

void KQxMeasurement::MeasureBetween(const Selection& first, const Selection& second) {
  const bool betweenDocuments = m_type == EMeasureType::kBetweenComponents || m_type == EMeasureType::kBetweenParts;
  const bool isDistance = betweenDocuments || m_type == EMeasureType::kAutomatic;
  // Only distances replace a coordinate system by its origin; the other types keep the selection
  // as it was picked.
  m_first.SetSelection(isDistance ? MakeWorkpointFromUCS(first) : first);
  m_second.SetSelection(isDistance ? MakeWorkpointFromUCS(second) : second);
  m_values.scale = m_first.GetScaleFactor();
  m_collided = false;
  // The perpendicular starts on the simpler geometry. With a face first (2) and an edge second
  // (1), 1 < 2 sets the flag and point one lies on the edge; a tie keeps the order.
  m_exchanged = Dimension(m_second) < Dimension(m_first);

  if (betweenDocuments) return MeasureBetweenDocuments();
  if (m_type != EMeasureType::kAutomatic) {
    // The arms are built for loops and areas too, but only the angle type reports a value from
    // them.
    BuildArms();
    if (m_type == EMeasureType::kAngle) ReportAngle();
    return;
  }

  if (m_threePointAngle || m_first.HasValidAngleTo(m_second)) {
    MeasureAnglePass();
    if (m_threePointAngle) return;
    // The angle stays in the results under its key; the main value is cleared for the distances
    // that follow.
    m_values.value = 0;
  }
  if (IsGeomContainMeasurableCenter(m_first) || IsGeomContainMeasurableCenter(m_second)) {
    if (const auto points = FindCenterPoints(m_first, m_second)) {
      ReportDistance(Key::kCenterDistance, m_centerPoints = *points);
    }
  }
  if (HasMaximumDistance(m_first, m_second)) {
    if (const auto points = FindFarthestPair(m_first, m_second)) {
      ReportDistance(Key::kMaxDistance, m_farPoints = *points);
    }
  }
  // Runs last, so that the least distance, when there is one, overrides the main value and caption
  // left by the centre and farthest distances.
  MeasureMinimumDistance();
}

void KQxMeasurement::MeasureAnglePass() {
  BuildArms();
  ReportAngle();
  // A copy is needed because the distance steps after this reuse points one, two and three.
  m_anglePoints = {m_points.first, m_points.second, m_pointThree};
}

void KQxMeasurement::BuildArms() {
  if (IsPointLike(m_first) && IsPointLike(m_second)) {
    // The first point is the apex and the second ends one arm; the other arm ends at point three,
    // which is left as the caller set it.
    m_points = {m_first.MakePoint(), m_second.MakePoint()};
    return;
  }
  // On a sheet, curves are picked in its coordinates.
  const bool unmap = m_sheetMode && m_first.IsCurve() && m_second.IsCurve();
  const OgmMatrix3d toModel = unmap ? GetSelectionMatrix(m_first).inverse() : OgmMatrix3d();
  const KQxPointPair picks{toModel * m_first.GetSelectionPoint(), toModel * m_second.GetSelectionPoint()};
  // Without arms the three points coincide, and the angle comes out as 0.
  const Arms arms = FindArms(m_first, m_second, picks).value_or(Arms());
  m_points = {arms.apex, arms.ends.first};
  m_pointThree = arms.ends.second;
}

void KQxMeasurement::ReportAngle() {
  m_values.name = kMeasureAngle.Text();
  // Point one is the apex. With it at the origin and arms ending at (1, 0, 0) and (0, 2, 0), the
  // value is pi / 2; the arm lengths have no effect.
  m_values.results[Key::kAngle] = m_values.value =
      AnglePointPointPoint({m_points.first, {m_points.second, m_pointThree}});
}

void KQxMeasurement::FindNearPoints() {
  const KQxGeometry& from = m_exchanged ? m_second : m_first;
  const KQxGeometry& to = m_exchanged ? m_first : m_second;
  OgmPoint3d pick = from.GetSelectionPoint();
  // The pick is in sheet coordinates here and must go back to the model, where the curves are.
  if (m_sheetMode && from.IsCurve() && to.IsCurve()) pick = GetSelectionMatrix(from).inverse() * pick;
  m_points = FindPerpendicular(from, pick, to).value_or(KQxPointPair());
}

void KQxMeasurement::MeasureMinimumDistance() {
  FindNearPoints();
  const bool parallel = m_first.IsParallelTo(m_second);
  const bool workFeatures = IsWorkFeature(m_first) && IsWorkFeature(m_second);
  // Planar pairs that are not parallel prefer the angle too, but still go on to a distance; work
  // features stop at the next line.
  if (!parallel && (workFeatures || (m_first.IsPlanar() && m_second.IsPlanar()))) m_values.preferredKey = Key::kAngle;
  if (!parallel && workFeatures) return;

  if (IsPointCloud(m_first) || IsPointCloud(m_second) || IsArcRadius(m_first) || IsArcRadius(m_second) ||
      (parallel && m_first.IsLinear() && m_second.IsLinear())) {
    // The perpendicular is already the answer here, so no bodies are made. A zero length is
    // reported as a distance of 0, not as a collision.
    return ReportDistance(Key::kMinDistance, m_points);
  }
  if (!m_first.GetSelection() || !m_second.GetSelection()) return;

  if (m_first.IsPoint() || m_second.IsPoint()) {
    // Point one is now the selected point itself, so the flag is set anew; if both are points, the
    // second is taken.
    m_exchanged = m_second.IsPoint();
    const OgmPoint3d point = (m_exchanged ? m_second : m_first).MakePoint();
    const OQxBODY body = (m_exchanged ? m_first : m_second).GetSelection()->MakeBody();
    const auto nearest = oqx::find_nearest_point_on_entity(body, point);
    if (!nearest) return;
    ReportGap({point, nearest->point}, nearest->distance < KQxMeasureRecord::kNoise);
  } else {
    // DistTwoBody answers in the order of its arguments, which is that of the selections.
    m_exchanged = false;
    if (const auto gap = DistTwoBody(m_first, m_second)) ReportGap({gap->onFirst, gap->onSecond}, gap->collision);
  }
  // Replaces the caption that ReportDistance took from the key.
  m_values.name = kMeasureDistance.Text();
}

void KQxMeasurement::MeasureBetweenDocuments() {
  const auto* const first = SelectionCast<KQxDocSelection>(m_first.GetSelection());
  const auto* const second = SelectionCast<KQxDocSelection>(m_second.GetSelection());
  // Both selections must be documents; otherwise no distance is reported.
  if (!first || !second) return;
  m_exchanged = false;
  const auto gap = oqx::compute_minimum_distance(first->MakeBody(), first->MakeMeshData(), second->MakeBody(),
                                                 second->MakeMeshData());
  if (gap) ReportGap({gap->onFirst, gap->onSecond}, gap->collision);
  m_values.name = kMeasureDistance.Text();
}

void KQxMeasurement::ReportGap(const KQxPointPair& points, bool collision) {
  m_collided = collision;
  // A collision has no two ends to show. It leaves kMinDistance unset, so no minimum deltas are
  // stored either.
  m_points = collision ? KQxPointPair() : points;
  if (!collision) return ReportDistance(Key::kMinDistance, m_points);
  m_values.value = 0;
  m_values.message = kMeasureCollision.Text();
  m_values.results[Key::kCollision] = KQxMeasureRecord::kMarker;
}

// Each call overwrites the caption and main value, so the last distance reported wins, while
// earlier ones remain under their own keys.
void KQxMeasurement::ReportDistance(Key key, const KQxPointPair& points) {
  m_values.name = GetResultPrefixStringbyKey(key);
  m_values.results[key] = m_values.value = DistPointPoint(points);
}

double KQxMeasurement::DistPointPoint(const KQxPointPair& points) {
  const double scale = m_first.GetScaleFactor();
  const OgmMatrix3d matrix = m_sheetMode ? GetSelectionMatrix(m_first) : m_toReported;
  // A side effect that callers rely on: point three now holds the extents along the axes, no
  // longer the end of an arm.
  m_pointThree = Extents(matrix * points.first, matrix * points.second, m_sheetMode ? scale : 1);

  const auto seen = [&](const OgmPoint3d& point) { return m_sheetMode ? ToSheetPoint(m_first, point) : point; };
  // Points 10 apart at scale 0.5 give 20; a result below 1e-8 becomes 0.
  return KQxMeasureRecord::Snapped(seen(points.first).distanceTo(seen(points.second)) / scale);
}

void KQxMeasurement::UpdateXYZAndDelta() {
  if (!m_first.GetSelection() || !m_second.GetSelection()) return;

  // Undoes the exchange, so that each end goes to the record of the selection it lies on.
  KQxPointPair ends = m_exchanged ? KQxPointPair{m_points.second, m_points.first} : m_points;
  // When the chosen distance was not measured, the ends of the least distance are used instead.
  if (m_displayOption == EMeasureDisplayOption::kMaximum && m_values.Number(Key::kMaxDistance)) ends = m_farPoints;
  if (m_displayOption == EMeasureDisplayOption::kCenterToCenter && m_values.Number(Key::kCenterDistance)) {
    ends = m_centerPoints;
  }
  if (!m_first.IsPoint()) StoreSelectionXYZ(m_first, ends.first, m_values1);
  if (!m_second.IsPoint()) StoreSelectionXYZ(m_second, ends.second, m_values2);

  if (m_values.Number(Key::kMinDistance) > 0) StoreDeltas(m_points, Key::kMinDeltaX);
  if (m_values.Number(Key::kMaxDistance) > 0) StoreDeltas(m_farPoints, Key::kMaxDeltaX);
  if (m_values.Number(Key::kCenterDistance) > 0) StoreDeltas(m_centerPoints, Key::kCenterDeltaX);
}

void KQxMeasurement::StoreSelectionXYZ(const KQxGeometry& geometry, const OgmPoint3d& point,
                                       KQxMeasureRecord& record) const {
  // Its centre has been reported already.
  if (m_displayOption == EMeasureDisplayOption::kCenterToCenter && HasCenter(geometry)) return;
  if (!m_sheetMode) record.SetCoordinates(Key::kReferenceX, m_toReported * point);
  // The selection now has a definite point to report, so it is no longer marked as infinite.
  record.results.erase(Key::kInfinite);
}

void KQxMeasurement::StoreDeltas(const KQxPointPair& points, Key x) {
  const OgmPoint3d first = m_toReported * points.first;
  const OgmPoint3d second = m_toReported * points.second;
  if (!m_sheetMode) {
    // Fills three keys in a row: from kMinDeltaX, 8, these are 8, 9 and 10. A flat sheet gets only
    // the first two, and one with iso dimensioning gets none.
    m_values.SetCoordinates(x, Extents(first, second, m_values.scale));
  } else if (!GetSelectionIsoDimensioning(m_first)) {
    m_values.SetCoordinates(x, Extents(ToSheetPoint(m_first, first), ToSheetPoint(m_second, second), m_values.scale),
                            2);
  }
}
