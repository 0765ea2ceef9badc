/*
 * Exercises selections of the graphics an add-in shows through a client feature: the whole
 * graphics node, a body in it, and that body's faces, edges and vertices. The fixture hangs one
 * group with display-list items and a body under the feature's scene node, and a single path leads
 * from the part node down to that group. The tests build selections on it and compare types,
 * boxes, equality, recorded draw calls and the round trip through the stored target. Each
 * highlight starts a fresh record in the test view. The closing tests need no fixture.
 */
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/ClientGraphics/XVxNZxObject.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "src/Scene/Selections/CustomGraphics/GJxCustomGraphicsSelections.h"
#include "src/Scene/Selections/Features/VYxCollectorFeatureSelections.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

using testing::ElementsAre;

/// An add-in's feature that shows a line, three points and a 1 x 2 x 3 block at x = 20 in one graphics node.
struct CustomGraphics : testing::Test {
  TestPart part;
  // The members below are looked up or built from this feature, each from ones declared above it,
  // so the order of declaration matters.
  ZObRef<WNxClientFeature> feature = [this] {
    ZObRef<WNxClientFeature> made;
    part.Edit([&] {
      made = part.Fragment()->New<WNxClientFeature>(u"Gauges");
      WNxBrowserUtil::MakeBrowserVisible(made);
    });
    return made;
  }();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
  ZObRef<KQxClientFeatureNode> featureNode = SceneOf<KQxClientFeatureNode>(feature);
  ZObRef<GJxCustomGraphicsNode> graphics = Add<GJxCustomGraphicsNode>(featureNode);
  ZObRef<GJxCustomGraphicsGroupDLNode> group = Add<GJxCustomGraphicsGroupDLNode>(graphics);
  // Created in the group's segment, but not part of what the group shows until the constructor
  // puts it into the display list.
  ZObRef<GJxDisplayListPolyLine> line =
      ZObNew<GJxDisplayListPolyLine>(group->Segment(), std::vector<OgmPoint3d>{{0, 0, 0}, {10, 0, 0}});
  /// Only the third and the first are drawn; the number 7 names no point.
  ZObRef<GJxDisplayListPointSet> points = [this] {
    const auto made =
        ZObNew<GJxDisplayListPointSet>(group->Segment(), std::vector<OgmPoint3d>{{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
    made->SetCoordinateIndexSet(MakeSmart<GJxIndexSet>(std::vector<int32_t>{2, 0, 7}));
    return made;
  }();
  // Unlike the line and the points, the body hangs below the group as a child node. Moved by 20
  // along x, it covers (20, 0, 0) to (21, 2, 3), apart from the other items.
  ZObRef<GJxCustomBodyNode> body = [this] {
    OQxBODY block;
    EXPECT_OK(oqx::create_block(OgmMatrix3d::translation({20, 0, 0}), {1, 2, 3}, QFxFeatureId(), block));
    return Add<GJxCustomBodyNode>(group, block);
  }();
  // Ends at the group and not at the body; selections of the body and its entities receive the
  // body node as a separate argument.
  GJxScenePath path{partNode, featureNode, graphics, group};

  CustomGraphics() {
    group->GetDisplayList()->Add(line);
    group->GetDisplayList()->Add(points);
  }

  template <class Node, class... Args>
  ZObRef<Node> Add(const ZObRef<GJxGroupNode>& parent, Args&&... args) {
    const auto node = ZObNew<Node>(parent->Segment(), std::forward<Args>(args)...);
    parent->AddChild(node);
    return node;
  }
  ZObRef<GJxBodyDLEntity> Entity(const OQxENTITY& entity) const {
    return body->GetBodyDisplayList().GetEntityItem(entity);
  }
  // The block is 3 high and its other faces reach down to z = 0, so the top is the one face whose
  // lowest z, 3, lies above 2.9. A null face comes back if none fits.
  OQxFACE TopOfBlock() const {
    for (const OQxFACE& face : oqx::get_all_faces(body->GetBody())) {
      if (Entity(face)->BoundingBox().min.z > 2.9) return face;
    }
    return {};
  }
  /// An edge of the top, from (20, 0, 3) along x.
  OQxEDGE EdgeOfTop() const {
    for (const OQxEDGE& edge : oqx::get_all_edges(TopOfBlock())) {
      // Of the top's four edges this is the one lying at y = 0; the others reach y = 2.
      if (Entity(edge)->BoundingBox().max.y < 0.1) return edge;
    }
    return {};
  }
  SmartPtr<GJxCustomGraphicsSelection> Whole() const {
    return MakeSmart<GJxCustomGraphicsSelection>(group, path, OgmPoint3d());
  }
  void HideFeatureNode() const { KQxUserVisibilityAttr::FindVisibilityAttr(*featureNode)->SetVisibility(false); }
};

// Gathers the points of the calls with one marker symbol in drawing order, however many points
// each call carries.
std::vector<OgmPoint3d> PointsOf(const std::vector<HWxRecordingDrawTarget::Call>& calls, int32_t symbol) {
  std::vector<OgmPoint3d> found;
  for (const auto& call : calls) {
    if (call.markerSymbol == symbol) found.insert(found.end(), call.points.begin(), call.points.end());
  }
  return found;
}

TEST_F(CustomGraphics, EachClassHasItsTypeAndTheKindsOfItsBases) {
  const auto face = Entity(TopOfBlock());
  const auto edge = Entity(EdgeOfTop());
  // Each row gives the class's own type and the full set of kinds it answers to. A face, for
  // instance, has type 466 and also counts as a body selection, 467, and a graphics selection,
  // 469.
  const struct {
    SmartPtr<GJxSelection> selection;
    uint32_t type;
    std::vector<uint32_t> kinds;
  } rows[] = {
      {Whole(), 469, {469}},
      {MakeSmart<GJxCustomBodyNodeSelection>(group, body, path, OgmPoint3d()), 467, {467, 469}},
      {MakeSmart<GJxCustomBodyNodeEdgeSelection>(group, body, edge, path, OgmPoint3d()), 465, {465, 467, 469}},
      {MakeSmart<GJxCustomBodyNodeFaceSelection>(group, body, face, path, OgmPoint3d()), 466, {466, 467, 469}},
      {MakeSmart<GJxCustomBodyNodeVertexSelection>(group, body, edge, path, OgmPoint3d(), BBox()),
       468,
       {468, 467, 469}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.selection->GetSelectionType(), row.type);
    for (const uint32_t kind : {465u, 466u, 467u, 468u, 469u}) {
      // Checks both directions: a kind in the row must be confirmed and one missing from it
      // denied. For the whole node, 469 gives true and 465 to 468 give false.
      EXPECT_EQ(row.selection->IsKindOf(kind), std::ranges::count(row.kinds, kind) == 1) << row.type << " " << kind;
    }
    EXPECT_TRUE(row.selection->IsKindOf(GJxSelection::SelectionTypeID()));
    EXPECT_EQ(row.selection->GetTypeName(), u"Add-In Graphics");
  }
  EXPECT_EQ(ZPxSelection::getSelectionID<GJxCustomGraphicsSelection>(), 469u);
  // The selections already exist when the group gets its name, so the type name must be read from
  // the node on request; the unnamed group gave the general text.
  group->SetName(u"Gauge Marks");
  EXPECT_EQ(rows[3].selection->GetTypeName(), u"Gauge Marks");
}

TEST_F(CustomGraphics, AGraphicsNodeBoxesItsItemsAndBodiesAndComesBackFromItsTarget) {
  const auto selection = Whole();
  // The union of the contents: the line starts at the origin, the point (3, 3, 0) sets y = 3, and
  // the block's far corner sets x = 21 and z = 3.
  EXPECT_THAT(selection->BoundingBox(), IsBox({0, 0, 0}, {21, 3, 3}));
  const NZxPathedObject target = selection->OnTarget();
  EXPECT_EQ(target.Type(), 0x3006100u);
  EXPECT_EQ(target.MajorType(), NZxObject::EMajorType::kClientGraphics);
  const auto again = Regenerated<GJxCustomGraphicsSelection>(*selection);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetSelectionType(), 469u);
  EXPECT_EQ(again->GetCustomNode(), group);
  EXPECT_EQ(again->GetPath(), path);
  EXPECT_TRUE(again->IsEqual(*selection));
  EXPECT_THAT(again->ClosestPoint(), IsPoint({0, 0, 0}));
}

// Equality of whole graphics nodes goes by the path and not by the node passed along, so a
// different group given the same path still counts as equal.
TEST_F(CustomGraphics, GraphicsNodesOnOnePathAreEqualAndAGoneOneIsNothing) {
  const auto other = Add<GJxCustomGraphicsGroupDLNode>(graphics);
  const GJxCustomGraphicsSelection elsewhere(other, path, OgmPoint3d());
  EXPECT_TRUE(Whole()->IsEqual(elsewhere));
  EXPECT_FALSE(Whole()->IsEqual(GJxCustomGraphicsSelection(group, path.Trimmed(1) + other, OgmPoint3d())));

  const auto selection = Whole();
  // The selection's reference to the node reads as null once the node is destroyed. Its path was
  // the same as elsewhere's, yet equality now fails.
  group->Destroy(true);
  EXPECT_FALSE(selection->GetCustomNode());
  EXPECT_FALSE(selection->IsEqual(elsewhere));
  EXPECT_TRUE(selection->BoundingBox().IsEmpty());
  EXPECT_TRUE(selection->OnTarget().IsNull());
  EXPECT_FALSE(selection->IsBurnThrough());
  TestView view;
  view.Highlight(*selection);
  EXPECT_TRUE(view.target.Calls().empty());
}

TEST_F(CustomGraphics, MarkersShowTheIndexedPointsOnlyWhenTheListAsksAndTheFlagIsSet) {
  const auto selection = Whole();
  TestView view;
  view.Highlight(*selection);
  const auto drawn = view.Calls(HWxPrimitive::kMarkers);
  // The points arrive in the order of the index set, 2 before 0; the number 7 lies beyond the last
  // index, 2, and is skipped.
  EXPECT_THAT(PointsOf(drawn, GJxMarkerStyle::kDefault), ElementsAre(IsPoint({3, 3, 0}), IsPoint({1, 1, 0})));
  EXPECT_TRUE(PointsOf(drawn, GJxMarkerStyle::kSmallDot).empty());
  // The line, then the twelve edges of the block, dash-dotted.
  const auto lines = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_THAT(lines.front().points, ElementsAre(IsPoint({0, 0, 0}), IsPoint({10, 0, 0})));
  EXPECT_EQ(lines.back().state.lineStyle.GetPattern(), HWxLineStyle::kCenterLine);

  group->GetDisplayList()->SetFlag(GJxDisplayListItem::kShowsMarkers);
  view.Highlight(*selection);
  EXPECT_THAT(PointsOf(view.Calls(HWxPrimitive::kMarkers), GJxMarkerStyle::kSmallDot),
              ElementsAre(IsPoint({3, 3, 0}), IsPoint({1, 1, 0})));
  for (const auto& call : view.Calls(HWxPrimitive::kMarkers)) {
    if (call.markerSymbol == GJxMarkerStyle::kSmallDot) {
      EXPECT_EQ(call.state.markerStyle, 43000u);
    }
  }
  // The list's flag is set at this point, so the false argument alone turns the markers off.
  EXPECT_FALSE(selection->IsShowingMarkers(false, group->GetDisplayList()));

  // Without an index set, every point.
  points->SetCoordinateIndexSet(MakeSmart<GJxIndexSet>());
  // The empty set replaces the indices, so the point (2, 2, 0), left out before, gets its dot as
  // well.
  view.Highlight(*selection);
  EXPECT_EQ(PointsOf(view.Calls(HWxPrimitive::kMarkers), GJxMarkerStyle::kSmallDot).size(), 3u);
}

TEST_F(CustomGraphics, NothingIsDrawnWhileTheUserHidesTheFeature) {
  // The feature node stands above the group on the path, so hiding it has to silence the group and
  // its body too.
  HideFeatureNode();
  TestView view;
  view.Highlight(*Whole());
  EXPECT_TRUE(view.target.Calls().empty());
}

// Burn-through asks two things of each item and body: a depth range that begins at 0 and one that
// does not run to the full depth of 1. A single element that misses either makes the answer false
// for the whole node.
TEST_F(CustomGraphics, BurnThroughWhenEveryItemAndBodyStartsAtTheFront) {
  const auto selection = Whole();
  EXPECT_FALSE(selection->IsBurnThrough());
  const auto front = [] { return MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0, 0.5}); };
  line->PushAttribute(front());
  points->PushAttribute(front());
  EXPECT_FALSE(selection->IsBurnThrough());  // the body has none yet
  body->GetAttributes(GJxCustomBodyNode::kBodyAttributes, true)->Push(front());
  EXPECT_TRUE(selection->IsBurnThrough());
  // The range pushed last is the one that counts, covering the {0, 0.5} pushed before. This one
  // begins at 0 but runs to 1.
  points->PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0, 1}));
  EXPECT_FALSE(selection->IsBurnThrough());
  // Ends at 0.5 again, but begins at 0.1, behind the front.
  points->PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.1, 0.5}));
  EXPECT_FALSE(selection->IsBurnThrough());

  const auto empty = Add<GJxCustomGraphicsGroupDLNode>(graphics);
  // With no item or body to object, the answer is true.
  EXPECT_TRUE(GJxCustomGraphicsSelection(empty, path.Trimmed(1) + empty, OgmPoint3d()).IsBurnThrough());
}

