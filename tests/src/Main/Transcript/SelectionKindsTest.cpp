/*
 * Records selections of many kinds as transcript text, makes them again from that text and
 * compares the two. A fixture fills a part with things to select and lists them with the kind
 * number expected in the record; fixtures derived from it place the part in an assembly and add a
 * mesh. Records are added to the line they are given, so a line is emptied before the same number
 * is used for another selection. For mesh picks without facets, the missing geometry is taken from
 * a constraint named in the same line.
 */
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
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
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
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
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"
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

// Used both for the definition in the part and for the selection of kind 25, so that the selection
// names an interface the part really has.
const WNxInterfaceId kPeg{HBxGUID::FromName("Peg")};

struct Case {
  // The number expected under ZJxTrnscrptEntityFlag, such as 1 for a face or 2 for an edge.
  int32_t kind;
  Selection selection;
};

/// A part that has something of each kind to select.
struct SelectionKinds : testing::Test {
  // Members are built in the order declared: the hole needs the block, and the constructor body
  // adds the sketches once the features are there.
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  // A body of its own, 40 along X and so clear of the block, which gives kind 5 a sphere with a
  // centre.
  TestFeature ball = part.AddSphere(2, {.origin = {40, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxLine2> line;
  ZObRef<WNxArc2> circle;
  // A circle inside a sketch block, together with the block instance that leads to it. The circle
  // alone would not tell which instance is meant.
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
      // The circle has the centre and radius of the one drawn straight in the sketch. The two
      // differ only in the object and in the path, so a path that got lost would not be hidden by
      // different geometry.
      inBlock = {WNxSketchOccPath({drawn.Instance(definition.Definition())}), definition.Circle({9, 9}, 2)};
      // The interface is placed at (5, 10, 30), the middle of the block's top.
      part.Fragment()->New<WNxCompInterfaceDef>(kPeg, 0, OgmPoint3d(5, 10, 30));
    });
  }

