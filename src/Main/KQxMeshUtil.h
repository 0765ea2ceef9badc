#pragma once

#include <cstdint>
#include <vector>

#include "host/Kernel/Parts/WNxMeshBody.h"

class GJxMeshBodyNode;
class WNxMeshFeature;
class WNxMeshFolder;
class ZPxSceneDoc;

/// Picks on meshes made into entities of the modeller, through the mesh service of the host.
namespace KQxMeshUtil {

/// Empty when the facets make no face, or no mesh service is loaded.
OQxFACE CreateFaceFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance);
/// Empty when the facets make no edge, or no mesh service is loaded.
OQxEDGE CreateEdgeFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance);
/// Empty when the facets give no vertex, or no mesh service is loaded.
OQxVERTEX CreateVertexFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                    const OgmPoint3d& point, double tolerance);
/// The same, fitted to the mesh body that a node shows, as its picks are: empty without a node or a fit.
OQxFACE CreateFaceFromMeshFacet(ZObRef<GJxMeshBodyNode> node, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance);
OQxEDGE CreateEdgeFromMeshFacet(ZObRef<GJxMeshBodyNode> node, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance);
OQxVERTEX CreateVertexFromMeshFacet(ZObRef<GJxMeshBodyNode> node, const std::vector<uint32_t>& triangleIds,
                                    const OgmPoint3d& point, double tolerance);
/// False, and nothing changed, when the facets make no face or no mesh service is loaded.
bool GetMeshFace(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds, const OgmPoint3d& point,
                 double tolerance, OQxFACE& face, OQxMeshData& meshData);

/// Appends the node ids of the feature's mesh bodies, in order; nothing without a feature.
void GetMeshBodyIdsForMeshFeature(const ZObRef<WNxMeshFeature>& feature, std::vector<uint32_t>& ids);
/// The same for each mesh feature of the folder, in the folder's order; other children add nothing.
void GetMeshBodyIdsForMeshFolder(const ZObRef<WNxMeshFolder>& folder, std::vector<uint32_t>& ids);

/// Whether the document is being edited in the window of another.
bool IsInPlaceEdit(ZPxSceneDoc* document);

}  // namespace KQxMeshUtil
