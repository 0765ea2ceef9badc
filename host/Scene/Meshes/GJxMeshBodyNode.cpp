/*
 * Shows a mesh body as a scene node and fits shapes to its facets, with the select data made on
 * first need. `GetFacetSelector` and `FittingMeshGeometry` both go through `EnsureMeshSelectData`,
 * so destroying the data makes the next pick ask the extension for it again.
 */
#include "host/Scene/Meshes/GJxMeshBodyNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Meshes/GJxMeshSelectData.h"

ZOB_DEFINE_TRANSIENT(GJxMeshBodyNode);

namespace {

// A body that no shown feature holds is shown on its own, under its component.
const KQxSceneBuilder builder{
    WNxMeshBody::_GetMeta(), [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
      owner.AddChild(ZObNew<GJxMeshBodyNode>(owner.Segment(), ZObRef<WNxMeshBody>::DynamicCast(node)));
    }};

}  // namespace

bool GJxMeshBodyNode::Extra::SetVisibility(GJxMeshBodyNode& node, const ZObRef<WNxNode>&, bool visible, bool) {
  return SetMeshNodeUserVisibility(node, visible);
}

GJxMeshBodyNode::GJxMeshBodyNode(const ZObRef<WNxMeshBody>& body) {
  // The hook comes before `Initialize`, so an extension should use the `body` argument and not
  // `GetMeshBody`, which reads the logical object.
  Extra::Head().CtorInit(*this, body);
  Initialize(body);
}

// Defined here because the unique pointer needs the complete `GJxMeshSelectData`, which the header
// only declares.
GJxMeshBodyNode::~GJxMeshBodyNode() = default;

BBox GJxMeshBodyNode::BoundingBox(const GJxSceneContext*) const {
  const auto body = GetMeshBody();
  return body ? body->GetBoundingBox() : BBox();
}

void GJxMeshBodyNode::SetMeshSelectData(std::unique_ptr<GJxMeshSelectData> data) const {
  m_selectData = std::move(data);
}

void GJxMeshBodyNode::DestroyMeshSelectData() const { m_selectData.reset(); }

GJxMeshSelectData* GJxMeshBodyNode::EnsureMeshSelectData() const {
  // The extension may leave the data null; callers must allow for that, and the next call asks
  // again.
  if (!m_selectData && GetMeshBody()) Extra::Head().InitializeData(*this);
  return m_selectData.get();
}

const OQxMeshFacetSelector* GJxMeshBodyNode::GetFacetSelector() const {
  const GJxMeshSelectData* const data = EnsureMeshSelectData();
  return data ? data->GetFacetSelector() : nullptr;
}

bool GJxMeshBodyNode::FittingMeshGeometry(OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds,
                                          const OgmPoint3d& point, double tolerance, OQxMeshFittingData& data) const {
  const auto body = GetMeshBody();
  if (!body) {
    // Clears what an earlier fit left in the caller's `data`, so a false result does not come with
    // an old entity.
    data = {};
    return false;
  }
  // Select data can answer from its kept fits; without it the fit is computed directly each time.
  if (GJxMeshSelectData* const kept = EnsureMeshSelectData())
    return kept->Fit(body->GetMeshData(), kind, seeds, point, tolerance, data);
  return data.Fit(body->GetMeshData(), kind, seeds, point, tolerance);
}
