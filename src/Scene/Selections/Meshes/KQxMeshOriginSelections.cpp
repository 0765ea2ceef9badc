/*
 * Places origins and joint origins on edges and faces fitted to a mesh body, then names, compares
 * and draws those picks. The constructors of the two base classes store the placement first and
 * then run Init, which classifies the pick, fills in a missing bounding box and attaches the snap
 * point collector. Names and later drawing build on that classification: a pick becomes a point
 * when the placement has a pick point, and otherwise stays an edge or face. Draw sets up the
 * highlight state, draws geometry and snap points, and hands over to a virtual DrawGlyph, which
 * the joint classes replace to add an arrow. Direction links the parts, since both glyphs and
 * arrows are turned by it, and a zero vector means that no direction was found.
 */
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"

#include "host/Kernel/Selection/WNxMeshNZxObject.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

using EGeomType = OQxGeometryType;

/// The name of an origin or joint pick on a mesh edge: by the point of the edge that it stands for, if any.
std::u16string EdgePickTypeName(const KQxMeasureableSelection& pick, HBxResTypeBase vertex, HBxResTypeBase midpoint,
                                HBxResTypeBase centre, HBxResTypeBase edge) {
  using enum KQxMeasureableSelection::ECurveSubType;
  // The subtype counts only for a pick whose main type is a point. Otherwise kNone is switched on,
  // so a circle picked as a whole edge gets the edge name whatever its subtype says. A point that
  // matched no special place gets the edge name too.
  const bool point = pick.GetMainType() == KQxMeasureableSelection::EMainType::kPoint;
  switch (point ? pick.GetSubType() : kNone) {
    case kVertex:
      return vertex.Text();
    case kMidpoint:
      return midpoint.Text();
    case kCenterPoint:
      return centre.Text();
    default:
      return edge.Text();
  }
}

// Spheres are left out on purpose: they have no axis of their own to follow, and the callers treat
// them in a separate branch.
bool IsRound(EGeomType type) {
  using enum OQxGeometryType;
  return type == kCylinder || type == kEllipticalCylinder || type == kCone || type == kEllipticalCone ||
         type == kTorus;
}

/// The two points where the planes across the axis through the far corners of the box cut it; the origin stands for
/// an empty box.
std::pair<OgmPoint3d, OgmPoint3d> AxisCut(const OQxAxis& axis, const BBox& box) {
  // Both box corners are projected onto the axis. With an axis through (0,0,0) along z and a box
  // from (-1,-1,0) to (1,1,5), the results are (0,0,0) and (0,0,5). With the axis along -z they
  // are the same two points in the same order, so the order follows the box and not the axis, and
  // a caller that needs the forward end must compare directions.
  const OgmVector3d unit = axis.direction.normal();
  const OgmPoint3d low = box.IsEmpty() ? OgmPoint3d() : box.min, high = box.IsEmpty() ? OgmPoint3d() : box.max;
  return {axis.point + unit * (low - axis.point).dotProduct(unit), axis.point + unit * (high - axis.point).dotProduct(unit)};
}

}  // namespace

// Edges.

KQxOriginMeshEdgeSelectionBase::KQxOriginMeshEdgeSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                               const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                               double tolerance, const KQxOriginPlacement& placement,
                                                               const BBox& box)
    : KQxMeshEdgeSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box) {
  // The placement has to be in before Init, because SetTypes decides between point and edge by
  // asking for the pick point.
  Place(placement);
  Init();
}

KQxOriginMeshEdgeSelectionBase::KQxOriginMeshEdgeSelectionBase(const ZObRef<GJxMeshBodyNode>& node,
                                                               const OgmCurve3d& curve, const GJxScenePath& path,
                                                               const OgmPoint3d& pickPoint,
                                                               const KQxOriginPlacement& placement, const BBox& box)
    : KQxMeshEdgeSelectionBase(node, curve, path, pickPoint, box) {
  // As above, placement before Init. This variant starts from a ready curve, so no seeds or
  // fitting tolerance are passed on.
  Place(placement);
  Init();
}

