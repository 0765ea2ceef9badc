#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"

namespace {

/// By how much of its half size the mid plane is drawn larger than what it covers.
constexpr double kMidPlaneMargin = 0.1;

/// Where a line, seen along `view`, meets a circle: on the arc rather than off it, ahead rather than behind, and then
/// the nearer.
std::optional<OgmPoint3d> MeetArc(const OgmLine3d& line, const OgmCircArc3d& arc, const OgmVector3d& view,
                                  const OgmTol& tol) {
  const auto crossings = line.projIntersectWith(arc.fullCircle(), view, tol);
  if (crossings.empty()) return std::nullopt;
  const auto rank = [&](const OgmCurveApproach& crossing) {
    const double along = crossing.onThis.param;
    return std::tuple(!arc.isOn(crossing.onOther.point, tol), along <= tol.equalPoint(), std::abs(along));
  };
  return std::ranges::min(crossings, {}, rank).onThis.point;
}

std::optional<OgmPoint3d> Meet(const OgmLine3d& line, const OgmEntity3d& geometry, const OgmVector3d& view,
                               const OgmTol& tol) {
  if (const auto* const plane = geometry.as<OgmPlane>()) return plane->intersectWith(line, tol);
  if (const auto* const arc = geometry.as<OgmCircArc3d>()) return MeetArc(line, *arc, view, tol);
  if (const auto* const segment = geometry.as<OgmLineSeg3d>()) {
    const auto crossings = line.projIntersectWith(segment->getLine(), view, tol);
    if (!crossings.empty()) return crossings.front().onThis.point;
  }
  return std::nullopt;
}

/// The shadow of a box on a plane, in the plane's own coordinates.
BBox BBoxToPlane(const BBox& box, const OgmPlane& plane) {
  BBox shadow = (box.IsEmpty() ? BBox(OgmPoint3d()) : box).Transformed(OgmMatrix3d::worldToPlane(plane));
  shadow.min.z = shadow.max.z = 0;
  return shadow;
}

BBox RescaleBoundingBox(const BBox& box, double factor) {
  const OgmVector3d margin = box.Diagonal() * (factor / 2);
  return {box.min - margin, box.max + margin};
}

OgmPlane PlaneOf(const OQxFACE& face) { return {oqx::plane_point(face), oqx::plane_normal(face)}; }

/// A face that no body of the component has any more stays as it is held.
OQxFACE FindFace(const OQxDualCurrency& face, const GJxScenePath& path) {
  if (const auto component = path.FindLast<KQxComponentNode>()) {
    for (const auto& body : component->GetBodyNodes()) {
      if (const OQxFACE found = body->ActivateFace(face)) return found;
    }
  }
  return OQxFACE(face.Entity());
}

}  // namespace

OgmPoint3d KQxJointSelectionInterface::Origin() const {
  if (!HasPickPoint()) return {};
  if (m_hasMidPlane) return MidPlanePoint();
  return m_hasOffset ? OffsetPoint() : PickPoint();
}

void KQxJointSelectionInterface::SetPickPoint(const OgmPoint3d& point) {
  KQxOriginSelectionInterface::SetPickPoint(point);
  if (m_hasMidPlane) return ComputeMidPlane();
  ComputeOffsetPoint({kX, kY});
}

void KQxJointSelectionInterface::ResetPickPoint() {
  KQxOriginSelectionInterface::ResetPickPoint();
  if (m_hasMidPlane) return ResetMidPlane();
  if (m_hasOffset) ResetOffset();
}

bool KQxJointSelectionInterface::IsEqual(const KQxOriginSelectionInterface& other) const {
  const auto* const joint = dynamic_cast<const KQxJointSelectionInterface*>(&other);
  if (!joint || !KQxOriginSelectionInterface::IsEqual(other)) return false;
  if (m_hasMidPlane != joint->m_hasMidPlane || m_refFaces != joint->m_refFaces) return false;

  const auto isSame = [](const Offset& a, const Offset& b) {
    return std::abs(a.value - b.value) <= Tol().equalPoint() &&
           (a.reference && b.reference ? a.reference->isEqualTo(*b.reference, Tol()) : a.reference == b.reference);
  };
  return m_hasOffset == joint->m_hasOffset && (!m_hasOffset || std::ranges::equal(m_offsets, joint->m_offsets, isSame));
}

