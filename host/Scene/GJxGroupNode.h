#pragma once

#include <memory>

#include "host/Scene/GJxSceneNode.h"

class GJxBoxTree;

/// A node with children, which are drawn in the order of their adding.
class GJxGroupNode : public GJxSceneNode {
  ZOB_CLASS(GJxGroupNode, GJxSceneNode);

 public:
  GJxGroupNode();

  ENodeType NodeType() const override { return kGroupNode; }

  const ZObRefVect<GJxSceneNode>& GetChildren() const { return m_children.Get(); }
  template <class T>
  ZObRefVect<T> GetChildrenOfKind() const {
    ZObRefVect<T> found;
    for (const auto& child : GetChildren()) {
      if (const auto typed = ZObRef<T>::DynamicCast(child)) found.push_back(typed);
    }
    return found;
  }
  /// The first child of class `T`, or null.
  template <class T>
  ZObRef<T> FindChildOfKind() const {
    const auto found = std::ranges::find_if(GetChildren(), &ZObRefBase::IsKindOf<T>);
    return found == GetChildren().end() ? nullptr : ZObRef<T>::DynamicCast(*found);
  }
  ZObRef<GJxSceneNode> FindChildNode(uint32_t nodeId, ENodeType type) const;
  bool HasChild(const ZObRef<GJxSceneNode>& node) const;

  /// Does nothing for no node, and for one that is a child already.
  void AddChild(const ZObRef<GJxSceneNode>& node);
  /// The node lives on. False when it was no child.
  bool RemoveChild(ZObRef<GJxSceneNode> node);
  void RemoveAllChildren();

  void ForEachChild(const std::function<void(GJxSceneNode&)>& visit) const override;
  /// Like `ForEachChild`, but may leave out the children whose extents fail `test`. It must fail every box inside one
  /// that it fails. A large group answers through an index, which it keeps until a child changes.
  void ForEachChildWhere(const std::function<bool(const BBox&)>& test,
                         const std::function<void(GJxSceneNode&)>& visit) const;

  void PostRestore() override;

 protected:
  ~GJxGroupNode() override;

  void OnDelete() override;
  void DropExtents() const override;

 private:
  void Save(ZObStream& stream) const;
  void Load(ZObStream& stream);

  GJxMemberList<ZObRef<GJxSceneNode>> m_children;
  mutable std::unique_ptr<GJxBoxTree> m_index;
};

/// Places another node, which may belong to another document, and does not own it.
class GJxInstanceNode : public GJxSceneNode {
  ZOB_CLASS(GJxInstanceNode, GJxSceneNode);

 public:
  explicit GJxInstanceNode(const ZObRef<GJxSceneNode>& instanced = {}) : m_instanced(instanced) {}
  GJxInstanceNode(const OgmMatrix3d& matrix, const ZObRef<GJxSceneNode>& instanced)
      : m_matrix(matrix), m_instanced(instanced) {}

  ENodeType NodeType() const override { return kInstanceNode; }

  virtual ZObRef<GJxSceneNode> InstancedNode() const { return m_instanced; }
  void SetInstancedNode(const ZObRef<GJxSceneNode>& node);
  /// Whether the instanced node is in a document that is not open.
  virtual bool IsInstancedNodeUnresolved() const { return m_instanced.IsTargetUnresolved(); }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }
  void SetMatrix(const OgmMatrix3d& matrix);

  void ForEachChild(const std::function<void(GJxSceneNode&)>& visit) const override;

 private:
  ZObField<OgmMatrix3d> m_matrix;
  ZObField<ZObRef<GJxSceneNode>> m_instanced;
  ZOB_FIELDS(m_matrix, m_instanced);
};
