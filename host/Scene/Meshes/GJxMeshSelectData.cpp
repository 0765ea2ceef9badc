/*
 * Keeps recent facet fits so that a repeated pick returns the entity it gave before. The mesh is
 * not part of the comparison, so the kept fits hold for one state of the body only.
 */
#include "host/Scene/Meshes/GJxMeshSelectData.h"

#include <algorithm>

#include "host/Modeler/OQxMeshData.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"

GJxMeshSelectData::GJxMeshSelectData(const GJxMeshBodyNode& node) : m_node(node) {}

GJxMeshSelectData::~GJxMeshSelectData() = default;

void GJxMeshSelectData::InitializeMeshFacetSelector() {
  m_selector = GJxMeshBodyNode::Extra::Head().CreateFacetSelector(m_node);
}

bool GJxMeshSelectData::Fit(const OQxMeshData& mesh, OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds,
                            const OgmPoint3d& point, double tolerance, OQxMeshFittingData& data) {
  const auto kept = std::ranges::find_if(m_fits, [&](const Kept& fit) {
    // The match is exact, including seed order: {3, 5} and {5, 3} are different picks.
    return fit.kind == kind && std::ranges::equal(fit.seeds, seeds) && fit.point == point && fit.tolerance == tolerance;
  });
  // A fit whose entity has gone with its partition is made again.
  if (kept != m_fits.end() && (kept->data.IsEmpty() || kept->data.GetEntity())) {
    data = kept->data;
    return !data.IsEmpty();
  }
  if (kept != m_fits.end()) m_fits.erase(kept);
  const bool fitted = data.Fit(mesh, kind, seeds, point, tolerance);
  // With eight fits kept, the oldest at the front makes room for the ninth; reusing a fit does not
  // renew its place.
  if (m_fits.size() == kKeptFits) m_fits.erase(m_fits.begin());
  m_fits.push_back({kind, {seeds.begin(), seeds.end()}, point, tolerance, data});
  return fitted;
}
