/*
 * Implements the edge, edge end and edge midpoint selections of a light-weight scene. The curve
 * and the stored target are taken from the cached graphics where these can supply them, and the
 * end and midpoint constructors use that curve to move the pick onto the exact point. Edge curves
 * and stored targets fall back on the ordinary selection classes. Equality compares the pick point
 * as well as the entity, so moving the point changes what a selection equals.
 */
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"

#include "host/Geometry/OgmArc3d.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

VYxCacheEdgeSelection::VYxCacheEdgeSelection(KQxCachedPick pick, const OQxDualCurrency& edge)
    : VYxCacheBodySelection(std::move(pick), edge) {
  SetMainType(EMainType::kOnDemand);
  SetSubType(ECurveSubType::kCurveOnDemand);
  // The base was built from a detached pick that knows no body. IsSamePick compares this id, so it
  // has to be filled in here.
  SetBodyNodeId(CachedBodyKey());
}

void VYxCacheEdgeSelection::UpdateForInferSelection() {
  const auto type = GetGeomType();
  // The range test relies on the order of the enumerators from kLine to kSplineCurve.
  if (m_updatedForInference || type < EGeomType::kLine || type > EGeomType::kSplineCurve) return;
  const auto* const curve = GetOgmRep<OgmCurve3d>();
  if (!curve) return;
  const OgmLineSeg3d& ray = GetCacheSelectionContext().GetBoundedRay();
  // Takes the point on the curve, not the one on the ray. For an edge from (0, 0, 0) to (10, 0, 0)
  // and a ray from (4, 1, 5) to (4, 1, -5) that is (4, 0, 0).
  const OgmPoint3d closest = curve->closestPointTo(ray).onThis.point;
  SetClosestPoint(closest);
  CacheSelectionContext().AddIntersectPoint(closest);
  // Set only after success, so a call that found no curve can be repeated.
  m_updatedForInference = true;
}

NZxPathedObject VYxCacheEdgeSelection::OnTarget() const {
  if (auto target = GetCachedPathedObject(Currency())) return std::move(*target);
  return VYxEdgeSelection::OnTarget();
}

bool VYxCacheEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxCacheEdgeSelection>(&other);
  // The same edge picked at two points 0.001 apart is not equal, since the points may differ by at
  // most 1e-8.
  return same && IsSamePick(*same);
}

void VYxCacheEdgeSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  // With kKeepColors on, the edge is drawn as if it were not highlighted; the decoration follows
  // either way.
  KQxCachedSelInterface::Draw(context, highlight && !IsPrivateFlagOn(GJxSelection::kKeepColors));
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void VYxCacheEdgeSelection::DrawDirectionArrow(HWxDrawTarget& target) const {
  const auto* const curve = GetOgmRep<OgmCurve3d>();
  if (curve && GetGeomType() == EGeomType::kLine) DrawSelectionCurveGlyph(target, *curve);
}

std::unique_ptr<OgmEntity3d> VYxCacheEdgeSelection::AllocOgmRep() const {
  if (auto cached = BuildOgmRep()) return cached;
  return VYxEdgeSelection::AllocOgmRep();
}

std::optional<bool> VYxCacheEdgeSelection::IsFullCircleGR() const {
  // No value means that the edge is not a circle or has no arc to examine; false means an arc that
  // is not closed.
  if (GetGeomType() != EGeomType::kCircle) return std::nullopt;
  const auto* const arc = GetOgmRep<OgmCircArc3d>();
  return arc ? std::optional(arc->isClosed()) : std::nullopt;
}

VYxCacheVertexSelection::VYxCacheVertexSelection(KQxCachedPick pick, const OQxDualCurrency& edge, EWhichVertex which)
    : VYxCacheBodySelection(std::move(pick), edge, which) {
  VYxVertexSelection::SetTypes();
  SetBodyNodeId(CachedBodyKey());
  // From here on, each early return keeps the point and the box of the original pick.
  if (which == EWhichVertex::kNeither) return;
  const auto curve = OgmCast<OgmCurve3d>(BuildOgmRep());
  const auto end = !curve ? std::nullopt : which == EWhichVertex::kStart ? curve->hasStartPoint() : curve->hasEndPoint();
  if (!end) return;
  SetClosestPoint(*end);
  // Replaces the box of the picked item by a small one at the end. With a tolerance of 0.5 and an
  // end at (2, 0, 0), it runs from (1.5, -0.5, -0.5) to (2.5, 0.5, 0.5).
  SetBoundingBox(BoxAround(*end));
}

NZxPathedObject VYxCacheVertexSelection::OnTarget() const {
  if (const OQxVERTEX vertex = Vertex()) {
    // The selection holds the edge, so the vertex is wrapped on its own to make the target name
    // the end.
    if (auto target = GetCachedPathedObject(OQxDualCurrency(vertex))) return std::move(*target);
  }
  return VYxVertexSelection::OnTarget();
}

bool VYxCacheVertexSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxCacheVertexSelection>(&other);
  // On a closed edge both ends share the edge and the point, so only WhichVertex tells them apart.
  return same && same->WhichVertex() == WhichVertex() && IsSamePick(*same);
}

std::unique_ptr<OgmEntity3d> VYxCacheVertexSelection::AllocOgmRep() const {
  return std::make_unique<OgmPosition3d>(ClosestPoint());
}

VYxCacheEdgeMidpointSelection::VYxCacheEdgeMidpointSelection(KQxCachedPick pick, const OQxDualCurrency& edge)
    : VYxCacheBodySelection(std::move(pick), edge) {
  const auto curve = OgmCast<OgmCurve3d>(BuildOgmRep());
  if (!curve) return;
  const OgmInterval range = curve->getInterval();
  // A parameter range from 2 to 6 is evaluated at 4, which need not be halfway along the curve.
  const OgmPoint3d middle = curve->evalPoint((range.lowerBound() + range.upperBound()) * 0.5);
  SetClosestPoint(middle);
  SetBoundingBox(BoxAround(middle));
}

NZxPathedObject VYxCacheEdgeMidpointSelection::OnTarget() const {
  // The reference is that of the whole edge; kMidpoint is what marks the target as its middle.
  if (auto target = GetCachedPathedObject(Currency(), OQxNZxObject::EInferredType::kMidpoint)) {
    return std::move(*target);
  }
  return VYxEdgeMidpointSelection::OnTarget();
}

bool VYxCacheEdgeMidpointSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxCacheEdgeMidpointSelection>(&other);
  return same && IsSamePick(*same);
}

std::unique_ptr<OgmEntity3d> VYxCacheEdgeMidpointSelection::AllocOgmRep() const {
  // A position is returned because the reference held is the edge, whose own geometry would be a
  // curve.
  return std::make_unique<OgmPosition3d>(ClosestPoint());
}
