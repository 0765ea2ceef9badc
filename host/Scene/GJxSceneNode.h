#pragma once

#include <functional>

#include "host/Geometry/BBox.h"
#include "host/Scene/GJxAttribute.h"

class GJxGroupNode;
class GJxRenderContext;
class GJxSceneContext;
class GJxSceneVisitor;
class GJxSelectionContextBase;

/// Sent, with the root of the path as its subject, when an occurrence has been shown or hidden.
class GJxVisibilityEvent : public ZObEvent {
 public:
  static constexpr uint32_t kVisibilityChanged = 1;

  explicit GJxVisibilityEvent(const GJxScenePath& path) : ZObEvent(path.Root(), kVisibilityChanged), m_path(path) {}

  const GJxScenePath& Path() const { return m_path; }

 private:
  const GJxScenePath& m_path;
};

/// A node of the scene, which is a graph without cycles: a node may have several parents, and so many occurrences.
/// Most nodes show a document object, their logical object, and observe it.
class GJxSceneNode : public ZObIDed, public ZObObjectObserver {
  ZOB_CLASS(GJxSceneNode, ZObIDed);

 public:
  /// What a node shows. With the node id, it tells a node from its siblings and matches it to its light-weight
  /// counterpart; visibility and rollback go by it as well.
  enum ENodeType : int32_t {
    kPlainNode = 0,
    kGroupNode = 1,
    kInstanceNode = 2,
    kBodyNode = 3,
    kPartNode = 4,
    kAssemblyNode = 5,
    kPatternNode = 6,
    kPatternElementNode = 7,
    kMeshGroupNode = 8,
    kMeshFeatureNode = 9,
    kMeshBodyNode = 10,
    kClientFeatureNode = 11,
    kWorkpointNode = 14,
    kWorkaxisNode = 15,
    kWorkplaneNode = 16,
    kSketchNode = 18,
    kSketch3dNode = 19,
    kSketchPlaneNode = 20,
    kSketchImageNode = 21,
    kRigidSetInstanceNode = 22,
    kDisplayListNode = 24,
    kUCSNode = 25,
    kUnderlayNode = 26,
    kPointCloudNode = 27,
    kAnnotationNode = 28,
  };

  /// What has changed about a node.
  enum EChange : int32_t {
    kItemsAdded = 0,
    kItemsRemoved = 1,
    kTransformChanged = 2,
    kAttributesChanged = 5,
    /// What the node draws must be made anew.
    kGeometryChanged = 6,
    kOccurrenceVisibilityChanged = 16,
    kSliceAdded = 18,
    kSliceRemoved = 19,
  };

  enum EAccessFlag : uint32_t {
    /// New work geometry, which a rule that hides all of its kind must spare.
    kSparedWorkGeometry = 8,
  };

  virtual ENodeType NodeType() const { return kPlainNode; }
  /// The node id of the logical object.
  virtual uint32_t GetNodeId() const { return m_nodeId; }
  void SetNodeId(uint32_t id) { m_nodeId = id; }
  /// Whether the node stands for an instance of a component.
  virtual bool IsPJDxInstancing() const { return false; }
  /// Whether the node shows a part or an assembly, in the real scene or a light-weight one.
  bool IsComponentNode() const { return NodeType() == kPartNode || NodeType() == kAssemblyNode; }
  /// Whether the node belongs to a light-weight scene.
  virtual bool IsCachedNode() const { return false; }
  bool IsAccessFlagOn(EAccessFlag flag) const { return m_accessFlags & flag; }
  void SetAccessFlag(EAccessFlag flag, bool on) { m_accessFlags = on ? m_accessFlags | flag : m_accessFlags & ~flag; }

  const ZObRefBase& Logical() const { return m_logical; }
  /// Gives the node its logical object and calls `OnInitialize`, as loading the node does again.
  void Initialize(const ZObRefBase& logical);
  /// Calls `OnTerminate`; then the node observes nothing, has no tag and has no logical object.
  void Terminate();
  /// Terminates the node, takes it from its parents and deletes it; with `children`, those it alone holds as well.
  void Destroy(bool children);
  /// Set when the deletion of the logical object has been announced, for `Erased` to act on.
  bool IsDeletePending() const { return m_deletePending; }
  void SetDeletePending(bool pending) { m_deletePending = pending; }
  bool OnEvent(const ZObEvent&) override { return false; }

