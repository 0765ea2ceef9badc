/*
 * Exercises the scene nodes of a mesh folder, its features and their bodies, and the selections
 * made of them. The fixture creates the kernel objects in one edit and then builds the scene, and
 * the tests reach the nodes through the global tag map, which leads from a kernel object to its
 * scene nodes. From there a test edits, deletes or suppresses kernel objects, or hands an event
 * straight to a node, and looks at what the nodes and selections make of it. References to nodes
 * are taken before the edit that may remove them, because afterwards the tag map no longer finds
 * them.
 */
#include <gmock/gmock.h>

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxMeshFeatureEvent.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxNodeChangeTable.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Meshes/GJxMeshSelectData.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshFeatureSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

/// A part with a block, and a mesh folder of two mesh features: the first with two bodies, the second with one.
class MeshGroupNodes : public testing::Test {
 protected:
  // The kernel objects are made inside one edit and the scene nodes after it, so the builder meets
  // a finished folder with its features nested and their bodies assigned.
  MeshGroupNodes() {
    part.AddBlock();
    part.Edit([&] {
      WNxFragment& fragment = *part.Fragment();
      // One tessellation of the block serves all three bodies. They therefore coincide, and a box
      // around any number of them is that of the block, 10 by 20 by 30.
      const OQxMeshData mesh = OQxMeshUtil::Tessellate(part.Shape(), 0.1);
      for (int i = 0; i < 3; ++i) bodies.push_back(fragment.New<WNxMeshBody>(mesh));
      folder = fragment.New<WNxMeshFolder>();
      // Bodies 0 and 1 belong to feature 0, body 2 to feature 1. The tests count on this split
      // wherever they index bodies and features.
      features.push_back(fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{bodies[0], bodies[1]}));
      features.push_back(fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{bodies[2]}));
      for (const auto& feature : features) WNxBrowserUtil::NestBrowserNode(folder, feature);
    });
    // The first body is shown on its own before its folder is.
    const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
    // This puts a node for body 0 into the scene before there is a feature node to hold it.
    // Building the folder must then move that node instead of making a second one.
    KQxSceneBuilder::BuildIfMissing(*root, bodies[0]);
    // This one call also yields the nodes of the features and of the remaining bodies, which
    // nothing else in the fixture builds.
    KQxSceneBuilder::BuildIfMissing(*root, folder);
  }

  // Looks the node up anew on each call and builds nothing, so after an edit it answers for the
  // scene as it then is.
  ZObRef<GJxMeshGroupNode> Group() const { return GJxSceneTagMap::Get().GetScene<GJxMeshGroupNode>(folder); }
  ZObRef<GJxMeshBodyNode> BodyNode(size_t i) const { return GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(bodies[i]); }

  // Declared first and so destroyed last: the references below are released while the part still
  // exists.
  TestPart part;
  ZObRefVect<WNxMeshBody> bodies;
  ZObRef<WNxMeshFolder> folder;
  ZObRefVect<WNxMeshFeature> features;
};

