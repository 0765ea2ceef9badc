#include "host/Scene/Meshes/GJxMeshBodyNode.h"

#include <algorithm>

#include "host/Database/ZObDefine.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"

ZOB_DEFINE_TRANSIENT(GJxMeshBodyNode);

namespace {

const KQxSceneBuilder builder{
    WNxMeshBody::_GetMeta(), [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
      owner.AddChild(ZObNew<GJxMeshBodyNode>(owner.Segment(), ZObRef<WNxMeshBody>::DynamicCast(node)));
    }};

}  // namespace

GJxMeshBodyNode::GJxMeshBodyNode(const ZObRef<WNxMeshBody>& body) {
  if (body) SetNodeId(body->GetNodeId());
  Initialize(body);
}

void GJxMeshBodyNode::OnInitialize() { GJxSceneTagMap::Get().AttachScene(Logical(), *this); }

BBox GJxMeshBodyNode::BoundingBox(const GJxSceneContext*) const {
  const auto body = GetMeshBody();
  return body ? body->GetBoundingBox() : BBox();
}

bool GJxMeshBodyNode::SetVisible(bool visible, const ZObRef<WNxNode>&) {
  return SetMeshNodeUserVisibility(*this, visible);
}

bool GJxMeshBodyNode::FittingMeshGeometry(OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds,
                                          const OgmPoint3d& point, double tolerance, OQxMeshFittingData& data) const {
  const auto body = GetMeshBody();
  if (!body) {
    data = {};
    return false;
  }
  const OQxMeshData* const mesh = &body->GetMeshData();
  const auto kept = std::ranges::find_if(m_fits, [&](const Fit& fit) {
    return fit.mesh == mesh && fit.kind == kind && std::ranges::equal(fit.seeds, seeds) && fit.point == point &&
           fit.tolerance == tolerance;
  });
  // A fit whose entity has gone with its partition is made again.
  if (kept != m_fits.end() && (kept->data.IsEmpty() || kept->data.GetEntity())) {
    data = kept->data;
    return !data.IsEmpty();
  }
  if (kept != m_fits.end()) m_fits.erase(kept);
  const bool fitted = data.Fit(*mesh, kind, seeds, point, tolerance);
  if (m_fits.size() == kKeptFits) m_fits.erase(m_fits.begin());
  m_fits.push_back({mesh, kind, {seeds.begin(), seeds.end()}, point, tolerance, data});
  return fitted;
}
