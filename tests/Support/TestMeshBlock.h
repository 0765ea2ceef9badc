#pragma once

#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "tests/Support/TestPart.h"

/// A part that holds a body as a mesh of triangles, shown by a mesh body node of the part's scene. The body is the
/// block unless the test adds another before `AddMesh`.
struct TestMeshPart {
  /// The facets of the mesh of the part's shape, and the node that shows them.
  void AddMesh(double tolerance = 0.1) {
    part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), tolerance)); });
    // A mesh body is not shown in the browser, so the scene that the part had already does not pick it up.
    const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
    if (root) KQxSceneBuilder::BuildIfMissing(*root, mesh);
    node = root ? root->FindChildOfKind<GJxMeshBodyNode>() : nullptr;
    path = {root, node};
  }

  /// The facets of the face fitted around `seed`, with how they were picked at `point`.
  OQxMeshData FaceMeshData(uint32_t seed, const OgmPoint3d& point) const {
    OQxMeshData data;
    MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{seed}, path, point, 1e-3, OgmPoint3d(), OgmVector3d(),
                                    BBox())
        ->GetFaceMeshData(data);
    return data;
  }

  /// The first facet whose normal is nearest to `normal`.
  uint32_t FacetFacing(const OgmVector3d& normal) const {
    uint32_t best = 0;
    double nearest = -2;
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet) {
      const double along = OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).dotProduct(normal);
      if (along > nearest + 1e-9) best = facet, nearest = along;
    }
    return best;
  }

  TestPart part;
  ZObRef<WNxMeshBody> mesh;
  ZObRef<GJxMeshBodyNode> node;
  GJxScenePath path;
};
