/*
 * Turns a point or curve picked in a planar sketch, possibly through nested blocks, into the
 * origin of a direct placement or of a joint. The shared base keeps the picked occurrence and, for
 * a block, its transform; its constructor takes the placement first and then derives the types,
 * from which the type names follow. Directions come from the sketch's normal, from a point or from
 * the curve itself, and the two derived classes differ in how they compare, store and draw.
 * Drawing changes from the geometry's frame to that of NetMatrix before the glyphs, whose
 * positions already include the block's transform.
 */
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Selection/WNxNZxJointOriginSketchObject.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Selections/Sketches/KQxSketchSelectionMessages.h"

namespace {

const NZxSelectionGenerator joints{OZxDocument::kPart | OZxDocument::kAssembly,
                                   {KVxJointSelection::kObjectType},
                                   KVxJointSelection::GenerateFromTarget};

/// The sketch and the blocks that the geometry of an occurrence shows through: one level for the sketch, and two for
/// each instance and its definition.
size_t LevelsOf(const WNxSketchOccGeom& occurrence) {
  // Geometry picked through two nested instances gives 2 * 2 + 1 = 5 levels, and geometry directly
  // in the sketch gives 1. NetMatrix relies on this matching the way the scene path is built.
  return 2 * occurrence.GetSketchOccPath().Instances().size() + 1;
}

/// A point or a vector of a block's own coordinates where the instance that the selection was picked through shows it.
template <class Place>
bool MoveToInstance(const KVxSketchGeomSelection* selection, Place& place) {
  // A null selection is treated like geometry outside a block: the result is false and the place
  // stays as it was, so a caller can go on to apply the sketch's own matrix.
  const WNxSketchOccGeom occurrence = selection ? selection->GetSketchGeomOccGeom() : WNxSketchOccGeom();
  if (occurrence.GetSketchOccPath().IsEmpty()) return false;
  place = occurrence.GetTransform() * place;
  return true;
}

const OgmArc3d* ArcOf(const OgmCurve3d* curve) { return curve ? curve->as<OgmArc3d>() : nullptr; }

}  // namespace

// The placement has to go in before SetTypes, which looks at the axis point to classify a curve.
// The call to SetTypes is qualified because a constructor does not dispatch to derived classes
// anyway. The block transform is filled only for geometry from a block; elsewhere it keeps its
// default and is not applied.
KVxOriginSketchGeomSelectionBase::KVxOriginSketchGeomSelectionBase(const WNxSketchOccGeom& geometry,
                                                                   const GJxScenePath& path, const OgmPoint3d& point,
                                                                   const KQxOriginPlacement& placement)
    : KVxSketchGeomSelection(geometry.GetPlanarSketch(), geometry, path, point), m_occurrence(geometry) {
  if (IsFromSketchBlock()) m_blockTransform = geometry.GetTransform();
  Place(placement);
  KVxOriginSketchGeomSelectionBase::SetTypes();
  SetSnapCollector(std::make_unique<KQxSnapPointsCollector>(*this, *this));
}

bool KVxOriginSketchGeomSelectionBase::ApplySketchBlockTransform(OgmPoint3d& point) const {
  if (!IsFromSketchBlock()) return false;
  point = m_blockTransform * point;
  return true;
}

bool KVxOriginSketchGeomSelectionBase::ApplySketchBlockTransform(OgmVector3d& vector) const {
  if (!IsFromSketchBlock()) return false;
  vector = m_blockTransform * vector;
  return true;
}

// The static forms serve sketch geometry selections of other classes too: they read the transform
// from the selection's occurrence at the time of the call instead of from a stored member.
bool KVxOriginSketchGeomSelectionBase::ApplySketchBlockTransform(const KVxSketchGeomSelection* selection,
                                                                 OgmPoint3d& point) {
  return MoveToInstance(selection, point);
}

bool KVxOriginSketchGeomSelectionBase::ApplySketchBlockTransform(const KVxSketchGeomSelection* selection,
                                                                 OgmVector3d& vector) {
  return MoveToInstance(selection, vector);
}

