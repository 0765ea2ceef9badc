#pragma once

#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

/// What the selections of a face, an edge or a point on one share when they were picked in a light-weight scene: the
/// pick is kept as it was, the real path and the document are found when they are first asked for, and the geometry
/// comes from the cached graphics.
template <class Base>
class VYxCacheBodySelection : public Base, public KQxCachedSelInterface {
 public:
  const GJxScenePath& GetSelectedPath() const override { return GetCachedPath(); }
  /// The real path, once the light-weight one has been converted.
  const GJxScenePath& GetPath() const override {
    if (!Base::GetPath().IsValid() && GetCachedPath().IsValid()) {
      GJxScenePath real;
      if (KQxPathUtil::CachePathToRealPath(GetCachedPath(), real)) this->SetPath(std::move(real));
    }
    return Base::GetPath();
  }
  /// Only the scene path; it is null while it cannot be made.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    if (type != typeid(GJxScenePath)) return nullptr;
    const GJxScenePath& path = GetPath();
    return path.IsValid() ? &path : nullptr;
  }
  OgmMatrix3d NetXform() const override { return GetNetXform(); }
  ZObRef<VYxBodyNode> GetBodyNode() const override { return KQxCachedSelInterface::GetBodyNode(); }
  ZPxSceneDoc* GetDocument() const override {
    if (!Base::GetDocument()) this->SetDocument(GetBodyDocument());
    return Base::GetDocument();
  }

 protected:
  template <class... Args>
  explicit VYxCacheBodySelection(KQxCachedPick pick, const OQxDualCurrency& entity, Args&&... args)
      : Base(Detach(pick, entity), std::forward<Args>(args)...), KQxCachedSelInterface(std::move(pick)) {}
  /// A pick ray in world coordinates that stands in for that of the pick.
  struct WorldRay {
    OgmPoint3d origin;
    OgmVector3d direction;
  };
  VYxCacheBodySelection(KQxCachedPick pick, const OQxDualCurrency& entity, WorldRay ray)
      : Base(Detach(pick, entity).WithRay(ray.origin, ray.direction)), KQxCachedSelInterface(std::move(pick)) {}

  /// The node id of the cached body node, which stands for that of the real one.
  uint32_t CachedBodyKey() const {
    const auto body = GetCachedBodyNode();
    return body ? body->GetNodeId() : 0;
  }
  /// A box of twice the selection tolerance around `point`.
  BBox BoxAround(const OgmPoint3d& point) const {
    const double half = GetCacheSelectionContext().GetSelectionTol(point);
    return BBox(point).Inflated(half > 0 ? half : 1e-6);
  }
  /// The fields of `IsEqual` that the cached selections compare before the host's.
  bool IsSamePick(const VYxBodyNodeSelection& other) const {
    return this->GetBodyNodeId() == other.GetBodyNodeId() && this->Currency() == other.Currency() &&
           this->ClosestPoint().distanceTo(other.ClosestPoint()) <= 1e-8 && GJxSelection::IsEqual(other);
  }

 private:
  /// Knows no body; the ray is in world coordinates.
  static VYxEntityPick Detach(const KQxCachedPick& pick, const OQxDualCurrency& entity) {
    const GJxCachedRenderItem& item = pick.item;
    const OgmLineSeg3d& ray = pick.context.GetBoundedRay();
    return VYxEntityPick::Detached(entity, item.GeomType(), item.IntersectPt(), item.BoundingBox())
        .WithRay(item.NetXform() * ray.pointOnLine(), item.NetXform() * ray.span());
  }
};