  // An empty occurrence gives the selections as the part's own document sees them; any other gives
  // the same picks as seen through that occurrence. The points written out in the table are the
  // same for both, and only the paths change.
  std::vector<Case> Cases(ZPxSceneDoc* viewer, const WNxOccurrencePath& occurrence) const {
    const auto pick = [&](const OQxENTITY& entity) { return PickOf(viewer, entity, occurrence); };
    const auto top = pick(block.Top());
    const auto bore = pick(hole.Side());
    // Edges are found by a point on them: (0, 0, 15) is halfway up a corner of the block, and (7,
    // 10, 30) is on the rim of the hole. The kinds that need a circular edge use the rim.
    const auto edge = pick(part.EdgeAt({0, 0, 15}));
    const auto rim = pick(part.EdgeAt({7, 10, 30}));
    // The picked path ends in the node of the body. Without that node it is the path of the
    // component, to which work features and the like add a node of their own.
    const GJxScenePath component = top.path.Trimmed(1);
    const auto work = [&](const auto& feature) { return KQxWorkFeatureSelection::Make(feature, component); };
    // Each proxy joins a work feature to its part and supplies the scene node that completes the
    // path of the selection.
    const auto plane = MakeSmart<KQxWorkplaneProxy>(part.Part(), part.XYPlane());
    const auto axis = MakeSmart<KQxWorkaxisProxy>(part.Part(), part.ZAxis());
    const auto center = MakeSmart<KQxWorkpointProxy>(part.Part(), part.CenterPoint());
    const VYxDirectionOptions flipped{.flipped = true};
    // Kind 4 stands here twice, once as the end of an edge and once as a vertex, since both share
    // a number but rest on different entities. Several directions are flipped, so that a record
    // without the flag would come back different. The rows need not be in numerical order, as each
    // carries its own kind.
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
  // A function that returns a value cannot use ASSERT, so a failure here only marks the test, and
  // the result may then be null. The record is added to what the caller passes in, under number 3.
  Selection read;
  EXPECT_OK(KQxTranscriptUtil::ScriptAssemblySelection(record, written, 3));
  EXPECT_OK(KQxTranscriptUtil::InitAssemblyFTSelection(assembly, record, read, 3));
  return read;
}

// Looks first at the number in the record, then at the selection by type, path, closest point and
// its own equality, and at last writes both selections again.
void ExpectSame(const Case& written, const std::u16string& line, const Selection& read) {
  int32_t kind = 0;
  ASSERT_OK(ZPxRecordReader(line).Get(u"ZJxTrnscrptEntityFlag3", kind).Result());
  EXPECT_EQ(kind, written.kind);
  // Stops here on null, before the lines below dereference it.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetSelectionType(), written.selection->GetSelectionType());
  EXPECT_EQ(read->GetPath(), written.selection->GetPath());
  EXPECT_TRUE(read->ClosestPoint().isEqualTo(written.selection->ClosestPoint()));
  EXPECT_TRUE(read->IsEqual(*written.selection));

  // Not all that is recorded takes part in equality.
  std::u16string first, second;
  // Both are written under the same number, so the two texts must match to the letter. That shows
  // the loss of a flag or point which IsEqual passes over.
  EXPECT_OK(Util::ScriptAssemblySelection(first, written.selection, 3));
  EXPECT_OK(Util::ScriptAssemblySelection(second, read, 3));
  EXPECT_EQ(first, second);
}

TEST_F(SelectionKinds, SketchGeometryKeepsItsBlocks) {
  // One object lies straight in the sketch and one in a block, so the list has to keep an empty
  // path next to one with an instance.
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
  // An absent name is no error. The read succeeds and clears the value, which still held the
  // circle from the read before.
  ASSERT_OK(Util::GetSketchOccGeom(record, u"Absent", one));
  EXPECT_FALSE(one);
}

TEST_F(SelectionKinds, AFaceOrEdgeNeedsTheNodeOfItsComponent) {
  using Type = Util::ESelectionType;
  // Put into read before each call, to show that a failed call leaves the caller's selection as it
  // was.
  const Selection kept = Select(part, block.Top());
  for (const auto& [type, entity] :
       {std::pair(Type::kFace, OQxENTITY(block.Top())), {Type::kEdge, part.EdgeAt({0, 0, 15})}}) {
    // The fields that are not named keep their defaults, so the part and the entity are given, but
    // no scene node for the component.
    KQxScriptedSelection parts{
        .type = type, .component = part.Part(), .entityId = ZPxEntityIds::GetShapeEntityId(entity)};
    // Makes sure that the failure below does not come from an entity without an identifier.
    ASSERT_TRUE(parts.entityId.IsValid());
    Selection read = kept;
    EXPECT_EQ(Util::CreateSelection(parts, read).Code(), kTranscriptFailed);
    EXPECT_EQ(read, kept);
  }
}

TEST_F(SelectionKinds, EachReplaysInItsPart) {
  // With no occurrence, the paths begin in the part itself, and the functions for parts do both
  // the writing and the reading.
  for (const Case& each : Cases(part, {})) {
    // Names the kind in the message of a check that fails in this round.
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
  // This occurrence stands at the origin and is not the one picked. With two of them, a record
  // that lost its path could not pass by finding the only occurrence there is.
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
  // Members are initialised before this body runs, so the occurrence at y = 50 is placed first and
  // this one, at the origin, after it. It is the one that the tests do not pick.
  SelectionKindsInAnAssembly() { assembly.Place(part); }

  // The body's node is cut off the end of a picked path, so that callers can add the node of
  // another object in the same component.
  GJxScenePath ComponentPath() const { return PickOf(assembly, block.Top(), occurrence).path.Trimmed(1); }
  /// Replays the selection in the assembly, and checks that a record of the part cannot lead its path there.
  Selection ExpectOnlyInAnAssembly(const Case& each) const {
    std::u16string record;
    Selection read = Replayed(assembly, each.selection, record);
    ExpectSame(each, record, read);
    // The second record uses number 3 as well. Without this, the arguments of the first would
    // still be in the line and could be read in its place.
    record.clear();
    Selection inPart;
    // Writing through the function for parts succeeds; it is the reading that has to fail, and it
    // must leave the null selection null.
    EXPECT_OK(Util::ScriptSelection(record, each.selection, 3));
    EXPECT_EQ(Util::InitFTSelection(part, record, inPart, 3).Code(), kTranscriptFailed);
    EXPECT_FALSE(inPart);
    return read;
  }

  // Declared before the occurrence, whose initialiser places the part in it.
  TestAssembly assembly;
  WNxOccurrencePath occurrence{assembly.Place(part, {0, 50, 0})};
};

TEST_F(SelectionKindsInAnAssembly, WhatACacheHoldsComesBackAsThePlainSelection) {
  const OQxFACE top = block.Top();
  // The edge along the top at y = 0, whose middle is (5, 0, 30).
  const OQxEDGE edge = part.EdgeAt({5, 0, 30});
  // Shows the assembly light before the pick, then takes the path of that pick and joins it to the
  // entity, the point and a ray that looks straight down.
  const auto cached = [&](const OQxENTITY& entity, const OgmPoint3d& point) {
    ShowLightWeight(*assembly.Doc());
    return CachedPickOf(PickOf(assembly, entity, occurrence).path, entity, point, -OgmVector3d::kZAxis);
  };
  using End = VYxVertexSelection::EWhichVertex;
  struct Cached {
    int32_t kind;
    Selection written;
    // Objects from typeid last until the program ends, so keeping a reference is fine.
    const std::type_info& plain;
  };
  // The kind numbers are those that the plain selections have in Cases, because the record does
  // not tell that the pick was made on a cache.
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
    // Compares the exact class. A cast would also accept a class derived from the plain one.
    EXPECT_EQ(typeid(*read), plain);
    const auto* const onBody = SelectionCast<VYxBodyNodeSelection>(read);
    ASSERT_TRUE(onBody);
    // The currency stands for the entity in the modeler, so this checks that the replay rests on
    // the very same face or edge.
    EXPECT_EQ(onBody->Currency(), SelectionCast<VYxBodyNodeSelection>(written)->Currency());
    // The path is compared with that of a new pick on the entity and not with the written one.
    // Kinds 1 and 7 were made on the face, the other four on the edge.
    EXPECT_EQ(read->GetPath(),
              PickOf(assembly, kind == 1 || kind == 7 ? OQxENTITY(top) : OQxENTITY(edge), occurrence).path);
  }
}

TEST_F(SelectionKindsInAnAssembly, JointsAndOriginsKeepTheirPoints) {
  const auto top = PickOf(assembly, block.Top(), occurrence);
  const auto joint = MakeSmart<KQxJointFaceSelection>(top);
  // The points and the arrow are set apart from the pick, so a record of the face alone would lose
  // them.
  joint->SetPickPoint({2, 3, 30});
  joint->SetAxisPoint({2, 3, 40});
  joint->SetDrawArrow(true);
  const auto origin = MakeSmart<KQxOriginFaceSelection>(top, KQxOriginPlacement{.pickPoint = OgmPoint3d(4, 5, 30)});
  // Has neither point, to see that an unset point comes back unset and not as a point at the
  // origin.
  const auto bare = MakeSmart<KQxJointEdgeSelection>(PickOf(assembly, part.EdgeAt({0, 0, 15}), occurrence));

  std::u16string record;
  // Kept in a variable of its own, because the cast returns a plain pointer that does not keep the
  // selection alive.
  const Selection replayed = Replayed(assembly, joint, record);
  const auto* const read = SelectionCast<KQxJointFaceSelection>(replayed);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->HasPickPoint() && read->PickPoint().isEqualTo({2, 3, 30}));
  EXPECT_TRUE(read->HasAxisPoint() && read->AxisPoint().isEqualTo({2, 3, 40}));
  EXPECT_TRUE(read->IsDrawArrow());
  EXPECT_EQ(read->GetFlags(), joint->GetFlags());

