/*
 * Lets an entity of an underlay carry an origin, and builds the joint selection on top of that.
 * The base sorts the entity into a point or a kind of curve, finds a direction for it and draws
 * the geometry, snap points and glyph. The joint adds conversion to and from stored targets, names
 * for the kinds of point, and an arrow. For an underlay in an assembly, the joint also uses a
 * glyph of its own, which keeps its x axis in the underlay's coordinates so that the axis turns
 * with the underlay.
 */
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"

#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Underlays/WNxNZxJointOriginPlwnObject.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

using namespace KQxPlwnUnderlayUtil;

// Targets that hold this object type, in parts and assemblies, are rebuilt by the joint's own
// function; `OnTarget` there creates an object of that class.
const NZxSelectionGenerator jointOrigins{OZxDocument::kPart | OZxDocument::kAssembly,
                                         {WNxNZxJointOriginPlwnObject::kType},
                                         KQxJointPlwnEntityNodeSelection::GenerateFromTarget};

/// Where on a curve a point lies: at an end of an open one, the middle of a segment, or the centre of an arc.
std::optional<KQxMeasureableSelection::ECurveSubType> PlaceOn(const OgmCurve3d& curve, const OgmPoint3d& point) {
  using enum KQxMeasureableSelection::ECurveSubType;
  // Places are matched within the tolerance shared by origin selections, not exactly.
  const auto isAt = [&](const OgmPoint3d& place) { return place.isEqualTo(point, KQxOriginSelectionInterface::Tol()); };
  // A closed curve has no ends to pick, so the point where it starts and finishes must not pass
  // for a vertex.
  if (!curve.isClosed()) {
    const OgmInterval range = curve.getInterval();
    if (isAt(curve.evalPoint(range.lowerBound())) || isAt(curve.evalPoint(range.upperBound()))) return kVertex;
    // Halfway through the parameter range is halfway along a straight segment, which does not hold
    // for curves in general. From (0, 0) to (10, 0) over the range 0 to 1, the parameter 0.5 gives
    // (5, 0).
    if (curve.as<OgmLineSeg3d>() && isAt(curve.evalPoint((range.lowerBound() + range.upperBound()) * 0.5)))
      return kMidpoint;
  }
  // Asked of open and closed arcs alike, but after the ends, so an end wins if both would match.
  if (const auto* const arc = curve.as<OgmArc3d>(); arc && isAt(arc->center())) return kCenterPoint;
  return std::nullopt;
}

}  // namespace

// The origin.

KQxOriginPlwnEntityNodeSelectionBase::KQxOriginPlwnEntityNodeSelectionBase(const ZObRef<KQxPlwnEntityNode>& node,
                                                                           const Item& item, const GJxScenePath& path,
                                                                           const OgmPoint3d& pickPoint,
                                                                           const KQxOriginPlacement& placement)
    : KQxPlwnEntityNodeSelectionBase(node, item, item, path, pickPoint) {
  // The placement must come before the types, because `SetTypes` asks whether there is an axis
  // point.
  Place(placement);
  // An override in a derived class would not run during construction; the qualified name makes
  // plain which version does.
  KQxOriginPlwnEntityNodeSelectionBase::SetTypes();
  SetSnapCollector(std::make_unique<KQxSnapPointsCollector>(*this, *this));
}

void KQxOriginPlwnEntityNodeSelectionBase::SetTypes() {
  using enum ECurveSubType;
  const auto entity = MakeOgmEntity(KQxSpace::kLocal);
  // Without an entity the types stay as they were.
  if (!entity) return;
  if (entity->as<OgmPosition3d>()) return StoreTypes(EMainType::kPoint, kNone, GeomEnum::kPoint3);
  const auto* const curve = entity->as<OgmCurve3d>();
  if (!curve) return;
  // With an axis point the selection stands for a point on the curve and not for the curve. If the
  // point lies at no known place, the subtype is left untouched.
  if (HasAxisPoint()) {
    SetMainType(EMainType::kPoint);
    SetRdSubType(GeomEnum::kPoint3);
    if (const auto place = PlaceOn(*curve, AxisPoint())) SetSubType(*place);
    return;
  }
  // Set ahead of the tests, so that a curve of another kind, such as a spline, still counts as a
  // curve.
  SetMainType(EMainType::kCurve);
  if (curve->as<OgmLineSeg3d>()) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (curve->as<OgmCircArc3d>()) {
    StoreTypes(EMainType::kCurve, kCircle, GeomEnum::kCircle3);
  } else if (curve->as<OgmEllipArc3d>()) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  }
}

