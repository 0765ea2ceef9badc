// The scene service: other libraries find it by its identifier and ask it about the nodes of work features and parts.

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/OZxSceneUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"

namespace {

/// The node that shows the part of the object's document, when that is a part.
ZObRef<VYxPartNode> PartNodeOf(const ZObRefBase& object) {
  const ZPxSceneDoc* const doc = object ? ZPxSceneDoc::Of(object) : nullptr;
  const auto component = doc ? doc->GetComponent() : nullptr;
  return component ? ZObRef<VYxPartNode>::DynamicCast(SceneOf<KQxComponentNode>(component)) : nullptr;
}

class KQxOZxSceneUtil : public ZObStaticInterface<OZxSceneUtil> {
 public:
  BBox GetWorkFeatureBox(const ZObRefBase& geometry) const override {
    ZObRef<GJxDisplayListNode> node;
    if (geometry.IsKindOf<WNxPlane>()) {
      node = SceneOf<KQxWorkplaneNode>(geometry);
    } else if (geometry.IsKindOf<WNxLine3>()) {
      node = SceneOf<KQxWorkaxisNode>(geometry);
    } else if (geometry.IsKindOf<WNxPoint3>()) {
      node = SceneOf<KQxWorkpointNode>(geometry);
    }
    return node ? node->GetDisplayList()->BoundingBox() : BBox();
  }

  bool HasSurrogateNode(const ZObRefBase& object) const override {
    const auto part = PartNodeOf(object);
    return part && part->HasSurrogateNode();
  }

  void GetSurrogateBody(const ZObRefBase& object, uint32_t index, OQxBODY& body) const override {
    body = {};
    const auto part = PartNodeOf(object);
    if (!part || !part->HasSurrogateNode()) return;
    const auto bodies = part->GetSurrogateNode()->GetSolidBodyNodes();
    if (index < bodies.size() && bodies[index]) body = bodies[index]->GetModelerBody();
  }
};

KQxOZxSceneUtil service;

}  // namespace
