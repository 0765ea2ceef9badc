/*
 * Checks the selections that carry a view next to the modelling pick. The same pick is wrapped
 * with a view id, and the result must answer to both its own kind and the modelling kinds while
 * giving that id back as its display filter. A selection made without a view answers with a
 * default id.
 */
#include "src/Scene/Selections/Parts/VYxViewTypeSelections.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

constexpr HBxGUID kFlatView = HBxGUID::FromName("flat view");
constexpr HBxGUID kSectionView = HBxGUID::FromName("section view");

struct ViewTypeSelections : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
};

TEST_F(ViewTypeSelections, AreTheModellingSelectionsWithTheViewTheyAreDrawnIn) {
  const VYxViewTypeFaceSelection face(kFlatView, PickOf(part, block.Top()));
  for (const uint32_t kind : {391u, 375u, 376u}) EXPECT_TRUE(face.IsKindOf(kind)) << kind;
  EXPECT_EQ(face.GetSelectionType(), 391u);
  EXPECT_EQ(ToUtf8(face.GetTypeName()), "Face in a View");
  EXPECT_EQ(face.SpecialDisplayFilter(), kFlatView);
  EXPECT_EQ(VYxFaceSelection(PickOf(part, block.Top())).SpecialDisplayFilter(), HBxGUID());

  // One edge picked in two views gives filters that differ, so the filter comes from the view and
  // not from the edge.
  const OQxEDGE edge = part.EdgeAt({5, 0, 0});
  const VYxViewTypeEdgeSelection flat(kFlatView, PickOf(part, edge));
  const VYxViewTypeEdgeSelection section(kSectionView, PickOf(part, edge));
  EXPECT_TRUE(flat.IsKindOf(390) && flat.IsKindOf(362));
  EXPECT_NE(flat.SpecialDisplayFilter(), section.SpecialDisplayFilter());

  const VYxViewTypeVertexSelection vertex(kFlatView, PickOf(part, edge), VYxVertexSelection::EWhichVertex::kEnd);
  EXPECT_TRUE(vertex.IsKindOf(393) && vertex.IsKindOf(389));
  EXPECT_EQ(ToUtf8(vertex.GetTypeName()), "Vertex in a View");
}

}  // namespace