// Exactly one placement is applied: the block's transform if there is one, otherwise the matrix of
// the sketch. Applying both would move a block's point twice. A null point yields a default point,
// so callers that care must test for null beforehand.
OgmPoint3d KVxOriginSketchGeomSelectionBase::PositionOf(const ZObRef<WNxPoint2>& point) const {
  if (!point) return {};
  OgmPoint3d position = To3d(point->GetPosition());
  // Outside a block the sketch itself places the point.
  if (!ApplySketchBlockTransform(position) && m_occurrence.GetPlanarSketch())
    position = m_occurrence.GetPlanarSketch()->GetMatrix() * position;
  return position;
}

// A picked sketch point settles the types at once. For a curve, an axis point takes precedence
// over the curve's own shape, and it is compared within tolerance in the frame where the curve
// shows. An axis point that matches no special place still measures as a point but gets no subtype
// here.
void KVxOriginSketchGeomSelectionBase::SetTypes() {
  using enum ECurveSubType;
  if (PickedPoint()) return StoreTypes(EMainType::kPoint, kSketchPoint, GeomEnum::kPoint3);
  const auto curve = PickedCurve();
  if (!curve) return;
  if (HasAxisPoint()) {
    SetMainType(EMainType::kPoint);
    SetRdSubType(GeomEnum::kPoint3);
    const auto isAt = [&](const OgmPoint3d& place) { return place.isEqualTo(AxisPoint(), Tol()); };
    const OgmInterval span = curve->getInterval();
    // A closed curve has no ends to snap to, so it goes straight to the centre test. For an open
    // line from (0,0,0) to (10,0,0), an axis point at (10,0,0) makes a vertex and one at (5,0,0) a
    // midpoint. Ends are tested first, and an open arc can still match at its centre.
    if (!curve->isClosed()) {
      if (isAt(curve->evalPoint(span.lowerBound())) || isAt(curve->evalPoint(span.upperBound())))
        return SetSubType(kVertex);
      if (curve->as<OgmLineSeg3d>() && isAt(curve->evalPoint((span.lowerBound() + span.upperBound()) / 2)))
        return SetSubType(kMidpoint);
    }
    if (const auto* const arc = ArcOf(curve.get()); arc && isAt(arc->center())) SetSubType(kCenterPoint);
    return;
  }
  // Without an axis point the shape of the curve decides. A curve that is neither line, circle nor
  // ellipse, such as a spline, gets only the main type.
  if (curve->as<OgmLineSeg3d>()) return StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  if (curve->as<OgmCircArc3d>()) return StoreTypes(EMainType::kCurve, kCircle, GeomEnum::kCircle3);
  if (curve->as<OgmEllipArc3d>()) return StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  SetMainType(EMainType::kCurve);
}

// Depends on SetTypes having run. A point whose subtype is none of the four listed is named after
// the curve it was picked on.
std::u16string KVxOriginSketchGeomSelectionBase::NameAmong(const Names& names) const {
  if (GetMainType() != EMainType::kPoint) return GetTypeNameString(names.curve);
  switch (GetSubType()) {
    case ECurveSubType::kSketchPoint:
      return GetTypeNameString(names.point);
    case ECurveSubType::kVertex:
      return GetTypeNameString(names.endPoint);
    case ECurveSubType::kMidpoint:
      return GetTypeNameString(names.midPoint);
    case ECurveSubType::kCenterPoint:
      return GetTypeNameString(names.center);
    default:
      return GetTypeNameString(names.curve);
  }
}

OgmVector3d KVxOriginSketchGeomSelectionBase::CurveDirection() const {
  const auto curve = PickedCurve();
  if (!curve) return {};
  // A line gives its own direction, while an arc gives the normal of its plane, that is, the axis
  // it turns about. The zero vector for other curves is what lets the joint's glyph be skipped.
  if (const auto* const line = curve->as<OgmLineSeg3d>()) return line->direction();
  if (const auto* const arc = ArcOf(curve.get())) return arc->normal();
  return {};
}

