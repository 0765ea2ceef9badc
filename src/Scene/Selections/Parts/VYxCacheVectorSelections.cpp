/*
 * Turns a cached straight edge or planar face into a direction and draws it as an arrow over the
 * cached highlight. Both constructors store the vector only if the cached geometry has the right
 * shape, so a selection can exist without one and then draws no arrow. The edge class derives both
 * its vector and its arrow from Run, which keeps the two in agreement.
 */
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"

#include "host/Geometry/OgmPlane.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

VYxCachedEdgeVectorSelection::VYxCachedEdgeVectorSelection(KQxCachedPick pick, const OQxDualCurrency& edge,
                                                           bool flipped, bool showRotation)
    : VYxCacheBodySelection(std::move(pick), edge, VYxDirectionOptions{flipped, showRotation}) {
  SetBodyNodeId(CachedBodyKey());
  if (const auto run = Run()) SetVector(run->direction());
}

// Flipping swaps the ends: an edge from (0,0,0) to (5,0,0) runs from (5,0,0) to (0,0,0) when
// flipped, and so points along negative x.
std::optional<OgmLineSeg3d> VYxCachedEdgeVectorSelection::Run() const {
  if (GetGeomType() != EGeomType::kLine) return std::nullopt;
  const auto* const curve = GetOgmRep<OgmCurve3d>();
  const auto start = curve ? curve->hasStartPoint() : std::nullopt;
  const auto end = curve ? curve->hasEndPoint() : std::nullopt;
  // A curve without both ends, or with ends that coincide, has no direction to give.
  if (!start || !end || start->isEqualTo(*end)) return std::nullopt;
  return IsFlipped() ? OgmLineSeg3d(*end, *start) : OgmLineSeg3d(*start, *end);
}

NZxPathedObject VYxCachedEdgeVectorSelection::OnTarget() const {
  if (auto target = GetCachedPathedObject(Currency())) return std::move(*target);
  return VYxVectorSelectionBase::OnTarget();
}

// The same edge picked with opposite directions counts as two different selections.
bool VYxCachedEdgeVectorSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxCachedEdgeVectorSelection>(&other);
  return same && same->IsFlipped() == IsFlipped() && IsSamePick(*same);
}

void VYxCachedEdgeVectorSelection::Draw(GJxGraphicsContext& context, bool) {
  // The highlight argument is ignored; the cached highlight depends on the selected state instead.
  KQxCachedSelInterface::Draw(context, !GetIsSelected());
  const auto run = Run();
  if (!run) return;
  // The transform holds until the end of the method, so it covers the arrow but not the cached
  // drawing above.
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  KQxVectorGlyphOptions glyph = VectorGlyph();
  // The arrow has its tip at the end point of the run and its tail at the start point.
  glyph.secondPoint = run->startPoint();
  DrawSelectionVectorGlyph(context.GetDrawTarget(), run->endPoint(), run->span(), glyph);
}

VYxCachedFaceNormalSelection::VYxCachedFaceNormalSelection(KQxCachedPick pick, const OQxDualCurrency& face,
                                                           bool flipped, bool showRotation)
    : VYxCacheBodySelection(std::move(pick), face, VYxDirectionOptions{flipped, showRotation}) {
  SetBodyNodeId(CachedBodyKey());
  if (GetGeomType() != EGeomType::kPlane) return;
  // The sign is applied once, here: a plane normal of (0,0,1) is stored as (0,0,-1) when flipped,
  // and Draw uses the stored vector as it is.
  if (const auto* const plane = GetOgmRep<OgmPlane>()) SetVector(plane->normal() * (flipped ? -1 : 1));
}

NZxPathedObject VYxCachedFaceNormalSelection::OnTarget() const {
  if (auto target = GetCachedPathedObject(Currency())) return std::move(*target);
  return VYxVectorSelectionBase::OnTarget();
}

bool VYxCachedFaceNormalSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxCachedFaceNormalSelection>(&other);
  return same && same->IsFlipped() == IsFlipped() && IsSamePick(*same);
}

void VYxCachedFaceNormalSelection::Draw(GJxGraphicsContext& context, bool) {
  KQxCachedSelInterface::Draw(context, !GetIsSelected());
  // Without a cached plane no vector was stored, and only the face highlight is drawn.
  if (!HasVector()) return;
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  KQxVectorGlyphOptions glyph = VectorGlyph();
  glyph.cross = true;
  // Unlike the edge arrow, this one has no run to follow, so it is placed at the closest point.
  glyph.secondPoint = ClosestPoint();
  DrawSelectionVectorGlyph(context.GetDrawTarget(), ClosestPoint(), Vector(), glyph);
}
