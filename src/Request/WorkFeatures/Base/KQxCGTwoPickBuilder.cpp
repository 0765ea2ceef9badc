/*
 * Sorts two picks into the order of the request's inputs and builds preview and request from that
 * pair. CanUseSelection admits picks one at a time, and BuildRep and BuildRequest go through the
 * same ordering. Subclasses supply the preview, the new request and, if needed, a test of
 * completeness.
 */
#include "src/Request/WorkFeatures/Base/KQxCGTwoPickBuilder.h"

#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"

bool KQxCGTwoPickBuilder::IsOf(Kind kind, const Pick& pick) const {
  switch (kind) {
    case Kind::kPoint: return KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(pick) != nullptr;
    case Kind::kLine: return KQxCGSelectUtil::GetOgmRep<OgmLinearEnt3d>(pick) != nullptr;
    case Kind::kPlane: return KQxCGSelectUtil::GetOgmRep<OgmPlanarEnt>(pick) != nullptr;
    case Kind::kCurve:
      // A line is a curve too, so it is excluded here to keep kLine and kCurve apart.
      return KQxCGSelectUtil::GetOgmRep<OgmCurve3d>(pick) && !KQxCGSelectUtil::GetOgmRep<OgmLinearEnt3d>(pick);
    case Kind::kSurface:
      return KQxCGSelectUtil::GetOgmRep<OgmSurface>(pick) && !KQxCGSelectUtil::GetOgmRep<OgmPlanarEnt>(pick);
  }
  return false;
}

auto KQxCGTwoPickBuilder::Ordered(const Pick& a, const Pick& b) const -> std::optional<std::pair<Pick, Pick>> {
  // The picked order is tried first, so two points stay as they were picked.
  if (IsOf(m_first, a) && IsOf(m_second, b)) return std::pair{a, b};
  if (IsOf(m_first, b) && IsOf(m_second, a)) return std::pair{b, a};
  return std::nullopt;
}

auto KQxCGTwoPickBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (OnlyInEditedPart() && (IsAssemblyDocument() || !IsInEditedPart(pick))) return SelectionUsability::Unusable;
  // Two picks held make the set full, whatever the third is.
  if (!KQxCGSelectUtil::GetOgmRep(pick) || held.Count() > 1) return SelectionUsability::Unusable;
  // One fitting pick is never enough, so the best answer here is incomplete.
  if (held.IsEmpty()) return IncompleteIf(IsOf(m_first, pick) || IsOf(m_second, pick));
  const auto pair = Ordered(PickAt(held, 0), pick);
  return CompleteIf(pair && Completes(pair->first, pair->second));
}

std::unique_ptr<OgmEntity3d> KQxCGTwoPickBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  const auto pair = Ordered(picks);
  return pair ? FindPreview(pair->first, pair->second) : nullptr;
}

BBox KQxCGTwoPickBuilder::PreviewAxesBox(const ZPxSelectionSet& picks) const {
  const auto plane = OgmCast<OgmPlanarEnt>(BuildRep(picks));
  if (!plane) return BBox(OgmPoint3d::kOrigin, OgmPoint3d::kOrigin);
  OgmPoint3d origin;
  OgmVector3d u, v;
  plane->getCoordSystem(origin, u, v);
  BBox box(origin - u - v, origin + u + v);
  // The axes can point in negative directions, which mixes up the corners. With the origin at 0, u
  // (1,0,0) and v (0,-1,0) they are (-1,1,0) and (1,-1,0), and this sorts them into minimum and
  // maximum.
  box.Normalize();
  return box;
}

// The package shows the plain result, whatever the preview adds to it.
auto KQxCGTwoPickBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const auto pair = Ordered(picks);
  if (!pair) return nullptr;
  const auto resolve = [this](Kind kind, const Pick& pick) {
    switch (kind) {
      case Kind::kPoint: return ResolvePointInput(pick);
      case Kind::kLine: return ResolveLineInput(pick);
      case Kind::kPlane: return ResolvePlaneInput(pick);
      case Kind::kCurve: return ResolveCurveInput(pick);
      case Kind::kSurface: return ResolveSurfaceInput(pick, SurfaceUse());
    }
    return KQxCGInput{};
  };
  const KQxCGInput first = resolve(m_first, pair->first);
  const KQxCGInput second = resolve(m_second, pair->second);
  // Both inputs must resolve before a request is created.
  if (!first || !second) return nullptr;
  const auto request = NewRequest();
  request->SetInput(0, first);
  request->SetInput(1, second);
  return MakePackage(request, FindPreview(pair->first, pair->second));
}
