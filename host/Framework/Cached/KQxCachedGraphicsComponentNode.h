#pragma once

#include <filesystem>
#include <memory>

#include "host/Scene/GJxGroupNode.h"

class GJxCachedGraphicsSceneNode;
class KQxCachedGraphicsSceneBuilder;
class PJDxRep;
class WNxComponentInstance;
class ZJxCachedGraphicsInstanceNode;
class ZJxCachedGraphicsRootComponentNode;
class ZPxSceneDoc;

/// The node of a component in a light-weight scene: it holds the cached nodes of what the component shows, and the
/// cached instances of an assembly's components. The light-weight scene is a tree, so each node stands for one
/// occurrence. It keeps the file of its component, whose document is loaded only when it is asked to be.
class KQxCachedGraphicsComponentNode : public GJxGroupNode {
  ZOB_CLASS(KQxCachedGraphicsComponentNode, GJxGroupNode);

 public:
  ENodeType NodeType() const override { return m_type; }
  bool IsCachedNode() const override { return true; }

  /// The representation that the node shows, and the instance of the occurrence; the root has no instance.
  ZObRef<PJDxRep> GetRep() const;
  ZObRef<WNxComponentInstance> GetPJDxInstance() const;
  /// Empty for a component that has no file.
  const std::filesystem::path& GetFilePath() const { return m_file; }

  /// The cached node of `kind` (a node type) with the node id among the node's own. Non-empty lists of custom-graphics
  /// and mesh node ids look only inside the children with those ids, in that order.
  ZObRef<GJxCachedGraphicsSceneNode> FindCachedNode(uint32_t nodeId, ENodeType kind,
                                                    const std::vector<uint32_t>& customGraphicsIds,
                                                    const std::vector<uint32_t>& meshIds) const;
  /// The cached instances of the component's own instances, also those that lie in the nodes of its patterns.
  ZObRefVect<ZJxCachedGraphicsInstanceNode> GetCachedInstanceNodes() const;

  /// The node that the component has in the real scene; null while its document is not loaded.
  ZObRef<GJxGroupNode> GetRealComponentNode() const;

  /// Opens the document of the component when it is not open; with `deferred` the node is only put on the scene
  /// builder's list, to be loaded with the others. True when the document is open afterwards, or the node listed.
  bool LoadDocument(bool deferred);
  /// Hands the display of each cached node over to its real counterpart; with `wholeOccurrence` also that of the
  /// components below. True when every cached node found its counterpart.
  bool DeferToReal(bool wholeOccurrence);

  /// The root of the scene that the node lies in.
  ZObRef<ZJxCachedGraphicsRootComponentNode> GetRootComponentNode() const;

 protected:
  KQxCachedGraphicsComponentNode(ENodeType type, const ZObRef<WNxComponentInstance>& instance,
                                 const ZObRef<PJDxRep>& rep, std::filesystem::path file,
                                 const ZObRef<ZJxCachedGraphicsRootComponentNode>& root);

 private:
  ENodeType m_type;
  ZObField<ZObRefBase> m_instance;
  ZObField<ZObRefBase> m_rep;
  ZObField<ZObRef<ZJxCachedGraphicsRootComponentNode>> m_root;
  std::filesystem::path m_file;
  ZOB_FIELDS(m_instance, m_rep, m_root);
};

/// The cached node of an assembly, or of a part (`VYxCachedGraphicsPartNode`).
class ZJxCachedGraphicsComponentNode : public KQxCachedGraphicsComponentNode {
  ZOB_CLASS(ZJxCachedGraphicsComponentNode, KQxCachedGraphicsComponentNode);

 public:
  ZJxCachedGraphicsComponentNode(const ZObRef<WNxComponentInstance>& instance, const ZObRef<PJDxRep>& rep,
                                 std::filesystem::path file, const ZObRef<ZJxCachedGraphicsRootComponentNode>& root)
      : ZJxCachedGraphicsComponentNode(kAssemblyNode, instance, rep, std::move(file), root) {}

  /// Only the root has one.
  virtual KQxCachedGraphicsSceneBuilder* GetSceneBuilder() const { return nullptr; }

 protected:
  ZJxCachedGraphicsComponentNode(ENodeType type, const ZObRef<WNxComponentInstance>& instance,
                                 const ZObRef<PJDxRep>& rep, std::filesystem::path file,
                                 const ZObRef<ZJxCachedGraphicsRootComponentNode>& root)
      : KQxCachedGraphicsComponentNode(type, instance, rep, std::move(file), root) {}
};

/// The cached node of a part: its children are the cached nodes of its bodies.
class VYxCachedGraphicsPartNode : public ZJxCachedGraphicsComponentNode {
  ZOB_CLASS(VYxCachedGraphicsPartNode, ZJxCachedGraphicsComponentNode);

 public:
  VYxCachedGraphicsPartNode(const ZObRef<WNxComponentInstance>& instance, const ZObRef<PJDxRep>& rep,
                            std::filesystem::path file, const ZObRef<ZJxCachedGraphicsRootComponentNode>& root)
      : ZJxCachedGraphicsComponentNode(kPartNode, instance, rep, std::move(file), root) {}
};

/// The node of the top assembly in its light-weight scene. It owns the scene builder, and knows whether the scene
/// lags behind the real one.
class ZJxCachedGraphicsRootComponentNode : public ZJxCachedGraphicsComponentNode {
  ZOB_CLASS(ZJxCachedGraphicsRootComponentNode, ZJxCachedGraphicsComponentNode);

 public:
  /// The document is that of the top assembly.
  explicit ZJxCachedGraphicsRootComponentNode(const ZPxSceneDoc& document);
  ~ZJxCachedGraphicsRootComponentNode() override;

  KQxCachedGraphicsSceneBuilder* GetSceneBuilder() const override { return m_builder.get(); }

  /// Set when an occurrence has been told of a change that the scene does not show yet.
  bool IsCacheDirty() const { return m_dirty; }
  void SetCacheDirty(bool dirty) { m_dirty = dirty; }
  /// Makes anew, from the real scene, the occurrences that were told of a change; nothing in refreshing mode.
  void RefreshCachedScene();
  /// In refreshing mode the refreshes asked for are held back, for the one that whoever set it makes at its end.
  bool IsRefreshingCachedScene() const { return m_refreshing; }
  void SetRefreshingCachedScene(bool refreshing) { m_refreshing = refreshing; }
  /// Builds what the instances that had no component when they were added place now. True when none is left.
  bool ResolveUnresolvedInstances(KQxCachedGraphicsSceneBuilder& builder);

 private:
  std::unique_ptr<KQxCachedGraphicsSceneBuilder> m_builder;
  bool m_dirty = false;
  bool m_refreshing = false;
};