  // All three replays in this test use number 3, so the line is emptied between them.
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
  // Now through the functions for parts, and under number 1.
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
  // Taken only after the run, which makes the coordinate system and puts it into the data of the
  // request.
  const auto ucs = request.GetData().ucs;
  const auto system = KQxUCSNode::BuildSceneNode(part.Part(), &part.Database(), ucs, ucs->GetTransform(), false);
  ZObRef<WNxPointCloudHolder> scan;
  part.Edit([&] {
    // The holder is moved up by 5, so the cloud is not simply at the origin of the part.
    scan = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({0, 0, 5}));
    scan->SetPoints({{0, 0, 0}, {1, 0, 0}});
  });
  // The base node of the cloud can be looked up only once it has been built. The check below ends
  // the test if either node is missing.
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), scan);
  const auto cloud = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  ASSERT_TRUE(system && cloud);

  const GJxScenePath component = ComponentPath();
  // The cloud is picked whole and with its points left at their defaults, because such a pick
  // comes back equal. The pick at a point further down does not.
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
  // The picked point has a place of its own in the record, so it survives although the filter
  // changed from kPoint to kWhole.
  EXPECT_TRUE(whole->GetSelectedPoint().isEqualTo({1, 0, 0}));
  EXPECT_TRUE(whole->ClosestPoint().isEqualTo({}));

  // Without its node, a coordinate system is not made again.
  std::u16string record;
  // Written while the node still exists, so the record itself is complete.
  ASSERT_OK(Util::ScriptAssemblySelection(record, cases.front().selection, 3));
  // Deletes the node only. The coordinate system stays in the part, which leaves the missing node
  // as the cause of the failure.
  part.Edit([&] { ZOb::Delete(system); });
  Selection read;
  EXPECT_FALSE(Util::InitAssemblyFTSelection(assembly, record, read, 3).IsOk());
  EXPECT_FALSE(read);
}

