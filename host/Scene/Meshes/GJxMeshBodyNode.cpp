#include "host/Scene/Meshes/GJxMeshBodyNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneTagMap.h"

ZOB_DEFINE_TRANSIENT(GJxMeshBodyNode);

namespace {

const KQxSceneBuilder builder{
    WNxMeshBody::_GetMeta(), [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
      owner.AddChild(ZObNew<GJxMeshBodyNode>(owner.Segment(), ZObRef<WNxMeshBody>::DynamicCast(node)));
    }};

}  // namespace

GJxMeshBodyNode::GJxMeshBodyNode(const ZObRef<WNxMeshBody>& body) { Initialize(body); }

void GJxMeshBodyNode::OnInitialize() { GJxSceneTagMap::Get().AttachScene(Logical(), *this); }

BBox GJxMeshBodyNode::BoundingBox(const GJxSceneContext*) const {
  const auto body = GetMeshBody();
  return body ? body->GetBoundingBox() : BBox();
}

bool GJxMeshBodyNode::FittingMeshGeometry(OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds,
                                          const OgmPoint3d& point, double tolerance, OQxMeshFittingData& data) const {
  const auto body = GetMeshBody();
  if (!body) {
    data = {};
    return false;
  }
  return data.Fit(body->GetMeshData(), kind, seeds, point, tolerance);
}
