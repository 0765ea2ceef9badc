/*
 * Fills a measure record with what a single geometry can tell: lengths, radii, areas, centres,
 * mass and thread data. DescribeGeometry picks a branch by the kind of geometry, and curves and
 * surfaces branch again by subtype after being moved into the reported space. The helpers enter
 * values by key, and the last call of SetMainValue decides the name and main value, so the order
 * of calls within a method matters. Several methods also write the owner's pair of points, and the
 * owner's measure type decides how much is entered.
 */
#include "src/Main/Measure/KQxMeasureDescriber.h"

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/OZxThreadFactory.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/OQxMassPropState.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Measure/KQxMeasureMessages.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

namespace {

using Main = KQxGeometry::EMainType;
using Sub = KQxGeometry::ESubType;

constexpr Main kRegion{6};
constexpr Main kOccurrence{8};
constexpr Main kPatternedOccurrence{9};

// A scale factor that differs from 1 by no more than this counts as unscaled.
constexpr double kSameScale = 1e-6;
constexpr double kKilogramsPerGram = 0.001;
/// A part of a cylinder has two sides besides its two rims.
constexpr size_t kEdgesOfOpenCylinder = 4;

/// In the space of the assembly that the occurrence starts in.
OQxMassPropState GetMassProperties(const WNxOccurrencePath& occurrence) {
  const ZObRef<WNxComponent> component = occurrence.GetComponent();
  OQxMassPropState total;
  // A part stands for itself through one empty path, so that the loop serves parts and assemblies
  // alike. The empty path is recognised below, where the component itself is taken instead.
  for (const WNxOccurrencePath& inner : component.IsKindOf<WNxPart>()
                                            ? std::vector<WNxOccurrencePath>(1)
                                            : WNxOccurrenceUtil::GetPartOccurrences(component)) {
    const auto part = ZObRef<WNxPart>::DynamicCast(inner.empty() ? component : inner.GetComponent());
    for (const OQxBODY& body : part->GetSolidModelerBodies()) {
      OQxMassPropState state(body, part->GetDensity());
      // The inner transform acts first, from part to component, and then that of the occurrence.
      // Each state must be moved before it is added, because centres of volume combine only in a
      // common space.
      state.TransformBy(occurrence.EffectiveTransform() * inner.EffectiveTransform());
      total += state;
    }
  }
  // Without any bodies this is still the state as it was constructed.
  return total;
}

}  // namespace

// The first test that matches decides the branch, and a geometry that matches none gets no values
// from here.
void KQxMeasurement::Describer::DescribeGeometry() {
  if (m_geometry.IsPoint()) {
    DescribePoint();
  } else if (m_geometry.IsCurve()) {
    DescribeCurve();
  } else if (m_geometry.IsSurface()) {
    DescribeSurface();
  } else if (m_geometry.Is(Main::kLoop)) {
    DescribeLoop();
  } else if (m_geometry.Is(kRegion)) {
    DescribeArea();
  } else if (m_geometry.Is(kOccurrence) || m_geometry.Is(kPatternedOccurrence)) {
    DescribeComponent();
  }
  // Runs after whichever branch was taken, since a threaded face has its ordinary surface values
  // as well. It returns at once for what is not a surface.
  DescribeThread();
}

void KQxMeasurement::Describer::DescribeThread() {
  const auto* const selection = SelectionCast<VYxFaceSelection>(m_geometry.GetSelection());
  const auto* const threads = GetStaticInterface<OZxThreadFactory>();
  if (!m_geometry.IsSurface() || !selection || !threads) return;
  const OQxFACE& face = selection->Face();
  if (!threads->IsThreaded(face) || !oqx::is_ConicalFace(face)) return;
  std::vector<OQxThreadData> items = threads->GetThreads(face);
  // Empty entries must go before the search, or one of them could be picked as the nearest. The
  // check below then ensures that there is a first item to start from.
  std::erase_if(items, [](const OQxThreadData& item) { return item.IsEmpty(); });
  const std::optional<OQxAxis> axis = oqx::get_face_axis(face);
  if (items.empty() || !axis) return;

  // Both in the space of the body: the nearest thread is the one whose nearer end plane is closest to the pick.
  const OgmPoint3d pick = selection->ClosestPoint();
  // Only the distance along the axis counts, so a pick's place around the face or its distance
  // from the axis makes no difference.
  const auto alongAxis = [&](const OgmPoint3d& from, const OgmPoint3d& to) {
    return std::abs((to - from).dotProduct(axis->direction));
  };
  const auto distance = [&](const OQxThreadData& item) {
    return std::min(alongAxis(item.GetPoint(OQxThreadData::kStart), pick), alongAxis(item.GetEndPoint(), pick));
  };
  // Points into `items`, which must not change from here on. With threads from 0 to 10 and from 15
  // to 30 and a pick at 13, the distances are 3 and 2, and the second is taken. On a tie the
  // earlier one stays.
  const OQxThreadData* nearest = &items.front();
  for (const OQxThreadData& item : items) {
    if (distance(item) < distance(*nearest)) nearest = &item;
  }
  m_record.results[Key::kThreadDesignation] = nearest->designation;
  m_record.results[Key::kThreadClass] = nearest->threadClass;
  m_record.results[Key::kThreadHand] = (nearest->rightHanded ? kMeasureRightHand : kMeasureLeftHand).Text();
  m_record.results[Key::kThreadLength] =
      alongAxis(nearest->GetPoint(OQxThreadData::kStart), nearest->GetEndPoint());
}