TEST_F(SelectionKindsInAnAssembly, AnEntityOfAnUnderlayIsFoundAgainByItsPathInTheDrawing) {
  using enum WNxPlwnKind;
  // Copies the geometry into a shared pointer, so temporaries can be passed in. The handle is the
  // name by which the entity is found again.
  const auto entity = [](std::u16string handle, WNxPlwnKind kind, const auto& geometry) {
    return WNxPlwnEntity{std::move(handle), kind, {OgmShared<OgmEntity3d>(geometry.copy())}};
  };
  // The top level has a circle of radius 2 around the origin and a reference to block B. The
  // block's line runs from (0, 0, 0) to (2, 0, 0), and the reference moves it by 10, so in the
  // drawing it runs from (10, 0, 0) to (12, 0, 0). The picks below follow from this: x = 11 is the
  // middle of the line, x = 12 its end, and (2, 0, 0) a point on the circle.
  WNxPlwnDrawing drawing{
      {{.handle = u"ref", .kind = kBlockReference, .block = u"B", .transform = OgmMatrix3d::translation({10, 0, 0})},
       entity(u"ring", kCircle, OgmCircArc3d({0, 0, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2))},
      {{u"B", {entity(u"line", kLine, OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0}))}}}};
  ZObRef<WNxPlwnUnderlayGenerator> generator;
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    // One transform links the two objects: the placement joins it to a plane, and the generator
    // takes it together with the drawing.
    const auto transform = fragment.New<WNxTransform>();
    fragment.New<WNxPlwnUnderlayPlacement>(fragment.New<WNxPlane>(OgmPlane::kXYPlane), transform);
    const auto source = fragment.New<WNxPlwnUnderlaySourceId>(u"plan.dwn", std::move(drawing));
    generator = fragment.New<WNxPlwnUnderlayGenerator>(source, transform);
  });
  // The new generator has to be brought up to date before its scene node is looked up.
  part.Update();
  const auto node = SceneOf<KQxPlwnEntityNode>(generator);
  ASSERT_TRUE(node);
  // Handles lead from the outside in: {ref, line} is the line within the block that the reference
  // brings in, and {ring} lies at the top level.
  const auto leaf = [&](const WNxPlwnGeomPath& at) {
    return KQxPlwnUnderlayUtil::GetSingleDisplayListLeaf(KQxPlwnUnderlayUtil::GetDisplayListItem(generator, at).item);
  };
  const GJxScenePath path = ComponentPath() + node;
  // Code after the loop picks rows by position: 1 is the end of the line, and 3 and 6 are
  // directions. A row put in before these would shift the numbers.
  const std::vector<Case> cases{
      {47, new KQxPlwnEntityNodeSelection(node, leaf({u"ring"}), leaf({u"ring"}), path, {2, 0, 0})},
      {48, new KQxPlwnLinePointSelection(node, leaf({u"ref", u"line"}), leaf({u"ref", u"line"}), path,
                                         KQxPlwnLinePointSelection::kEnd, {12, 0, 0})},
      {45, new KQxJointPlwnEntityNodeSelection(node, leaf({u"ref", u"line"}), path, {11, 0, 0})},
      {49, new KQxPlwnLineVectorSelection(node, leaf({u"ref", u"line"}), path, true, true, {11, 0, 0})},
      {50, new KQxPlwnEllipArcCenterPointSelection(node, leaf({u"ring"}), path, {2, 0, 0})},
      {51, new KQxPlwnEllipArcAxisSelection(node, leaf({u"ring"}), path, {2, 0, 0})},
      {52, new KQxPlwnEllipArcNormalSelection(node, leaf({u"ring"}), path, true, false, {2, 0, 0})},
      {53, new KQxPlwnComplexEntitySegmentSelection(node, leaf({u"ring"}), leaf({u"ring"}), path, {2, 0, 0})},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    ExpectOnlyInAnAssembly(each);
  }
  // A direction keeps the way it is shown.
  for (const size_t row : {3, 6}) {
    std::u16string written;
    const auto* const before = SelectionCast<KQxPlwnVectorSelection>(cases[row].selection);
    const Selection replayed = Replayed(assembly, cases[row].selection, written);
    const auto* const after = SelectionCast<KQxPlwnVectorSelection>(replayed);
    ASSERT_TRUE(before && after);
    // Row 3 was made with both flags true and row 6 with true and false, so flags that changed
    // places on the way would show in row 6.
    EXPECT_EQ(after->IsFlipped(), before->IsFlipped());
    EXPECT_EQ(after->IsRotationShown(), before->IsRotationShown());
  }
  const auto* const end = SelectionCast<KQxPlwnLinePointSelection>(cases[1].selection);
  std::u16string record;
  const Selection again = Replayed(assembly, cases[1].selection, record);
  const auto* const endAgain = SelectionCast<KQxPlwnLinePointSelection>(again);
  ASSERT_TRUE(endAgain);
  EXPECT_EQ(endAgain->GetLinePointType(), KQxPlwnLinePointSelection::kEnd);
  // Compared in world space, where the path that leads to the line counts as well as the line's
  // own geometry.
  EXPECT_TRUE(endAgain->MakePoint(KQxSpace::kWorld).isEqualTo(end->MakePoint(KQxSpace::kWorld)));

  // An entity that the drawing no longer has is not found.
  ASSERT_NE(record.find(u"line"), std::u16string::npos);
  // Changes the first "line" in the record, which is its handle in the path. The search is checked
  // beforehand, because replace throws when it is given npos.
  record.replace(record.find(u"line"), 4, u"lane");
  Selection lost;
  EXPECT_EQ(Util::InitAssemblyFTSelection(assembly, record, lost, 3).Code(), kTranscriptFailed);
  EXPECT_FALSE(lost);
}

/// The mesh of the block's part, shown in the assembly, with the facet of its top face.
struct MeshSelectionKinds : SelectionKindsInAnAssembly {
  // The base classes have built the part and placed it by now, so its shape and the occurrence can
  // both be used here.
  MeshSelectionKinds() {
    part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
    // Keeps the last facet whose normal has a Z above 0.5. Vertical sides give 0 and the underside
    // gives -1, so they do not count. With no such facet, top would stay 0.
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
      if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top = facet;
    const auto root = SceneOf<KQxComponentNode>(part.Part());
    // Has to come before the search, which would otherwise find no mesh node. The path comes last,
    // as it ends in that node.
    KQxSceneBuilder::BuildIfMissing(*root, mesh);
    node = root->FindChildOfKind<GJxMeshBodyNode>();
    path = ComponentPath() + node;
  }

  static OQxEDGE ScratchEdge(const OgmCurve3d& curve) {
    // Makes the scratch partition active for the length of this function, so that the edge is not
    // made among the bodies of the part.
    const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
    return oqx::make_edge(curve);
  }

  ZObRef<WNxMeshBody> mesh;
  uint32_t top = 0;
  ZObRef<GJxMeshBodyNode> node;
  GJxScenePath path;
  // The box and the point below belong together: (2, 3, 30) lies within the box, at the height of
  // the block's top.
  const BBox box{OgmPoint3d(1, 1, 30), OgmPoint3d(3, 4, 30)};
  const OgmPoint3d at{2, 3, 30};
};

