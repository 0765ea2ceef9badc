#pragma once

#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxGroupNode.h"

class KQxComponentNode;
class WNxComponentInstance;
class WNxComponentPattern;
class WNxComponentPatternElement;
class ZJxComponentPatternElementNode;

/// Places the node of a component in that of an assembly.
class ZJxComponentInstanceNode : public GJxExtended<ZJxComponentInstanceNode, GJxInstanceNode> {
  ZOB_CLASS(ZJxComponentInstanceNode, GJxInstanceNode);

 public:
  class Extra : public GJxNodeExtra<ZJxComponentInstanceNode, Extra> {
   public:
    /// Takes the position, the identifier and the component from the instance, and initialises the node.
    virtual void InitializeNode(ZJxComponentInstanceNode&, const ZObRef<WNxComponentInstance>&) {}
  };

  explicit ZJxComponentInstanceNode(const ZObRef<WNxComponentInstance>& instance);

  bool IsPJDxInstancing() const override { return true; }
  ZObRef<WNxComponentInstance> ComponentInstance() const;
  uint32_t GetId() const { return GetNodeId(); }

  /// Also finds the node of a component whose document has been opened since it was set.
  ZObRef<GJxSceneNode> InstancedNode() const override;
  bool IsInstancedNodeUnresolved() const override;
  /// Null while the instance is suppressed or unresolved.
  ZObRef<KQxComponentNode> GetComponentNode() const;
  /// From a child of the assembly's node down to this one, through the patterns and elements that it lies in.
  GJxScenePath RelativePath() const;

  void Invalidate(bool children, EChange change) override;
};

/// The node of an instance that a pattern made. It lies in the node of its element.
class ZJxComponentPatternInstanceNode : public ZJxComponentInstanceNode {
  ZOB_CLASS(ZJxComponentPatternInstanceNode, ZJxComponentInstanceNode);

 public:
  using ZJxComponentInstanceNode::ZJxComponentInstanceNode;
};

/// Holds the nodes of a pattern's elements.
class ZJxComponentPatternNode : public GJxExtended<ZJxComponentPatternNode, GJxGroupNode> {
  ZOB_CLASS(ZJxComponentPatternNode, GJxGroupNode);

 public:
  class Extra : public GJxNodeExtra<ZJxComponentPatternNode, Extra> {};

  explicit ZJxComponentPatternNode(const ZObRef<WNxComponentPattern>& pattern);

  ENodeType NodeType() const override { return kPatternNode; }
  ZObRef<WNxComponentPattern> ComponentPattern() const;
  /// Null unless the pattern lies in an element of another.
  ZObRef<ZJxComponentPatternElementNode> GetParentNode() const;
};

/// Holds the nodes of the instances and patterns of one element.
class ZJxComponentPatternElementNode : public GJxExtended<ZJxComponentPatternElementNode, GJxGroupNode> {
  ZOB_CLASS(ZJxComponentPatternElementNode, GJxGroupNode);

 public:
  class Extra : public GJxNodeExtra<ZJxComponentPatternElementNode, Extra> {};

  explicit ZJxComponentPatternElementNode(const ZObRef<WNxComponentPatternElement>& element);

  ENodeType NodeType() const override { return kPatternElementNode; }
  ZObRef<WNxComponentPatternElement> ComponentPatternElement() const;
  uint32_t GetId() const { return GetNodeId(); }
  ZObRef<ZJxComponentPatternNode> GetParentNode() const;
};
