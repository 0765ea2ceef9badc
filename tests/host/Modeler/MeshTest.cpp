/*
 * Checks that tessellated solids close up without gaps, and that a mesh can be mirrored, picked
 * from, measured and streamed without losing its shape.
 */
#include <map>

#include "host/Database/ZObStream.h"
#include "host/Modeler/OQxMeshData.h"
#include "tests/host/Modeler/Solids.h"

namespace {

TEST(Mesh, TessellatedSolidsAreWatertight) {
  OQxBODY ball;
  ASSERT_OK(oqx::create_sphere({}, 3, kOther, ball));
  for (const OQxBODY& body : {DrilledBlock(), ball}) {
    const OQxMeshData mesh = OQxMeshUtil::Tessellate(body, 0.05);
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
      const auto corners = mesh.Corners(facet);
      for (int i = 0; i < 3; ++i) ++uses[{corners[i], corners[(i + 1) % 3]}];
    }
    ASSERT_FALSE(uses.empty());
    // Neighbouring facets run along their common side in opposite directions, so a closed mesh
    // uses a directed side once and has its reverse too.
    for (const auto& [side, count] : uses) ASSERT_TRUE(count == 1 && uses.contains({side.second, side.first}));
  }
}

TEST(Mesh, PicksAndMeasures) {
  OQxMeshData mesh = OQxMeshUtil::Tessellate(Block(), 0.1);
  mesh.TransformBy(OgmMatrix3d::mirroring({}, {0, 0, 1}));
  const OQxMeshFacetSelector selector(mesh);
  const auto hit = selector.SelectByRay({2, 3, -50}, {0, 0, 2});
  // The ray travels 20 to the mirrored block's face at z = -30, and its direction has length 2, so
  // the parameter is 10.
  EXPECT_NEAR(hit->parameter, 10, kClose);
  EXPECT_THAT(OQxMeshUtil::GetNormal(mesh, hit->facet), IsAt(0, 0, -1));
  EXPECT_FALSE(selector.SelectByRay({11, 3, -50}, {0, 0, 1}));

  const OQxMeshData cap = OQxMeshUtil::GetMeshData(mesh, selector.SelectBySphere({5, 10, -31}, 2));
  EXPECT_EQ(cap.TriangleCount(), 2u);
  EXPECT_EQ(cap.VertexCount(), 4u);
  EXPECT_NEAR(oqx::compute_minimum_distance({}, cap, Cylinder(1, 1, At(5, 5, 0)), {})->distance, 30, kClose);

  ZObStream stream;
  stream.Write(cap);
  EXPECT_EQ(ZObStream(stream.Bytes()).Read<OQxMeshData>(), cap);
  // Three coordinates make one vertex, so index 1 is out of range; the refused call leaves the 12
  // facets in place.
  EXPECT_FALSE(mesh.SetMeshData({0, 0, 0}, {0, 0, 1}));
  EXPECT_EQ(mesh.TriangleCount(), 12u);
}

}  // namespace