TEST_F(MeshGroupNodes, AFolderIsShownLevelByLevelUnderItsComponent) {
  const auto group = Group();
  ASSERT_TRUE(group);
  const auto component = GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Component());
  ASSERT_TRUE(component);
  EXPECT_TRUE(component->HasChild(group));
  EXPECT_EQ(group->GetNodeId(), folder->GetNodeId());

  const auto featureNodes = group->GetFeatureNodes();
  // The loop below indexes both entries, so a wrong count has to end the test here.
  ASSERT_EQ(featureNodes.size(), 2u);
  const std::vector<size_t> bodyCounts{2, 1};
  // Runs on across both features without a reset: feature 0 uses up bodies 0 and 1, and feature 1
  // then starts at body 2.
  size_t next = 0;
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(featureNodes[i], GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(features[i]));
    EXPECT_EQ(featureNodes[i]->GetParentMeshGroupNode(), group);
    EXPECT_EQ(group->GetFeatureNode(features[i]), featureNodes[i]);
    const auto bodyNodes = featureNodes[i]->GetBodyNodes();
    ASSERT_EQ(bodyNodes.size(), bodyCounts[i]);
    for (const auto& node : bodyNodes) {
      // Each body has one node, under its feature and no longer under the component.
      EXPECT_EQ(node, GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(bodies[next++]));
      EXPECT_FALSE(component->HasChild(node));
    }
  }

  std::vector<std::u16string> dump;
  group->AddToDump(dump);
  // Only the first of the three entries is left open; the other two must match exactly, and in
  // this order.
  EXPECT_THAT(dump, testing::ElementsAre(testing::_, u"MeshNode info", u"(still in design)"));
  // Emptied so that the three entries expected next are those of the feature node alone.
  dump.clear();
  featureNodes[0]->AddToDump(dump);
  EXPECT_THAT(dump, testing::ElementsAre(testing::_, u"MeshFeatureNode info", u"(still in design)"));
}

// With true as its last argument, BuildSceneNode only looks for a node that is there; with false
// it may make one. A null kernel object, parent or document gives a null node in the cases tried
// here. The feature cast to a folder is such a null, because DynamicCast yields nothing for an
// object of another class.
TEST_F(MeshGroupNodes, FindingExistingNodesGivesOnlyNodesOfTheirOwnClass) {
  ZPxSceneDoc* const doc = part.Doc();
  EXPECT_EQ(GJxMeshGroupNode::BuildSceneNode(part.Component(), doc, folder, true), Group());
  EXPECT_EQ(GJxMeshFeatureNode::BuildSceneNode(Group(), doc, features[1], true), Group()->GetFeatureNodes()[1]);
  // A feature has no group node, nor a body a feature node.
  EXPECT_FALSE(GJxMeshGroupNode::BuildSceneNode(part.Component(), doc,
                                                ZObRef<WNxMeshFolder>::DynamicCast(ZObRefBase(features[0])), true));
  EXPECT_FALSE(GJxMeshFeatureNode::BuildSceneNode(Group(), doc, nullptr, true));
  // Here building is allowed, but without a parent group there is nothing to hang the node under.
  // The next line does the same with a missing document.
  EXPECT_FALSE(GJxMeshFeatureNode::BuildSceneNode(nullptr, doc, features[0], false));
  EXPECT_FALSE(GJxMeshGroupNode::BuildSceneNode(part.Component(), nullptr, folder, false));
}

TEST_F(MeshGroupNodes, ADeletedFeatureTakesItsNodeAlongAndLeavesTheOther) {
  // Copied out before the deletion, since the tag map and the group lose the second node with its
  // feature.
  const auto featureNodes = Group()->GetFeatureNodes();
  part.Edit([&] { ZOb::Delete(features[1]); });
  EXPECT_TRUE(featureNodes[1].IsTargetDeleted());
  EXPECT_FALSE(GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(features[1]));
  // The surviving node is dereferenced below, so the test must stop here if it went too.
  ASSERT_FALSE(featureNodes[0].IsTargetDeleted());
  EXPECT_EQ(Group()->GetFeatureNodes(), ZObRefVect<GJxMeshFeatureNode>{featureNodes[0]});
  // An event of some other object is not the node's.
  EXPECT_FALSE(featureNodes[0]->OnEvent(ZObEvent(folder, 1)));
  // Turning the event down also means that the node is not marked as changed.
  EXPECT_FALSE(featureNodes[0]->IsChanged());
}

