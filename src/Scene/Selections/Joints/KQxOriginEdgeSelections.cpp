/*
 * Turns a picked edge, with an optional pick point and axis point, into a selection that can be
 * named, compared, drawn and stored as the place of an origin. The base constructor takes over the
 * placement and then settles whether the selection measures as a curve or as a point, and the type
 * names follow from that result. Draw sets up the highlight and leaves the marks at the origin to
 * the virtual DrawGlyph, which the joint class replaces. The joint class also writes its origin
 * data out in OnTarget and reads it back in GenerateFromTarget.
 */
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"

#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/Joints/KQxOriginSelectionMessages.h"

namespace {

// Ties joint origin objects of the edge type, in parts and assemblies, to the factory of the joint
// class. The factories of the other classes have no such entry here.
const NZxSelectionGenerator generator{OZxDocument::kPart | OZxDocument::kAssembly,
                                      {WNxNZxJointOriginOQxObject::kEdgeType},
                                      KQxJointEdgeSelection::GenerateFromTarget};

}  // namespace

KQxOriginEdgeSelectionBase::KQxOriginEdgeSelectionBase(const VYxEntityPick& pick, const KQxOriginPlacement& placement)
    : VYxEdgeSelectionBase(pick) {
  // The placement has to be in before SetTypes runs, because SetTypes asks HasAxisPoint to choose
  // between point and curve.
  Place(placement);
  RenderUsingTwoPasses(true);
  // A virtual call from a constructor does not reach the override of a derived class; the
  // qualified name makes that plain.
  KQxOriginEdgeSelectionBase::SetTypes();
  DefaultBoxToEntity();
  SetSnapCollector(std::make_unique<KQxSnapPointsCollector>(*this, *this));
}

void KQxOriginEdgeSelectionBase::SetTypes() {
  if (HasAxisPoint()) {
    SetMainType(EMainType::kPoint);
    SetRdSubType(GeomEnum::kPoint3);
    // A point that KindOfPoint cannot place leaves the subtype as it was.
    if (const auto kind = KindOfPoint(AxisPoint())) SetSubType(*kind);
    return;
  }
  SetCurveTypes(GetGeomType(), ECurveSubType::kCircle);
}

// Compares the point with the notable places of the edge, within the modeler's tolerance. On a
// straight edge from (0,0,0) to (10,0,0), the point (10,0,0) is a vertex, (5,0,0) is the midpoint
// and (3,0,0) has no kind.
std::optional<KQxMeasureableSelection::ECurveSubType> KQxOriginEdgeSelectionBase::KindOfPoint(
    const OgmPoint3d& point) const {
  const OQxEDGE edge = Edge();
  const auto isAt = [&](const OgmPoint3d& place) { return place.isEqualTo(point, Tol()); };
  // A closed edge skips the end tests, so a point on the seam of a full circle is not called a
  // vertex.
  if (edge && !oqx::is_ClosedCurveEdge(edge)) {
    if (isAt(oqx::edge_start_position(edge)) || isAt(oqx::edge_end_position(edge))) return ECurveSubType::kVertex;
    if (oqx::is_LinearEdge(edge) && isAt(oqx::edge_mid_position(edge))) return ECurveSubType::kMidpoint;
  }
  // Open arcs get here as well, so their centre is recognised. The middle of an arc is not, since
  // the midpoint test is for straight edges.
  const auto ellipse = oqx::get_def_ellipse(edge);
  return ellipse && isAt(ellipse->center) ? std::optional(ECurveSubType::kCenterPoint) : std::nullopt;
}

std::u16string KQxOriginEdgeSelectionBase::NameAmong(const Names& names) const {
  // The subtype counts only while the selection measures as a point. A curve, or a point of
  // another kind, takes the edge name.
  switch (GetMainType() == EMainType::kPoint ? GetSubType() : ECurveSubType::kNone) {
    case ECurveSubType::kVertex:
      return GetTypeNameString(names.vertex);
    case ECurveSubType::kMidpoint:
      return GetTypeNameString(names.midpoint);
    case ECurveSubType::kCenterPoint:
      return GetTypeNameString(names.center);
    default:
      return GetTypeNameString(names.edge);
  }
}

OgmVector3d KQxOriginEdgeSelectionBase::EdgeDirection() const {
  if (const auto ellipse = oqx::get_def_ellipse(Edge())) return ellipse->normal;
  const auto line = oqx::make_line(Edge());
  return line ? line->direction() : OgmVector3d();
}

SmartPtr<HBxSelection> KQxOriginEdgeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return MakeFromTarget<KQxOriginEdgeSelection>(target);
}

std::u16string KQxOriginEdgeSelection::GetTypeName() const {
  return NameAmong({kOriginEdgeSelectionName, kOriginVertexSelectionName, kOriginMidpointSelectionName,
                    kOriginEdgeCenterSelectionName});
}

