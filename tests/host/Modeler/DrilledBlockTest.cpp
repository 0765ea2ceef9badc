#include "host/Modeler/ZObShapeEntityWrapper.h"
#include "host/Modeler/oqxExchange.h"
#include "tests/Support/Reopened.h"
#include "tests/host/Modeler/Solids.h"

using namespace oqx;

namespace {

/// What can be seen of a face or an edge, its name aside.
struct Look {
  OQxGeometryType type = OQxGeometryType::kUnknown;
  double size = 0;  ///< The area of a face, the length of an edge.
  BBox box;
};

void PrintTo(const Look& look, std::ostream* out) {
  *out << "type " << static_cast<int>(look.type) << ", size " << look.size << ", box " << look.box;
}

std::vector<Look> FacesAndEdgesOf(const OQxBODY& body) {
  std::vector<Look> looks;
  for (const OQxFACE& face : get_all_faces(body))
    looks.push_back({get_geometry_type(face), entity_area(face), get_entity_box(face)});
  for (const OQxEDGE& edge : get_all_edges(body))
    looks.push_back({get_geometry_type(edge), edge_length(edge), get_entity_box(edge)});
  return looks;
}

MATCHER(LooksAlike, "") {
  const auto& [a, b] = arg;
  const OgmTol tol(kClose, 0);
  return a.type == b.type && std::abs(a.size - b.size) < kClose && a.box.min.isEqualTo(b.box.min, tol) &&
         a.box.max.isEqualTo(b.box.max, tol);
}

TEST(DrilledBlock, KeepsItsTopFaceThroughRebuildsAndItsShapeThroughFiles) {
  const OQxBODY body = DrilledBlock();
  EXPECT_EQ(get_all_faces(body).size(), 7u);
  EXPECT_EQ(get_all_edges(body).size(), 14u);
  EXPECT_NEAR(body_volume(body), 6000 - 120 * kPi, kClose);
  const QFxName top(FaceOf(body, kBlock, QFxTag::kEnd));

  // Rebuilt 40 high, with another hole made before this one.
  const OQxBODY taller = Combine(Block({10, 20, 40}), Cylinder(1, 50, At(2, 3, -5), kOther));
  const auto found = top.Match(Combine(taller, Cylinder(2, 50, At(5, 10, -5))));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_THAT(plane_normal(OQxFACE(found[0])), IsAt(0, 0, 1));
  EXPECT_NEAR(get_entity_box(found[0]).min.z, 40, kClose);
  EXPECT_EQ(get_all_loops(found[0]).size(), 3u);
  EXPECT_NEAR(entity_area(found[0]), 200 - 5 * kPi, kClose);

  // A slot across the top, clear of the hole, leaves the piece with the hole and the narrow one, in that order.
  const auto pieces = top.Match(Combine(body, Block({20, 2, 10}, At(-5, 14, 25), kOther)));
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(entity_area(pieces[0]), 140 - 4 * kPi, kClose);
  EXPECT_NEAR(entity_area(pieces[1]), 40, kClose);

  ZObDatabase database;
  database.SetRoot(ZObNew<ZObShapeEntityWrapper>(database.MainSegment(), body, 1));
  const OQxBODY opened = Reopened(database)->Root<ZObShapeEntityWrapper>()->GetEntity();
  EXPECT_EQ(describe_body(opened), describe_body(body));
  EXPECT_THAT(FacesAndEdgesOf(opened), testing::Pointwise(LooksAlike(), FacesAndEdgesOf(body)));
  const auto reopenedTop = top.Match(opened);
  ASSERT_EQ(reopenedTop.size(), 1u);
  EXPECT_EQ(reopenedTop[0].Index(), FaceOf(body, kBlock, QFxTag::kEnd).Index());
  EXPECT_EQ(get_entity_id(reopenedTop[0]), get_entity_id(FaceOf(body, kBlock, QFxTag::kEnd)));

  // STEP keeps the shape alone, and may order it otherwise.
  const HBxTemporaryFolder folder;
  ASSERT_OK(write_step(folder / "block.step", {&body, 1}));
  std::vector<OQxBODY> read;
  ASSERT_OK(read_step(folder / "block.step", read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_NEAR(body_volume(read[0]), 6000 - 120 * kPi, kClose);
  EXPECT_THAT(FacesAndEdgesOf(read[0]), testing::UnorderedPointwise(LooksAlike(), FacesAndEdgesOf(body)));
}

}  // namespace