OgmVector3d KQxOriginPlwnEntityNodeSelectionBase::Direction() const {
  // Not normalised: an origin at (1, 0, 0) and an axis point at (1, 0, 5) give (0, 0, 5).
  if (HasAxisPoint()) return AxisPoint() - Origin();
  const auto entity = MakeOgmEntity(KQxSpace::kLocal);
  OgmVector3d direction;
  if (entity) {
    WNxPlwnUnderlayUtil::GetPlwnEntityDirection(GetGenerator(), *entity, IsUseBasePlaneNormalAsDirection(),
                                                direction);
  }
  return direction;
}

OgmMatrix3d KQxOriginPlwnEntityNodeSelectionBase::GetPlwnUnderlayTransform() const {
  const auto generator = GetGenerator();
  const auto transform = generator ? generator->GetTransform() : nullptr;
  // The default matrix stands in when there is no generator or no transform, so callers need no
  // test.
  return transform ? transform->GetTransform() : OgmMatrix3d();
}

void KQxOriginPlwnEntityNodeSelectionBase::Draw(GJxGraphicsContext& context, bool highlight) {
  if (IsDrawNothing()) return;
  // Drawn before the scope below is opened, since the base class draws the geometry by its own
  // means.
  if (IsDrawGeometry()) KQxPlwnEntityNodeSelectionBase::Draw(context, highlight);
  HWxDrawTarget& target = context.GetDrawTarget();
  // The snap points and the glyph are given in local coordinates and need the net transform to
  // land on the entity.
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  if (IsDrawSnapPoints()) DrawSnapPoints(target);
  DrawGlyph(target);
}

// The glyph.

void KQxJointPlwnEntityOriginGlyph::SetXAxis(const OgmVector3d& axis) {
  // Once a transform is captured, the axis is stored relative to the underlay; until then it is
  // stored as given.
  KQxJointOriginGlyph::SetXAxis(m_captured ? m_capturedInverse * axis : axis);
}

OgmVector3d KQxJointPlwnEntityOriginGlyph::GetXAxis() const {
  const OgmVector3d stored = KQxJointOriginGlyph::GetXAxis();
  // The present transform is applied to the stored axis. If (1, 0, 0) was stored under an identity
  // transform and the underlay has since turned by 90 degrees about z, the result is (0, 1, 0).
  return m_captured ? m_owner->GetPlwnUnderlayTransform() * stored : stored;
}

OgmVector3d KQxJointPlwnEntityOriginGlyph::GetDefaultXAxis(const OgmVector3d& zAxis, const OgmTol& tol) const {
  if (const auto generator = m_owner->GetGenerator())
    return WNxJointOriginComposer::GetDefaultXAxisFromPlwnUnderlayCoord(generator, zAxis, tol);
  return WNxJointOriginComposer::GetDefaultXAxisFromCompCoord(zAxis, tol);
}

void KQxJointPlwnEntityOriginGlyph::CaptureUnderlayTransform() {
  // An axis that is already stored is not converted; from here on it is read as being in the
  // underlay's coordinates.
  m_captured = true;
  m_capturedInverse = m_owner->GetPlwnUnderlayTransform().inverse();
}

// The joint.

KQxJointPlwnEntityNodeSelection::KQxJointPlwnEntityNodeSelection(const ZObRef<KQxPlwnEntityNode>& node,
                                                                 const Item& item, const GJxScenePath& path,
                                                                 const OgmPoint3d& pickPoint,
                                                                 const KQxOriginPlacement& placement,
                                                                 GJxMarkerStyle::EMarkerStyle markerStyle)
    : KQxOriginPlwnEntityNodeSelectionBase(node, item, path, pickPoint, placement),
      m_underlayInverse(GetPlwnUnderlayTransform().inverse()),
      m_onAssemblyUnderlay(IsAssemblyPlwnUnderlayScenePath(path)),
      m_markerStyle(markerStyle) {
  // The glyph refers back to this selection for the generator and the current transform, so it
  // must not outlive it.
  if (m_onAssemblyUnderlay) SetOriginGlyph(std::make_unique<KQxJointPlwnEntityOriginGlyph>(*this));
}

