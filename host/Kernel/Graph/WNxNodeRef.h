#pragma once

#include <string>

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Graph/WNxNode.h"

/// A stored reference to a kernel node, possibly inside an occurrence of an assembly. It keeps the node's identifier
/// and a key as well as the node itself, so that it can be aimed again when the node or the occurrence is replaced.
class WNxNodeRef {
 public:
  /// Which targets the reference may take, as bits.
  enum EValidTargets : uint32_t { kNodes = 0x1, kBodies = 0x4 };

  WNxNodeRef() = default;

  uint32_t GetNodeId() const { return m_nodeId; }
  void SetNodeId(uint32_t nodeId) { m_nodeId = nodeId; }
  uint32_t GetSkippedLevels() const { return m_skippedLevels; }
  void SetSkippedLevels(uint32_t levels) { m_skippedLevels = levels; }
  uint32_t ValidTargets() const { return m_validTargets; }
  void ValidTargets(uint32_t mask) { m_validTargets = mask; }
  const std::u16string& Key() const { return m_key; }
  const WNxOccurrence& GetOccurrence() const { return m_occurrence; }
  /// The passive path of the occurrence; empty for a node of the document itself.
  const PJDxPassiveOccPath& GetPassivePath() const { return m_occurrence.GetPassivePath(); }

  /// Aims at a node, of the document itself when `occurrence` is null; the identifier and key follow the node.
  void SetTarget(const WNxOccurrence& occurrence, const ZObRef<WNxNode>& node);
  /// Keeps the occurrence.
  void SetNode(const ZObRef<WNxNode>& node) { SetTarget(m_occurrence, node); }
  /// Aims at the node that the key names in the occurrence's component, or in `fragment` without an occurrence.
  void SetTargetByKey(const WNxOccurrence& occurrence, std::u16string key, const ZObRef<WNxFragment>& fragment = {});
  void Clear() { *this = WNxNodeRef(); }

  /// The node; with `resolve`, a node that is gone is looked for again by identifier in the occurrence's component.
  /// Null when there is none.
  ZObRef<WNxNode> TargetNode(bool resolve) const;
  /// The key that names a node by its identifier.
  static std::u16string NodeString(uint32_t nodeId);
  std::u16string NodeString() const { return NodeString(m_nodeId); }

  bool operator==(const WNxNodeRef&) const = default;

 private:
  uint32_t m_nodeId = WNxNode::kNoNodeId;
  uint32_t m_skippedLevels = 0;
  uint32_t m_validTargets = kNodes | kBodies;
  std::u16string m_key;
  WNxOccurrence m_occurrence;
  ZObRef<WNxNode> m_node;
  ZOB_FIELDS(m_nodeId, m_skippedLevels, m_validTargets, m_key, m_occurrence, m_node);
};
