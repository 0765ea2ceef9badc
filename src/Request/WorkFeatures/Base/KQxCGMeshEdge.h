#pragma once

#include <vector>

#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/HBxResult.h"

class KQxMeshBodyNodeSelection;

/// The facets of a mesh body that a picked edge was fitted to, as a request on an edge of a mesh holds them and
/// records them, and the edge that they give.
class KQxCGMeshEdge {
 public:
  /// With no facets, and the tolerance that a record without one is read with.
  KQxCGMeshEdge();
  KQxCGMeshEdge(const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> facets, const OgmPoint3d& hitPoint,
                double fitTolerance);
  /// The facets, the point and the tolerance that a pick of an edge was fitted with.
  static KQxCGMeshEdge Of(const KQxMeshBodyNodeSelection& pick);

  const ZObRef<WNxMeshBody>& GetBody() const { return m_body; }
  const std::vector<uint32_t>& GetFacets() const { return m_facets; }
  const OgmPoint3d& GetHitPoint() const { return m_hitPoint; }
  double GetFitTolerance() const { return m_fitTolerance; }
  /// Fitted once, then kept; null without a body or facets, or when they give no edge.
  OQxEDGE GetEdge() const;

  /// "MeshBody", then the facets, the hit point and the tolerance, which are left out without facets.
  HBxResult Script(std::u16string& line) const;
  /// Each key may be missing; "MeshBody" only when `bodyRequired` is false.
  HBxResult InitFromTranscript(const std::u16string& line, bool bodyRequired);

 private:
  ZObRef<WNxMeshBody> m_body;
  std::vector<uint32_t> m_facets;
  OgmPoint3d m_hitPoint;
  double m_fitTolerance;
  mutable OQxEDGE m_edge;
};
