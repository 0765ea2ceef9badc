#pragma once

#include <vector>

#include "host/Scene/GJxScenePath.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

class JQxCollector;
class JQxRef;
class PlanarConstrGeomPlaneReq;
class PlanarFacePlaneReq;
class PlanarMeshFacePlaneReq;
class GJxMeshBodyNode;
class OQxMeshData;
class PlaneOffsetPlaneReq;

/// How other areas make work features without the command. The planes are requests for the caller to run; their
/// offsets are expressions, which the requests evaluate when they run.
class KQxWorkFeatureUtil {
 public:
  /// An adaptive point on a point or a vertex of the component at the end of `path`. Null when no point was made,
  /// or when the component or the vertex is not shown.
  static ZObRef<WNxPoint3> CreateAdaptiveWorkPoint(ZPxSceneDoc* doc, const ZObRef<WNxPoint3>& point,
                                                   const GJxScenePath& path, const ZObRef<WNxComponent>& component,
                                                   const ZObRef<WNxPart>& part);
  static ZObRef<WNxPoint3> CreateAdaptiveWorkPoint(ZPxSceneDoc* doc, const OQxVERTEX& vertex, const GJxScenePath& path,
                                                   const ZObRef<WNxComponent>& component, const ZObRef<WNxPart>& part);

  /// Null when no body of the part shows the face.
  static SmartPtr<PlanarFacePlaneReq> CreatePlanarFacePlaneReq(std::u16string offset, const OQxFACE& face,
                                                               const GJxScenePath& path, const ZObRef<WNxPart>& part);
  /// On the facets of the mesh body that `node` shows, filtered by the sphere about `point` of `radius`. Null for a
  /// null node, or for facets that make no face.
  static SmartPtr<PlanarMeshFacePlaneReq> CreatePlanarMeshFacePlaneReq(
      std::u16string offset, const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
      const std::vector<uint32_t>& facets, const OgmPoint3d& point, double radius, const BBox& box,
      const GJxScenePath& path, const ZObRef<WNxPart>& part);
  static SmartPtr<PlanarConstrGeomPlaneReq> CreatePlanarConstrGeomPlaneReq(
      std::u16string offset, const ZObRef<JQxCollector>& collector, const ZObRef<JQxRef>& reference,
      const OQxENTITY& entity, const GJxScenePath& path, const ZObRef<WNxPart>& part);
  static SmartPtr<PlaneOffsetPlaneReq> CreatePlaneOffsetPlaneReq(std::u16string offset, const ZObRef<WNxPlane>& plane,
                                                                 const GJxScenePath& path, const ZObRef<WNxPart>& part);
};