TEST_F(CustomGraphics, BodyFacesEdgesAndVerticesDrawBoxAndComeBackFromTheirTargets) {
  const OQxFACE top = TopOfBlock();
  const auto face = MakeSmart<GJxCustomBodyNodeFaceSelection>(group, body, Entity(top), path, OgmPoint3d());
  const auto edge = MakeSmart<GJxCustomBodyNodeEdgeSelection>(group, body, Entity(EdgeOfTop()), path, OgmPoint3d());
  // A vertex selection is built here on the display entity of an edge; its place comes from this
  // box without extent.
  const BBox corner{{20, 0, 3}, {20, 0, 3}};
  const auto vertex =
      MakeSmart<GJxCustomBodyNodeVertexSelection>(group, body, Entity(EdgeOfTop()), path, OgmPoint3d(20, 0, 3), corner);
  EXPECT_THAT(face->BoundingBox(), IsBox({20, 0, 3}, {21, 2, 3}));
  EXPECT_THAT(vertex->BoundingBox(), IsBox({20, 0, 3}, {20, 0, 3}));
  EXPECT_THAT(MakeSmart<GJxCustomBodyNodeSelection>(group, body, path, OgmPoint3d())->BoundingBox(),
              IsBox({20, 0, 0}, {21, 2, 3}));

  TestView view;
  view.Highlight(*face);
  EXPECT_FALSE(view.Calls(HWxPrimitive::kTriangles).empty());
  // A face highlights as triangles without line calls, and the edge after it without triangles.
  // The second check works because the face's calls are no longer in the record.
  EXPECT_TRUE(view.Calls(HWxPrimitive::kLines).empty());
  view.Highlight(*edge);
  EXPECT_FALSE(view.target.Calls().empty());
  EXPECT_TRUE(view.Calls(HWxPrimitive::kTriangles).empty());
  view.Highlight(*vertex);
  EXPECT_THAT(PointsOf(view.Calls(HWxPrimitive::kMarkers), GJxMarkerStyle::kLargeDot),
              ElementsAre(IsPoint({20, 0, 3})));

  const struct {
    SmartPtr<GJxCustomBodyNodeSelection> selection;
    NZx::ObjectTypeEnum type;
  } rows[] = {{face, 0x3015400}, {edge, 0x3015600}, {vertex, 0x301C400}};
  for (const auto& [selection, type] : rows) {
    EXPECT_EQ(selection->OnTarget().Type(), type);
    // Asks for the common base, so one loop serves the three classes; comparing the selection
    // types then shows that the exact class was restored.
    const auto again = Regenerated<GJxCustomBodyNodeSelection>(*selection);
    ASSERT_TRUE(again) << type;
    EXPECT_EQ(again->GetSelectionType(), selection->GetSelectionType());
    EXPECT_EQ(again->GetBodyNode(), body);
    EXPECT_EQ(again->GetCustomNode(), group);
    EXPECT_EQ(again->GetPath(), path + body);
  }
  // The vertex comes back at the origin, without its box, and so is not the one that was picked at its corner.
  const auto vertexAgain = Regenerated<GJxCustomBodyNodeVertexSelection>(*vertex);
  EXPECT_TRUE(vertexAgain->BoundingBox().IsEmpty());
  EXPECT_FALSE(vertexAgain->IsEqual(*vertex));
}

