/*
 * Implements the selections that can be made on an edge of a mesh body: the edge itself, its
 * radius, centre, middle and circle axis. Each is built either from seeds with a tolerance, or
 * from a ready curve. The family constructor first settles the kind of edge, and the concrete
 * classes then build on that for their types, geometry and drawing. Geometry is worked out in the
 * selection's own space and moved to world space when that is asked for, while drawing sets the
 * net transform on the target and uses local points.
 */
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Kernel/Selection/WNxMeshNZxObject.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

// The flags are combined so that one generator serves part and assembly documents alike.
constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;

// Targets are rebuilt whichever way they are asked for.
const NZxSelectionGenerator edges{
    kModels, {WNxMeshNZxObject::kMeshEdgeObjectType}, KQxMeshEdgeSelection::GenerateFromTarget};

/// The frame of most edge highlights: the selection's coordinates, the shaded highlight style, and a solid line of
/// the width for selections.
class EdgeFrame {
 public:
  EdgeFrame(GJxGraphicsContext& context, const GJxSelection& selection)
      : m_state(context.GetDrawTarget(), selection.NetXform()),
        m_shaded(context, GJxRenderStyle::kShadedHighlight) {
    // Set after both scopes are open, so that the style applies within them.
    context.GetDrawTarget().SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  }

 private:
  // Members are built in this order and destroyed in reverse, so the shaded style closes before
  // the drawing state does.
  HWxStateScope m_state;
  GJxGraphicsContext::StyleScope m_shaded;
};

// Draws the edge's own curve through the `MakeCurve` without arguments, so a radius selection also
// gets its edge drawn here and not its radius. The curve is in local coordinates: the caller has
// to set the net transform first. Without a curve nothing is drawn.
void DrawCurveOf(HWxDrawTarget& target, const KQxMeshEdgeSelectionBase& selection) {
  if (const auto curve = selection.MakeCurve()) target.DrawCurve(*curve, 0);
}

}  // namespace

// The family.

KQxMeshEdgeSelectionFamily::KQxMeshEdgeSelectionFamily(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       double tolerance, const BBox& box)
    : KQxMeshEdgeSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, box) {
  // The box of the edge replaces the one passed in, which is why a caller may pass an empty box.
  // Without an edge, the passed box stays.
  if (const OQxEDGE edge = Edge()) SetBoundingBox(oqx::get_entity_box(edge));
  // Has to run before the constructors of the derived classes, whose `SetTypes` reads the geometry
  // type.
  InitEdgeType();
}

KQxMeshEdgeSelectionFamily::KQxMeshEdgeSelectionFamily(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const BBox& box)
    : KQxMeshEdgeSelectionBase(node, curve, path, pickPoint, box) {
  // No edge is consulted for a box here, so the caller's box is kept.
  InitEdgeType();
}

// Being on the same edge is not enough: the other selection must also be of this one's kind, so
// the centre and the middle of one edge are different selections.
bool KQxMeshEdgeSelectionFamily::IsEqual(const ZPxSelection& other) const {
  const auto* const edge = SelectionCast<KQxMeshEdgeSelectionBase>(&other);
  return edge && other.IsKindOf(GetSelectionType()) && IsSameEdge(*edge) && GJxSelection::IsEqual(other);
}

// The centre in the selection's own space. An edge without a curve, or whose curve is not an
// `OgmArc3d`, gives nothing.
std::optional<OgmPoint3d> KQxMeshEdgeSelectionFamily::ArcCenter() const {
  const auto curve = MakeCurve();
  const auto* const arc = curve ? curve->as<OgmArc3d>() : nullptr;
  return arc ? std::optional(arc->center()) : std::nullopt;
}

// The edge.

KQxMeshEdgeSelection::KQxMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint, double tolerance, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, std::move(seeds), path, pickPoint, tolerance, box) {
  // The class is named because virtual dispatch during construction does not reach a further
  // derived class: this version runs whatever is being built.
  KQxMeshEdgeSelection::SetTypes();
}

KQxMeshEdgeSelection::KQxMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                           const GJxScenePath& path, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, curve, path, OgmPoint3d::kOrigin, box) {
  KQxMeshEdgeSelection::SetTypes();
}

// Rebuilds the selection from the seeds, point and tolerance kept in the target object. Null when
// the target cannot be resolved. The empty box is filled in by the family constructor once there
// is an edge.
SmartPtr<HBxSelection> KQxMeshEdgeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto resolved = Resolve(target);
  if (!resolved) return nullptr;
  const WNxMeshNZxObject& object = *resolved->object;
  return MakeSmart<KQxMeshEdgeSelection>(resolved->node, object.GetSeeds(), resolved->path, object.GetPoint(),
                                         object.GetTolerance(), BBox());
}

// Uses the object type that the generator above is registered for, so that a target made here
// leads back to `GenerateFromTarget`.
NZxPathedObject KQxMeshEdgeSelection::OnTarget() const { return MakeMeshTarget(WNxMeshNZxObject::kMeshEdgeObjectType); }

