#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

using Util = KQxTranscriptUtil;
using Selection = SmartPtr<GJxSelection>;

struct Case {
  int32_t kind;
  Selection selection;
};

/// A part that has something of each kind to select.
struct SelectionKinds : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  TestFeature ball = part.AddSphere(2, {.origin = {40, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxLine2> line;
  ZObRef<WNxArc2> circle;
  WNxSketchOccGeom inBlock;
  ZObRef<WNxSketch3d> sketch3d;
  ZObRef<WNxPoint3> point3d;

  SelectionKinds() {
    part.Edit([&] {
      const TestSketch drawn(part.XZPlane());
      const auto definition = drawn.NewBlock();
      sketch = drawn.Sketch();
      line = drawn.Line({1, 1}, {5, 1});
      circle = drawn.Circle({9, 9}, 2);
      sketch3d = KQxUtil::Create3DSketch(part.Part());
      point3d = sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 2, 3));
      inBlock = {WNxSketchOccPath({drawn.Instance(definition.Definition())}), definition.Circle({9, 9}, 2)};
    });
  }

  std::vector<Case> Cases(ZPxSceneDoc* viewer, const WNxOccurrencePath& occurrence) const {
    const auto pick = [&](const OQxENTITY& entity) { return PickOf(viewer, entity, occurrence); };
    const auto top = pick(block.Top());
    const auto bore = pick(hole.Side());
    const auto edge = pick(part.EdgeAt({0, 0, 15}));
    const auto rim = pick(part.EdgeAt({7, 10, 30}));
    const GJxScenePath component = top.path.Trimmed(1);
    const auto work = [&](const auto& feature) { return KQxWorkFeatureSelection::Make(feature, component); };
    const auto plane = MakeSmart<KQxWorkplaneProxy>(part.Part(), part.XYPlane());
    const auto axis = MakeSmart<KQxWorkaxisProxy>(part.Part(), part.ZAxis());
    const VYxDirectionOptions flipped{.flipped = true};
    return {
        {1, MakeSmart<VYxFaceSelection>(top)},
        {2, MakeSmart<VYxEdgeSelection>(edge)},
        {3, MakeSmart<VYxAxisSelection>(bore)},
        {4, MakeSmart<VYxVertexSelection>(edge, VYxVertexSelection::EWhichVertex::kEnd)},
        {4, MakeSmart<VYxVertexSelection>(pick(part.VertexAt({10, 20, 30})))},
        {5, MakeSmart<VYxCenterPointSelection>(pick(ball.Side()))},
        {6, MakeSmart<VYxEdgeCenterPointSelection>(rim)},
        {7, MakeSmart<VYxFaceNormalSelection>(top, flipped)},
        {8, MakeSmart<VYxEdgeVectorSelection>(edge)},
        {9, MakeSmart<VYxAxisVectorSelection>(bore, flipped)},
        {10, new KQxWorkPlaneNormalSelection(plane, component + plane->GetSceneNode(), {1, 2, 0}, {.flipped = true})},
        {11, new KQxWorkAxisVectorSelection(axis, component + axis->GetSceneNode(), {0, 0, 3})},
        {12, work(part.YZPlane())},
        {13, work(part.XAxis())},
        {14, work(part.CenterPoint())},
        {15, MakeSmart<VYxEdgeAxisVectorSelection>(rim, flipped)},
        {18, new KVxPointSelection(sketch, line->GetEndPoint(), component, {5, 1, 0})},
        {19, new KVxCurveSelection(sketch, circle, component, {11, 9, 0})},
        {20, new KVxLineVectorSelection(sketch, line, component, {true, false}, {2, 1, 0})},
        {21, new KVxCircleNormalSelection(sketch, circle, component)},
        {22, new KVxCircleAxisSelection(sketch, circle, component)},
        {32, new KVxMidPointSelection(sketch, line, component)},
        {29, new K3xPointSelection(sketch3d, point3d, component)},
        {35, new K3xSketch3dObjectSelection(sketch3d, component)},
        {34, new KVxSketchObjectSelection(sketch, component)},
        {23, MakeSmart<VYxEdgeCircleAxisSelection>(rim)},
        {31, MakeSmart<VYxEdgeMidpointSelection>(edge)},
    };
  }
};