TEST_F(MeshSelectionKinds, EachPickOnAMeshIsMadeAgainFromItsFacets) {
  // The fixture only looks for the node and cannot stop a test from its constructor, so each mesh
  // test begins with this check.
  ASSERT_TRUE(node);
  using Geom = OQxGeometryType;
  // All three flags are set, so one that is left out of the record would come back false and be
  // noticed.
  const KQxMeshDirectionOptions drawn{.flipped = true, .showRotation = true, .midPlane = true};
  const std::vector<uint32_t> facets{top};
  const auto normal = MakeSmart<KQxMeshFaceNormalSelection>(node, facets, path, at, 1e-3, box, Geom::kPlane, drawn);
  // The direction is set apart from the facets, and the loop checks through Vector() that the
  // replay has it too.
  normal->SetVector({0, 0, 1});
  const auto axis = MakeSmart<KQxMeshAxisVectorSelection>(node, facets, path, at, 1e-3, box, Geom::kCylinder,
                                                          KQxMeshDirectionOptions{.flipped = true});
  // This axis passes through (5, 10, 0), the point that the last check of the test expects back.
  axis->SetAxis({5, 10, 0}, {0, 0, 1});
  const OQxEDGE segment = ScratchEdge(OgmLineSeg3d(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30)));
  const OQxEDGE circle = ScratchEdge(OgmCircArc3d({5, 10, 30}, {0, 0, 1}, 2));
  // Kind 62 has a point in place of facets, and an empty box. The checks after the loop use rows
  // 5, 6 and 7, which are kinds 59, 60 and 61, so their positions matter.
  const std::vector<Case> cases{
      {54, new KQxMeshFaceSelection(node, facets, path, at, 1e-3, {2, 3, 40}, {0, 0, -1}, box)},
      {55, normal.Get()},
      {56, new KQxMeshEdgeSelection(node, facets, path, at, 1e-3, box)},
      {57, new KQxMeshAxisSelection(node, facets, path, at, 1e-3, {2, 3, 40}, {0, 0, -1}, box)},
      {58, new KQxMeshEdgeCenterPointSelection(node, facets, path, at, 1e-3, box)},
      {59, new KQxMeshEdgeAxisVectorSelection(node, circle, facets, path, at, 1e-3, box, Geom::kCircle, drawn)},
      {60, axis.Get()},
      {61, new KQxMeshEdgeVectorSelection(node, segment, facets, path, at, 1e-3, box, Geom::kLine, drawn)},
      {62, new KQxMeshVertexSelection(node, OgmPoint3d(10, 20, 30), path, BBox())},
      {63, new KQxMeshEdgeMidPointSelection(node, facets, path, at, 1e-3, box)},
      {64, new KQxMeshCenterPointSelection(node, facets, path, at, 1e-3, {2, 3, 40}, {0, 0, -1}, box)},
      {65, new KQxMeshEdgeCircleAxisSelection(node, facets, path, at, 1e-3, box)},
      {66, new KQxJointMeshFaceSelection(node, facets, path, at, 1e-3, {}, box)},
      {67, new KQxJointMeshEdgeSelection(node, facets, path, 1e-3, at, {}, box)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    Selection read;
    // These two rows are the ones that hold an edge from ScratchEdge. They cannot go through
    // ExpectSame, which asks for IsEqual.
    if (each.kind == 59 || each.kind == 61) {
      // Made again on an edge of their own, these equal the written ones only in what they write.
      std::u16string record, again;
      read = Replayed(assembly, each.selection, record);
      ASSERT_OK(Util::ScriptAssemblySelection(again, read, 3));
      EXPECT_EQ(again, record);
    } else {
      read = ExpectOnlyInAnAssembly(each);
    }
    // The casts from here on are to base classes, so one loop serves for all rows. This one must
    // succeed for each row; the two further down just skip the rows that are of another class.
    const auto* const written = SelectionCast<KQxMeshBodyNodeSelection>(each.selection);
    const auto* const again = SelectionCast<KQxMeshBodyNodeSelection>(read);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetBodyNode(), node);
    EXPECT_EQ(again->GetGeomType(), written->GetGeomType());
    // An empty box comes back as the point at the origin.
    const BBox kept = written->GetBoundingBox().IsEmpty() ? BBox(OgmPoint3d()) : written->GetBoundingBox();
    // Kind 62 is the row whose empty box turns into the point at the origin.
    EXPECT_TRUE(again->GetBoundingBox().min.isEqualTo(kept.min));
    EXPECT_TRUE(again->GetBoundingBox().max.isEqualTo(kept.max));
    if (const auto* const face = SelectionCast<KQxMeshFaceSelectionBase>(read)) {
      const auto* const before = SelectionCast<KQxMeshFaceSelectionBase>(each.selection);
      // Where a row gives a ray, it starts at (2, 3, 40), 10 above the picked point, and looks
      // straight down. It has to be recorded next to the facets, which do not tell where the pick
      // came from.
      EXPECT_TRUE(face->GetPickRayPt().isEqualTo(before->GetPickRayPt()));
      EXPECT_TRUE(face->GetPickRayDir().isEqualTo(before->GetPickRayDir()));
      EXPECT_EQ(face->GetBrushedTriangles(), before->GetBrushedTriangles());
    }
    if (const auto* const vector = SelectionCast<KQxMeshVectorSelectionBase>(read)) {
      const auto* const before = SelectionCast<KQxMeshVectorSelectionBase>(each.selection);
      EXPECT_EQ(vector->IsFlipped(), before->IsFlipped());
      EXPECT_EQ(vector->IsRotationShown(), before->IsRotationShown());
      EXPECT_EQ(vector->GetMidPlane(), before->GetMidPlane());
      EXPECT_TRUE(vector->Vector().isEqualTo(before->Vector()));
    }
  }

  // The circle and the segment that the edges were picked on come back, and so does the axis.
  std::u16string circleRecord, segmentRecord, axisRecord;
  OgmPoint3d centre;
  OgmVector3d direction;
  // Rows 5, 7 and 6 are replayed once more, now to look at the geometry itself. The selections
  // stay in variables, since the casts give plain pointers into them.
  const Selection circleAgain = Replayed(assembly, cases[5].selection, circleRecord);
  const auto* const round = SelectionCast<KQxMeshEdgeAxisVectorSelection>(circleAgain);
  ASSERT_TRUE(round && round->GetAxis(centre, direction));
  EXPECT_TRUE(centre.isEqualTo({5, 10, 30}));
  const Selection segmentAgain = Replayed(assembly, cases[7].selection, segmentRecord);
  const auto* const along = SelectionCast<KQxMeshEdgeVectorSelection>(segmentAgain);
  ASSERT_TRUE(along && along->Edge());
  EXPECT_TRUE(oqx::make_curve3d(along->Edge())->endPoint().isEqualTo({10, 0, 30}));
  const Selection axisAgain = Replayed(assembly, cases[6].selection, axisRecord);
  const auto* const axisRead = SelectionCast<KQxMeshAxisVectorSelection>(axisAgain);
  // GetAxis fills centre anew, so the check below is of the axis at z = 0 and not of the circle at
  // z = 30.
  ASSERT_TRUE(axisRead && axisRead->GetAxis(centre, direction));
  EXPECT_TRUE(centre.isEqualTo({5, 10, 0}));
}

