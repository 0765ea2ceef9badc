#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/Modeler/OQxMeshFittingData.h"

class GJxMeshBodyNode;
class OQxMeshFacetSelector;

/// What a mesh body node keeps for picks on its mesh: the selector of its facets, and its last few fits, so that the
/// same pick fitted again gives the same entity. It belongs to its node, and goes when the body changes.
class GJxMeshSelectData {
 public:
  explicit GJxMeshSelectData(const GJxMeshBodyNode& node);
  ~GJxMeshSelectData();

  /// Takes the selector that the node's extension makes for the node's mesh.
  void InitializeMeshFacetSelector();
  /// Null before `InitializeMeshFacetSelector`, or when the extension made none.
  const OQxMeshFacetSelector* GetFacetSelector() const { return m_selector.get(); }

  /// As `OQxMeshFittingData::Fit` on `mesh`, from the kept fit of the same pick when there is one.
  bool Fit(const OQxMeshData& mesh, OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds,
           const OgmPoint3d& point, double tolerance, OQxMeshFittingData& data);

 private:
  struct Kept {
    OQxMeshFittingData::EKind kind;
    std::vector<uint32_t> seeds;
    OgmPoint3d point;
    double tolerance;
    OQxMeshFittingData data;
  };
  static constexpr size_t kKeptFits = 8;

  const GJxMeshBodyNode& m_node;
  std::unique_ptr<OQxMeshFacetSelector> m_selector;
  /// The newest last.
  std::vector<Kept> m_fits;
};