TEST_F(MeshGroupNodes, AComponentWithoutANodeGetsNoGroupAndNothingIsLeftBehind) {
  // Held in a local, because the next line takes away the tag by which the component node is
  // found.
  const auto component = GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Component());
  // Removes only the link from the component to its node. The node itself stays in the scene with
  // its children, which is why they can still be counted.
  GJxSceneTagMap::Get().DetachScene<KQxComponentNode>(part.Component());
  // Both counts are taken after the detaching, so any difference later comes from the failed build
  // alone.
  const size_t tagged = GJxSceneTagMap::Get().GetScenes().size();
  const size_t children = component->GetChildren().size();
  EXPECT_FALSE(GJxMeshGroupNode::BuildSceneNode(part.Component(), part.Doc(), folder, false));
  EXPECT_EQ(GJxSceneTagMap::Get().GetScenes().size(), tagged);
  EXPECT_EQ(component->GetChildren().size(), children);
  EXPECT_EQ(Group(), GJxSceneTagMap::Get().GetScenes(folder).front());
  // Ties the node to its component again, so that the part is torn down with the tag it had at the
  // start.
  GJxSceneTagMap::Get().AttachScene(part.Component(), *component);
}

TEST_F(MeshGroupNodes, AFolderSelectionDrawsAndBoundsTheBodiesOfAllItsFeatures) {
  // The scene path is empty, so the body nodes found below must come from the folder itself and
  // not from the path.
  KQxMeshFolderSelection selection(folder, GJxScenePath{}, OgmPoint3d());
  EXPECT_EQ(selection.GetDocument(), part.Doc());
  // Two bodies of the first feature and one of the second.
  EXPECT_EQ(selection.GetMeshBodyNodes().size(), 3u);
  EXPECT_THAT(selection.BoundingBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  TestView view;
  view.Highlight(selection);
  // One triangle call for each body, although the three meshes coincide.
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangles).size(), 3u);
  EXPECT_EQ(selection.GetOwner(), folder);
  // The feature lies in the folder, but the two selections have different owners and classes and
  // so are not equal.
  EXPECT_FALSE(selection.IsEqual(KQxMeshFeatureSelection(features[0], GJxScenePath{}, OgmPoint3d())));
}

TEST_F(MeshGroupNodes, AFeatureSelectionIsStoredAndRebuiltThroughItsNodes) {
  const auto partNode = GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Component());
  const auto selection = MakeSmart<KQxMeshFeatureSelection>(features[0], GJxScenePath{partNode}, OgmPoint3d());
  EXPECT_EQ(selection->GetMeshBodyNodes().size(), 2u);
  // Taken while the feature still exists; the same target is used again after the deletion, when
  // its object no longer has a node.
  const NZxPathedObject target = selection->OnTarget();
  EXPECT_EQ(target.Type(), 0x5028A00u);
  const auto again = Regenerated<KQxMeshFeatureSelection>(*selection);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetOwner(), features[0]);
  // A feature without a node is not rebuilt.
  part.Edit([&] { ZOb::Delete(features[0]); });
  EXPECT_FALSE(KQxMeshFeatureSelection::GenerateFromTarget(target));
}

TEST_F(MeshGroupNodes, ABrowserPickOfAFeatureFindsItsNodeBelowItsGroupInTheScene) {
  // Walks the browser tree and returns the first path whose entry stands for the object, or an
  // invalid default path if there is none.
  const auto browserPathOf = [&](const ZObRefBase& object) {
    for (const QLxAbsPath& path : QLxBrowserUtil::GetBrowserChildrenPathsRecursively(part->GetBrowserMgr()->GetRoot()))
      if (path.Entry()->Subject() == object) return path;
    return QLxAbsPath();
  };
  const QLxAbsPath ofFeature = browserPathOf(features[0]);
  ASSERT_TRUE(ofFeature.IsValid());
  const KQxMeshFeatureSelection feature(features[0], ofFeature, OgmPoint3d());
  // GetHierPath picks the path by the type asked for and returns it untyped, so the cast has to
  // name the same type as the typeid.
  const auto* const featurePath = static_cast<const GJxScenePath*>(feature.GetHierPath(typeid(GJxScenePath)));
  ASSERT_TRUE(featurePath);
  // Root, group and feature make three entries at the least, which also keeps the index Size() - 2
  // in range.
  ASSERT_GE(featurePath->Size(), 3u);
  EXPECT_EQ(featurePath->Top(), GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(features[0]));
  EXPECT_EQ((*featurePath)[featurePath->Size() - 2], Group());
  EXPECT_EQ(featurePath->Root(), part->GetSceneRoot());
  // The selection was made from a browser path and keeps it beside the scene path derived from it.
  EXPECT_TRUE(feature.GetHierPath(typeid(QLxAbsPath)));
}

