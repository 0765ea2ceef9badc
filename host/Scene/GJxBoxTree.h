#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "host/Geometry/BBox.h"

/// A fixed set of boxes, nested in larger boxes so that a search looks at few of them.
class GJxBoxTree {
 public:
  /// Empty boxes are never found.
  explicit GJxBoxTree(std::span<const BBox> boxes);

  /// The indices, rising, of the boxes that pass `test`. It must fail every box inside one that it fails.
  std::vector<uint32_t> Find(const std::function<bool(const BBox&)>& test) const;

 private:
  /// The nodes lie in depth-first order: what is inside one follows it, up to `next`.
  struct Node {
    BBox box;
    uint32_t next = 0;
    /// For a leaf, which is one of the boxes given.
    uint32_t index = 0;
  };

  void Build(std::span<const BBox> boxes, std::span<uint32_t> indices);

  std::vector<Node> m_nodes;
};