KQxJointPlwnEntityOriginGlyph* KQxJointPlwnEntityNodeSelection::UnderlayGlyph() const {
  // Null tells callers to fall back on the general joint behaviour; that includes an assembly
  // underlay whose glyph is of another class.
  return m_onAssemblyUnderlay ? dynamic_cast<KQxJointPlwnEntityOriginGlyph*>(&OriginGlyph()) : nullptr;
}

SmartPtr<HBxSelection> KQxJointPlwnEntityNodeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto* const object = dynamic_cast<const WNxNZxJointOriginPlwnObject*>(target.WNxObj());
  const auto generator = object ? object->GetGenerator() : nullptr;
  // An underlay object without a geometry path names no entity, so nothing can be selected from
  // it.
  if (!generator || object->GetGeomPath().empty()) return nullptr;
  const auto node = GJxSceneTagMap::Get().GetScene<KQxPlwnEntityNode>(generator);
  if (!node) return nullptr;
  GJxScenePath path(target.Path());
  // The stored path does not include the underlay's node, which the selection's scene path needs
  // at its end.
  path.Push(node);
  const Item item = GetDisplayListItem(generator, object->GetGeomPath()).item;
  if (!item) return nullptr;
  const WNxJointOriginData& origin = object->JointOrigin();
  // The constructor requires a pick point, so a missing one is replaced by a default. The stored
  // points are then set only where the target has them.
  auto selection = MakeSmart<KQxJointPlwnEntityNodeSelection>(node, item, path, origin.pickPoint.value_or(OgmPoint3d()),
                                                              KQxOriginPlacement{}, GJxMarkerStyle::kPlus);
  if (origin.pickPoint) selection->SetPickPoint(*origin.pickPoint);
  if (origin.axisPoint) selection->SetAxisPoint(*origin.axisPoint);
  return selection;
}

NZxPathedObject KQxJointPlwnEntityNodeSelection::OnTarget() const {
  const auto generator = GetGenerator();
  if (!generator) return {};
  NZxPath path;
  if (!GetPath().IsEmpty()) GetPath().ConvertTo(path);
  auto object = MakeSmart<WNxNZxJointOriginPlwnObject>(generator, GetGeomPath());
  // The pick point goes out as its getter gives it, which for an assembly underlay means after
  // `Moved()` is applied.
  if (HasPickPoint()) object->SetPickPoint(PickPoint());
  if (HasAxisPoint()) object->SetAxisPoint(AxisPoint());
  return {std::move(path), std::move(object)};
}

std::u16string KQxJointPlwnEntityNodeSelection::GetTypeName() const {
  using enum ECurveSubType;
  // Only points have names of their own by place. An axis point in the middle of a segment gets
  // the midpoint name, while a point with the subtype `kNone` gets the general one.
  if (GetMainType() != EMainType::kPoint) return GetTypeNameString(kJointPlwnEntitySelectionName);
  switch (GetSubType()) {
    case kSketchPoint:
      return GetTypeNameString(kJointPlwnPointSelectionName);
    case kVertex:
      return GetTypeNameString(kJointPlwnEndPointSelectionName);
    case kMidpoint:
      return GetTypeNameString(kJointPlwnMidPointSelectionName);
    case kCenterPoint:
      return GetTypeNameString(kJointPlwnCenterPointSelectionName);
    default:
      return GetTypeNameString(kJointPlwnEntitySelectionName);
  }
}

bool KQxJointPlwnEntityNodeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const joint = SelectionCast<KQxJointPlwnEntityNodeSelection>(&other);
  if (!joint) return false;
  // The joint data is compared only while neither side is selected; once either is, the base
  // comparison alone decides.
  if (!GetIsSelected() && !joint->GetIsSelected() && !KQxJointSelectionInterface::IsEqual(*joint)) return false;
  return GJxSelection::IsEqual(other);
}

