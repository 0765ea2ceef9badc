#pragma once

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

/// A work feature that was picked in a light-weight scene, on a path that ends at the node which stands for it there.
/// The real path and the proxy are found when they are first asked for, and kept until `Reset`.
/// `Kind` is the type of the node that stands for the feature in the light-weight scene.
template <class Base, class Proxy, GJxSceneNode::ENodeType Kind>
class KQxCacheWorkSelection : public Base, public KQxCachedSelInterface {
 public:
  explicit KQxCacheWorkSelection(const KQxCachedPick& pick)
      : Base(nullptr, GJxScenePath(), pick.path.Top()->Matrix() * pick.item.IntersectPt()),
        KQxCachedSelInterface(pick) {}

  const GJxScenePath& GetSelectedPath() const override { return GetCachedPath(); }
  const GJxScenePath& GetPath() const override {
    if (!Base::GetPath().IsValid()) this->SetPath(GetRealPath());
    return Base::GetPath();
  }
  ZPxSceneDoc* GetDocument() const override { return ZPxSceneDoc::Of(GetNonBodyRep()); }

  /// The browser path is that of the occurrence in the assembly's browser, down to the entry of the feature below it,
  /// found by the node id of its light-weight node without the real path. Kept once found.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    if (type != typeid(QLxAbsPath)) return Base::GetHierPath(type);
    if (m_browserPath.IsValid()) return &m_browserPath;
    const GJxScenePath& cached = GetCachedPath();
    if (!cached.IsValid()) return nullptr;
    const PJDxPassiveOccPath ids = KqSmPathUtil::PathToPath(cached);
    if (ids.empty()) return Base::GetHierPath(type);
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(cached.Root());
    const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
    const auto node = ZObRef<KQxCachedGraphicsGeometrySceneNode>::DynamicCast(cached.Top());
    if (!doc || !paths || !node || node->NodeType() != Kind) return nullptr;
    QLxAbsPath path = paths->ToBrowserPath(ids.ActiveOccPath(doc->GetComponent()));
    if (!path.IsValid() || !KQxCachedGraphicsUtil::FindBrowserNodeWithinDoc(path, node->GetNodeId(), true)) {
      return nullptr;
    }
    m_browserPath = std::move(path);
    return &m_browserPath;
  }

  /// Made first from what the light-weight node names in its component, without the real path; else from the node
  /// at the end of the real path.
  SmartPtr<KQxWorkFeatureProxy> GetFeatureProxy() const override {
    if (m_proxy) return m_proxy;
    ZObRef<WNxComponent> component;
    ZObRef<WNxNode> named;
    if (KQxCachedGraphicsUtil::FindNodeFromCachePath(GetCachedPath(), component, named)) {
      if (const auto geometry = ZObRef<typename Proxy::Geometry>::DynamicCast(named); geometry && component)
        return m_proxy = MakeSmart<Proxy>(component, geometry);
    }
    const auto node = ZObRef<KQxWorkGeometryNode>::DynamicCast(GetPath().Top());
    if (const auto geometry = node ? ZObRef<typename Proxy::Geometry>::DynamicCast(node->GetGeometry()) : nullptr) {
      m_proxy = MakeSmart<Proxy>(node->GetComponent(), geometry);
    }
    return m_proxy;
  }

  void Reset() override {
    this->SetPath({});
    m_proxy = nullptr;
    m_browserPath = {};
  }
  void Rebuild() override { GetFeatureProxy(); }

  BBox BoundingBox() const override {
    const auto node = GetCachedPath().Top();
    BBox box = node ? node->BoundingBox() : BBox();
    if (box.IsEmpty()) box = GetRenderItem().BoundingBox();
    return box.IsEmpty() ? Base::BoundingBox() : box.Transformed(GetNetXform());
  }
  void Draw(GJxGraphicsContext& context, bool highlight) override {
    KQxCachedSelInterface::Draw(context, highlight && !this->IsPrivateFlagOn(GJxSelection::kKeepColors));
  }

 private:
  mutable SmartPtr<KQxWorkFeatureProxy> m_proxy;
  mutable QLxAbsPath m_browserPath;
};

class KQxCacheWorkplaneSelection : public KQxCacheWorkSelection<KQxWorkplaneSelection, KQxWorkplaneProxy, GJxSceneNode::kWorkplaneNode> {
  ZPX_SELECTION(KQxWorkplaneSelection, 561);

 public:
  using KQxCacheWorkSelection::KQxCacheWorkSelection;
};

class KQxCacheWorkaxisSelection : public KQxCacheWorkSelection<KQxWorkaxisSelection, KQxWorkaxisProxy, GJxSceneNode::kWorkaxisNode> {
  ZPX_SELECTION(KQxWorkaxisSelection, 559);

 public:
  using KQxCacheWorkSelection::KQxCacheWorkSelection;
};

class KQxCacheWorkpointSelection : public KQxCacheWorkSelection<KQxWorkpointSelection, KQxWorkpointProxy, GJxSceneNode::kWorkpointNode> {
  ZPX_SELECTION(KQxWorkpointSelection, 560);

 public:
  explicit KQxCacheWorkpointSelection(KQxCachedPick pick) : KQxCacheWorkSelection(pick) {
    pick.item.SetMarkerStyle(GJxMarkerStyle::kCircle);
    SetRenderItem(std::move(pick.item));
  }
};