void KQxMeshEdgeSelection::SetTypes() {
  // The curve is made only for circular geometry, where it is needed to tell a full circle from an
  // arc. In the other cases the null pointer leads to `kArc` being passed on.
  const auto curve = GetGeomType() == EGeomType::kCircle ? MakeCurve() : nullptr;
  StoreEdgeTypes(curve && curve->isClosed() ? ECurveSubType::kCircle : ECurveSubType::kArc);
}

std::unique_ptr<OgmCurve3d> KQxMeshEdgeSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent extent,
                                                            KQxSpace space) const {
  // Accepts the numbers 3 to 7, from line to ellipse. `kAxis` (2) and `kArcRadius` (8) give null.
  // Within the range the sub type does not change the result: the edge's own curve comes back.
  if (subType < ECurveSubType::kLine || subType > ECurveSubType::kEllipse) return nullptr;
  std::unique_ptr<OgmCurve3d> curve = MakeCurve();
  if (curve && extent == KQxCurveExtent::kFull) {
    // Only a line segment is extended, to its endless line; an arc stays as bounded as it was. The
    // new line is complete before the assignment frees the curve that `segment` points into.
    if (const auto* const segment = curve->as<OgmLineSeg3d>()) curve = std::make_unique<OgmLine3d>(segment->getLine());
  }
  return InSpace(space, std::move(curve));
}

void KQxMeshEdgeSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  // The frame has to live until the end of the function, as its scopes cover the decoration as
  // well as the curve.
  const EdgeFrame frame(context, *this);
  DrawCurveOf(context.GetDrawTarget(), *this);
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void KQxMeshEdgeSelection::DrawDirectionArrow(HWxDrawTarget& target) const { DrawSelectionEdgeGlyph(target, Edge()); }

// The radius.

KQxMeshEdgeArcRadiusSelection::KQxMeshEdgeArcRadiusSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                             const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                             double tolerance, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, std::move(seeds), path, pickPoint, tolerance, box) {
  KQxMeshEdgeArcRadiusSelection::SetTypes();
}

KQxMeshEdgeArcRadiusSelection::KQxMeshEdgeArcRadiusSelection(const ZObRef<GJxMeshBodyNode>& node,
                                                             const OgmCurve3d& curve, const GJxScenePath& path,
                                                             const OgmPoint3d& pickPoint, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, curve, path, pickPoint, box) {
  KQxMeshEdgeArcRadiusSelection::SetTypes();
}

// The selection measures as a straight line, hence `kLine3`, though the edge is curved. The sub
// type tells whether `RadiusSegment` spans a full circle or runs from the centre of an arc.
void KQxMeshEdgeArcRadiusSelection::SetTypes() {
  const auto curve = MakeCurve();
  const bool wholeCircle = GetGeomType() == EGeomType::kCircle && curve && curve->isClosed();
  StoreTypes(EMainType::kCurve, wholeCircle ? ECurveSubType::kCircleRadius : ECurveSubType::kArcRadius,
             GeomEnum::kLine3);
}

std::optional<OgmLineSeg3d> KQxMeshEdgeArcRadiusSelection::RadiusSegment() const {
  const auto curve = MakeCurve();
  const auto* const arc = curve ? curve->as<OgmArc3d>() : nullptr;
  if (!arc) return std::nullopt;
  const OQxEDGE edge = Edge();
  // The pick may lie beside the edge, so it is moved to the nearest point of the edge. Without an
  // edge, or when no nearest point is found, the pick itself is used.
  const auto nearest = edge ? oqx::find_nearest_point_on_entity(edge, ClosestPoint()) : std::nullopt;
  const OgmPoint3d n = nearest ? nearest->point : ClosestPoint();
  const OgmPoint3d c = arc->center();
  // An open arc gives a segment from centre to edge. A closed circle gives the whole diameter, by
  // mirroring the point through the centre: with c = (1, 0, 0) and n = (3, 0, 0) it starts at (-1,
  // 0, 0) and is 4 long, not 2.
  return OgmLineSeg3d(arc->isClosed() ? c + (c - n) : c, n);
}

// Sub type and extent are ignored: the result is the same segment for any of them, and null when
// the edge is no arc.
std::unique_ptr<OgmCurve3d> KQxMeshEdgeArcRadiusSelection::MakeCurve(ECurveSubType, KQxCurveExtent,
                                                                     KQxSpace space) const {
  const auto segment = RadiusSegment();
  return segment ? InSpace<OgmCurve3d>(space, std::make_unique<OgmLineSeg3d>(*segment)) : nullptr;
}

void KQxMeshEdgeArcRadiusSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  // The edge goes first in the normal selection width; the thick style set next is for the radius
  // line.
  DrawCurveOf(target, *this);
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  if (GetGeomType() == EGeomType::kUnknown) return;
  // A kept curve shows its radius when it is an arc; a fitted edge, when it is elliptical, which circles are too.
  const OgmCurve3d* const kept = GetCurve();
  const bool shown = kept ? kept->as<OgmArc3d>() != nullptr : oqx::is_EllipticalEdge(Edge());
  // Passing the test is not enough: `RadiusSegment` still gives nothing when the curve is not an
  // `OgmArc3d`, and then just the edge is seen.
  if (const auto segment = shown ? RadiusSegment() : std::nullopt) {
    target.DrawLine(segment->startPoint(), segment->endPoint());
  }
}

