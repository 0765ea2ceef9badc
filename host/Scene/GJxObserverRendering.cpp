/*
 * Finds the retained node that stands for an occurrence, by exact path first and then among paths
 * with the same head.
 */
#include "host/Scene/GJxObserverRendering.h"

#include "host/Scene/GJxSceneNode.h"

ZObRef<GJxSceneNode> GJxCompiledNodeList::Find(const GJxScenePath& path) const {
  const auto found = m_retained.find(path);
  return found == m_retained.end() ? nullptr : found->second;
}

ZObRef<GJxSceneNode> GJxCompiledNodeList::FindCompiledNodeForPath(const GJxScenePath& path,
                                                                  const ZObRef<GJxSceneNode>& node) const {
  if (const auto retained = Find(path)) return retained;
  const GJxScenePath head = path.Top() == node ? path.Trimmed(1) : path;
  if (head.IsEmpty()) return nullptr;
  // This relies on the map's order keeping paths that share a head together, starting at the head
  // itself.
  for (auto below = m_retained.lower_bound(head); below != m_retained.end() && below->first.StartsWith(head); ++below) {
    if (below->second == node) return node;
  }
  return nullptr;
}
