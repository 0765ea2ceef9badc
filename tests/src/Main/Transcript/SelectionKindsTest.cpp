#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxJointWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

using Util = KQxTranscriptUtil;
using Selection = SmartPtr<GJxSelection>;

const WNxInterfaceId kPeg{HBxGUID::FromName("Peg")};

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
      part.Fragment()->New<WNxCompInterfaceDef>(kPeg, 0, OgmPoint3d(5, 10, 30));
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
    const auto center = MakeSmart<KQxWorkpointProxy>(part.Part(), part.CenterPoint());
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
        {39, MakeSmart<KQxJointFaceSelection>(top)},
        {40, MakeSmart<KQxJointEdgeSelection>(edge)},
        {41, new KVxJointSelection(line, component, {2, 1, 0})},
        {42,
         new KQxJointWorkPlaneNormalSelection(plane, component + plane->GetSceneNode(), {1, 2, 0}, {.flipped = true})},
        {43, new KQxJointWorkAxisVectorSelection(axis, component + axis->GetSceneNode(), {0, 0, 3})},
        {44, new KQxJointWorkPointSelection(center, component + center->GetSceneNode())},
        {25, new KQxCompInterfaceSelection(kPeg, component, {})},
        {68, MakeSmart<KQxOriginFaceSelection>(top)},
        {69, MakeSmart<KQxOriginEdgeSelection>(edge)},
    };
  }
};

/// Writes and reads a selection in an assembly.
Selection Replayed(ZPxSceneDoc* assembly, const Selection& written, std::u16string& record) {
  Selection read;
  EXPECT_OK(KQxTranscriptUtil::ScriptAssemblySelection(record, written, 3));
  EXPECT_OK(KQxTranscriptUtil::InitAssemblyFTSelection(assembly, record, read, 3));
  return read;
}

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

/// The block's part placed a second time, at y = 50, in an assembly.
struct SelectionKindsInAnAssembly : SelectionKinds {
  SelectionKindsInAnAssembly() { assembly.Place(part); }

  GJxScenePath ComponentPath() const { return PickOf(assembly, block.Top(), occurrence).path.Trimmed(1); }
  /// Replays the selection in the assembly, and checks that a record of the part cannot lead its path there.
  Selection ExpectOnlyInAnAssembly(const Case& each) const {
    std::u16string record;
    Selection read = Replayed(assembly, each.selection, record);
    ExpectSame(each, record, read);
    record.clear();
    Selection inPart;
    EXPECT_OK(Util::ScriptSelection(record, each.selection, 3));
    EXPECT_EQ(Util::InitFTSelection(part, record, inPart, 3).Code(), kTranscriptFailed);
    EXPECT_FALSE(inPart);
    return read;
  }

  TestAssembly assembly;
  WNxOccurrencePath occurrence{assembly.Place(part, {0, 50, 0})};
};