void KQxJointSelectionInterface::SetOffset(EAxis axis, double offset, Compute compute) {
  m_offsets[axis].value = offset;
  m_hasOffset = true;
  if (compute == Compute::kNow) ComputeOffsetPoint({});
}

void KQxJointSelectionInterface::SetRefGeom(EAxis axis, const OgmEntity3d* geometry, Compute compute) {
  m_offsets[axis].reference = geometry ? OgmTransformed(*geometry, NetMatrix().inverse()) : nullptr;
  if (geometry && compute == Compute::kNow) ComputeOffsetPoint({axis});
}

void KQxJointSelectionInterface::ResetOffset() {
  m_hasOffset = false;
  m_offsets = {};
  m_offsetPoint = {};
}

OgmMatrix3d KQxJointSelectionInterface::SettledFrame() {
  const OgmMatrix3d frame = Frame();
  if (NeedResetPickPointDuringOffsetComputation()) KQxOriginSelectionInterface::SetPickPoint(frame.origin());
  return frame;
}

void KQxJointSelectionInterface::ComputeOffsetPoint(std::initializer_list<EAxis> measured) {
  if (!m_hasOffset) return;
  const OgmMatrix3d frame = SettledFrame();
  for (const EAxis axis : measured) {
    if (m_offsets[axis].reference) m_offsets[axis].value = CalculateRefGeomOffset(axis, frame);
  }
  m_offsetPoint = frame * OgmPoint3d(XOffset(), YOffset(), 0);
}

double KQxJointSelectionInterface::CalculateRefGeomOffset(EAxis axis, const OgmMatrix3d& frame) const {
  const OgmLine3d line(frame.origin(), frame.column(axis));
  const auto point = Meet(line, *m_offsets[axis].reference, frame.zAxis(), Tol());
  return point && !point->isEqualTo(frame.origin(), Tol()) ? line.paramOf(*point) : 0;
}

void KQxJointSelectionInterface::RecalculateOffsetValues() {
  if (!m_hasOffset) return;
  const OgmPoint3d local = Frame().inverse() * OffsetPoint();
  m_offsets[kX].value = local.x;
  m_offsets[kY].value = local.y;
}

void KQxJointSelectionInterface::SetRefFaces(const OQxFACE& first, const OQxFACE& second) {
  m_refFaces = {first, second};
  m_hasMidPlane = true;
  ComputeMidPlane();
}

void KQxJointSelectionInterface::ResetMidPlane() {
  m_hasMidPlane = false;
  m_refFaces = {};
  m_midPlane = {};
}

void KQxJointSelectionInterface::ComputeMidPlane() {
  auto [first, second] = m_refFaces;
  if (!oqx::is_PlanarFace(first) || !oqx::is_PlanarFace(second)) return;
  if (!PlaneOf(first).isOn(PickPoint(), Tol())) std::swap(first, second);
  if (!PlaneOf(first).isOn(PickPoint(), Tol())) return;

  m_midPlane =
      WNxJointOriginComposer::CalculateMidplaneBetweenTwoPlanarFaces(
          PlaneOf(first), PlaneOf(second), PickPoint(), oqx::get_centroid_box(first), oqx::get_centroid_box(second))
          .value_or(m_midPlane);
}

void KQxJointSelectionInterface::InitOriginGlyphXAxis(const OgmVector3d& axis) {
  OriginGlyph().SetXAxis(axis);
  ComputeOffsetPoint({kX, kY});
}

void KQxJointSelectionInterface::UpdateOriginGlyphXAxis(const OgmVector3d& axis) {
  OriginGlyph().SetXAxis(axis);
  RecalculateOffsetValues();
}

void KQxJointSelectionInterface::ResetOriginGlyphXAxis() {
  OriginGlyph().ResetXAxis();
  RecalculateOffsetValues();
}

void KQxJointSelectionInterface::ResetOriginGlyphAfterDynamicPreview() {
  JointOriginGlyph().SetRoot(std::nullopt);
  OriginGlyph().ResetXAxis();
}

void KQxJointSelectionInterface::ResetDrawFlags() {
  KQxOriginSelectionInterface::ResetDrawFlags();
  SetFlag(kDrawWaterDrop | kDrawArrow | kDrawMidplane | kDrawOffset | kDrawXOffsetRef | kDrawYOffsetRef, false);
}

