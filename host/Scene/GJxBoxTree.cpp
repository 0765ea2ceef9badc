/*
 * Halves the boxes again and again into a binary tree, stored flat so that a search needs neither
 * recursion nor a stack.
 */
#include "host/Scene/GJxBoxTree.h"

#include <algorithm>

GJxBoxTree::GJxBoxTree(std::span<const BBox> boxes) {
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i].IsEmpty()) indices.push_back(i);
  }
  // A tree with n leaves has 2n - 1 nodes, so the vector does not grow while building.
  m_nodes.reserve(2 * indices.size());
  if (!indices.empty()) Build(boxes, indices);
}

void GJxBoxTree::Build(std::span<const BBox> boxes, std::span<uint32_t> indices) {
  BBox all, centers;
  for (const uint32_t index : indices) {
    all.Extend(boxes[index]);
    centers.Extend(boxes[index].Center());
  }
  const size_t self = m_nodes.size();
  m_nodes.push_back({all, 0, indices.front()});
  if (indices.size() > 1) {
    const OgmVector3d spread = centers.Diagonal();
    const int axis = std::ranges::max({0, 1, 2}, {}, [&](int candidate) { return spread[candidate]; });
    const size_t half = indices.size() / 2;
    // Splitting by count and not by position leaves neither half empty, even if all centers
    // coincide, so the recursion ends.
    std::ranges::nth_element(indices, indices.begin() + half, {}, [&](uint32_t i) { return boxes[i].Center()[axis]; });
    Build(boxes, indices.first(half));
    Build(boxes, indices.subspan(half));
  }
  m_nodes[self].next = m_nodes.size();
}

std::vector<uint32_t> GJxBoxTree::Find(const std::function<bool(const BBox&)>& test) const {
  std::vector<uint32_t> found;
  for (size_t at = 0; at < m_nodes.size();) {
    const Node& node = m_nodes[at];
    const bool passes = test(node.box);
    // Only a leaf is followed directly by its `next`; a failed inner node is skipped with all its
    // contents.
    if (passes && node.next == at + 1) found.push_back(node.index);
    at = passes ? at + 1 : node.next;
  }
  std::ranges::sort(found);
  return found;
}