TEST_F(CustomGraphics, EntitiesAreEqualOnlyForTheSameEntityOfTheSameBodyNode) {
  const OQxFACE top = TopOfBlock();
  // A second node around the same modeler body. Its top is looked up with the same face, so the
  // inequality below has to come from the node.
  const auto other = Add<GJxCustomBodyNode>(group, body->GetBody());
  const GJxCustomBodyNodeFaceSelection face(group, body, Entity(top), path, {});
  EXPECT_TRUE(face.IsEqual(GJxCustomBodyNodeFaceSelection(group, body, Entity(top), path, {})));
  EXPECT_FALSE(face.IsEqual(GJxCustomBodyNodeFaceSelection(group, body, Entity(EdgeOfTop()), path, {})));
  // The same entity under another class of selection is not equal either.
  EXPECT_FALSE(face.IsEqual(GJxCustomBodyNodeEdgeSelection(group, body, Entity(top), path, {})));
  EXPECT_FALSE(face.IsEqual(
      GJxCustomBodyNodeFaceSelection(group, other, other->GetBodyDisplayList().GetEntityItem(top), path, {})));
  EXPECT_FALSE(
      GJxCustomBodyNodeSelection(group, body, path, {}).IsEqual(GJxCustomBodyNodeSelection(group, other, path, {})));
  const GJxCustomBodyNodeVertexSelection vertex(group, body, Entity(top), path, {20, 0, 3}, {});
  EXPECT_TRUE(vertex.IsEqual(GJxCustomBodyNodeVertexSelection(group, body, Entity(top), path, {20, 0, 3}, {})));
  // For a vertex the picked point takes part in the comparison: 0.001 in z is enough to tell two
  // apart.
  EXPECT_FALSE(vertex.IsEqual(GJxCustomBodyNodeVertexSelection(group, body, Entity(top), path, {20, 0, 3.001}, {})));
}