TEST_F(MeshSelectionKinds, AJointPickOnAMeshComesBackMarkingItsPointsWithAPlus) {
  ASSERT_TRUE(node);
  const auto joint = MakeSmart<KQxJointMeshFaceSelection>(node, std::vector<uint32_t>{top}, path, at, 1e-3,
                                                          KQxOriginPlacement{.pickPoint = at}, box);
  // The axis point is 10 above the pick point, so the two markers can be told apart.
  joint->SetAxisPoint({2, 3, 40});
  joint->SetDrawOriginPoint(true);
  std::u16string record;
  const Selection replayed = Replayed(assembly, joint, record);
  ASSERT_TRUE(SelectionCast<KQxJointMeshFaceSelection>(replayed));
  TestView view;
  // The replayed points are judged by what is drawn for them, so this also covers the flag that
  // asks for the points to be shown.
  view.Highlight(*replayed);
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  // One marker for the pick point and one for the axis point, in that order.
  ASSERT_EQ(markers.size(), 2U);
  for (const auto& marker : markers) EXPECT_EQ(marker.markerSymbol, GJxMarkerStyle::kPlus);
  // Where the occurrence stands.
  EXPECT_TRUE(markers[0].points.front().isEqualTo({2, 53, 30}));
  // The points are kept in the coordinates of the part, and the occurrence stands at y = 50: (2,
  // 3, 30) is drawn at (2, 53, 30), and (2, 3, 40) at (2, 53, 40).
  EXPECT_TRUE(markers[1].points.front().isEqualTo({2, 53, 40}));
}

TEST_F(MeshSelectionKinds, WithoutFacetsAFaceTakesTheMeshDataOfTheExistingConstraint) {
  ASSERT_TRUE(node);
  OQxMeshData data;
  // The nine coordinates are the corners (0, 0, 30), (10, 0, 30) and (0, 20, 30), and the three
  // indices join them into one triangle.
  ASSERT_TRUE(data.SetMeshData({0, 0, 30, 10, 0, 30, 0, 20, 30}, {0, 1, 2}));
  ZObRef<WNxAssyConstraint> constraint;
  ZObRef<WNxPlane> onMesh;
  assembly.Edit([&] {
    WNxFragment& fragment = *assembly.Fragment();
    onMesh = fragment.New<WNxPlane>(OgmPlane({0, 0, 30}, {0, 0, 1}));
    // The id ties the plane to the mesh data and the occurrence. It is what the lookup returns
    // when it asks what made an operand of the constraint.
    fragment.New<WNxMeshFacePlaneId>(onMesh, data, mesh, WNxOccurrence(occurrence));
    // The plane on the mesh is the first operand and the plain one the second, and the numbers 1
    // and 2 below follow this order.
    constraint = fragment.New<WNxAssyConstraint>(WNxAssyConstraint::Type::kFlush, onMesh,
                                                 fragment.New<WNxPlane>(OgmPlane({0, 0, 0}, {0, 0, 1})));
  });
  // A line that names no constraint gives null and not an error.
  ASSERT_TRUE(Util::GetExistingConstraintMeshObject(u"", 1) == nullptr);

  // A face picked with mesh data is written without facets, with the centre and normal of its plane.
  const OgmPlane top({0, 0, 30}, {0, 0, 1});
  const Selection picked = new KQxMeshFaceSelection(node, data, &top, path, at, {2, 3, 40}, {0, 0, -1}, box);
  // The constraint has to be in the same line as the selection. The record has no facets, so its
  // number, 1, leads the reader to the first operand for the mesh data.
  std::u16string record = ZPxRecordWriter().Put(u"ExistingConstraint", constraint).Line();
  ASSERT_OK(Util::ScriptAssemblySelection(record, picked, 1));
  EXPECT_TRUE(ZObRef<WNxMeshFacePlaneId>::DynamicCast(Util::GetExistingConstraintMeshObject(record, 1)));
  // The second operand is made by no mesh id.
  EXPECT_FALSE(Util::GetExistingConstraintMeshObject(record, 2));
  Selection read;
  ASSERT_OK(Util::InitAssemblyFTSelection(assembly, record, read, 1));
  const auto* const face = SelectionCast<KQxMeshFaceSelection>(read);
  ASSERT_TRUE(face && face->GetMeshData());
  // With no facets in the record to make them from, these vertices come from the mesh id.
  EXPECT_EQ(face->GetMeshData()->GetVertices(), data.GetVertices());
  OgmVector3d normal;
  ASSERT_TRUE(face->GetNormal(normal));
  EXPECT_TRUE(normal.isEqualTo({0, 0, 1}));
  // The kept surface is the plane of the mesh id, where the constraint has put it.
  const auto plane = OgmCast<OgmPlane>(face->AllocOgmRep());
  // Taken from the plane as it stands now, since the flush constraint with the plane at z = 0 may
  // have moved it away from z = 30.
  const auto placed = OgmCast<OgmPlane>(OgmCopy(*onMesh->GetSurface()));
  ASSERT_TRUE(plane && placed);
  EXPECT_TRUE(plane->pointOnPlane().isEqualTo(placed->pointOnPlane()));
}

