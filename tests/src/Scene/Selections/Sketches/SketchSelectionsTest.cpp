#include "host/Foundation/Selection/NZxObject.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxGroupSelections.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

struct Editing : KQxCommandCtx {
  explicit Editing(ZObRef<WNxPlanarSketch> edited) { SetSketch(edited); }
};

/// A block holding one line, placed twice in the sketch: as drawn, and shifted by (10, 0).
struct PlacedBlock : SketchedPart {
  PlacedBlock() {
    KQxSketchUtil::AddRigidSetInstanceGraphics(node, first);
    KQxSketchUtil::AddRigidSetInstanceGraphics(node, second);
  }

  /// The line as picked through an instance.
  SmartPtr<KVxCurveSelection> Through(const ZObRef<WNxRigidSetInstance2>& instance) const {
    return MakeSmart<KVxCurveSelection>(sketch.Sketch(), WNxSketchOccGeom(WNxSketchOccPath({instance}), line),
                                        GJxScenePath{root});
  }
  void Edit(const ZObRef<WNxPlanarSketch>& edited) const {
    part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch, std::make_shared<Editing>(edited));
  }

  TestSketch::Block block = sketch.NewBlock();
  ZObRef<WNxLine2> line = block.Line({0, 0}, {4, 0});
  ZObRef<WNxRigidSetInstance2> first = sketch.Instance(block.Definition());
  ZObRef<WNxRigidSetInstance2> second = sketch.Instance(block.Definition(), OgmMatrix2d::translation({10, 0}));
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(PlacedBlock, PicksThroughTwoInstancesDifferButShareABucket) {
  const auto one = Through(first), other = Through(second);
  EXPECT_FALSE(one->IsEqual(*other));
  EXPECT_TRUE(one->IsEqual(*Through(first)));
  EXPECT_EQ(one->HashKey(), other->HashKey());

  const auto curve = other->MakeCurve(other->GetSubType(), KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve);
  EXPECT_THAT(curve->startPoint(), IsAt(OgmPoint3d(10, 0, 0)));
  EXPECT_THAT(curve->endPoint(), IsAt(OgmPoint3d(14, 0, 0)));
}

TEST_F(PlacedBlock, AStoredPickComesBackThroughItsInstance) {
  const auto picked = Through(second);
  const auto rebuilt = Regenerated<KVxCurveSelection>(*picked);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetSketchGeomOccGeom().GetSketchOccPath(), WNxSketchOccPath({second}));
  EXPECT_TRUE(rebuilt->IsEqual(*picked));
  EXPECT_FALSE(rebuilt->IsEqual(*Through(first)));
}

TEST_F(PlacedBlock, AGeometryInABlockIsDeletableOnlyWhileTheBlockIsEdited) {
  const auto picked = Through(second);
  EXPECT_FALSE(picked->CanDelete());
  Edit(sketch.Sketch());
  EXPECT_FALSE(picked->CanDelete());
  Edit(block.Definition());
  EXPECT_TRUE(picked->CanDelete());
}

struct Rectangle : SketchedPart {
  /// Each side from end to end.
  KVxCurveChainSelection::Links Links() const {
    KVxCurveChainSelection::Links links;
    for (const auto& side : lines) {
      const auto curve = side->AllocOgmCurve3d();
      links.push_back({side, curve->startPoint(), curve->endPoint()});
    }
    return links;
  }

  ZObRefVect<WNxLine2> lines = sketch.Rectangle({0, 0}, {10, 20});
  ZObRef<WNxLoop> loop = WNxProfileUtil::FindClosedLoops(sketch.Sketch(), part.Segment()).at(0);
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(Rectangle, MeasuresItsPerimeterAsALoopAndItsInsideAsAnArea) {
  const SmartPtr<KVxCurveChainSelection> chains[] = {
      MakeSmart<KVxCurveLoopSelection>(sketch.Sketch(), lines.front(), Links(), GJxScenePath{root}),
      MakeSmart<KVxCurveAreaSelection>(sketch.Sketch(), lines.front(), Links(), loop, GJxScenePath{root}),
  };
  EXPECT_NEAR(chains[0]->MakeValue(), 60, 1e-9);
  EXPECT_NEAR(chains[1]->MakeValue(), 200, 1e-9);
  for (const auto& chain : chains) {
    TestView view;
    view.Highlight(*chain);
    EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty() && view.Calls(HWxPrimitive::kLines).empty());
  }
}

TEST_F(SketchedPart, APatternIsStoredAsItselfAndNotAsCutEdges) {
  const auto direction = sketch->Add<WNxPattern2>(sketch.Line({0, 0}, {4, 0}));
  const auto rect = sketch->Add<WNx2dRectPattern>(WNx2dSketchPattern::Direction{direction},
                                                  WNx2dSketchPattern::Direction{direction});
  const auto circular = sketch->Add<WNx2dCircularPattern>(WNx2dSketchPattern::Direction{direction});
  KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());

  const std::pair<ZObRef<WNx2dSketchPattern>, uint32_t> cases[] = {
      {rect, WNx2dRectPattern::kObjectType}, {circular, WNx2dCircularPattern::kObjectType}};
  for (const auto& [pattern, code] : cases) {
    const KVxSketchPatternSelection selection(pattern, QLxAbsPath());
    const NZxPathedObject target = selection.OnTarget();
    ASSERT_TRUE(target.Object());
    EXPECT_EQ(target.Object()->Type(), code);
    EXPECT_EQ(target.Referent(), pattern);
    // The code leads to the generator of patterns, not to that of cut edges.
    const auto* const generator = NZxSelectionGenerator::Find(OZxDocument::kPart, target.Object()->Type());
    EXPECT_TRUE(generator);
    EXPECT_NE(generator, NZxSelectionGenerator::Find(OZxDocument::kPart, WNxProjectCutEdges::kObjectType));
  }
}

}  // namespace