TEST_F(SelectionKindsInAnAssembly, WhatACacheHoldsComesBackAsThePlainSelection) {
  const OQxFACE top = block.Top();
  const OQxEDGE edge = part.EdgeAt({5, 0, 30});
  const auto cached = [&](const OQxENTITY& entity, const OgmPoint3d& point) {
    ShowLightWeight(*assembly.Doc());
    return CachedPickOf(PickOf(assembly, entity, occurrence).path, entity, point, -OgmVector3d::kZAxis);
  };
  using End = VYxVertexSelection::EWhichVertex;
  struct Cached {
    int32_t kind;
    Selection written;
    const std::type_info& plain;
  };
  const Cached cases[] = {
      {1, MakeSmart<VYxCacheFaceSelection>(cached(top, {1, 1, 30}), OQxDualCurrency(top)), typeid(VYxFaceSelection)},
      {2, MakeSmart<VYxCacheEdgeSelection>(cached(edge, {5, 0, 30}), OQxDualCurrency(edge)), typeid(VYxEdgeSelection)},
      {4, MakeSmart<VYxCacheVertexSelection>(cached(edge, {5, 0, 30}), OQxDualCurrency(edge), End::kStart),
       typeid(VYxVertexSelection)},
      {7, MakeSmart<VYxCachedFaceNormalSelection>(cached(top, {1, 1, 30}), OQxDualCurrency(top), true, false),
       typeid(VYxFaceNormalSelection)},
      {8, MakeSmart<VYxCachedEdgeVectorSelection>(cached(edge, {5, 0, 30}), OQxDualCurrency(edge), false, false),
       typeid(VYxEdgeVectorSelection)},
      {31, MakeSmart<VYxCacheEdgeMidpointSelection>(cached(edge, {5, 0, 30}), OQxDualCurrency(edge)),
       typeid(VYxEdgeMidpointSelection)},
  };
  for (const auto& [kind, written, plain] : cases) {
    SCOPED_TRACE(kind);
    std::u16string record;
    const Selection read = Replayed(assembly, written, record);
    int32_t recorded = 0;
    ASSERT_OK(ZPxRecordReader(record).Get(u"ZJxTrnscrptEntityFlag3", recorded).Result());
    EXPECT_EQ(recorded, kind);
    ASSERT_TRUE(read);
    EXPECT_EQ(typeid(*read), plain);
    const auto* const onBody = SelectionCast<VYxBodyNodeSelection>(read);
    ASSERT_TRUE(onBody);
    EXPECT_EQ(onBody->Currency(), SelectionCast<VYxBodyNodeSelection>(written)->Currency());
    EXPECT_EQ(read->GetPath(),
              PickOf(assembly, kind == 1 || kind == 7 ? OQxENTITY(top) : OQxENTITY(edge), occurrence).path);
  }
}

TEST_F(SelectionKindsInAnAssembly, JointsAndOriginsKeepTheirPoints) {
  const auto top = PickOf(assembly, block.Top(), occurrence);
  const auto joint = MakeSmart<KQxJointFaceSelection>(top);
  joint->SetPickPoint({2, 3, 30});
  joint->SetAxisPoint({2, 3, 40});
  joint->SetDrawArrow(true);
  const auto origin = MakeSmart<KQxOriginFaceSelection>(top, KQxOriginPlacement{.pickPoint = OgmPoint3d(4, 5, 30)});
  const auto bare = MakeSmart<KQxJointEdgeSelection>(PickOf(assembly, part.EdgeAt({0, 0, 15}), occurrence));

  std::u16string record;
  const Selection replayed = Replayed(assembly, joint, record);
  const auto* const read = SelectionCast<KQxJointFaceSelection>(replayed);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->HasPickPoint() && read->PickPoint().isEqualTo({2, 3, 30}));
  EXPECT_TRUE(read->HasAxisPoint() && read->AxisPoint().isEqualTo({2, 3, 40}));
  EXPECT_TRUE(read->IsDrawArrow());
  EXPECT_EQ(read->GetFlags(), joint->GetFlags());

  record.clear();
  const Selection replayedOrigin = Replayed(assembly, origin, record);
  const auto* const again = SelectionCast<KQxOriginFaceSelection>(replayedOrigin);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->HasPickPoint() && again->PickPoint().isEqualTo({4, 5, 30}));

  record.clear();
  const Selection replayedBare = Replayed(assembly, bare, record);
  const auto* const unset = SelectionCast<KQxJointEdgeSelection>(replayedBare);
  ASSERT_TRUE(unset);
  EXPECT_FALSE(unset->HasPickPoint() || unset->HasAxisPoint());
  EXPECT_EQ(unset->GetFlags(), bare->GetFlags());

  // A part keeps the origin, but not what belongs to a joint.
  Selection inPart;
  record.clear();
  ASSERT_OK(Util::ScriptSelection(record,
                                  MakeSmart<KQxOriginFaceSelection>(
                                      PickOf(part, block.Top()), KQxOriginPlacement{.pickPoint = OgmPoint3d(4, 5, 30)}),
                                  1));
  ASSERT_OK(Util::InitFTSelection(part, record, inPart, 1));
  const auto* const inPartOrigin = SelectionCast<KQxOriginFaceSelection>(inPart);
  ASSERT_TRUE(inPartOrigin);
  EXPECT_TRUE(inPartOrigin->PickPoint().isEqualTo({4, 5, 30}));
}

