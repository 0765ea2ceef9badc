/*
 * Maps each side of a mesh, as a pair of corner indices, to the facets that use it, so that
 * neighbours are found without searching the mesh.
 */
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "host/Modeler/OQxMeshData.h"

namespace OQxMeshFitting {

/// The facets on the other side of each side, found through the corners' indices.
class Sides {
 public:
  explicit Sides(const OQxMeshData& mesh) {
    for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
      const auto c = mesh.Corners(facet);
      // The smaller index goes first, so sides running 5 to 2 and 2 to 5 share the key (2, 5).
      for (int i = 0; i < 3; ++i) m_facets[std::minmax(c[i], c[(i + 1) % 3])].push_back(facet);
    }
  }

  // Needs the mesh given to the constructor, since `at` throws for an unknown side. A facet
  // sharing two sides is listed twice.
  std::vector<uint32_t> Neighbours(const OQxMeshData& mesh, uint32_t facet) const {
    std::vector<uint32_t> result;
    const auto c = mesh.Corners(facet);
    for (int i = 0; i < 3; ++i)
      for (uint32_t other : m_facets.at(std::minmax(c[i], c[(i + 1) % 3])))
        if (other != facet) result.push_back(other);
    return result;
  }

 private:
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> m_facets;
};

}  // namespace OQxMeshFitting
