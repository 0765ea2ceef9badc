#pragma once

#include "host/Database/ZObMap.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Scene/Components/BodyDataMap.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxGroupNode.h"

class VYxBodyNode;
class VYxCompositeFeatureOutline;
class VYxFeatureOutline;
class WNxBrowserCollector;
class WNxFeature;

/// Shows a part or an assembly, and is the root of its document's scene. That scene follows undo but is not saved: it
/// is built when the document is made or opened, and keeps up with the component through its events.
class KQxComponentNode : public GJxExtended<KQxComponentNode, GJxGroupNode> {
  ZOB_CLASS(KQxComponentNode, GJxGroupNode);

 public:
  class Extra : public GJxNodeExtra<KQxComponentNode, Extra> {
   public:
    /// These two give the feature an outline if it has none.
    virtual void InvalidateFeatureOutline(KQxComponentNode&, const ZObRef<WNxFeature>&) {}
    virtual void InvalidateCompositeFeatureOutline(KQxComponentNode&, const ZObRef<WNxBrowserCollector>&) {}
    virtual void DeleteFeatureOutline(KQxComponentNode&, const ZObRef<WNxNode>&, bool /*destroy*/) {}
  };

  /// Makes the scene of a component, in the transient segment of its database.
  static ZObRef<KQxComponentNode> Build(const ZObRef<WNxComponent>& component);
  /// Gives each node of the component's history that has no scene the one that a `KQxSceneBuilder` makes. Every update
  /// of the component does this.
  void BuildMissingNodes();

  ZObRef<WNxComponent> GetLogicalComponent() const { return m_component; }
  void SetLogicalComponent(const ZObRef<WNxComponent>& component) { m_component = component; }
  /// Whether the node shows an earlier state of another component node's component. It then has no tag.
  bool IsSurrogate() const { return m_isSurrogate; }
  /// Whether all its body nodes are.
  bool IsActive() const;
  void Activate() const;

  virtual ZObRefVect<VYxBodyNode> GetBodyNodes() const;
  /// The node that shows a body of this node id, or null.
  ZObRef<VYxBodyNode> GetBodyNode(uint32_t nodeId) const;
  /// The node whose shapes hold the entity, or null.
  ZObRef<VYxBodyNode> GetBodyNode(const OQxENTITY& entity) const;
  /// From a child down to the scene of the component's node with this id; empty when that has none.
  GJxScenePath GetNodeScenePath(uint32_t nodeId) const;

  /// Null when the feature has none.
  ZObRef<VYxFeatureOutline> GetFeatureOutline(uint32_t nodeId) const { return m_outlines.ValueOf(nodeId); }
  ZObRef<VYxFeatureOutline> GetFeatureOutline(const ZObRef<WNxNode>& feature) const;
  ZObRefVect<VYxFeatureOutline> GetFeatureOutlines() const;
  /// The composite outline that has `member`, or null.
  ZObRef<VYxCompositeFeatureOutline> GetCompositeFeatureOutline(const ZObRef<VYxFeatureOutline>& member) const;
  /// Comes to own the outline.
  void AddFeatureOutline(uint32_t nodeId, const ZObRef<VYxFeatureOutline>& outline);
  /// Hands the outline back to the caller.
  void RemoveFeatureOutline(uint32_t nodeId) { m_outlines.Erase(nodeId); }
  void InvalidateFeatureOutline(const ZObRef<WNxFeature>& feature) {
    Extra::Head().InvalidateFeatureOutline(*this, feature);
  }
  void InvalidateCompositeFeatureOutline(const ZObRef<WNxBrowserCollector>& collector) {
    Extra::Head().InvalidateCompositeFeatureOutline(*this, collector);
  }
  void DeleteFeatureOutline(const ZObRef<WNxNode>& feature, bool destroy) {
    Extra::Head().DeleteFeatureOutline(*this, feature, destroy);
  }

  /// Showing the component as it was before one of its nodes has four steps. First, the node that holds the earlier
  /// shapes; null on failure. `bodies` get a node even though they are hidden.
  virtual ZObRef<KQxComponentNode> CreateRollNode(ZObSegment& segment, const BodyDataMap& shapes,
                                                  const SetOfBodyRefs& bodies) = 0;
  /// Second, showing it at the occurrence `path` of this node.
  virtual bool ApplyRollToScene(ZObSegment& segment, const ZObRef<KQxComponentNode>& rollNode,
                                const ZObRef<WNxNode>& rolledTo, GJxScenePath path, bool showFeatureSketches) = 0;
  /// Third, showing the present again. The roll node may then be applied once more.
  virtual bool ClearRollFromScene() = 0;
  /// Last, asked of the roll node itself.
  virtual bool DestroyRollNode(bool clearBodies) = 0;

  void AddToDump(std::vector<std::u16string>& lines) const override;
  bool OnEvent(const ZObEvent& event) override;

 protected:
  KQxComponentNode(const ZObRef<WNxComponent>& component, bool isSurrogate);

  /// Makes the children that the class makes by itself.
  virtual void BuildOwnNodes() {}
  void DropGraphics() override;

 private:
  void BuildOutlines();

  ZObField<ZObRef<WNxComponent>> m_component;
  ZObMap<uint32_t, ZObOwnedRef<VYxFeatureOutline>> m_outlines;
  ZOB_FIELDS(m_component, m_outlines);

  bool m_isSurrogate;
};

/// Says how the kernel nodes of one class get their scene, so that an opened document has it without having saved it.
/// Define one at namespace scope. `build` is called for each node of the class that has no scene, and may decline.
class KQxSceneBuilder {
 public:
  using Function = std::function<void(KQxComponentNode& owner, const ZObRef<WNxNode>& node)>;

  KQxSceneBuilder(const ZObMetaType& nodeClass, Function build);
  KQxSceneBuilder(const KQxSceneBuilder&) = delete;
  ~KQxSceneBuilder();

  static void BuildIfMissing(KQxComponentNode& owner, const ZObRef<WNxNode>& node);

 private:
  const ZObMetaType& m_nodeClass;
  Function m_build;
};