void KQxOriginMeshEdgeSelectionBase::Init() {
  RenderUsingTwoPasses(true);
  // This comes before SetTypes, which branches on the geometry type of the edge.
  InitEdgeType();
  // The qualified name fixes the call to this class. Init runs only from the constructors, where
  // an override in a further derived class could not be reached anyway.
  KQxOriginMeshEdgeSelectionBase::SetTypes();
  // The edge of a kept curve is made in the scratch partition, and goes with it.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  // A box given by the caller is kept; only an empty one is measured from the edge. The scratch
  // partition stays active until the end of the function, so it also covers the making of the snap
  // collector.
  if (const OQxEDGE edge = Edge(); edge && GetBoundingBox().IsEmpty()) SetBoundingBox(oqx::get_entity_box(edge));
  SetSnapCollector(std::make_unique<KQxSnapPointsCollector>(*this, *this));
}

NZxPathedObject KQxOriginMeshEdgeSelectionBase::OnTarget() const {
  return MakeMeshTarget(WNxMeshNZxObject::kMeshEdgeObjectType);
}

// With a pick point the main type is a point, and the subtype tells which place of the edge it
// hit. On a line from x=0 to x=10, a pick at 10 gives kVertex, one at 5 gives kMidpoint, and one
// at 3 sets no subtype.
void KQxOriginMeshEdgeSelectionBase::SetTypes() {
  using enum ECurveSubType;
  if (HasPickPoint()) {
    SetMainType(EMainType::kPoint);
    SetRdSubType(GeomEnum::kPoint3);
    const OQxEDGE edge = Edge();
    // Without an edge the pick still counts as a point, only with no special place.
    if (!edge) return;
    const auto isAt = [&](const OgmPoint3d& place) { return place.isEqualTo(PickPoint(), Tol()); };
    const auto ellipse = oqx::get_def_ellipse(edge);
    // A closed curve starts and ends at the same seam, which is not a corner, so a full circle
    // cannot yield a vertex. An open arc can.
    if (!oqx::is_ClosedCurveEdge(edge) &&
        (isAt(oqx::edge_start_position(edge)) || isAt(oqx::edge_end_position(edge)))) {
      SetSubType(kVertex);
    } else if (GetGeomType() == EGeomType::kLine && isAt(oqx::edge_mid_position(edge))) {
      SetSubType(kMidpoint);
    } else if ((GetGeomType() == EGeomType::kCircle || GetGeomType() == EGeomType::kEllipse) && ellipse &&
               isAt(ellipse->center)) {
      SetSubType(kCenterPoint);
    }
    return;
  }
  // A circle is one here, closed or not.
  StoreEdgeTypes(kCircle);
}

// Curves other than lines, circles and ellipses have no single direction and give zero, as does an
// edge from which no line or ellipse can be made.
OgmVector3d KQxOriginMeshEdgeSelectionBase::EdgeDirection() const {
  const OQxEDGE edge = Edge();
  switch (GetGeomType()) {
    case EGeomType::kLine: {
      const auto line = oqx::make_line(edge);
      return line ? line->direction() : OgmVector3d();
    }
    case EGeomType::kCircle:
    case EGeomType::kEllipse: {
      const auto ellipse = oqx::get_def_ellipse(edge);
      return ellipse ? ellipse->normal : OgmVector3d();
    }
    default:
      return {};
  }
}

// The axis point outranks the edge's own direction. The result is not normalised: an origin at
// (0,0,0) and an axis point at (0,0,10) give (0,0,10), so code comparing directions must normalise
// first.
OgmVector3d KQxOriginMeshEdgeSelectionBase::Direction() const {
  return HasAxisPoint() ? AxisPoint() - Origin() : EdgeDirection();
}

void KQxOriginMeshEdgeSelectionBase::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  if (IsDrawNothing() || !GetBodyNode()) return;
  // The scope is a named local so that the highlight state lasts through the glyph drawing at the
  // end of the function.
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  if (IsDrawGeometry()) {
    if (const auto curve = MakeCurve()) target.DrawCurve(*curve, 0);
  }
  if (IsDrawSnapPoints()) DrawSnapPoints(target);
  DrawGlyph(context);
}

