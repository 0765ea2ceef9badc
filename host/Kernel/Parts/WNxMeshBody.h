#pragma once

#include "host/Kernel/Graph/WNxNode.h"
#include "host/Modeler/OQxMeshData.h"

/// A body of triangles, as a scan or an imported mesh gives it.
class WNxMeshBody : public WNxState {
  ZOB_CLASS(WNxMeshBody, WNxState);

 public:
  WNxMeshBody(ZObRef<WNxFragment> fragment, OQxMeshData mesh) : WNxState(fragment), m_mesh(std::move(mesh)) {}

  const OQxMeshData& GetMeshData() const { return m_mesh; }
  BBox GetBoundingBox() const { return m_mesh->GetBBox(); }

 private:
  WNxMeshBody() = default;

  ZObField<OQxMeshData> m_mesh;
  ZOB_FIELDS(m_mesh);
};