void KQxJointSelectionInterface::DrawOriginGlyph(HWxDrawTarget& target, const OgmVector3d& zAxis) {
  using enum KQxOriginGlyph::Shape;
  DrawGlyphAs(IsDrawWaterDrop() ? kWaterDrop : kRing, target, zAxis);
}

void KQxJointSelectionInterface::DrawOriginPoint(HWxDrawTarget& target, const BBox* box) {
  DrawPointMarker(target, Origin());

  const bool isAwayFromPick = HasPickPoint() && !PickPoint().isEqualTo(Origin(), Tol());
  if (IsDrawMidplane() && m_hasMidPlane && box) {
    DrawMidPlane(target, *box);
    if (isAwayFromPick) {
      DrawPointMarker(target, PickPoint());
      DrawJointDashedLine(target, PickPoint(), Origin());
    }
  }
  if (IsDrawOffset() && m_hasOffset && isAwayFromPick) DrawPointMarker(target, PickPoint());
  if (IsDrawXOffsetRef()) DrawOffsetReference(target, kX);
  if (IsDrawYOffsetRef()) DrawOffsetReference(target, kY);
}

void KQxJointSelectionInterface::DrawOffsetReference(HWxDrawTarget& target, EAxis axis) {
  if (!m_offsets[axis].reference) return;
  const OgmMatrix3d frame = SettledFrame();
  const OgmPoint3d reached = frame.origin() + frame.column(axis) * CalculateRefGeomOffset(axis, frame);
  DrawSnapPointMarker(target, reached, CurrentColorScheme().GetHighlightColor());
  DrawJointDashedLine(target, PickPoint(), reached);
}

void KQxJointSelectionInterface::DrawMidPlane(HWxDrawTarget& target, BBox box) const {
  for (const OQxFACE& face : m_refFaces) box.Extend(oqx::get_entity_box(face));
  box.Extend(BBox::Around(SnapPoints()));

  const auto [min, max] = RescaleBoundingBox(BBoxToPlane(box, m_midPlane), kMidPlaneMargin);
  const OgmMatrix3d frame = OgmMatrix3d::planeToWorld(m_midPlane);
  DrawJointMidPlaneQuad(target, std::array{frame * min, frame * OgmPoint3d(max.x, min.y, 0), frame * max,
                                           frame * OgmPoint3d(min.x, max.y, 0)});
}

bool KQxJointSelectionInterface::DrawJointOrigin(HWxDrawTarget& target, const BBox& box) {
  const OgmVector3d direction = Direction();
  if (direction.isZeroLength(Tol())) return false;
  if (IsDrawOriginGlyph()) DrawOriginGlyph(target, direction);
  if (IsDrawOriginPoint()) DrawOriginPoint(target, &box);
  if (HasAxisPoint()) DrawPointMarker(target, AxisPoint());
  return true;
}

WNxJointOriginData KQxJointSelectionInterface::GetJointOrigin() const {
  WNxJointOriginData data{.geomSubType = FacePickPointSubType()};
  if (HasPickPoint()) data.pickPoint = PickPoint();
  if (HasAxisPoint()) data.axisPoint = AxisPoint();
  if (m_hasMidPlane) data.refFaces = {m_refFaces[0], m_refFaces[1]};
  if (m_hasOffset) data.offset = {XOffset(), YOffset()};
  return data;
}

void KQxJointSelectionInterface::SetJointOrigin(const WNxJointOriginData& data, const GJxScenePath& path) {
  // First, since it steers the snap points, on which the direction of the offsets depends.
  SetFacePickPointSubType(data.geomSubType);
  if (data.pickPoint) SetPickPoint(*data.pickPoint);
  if (data.axisPoint) SetAxisPoint(*data.axisPoint);
  if (data.refFaces) SetRefFaces(FindFace((*data.refFaces)[0], path), FindFace((*data.refFaces)[1], path));
  if (!data.offset) return;
  SetXOffset(data.offset->x, Compute::kLater);
  SetYOffset(data.offset->y);
}

void KQxJointSelectionInterface::TakeJointOrigin(const NZxPathedObject& target, const GJxScenePath& path) {
  if (const auto* const stored = dynamic_cast<const WNxNZxJointOriginObjectBase*>(target.Object().Get())) {
    SetJointOrigin(stored->JointOrigin(), path);
  }
}