// Called from Draw while the edge highlight scope is still open. The glyph option applies on top
// of it until this function returns.
void KQxOriginMeshEdgeSelectionBase::DrawGlyph(GJxGraphicsContext& context) {
  const KQxConfigureHighlightOption glyph(context, *this, KQxHighlightType::kOriginGlyph);
  HWxDrawTarget& target = context.GetDrawTarget();
  const OgmVector3d direction = Direction();
  if (IsDrawOriginGlyph()) DrawOriginGlyph(target, direction);
  if (IsDrawOriginPoint()) DrawOriginPoint(target);
  if (HasAxisPoint()) DrawPointMarker(target, AxisPoint());
}

std::u16string KQxOriginMeshEdgeSelection::GetTypeName() const {
  return EdgePickTypeName(*this, kOriginMeshVertexSelectionName, kOriginMeshMidpointSelectionName,
                          kOriginMeshEdgeCenterSelectionName, kOriginMeshEdgeSelectionName);
}

// The base comparison names GJxSelection directly and so passes over the IsEqual of the mesh edge
// base; IsSameEdge takes its place.
bool KQxOriginMeshEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const edge = SelectionCast<KQxOriginMeshEdgeSelection>(&other);
  return edge && IsSameEdge(*edge) && HasSameOrigin(*edge) && GJxSelection::IsEqual(other);
}

std::u16string KQxJointMeshEdgeSelection::GetTypeName() const {
  return EdgePickTypeName(*this, kJointMeshVertexSelectionName, kJointMeshMidpointSelectionName,
                          kJointMeshEdgeCenterSelectionName, kJointMeshEdgeSelectionName);
}

bool KQxJointMeshEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const joint = SelectionCast<KQxJointMeshEdgeSelection>(&other);
  if (!joint || !IsSameEdge(*joint)) return false;
  // The joint origins are compared only while neither side is selected. Once one is, two picks on
  // the same edge can be equal even with different origins.
  if (!GetIsSelected() && !joint->GetIsSelected() && !KQxJointSelectionInterface::IsEqual(*joint)) return false;
  return GJxSelection::IsEqual(other);
}

// A mid-plane outranks an axis point here, while the face version asks in the opposite order. This
// matters when a placement has both.
OgmVector3d KQxJointMeshEdgeSelection::Direction() const {
  if (HasMidPlane()) return MidPlaneNormal();
  if (HasAxisPoint()) return DirectionToAxisPoint();
  return EdgeDirection();
}

void KQxJointMeshEdgeSelection::DrawGlyph(GJxGraphicsContext& context) {
  const KQxConfigureHighlightOption glyph(context, *this, KQxHighlightType::kOriginGlyph);
  HWxDrawTarget& target = context.GetDrawTarget();
  const BBox box = GetBoundingBox();
  // The result of DrawJointOrigin decides whether an arrow may follow, so the origin has to be
  // drawn first.
  if (DrawJointOrigin(target, box) && IsDrawArrow()) DrawArrow(target, Direction());
}

void KQxJointMeshEdgeSelection::DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const {
  const OQxEDGE edge = Edge();
  if (!edge) return;
  switch (GetGeomType()) {
    case EGeomType::kLine: {
      const OgmPoint3d start = oqx::edge_start_position(edge), end = oqx::edge_end_position(edge);
      // The arrow sits at the end the direction points to. For a line from (0,0,0) to (10,0,0), +x
      // puts it at the end and -x at the start. A direction not parallel to the line, as a
      // mid-plane or axis point can give, also puts it at the start.
      const bool along = (end - start).normal().isEqualTo(direction.normal());
      return DrawJointOriginArrow(target, along ? end : start, direction);
    }
    case EGeomType::kCircle:
    case EGeomType::kEllipse:
      if (const auto ellipse = oqx::get_def_ellipse(edge)) DrawJointOriginArrow(target, ellipse->center, direction);
      return;
    default:
      return;
  }
}

