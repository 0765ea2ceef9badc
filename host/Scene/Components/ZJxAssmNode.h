#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneAttributes.h"

class WNxAssemblyFeature;
class WNxPositionOverride;
class ZJxComponentInstanceNode;

/// Shows an assembly. Its children are instance nodes, pattern nodes and the nodes of its own work geometry.
class ZJxAssmNode : public KQxComponentNode {
  ZOB_CLASS(ZJxAssmNode, KQxComponentNode);

 public:
  /// Is called besides the hook of all component nodes.
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void OnInitialize(ZJxAssmNode&) {}
    virtual bool OnEvent(ZJxAssmNode&, const ZObEvent&) { return false; }
    /// Makes the nodes and attributes for all that the assembly has already.
    virtual void BuildNodes(ZJxAssmNode&) {}
    virtual void InvalidateAssemblyFeatureOutline(ZJxAssmNode&, const ZObRef<WNxAssemblyFeature>&) {}
    virtual ZObRef<ZJxAssmNode> CreateRollBodyNodes(ZJxAssmNode&, ZObSegment&, const BodyDataMap&) { return nullptr; }
    virtual bool DeleteRollBodyNodes(ZJxAssmNode& /*rollNode*/, bool /*deleteBodies*/) { return false; }
    virtual bool ApplyRollToScene(ZJxAssmNode&, ZObSegment&, const ZObRef<KQxComponentNode>& /*rollNode*/,
                                  const ZObRef<WNxNode>& /*stopNode*/, const GJxScenePath&) {
      return false;
    }
    virtual bool ClearRollFromScene(ZJxAssmNode&) { return false; }
  };

  /// `KQxComponentNode::Build` makes the real one; a roll node is a surrogate.
  explicit ZJxAssmNode(const ZObRef<WNxAssembly>& assembly, bool isSurrogate = false);

  ENodeType NodeType() const override { return kAssemblyNode; }
  ZObRef<WNxAssembly> GetAssembly() const;

  /// Also one that lies in a pattern; null when there is none.
  ZObRef<ZJxComponentInstanceNode> GetInstanceNodeOf(uint32_t instanceId) const;
  /// From this node down to the last instance of `occurrence`, or with `toComponent` to the node that it places. It
  /// ends early where an instance has no node, or places none.
  GJxScenePath GetInstanceScenePath(const WNxPassiveOccPath& occurrence, bool toComponent) const;
  /// The nodes of the bodies that the assembly shows in place of those of its parts, and any that are its children.
  ZObRefVect<VYxBodyNode> GetBodyNodes() const override;

  void InvalidateAssemblyFeatureOutline(const ZObRef<WNxAssemblyFeature>& feature) {
    Extra::Head().InvalidateAssemblyFeatureOutline(*this, feature);
  }

  ZObRef<KQxComponentNode> CreateRollNode(ZObSegment& segment, const BodyDataMap& shapes,
                                          const SetOfBodyRefs&) override {
    return Extra::Head().CreateRollBodyNodes(*this, segment, shapes);
  }
  bool ApplyRollToScene(ZObSegment& segment, const ZObRef<KQxComponentNode>& rollNode, const ZObRef<WNxNode>& rolledTo,
                        GJxScenePath path, bool) override {
    return Extra::Head().ApplyRollToScene(*this, segment, rollNode, rolledTo, path);
  }
  bool ClearRollFromScene() override { return Extra::Head().ClearRollFromScene(*this); }
  bool DestroyRollNode(bool clearBodies) override { return Extra::Head().DeleteRollBodyNodes(*this, clearBodies); }

  bool OnEvent(const ZObEvent& event) override;

 private:
  void OnInitialize() override;
  void BuildOwnNodes() override { Extra::Head().BuildNodes(*this); }
};

/// Shows, at one occurrence of a part's body, the body that an assembly has made of it.
class ZJxNodeOverrideAttribute : public GJxSceneOverrideAttr {
  ZOB_CLASS(ZJxNodeOverrideAttribute, GJxSceneOverrideAttr);

 public:
  static constexpr GJxAttributePriority kPriority = 2;

  ZJxNodeOverrideAttribute(const ZObRef<GJxSceneNode>& node, WNxOccurrence occurrence)
      : GJxSceneOverrideAttr(node), m_occurrence(std::move(occurrence)) {
    SetPriority(kPriority);
  }

  const WNxOccurrence& GetPJDxOccurrence() const { return m_occurrence; }

 private:
  WNxOccurrence m_occurrence;
};

/// Shows an occurrence where a positional representation has it.
class ZJxPositionOverrideAttribute : public GJxSceneTransformAttr {
  ZOB_CLASS(ZJxPositionOverrideAttribute, GJxSceneTransformAttr);

 public:
  explicit ZJxPositionOverrideAttribute(const ZObRef<WNxPositionOverride>& position);

  ZObRef<WNxPositionOverride> GetOverride() const;
  /// Whether the override is still in force.
  bool IsValid() const;

 private:
  ZObRefBase m_override;
};
