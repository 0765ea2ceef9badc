/*
 * Leads from a pick in a light-weight scene to the real path, body node, representation and
 * document behind it, and draws or stores that pick. The lookups build on one another: the cached
 * path gives the real path, that gives the body node, and that gives the representation. Nothing
 * is kept between calls.
 */
#include "src/Scene/Selections/KQxCachedSelInterface.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Selection/OQxNZxCachedObject.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

// The stored path is created in the database of `end`, then filled.
NZxPath StoredPath(const GJxScenePath& path, const ZObRef<PJDxRep>& end) {
  NZxPath stored(ZOb::DatabaseOf(end));
  path.ConvertTo(stored);
  return stored;
}

}  // namespace

GJxScenePath KQxCachedSelInterface::GetRealPath() const {
  GJxScenePath path;
  // A failed conversion gives an empty path, whatever it may have left in `path`.
  return KQxPathUtil::CachePathToRealPath(GetCachedPath(), path) ? path : GJxScenePath();
}

// TODO(WKxHLRBodyDataNode): in a drawing view the path starts at such a node, which knows both body nodes.
ZObRef<VYxCachedGraphicsBodyNode> KQxCachedSelInterface::GetCachedBodyNode() const {
  return GetCachedPath().FindLast<VYxCachedGraphicsBodyNode>();
}

ZObRef<VYxBodyNode> KQxCachedSelInterface::GetBodyNode() const {
  const GJxScenePath path = GetRealPath().UpToLast<VYxBodyNode>();
  // Must come before the scene context is built, which needs a path that reaches a body node.
  if (path.IsEmpty()) return nullptr;
  return ZObRef<VYxBodyNode>::DynamicCast(ZObRef<GJxSceneNode>(&GJxSceneContext(nullptr, path).ShownNode()));
}

ZObRef<PJDxRep> KQxCachedSelInterface::GetBodyRep() const {
  // Without a cached body node there is no answer, even if the occurrence has a representation.
  // That one serves only when the real body node cannot be found.
  if (!GetCachedBodyNode()) return nullptr;
  const auto node = GetBodyNode();
  return node ? PJDx::RepOf(node) : GetNonBodyRep();
}

ZPxSceneDoc* KQxCachedSelInterface::GetBodyDocument() const { return ZPxSceneDoc::Of(GetBodyRep()); }

ZObRef<PJDxRep> KQxCachedSelInterface::GetNonBodyRep() const {
  const ZPxSceneDoc* const top = ZPxSceneDoc::Of(GetCachedPath().Root());
  if (!top) return nullptr;
  const auto instance = WNxOccurrenceUtil::GetInstance(KqSmPathUtil::PathToPath(GetCachedPath()), top->GetComponent());
  return instance ? instance->RefdRep() : nullptr;
}

bool KQxCachedSelInterface::IsGeomPointEqual(const KQxCachedSelInterface& other) const {
  const OgmPoint3d& point = GetRenderItem().IntersectPt();
  // The tolerance is taken at this pick's point and in its context, so swapping the two selections
  // can change the result.
  return point.distanceTo(other.GetRenderItem().IntersectPt()) <= m_pick.context.GetSelectionTol(point);
}

std::optional<KQxCachedSelInterface::Snap> KQxCachedSelInterface::ApproxPoint(const GJxCachedRenderItem& item,
                                                                              const OgmPoint3d& pick) {
  const auto curve = OgmCast<OgmCurve3d>(item.BuildOgmRep());
  if (!curve) return std::nullopt;
  if (curve->isClosed()) {
    const BBox box = item.BoundingBox();
    // A box without extent means that the curve has shrunk to a point.
    return box.min == box.max ? std::optional(Snap{box.Center()}) : std::nullopt;
  }

  const auto start = curve->hasStartPoint(), end = curve->hasEndPoint();
  if (!start || !end) return std::nullopt;
  const OgmInterval range = curve->getInterval();
  // The middle by parameter, which need not be the middle by length.
  const OgmPoint3d middle = curve->evalPoint((range.lowerBound() + range.upperBound()) / 2);
  const double toStart = pick.distanceTo(*start), toEnd = pick.distanceTo(*end), toMiddle = pick.distanceTo(middle);
  // The tests are strict, so a tie goes to the middle. On a line from 0 to 10, a pick at 2 is 2, 8
  // and 3 away and gives the start; at 2.5 start and middle are equally near, and the middle is
  // returned.
  if (toStart < toEnd && toStart < toMiddle) return Snap{*start};
  if (toEnd < toStart && toEnd < toMiddle) return Snap{*end};
  return Snap{middle, true};
}

void KQxCachedSelInterface::Draw(GJxGraphicsContext& context, bool preview) const {
  HWxDrawTarget& target = context.GetDrawTarget();
  // Opened before the line style and colour change, so that both fall within it.
  const HWxStateScope state(target);
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  const ZPxColorScheme& scheme = CurrentColorScheme();
  const KQxSelectionColorSwitch color(&target, preview ? scheme.GetHighlightColor() : scheme.GetPrimarySelectColor());
  m_pick.item.Draw(context);
}

std::optional<NZxPathedObject> KQxCachedSelInterface::GetCachedPathedObject(
    const OQxDualCurrency& entity, OQxNZxObject::EInferredType inferred) const {
  if (NZxQuickSelectionSupport::TranslateQuickSelections()) return std::nullopt;

  const auto rep = GetBodyRep();
  // An active entity is stored with its real path; otherwise the cached path goes with the node
  // id, or 0 without a body node.
  if (entity.IsActive()) {
    return NZxPathedObject(StoredPath(GetRealPath(), rep), MakeSmart<OQxNZxObject>(entity.Entity(), inferred));
  }
  const auto body = GetCachedBodyNode();
  return NZxPathedObject(StoredPath(GetCachedPath(), rep),
                         MakeSmart<OQxNZxCachedObject>(entity, body ? body->GetNodeId() : 0, rep, inferred));
}