// Faces.

KQxOriginMeshFaceSelectionBase::KQxOriginMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                               const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                               double tolerance, const KQxOriginPlacement& placement,
                                                               const BBox& box)
    : KQxMeshFaceSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, OgmPoint3d(), -OgmVector3d::kZAxis,
                               box) {
  // The placement comes first here too, since SetTypes in Init reads the pick point.
  Place(placement);
  Init();
}

KQxOriginMeshFaceSelectionBase::KQxOriginMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node,
                                                               const OQxMeshData& mesh, const GJxScenePath& path,
                                                               const OgmPoint3d& pickPoint,
                                                               const OgmVector3d& direction, const OgmPoint3d& center,
                                                               EGeomType type, const KQxOriginPlacement& placement,
                                                               const BBox& box)
    : KQxMeshFaceSelectionBase(node, mesh, path, pickPoint, OgmPoint3d(), -OgmVector3d::kZAxis, box, direction, center,
                               type) {
  Place(placement);
  Init();
}

// Types are settled first, then an empty box is measured from the face; a box passed in by the
// caller is left as it is.
void KQxOriginMeshFaceSelectionBase::Init() {
  KQxOriginMeshFaceSelectionBase::SetTypes();
  if (const OQxFACE face = Face(); face && GetBoundingBox().IsEmpty()) SetBoundingBox(oqx::get_entity_box(face));
  SetSnapCollector(std::make_unique<KQxSnapPointsCollector>(*this, *this));
}

NZxPathedObject KQxOriginMeshFaceSelectionBase::OnTarget() const {
  return MakeMeshTarget(WNxMeshNZxObject::kMeshFaceObjectType);
}

void KQxOriginMeshFaceSelectionBase::SetTypes() {
  if (!HasPickPoint()) return StoreFaceTypes();
  SetMainType(EMainType::kPoint);
  SetRdSubType(GeomEnum::kPoint3);
  // Only spheres and tori have a centre that can be picked; on other faces the point keeps no
  // special place.
  if (GetGeomType() != EGeomType::kSphere && GetGeomType() != EGeomType::kTorus) return;
  const OQxFACE face = Face();
  const auto axis = face ? oqx::get_face_axis(face) : std::nullopt;
  // For these two shapes the axis point serves as the centre. On a sphere around (0,0,5), a pick
  // point at (0,0,5) within the tolerance becomes kCenterPoint, and one at (0,0,8) does not.
  if (axis && axis->point.isEqualTo(PickPoint(), Tol())) SetSubType(ECurveSubType::kCenterPoint);
}

OgmVector3d KQxOriginMeshFaceSelectionBase::FaceDirection() const {
  // The normal and the axis are the face base's own state, which a const query may still fill in once.
  auto& self = const_cast<KQxOriginMeshFaceSelectionBase&>(*this);
  const EGeomType type = GetGeomType();
  if (type == EGeomType::kPlane) {
    OgmVector3d normal;
    // A stored normal of zero length counts as not yet known and is worked out again from the
    // face.
    if (GetNormal(normal) && !normal.isZeroLength()) return normal;
    const OQxFACE face = Face();
    if (!face) return {};
    normal = oqx::plane_normal(face);
    self.SetNormal(normal);
    return normal;
  }
  if (IsRound(type)) {
    OgmPoint3d point;
    OgmVector3d direction;
    // The same pattern as for the plane: the stored axis is used if it has a length, else it is
    // read from the face and kept. If there is no face or axis, nothing is stored and a later call
    // tries again.
    if (!GetAxis(point, direction) || direction.isZeroLength()) {
      const OQxFACE face = Face();
      const auto axis = face ? oqx::get_face_axis(face) : std::nullopt;
      if (!axis) return {};
      direction = axis->direction;
      self.SetAxis(axis->point, direction);
    }
    const KQxOrigin::EPointSubType snapped = FacePickPointSubType();
    // The reversal for a snap to a cone start applies to the returned value only. The stored axis
    // keeps its own sense, so a later call with another snap point is not affected.
    return snapped == KQxOrigin::kConeStart || snapped == KQxOrigin::kBoxConeStart ? -direction : direction;
  }
  if (type == EGeomType::kSphere) return IsForAlignment() ? OgmVector3d::kXAxis : OgmVector3d::kZAxis;
  return {};
}

