/*
 * Keeps a node together with its identifier, its key and the occurrence it lies in. Aiming by node
 * derives the identifier and key from it, while aiming by key parses the identifier and looks the
 * node up. TargetNode prefers the stored node and falls back on the identifier.
 */
#include "host/Kernel/Graph/WNxNodeRef.h"

#include <charconv>

#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxFragment.h"

namespace {

constexpr std::u16string_view kKeyPrefix = u"Node:";

/// The identifier that a key written by `NodeString` names; 0 for any other key.
uint32_t NodeIdOf(std::u16string_view key) {
  if (!key.starts_with(kKeyPrefix)) return WNxNode::kNoNodeId;
  std::string digits;
  for (const char16_t c : key.substr(kKeyPrefix.size())) {
    if (c < u'0' || c > u'9') return WNxNode::kNoNodeId;
    digits.push_back(static_cast<char>(c));
  }
  uint32_t nodeId = WNxNode::kNoNodeId;
  // An empty or overflowing number fails here: "Node:12" gives 12, while "Node:" and
  // "Node:4294967296" give kNoNodeId.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nodeId);
  return error == std::errc() && end == digits.data() + digits.size() ? nodeId : WNxNode::kNoNodeId;
}

ZObRef<WNxFragment> FragmentOf(const WNxOccurrence& occurrence) {
  const auto component = occurrence.GetComponent();
  return component ? component->GetFragment() : nullptr;
}

}  // namespace

std::u16string WNxNodeRef::NodeString(uint32_t nodeId) {
  std::u16string key(kKeyPrefix);
  for (const char c : std::to_string(nodeId)) key.push_back(static_cast<char16_t>(c));
  return key;
}

void WNxNodeRef::SetTarget(const WNxOccurrence& occurrence, const ZObRef<WNxNode>& node) {
  m_occurrence = occurrence;
  m_node = node;
  m_nodeId = node ? node->GetNodeId() : WNxNode::kNoNodeId;
  m_key = node ? NodeString(m_nodeId) : std::u16string();
}

void WNxNodeRef::SetTargetByKey(const WNxOccurrence& occurrence, std::u16string key,
                                const ZObRef<WNxFragment>& fragment) {
  const auto inside = occurrence ? FragmentOf(occurrence) : fragment;
  const uint32_t nodeId = NodeIdOf(key);
  const auto node = inside && nodeId != WNxNode::kNoNodeId ? inside->GetNode(nodeId, true) : nullptr;
  // The identifier and key are kept even when no node was found, so that TargetNode can look again
  // through the occurrence.
  m_occurrence = occurrence;
  m_node = node;
  m_nodeId = nodeId;
  m_key = std::move(key);
}

ZObRef<WNxNode> WNxNodeRef::TargetNode(bool resolve) const {
  if (m_node.IsLoaded()) return m_node;
  // Without an occurrence there is no fragment to search, so a reference into the document itself
  // is not looked up again.
  if (!resolve || m_nodeId == WNxNode::kNoNodeId || !m_occurrence) return nullptr;
  const auto fragment = FragmentOf(m_occurrence);
  return fragment ? fragment->GetNode(m_nodeId, true) : nullptr;
}