TEST_F(SelectionKindsInAnAssembly, ACoordinateSystemOrAPointCloudReplaysOnlyInAnAssembly) {
  KQxCGUCSRequest request({1, 2, 3}, {2, 2, 3}, {1, 3, 3}, u"Datum");
  ASSERT_OK(part.Run(request));
  const auto ucs = request.GetData().ucs;
  const auto system = KQxUCSNode::BuildSceneNode(part.Part(), &part.Database(), ucs, ucs->GetTransform(), false);
  ZObRef<WNxPointCloudHolder> scan;
  part.Edit([&] {
    scan = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({0, 0, 5}));
    scan->SetPoints({{0, 0, 0}, {1, 0, 0}});
  });
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), scan);
  const auto cloud = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  ASSERT_TRUE(system && cloud);

  const GJxScenePath component = ComponentPath();
  const std::vector<Case> cases{
      {33, new KQxUCSSelection(MakeSmart<KQxUCSProxy>(part.Part(), ucs), component + system, {1, 2, 3})},
      {38, new KQxPointCloudSelection(scan, component + cloud, KQxPointCloudSelection::EFilter::kWhole, {}, {})},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    ExpectOnlyInAnAssembly(each);
  }

  // The cloud comes back picked whole where it was picked, and without a closest point of its own.
  std::u16string picked;
  const Selection atPoint = Replayed(
      assembly,
      new KQxPointCloudSelection(scan, component + cloud, KQxPointCloudSelection::EFilter::kPoint, {}, {1, 0, 0}),
      picked);
  const auto* const whole = SelectionCast<KQxPointCloudSelection>(atPoint);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->GetFilterType(), KQxPointCloudSelection::EFilter::kWhole);
  EXPECT_TRUE(whole->GetSelectedPoint().isEqualTo({1, 0, 0}));
  EXPECT_TRUE(whole->ClosestPoint().isEqualTo({}));

  // Without its node, a coordinate system is not made again.
  std::u16string record;
  ASSERT_OK(Util::ScriptAssemblySelection(record, cases.front().selection, 3));
  part.Edit([&] { ZOb::Delete(system); });
  Selection read;
  EXPECT_FALSE(Util::InitAssemblyFTSelection(assembly, record, read, 3).IsOk());
  EXPECT_FALSE(read);
}

