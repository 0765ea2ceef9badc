#include "src/Request/WorkFeatures/Base/KQxCGTwoPickBuilder.h"

#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"

bool KQxCGTwoPickBuilder::IsOf(Kind kind, const Pick& pick) const {
  switch (kind) {
    case Kind::kPoint: return KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(pick) != nullptr;
    case Kind::kLine: return KQxCGSelectUtil::GetOgmRep<OgmLinearEnt3d>(pick) != nullptr;
    case Kind::kPlane: return KQxCGSelectUtil::GetOgmRep<OgmPlanarEnt>(pick) != nullptr;
  }
  return false;
}

auto KQxCGTwoPickBuilder::Ordered(const Pick& a, const Pick& b) const -> std::optional<std::pair<Pick, Pick>> {
  if (IsOf(m_first, a) && IsOf(m_second, b)) return std::pair{a, b};
  if (IsOf(m_first, b) && IsOf(m_second, a)) return std::pair{b, a};
  return std::nullopt;
}

auto KQxCGTwoPickBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (!KQxCGSelectUtil::GetOgmRep(pick) || held.Count() > 1) return SelectionUsability::Unusable;
  if (held.IsEmpty()) return IncompleteIf(IsOf(m_first, pick) || IsOf(m_second, pick));
  const auto pair = Ordered(PickAt(held, 0), pick);
  return CompleteIf(pair && Completes(pair->first, pair->second));
}

std::unique_ptr<OgmEntity3d> KQxCGTwoPickBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  const auto pair = picks.Count() == 2 ? Ordered(PickAt(picks, 0), PickAt(picks, 1)) : std::nullopt;
  return pair ? FindPreview(pair->first, pair->second) : nullptr;
}

auto KQxCGTwoPickBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const auto pair = picks.Count() == 2 ? Ordered(PickAt(picks, 0), PickAt(picks, 1)) : std::nullopt;
  if (!pair) return nullptr;
  const auto resolve = [](Kind kind, const Pick& pick) {
    switch (kind) {
      case Kind::kPoint: return ResolvePointInput(pick);
      case Kind::kLine: return ResolveLineInput(pick);
      case Kind::kPlane: return ResolvePlaneInput(pick);
    }
    return KQxCGInput{};
  };
  const KQxCGInput first = resolve(m_first, pair->first);
  const KQxCGInput second = resolve(m_second, pair->second);
  if (!first || !second) return nullptr;
  const auto request = NewRequest();
  request->SetInput(0, first);
  request->SetInput(1, second);
  return MakePackage(request, BuildRep(picks));
}
