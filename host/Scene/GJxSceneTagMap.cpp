/*
 * Keeps, for each document object, the nodes that have been tagged with it, and checks each node's
 * present tag at every lookup. Entries are added when a node is attached or restored and leave
 * only when it is destroyed. An undo that changes a tag therefore needs no update here.
 */
#include "host/Scene/GJxSceneTagMap.h"

#include <ranges>

// Never destroyed, so nodes that die late in the shutdown can still call `Forget`.
GJxSceneTagMap& GJxSceneTagMap::Get() {
  static auto& map = *new GJxSceneTagMap;
  return map;
}

void GJxSceneTagMap::AttachScene(const ZObRefBase& object, GJxSceneNode& node) {
  node.m_tag = object;
  List(node);
}

// The entry in the map stays, so the node is found again if undo gives the tag back.
void GJxSceneTagMap::DetachScene(GJxSceneNode& node) { node.m_tag = nullptr; }

ZObRef<GJxSceneNode> GJxSceneTagMap::GetScene(const ZObRefBase& object, GJxSceneNode::ENodeType type) const {
  for (const auto nodes = GetScenes(object); const auto& node : nodes | std::views::reverse) {
    if (node->NodeType() == type) return node;
  }
  return nullptr;
}

ZObRefVect<GJxSceneNode> GJxSceneTagMap::GetScenes(const ZObRefBase& object) const {
  ZObRefVect<GJxSceneNode> nodes;
  if (const auto found = m_candidates.find(object); found != m_candidates.end()) {
    for (const GJxSceneNode* const node : found->second) {
      if (IsTagged(*node, object)) nodes.emplace_back(node);
    }
  }
  return nodes;
}

ZObRefVect<GJxSceneNode> GJxSceneTagMap::GetScenes() const {
  ZObRefVect<GJxSceneNode> nodes;
  for (const auto& [object, candidates] : m_candidates) {
    for (const GJxSceneNode* const node : candidates) {
      if (IsTagged(*node, object)) nodes.emplace_back(node);
    }
  }
  // The hash map has no dependable order, so sorting makes the result repeatable.
  std::ranges::sort(nodes);
  return nodes;
}

// Also passes over a node whose reference no longer leads to this very object in memory.
bool GJxSceneTagMap::IsTagged(const GJxSceneNode& node, const ZObRefBase& object) {
  return node.m_tag.Word() == object.Word() && ZObRefBase(&node).GetTarget() == &node;
}

GJxSceneNode* GJxSceneTagMap::Find(const ZObRefBase& object, const ZObMetaType& kind) const {
  if (const auto found = m_candidates.find(object); found != m_candidates.end()) {
    for (GJxSceneNode* const node : found->second | std::views::reverse) {
      // This check of the class is what makes the cast in `GetScene` valid.
      if (IsTagged(*node, object) && kind.IsMetaBaseOf(node->GetMeta())) return node;
    }
  }
  return nullptr;
}

void GJxSceneTagMap::List(GJxSceneNode& node) {
  const ZObRefBase object = node.m_tag;
  // A node tagged with X, then Y, then X again is listed once under each.
  if (object.IsNull() || std::ranges::count(node.m_listedUnder, object)) return;
  node.m_listedUnder.push_back(object);
  m_candidates[object].push_back(&node);
}

void GJxSceneTagMap::Forget(const GJxSceneNode& node) {
  for (const ZObRefBase& object : node.m_listedUnder) {
    // `List` writes both sides together, so the entry is there to be found.
    const auto entry = m_candidates.find(object);
    std::erase(entry->second, &node);
    if (entry->second.empty()) m_candidates.erase(entry);
  }
}
