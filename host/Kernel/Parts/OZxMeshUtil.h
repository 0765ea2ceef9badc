#pragma once

#include <cstdint>
#include <vector>

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Parts/WNxMeshBody.h"

inline constexpr HBxGUID HBxGuidForOZxMeshUtil = HBxGUID::FromName("OZxMeshUtil");

/// Turns picked facets of a mesh body into an entity of the modeller, by fitting a shape to them. A process-wide
/// service.
class OZxMeshUtil : public OZxInterfaceFor<HBxGuidForOZxMeshUtil> {
 public:
  /// The face that the facets around `triangleIds` make, within `tolerance`: a sphere, cylinder, cone or torus that
  /// the smooth region around them lies on, else the planar region around them; empty when they make none.
  virtual OQxFACE CreateFaceFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                          const OgmPoint3d& point, double tolerance) = 0;
  /// The line or circle where the region around the facets meets its neighbour nearest to `point`; empty when there
  /// is none.
  virtual OQxEDGE CreateEdgeFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                          const OgmPoint3d& point, double tolerance) = 0;
  /// The corner of the facets nearest to `point`; empty without facets, or for one the body lacks.
  virtual OQxVERTEX CreateVertexFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                              const OgmPoint3d& point, double tolerance) = 0;
  /// The same face, and the facets that it covers with the pick that found them; false, and both left as they
  /// were, when the facets make no face.
  virtual bool GetMeshFace(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                           const OgmPoint3d& point, double tolerance, OQxFACE& face, OQxMeshData& meshData) = 0;
};
