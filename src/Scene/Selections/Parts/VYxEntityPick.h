#pragma once

#include <optional>

#include "host/Database/ZObRef.h"
#include "host/Geometry/BBox.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Modeler/OQxDualCurrency.h"
#include "host/Scene/GJxScenePath.h"

class GJxBodyDLEntity;
class NZxPathedObject;
class VYxBodyNode;
class WNxBody;
class ZPxSceneDoc;
struct GJxPickHit;

/// A face or an edge as it was picked: what each selection on a body is made from.
///
///     MakeSmart<VYxFaceSelection>(VYxEntityPick::OnBody(body, face, path, point).WithRay(origin, direction))
///     MakeSmart<VYxEdgeMidpointSelection>(edgeSelection.GetPick())
struct VYxEntityPick {
  static VYxEntityPick OnBodyNode(const ZObRef<VYxBodyNode>& bodyNode, const OQxDualCurrency& entity,
                                  const GJxScenePath& path, const OgmPoint3d& point = {});
  /// On the node that shows the body, or on its surrogate while it has one.
  static VYxEntityPick OnBody(const ZObRef<WNxBody>& body, const OQxDualCurrency& entity, const GJxScenePath& path,
                              const OgmPoint3d& point = {});
  static VYxEntityPick OnBody(const ZObRef<WNxBody>& body, const GJxBodyDLEntity& item, const GJxScenePath& path,
                              const OgmPoint3d& point = {});
  /// Nothing unless the ray met a body.
  static std::optional<VYxEntityPick> FromHit(const GJxPickHit& hit, const HWxWorldCamera::Ray& ray);
  /// Without a body, as in a light-weight scene. A selection takes such a pick as it is, and works out neither a box
  /// nor its types.
  static VYxEntityPick Detached(const OQxDualCurrency& entity, OQxGeometryType geomType, const OgmPoint3d& point,
                                const BBox& box);
  /// The stored face, edge or vertex as it is now. Nothing when it, its body or its occurrence is gone.
  static std::optional<VYxEntityPick> FromTarget(const NZxPathedObject& target);

  VYxEntityPick WithEntity(const OQxDualCurrency& newEntity) const;
  VYxEntityPick WithPoint(const OgmPoint3d& newPoint) const;
  VYxEntityPick WithBox(const BBox& newBox) const;
  VYxEntityPick WithRay(const OgmPoint3d& origin, const OgmVector3d& direction) const;

  bool IsDetached() const { return !document; }

  ZPxSceneDoc* document = nullptr;
  ZObRef<VYxBodyNode> bodyNode;
  /// The node id of the body node.
  uint32_t bodyKey = 0;
  OQxDualCurrency entity;
  /// Worked out on demand while it is unknown.
  OQxGeometryType geomType = OQxGeometryType::kUnknown;
  GJxScenePath path;
  /// These two are in the space of the body. While the box is empty, the selection finds one that suits it.
  OgmPoint3d point;
  BBox box;
  /// In world coordinates. Only the selections on faces keep it.
  OgmPoint3d rayOrigin;
  OgmVector3d rayDirection;
};