TEST_F(MeshGroupNodes, AFeatureIsMeasuredAsAFittedPointOnceAskedAndAFolderNotAtAll) {
  const KQxMeshFeatureSelection feature(features[0], QLxAbsPath(), OgmPoint3d());
  using Kind = KQxMeasureableSelection;
  // The order of these calls matters. Until GetRdGeomType has been asked, the main type is kNone;
  // that call works out the fit, after which the same const selection answers kPoint.
  EXPECT_EQ(feature.GetMainType(), Kind::EMainType::kNone);
  EXPECT_EQ(feature.GetRdGeomType(), WNxGeometry::GeomEnum::kPoint3);
  EXPECT_EQ(feature.GetMainType(), Kind::EMainType::kPoint);
  EXPECT_EQ(feature.GetSubType(), Kind::ECurveSubType::kFittedPoint);

  const KQxMeshFolderSelection folderSelection(folder, QLxAbsPath());
  // The folder is asked in the same order as the feature, but the question leaves its types at
  // none.
  EXPECT_EQ(folderSelection.GetRdGeomType(), WNxGeometry::GeomEnum::kUnclassified);
  EXPECT_EQ(folderSelection.GetMainType(), Kind::EMainType::kNone);
  EXPECT_EQ(folderSelection.GetSubType(), Kind::ECurveSubType::kNone);
}

/// The kernel nodes of the edits that a design unit announces.
class EditsHeard : public ZObOneObjectObserver {
 public:
  explicit EditsHeard(ZObSubject unit) : ZObOneObjectObserver(unit, kAllEvents) {}
  bool OnEvent(const ZObEvent& event) override {
    // The class is tested before the code, because event classes number their codes separately and
    // a bare code does not tell which kind of event it is.
    const auto* nodeEvent = dynamic_cast<const WNxNodeEvent*>(&event);
    // Kept in order of arrival, repeats included, so hiding and then showing one node leaves two
    // entries.
    if (nodeEvent && event.Event() == WNxNodeEvent::kEdited) nodes.push_back(nodeEvent->GetNode());
    return false;
  }
  std::vector<ZObRef<WNxNode>> nodes;
};

