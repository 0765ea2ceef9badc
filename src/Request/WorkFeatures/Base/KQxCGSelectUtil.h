#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"
#include "src/Scene/Selections/Parts/VYxEntityPick.h"

class GJxMeshBodyNode;
class GJxSelection;
class WNxMeshBody;
class VYxPartNode;

/// What builders and requests of work features ask of a pick. An unsuitable pick, or none, gives null.
class KQxCGSelectUtil {
 public:
  using Pick = SmartPtr<ZPxSelection>;

  /// The selection's own geometry, which it keeps.
  static const OgmEntity3d* GetOgmRep(const Pick& pick);
  /// The same when it is a `T`.
  template <class T>
  static const T* GetOgmRep(const Pick& pick) {
    return dynamic_cast<const T*>(GetOgmRep(pick));
  }
  /// The geometry anew, in the space of the pick's component.
  static std::unique_ptr<OgmEntity3d> AllocOgmRep(const Pick& pick);

  /// The last body node of the path; else that of `part` which shows the entity; else its first solid one.
  static ZObRef<VYxBodyNode> GetInputBodyNode(const GJxScenePath& path, const ZObRef<VYxPartNode>& part = {},
                                              const OQxENTITY& entity = {});
  /// The pick that input `n` of a request stands for, if that is this entity; nothing when no body node shows it.
  static std::optional<VYxEntityPick> GetInputPick(const KQxCGRequest& request, size_t n, const OQxENTITY& entity);
  /// The node that shows the mesh body, when `path` ends at the node of a part.
  static ZObRef<GJxMeshBodyNode> GetMeshBodyNode(const GJxScenePath& path, const ZObRef<WNxMeshBody>& body);
  /// From the coordinates of the picked node to those of its part.
  static OgmMatrix3d GetLocalModelToPartSpace(const GJxSelection* selection);

  /// A selection of a work point, axis or plane of the component at the end of `path`.
  static Pick MakeWorkGeometrySelection(const ZObRef<WNxGeometry3>& geometry, const GJxScenePath& path,
                                        KQxCGSelectAs as = KQxCGSelectAs::kGeometry);
  /// The direction of a picked edge, work axis or sketch line.
  static Pick MakeLineVectorSelection(const Pick& pick, bool reversed);
};

/// Of the last component node of the path, or null.
ZObRef<WNxComponent> GetLogicalComponentOfPath(const GJxScenePath& path);
/// Null unless the path ends at the node of a part.
ZObRef<WNxPart> GetScenePathPart(const GJxScenePath& path);
inline const OgmPlanarEnt* GetPlanarRep(const SmartPtr<ZPxSelection>& pick) {
  return KQxCGSelectUtil::GetOgmRep<OgmPlanarEnt>(pick);
}
/// Empty for a pick that is not in the scene.
GJxScenePath GetSelectionScenePath(const SmartPtr<ZPxSelection>& pick);