void ExpectSame(const Case& written, const std::u16string& line, const Selection& read) {
  int32_t kind = 0;
  ASSERT_OK(ZPxRecordReader(line).Get(u"ZJxTrnscrptEntityFlag3", kind).Result());
  EXPECT_EQ(kind, written.kind);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetSelectionType(), written.selection->GetSelectionType());
  EXPECT_EQ(read->GetPath(), written.selection->GetPath());
  EXPECT_TRUE(read->ClosestPoint().isEqualTo(written.selection->ClosestPoint()));
  EXPECT_TRUE(read->IsEqual(*written.selection));

  // Not all that is recorded takes part in equality.
  std::u16string first, second;
  EXPECT_OK(Util::ScriptAssemblySelection(first, written.selection, 3));
  EXPECT_OK(Util::ScriptAssemblySelection(second, read, 3));
  EXPECT_EQ(first, second);
}

TEST_F(SelectionKinds, SketchGeometryKeepsItsBlocks) {
  const std::vector<WNxSketchOccGeom> written{line, inBlock};
  std::u16string record;
  ASSERT_OK(Util::PutSketchOccGeomVect(record, u"All", written));
  ASSERT_OK(Util::PutSketchOccGeom(record, u"One", inBlock));
  std::vector<WNxSketchOccGeom> all;
  WNxSketchOccGeom one;
  ASSERT_OK(Util::GetSketchOccGeomVect(record, u"All", all));
  ASSERT_OK(Util::GetSketchOccGeom(record, u"One", one));
  EXPECT_TRUE(all == written);
  EXPECT_TRUE(one == inBlock);
  ASSERT_OK(Util::GetSketchOccGeom(record, u"Absent", one));
  EXPECT_FALSE(one);
}

TEST_F(SelectionKinds, AFaceOrEdgeNeedsTheNodeOfItsComponent) {
  using Type = Util::ESelectionType;
  const Selection kept = Select(part, block.Top());
  for (const auto& [type, entity] :
       {std::pair(Type::kFace, OQxENTITY(block.Top())), {Type::kEdge, part.EdgeAt({0, 0, 15})}}) {
    KQxScriptedSelection parts{
        .type = type, .component = part.Part(), .entityId = ZPxEntityIds::GetShapeEntityId(entity)};
    ASSERT_TRUE(parts.entityId.IsValid());
    Selection read = kept;
    EXPECT_EQ(Util::CreateSelection(parts, read).Code(), kTranscriptFailed);
    EXPECT_EQ(read, kept);
  }
}

TEST_F(SelectionKinds, EachReplaysInItsPart) {
  for (const Case& each : Cases(part, {})) {
    SCOPED_TRACE(each.kind);
    std::u16string record;
    Selection read;
    EXPECT_OK(Util::ScriptSelection(record, each.selection, 3));
    EXPECT_OK(Util::InitFTSelection(part, record, read, 3));
    ExpectSame(each, record, read);
  }
}

TEST_F(SelectionKinds, EachReplaysInAnAssembly) {
  TestAssembly assembly;
  assembly.Place(part);
  for (const Case& each : Cases(assembly, {assembly.Place(part, {0, 50, 0})})) {
    SCOPED_TRACE(each.kind);
    std::u16string record;
    Selection read;
    EXPECT_OK(Util::ScriptAssemblySelection(record, each.selection, 3));
    EXPECT_OK(Util::InitAssemblyFTSelection(assembly, record, read, 3));
    ExpectSame(each, record, read);
  }
}

}  // namespace