// No value means that there is no point to aim at, which differs from a zero vector for a point
// that coincides with `from`. Only the former makes callers fall back on the curve. From (1,2,3)
// to an axis point at (1,2,5) the result is (0,0,2), not normalized.
std::optional<OgmVector3d> KVxOriginSketchGeomSelectionBase::DirectionToPoint(const OgmPoint3d& from) const {
  if (HasAxisPoint()) return AxisPoint() - from;
  if (const auto point = PickedPoint()) return PositionOf(point) - from;
  return std::nullopt;
}

OgmVector3d KVxOriginSketchGeomSelectionBase::Direction() const {
  if (const auto sketch = GetSketch(); sketch && !IsForAlignment()) return sketch->GetNormal();
  return DirectionToPoint(Origin()).value_or(CurveDirection());
}

// Trimming takes off the sketch and every instance with its definition, so what remains is the
// transform of the frame around the outermost sketch.
OgmMatrix3d KVxOriginSketchGeomSelectionBase::NetMatrix() const {
  return GetPath().Trimmed(LevelsOf(m_occurrence)).NetXform();
}

void KVxOriginSketchGeomSelectionBase::Draw(GJxGraphicsContext& context, bool highlight) {
  if (IsDrawNothing()) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  // The scopes restore the draw state on return, including the modeling matrix that is replaced
  // halfway through.
  const HWxStateScope showingThrough(target);
  ShowThrough(target);
  const HWxStateScope state(target, NetXform());
  if (IsDrawGeometry()) OnDraw(context, highlight);
  // The geometry is drawn in its own coordinates under NetXform, but the snap points and glyphs
  // are given in the outer frame. Leaving NetXform in place would apply the sketch and block
  // transforms to them a second time.
  target.SetModelingMatrix(NetMatrix());
  if (IsDrawSnapPoints()) DrawSnapPoints(target);
  DrawGlyph(target);
}

std::u16string KVxDirectSelection::GetTypeName() const {
  return NameAmong({kSketchOriginPointName, kSketchOriginCurveName, kSketchOriginEndPointName,
                    kSketchOriginMidPointName, kSketchOriginCenterName});
}

bool KVxDirectSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KVxDirectSelection>(&other);
  return same && same->GetGeometry() == GetGeometry() && HasSameOrigin(*same) && GJxSelection::IsEqual(other);
}

void KVxDirectSelection::DrawGlyph(HWxDrawTarget& target) {
  if (IsDrawOriginGlyph()) DrawOriginGlyph(target, Direction());
  if (IsDrawOriginPoint()) DrawOriginPoint(target);
  // The axis point wins over the picked point here, in the same order as in DirectionToPoint, so
  // the marker sits where an alignment direction leads.
  if (HasAxisPoint()) {
    DrawPointMarker(target, AxisPoint());
  } else if (const auto point = PickedPoint()) {
    DrawPointMarker(target, PositionOf(point));
  }
}

// The comma expression clears the alignment flag before the base sees the placement. As the
// parameter is passed by value, the caller's copy is unaffected.
KVxJointSelection::KVxJointSelection(const WNxSketchOccGeom& geometry, const GJxScenePath& path,
                                     const OgmPoint3d& point, KQxOriginPlacement placement)
    : KVxOriginSketchGeomSelectionBase(geometry, path, point, (placement.forAlignment = false, placement)) {}

// Gives null if the target holds no stored joint origin, if its geometry or sketch cannot be
// resolved, or if no path is accepted. A missing pick point becomes a default point. The stored
// origin is taken over last, since that step needs the path of the finished selection.
SmartPtr<HBxSelection> KVxJointSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto* const stored = dynamic_cast<const WNxNZxJointOriginSketchObject*>(target.WNxObj());
  if (!stored) return nullptr;
  const WNxSketchOccGeom geometry(stored->GetSketchOccPath(), ZObRef<WNxGeometry2>::DynamicCast(target.Referent()));
  const auto sketch = geometry ? geometry.GetPlanarSketch() : nullptr;
  const GJxScenePath path = sketch ? AcceptedPathOf(target, sketch) : GJxScenePath();
  if (path.IsEmpty()) return nullptr;
  const auto selection =
      MakeSmart<KVxJointSelection>(geometry, path, stored->JointOrigin().pickPoint.value_or(OgmPoint3d()));
  selection->TakeJointOrigin(target, selection->GetPath());
  return selection;
}