OgmVector3d KQxOriginMeshFaceSelectionBase::Direction() const {
  // Without an origin there is nothing to measure from, so the face's own direction is used even
  // if an axis point is set. The difference is not normalised.
  if (HasAxisPoint() && HasOrigin()) return AxisPoint() - Origin();
  return FaceDirection();
}

void KQxOriginMeshFaceSelectionBase::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  if (IsDrawNothing() || !GetBodyNode()) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  // Shaded style for the triangles below; like the highlight scope, it ends when the function
  // returns.
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  HWxDrawTarget& target = context.GetDrawTarget();
  if (IsDrawGeometry()) {
    // The outline needs fitting data, with one closed or open strip drawn for each loop. The
    // filled triangles below do not depend on it.
    if (const auto* const fitting = GetFittingData()) {
      for (size_t loop = 0; loop < fitting->GetLoopCount(); ++loop)
        target.DrawLineStrip(fitting->GetLoopAsPolyLine(loop));
    }
    std::vector<OgmPoint3d> corners;
    DrawMeshEntity(corners);
    if (!corners.empty()) target.Draw({.kind = HWxPrimitive::kTriangles, .points = corners});
  }
  if (IsDrawSnapPoints()) DrawSnapPoints(target);
  DrawGlyph(context);
}

void KQxOriginMeshFaceSelectionBase::DrawGlyph(GJxGraphicsContext& context) {
  const KQxConfigureHighlightOption glyph(context, *this, KQxHighlightType::kOriginGlyph);
  HWxDrawTarget& target = context.GetDrawTarget();
  // Direction is worked out only when the glyph is really drawn. Both the glyph and the origin
  // point need an origin, whereas the axis point marker is drawn without one.
  if (IsDrawOriginGlyph() && HasOrigin()) DrawOriginGlyph(target, Direction());
  if (HasAxisPoint()) DrawPointMarker(target, AxisPoint());
  if (IsDrawOriginPoint() && HasOrigin()) DrawOriginPoint(target);
}

std::u16string KQxOriginMeshFaceSelection::GetTypeName() const {
  const bool center = GetMainType() == EMainType::kPoint && GetSubType() == ECurveSubType::kCenterPoint;
  return GetTypeNameString(center ? kOriginMeshFaceCenterSelectionName : kOriginMeshFaceSelectionName);
}

bool KQxOriginMeshFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const face = SelectionCast<KQxOriginMeshFaceSelection>(&other);
  return face && IsSameMeshFace(*face) && HasSameOrigin(*face) && GJxSelection::IsEqual(other);
}

// The placement is rebuilt with its pick point and axis point and a fixed false, so a wish for
// alignment does not reach the base. The constructor for a ready mesh does the same.
KQxJointMeshFaceSelection::KQxJointMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                     const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                     double tolerance, const KQxOriginPlacement& placement,
                                                     const BBox& box)
    : KQxOriginMeshFaceSelection(node, std::move(seeds), path, pickPoint, tolerance,
                                 {placement.pickPoint, placement.axisPoint, false}, box) {}

KQxJointMeshFaceSelection::KQxJointMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                     const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                     const OgmVector3d& direction, const OgmPoint3d& center,
                                                     EGeomType type, const KQxOriginPlacement& placement,
                                                     const BBox& box)
    : KQxOriginMeshFaceSelection(node, mesh, path, pickPoint, direction, center, type,
                                 {placement.pickPoint, placement.axisPoint, false}, box) {}

std::u16string KQxJointMeshFaceSelection::GetTypeName() const {
  const bool center = GetMainType() == EMainType::kPoint && GetSubType() == ECurveSubType::kCenterPoint;
  return GetTypeNameString(center ? kJointMeshFaceCenterSelectionName : kJointMeshFaceSelectionName);
}