bool KQxOriginEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<KQxOriginEdgeSelection>(other);
  return same && HasSameOrigin(*same);
}

void KQxOriginEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  if (IsDrawNothing() || !GetBodyNode()) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  if (IsDrawGeometry()) DrawEdge(context);
  if (IsDrawSnapPoints()) DrawSnapPoints(target);

  // The glyph option comes after the edge highlight and is destroyed before it, so the two unwind
  // in reverse order. The geometry and snap points above must be drawn before it exists, or they
  // would take the glyph's configuration.
  const KQxConfigureHighlightOption glyph(context, *this, KQxHighlightType::kOriginGlyph);
  DrawGlyph(target);
}

void KQxOriginEdgeSelection::DrawGlyph(HWxDrawTarget& target) {
  if (IsDrawOriginGlyph()) DrawOriginGlyph(target, Direction());
  if (IsDrawOriginPoint()) DrawOriginPoint(target);
  if (HasAxisPoint()) DrawPointMarker(target, AxisPoint());
}

SmartPtr<HBxSelection> KQxDirectEdgeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return MakeFromTarget<KQxDirectEdgeSelection>(target);
}

std::u16string KQxDirectEdgeSelection::GetTypeName() const {
  return NameAmong({kDirectEdgeSelectionName, kDirectVertexSelectionName, kDirectMidpointSelectionName,
                    kDirectEdgeCenterSelectionName});
}

SmartPtr<HBxSelection> KQxTweakEdgeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return MakeFromTarget<KQxTweakEdgeSelection>(target);
}

std::u16string KQxTweakEdgeSelection::GetTypeName() const {
  return NameAmong(
      {kTweakEdgeSelectionName, kTweakVertexSelectionName, kTweakMidpointSelectionName, kTweakEdgeCenterSelectionName});
}

SmartPtr<HBxSelection> KQxJointEdgeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto selection = MakeFromTarget<KQxJointEdgeSelection>(target);
  // MakeFromTarget builds the selection on the edge alone, and may give null. The joint's own data
  // is read from the same target in this second step.
  if (selection) selection->TakeJointOrigin(target, selection->GetPath());
  return selection;
}

// The counterpart of GenerateFromTarget: it keeps the path of the plain edge target but wraps the
// edge in an object that also holds the joint origin. A null edge target gives a null result,
// which also keeps OQxObj from being dereferenced.
NZxPathedObject KQxJointEdgeSelection::OnTarget() const {
  const NZxPathedObject edge = KQxOriginEdgeSelection::OnTarget();
  if (edge.IsNull()) return {};
  return {edge.Path(), MakeSmart<WNxNZxJointOriginOQxObject>(edge.OQxObj()->DualCurrency(), GetJointOrigin())};
}

std::u16string KQxJointEdgeSelection::GetTypeName() const {
  return NameAmong(
      {kJointEdgeSelectionName, kJointVertexSelectionName, kJointMidpointSelectionName, kJointEdgeCenterSelectionName});
}

bool KQxJointEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<KQxJointEdgeSelection>(other);
  // The joint data is compared only while neither side is selected. A candidate on the same edge
  // with another offset therefore equals the selected one, but differs from another unselected
  // candidate.
  return same && (GetIsSelected() || same->GetIsSelected() || KQxJointSelectionInterface::IsEqual(*same));
}

OgmVector3d KQxJointEdgeSelection::Direction() const {
  // A mid plane outranks the axis point, and the edge's own direction is the last resort.
  if (HasMidPlane()) return MidPlaneNormal();
  return HasAxisPoint() ? DirectionToAxisPoint() : EdgeDirection();
}

void KQxJointEdgeSelection::DrawGlyph(HWxDrawTarget& target) {
  // The arrow depends on the result of DrawJointOrigin, so that call must stay first in the
  // condition.
  if (DrawJointOrigin(target, GetBoundingBox()) && IsDrawArrow()) DrawArrow(target, Direction());
}

// Places the arrow at the centre of a circular or elliptical edge, or at one end of a straight
// edge. Other curves get no arrow.
void KQxJointEdgeSelection::DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const {
  const OQxEDGE edge = Edge();
  if (const auto ellipse = oqx::get_def_ellipse(edge)) return DrawJointOriginArrow(target, ellipse->center, direction);
  if (!oqx::is_LinearEdge(edge)) return;
  const OgmPoint3d start = oqx::edge_start_position(edge), end = oqx::edge_end_position(edge);
  // The base is the end that the direction leads to, so the arrow runs off the edge and not back
  // over it. For an edge from (0,0,0) to (10,0,0), direction (1,0,0) starts at (10,0,0) and
  // (-1,0,0) at (0,0,0). A direction that is not codirectional with the edge, such as a slanted
  // mid plane normal, also starts at the edge's start.
  DrawJointOriginArrow(target, (end - start).isCodirectionalTo(direction) ? end : start, direction);
}
