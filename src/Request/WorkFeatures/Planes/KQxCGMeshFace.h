#pragma once

#include "host/Geometry/BBox.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/HBxResult.h"
#include "host/Utility/SmartPtr.h"

class GJxScenePath;
class ZPxSelection;

/// Facets picked on a mesh body, as a request on a face of a mesh holds them and records them, and the face that they
/// give.
class KQxCGMeshFace {
 public:
  KQxCGMeshFace() = default;
  /// `mesh` is the region that the facets were grown to; a sphere about the pick keeps only the facets near it. An
  /// empty box is that of the region.
  KQxCGMeshFace(const ZObRef<WNxMeshBody>& body, OQxMeshData mesh, std::vector<uint32_t> facets,
                const OgmPoint3d& filterCenter, double filterRadius, const BBox& box);

  const ZObRef<WNxMeshBody>& GetBody() const { return m_body; }
  const OQxMeshData& GetMesh() const { return m_mesh; }
  const BBox& GetBox() const { return m_box; }
  const std::vector<uint32_t>& GetFacets() const { return m_facets; }
  const OgmPoint3d& GetFilterCenter() const { return m_filterCenter; }
  double GetFilterRadius() const { return m_filterRadius; }
  /// Made once, then kept; null when the facets give none.
  OQxFACE GetFace() const;

  /// Picks of the facets on the node that shows the mesh body, on `path`, which ends at the node of their part; null
  /// without such a node. The face itself; its normal, which is set when `normal` is given; its axis.
  SmartPtr<ZPxSelection> MakeFaceSelection(const GJxScenePath& path) const;
  SmartPtr<ZPxSelection> MakeNormalSelection(const GJxScenePath& path, const OgmVector3d* normal) const;
  SmartPtr<ZPxSelection> MakeAxisSelection(const GJxScenePath& path) const;

  /// "MeshBody", then the region and the pick.
  HBxResult Script(std::u16string& line) const;
  HBxResult InitFromTranscript(const std::u16string& line);

 private:
  ZObRef<WNxMeshBody> m_body;
  OQxMeshData m_mesh;
  std::vector<uint32_t> m_facets;
  OgmPoint3d m_filterCenter;
  double m_filterRadius = 1e-6;
  BBox m_box;
  mutable OQxFACE m_face;
};