OgmVector3d KQxJointPlwnEntityNodeSelection::Direction() const {
  // The mid-plane comes first, then the axis point, and the entity's own direction is used only
  // when both are absent.
  if (HasMidPlane()) return MidPlaneNormal();
  if (!HasAxisPoint()) return KQxOriginPlwnEntityNodeSelectionBase::Direction();
  return DirectionToAxisPoint();
}

OgmPoint3d KQxJointPlwnEntityNodeSelection::PickPoint() const {
  const OgmPoint3d stored = KQxJointSelectionInterface::PickPoint();
  // The stored point is left unchanged and moved anew at each call, so it follows the underlay
  // without being updated.
  return m_onAssemblyUnderlay ? Moved() * stored : stored;
}

OgmPoint3d KQxJointPlwnEntityNodeSelection::OffsetPoint() const {
  const OgmPoint3d stored = KQxJointSelectionInterface::OffsetPoint();
  return m_onAssemblyUnderlay ? Moved() * stored : stored;
}

OgmVector3d KQxJointPlwnEntityNodeSelection::OriginGlyphXAxis() const {
  KQxJointPlwnEntityOriginGlyph* const glyph = UnderlayGlyph();
  if (!glyph) return KQxJointSelectionInterface::OriginGlyphXAxis();
  // Renewing the capture leaves the stored axis alone, so the getter still turns it by the
  // underlay's current transform.
  glyph->CaptureUnderlayTransform();
  return glyph->GetXAxis();
}

void KQxJointPlwnEntityNodeSelection::UpdateOriginGlyphXAxis(const OgmVector3d& axis) {
  KQxJointPlwnEntityOriginGlyph* const glyph = UnderlayGlyph();
  if (!glyph) return KQxJointSelectionInterface::UpdateOriginGlyphXAxis(axis);
  // With an offset the general joint state receives the axis too, in the coordinates in which it
  // was given.
  if (HasOffset()) KQxJointSelectionInterface::UpdateOriginGlyphXAxis(axis);
  // Taken first, so that the axis is kept in the underlay's coordinates as they are now.
  glyph->CaptureUnderlayTransform();
  glyph->SetXAxis(axis);
}

void KQxJointPlwnEntityNodeSelection::DrawGlyph(HWxDrawTarget& target) {
  const OgmVector3d direction = Direction();
  // Without a usable direction neither the glyph nor the arrow can be oriented, so nothing is
  // drawn.
  if (direction.isZeroLength(Tol())) return;
  if (IsDrawOriginGlyph()) DrawOriginGlyph(target, direction);
  if (IsDrawOriginPoint()) DrawOriginPoint(target);
  const auto entity = MakeOgmEntity(KQxSpace::kLocal);
  if (!entity) return;
  const auto* const point = entity->as<OgmPosition3d>();
  // The axis point takes precedence over the entity's own position. The condition also ensures
  // that `point` is not null when it is read.
  if (HasAxisPoint() || point) DrawPointMarker(target, HasAxisPoint() ? AxisPoint() : point->point3d());
  if (IsDrawArrow()) DrawArrow(target, direction);
}

void KQxJointPlwnEntityNodeSelection::DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const {
  const auto entity = MakeOgmEntity(KQxSpace::kLocal);
  if (!entity) return;
  OgmPoint3d anchor;
  if (HasAxisPoint()) {
    anchor = AxisPoint();
  } else if (const auto* const point = entity->as<OgmPosition3d>()) {
    anchor = point->point3d();
  } else if (const auto* const line = entity->as<OgmLineSeg3d>()) {
    const OgmVector3d along = (line->endPoint() - line->startPoint()).normal();
    // The arrow starts at the end it points away from. For a segment from (0, 0, 0) to (10, 0, 0),
    // the direction (1, 0, 0) picks the far end and (-1, 0, 0) the start; a direction across the
    // segment also picks the start.
    anchor = along.isEqualTo(direction.normal()) ? line->endPoint() : line->startPoint();
  } else if (const auto* const arc = entity->as<OgmArc3d>()) {
    anchor = arc->center();
  }
  // A curve that is neither a segment nor an arc leaves the anchor at its default point.
  DrawJointOriginArrow(target, anchor, direction);
}