// The centre.

KQxMeshEdgeCenterPointSelection::KQxMeshEdgeCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                                 const GJxScenePath& path,
                                                                 const OgmPoint3d& pickPoint, double tolerance,
                                                                 const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, std::move(seeds), path, pickPoint, tolerance, box) {
  // The types of a centre do not depend on the curve, so they are stored outright.
  StoreTypes(EMainType::kPoint, ECurveSubType::kCenterPoint, GeomEnum::kPoint3);
}

KQxMeshEdgeCenterPointSelection::KQxMeshEdgeCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node,
                                                                 const OgmCurve3d& curve, const GJxScenePath& path,
                                                                 const OgmPoint3d& pickPoint, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, curve, path, pickPoint, box) {
  StoreTypes(EMainType::kPoint, ECurveSubType::kCenterPoint, GeomEnum::kPoint3);
}

OgmPoint3d KQxMeshEdgeCenterPointSelection::MakePoint(KQxSpace space) const {
  const auto center = ArcCenter();
  // Without an arc the origin comes back untransformed, in either space, so callers cannot tell it
  // from a centre that really lies there.
  return center ? MatrixTo(space) * *center : OgmPoint3d::kOrigin;
}

void KQxMeshEdgeCenterPointSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const EdgeFrame frame(context, *this);
  DrawCurveOf(context.GetDrawTarget(), *this);
  if (GetGeomType() != EGeomType::kUnknown) {
    // The local point is right here, because the frame has already set the net transform; a world
    // point would be transformed twice.
    KQxHighlightUtil::DrawMarker(context, MakePoint(KQxSpace::kLocal), GJxMarkerStyle::kPlus);
  }
}

// The mid point.

KQxMeshEdgeMidPointSelection::KQxMeshEdgeMidPointSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                           const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                           double tolerance, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, std::move(seeds), path, pickPoint, tolerance, box) {
  // No middle is worked out here: `AllocOgmRep` finds it from the edge when the geometry is asked
  // for.
  StoreTypes(EMainType::kPoint, ECurveSubType::kMidpoint, GeomEnum::kPoint3);
}

KQxMeshEdgeMidPointSelection::KQxMeshEdgeMidPointSelection(const ZObRef<GJxMeshBodyNode>& node,
                                                           const OgmCurve3d& curve, const GJxScenePath& path)
    : KQxMeshEdgeSelectionFamily(node, curve, path, OgmPoint3d::kOrigin, BBox()) {
  // The middle of the parameters, which for the curves found on meshes is that of the length too, or near it.
  const OgmInterval range = curve.getInterval();
  // A parameter range of 2 to 6 is evaluated at 4. The result replaces the origin passed to the
  // family constructor, and `Draw` puts its marker there.
  SetClosestPoint(curve.evalPoint((range.lowerBound() + range.upperBound()) / 2));
  StoreTypes(EMainType::kPoint, ECurveSubType::kMidpoint, GeomEnum::kPoint3);
}

std::unique_ptr<OgmEntity3d> KQxMeshEdgeMidPointSelection::AllocOgmRep() const {
  const OQxEDGE edge = Edge();
  // This is the middle by length along the edge, not by parameter as in the constructor from a
  // curve. Null when there is no edge.
  return edge ? std::make_unique<OgmPosition3d>(oqx::edge_mid_len_position(edge)) : nullptr;
}

void KQxMeshEdgeMidPointSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  // The marker is placed at the closest point and not at the one from `AllocOgmRep`, so a caller
  // that builds from seeds should pass the middle as pick point.
  KQxHighlightUtil::DrawMarker(context, ClosestPoint(), m_markerStyle);
}

// The circle axis.

KQxMeshEdgeCircleAxisSelection::KQxMeshEdgeCircleAxisSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                               const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                               double tolerance, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, std::move(seeds), path, pickPoint, tolerance, box) {}

// Like the constructor from seeds, this one stores no types of its own, unlike the other
// selections here.
KQxMeshEdgeCircleAxisSelection::KQxMeshEdgeCircleAxisSelection(const ZObRef<GJxMeshBodyNode>& node,
                                                               const OgmCurve3d& curve, const GJxScenePath& path,
                                                               const OgmPoint3d& pickPoint, const BBox& box)
    : KQxMeshEdgeSelectionFamily(node, curve, path, pickPoint, box) {}

void KQxMeshEdgeCircleAxisSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine));
  // Without a known kind of edge there is no axis to look for, so no line is drawn.
  if (GetGeomType() == EGeomType::kUnknown) return;
  const auto curve = MakeCurve();
  const auto* const arc = curve ? curve->as<OgmArc3d>() : nullptr;
  if (!arc) return;
  // Four radii to each side of the plane of the arc.
  const OgmVector3d reach = arc->normal().normal() * (4 * arc->majorRadius());
  // The line is centred on the arc: a radius of 2.5 reaches 10 to each side, 20 in all.
  target.DrawLine(arc->center() + reach, arc->center() - reach);
}