// A later call replaces the name and the main value, but what earlier calls entered under other
// keys remains. This lets a face keep its perimeter in the results while its area becomes the main
// value.
void KQxMeasurement::Describer::SetMainValue(HBxMessageId name, Key key, double value) {
  m_record.name = name.Text();
  m_record.results[key] = m_record.value = value;
}

// Sets the count of detail lines afresh rather than adding to it.
void KQxMeasurement::Describer::SetLength(HBxMessageId name, double length, Key key) {
  SetMainValue(name, key, KQxMeasureRecord::Snapped(length));
  m_record.detailLineCount = ScaleLineCount();
}

// Leaves the name and main value alone, so a caller that wants the radius as its main value must
// also call SetMainValue.
void KQxMeasurement::Describer::SetRadius(Key radiusKey, Key diameterKey, double radius) {
  m_record.results[radiusKey] = radius;
  m_record.results[diameterKey] = 2 * radius;
}

void KQxMeasurement::Describer::SetCenter(const OgmPoint3d& center) {
  if (!m_owner.m_sheetMode) m_record.SetCoordinates(Key::kCenterX, center);
}

int32_t KQxMeasurement::Describer::ScaleLineCount() const {
  return std::abs(m_geometry.GetScaleFactor() - 1) > kSameScale ? 1 : 0;
}

void KQxMeasurement::Describer::DescribePoint() {
  if (m_owner.m_type == EMeasureType::kArea) {
    // A point has no area, so the record is only marked and nothing else is entered.
    m_record.noPrimaryValue = true;
    return;
  }
  OgmPoint3d point = m_owner.m_toReported * m_geometry.MakePoint();
  // The matrix of the selection is applied after the transform to the reported space.
  if (m_owner.m_sheetMode) point.transformBy(GetSelectionMatrix(m_geometry));
  m_record.scale = m_geometry.GetScaleFactor();
  // Three lines for the coordinates, and a fourth when the geometry is scaled.
  m_record.detailLineCount = 3 + ScaleLineCount();
  m_record.name = kMeasurePosition.Text();
  m_record.message = (m_owner.m_sheetMode ? kMeasureSheetPosition : kMeasurePosition).Text();
  if (!m_geometry.Is2dCurve()) m_record.SetCoordinates(Key::kPointX, point);
}

void KQxMeasurement::Describer::DescribeCurve() {
  auto curve = m_geometry.MakeCurve(KQxCurveExtent::kBounded);
  if (!curve) return;
  // Done before the branch, so the methods below get their points in the reported space and must
  // not transform them again.
  curve->transformBy(m_owner.m_toReported);
  // Must be set before the branch, because DescribeLine divides by it.
  m_record.scale = m_geometry.GetScaleFactor();
  switch (m_geometry.GetSubType()) {
    case Sub::kWorkAxis:
    case Sub::kAxis:
    case Sub::kLine:
      return DescribeLine(*curve);
    case Sub::kArc:
    case Sub::kCircle:
      return DescribeArc(*curve);
    case Sub::kEllipse:
      return DescribeEllipse(*curve);
    case Sub::kArcRadius:
    case Sub::kCircleRadius:
      return DescribeArcRadius(*curve);
    case Sub::kSpline:
    case Sub::kOtherCurve:
      return DescribeFreeCurve(*curve);
    default:
      return;
  }
}

