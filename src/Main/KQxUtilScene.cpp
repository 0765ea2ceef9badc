#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelection.h"
#include "src/Main/KQxUtil.h"

namespace {

ZObRef<VYxBodyNode> ShownBodyNode(const ZObRefBase& component, const ZObRef<WNxBody>& body) {
  ZObRef<KQxComponentNode> node = SceneOf<KQxComponentNode>(component);
  if (const auto part = ZObRef<VYxPartNode>::DynamicCast(node); part && part->HasSurrogateNode()) {
    node = part->GetSurrogateNode();
  }
  return node && body ? node->GetBodyNode(body->GetNodeId()) : nullptr;
}

bool IsWorkFeature(const ZObRefBase& object) {
  const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(object);
  return geometry && ((object.IsKindOf<WNxPoint3>() && geometry->IsWorkPoint()) ||
                      (object.IsKindOf<WNxLine3>() && geometry->IsWorkLine()) ||
                      (object.IsKindOf<WNxPlane>() && geometry->IsWorkPlane()));
}

}  // namespace

std::vector<OQxBODY> KQxUtil::GetBodies(const ZObRef<WNxComponent>& component, const ZObRef<WNxBody>& body) {
  const auto node = ShownBodyNode(component, body);
  return node ? node->GetModelerBodies() : std::vector<OQxBODY>();
}

OQxBODY KQxUtil::GetBody(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body) {
  const auto node = ShownBodyNode(part, body);
  return node ? node->GetModelerBody() : OQxBODY();
}

OQxBODY KQxUtil::GetBody(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body, size_t index) {
  const auto shapes = GetBodies(part, body);
  return index < shapes.size() ? shapes[index] : OQxBODY();
}

std::optional<WNxOccurrencePath> KQxUtil::GetOccurrence(const ZObRef<WNxComponent>& component,
                                                        const GJxSelection* selection) {
  std::optional<WNxOccurrencePath> below;
  if (!selection) return below;
  for (const auto& node : selection->GetPath()) {
    if (!below) {
      const auto shown = ZObRef<KQxComponentNode>::DynamicCast(node);
      if (shown && shown->GetLogicalComponent() == component) below.emplace();
    } else if (const auto instance = ZObRef<ZJxComponentInstanceNode>::DynamicCast(node)) {
      below->push_back(instance->ComponentInstance());
    }
  }
  return below;
}

KQxUtil::DisplayNode KQxUtil::GetDisplayNodeOfObject(const ZObRefBase& object) {
  // TODO(XLx3daPromotedFeatureDimConstraint): a promoted dimension is shown by the output body of its feature.
  if (const auto id = ZObRef<WNxBrepId>::DynamicCast(object))
    return {SceneOf<VYxBodyNode>(id->GetBody()), id->GetBody()};
  const auto sketched = ZObRef<WNxGeometry2>::DynamicCast(object);
  const ZObRefBase shown = sketched ? sketched->GetPlanarSketch() : IsWorkFeature(object) ? object : nullptr;
  return {SceneOf<GJxSceneNode>(shown), shown};
}
