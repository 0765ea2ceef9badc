#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Kernel/Assemblies/WNxOccurrence.h"

class KQxCachedGraphicsComponentNode;
class WNxComponentInstance;
class ZJxCachedGraphicsComponentNode;
class ZJxCachedGraphicsInstanceNode;
class ZJxCachedGraphicsRootComponentNode;

/// What the builder tells of one cached component, for diagnosis.
struct GJxCacheDebugNode {
  /// The identifiers of the occurrence, as `PJDxPassiveOccPath::MakePassiveKey` writes them.
  std::u16string passiveKey;
  ZObRef<KQxCachedGraphicsComponentNode> node;
  /// The cached nodes that it draws itself, and how many of them have handed over to the real ones.
  size_t cachedNodes = 0;
  size_t deferredToReal = 0;
};

/// Makes the nodes of a light-weight scene from those of the real one, and keeps what the scene still waits for: the
/// components to load together, and the instances whose components were not there when they were added.
class KQxCachedGraphicsSceneBuilder {
 public:
  explicit KQxCachedGraphicsSceneBuilder(ZJxCachedGraphicsRootComponentNode& root) : m_root(root) {}
  KQxCachedGraphicsSceneBuilder(const KQxCachedGraphicsSceneBuilder&) = delete;

  /// Makes the cached instance node of `instance` below `parent`, at `parentPath`, with the nodes of all that it
  /// places. False for no instance, or one already there. An instance without a component is kept for later.
  bool AddInstance(const ZObRef<WNxComponentInstance>& instance, const ZObRef<ZJxCachedGraphicsComponentNode>& parent,
                   const PJDxPassiveOccPath& parentPath);
  /// Makes anew what `node` places, from the instance as it is now.
  void Rebuild(ZJxCachedGraphicsInstanceNode& node);
  /// True when every instance kept for later has a component now, and so its nodes.
  bool ResolveUnresolvedInstances();

  void AddToDeferredList(const ZObRef<KQxCachedGraphicsComponentNode>& node);
  const ZObRefVect<KQxCachedGraphicsComponentNode>& GetDeferredList() const { return m_deferred; }
  /// Loads the documents of the listed components and hands their display over; true when all of them did.
  bool LoadNodesOnDeferredList();

  /// The design view that the user chose for an occurrence, by its passive key.
  void InsertSelectedDVName(const std::u16string& passiveKey, const std::u16string& name);
  /// Null when none was chosen.
  const std::u16string* GetSelectedDVName(const std::u16string& passiveKey) const;

  /// One entry for each cached component, root first. The entries live until the next call.
  void GetCachedGraphicsDebugInfo(std::vector<GJxCacheDebugNode*>& nodes);

 private:
  /// Fills a new cached component node from the real scene.
  void Fill(ZJxCachedGraphicsComponentNode& node, const PJDxPassiveOccPath& path);

  ZJxCachedGraphicsRootComponentNode& m_root;
  struct Pending {
    ZObRef<ZJxCachedGraphicsInstanceNode> node;
    PJDxPassiveOccPath path;
  };
  std::vector<Pending> m_unresolved;
  ZObRefVect<KQxCachedGraphicsComponentNode> m_deferred;
  std::map<std::u16string, std::u16string> m_selectedDVNames;
  std::vector<std::unique_ptr<GJxCacheDebugNode>> m_debugNodes;
};