TEST_F(CustomGraphics, AWholeBodyNodeAndWhatIsNoGraphicsAreNotRebuilt) {
  const auto whole = MakeSmart<GJxCustomBodyNodeSelection>(group, body, path, OgmPoint3d());
  const NZxPathedObject target = whole->OnTarget();
  // This type can be stored but has no way back: neither the general generator nor the class's own
  // function accepts it.
  EXPECT_EQ(target.Type(), 0x3015100u);
  EXPECT_FALSE(HBxSelection::Generate(target));
  EXPECT_FALSE(GJxCustomGraphicsSelection::GenerateFromTarget(target));
  // A face target whose object names only a graphics node.
  EXPECT_FALSE(GJxCustomGraphicsSelection::GenerateFromTarget(
      NZxPathedObject(target.Path(), MakeSmart<XVxNZxObject>(group, 0x3015400))));
  // The type of a graphics node is not enough when the object holds no node.
  EXPECT_FALSE(GJxCustomGraphicsSelection::GenerateFromTarget(
      NZxPathedObject(target.Path(), MakeSmart<XVxNZxObject>(nullptr, 0x3006100))));
  // A body whose node has gone stores nothing.
  body->Destroy(true);
  EXPECT_TRUE(whole->OnTarget().IsNull());
  EXPECT_TRUE(whole->BoundingBox().IsEmpty());
}