TEST_F(MeshSelectionKinds, WithoutFacetsAnEdgeTakesTheCurveOfTheExistingConstraint) {
  ASSERT_TRUE(node);
  // Goes to the mesh id only. The picked edge gets another curve with the same ends.
  const OgmShared<OgmCurve3d> kept = std::make_shared<OgmLineSeg3d>(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  ZObRef<WNxAssyConstraint> constraint;
  assembly.Edit([&] {
    WNxFragment& fragment = *assembly.Fragment();
    // The line is made without geometry; the id below names the curve that it lies on.
    const auto onEdge = fragment.New<WNxLine3>();
    fragment.New<WNxMeshEdgeLineId>(onEdge, kept, mesh, WNxOccurrence(occurrence));
    constraint = fragment.New<WNxAssyConstraint>(WNxAssyConstraint::Type::kMate, onEdge,
                                                 fragment.New<WNxPlane>(OgmPlane({0, 0, 0}, {0, 0, 1})));
  });
  // Picked on a curve, the edge is written without facets.
  const Selection picked = new KQxMeshEdgeSelection(node, OgmLineSeg3d(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30)),
                                                    path, box);
  std::u16string record = ZPxRecordWriter().Put(u"ExistingConstraint", constraint).Line();
  // Number 1 again, because the line on the mesh is the first operand.
  ASSERT_OK(Util::ScriptAssemblySelection(record, picked, 1));
  Selection read;
  ASSERT_OK(Util::InitAssemblyFTSelection(assembly, record, read, 1));
  const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(read);
  ASSERT_TRUE(edge && edge->GetCurve());
  // Compares by value, as the curve that was read need not be the same object.
  EXPECT_TRUE(*edge->GetCurve() == *kept);
  EXPECT_TRUE(read->IsEqual(*picked));
}

TEST_F(MeshSelectionKinds, AJointTakesTheOriginsThenTheXAxesOfItsTwoSides) {
  ASSERT_TRUE(node);
  const OgmShared<OgmCurve3d> kept = std::make_shared<OgmLineSeg3d>(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  // The joint has a joint origin on both sides, the mate only on the first. As they share that
  // first side, a different answer for number 1 comes from the constraint and not from its
  // operand.
  ZObRef<WNxAssyConstraint> joint, mate;
  assembly.Edit([&] {
    WNxFragment& fragment = *assembly.Fragment();
    // The corner and the edge each get a mesh id, so that the origin and the X axis of the first
    // side can both be traced back to the mesh.
    const auto corner = fragment.New<WNxPoint3>(OgmPoint3d(0, 0, 30));
    fragment.New<WNxMeshVertexId>(corner, OgmPoint3d(0, 0, 30), mesh, WNxOccurrence(occurrence));
    const auto edge = fragment.New<WNxLine3>();
    fragment.New<WNxMeshEdgeLineId>(edge, kept, mesh, WNxOccurrence(occurrence));
    const auto normal = fragment.New<WNxVector3>(OgmVector3d(0, 0, 1));
    // The first side lies on the mesh, with an X axis; the second on a plain point, without one.
    const auto onMesh = WNxGeomUtil::MakeJointOrigin(assembly.Fragment(), {}, 0, WNxJointOriginComposer::kPlain,
                                                     corner, nullptr, nullptr, nullptr, nullptr, edge, normal);
    // Passes null where the first side has its edge, so this side has no X axis.
    const auto apart = WNxGeomUtil::MakeJointOrigin(assembly.Fragment(), {}, 0, WNxJointOriginComposer::kPlain,
                                                    fragment.New<WNxPoint3>(OgmPoint3d(0, 0, 0)), nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, normal);
    joint = fragment.New<WNxAssyConstraint>(WNxAssyConstraint::Type::kMate, onMesh, apart);
    mate = fragment.New<WNxAssyConstraint>(WNxAssyConstraint::Type::kMate, onMesh,
                                           fragment.New<WNxPlane>(OgmPlane({0, 0, 0}, {0, 0, 1})));
  });
  ASSERT_TRUE(joint && mate);
  EXPECT_TRUE(joint->IsJoint());
  EXPECT_FALSE(mate->IsJoint());
  const std::u16string record = ZPxRecordWriter().Put(u"ExistingConstraint", joint).Line();
  // For a joint, 1 and 2 are the origins of its two sides, and 3 and 4 their X axes. So 1 finds
  // the corner on the mesh, 2 a plain point that no mesh id makes, and 3 the edge on the mesh.
  EXPECT_TRUE(ZObRef<WNxMeshVertexId>::DynamicCast(Util::GetExistingConstraintMeshObject(record, 1)));
  EXPECT_FALSE(Util::GetExistingConstraintMeshObject(record, 2));
  EXPECT_TRUE(ZObRef<WNxMeshEdgeLineId>::DynamicCast(Util::GetExistingConstraintMeshObject(record, 3)));
  // 4 would be the X axis of the second side, which has none, and 0 and 5 lie outside the range.
  for (const int32_t n : {0, 4, 5}) EXPECT_FALSE(Util::GetExistingConstraintMeshObject(record, n)) << n;
  // Not a joint, its first operand is the joint origin itself, which no mesh id makes.
  const std::u16string mated = ZPxRecordWriter().Put(u"ExistingConstraint", mate).Line();
  EXPECT_FALSE(Util::GetExistingConstraintMeshObject(mated, 1));

  // A facet-less edge picked as the third selection of the joint replays from the mesh edge of its X axis.
  const Selection picked = new KQxMeshEdgeSelection(node, OgmLineSeg3d(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30)),
                                                    path, box);
  // Starts with the constraint, which the reader needs in order to find the curve.
  std::u16string written = record;
  ASSERT_OK(Util::ScriptAssemblySelection(written, picked, 3));
  Selection read;
  ASSERT_OK(Util::InitAssemblyFTSelection(assembly, written, read, 3));
  const auto* const again = SelectionCast<KQxMeshEdgeSelection>(read);
  ASSERT_TRUE(again && again->GetCurve());
  EXPECT_TRUE(*again->GetCurve() == *kept);
}