void KQxMeasurement::Describer::DescribeLine(const OgmCurve3d& curve) {
  // One line alone makes no angle.
  m_record.noPrimaryValue = m_owner.m_type == EMeasureType::kAngle;
  if (!IsAutomatic()) return;
  auto start = curve.hasStartPoint();
  auto end = curve.hasEndPoint();
  // A line without both ends has no length. It gets the marker for infinite in place of one, and
  // the owner's points stay as they were.
  if (!start || !end) {
    m_record.noPrimaryValue = true;
    m_record.results[Key::kInfinite] = KQxMeasureRecord::kMarker;
    return;
  }

  const bool onSheet = m_owner.m_sheetMode;
  m_owner.m_points = onSheet ? KQxPointPair{ToSheetPoint(m_geometry, *start), ToSheetPoint(m_geometry, *end)}
                             : KQxPointPair{*start, *end};
  // The points stay as drawn and only the span is brought to true size. A line drawn 50 long at a
  // scale of 0.5 is reported as 100.
  const OgmVector3d span = (m_owner.m_points.second - m_owner.m_points.first) / m_record.scale;
  // An oblique line on a sheet is entered as a distance with its two deltas. A span of 3 and -4
  // gives the distance 5 with deltas 3 and 4, while one of 0 and 4 gives just the length 4.
  // Snapping first keeps noise in a coordinate from making a straight line oblique.
  const bool isOblique = onSheet && !GetSelectionIsoDimensioning(m_geometry) &&
                         KQxMeasureRecord::Snapped(span.x) != 0 && KQxMeasureRecord::Snapped(span.y) != 0;
  SetLength(kMeasureLength, span.length(), isOblique ? Key::kMinDistance : Key::kLength);
  if (isOblique) m_record.SetCoordinates(Key::kMinDeltaX, {std::abs(span.x), std::abs(span.y), 0}, 2);
}

void KQxMeasurement::Describer::DescribeArc(const OgmCurve3d& curve) {
  const auto* const arc = curve.as<OgmCircArc3d>();
  if (!arc) return;
  // A full circle is shown by its diameter, and an open arc keeps the preference that the record
  // has.
  if (arc->isClosed()) m_record.preferredKey = Key::kDiameter;
  const double sweep = arc->endAng() - arc->startAng();
  if (m_owner.m_type == EMeasureType::kAngle) {
    m_record.name = kMeasureAngle.Text();
    // When an angle is asked for, the sweep is only the main value. The entry among the results is
    // made below, for the automatic type.
    m_record.value = sweep;
  }
  if (!IsAutomatic()) return;
  SetLength(kMeasureLength, arc->length());
  SetRadius(Key::kRadius, Key::kDiameter, arc->radius());
  SetCenter(arc->center());
  m_record.results[Key::kAngle] = sweep;
  // The pair collapses to its first point, so it spans no distance for a length that runs along a
  // curve.
  m_owner.m_points.second = m_owner.m_points.first;
}

void KQxMeasurement::Describer::DescribeEllipse(const OgmCurve3d& curve) {
  m_record.noPrimaryValue = !IsAutomatic();
  const auto* const arc = curve.as<OgmEllipArc3d>();
  if (!arc || !IsAutomatic()) return;
  SetLength(kMeasureLength, arc->length() / m_record.scale);
  // The larger radius is entered as the major one, whichever of the two the curve itself calls
  // major.
  SetRadius(Key::kMajorRadius, Key::kMajorDiameter, std::max(arc->majorRadius(), arc->minorRadius()));
  SetRadius(Key::kMinorRadius, Key::kMinorDiameter, std::min(arc->majorRadius(), arc->minorRadius()));
  SetCenter(arc->center());
  m_owner.m_points.second = m_owner.m_points.first;
}

void KQxMeasurement::Describer::DescribeArcRadius(const OgmCurve3d& curve) {
  m_record.noPrimaryValue = !curve.hasStartPoint() || !curve.hasEndPoint();
  if (m_record.noPrimaryValue) return;
  // Set before the type is checked, so the other measure types get these ends too.
  m_owner.m_points = {curve.startPoint(), curve.endPoint()};
  if (!IsAutomatic()) return;
  // The subtype changes only the name. The value is the length of the line in both cases and goes
  // under the key for length.
  SetLength(m_geometry.GetSubType() == Sub::kCircleRadius ? kMeasureDiameter : kMeasureRadius, curve.length());
}

void KQxMeasurement::Describer::DescribeFreeCurve(const OgmCurve3d& curve) {
  m_record.noPrimaryValue = !IsAutomatic();
  // The other types get no value from a free curve, and the owner's points are then left alone.
  if (!IsAutomatic()) return;
  SetLength(kMeasureLength, curve.length());
  m_owner.m_points.second = m_owner.m_points.first;
}

void KQxMeasurement::Describer::DescribeSurface() {
  auto surface = m_geometry.MakeSurface();
  // The surface may be null. It is passed on as it is, and the casts in the methods below turn
  // null into null, so the values that need no surface are still entered.
  if (surface) surface->transformBy(m_owner.m_toReported);
  switch (m_geometry.GetSubType()) {
    case Sub::kWorkPlane:
    case Sub::kFaceNormalPlane:
      // A plane without bounds has neither perimeter nor area.
      m_record.results[Key::kInfinite] = KQxMeasureRecord::kMarker;
      return;
    case Sub::kPlanarFace:
      // The perimeter goes first, so that the area ends up as the main value.
      DescribeLoop();
      return DescribeArea();
    case Sub::kCylinder:
      return DescribeCylinder(surface.get());
    case Sub::kCone:
      return DescribeCone(surface.get());
    case Sub::kSphere:
      return DescribeSphere(surface.get());
    case Sub::kTorus:
    case Sub::kFreeFormSurface:
      return DescribeTorus(surface.get());
    default:
      return;
  }
}

