#include "host/Modeler/oqxMeasure.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace testing;
using enum KQxSpace;

/// The block, alone and placed 100 along x in an assembly.
struct BlockSelections : Test {
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> moved = assembly.Place(part, {100, 0, 0});
  TestView view;
};

TEST_F(BlockSelections, MeasureTheTopAndFindTheMidpointOfAnEdgeInAnOccurrence) {
  const auto top = MakeSmart<VYxFacePointsSelection>(PickOf(part, block.Top()));
  EXPECT_NEAR(top->MakeValue(), 200, 1e-9);
  EXPECT_NEAR(top->MakeLoopValue(VYxFaceSelection::ELoops::kOuter), 60, 1e-9);
  EXPECT_THAT((std::array{int(top->GetMainType()), int(top->GetSubType()), int(top->GetRdGeomType())}),
              ElementsAre(3, 2, 13));
  EXPECT_THAT(top->GetNormal(), Optional(IsVector(0, 0, 1)));
  EXPECT_EQ(top->GetPointsOnFace().size(), 9);

  const OQxEDGE edge = part.EdgeAt({5, 0, 0});
  ASSERT_THAT(oqx::get_entity_box(edge), IsBox({0, 0, 0}, {10, 0, 0}));
  const auto midpoint = MakeSmart<VYxEdgeMidpointSelection>(PickOf(assembly, edge, {moved}));
  EXPECT_THAT(midpoint->MakePoint(kLocal), IsPoint(5, 0, 0));
  EXPECT_THAT(midpoint->MakePoint(kWorld), IsPoint(105, 0, 0));

  const NZxPathedObject stored = midpoint->OnTarget();
  const SmartPtr<VYxEdgeMidpointSelection> again =
      SelectionCast<VYxEdgeMidpointSelection>(HBxSelection::Generate(stored));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(*midpoint));
  EXPECT_THAT(again->MakePoint(kLocal), IsPoint(5, 0, 0));
  EXPECT_THAT(again->MakePoint(kWorld), IsPoint(105, 0, 0));

  const SmartPtr<GJxSelection> highlighted[] = {top,
                                                midpoint,
                                                again,
                                                Select(assembly, block.Top(), {moved}),
                                                Select(assembly, edge, {moved}),
                                                Select(assembly, part.VertexAt({0, 0, 0}), {moved})};
  using namespace GJxRenderStyle;
  for (const uint64_t styles : std::array<uint64_t, 3>{kDefault, kEdges, kFaces | kShadedHighlight}) {
    view.context.SetHighlightRenderStyle(styles);
    for (const auto& selection : highlighted) {
      for (const bool selected : {false, true}) {
        selection->SetIsSelected(selected);
        view.Highlight(*selection);
        EXPECT_FALSE(view.target.Calls().empty()) << selection->GetSelectionType() << " in styles " << styles;
      }
    }
  }

  // The stored midpoint follows its edge when the block grows.
  part.SetParameter(block.length, u"20 cm");
  const SmartPtr<VYxEdgeMidpointSelection> longer =
      SelectionCast<VYxEdgeMidpointSelection>(HBxSelection::Generate(stored));
  ASSERT_TRUE(longer);
  EXPECT_THAT(longer->MakePoint(kWorld), IsPoint(110, 0, 0));
}

}  // namespace