  /// The groups that hold the node; instance nodes are not among them.
  const ZObRefVect<GJxGroupNode>& GetParents() const { return m_parents.Get(); }
  bool HasParent(const ZObRefBase& group) const {
    return std::ranges::count(GetParents(), group.Word(), &ZObRefBase::Word) > 0;
  }
  /// Calls `visit` for what a path may go on with.
  virtual void ForEachChild(const std::function<void(GJxSceneNode&)>& /*visit*/) const {}
  /// From the node's coordinates to those of its parent.
  virtual OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const { return {}; }

  /// Null until the node is given one.
  const SmartPtr<GJxAttributeStack>& GetAttributeStack() const { return m_attributes; }
  /// Also tells the node that its attributes have changed.
  void SetAttributeStack(SmartPtr<GJxAttributeStack> stack);
  /// Gives the node a stack if it has none.
  GJxAttributeStack& EnsureAttributeStack();
  /// These two also tell the node that its attributes have changed.
  void PushAttribute(SmartPtr<GJxAttribute> attribute);
  bool RemoveAttribute(const SmartPtr<GJxAttribute>& attribute);
  template <class T>
  SmartPtr<T> FindAttribute() const {
    return *m_attributes ? m_attributes->Find<T>() : nullptr;
  }
  template <class T>
  std::vector<SmartPtr<T>> FindAttributes() const {
    return *m_attributes ? m_attributes->FindAll<T>() : std::vector<SmartPtr<T>>();
  }

  /// Whether the node is seen as the top of the context's path; without a context, by its own attributes alone.
  bool IsVisible(const GJxSceneContext* context = nullptr) const;
  static void NotifyOfVisibilityChange(const GJxScenePath& path);

  /// Tells the node, and with `children` all below it in its document, that something has changed. Undoing the
  /// transaction makes anew what was made anew in it.
  virtual void Invalidate(bool children, EChange change);
  /// Tells the node of a change to one occurrence below it.
  void InvalidateOcc(EChange change, const GJxScenePath& path);
  /// Grows with every invalidation: what a view compares to know whether to redraw.
  uint32_t Revision() const { return m_revision; }

  /// Around what the node itself draws, in its own coordinates.
  virtual BBox BoundingBox(const GJxSceneContext* = nullptr) const { return {}; }
  /// Around what is seen of the node and all below it, in world coordinates, when it follows the context's path.
  BBox NetBoundingBox(GJxSceneContext& context);
  /// Around the node and all below it, seen or not, in its parent's coordinates. It is kept until something changes.
  const BBox& Extents() const;

  /// Draws what is the node's own, not its children. The node is the top of the context's path, and the draw target
  /// has its matrix and its scene attributes.
  virtual void Render(GJxRenderContext&) {}
  /// Offers what is the node's own to a pick, as `Render` draws it.
  virtual void Select(GJxSelectionContextBase& context);
  /// Pushes the node on the visitor's context, lets the visitor visit it, and pops it.
  void Accept(GJxSceneVisitor& visitor);

  /// Appends lines that describe the node, for diagnosis.
  virtual void AddToDump(std::vector<std::u16string>& lines) const;

  void PostRestore() override;
  void OnUndoRedo() override;

 protected:
  GJxSceneNode() = default;
  ~GJxSceneNode() override;

  virtual void OnInitialize() {}
  virtual void OnTerminate() {}
  void OnDelete() override;
  /// Drops what is made on demand for drawing. Follows `kGeometryChanged`, and an undo or redo that changed the node.
  virtual void DropGraphics() {}
  /// Drops what was worked out from the boxes of the node and its children, here and in the nodes above.
  virtual void DropExtents() const;
  /// The extents of `child`; the node is told through `DropExtents` when they change.
  const BBox& WatchExtents(const GJxSceneNode& child) const;

 private:
  friend class GJxDisplayList;
  friend class GJxGroupNode;
  friend class GJxSceneTagMap;

  void Save(ZObStream& stream) const;
  void Load(ZObStream& stream);

  ZObField<ZObRefBase> m_logical;
  ZObField<ZObRefBase> m_tag;
  ZObField<uint32_t> m_nodeId;
  ZObField<SmartPtr<GJxAttributeStack>> m_attributes;
  GJxMemberList<ZObRef<GJxGroupNode>> m_parents;
  /// Written only so that undo comes by.
  ZObField<uint32_t> m_geometryEdits;

  uint32_t m_revision = 0;
  uint32_t m_accessFlags = 0;
  bool m_deletePending = false;
  /// Every object that the tag map lists the node under.
  std::vector<ZObRefBase> m_listedUnder;
  mutable std::optional<BBox> m_extents;
  mutable std::vector<ZObRefBase> m_extentsWatchers;
};