void KQxMeasurement::Describer::DescribeLoop() {
  const double all = m_geometry.MakeValue(KQxGeometry::EValue::kAllLoops);
  if (m_geometry.Is(Main::kLoop)) return SetMainValue(kMeasureLength, Key::kLength, all);
  const double outer = m_geometry.MakeValue(KQxGeometry::EValue::kOuterLoop);
  // For a plate with an outer edge of 40 and a hole of 12, all loops give 52 and both values are
  // entered, with 40 as the main one. Without a hole the two are equal and only the outer loop is
  // entered. Without an outer loop only the total is.
  if (outer == 0 || outer != all) SetMainValue(kMeasurePerimeter, Key::kAllLoops, all);
  if (outer != 0) SetMainValue(kMeasurePerimeter, Key::kOuterLoop, outer);
}

void KQxMeasurement::Describer::DescribeArea() {
  SetMainValue(kMeasureArea, Key::kArea, m_geometry.MakeValue(KQxGeometry::EValue::kOwn));
}

void KQxMeasurement::Describer::DescribeCylinder(const OgmSurface* surface) {
  // The order matters: perimeter, then area, then for the automatic type the radius, each
  // replacing the main value before it.
  DescribeLoop();
  DescribeArea();
  m_record.noPrimaryValue = !IsAutomatic();
  const auto* const cylinder = dynamic_cast<const OgmConicalSurface*>(surface);
  if (!cylinder || !IsAutomatic()) return;

  // Only a face can be less than the whole way round.
  const auto* const face = SelectionCast<VYxFaceSelection>(m_geometry.GetSelection());
  if (!face || oqx::get_all_edges(face->Face()).size() < kEdgesOfOpenCylinder) m_record.preferredKey = Key::kDiameter;
  SetMainValue(kMeasureRadius, Key::kRadius, cylinder->majorRadius());
  SetRadius(Key::kRadius, Key::kDiameter, cylinder->majorRadius());
}

void KQxMeasurement::Describer::DescribeCone(const OgmSurface* surface) {
  DescribeArea();
  // For the automatic type a cone gives its area but no primary value. For the other types the
  // half angle takes the place of the area as the main value.
  m_record.noPrimaryValue = IsAutomatic();
  const auto* const cone = dynamic_cast<const OgmConicalSurface*>(surface);
  if (cone && !IsAutomatic()) SetMainValue(kMeasureAngle, Key::kAngle, std::abs(cone->halfAngle()));
}

// The area stays the main value, because the radius and centre are entered only among the results.
void KQxMeasurement::Describer::DescribeSphere(const OgmSurface* surface) {
  DescribeArea();
  const auto* const sphere = dynamic_cast<const OgmSphere*>(surface);
  if (!sphere) return;
  SetRadius(Key::kRadius, Key::kDiameter, sphere->radius());
  SetCenter(sphere->center());
}

void KQxMeasurement::Describer::DescribeTorus(const OgmSurface* surface) {
  DescribeArea();
  // Free-form surfaces come here as well. They fail the cast below and keep just their area.
  m_record.noPrimaryValue = true;
  const auto* const torus = dynamic_cast<const OgmTorus*>(surface);
  if (!torus || !IsAutomatic()) return;
  SetRadius(Key::kMajorRadius, Key::kMajorDiameter, torus->majorRadius());
  SetRadius(Key::kMinorRadius, Key::kMinorDiameter, torus->minorRadius());
  SetCenter(torus->center());
}

void KQxMeasurement::Describer::DescribeComponent() {
  // Stays empty when the selection has no scene path. There is then no component, and the values
  // come from an empty state.
  WNxOccurrencePath occurrence;
  if (const auto* const path = m_geometry.GetSelection()->HierPath<GJxScenePath>()) {
    KQxPathUtil::PathToPath(*path, occurrence);
  }
  const OQxMassPropState state = occurrence.GetComponent() ? GetMassProperties(occurrence) : OQxMassPropState();
  // On a sheet only the first two coordinates are entered.
  m_record.SetCoordinates(Key::kCenterOfVolumeX, m_owner.m_toReported * state.CenterOfVolume(),
                          m_owner.m_sheetMode ? 2 : 3);
  // Volume and mass go straight into the results, so a component sets neither a name nor a main
  // value.
  m_record.results[Key::kVolume] = state.Volume();
  m_record.results[Key::kMass] = state.Mass() * kKilogramsPerGram;
}
