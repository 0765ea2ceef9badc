/*
 * Turns a picked face, with an optional pick point and axis point, into a selection that can be
 * named, compared, drawn and stored as the place of an origin. Much of the work lies in finding a
 * direction: from the two points, from the plane or axis of the face, or by convention where the
 * face offers none. The derived classes vary that choice, the snap collector, the fill and the
 * glyph, while Draw keeps one sequence for them. The joint class also carries its origin data to
 * and from the stored target.
 */
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"

#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"
#include "src/Scene/Selections/Joints/KQxOriginSelectionMessages.h"

namespace {

// Ties joint origin objects of the face type, in parts and assemblies, to the factory of the joint
// class.
const NZxSelectionGenerator generator{OZxDocument::kPart | OZxDocument::kAssembly,
                                      {WNxNZxJointOriginOQxObject::kFaceType},
                                      KQxJointFaceSelection::GenerateFromTarget};

// Spheres and tori are the faces with a centre here. Any other face gives an empty result, so an
// axis point on it is not classed as a centre.
std::optional<OgmPoint3d> CenterOf(const OQxFACE& face) {
  if (const auto sphere = oqx::get_def_sphere(face)) return sphere->center;
  const auto torus = oqx::get_def_torus(face);
  return torus ? std::optional(torus->center) : std::nullopt;
}

}  // namespace

KQxOriginFaceSelectionBase::KQxOriginFaceSelectionBase(const VYxEntityPick& pick, const KQxOriginPlacement& placement)
    : VYxFaceSelectionBase(pick) {
  // SetTypes reads the axis point, so the placement must already be in.
  Place(placement);
  KQxOriginFaceSelectionBase::SetTypes();
  SetSnapCollector(std::make_unique<KQxSnapPointsCollector>(*this, *this));
}

void KQxOriginFaceSelectionBase::SetTypes() {
  if (!HasAxisPoint()) {
    // An elliptical cone measures as a plain cone; other surfaces keep their own type.
    return SetSurfaceTypes(GetGeomType() == EGeomType::kEllipticalCone ? EGeomType::kCone : GetGeomType());
  }
  SetMainType(EMainType::kPoint);
  SetRdSubType(GeomEnum::kPoint3);
  const auto center = CenterOf(Face());
  // An axis point away from the centre still measures as a point, but its subtype is left alone.
  if (center && center->isEqualTo(AxisPoint(), Tol())) SetSubType(ECurveSubType::kCenterPoint);
}

std::u16string KQxOriginFaceSelectionBase::NameAmong(HBxResTypeBase face, HBxResTypeBase center) const {
  // Both types are tested, so a point that is not the centre takes the name of the face.
  const bool isCenter = GetMainType() == EMainType::kPoint && GetSubType() == ECurveSubType::kCenterPoint;
  return GetTypeNameString(isCenter ? center : face);
}

// Tries the normal first, then the axis of revolution. Callers must be ready for a zero vector,
// which comes back when the face has neither.
OgmVector3d KQxOriginFaceSelectionBase::FaceDirection() const {
  if (const auto normal = GetNormal()) return *normal;
  if (!IsFaceOfRevolution()) return {};

  // The kind of snap point under the pick tells which end of the axis was chosen.
  const KQxOrigin::EPointSubType snapped = FacePickPointSubType();
  const auto axis = GetAxis() ? GetAxis() : oqx::get_face_axis(Face());
  if (!axis) return {};
  // At the start end the axis runs into the face, so it is turned round. With an axis along
  // (0,0,1), a pick at the cone start gives (0,0,-1), and a pick of another kind gives (0,0,1).
  return snapped == KQxOrigin::kConeStart || snapped == KQxOrigin::kBoxConeStart ? -axis->direction : axis->direction;
}

OgmVector3d KQxOriginFaceSelectionBase::Direction() const {
  // Both points are needed for the difference, which is not normalised: origin (1,0,0) and axis
  // point (1,0,5) give (0,0,5).
  if (HasAxisPoint() && HasOrigin()) return AxisPoint() - Origin();
  return GetGeomType() == EGeomType::kSphere ? ArbitraryDirection() : FaceDirection();
}

SmartPtr<HBxSelection> KQxOriginFaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return MakeFromTarget<KQxOriginFaceSelection>(target);
}

std::u16string KQxOriginFaceSelection::GetTypeName() const {
  return NameAmong(kOriginFaceSelectionName, kOriginFaceCenterSelectionName);
}

bool KQxOriginFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<KQxOriginFaceSelection>(other);
  return same && HasSameOrigin(*same);
}

void KQxOriginFaceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (IsDrawNothing() || !GetBodyNode()) return;
  // The shaded style stays in force until Draw returns, so it covers the glyph as well as the
  // face.
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  if (IsDrawGeometry()) DrawGeometry(context);
  if (IsDrawSnapPoints()) DrawSnapPoints(context.GetDrawTarget());

  const KQxConfigureHighlightOption glyph(context, *this, KQxHighlightType::kOriginGlyph);
  DrawGlyph(context.GetDrawTarget());
}

void KQxOriginFaceSelection::DrawGeometry(GJxGraphicsContext& context) const {
  // The fill is optional and the tweak and joint classes turn it off. The outline below is drawn
  // in either case, with fills disabled so that it does not cover the face again.
  if (IsDrawFace()) BodyGraphics()->DrawFace(Currency(), context);
  const KQxSelectionColorSwitch color(&context.GetDrawTarget(), KQxHighlightUtil::SubObjectColor(*this));
  DrawFaces(context, {&Currency(), 1}, {.fills = false});
}

