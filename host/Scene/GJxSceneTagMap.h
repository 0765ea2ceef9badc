#pragma once

#include <unordered_map>

#include "host/Scene/GJxSceneNode.h"

/// Finds the scene nodes that show a document object, in any open document. A node has one tag, which is saved with
/// it and follows undo; an object may have nodes of several classes.
class GJxSceneTagMap {
 public:
  static GJxSceneTagMap& Get();

  void AttachScene(const ZObRefBase& object, GJxSceneNode& node);
  /// The object's node of class `T` or of one derived from it, or null. Of several, the one attached last.
  template <class T>
  ZObRef<T> GetScene(const ZObRefBase& object) const {
    return static_cast<T*>(Find(object, T::_GetMeta()));
  }
  ZObRef<GJxSceneNode> GetScene(const ZObRefBase& object, GJxSceneNode::ENodeType type) const;
  /// In the order of their attaching.
  ZObRefVect<GJxSceneNode> GetScenes(const ZObRefBase& object) const;
  /// Every node that has a tag, in every open document, ordered by reference.
  ZObRefVect<GJxSceneNode> GetScenes() const;
  /// Takes the tag from the node that `GetScene` gives.
  template <class T>
  void DetachScene(const ZObRefBase& object) {
    if (GJxSceneNode* const node = Find(object, T::_GetMeta())) DetachScene(*node);
  }
  void DetachScene(GJxSceneNode& node);

 private:
  friend class GJxSceneNode;

  static bool IsTagged(const GJxSceneNode& node, const ZObRefBase& object);
  GJxSceneNode* Find(const ZObRefBase& object, const ZObMetaType& kind) const;
  void List(GJxSceneNode& node);
  void Forget(const GJxSceneNode& node);

  /// All nodes in memory that ever had the tag. Their own tag says whether they have it now, so undo needs nothing.
  std::unordered_map<ZObRefBase, std::vector<GJxSceneNode*>> m_candidates;
};