TEST_F(MeshGroupNodes, HidingAFeatureOrAFolderTellsTheDocumentOnlyWhenAskedAndAbleTo) {
  const auto group = Group();
  ASSERT_TRUE(group);
  const auto featureNode = group->GetFeatureNodes()[0];
  const ZObRef<WNxNode> feature = features[0];
  struct Case {
    const char* name;
    // Takes the wanted visibility, false to hide and true to show, and returns whether the node
    // accepted it.
    std::function<bool(bool)> hide;
    ZObRef<GJxSceneNode> node;
    bool told;
  };
  // The last argument of SetVisibility asks for the document to be told, and the first names the
  // kernel node to report. Both are needed: asking with a null node still changes the visibility
  // but announces nothing.
  const Case cases[] = {
      {"feature, told", [&](bool v) { return featureNode->SetVisibility(feature, v, true); }, featureNode, true},
      {"feature, not asked", [&](bool v) { return featureNode->SetVisibility(feature, v, false); }, featureNode, false},
      {"feature, no kernel node", [&](bool v) { return featureNode->SetVisibility(nullptr, v, true); }, featureNode,
       false},
      {"group, told", [&](bool v) { return group->SetVisibility(folder, v, true); }, group, true},
      {"body, told", [&](bool v) { return BodyNode(1)->SetVisibility(feature, v, true); }, BodyNode(1), true},
      {"body, not asked", [&](bool v) { return BodyNode(1)->SetVisibility(feature, v, false); }, BodyNode(1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new observer for each case, so its count starts at zero.
    EditsHeard heard(part.Doc()->GetDesignUnit());
    ASSERT_TRUE(c.hide(false));
    EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(c.node));
    ASSERT_TRUE(c.hide(true));
    EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(c.node));
    // A case that is told gives one edit for hiding and one for showing.
    EXPECT_EQ(heard.nodes.size(), c.told ? 2u : 0u);
    if (c.told) {
      // The announced node is the one passed in. For a body node that is its feature and not the
      // body, so only the group case expects the folder.
      EXPECT_EQ(heard.nodes[0], c.node == ZObRef<GJxSceneNode>(group) ? ZObRef<WNxNode>(folder) : feature);
    }
  }

  // A node that shows nothing cannot be hidden, and nothing is said of it.
  EditsHeard heard(part.Doc()->GetDesignUnit());
  const auto empty = ZObNew<GJxMeshFeatureNode>(part->GetGraphicsSegment(), nullptr, nullptr);
  EXPECT_FALSE(empty->SetVisibility(feature, false, true));
  EXPECT_TRUE(heard.nodes.empty());
  // This node was given no parent, so the test has to end it itself.
  empty->Destroy(false);
}

TEST_F(MeshGroupNodes, OnlyChildrenThatChangedWholeAreInvalidated) {
  const auto group = Group();
  ASSERT_TRUE(group);
  const auto featureNodes = group->GetFeatureNodes();
  const auto bodyNodes = featureNodes[0]->GetBodyNodes();
  ASSERT_EQ(bodyNodes.size(), 2u);
  // Records name their nodes by id alone; with equal ids the expected flags could not tell the two
  // bodies apart.
  ASSERT_NE(bodies[0]->GetNodeId(), bodies[1]->GetNodeId());
  struct Case {
    const char* name;
    bool atGroup;
    std::vector<GJxNodeChangeTable::Record> records;
    // Number of index slots to build, where 0 leaves the table without an index.
    size_t slots;
    std::vector<bool> invalidated;
  };
  const auto body0 = bodies[0]->GetNodeId(), body1 = bodies[1]->GetNodeId();
  const auto feature0 = features[0]->GetNodeId(), feature1 = features[1]->GetNodeId();
  // A child is invalidated only if a record carries its id and the flag for a whole change. For
  // body0 false and body1 true, only the second child gets a new revision. The cases cover tables
  // with and without an index, records in another order than the children, and ids that belong to
  // no child, such as one larger than both feature ids.
  const Case cases[] = {
      {"no changes", false, {}, 0, {false, false}},
      {"in order, one whole", false, {{body0, false}, {body1, true}}, 0, {false, true}},
      {"indexed, one whole", false, {{4242, true}, {body0, true}, {body1, false}}, 7, {true, false}},
      {"indexed, one slot spare", false, {{body1, true}, {body0, true}}, 3, {true, true}},
      {"features, indexed", true, {{feature1, true}, {feature0, false}}, 5, {false, true}},
      {"features, unknown ids", true, {{feature0 + feature1 + 1000, true}}, 4, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GJxNodeChangeTable changes;
    for (const auto& record : c.records) changes.Add(record.nodeId, record.wholeNodeChanged);
    // The index is built after all records have been added, so that it covers each of them.
    if (c.slots) changes.BuildIndex(c.slots);
    ASSERT_EQ(changes.Index().size(), c.slots);
    std::vector<ZObRef<GJxSceneNode>> children;
    if (c.atGroup) {
      children.assign(featureNodes.begin(), featureNodes.end());
    } else {
      children.assign(bodyNodes.begin(), bodyNodes.end());
    }
    // Revisions are noted just before the call and compared only for being different, so the size
    // of the step does not matter.
    std::vector<uint32_t> before;
    for (const auto& child : children) before.push_back(child->Revision());
    if (c.atGroup) {
      group->InvalidateChangedChildren(changes);
    } else {
      featureNodes[0]->InvalidateChangedChildren(changes);
    }
    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->Revision() != before[i], c.invalidated[i]) << i;
  }
}