TEST_F(CustomGraphics, AClientFeatureShowsItsGraphicsWhenItHighlightsThem) {
  // An empty second group: it raises the number of children to two while adding nothing to the
  // expected box.
  const auto second = Add<GJxCustomGraphicsGroupDLNode>(graphics);
  // Makes a new selection for each question, so that it is built under the state just set.
  const auto made = [&](bool mesh) {
    return MakeSmart<VYxClientFeatureSelection>(feature, GJxScenePath{partNode}, OgmPoint3d(), mesh);
  };
  EXPECT_TRUE(made(false)->GetChildSelections().empty());
  part.Edit([&] { feature->SetHighlightClientGraphicsWithFeature(true); });
  const auto selection = made(false);
  ASSERT_EQ(selection->GetChildSelections().size(), 2u);
  const auto* const first = SelectionCast<GJxCustomGraphicsSelection>(selection->GetChildSelections().front().Get());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetCustomNode(), group);
  EXPECT_EQ(first->GetPath(), path);
  EXPECT_THAT(selection->BoundingBox(), IsBox({0, 0, 0}, {21, 3, 3}));

  // Hiding the node leaves both children in place when the last argument is false and removes them
  // when it is true.
  HideFeatureNode();
  EXPECT_EQ(made(false)->GetChildSelections().size(), 2u);
  EXPECT_TRUE(made(true)->GetChildSelections().empty());
  EXPECT_EQ(SelectionCast<GJxCustomGraphicsSelection>(made(false)->GetChildSelections().back().Get())->GetCustomNode(),
            second);
}

