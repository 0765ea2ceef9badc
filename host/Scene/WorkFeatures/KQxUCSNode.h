#pragma once

#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

class WNxComponent;

/// Shows a user coordinate system as three axes at its origin. What it follows and caches, the library decides through
/// `Extra`.
class KQxUCSNode : public GJxExtended<KQxUCSNode, GJxDisplayListNode> {
  ZOB_CLASS(KQxUCSNode, GJxDisplayListNode);

 public:
  /// What `UpdateCache` brings up to date.
  enum ECache : uint32_t { kTransform = 1, kVisibility = 2 };
  /// In the coordinates of the system.
  static constexpr double kAxisLength = 1.0;

  class Extra : public GJxNodeExtra<KQxUCSNode, Extra> {
   public:
    virtual void SetVisible(WNxUCS&) {}
    virtual void InitializeData(KQxUCSNode&) {}
    virtual void SetupAttributes(KQxUCSNode&) {}
    virtual void UpdateCache(KQxUCSNode&, uint32_t /*flags*/) {}
    /// A new node below that of the component, in the graphics segment of `database`; with `existing`, the one that
    /// the system has. Null when there is none.
    virtual ZObRef<KQxUCSNode> BuildSceneNode(const ZObRef<WNxComponent>&, ZObDatabase*, const ZObRef<WNxUCS>&,
                                              const OgmMatrix3d&, bool /*existing*/) {
      return nullptr;
    }
    virtual void ResizeDisplay(const BBox&, const ZObRef<WNxUCS>&, KQxUCSNode&) {}
    virtual GJxScenePath GetEditTargetScenePath() const { return {}; }
  };

  KQxUCSNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxUCS>& ucs, const OgmMatrix3d& matrix);

  static ZObRef<KQxUCSNode> BuildSceneNode(const ZObRef<WNxComponent>& component, ZObDatabase* database,
                                           const ZObRef<WNxUCS>& ucs, const OgmMatrix3d& matrix, bool existing) {
    return Extra::Head().BuildSceneNode(component, database, ucs, matrix, existing);
  }

  const ZObRef<WNxUCS>& GetUCS() const { return m_ucs; }
  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  void SetNodeId(uint32_t id) { m_nodeId = id; }
  uint32_t GetNodeId() const override { return m_nodeId; }

  const OgmMatrix3d& GetCachedTransform() const { return m_transform; }
  void SetCachedTransform(const OgmMatrix3d& transform);
  bool IsCachedVisible() const { return m_visible; }
  void SetCachedVisible(bool visible) { m_visible = visible; }
  void UpdateCache(uint32_t flags) { Extra::Head().UpdateCache(*this, flags); }

  bool IsObserving() const { return m_observing; }
  void SetObserving(bool observing) { m_observing = observing; }
  /// Whether the system has changed since the node was made.
  bool IsChanged() const { return m_changed; }
  void SetChanged(bool changed) { m_changed = changed; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_transform; }
  void Render(GJxRenderContext& context) override;

 protected:
  KQxUCSNode() = default;

  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxUCS> m_ucs;
  uint32_t m_nodeId = 0;
  OgmMatrix3d m_transform;
  bool m_visible = true;
  bool m_observing = false;
  bool m_changed = false;
};

/// Draws the glyph of a coordinate system of a component for a selection: the display list of its node.
class KQxUCSProxy : public GJxDLModelProxy {
 public:
  /// Its item is the list of the system's node, if it has one.
  KQxUCSProxy(const ZObRef<WNxComponent>& component, const ZObRef<WNxUCS>& ucs);

  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  const ZObRef<WNxUCS>& GetUCS() const { return m_ucs; }

 private:
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxUCS> m_ucs;
};