ZObRef<WNxGeometry2> KVxJointSelection::GetGeometry() const {
  const auto picked = KVxOriginSketchGeomSelectionBase::GetGeometry();
  const auto curve = ZObRef<WNxCurve2>::DynamicCast(picked);
  if (!curve || !HasAxisPoint()) return picked;
  // The first match of start, end and centre wins, and points the curve lacks are skipped. Two
  // lines that share an end point thus both report that same point when picked there, which
  // IsEqual builds on. At the middle of a line nothing matches and the curve itself is returned.
  for (const auto& point : {curve->GetStartPoint(), curve->GetEndPoint(), curve->GetCenter()}) {
    if (point && PositionOf(point).isEqualTo(AxisPoint(), Tol())) return point;
  }
  return picked;
}

NZxPathedObject KVxJointSelection::OnTarget() const {
  // The base's geometry is stored, not the end or centre point that the override may report, so
  // that GenerateFromTarget gets the picked curve back together with its axis point.
  const auto geometry = KVxOriginSketchGeomSelectionBase::GetGeometry();
  if (!geometry) return {};
  return MakeTarget(ZOb::DatabaseOf(geometry),
                    MakeSmart<WNxNZxJointOriginSketchObject>(geometry, GetOccurrence().GetSketchOccPath(),
                                                             KVxJointSelection::kObjectType,
                                                             GetJointOrigin()));
}

std::u16string KVxJointSelection::GetTypeName() const {
  return NameAmong({kSketchJointPointName, kSketchJointCurveName, kSketchJointEndPointName, kSketchJointMidPointName,
                    kSketchJointCenterName});
}

bool KVxJointSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KVxJointSelection>(&other);
  return same && same->GetGeometry() == GetGeometry() &&
         (GetIsSelected() || same->GetIsSelected() || KQxJointSelectionInterface::IsEqual(*same)) &&
         GJxSelection::IsEqual(other);
}

// The result depends on the draw flags: showing the origin glyph switches it to the sketch's
// normal. Otherwise it runs to the axis or picked point, starting at the pick point if there is an
// offset, and falls back on the curve.
OgmVector3d KVxJointSelection::Direction() const {
  if (const auto sketch = GetSketch(); sketch && IsDrawOriginGlyph()) return sketch->GetNormal();
  return DirectionToPoint(HasOffset() ? PickPoint() : Origin()).value_or(CurveDirection());
}

void KVxJointSelection::DrawGlyph(HWxDrawTarget& target) {
  const OgmVector3d direction = Direction();
  // With no usable direction nothing is drawn, not even the point markers.
  if (direction.isZeroLength(Tol())) return;
  if (IsDrawOriginGlyph()) DrawOriginGlyph(target, direction);
  if (IsDrawOriginPoint()) DrawOriginPoint(target);
  if (const auto point = PickedPoint()) {
    DrawPointMarker(target, PositionOf(point));
  } else if (HasAxisPoint()) {
    DrawPointMarker(target, AxisPoint());
  }
  if (IsDrawArrow()) DrawArrow(target, direction);
}

void KVxJointSelection::DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const {
  if (const auto point = PickedPoint()) return DrawJointOriginArrow(target, PositionOf(point), direction);
  if (HasAxisPoint()) return DrawJointOriginArrow(target, AxisPoint(), direction);
  // The curve already shows where its block puts it.
  const auto curve = PickedCurve();
  if (const auto* const arc = ArcOf(curve.get())) return DrawJointOriginArrow(target, arc->center(), direction);
  const auto* const line = curve ? curve->as<OgmLineSeg3d>() : nullptr;
  if (!line) return;
  const OgmPoint3d start = line->startPoint(), end = line->endPoint();
  // The arrow starts at the end that the direction leads to. For a line from (0,0,0) to (10,0,0),
  // direction (1,0,0) puts it at (10,0,0) and direction (-1,0,0) at (0,0,0).
  DrawJointOriginArrow(target, (end - start).isCodirectionalTo(direction) ? end : start, direction);
}