bool KQxJointMeshFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const joint = SelectionCast<KQxJointMeshFaceSelection>(&other);
  if (!joint || !IsSameMeshFace(*joint)) return false;
  // As for joint edges, a selected side makes the joint origin irrelevant, and the same face is
  // enough.
  if (!GetIsSelected() && !joint->GetIsSelected() && !KQxJointSelectionInterface::IsEqual(*joint)) return false;
  return GJxSelection::IsEqual(other);
}

OQxEDGE KQxJointMeshFaceSelection::GetZDirectionDependingEdge() const {
  if (GetGeomType() != EGeomType::kSphere || !SnapCollector()) return {};
  return SnapCollector()->FirstCircularEdge();
}

// The order is axis point, mid-plane, then the face. Spheres are handled apart because a circular
// edge, where the sphere is cut, can give them a real direction: a sphere cut flat at z=0 yields a
// normal along the z axis.
OgmVector3d KQxJointMeshFaceSelection::Direction() const {
  if (HasAxisPoint()) return DirectionToAxisPoint();
  if (HasMidPlane()) return MidPlaneNormal();
  if (GetGeomType() != EGeomType::kSphere) return FaceDirection();
  const OQxEDGE edge = GetZDirectionDependingEdge();
  // An uncut sphere has no preferred direction, so a fixed axis is returned: z while the origin
  // glyph is shown, x otherwise.
  if (!edge) return IsDrawOriginGlyph() ? OgmVector3d::kZAxis : OgmVector3d::kXAxis;
  const auto circle = oqx::make_circle(edge);
  return circle ? circle->normal() : OgmVector3d();
}

void KQxJointMeshFaceSelection::DrawGlyph(GJxGraphicsContext& context) {
  const KQxConfigureHighlightOption glyph(context, *this, KQxHighlightType::kOriginGlyph);
  HWxDrawTarget& target = context.GetDrawTarget();
  const BBox box = GetBoundingBox();
  if (DrawJointOrigin(target, box) && IsDrawArrow()) DrawArrow(target, Direction());
}

// A plane gets its arrow at a point taken from the face, along the given direction. Round faces
// and spheres also get a dashed line along their axis, and their arrow follows that axis instead
// of the given direction.
void KQxJointMeshFaceSelection::DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const {
  const OQxFACE face = Face();
  if (!face) return;
  const EGeomType type = GetGeomType();
  if (type == EGeomType::kPlane) {
    if (const auto point = oqx::planar_face_property(face))
      DrawJointOriginArrow(target, *point, direction, KQxArrowBase::kCross);
    return;
  }
  const auto axis = oqx::get_face_axis(face);
  if (!axis) return;
  if (IsRound(type)) {
    const auto [p1, p2] = AxisCut(*axis, oqx::get_entity_box(face));
    DrawJointDashedLine(target, p1, p2);
    // AxisCut orders its points by the box corners, so the forward end must be found here. With an
    // axis along -z and a box from z=0 to z=5, p2 - p1 points along +z, and the arrow goes to p1
    // at z=0.
    const bool along = (p2 - p1).normal().isEqualTo(axis->direction.normal());
    return DrawJointOriginArrow(target, along ? p2 : p1, axis->direction);
  }
  if (type == EGeomType::kSphere) {
    const auto sphere = oqx::get_def_sphere(face);
    if (!sphere) return;
    const OgmVector3d a = axis->direction.normal();
    // The dashed line spans the full diameter. With centre (0,0,0), axis z and radius 2, p1 is
    // (0,0,-2) and p2 is (0,0,2), and the arrow lands on p2, pointing outwards.
    const OgmPoint3d p1 = axis->point - a * sphere->radius, p2 = axis->point + a * sphere->radius;
    DrawJointDashedLine(target, p2, p1);
    DrawJointOriginArrow(target, (p1 - p2).normal().isEqualTo(a) ? p1 : p2, a);
  }
}