TEST(CustomGraphicsNodes, TheApplicationMarksItsNodesAsItsOwn) {
  EXPECT_TRUE(GJxCustomGraphicsGroupDLNode::Extra::Head().IsKestrale());
  auto& bodies = GJxCustomBodyNode::Extra::Head();
  EXPECT_TRUE(bodies.IsKestrale());
  // The call is made with null pointers and still has to report success.
  EXPECT_TRUE(bodies.SetVisibility(nullptr, nullptr, false));
}

TEST(CustomGraphicsGenerators, FacesEdgesAndVerticesAreNotRebuiltInTheFourthKindOfDocument) {
  // A generator is looked up by document kind and target type together; null means that targets of
  // that type are not rebuilt there.
  const auto rebuilt = [](OZxDocument::EType kind, NZx::ObjectTypeEnum type) {
    return NZxSelectionGenerator::Find(kind, type) != nullptr;
  };
  EXPECT_TRUE(rebuilt(OZxDocument::kPresentation, 0x3006100));
  for (const NZx::ObjectTypeEnum type : {0x3015400u, 0x3015600u, 0x301C400u}) {
    EXPECT_FALSE(rebuilt(OZxDocument::kPresentation, type));
    // The same three types are found for a drawing, so their absence above is tied to the kind of
    // document and not to the type.
    EXPECT_TRUE(rebuilt(OZxDocument::kDrawing, type));
  }
}

}  // namespace
