#pragma once

#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "tests/Support/TestPart.h"

/// The shape of a part as a mesh body of the part, shown by a mesh body node of the part's scene.
struct TestMesh {
  explicit TestMesh(const TestPart& part) {
    part.Edit([&] { body = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
    // A mesh body is not shown in the browser, so the scene that the part had already does not pick it up.
    root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
    if (root) KQxSceneBuilder::BuildIfMissing(*root, body);
    node = root ? root->FindChildOfKind<GJxMeshBodyNode>() : nullptr;
  }

  /// The last facet that faces along `direction`.
  uint32_t FacetFacing(const OgmVector3d& direction) const {
    uint32_t found = 0;
    for (uint32_t facet = 0; facet < body->GetMeshData().TriangleCount(); ++facet) {
      if (OQxMeshUtil::GetNormal(body->GetMeshData(), facet).dotProduct(direction) > 0.5) found = facet;
    }
    return found;
  }
  GJxScenePath Path() const { return {root, node}; }

  ZObRef<WNxMeshBody> body;
  ZObRef<KQxComponentNode> root;
  ZObRef<GJxMeshBodyNode> node;
};