TEST_F(SelectionKindsInAnAssembly, AnEntityOfAnUnderlayIsFoundAgainByItsPathInTheDrawing) {
  using enum WNxPlwnKind;
  const auto entity = [](std::u16string handle, WNxPlwnKind kind, const auto& geometry) {
    return WNxPlwnEntity{std::move(handle), kind, {OgmShared<OgmEntity3d>(geometry.copy())}};
  };
  WNxPlwnDrawing drawing{
      {{.handle = u"ref", .kind = kBlockReference, .block = u"B", .transform = OgmMatrix3d::translation({10, 0, 0})},
       entity(u"ring", kCircle, OgmCircArc3d({0, 0, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2))},
      {{u"B", {entity(u"line", kLine, OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0}))}}}};
  ZObRef<WNxPlwnUnderlayGenerator> generator;
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    const auto transform = fragment.New<WNxTransform>();
    fragment.New<WNxPlwnUnderlayPlacement>(fragment.New<WNxPlane>(OgmPlane::kXYPlane), transform);
    const auto source = fragment.New<WNxPlwnUnderlaySourceId>(u"plan.dwn", std::move(drawing));
    generator = fragment.New<WNxPlwnUnderlayGenerator>(source, transform);
  });
  part.Update();
  const auto node = SceneOf<KQxPlwnEntityNode>(generator);
  ASSERT_TRUE(node);
  const auto leaf = [&](const WNxPlwnGeomPath& at) {
    return KQxPlwnUnderlayUtil::GetSingleDisplayListLeaf(KQxPlwnUnderlayUtil::GetDisplayListItem(generator, at).item);
  };
  const GJxScenePath path = ComponentPath() + node;
  const std::vector<Case> cases{
      {47, new KQxPlwnEntityNodeSelection(node, leaf({u"ring"}), leaf({u"ring"}), path, {2, 0, 0})},
      {48, new KQxPlwnLinePointSelection(node, leaf({u"ref", u"line"}), leaf({u"ref", u"line"}), path,
                                         KQxPlwnLinePointSelection::kEnd, {12, 0, 0})},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    ExpectOnlyInAnAssembly(each);
  }
  const auto* const end = SelectionCast<KQxPlwnLinePointSelection>(cases[1].selection);
  std::u16string record;
  const Selection again = Replayed(assembly, cases[1].selection, record);
  const auto* const endAgain = SelectionCast<KQxPlwnLinePointSelection>(again);
  ASSERT_TRUE(endAgain);
  EXPECT_EQ(endAgain->GetLinePointType(), KQxPlwnLinePointSelection::kEnd);
  EXPECT_TRUE(endAgain->MakePoint(KQxSpace::kWorld).isEqualTo(end->MakePoint(KQxSpace::kWorld)));

  // An entity that the drawing no longer has is not found.
  ASSERT_NE(record.find(u"line"), std::u16string::npos);
  record.replace(record.find(u"line"), 4, u"lane");
  Selection lost;
  EXPECT_EQ(Util::InitAssemblyFTSelection(assembly, record, lost, 3).Code(), kTranscriptFailed);
  EXPECT_FALSE(lost);
}

TEST_F(SelectionKindsInAnAssembly, APickOnAMeshIsMadeAgainFromItsFacets) {
  ZObRef<WNxMeshBody> mesh;
  part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
  uint32_t top = 0;
  for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top = facet;
  const auto root = SceneOf<KQxComponentNode>(part.Part());
  KQxSceneBuilder::BuildIfMissing(*root, mesh);
  const auto node = root->FindChildOfKind<GJxMeshBodyNode>();
  ASSERT_TRUE(node);
  const GJxScenePath path = ComponentPath() + node;
  const std::vector<Case> cases{
      {54, new KQxMeshFaceSelection(node, {top}, path, {2, 3, 30}, 1e-3, {2, 3, 40}, {0, 0, -1},
                                    BBox({1, 1, 30}, {3, 4, 30}))},
      {62, new KQxMeshVertexSelection(node, OgmPoint3d(10, 20, 30), path, BBox())},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    const Selection read = ExpectOnlyInAnAssembly(each);
    const auto* const written = SelectionCast<KQxMeshBodyNodeSelection>(each.selection);
    const auto* const again = SelectionCast<KQxMeshBodyNodeSelection>(read);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetBodyNode(), node);
    // An empty box comes back as the point at the origin.
    const BBox box = written->GetBoundingBox().IsEmpty() ? BBox(OgmPoint3d()) : written->GetBoundingBox();
    EXPECT_TRUE(again->GetBoundingBox().min.isEqualTo(box.min));
    EXPECT_TRUE(again->GetBoundingBox().max.isEqualTo(box.max));
  }
  const auto* const face = SelectionCast<KQxMeshFaceSelection>(cases.front().selection);
  std::u16string record;
  const Selection read = Replayed(assembly, cases.front().selection, record);
  const auto* const again = SelectionCast<KQxMeshFaceSelection>(read);
  ASSERT_TRUE(again && again->Face());
  EXPECT_TRUE(again->GetPickRayPt().isEqualTo(face->GetPickRayPt()));
  EXPECT_TRUE(again->GetPickRayDir().isEqualTo(face->GetPickRayDir()));
  EXPECT_EQ(again->GetBrushedTriangles(), face->GetBrushedTriangles());
}

}  // namespace