// The glyph and the origin point need an origin, but the axis point is marked even without one.
void KQxOriginFaceSelection::DrawGlyph(HWxDrawTarget& target) {
  if (IsDrawOriginGlyph() && HasOrigin()) DrawOriginGlyph(target, Direction());
  if (HasAxisPoint()) DrawPointMarker(target, AxisPoint());
  if (IsDrawOriginPoint() && HasOrigin()) DrawOriginPoint(target);
}

KQxDirectFaceSelection::KQxDirectFaceSelection(const VYxEntityPick& pick, const KQxOriginPlacement& placement)
    : KQxOriginFaceSelection(pick, placement) {
  // Replaces the collector that the base constructor has just installed. It belongs in the
  // constructor body, after the base is complete.
  SetSnapCollector(std::make_unique<KQxDirectSnapPointsCollector>(*this, *this));
}

SmartPtr<HBxSelection> KQxDirectFaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return MakeFromTarget<KQxDirectFaceSelection>(target);
}

std::u16string KQxDirectFaceSelection::GetTypeName() const {
  return NameAmong(kDirectFaceSelectionName, kDirectFaceCenterSelectionName);
}

OgmVector3d KQxDirectFaceSelection::Direction() const {
  // A spline surface takes the conventional axis even when an origin and an axis point are
  // present.
  return GetGeomType() == EGeomType::kSplineSurface ? ArbitraryDirection() : KQxOriginFaceSelection::Direction();
}

SmartPtr<HBxSelection> KQxTweakFaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return MakeFromTarget<KQxTweakFaceSelection>(target);
}

std::u16string KQxTweakFaceSelection::GetTypeName() const {
  return NameAmong(kTweakFaceSelectionName, kTweakFaceCenterSelectionName);
}

SmartPtr<HBxSelection> KQxJointFaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto selection = MakeFromTarget<KQxJointFaceSelection>(target);
  // The factory first makes a selection of the bare face; the joint's points and offsets are then
  // taken from the same target, if there is a selection to receive them.
  if (selection) selection->TakeJointOrigin(target, selection->GetPath());
  return selection;
}

NZxPathedObject KQxJointFaceSelection::OnTarget() const {
  const NZxPathedObject face = KQxOriginFaceSelection::OnTarget();
  // Without a face target there is nothing to attach the joint origin to, and OQxObj below would
  // be called on null.
  if (face.IsNull()) return {};
  return {face.Path(), MakeSmart<WNxNZxJointOriginOQxObject>(face.OQxObj()->DualCurrency(), GetJointOrigin())};
}

std::u16string KQxJointFaceSelection::GetTypeName() const {
  return NameAmong(kJointFaceSelectionName, kJointFaceCenterSelectionName);
}

bool KQxJointFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<KQxJointFaceSelection>(other);
  // While neither side is selected the joint data must match too, so two candidates on one face
  // with different offsets stay distinct.
  return same && (GetIsSelected() || same->GetIsSelected() || KQxJointSelectionInterface::IsEqual(*same));
}

// An axis point comes first, then a mid plane, then the face's own direction. A sphere has none,
// so it borrows the normal of its first circular edge. Failing that, it takes the z axis while the
// origin glyph is drawn and the x axis otherwise.
OgmVector3d KQxJointFaceSelection::Direction() const {
  if (HasAxisPoint()) return DirectionToAxisPoint();
  if (HasMidPlane()) return MidPlaneNormal();
  if (GetGeomType() != EGeomType::kSphere) return FaceDirection();
  if (const auto rim = oqx::get_def_ellipse(GetZDirectionDependingEdge())) return rim->normal;
  return IsDrawOriginGlyph() ? OgmVector3d::kZAxis : OgmVector3d::kXAxis;
}

OQxEDGE KQxJointFaceSelection::GetZDirectionDependingEdge() const {
  return GetGeomType() == EGeomType::kSphere ? SnapCollector()->FirstCircularEdge() : OQxEDGE();
}

void KQxJointFaceSelection::DrawGlyph(HWxDrawTarget& target) {
  if (DrawJointOrigin(target, GetBoundingBox()) && IsDrawArrow()) DrawArrow(target, Direction());
}

void KQxJointFaceSelection::DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const {
  const OQxFACE face = Face();
  // A planar face gets its arrow at the centroid. If no centroid can be found, control goes on to
  // the axis test below.
  if (const auto centroid = IsPlanarFace() ? oqx::planar_face_property(face) : std::nullopt) {
    return DrawJointOriginArrow(target, *centroid, direction, KQxArrowBase::kCross);
  }
  // From here on the axis of the face sets both the dashed line and the arrow; a face without an
  // axis gets neither.
  const auto axis = oqx::get_face_axis(face);
  if (!axis) return;

  OgmLineSeg3d extent = GetAxisExtent(axis->point, axis->direction, GetBoundingBox());
  if (const auto sphere = oqx::get_def_sphere(face)) {
    // For a sphere the line is the exact diameter and not the extent of the bounding box. Centre
    // (0,0,0), radius 5 and axis (0,0,1) give (0,0,-5) to (0,0,5).
    extent.set(sphere->center - axis->direction * sphere->radius, sphere->center + axis->direction * sphere->radius);
  }
  DrawJointDashedLine(target, extent.startPoint(), extent.endPoint());
  DrawJointOriginArrow(target, extent.endPoint(), axis->direction);
}