TEST_F(MeshGroupNodes, RenamingAFeatureOrAFolderGivesARenameRequest) {
  const KQxMeshFeatureSelection feature(features[0], QLxAbsPath(), OgmPoint3d());
  const KQxMeshFolderSelection folderSelection(folder, QLxAbsPath());
  EXPECT_TRUE(feature.CanRename());
  EXPECT_TRUE(feature.CanDelete());
  EXPECT_TRUE(folderSelection.CanDelete());
  const std::pair<const ZPxSelection*, std::u16string> renames[] = {{&feature, u"Scan"}, {&folderSelection, u"Scans"}};
  for (const auto& [selection, name] : renames) {
    // Rename fills in a request, and a new pointer for each round keeps the second check from
    // passing on the first request.
    SmartPtr<ZPxChangeRequest> request;
    ASSERT_OK(selection->Rename(name, request));
    ASSERT_TRUE(dynamic_cast<KQxRenameDesignNodeRequest*>(request.Get()));
    ExpectRoundTrip(part, *request);
  }
}

TEST_F(MeshGroupNodes, ABodyNodeKeepsItsFitsAndItsFacetSelectorUntilItsBodyChanges) {
  const auto node = BodyNode(2);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetNodeId(), bodies[2]->GetNodeId());
  // Nothing is computed in advance: the data appears with the first question, here
  // GetFacetSelector.
  EXPECT_FALSE(node->GetMeshSelectData());

  // A ray straight down onto the top of the block meets one of its two top triangles.
  const OQxMeshFacetSelector* selector = node->GetFacetSelector();
  ASSERT_TRUE(selector);
  ASSERT_TRUE(node->GetMeshSelectData());
  // The ray starts 10 above the top face at z = 30 and meets it at (5, 10), the middle of the 10
  // by 20 rectangle. Both diagonals pass through that point, so either triangle may be reported;
  // the test checks the point and the normal, which are the same for both.
  const auto hit = selector->SelectByRay({5, 10, 40}, -OgmVector3d::kZAxis);
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsPoint(5, 10, 30));
  EXPECT_THAT(OQxMeshUtil::GetNormal(bodies[2]->GetMeshData(), hit->facet), IsVector(0, 0, 1));

  const std::vector<uint32_t> seeds{hit->facet};
  OQxMeshFittingData first, again;
  ASSERT_TRUE(node->FittingMeshGeometry(OQxMeshFittingData::EKind::kFace, seeds, hit->point, 0.01, first));
  // The fit starts from the one triangle that was hit and spreads to the other one of the flat
  // top.
  EXPECT_EQ(first.GetTriangleIndices().size(), 2u);
  ASSERT_TRUE(node->FittingMeshGeometry(OQxMeshFittingData::EKind::kFace, seeds, hit->point, 0.01, again));
  // The same question again returns the same entity, so the fit was kept and not made a second
  // time.
  EXPECT_EQ(again.GetEntity(), first.GetEntity());

  // News of another object leaves the data; a change of the body drops it, and it is made anew when asked.
  EXPECT_FALSE(node->OnEvent(ZObEvent(bodies[1], 1)));
  EXPECT_TRUE(node->GetMeshSelectData());
  EXPECT_FALSE(node->IsChanged());
  // Nothing after this event uses the selector again. The seeds and the hit are the test's own
  // values and still describe the unchanged mesh.
  EXPECT_TRUE(node->OnEvent(ZObEvent(bodies[2], 1)));
  EXPECT_TRUE(node->IsChanged());
  EXPECT_FALSE(node->GetMeshSelectData());
  EXPECT_TRUE(node->FittingMeshGeometry(OQxMeshFittingData::EKind::kFace, seeds, hit->point, 0.01, again));
  EXPECT_TRUE(node->GetMeshSelectData());
  // Clears the mark left by the event made by hand, as the body itself was not edited.
  node->SetChanged(false);
}

