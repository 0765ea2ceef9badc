/*
 * Gives directions picked on a mesh body their vector or axis, their drawing and their equality
 * test. A shared base keeps the flip, mid plane and rotation flags and the vector, and packs the
 * flags into glyph options for the derived Draw methods. Edge directions work from either a fitted
 * edge or a kept curve, and two helpers turn whichever is present into the form needed. Straight
 * edges set their vector during construction, while face normals and round face axes need
 * SetVector or SetAxis called afterwards. Geometry stays in the space of the node until it is
 * drawn or asked for in another space.
 */
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

// Compares by value when both curves exist. Two nulls count as equal, so selections made from
// edges alone can still match; a single null never matches.
bool IsSameCurve(const OgmCurve3d* one, const OgmCurve3d* other) {
  return one && other ? *one == *other : !one && !other;
}

/// The edge a direction was made with; else one of its kept curve, in the scratch partition.
OQxEDGE EdgeOf(const OQxEDGE& edge, const OgmCurve3d* curve) {
  // A given edge wins over the curve. Otherwise each call builds a new edge, so two results for
  // the same curve are separate edges; compare the stored edge and the curve instead, as the
  // IsEqual methods do.
  if (edge) return edge;
  if (!curve) return {};
  // Has to be in place before make_edge, so that the temporary edge is built in the scratch
  // partition and not among the model's own bodies.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return oqx::make_edge(*curve);
}

/// The kept curve, or that of the edge.
std::unique_ptr<OgmCurve3d> CurveOf(const OQxEDGE& edge, const OgmCurve3d* curve) {
  // Prefers the curve, the reverse of EdgeOf. The caller owns the result, a copy, so changing it
  // leaves the kept curve alone. With neither input the result is null, which callers must test.
  if (curve) return OgmCopy(*curve);
  return edge ? oqx::make_curve3d(edge) : nullptr;
}

}  // namespace

// The base.

KQxMeshVectorSelectionBase::KQxMeshVectorSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       double tolerance, const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshBodyNodeSelection(node, std::move(seeds), path, pickPoint, tolerance, box), m_options(options) {
  // An empty box is the sign that the caller has none. The pick point is read back from the base
  // class, so this can only run once that has been constructed.
  if (box.IsEmpty()) TakePickBox();
  // Kept for drawing: the straight edge and round face selections test this type in Draw and show
  // nothing for a type they don't handle.
  SetGeomType(type);
}

KQxMeshVectorSelectionBase::KQxMeshVectorSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshBodyNodeSelection(node, mesh, path, pickPoint, box), m_options(options) {
  if (box.IsEmpty()) TakePickBox();
  SetGeomType(type);
}

KQxMeshVectorSelectionBase::KQxMeshVectorSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshBodyNodeSelection(node, curve, path, pickPoint, box), m_options(options) {
  if (box.IsEmpty()) TakePickBox();
  SetGeomType(type);
}

void KQxMeshVectorSelectionBase::TakePickBox() {
  // The origin stands for "no pick point" here, so a pick at exactly (0, 0, 0) leaves the box
  // empty. A pick at (1, 2, 3) gives a box holding that one point.
  if (ClosestPoint() != OgmPoint3d::kOrigin) SetBoundingBox(BBox(ClosestPoint()));
}

void KQxMeshVectorSelectionBase::ShowRotation(bool show, bool reverse) {
  m_options.showRotation = show;
  m_reverseRotation = reverse;
}

void KQxMeshVectorSelectionBase::SetVector(const OgmVector3d& vector) {
  // Stored as given, without normalizing. HasVector() tells whether this was called, not whether
  // the vector has length: setting a zero vector still makes it true.
  m_vector = vector;
  m_hasVector = true;
}

KQxVectorGlyphOptions KQxMeshVectorSelectionBase::VectorGlyph() const {
  // The flip is not among these options, so a caller must reverse the direction it draws by
  // itself. The second point is also left for the caller to fill in.
  return {.midPlane = m_options.midPlane, .showRotation = m_options.showRotation, .reverseRotation = m_reverseRotation};
}