TEST_F(MeshSelectionKinds, AFaceOfMeshDataWritesItsGeometryAndBadRecordsFail) {
  ASSERT_TRUE(node);
  // A centre picked with mesh data writes the centre found for it.
  OQxMeshData data;
  ASSERT_TRUE(data.SetMeshData({0, 0, 30, 10, 0, 30, 0, 20, 30}, {0, 1, 2}));
  // The centre (5, 6, 7) is given apart from the mesh, whose corners all lie at z = 30, so a point
  // worked out from the mesh could not pass the check below.
  const Selection centre = new KQxMeshCenterPointSelection(node, data, path, at, {2, 3, 40}, {0, 0, -1}, box,
                                                           {5, 6, 7}, OQxGeometryType::kSphere);
  std::u16string record;
  ASSERT_OK(Util::ScriptAssemblySelection(record, centre, 3));
  OgmPoint3d point;
  uint32_t type = 0;
  ASSERT_OK(ZPxRecordReader(record).Get(u"ZJxTrnscrptMeshFacePt3", point).Get(u"ZJxTrnscrptMeshGeomType3", type).Result());
  EXPECT_TRUE(point.isEqualTo({5, 6, 7}));
  // The geometry type is recorded as a number, and that of a sphere is 10. Lines already recorded
  // rely on these numbers, so they have to stay as they are.
  EXPECT_EQ(type, 10u);

  // A direction along an edge that is no straight one is not written, and leaves the line as it was.
  const OQxEDGE circle = ScratchEdge(OgmCircArc3d({5, 10, 30}, {0, 0, 1}, 2));
  const Selection crooked = new KQxMeshEdgeVectorSelection(node, circle, std::vector<uint32_t>{top}, path, at, 1e-3, box,
                                                           OQxGeometryType::kCircle);
  std::u16string line = u"Kept=1";
  EXPECT_EQ(Util::ScriptAssemblySelection(line, crooked, 3).Code(), kTranscriptFailed);
  // Arguments written before the failure was found would show up here.
  EXPECT_EQ(line, u"Kept=1");

  // Records that make no geometry are refused.
  const Selection round = new KQxMeshEdgeAxisVectorSelection(node, ScratchEdge(OgmCircArc3d({5, 10, 30}, {0, 0, 1}, 2)),
                                                             std::vector<uint32_t>{top}, path, at, 1e-3, box,
                                                             OQxGeometryType::kCircle);
  // Each row spoils one argument of a good record: the radius goes from 2 to 0, or the type goes
  // from 2, the circle, to 40.
  const struct {
    const char* what;
    std::u16string_view from, to;
  } bad[] = {{"no radius", u"ZJxTrnscrptCircRadius3=2", u"ZJxTrnscrptCircRadius3=0"},
             {"unknown geometry", u"ZJxTrnscrptMeshGeomType3=2", u"ZJxTrnscrptMeshGeomType3=40"}};
  for (const auto& each : bad) {
    SCOPED_TRACE(each.what);
    std::u16string written;
    // Written anew for each row, so that a record has just one thing wrong with it.
    ASSERT_OK(Util::ScriptAssemblySelection(written, round, 3));
    const size_t where = written.find(each.from);
    // Makes sure that the argument is there to be spoiled; replace would throw at npos.
    ASSERT_NE(where, std::u16string::npos);
    written.replace(where, each.from.size(), each.to);
    Selection read;
    EXPECT_EQ(Util::InitAssemblyFTSelection(assembly, written, read, 3).Code(), kTranscriptFailed);
    EXPECT_FALSE(read);
  }
}

}  // namespace