TEST_F(MeshGroupNodes, SuppressingAMeshFeatureHidesTheNodesOfItsBodies) {
  const auto first = BodyNode(0), second = BodyNode(1), other = BodyNode(2);
  // Gives all three nodes a known start, shown, without telling the document, so that what is
  // hidden later is due to the suppression.
  for (const auto& node : {first, second, other}) ASSERT_TRUE(node->SetVisibility(nullptr, true, false));
  part.Edit([&] { features[0]->SetSuppressed(); });
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(first));
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(second));
  EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(other));
  // The edit is not a change of the body: the node stays, with what it keeps.
  EXPECT_FALSE(first->IsChanged());
  // The node deals with a feature event by changing its visibility, but returns false because its
  // geometry is still good.
  EXPECT_FALSE(first->OnEvent(WNxMeshFeatureEvent(bodies[0], features[0])));
  // An edit of code 2 that is no mesh feature event does nothing.
  EXPECT_FALSE(other->OnEvent(ZObEvent(bodies[2], WNxMeshFeatureEvent::kEdited)));
  EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(other));

  part.Edit([&] { features[0]->SetUnsuppressed(); });
  EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(first));
}

TEST_F(MeshGroupNodes, ADeletedBodyTakesItsNodeAlongAndLeavesItsSiblings) {
  const auto gone = BodyNode(1), kept = BodyNode(0);
  const auto featureNode = Group()->GetFeatureNodes()[0];
  // Makes the node compute its selection data first, so the deletion also covers a node that holds
  // some.
  ASSERT_TRUE(gone->GetFacetSelector());
  part.Edit([&] { ZOb::Delete(bodies[1]); });
  EXPECT_TRUE(gone.IsTargetDeleted());
  EXPECT_FALSE(GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(bodies[1]));
  ASSERT_FALSE(kept.IsTargetDeleted());
  EXPECT_EQ(featureNode->GetBodyNodes(), ZObRefVect<GJxSceneNode>{kept});
}

TEST_F(MeshGroupNodes, BuildingABodyNodeFindsOnlyABodyNodeAndNeedsItsParent) {
  const auto featureNode = Group()->GetFeatureNodes()[1];
  EXPECT_EQ(GJxMeshBodyNode::BuildSceneNode(featureNode, bodies[2], part.Doc(), true), BodyNode(2));
  // A null body finds nothing, and a null parent, on the next line, prevents building even though
  // building is allowed.
  EXPECT_FALSE(GJxMeshBodyNode::BuildSceneNode(featureNode, ZObRef<WNxMeshBody>(), part.Doc(), true));
  EXPECT_FALSE(GJxMeshBodyNode::BuildSceneNode(nullptr, bodies[2], part.Doc(), false));
  // Built again, the body keeps its one node, which stays under its feature.
  EXPECT_EQ(GJxMeshBodyNode::BuildSceneNode(featureNode, bodies[2], part.Doc(), false), BodyNode(2));
  EXPECT_EQ(GJxSceneTagMap::Get().GetScenes(bodies[2]).size(), 1u);
  EXPECT_TRUE(featureNode->HasChild(BodyNode(2)));
  GJxScenePath path;
  EXPECT_FALSE(GJxMeshBodyNode::GetEditTargetScenePath(path));
}

}  // namespace