KQxAxisGlyphOptions KQxMeshVectorSelectionBase::AxisGlyph(const HWxLineStyle& lineStyle) const {
  // Here the flip does travel with the options, unlike in VectorGlyph, so callers pass the
  // unflipped axis. The mid plane flag is left out and has no effect on an axis glyph.
  return {.flipped = m_options.flipped,
          .showRotation = m_options.showRotation,
          .reverseRotation = m_reverseRotation,
          .lineStyle = lineStyle};
}

// The face normal.

KQxMeshFaceNormalSelection::KQxMeshFaceNormalSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       double tolerance, const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box, type, options) {
  // The call sits in each derived constructor because the base constructor can't reach a derived
  // override: virtual calls made there stop at the base. The class name in front makes plain which
  // version runs.
  KQxMeshFaceNormalSelection::SetTypes();
}

KQxMeshFaceNormalSelection::KQxMeshFaceNormalSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const BBox& box, const OgmPoint3d& center, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, mesh, path, pickPoint, box, type, options), m_center(center) {
  KQxMeshFaceNormalSelection::SetTypes();
}

bool KQxMeshFaceNormalSelection::IsEqual(const ZPxSelection& other) const {
  // The cast gives null for another kind of selection, which ends the test before anything is read
  // through it. The distance test is strict: pick points 5e-9 apart match, those 2e-8 apart do
  // not.
  const auto* const normal = SelectionCast<KQxMeshFaceNormalSelection>(&other);
  return normal && normal->GetBrushedTriangles() == GetBrushedTriangles() &&
         normal->ClosestPoint().distanceTo(ClosestPoint()) < 1e-8 && GJxSelection::IsEqual(other);
}

void KQxMeshFaceNormalSelection::SetTypes() {
  // The choice is stored, not worked out on each query, so it reflects UseVectors() as it was when
  // this last ran. Main type, sub type and geometry kind change together in both cases.
  if (UseVectors()) return StoreTypes(EMainType::kVector, ECurveSubType::kFaceNormal, GeomEnum::kDirection);
  StoreTypes(EMainType::kSurface, ECurveSubType::kFaceNormalPlane, GeomEnum::kPlane);
}

void KQxMeshFaceNormalSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  DrawFaceOutline(context);
  KQxVectorGlyphOptions glyph = VectorGlyph();
  // Both points given to the glyph are the pick point, since a normal has no second end as an edge
  // has. The arrow follows Vector() as set, so the maker must have called SetVector before the
  // first draw.
  glyph.secondPoint = ClosestPoint();
  DrawSelectionVectorGlyph(target, ClosestPoint(), Vector(), glyph);
}

// The edge vector.

KQxMeshEdgeVectorSelection::KQxMeshEdgeVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxEDGE& edge,
                                                       Seeds seeds, const GJxScenePath& path,
                                                       const OgmPoint3d& pickPoint, double tolerance, const BBox& box,
                                                       EGeomType type, const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box, type, options),
      m_edge(edge) {
  // A curve that is no line segment makes the cast null; the vector then stays zero and
  // HasVector() false.
  if (const auto segment = OgmCast<OgmLineSeg3d>(CurveOf(Edge(), GetCurve()))) {
    const OgmVector3d run = segment->span().normal();
    // The sign is settled here. A segment from (0, 0, 0) to (0, 0, 5) has the span (0, 0, 5) and
    // gives (0, 0, 1), or (0, 0, -1) when flipped. Users of Vector() must not apply the flip a
    // second time.
    SetVector(IsFlipped() ? -run : run);
  }
  KQxMeshEdgeVectorSelection::SetTypes();
}

KQxMeshEdgeVectorSelection::KQxMeshEdgeVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, curve, path, pickPoint, box, type, options) {
  // Only borrows the caller's curve for the length of the constructor. The stored edge stays null
  // on this path, so Edge() builds one from the kept curve when asked.
  if (const auto* const segment = curve.as<OgmLineSeg3d>()) {
    const OgmVector3d run = segment->span().normal();
    SetVector(IsFlipped() ? -run : run);
  }
  KQxMeshEdgeVectorSelection::SetTypes();
}

OQxEDGE KQxMeshEdgeVectorSelection::Edge() const { return EdgeOf(m_edge, GetCurve()); }

std::unique_ptr<OgmEntity3d> KQxMeshEdgeVectorSelection::AllocOgmRep() const { return CurveOf(Edge(), GetCurve()); }

bool KQxMeshEdgeVectorSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const vector = SelectionCast<KQxMeshEdgeVectorSelection>(&other);
  // Compares the stored edge, not Edge(), which for a kept curve would build a new edge on each
  // side.
  return vector && vector->m_edge == m_edge && IsSameCurve(vector->GetCurve(), GetCurve()) && IsSameFit(*vector) &&
         GJxSelection::IsEqual(other);
}

void KQxMeshEdgeVectorSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  if (GetGeomType() != EGeomType::kLine) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  // Curve and edge points are in the space of the node, so its transform must be in force before
  // anything is drawn.
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  const auto curve = CurveOf(Edge(), GetCurve());
  if (curve) target.DrawCurve(*curve, 0);
  const OQxEDGE edge = Edge();
  // Without an edge there are no end points to place an arrow at, so the curve alone is shown.
  if (!edge) return;
  OgmPoint3d end = oqx::edge_end_position(edge), start = oqx::edge_start_position(edge);
  OgmVector3d direction = oqx::edge_start_direction(edge);
  // VectorGlyph carries no flip, so it is applied to the points and the direction together. For an
  // edge from (0, 0, 0) to (10, 0, 0), flipping puts the arrow at (0, 0, 0), pointing along (-1,
  // 0, 0), with (10, 0, 0) as second point.
  if (IsFlipped()) {
    std::swap(end, start);
    direction = -direction;
  }
  KQxVectorGlyphOptions glyph = VectorGlyph();
  glyph.secondPoint = start;
  DrawSelectionVectorGlyph(target, end, direction, glyph);
}

// The edge axis vector.

KQxMeshEdgeAxisVectorSelection::KQxMeshEdgeAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node,
                                                               const OQxEDGE& edge, Seeds seeds,
                                                               const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                               double tolerance, const BBox& box, EGeomType type,
                                                               const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box, type, options),
      m_edge(edge) {
  KQxMeshEdgeAxisVectorSelection::SetTypes();
}

KQxMeshEdgeAxisVectorSelection::KQxMeshEdgeAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node,
                                                               const OgmCurve3d& curve, const GJxScenePath& path,
                                                               const OgmPoint3d& pickPoint, const BBox& box,
                                                               EGeomType type,
                                                               const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, curve, path, pickPoint, box, type, options) {
  KQxMeshEdgeAxisVectorSelection::SetTypes();
}

OQxEDGE KQxMeshEdgeAxisVectorSelection::Edge() const { return EdgeOf(m_edge, GetCurve()); }

bool KQxMeshEdgeAxisVectorSelection::GetAxis(OgmPoint3d& point, OgmVector3d& direction) const {
  const OQxEDGE edge = Edge();
  const auto ellipse = edge && oqx::is_EllipticalEdge(edge) ? oqx::get_def_ellipse(edge) : std::nullopt;
  // Both outputs are left untouched on failure, so callers must test the result before using them.
  // On success the normal is that of the ellipse, with no flip applied.
  if (!ellipse) return false;
  point = ellipse->center;
  direction = ellipse->normal;
  return true;
}

std::unique_ptr<OgmEntity3d> KQxMeshEdgeAxisVectorSelection::AllocOgmRep() const {
  // Tests the stored edge and not Edge(), so a kept curve is used directly with no scratch edge
  // built. Once there is a stored edge its answer is final: if it yields no circle the result is
  // null, without trying the curve.
  if (m_edge) {
    const auto circle = oqx::make_circle(m_edge);
    return circle ? std::make_unique<OgmCircArc3d>(*circle) : nullptr;
  }
  const OgmCurve3d* const kept = GetCurve();
  return kept && kept->as<OgmCircArc3d>() ? OgmCopy(*kept) : nullptr;
}

std::unique_ptr<OgmCurve3d> KQxMeshEdgeAxisVectorSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent,
                                                                      KQxSpace space) const {
  if (subType != ECurveSubType::kCircle) return nullptr;
  // An edge that is not circular, or no edge at all, ends in null here, so callers must expect
  // null even for the circle sub type. The extent argument is unnamed because it plays no part in
  // the result.
  const auto arc = oqx::make_cirarc(Edge());
  if (!arc) return nullptr;
  auto curve = std::make_unique<OgmCircArc3d>(*arc);
  if (IsFlipped()) {
    // The same circle about the other side: it runs the other way.
    *curve = OgmCircArc3d(arc->center(), -arc->normal(), arc->refVec(), arc->radius(), arc->startAng(),
                          arc->endAng());
  }
  // The arc is built in the space of the node and converted last, with ownership passed along.
  return InSpace<OgmCurve3d>(space, std::move(curve));
}

bool KQxMeshEdgeAxisVectorSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const axis = SelectionCast<KQxMeshEdgeAxisVectorSelection>(&other);
  return axis && axis->IsFlipped() == IsFlipped() && axis->m_edge == m_edge &&
         IsSameCurve(axis->GetCurve(), GetCurve()) && IsSameFit(*axis) && GJxSelection::IsEqual(other);
}

void KQxMeshEdgeAxisVectorSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  const HWxLineStyle thick = KQxHighlightUtil::ThickLineStyle();
  target.SetLineStyle(thick);
  if (const auto curve = CurveOf(Edge(), GetCurve())) target.DrawCurve(*curve, 0);
  OgmPoint3d center;
  OgmVector3d normal;
  // An edge without an ellipse keeps its highlighted curve and just goes without the axis.
  if (!GetAxis(center, normal)) return;
  // The axis runs the way the edge does.
  if (oqx::is_ReverseEdge(Edge())) normal = -normal;
  // The normal carries only the edge's own sense by now. The user's flip goes in through
  // AxisGlyph, so negating the normal for it as well would count it twice.
  DrawSelectionAxisGlyph(target, center, normal, GetBodyBBox(), AxisGlyph(thick));
}

// The axis vector.

KQxMeshAxisVectorSelection::KQxMeshAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       double tolerance, const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box, type,
                                 {.flipped = options.flipped, .showRotation = options.showRotation}) {
  KQxMeshAxisVectorSelection::SetTypes();
}

// The options are rebuilt from two fields, which leaves the mid plane at its default of false. No
// axis exists yet after construction: GetAxis returns false until SetAxis is called.
KQxMeshAxisVectorSelection::KQxMeshAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const BBox& box, EGeomType type,
                                                       const KQxMeshDirectionOptions& options)
    : KQxMeshVectorSelectionBase(node, mesh, path, pickPoint, box, type,
                                 {.flipped = options.flipped, .showRotation = options.showRotation}) {
  KQxMeshAxisVectorSelection::SetTypes();
}

bool KQxMeshAxisVectorSelection::GetAxis(OgmPoint3d& point, OgmVector3d& direction) const {
  // Writes both outputs even when it returns false, unlike the edge version, so a caller's earlier
  // values are lost either way.
  point = m_axisPoint;
  direction = Vector();
  return m_hasAxis;
}

void KQxMeshAxisVectorSelection::SetAxis(const OgmPoint3d& point, const OgmVector3d& direction) {
  m_axisPoint = point;
  // Point, vector and flag are set together. Calling SetVector alone changes the direction GetAxis
  // reports but doesn't make it return true.
  SetVector(direction);
  m_hasAxis = true;
}

bool KQxMeshAxisVectorSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const axis = SelectionCast<KQxMeshAxisVectorSelection>(&other);
  // The flip takes part in the test, so the two senses of one axis are different selections.
  return axis && axis->IsFlipped() == IsFlipped() && IsSameFit(*axis) && IsSameMeshData(*axis) &&
         GJxSelection::IsEqual(other);
}

void KQxMeshAxisVectorSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  using enum OQxGeometryType;
  const EGeomType type = GetGeomType();
  // Only these round types have an axis to show. Leaving before the highlight scope is opened
  // means other types draw nothing, not even the outline.
  if (type != kCylinder && type != kEllipticalCylinder && type != kCone && type != kEllipticalCone && type != kTorus)
    return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kAxis);
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxLineStyle line = KQxHighlightUtil::SelectLineStyle();
  target.SetLineStyle(line);
  DrawFaceOutline(context);
  OgmPoint3d point;
  OgmVector3d direction;
  // The outline is already drawn by now, so a selection still waiting for its axis shows the face
  // alone.
  if (GetAxis(point, direction)) DrawSelectionAxisGlyph(target, point, direction, GetBodyBBox(), AxisGlyph(line));
}
