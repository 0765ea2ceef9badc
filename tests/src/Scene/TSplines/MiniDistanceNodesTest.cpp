/*
 * Checks how minimum-distance and match-edge constraints of T-spline bodies appear in the scene,
 * in selections and as dimension items. The fixture makes two constraints in a part and a
 * transient folder node for their nodes. The highlight tests share one route: attach a node with a
 * cage body to the part's body, make the constraint inside an edit, attach a node for it where the
 * highlight needs one, then highlight a selection in a test view and read the recorded draw calls.
 * The scene tag map is shared, so these tests detach the cage's node at their end.
 */
#include "host/Database/ZObFile.h"
#include "host/Database/ZObSegment.h"
#include "host/Database/ZObStream.h"
#include "host/Drawing/Dimensions/XLxDimState.h"
#include "host/Foundation/Selection/NZxObject.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/GJxTSBodyDLNode.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Selections/TSplines/KQxTSSelections.h"
#include "src/Scene/Selections/TSplines/PXxMiniDistanceSelection.h"
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

using namespace testing;

/// Two minimum distances of a part, and the folder that shows them.
struct MiniDistances : Test {
  // Each constraint is made inside its own edit of the part. The captured reference carries it out
  // of the lambda, and it has no body, just a plane and an entity index.
  ZObRef<WNxTSplineMiniDistanceConstraint> Constrain(uint32_t entity) const {
    ZObRef<WNxTSplineMiniDistanceConstraint> made;
    part.Edit([&] {
      made = ZObNew<WNxTSplineMiniDistanceConstraint>(part.Segment(), part.Fragment(), nullptr, part.XYPlane(),
                                                      WNxTSplineMiniDistanceConstraint::TSEntity{1, entity}, 1.5);
    });
    return made;
  }
  ZObRef<KQxTSMiniDistanceNodeBase> Show(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint) const {
    const auto node = ZObNew<KQxTSMiniDistanceNodeBase>(ZOb::TransientSegment(), constraint);
    folder->AddChild(node);
    return node;
  }

  // Declaration order matters: the initialisers of both constraints edit the part, so it must come
  // first.
  TestPart part;
  ZObRef<WNxTSplineMiniDistanceConstraint> near = Constrain(3);
  ZObRef<WNxTSplineMiniDistanceConstraint> far = Constrain(7);
  ZObRef<KQxTSMiniDistanceFolderNodeBase> folder = ZObNew<KQxTSMiniDistanceFolderNodeBase>(ZOb::TransientSegment());
};

TEST_F(MiniDistances, ErasingAConstraintRemovesItsNode) {
  const auto first = Show(near);
  const auto again = Show(near);
  const auto other = Show(far);
  // Two nodes show the same constraint, and the lookup gives the one added first.
  EXPECT_EQ(folder->GetMiniDistanceNode(near), first);
  EXPECT_EQ(folder->GetDisplayList(far), other->GetDisplayList());

  part.Edit([&] { ZOb::Delete(near); });
  // The references turn null when their nodes are erased. Both nodes of the deleted constraint go,
  // not just the one that the lookup would find.
  EXPECT_FALSE(first);
  EXPECT_FALSE(again);
  // The fixture's reference now names a deleted constraint. Looking it up must give null and not
  // the remaining node.
  EXPECT_FALSE(folder->GetMiniDistanceNode(near));
  EXPECT_FALSE(folder->GetDisplayList(near));
  EXPECT_THAT(folder->GetChildren(), ElementsAre(other));
  EXPECT_EQ(folder->GetMiniDistanceNode(far), other);
}

TEST(MiniDistanceSelection, HighlightsThePlaneAndTheEntityAndGivesTheViewBackItsStyleAndDepth) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  PXxBODY cage;
  const PXxVERTEX corner = cage.AddVertex({1, 2, 3});
  const auto bodyNode = ZObNew<GJxTSBodyDLNode>(ZOb::TransientSegment(), cage);
  // Ties the cage to the part's body, so that the highlight can get from the constraint's body to
  // the vertex it names.
  GJxSceneTagMap::Get().AttachScene(part.Body(), *bodyNode);
  ZObRef<WNxTSplineMiniDistanceConstraint> constraint;
  part.Edit([&] {
    constraint = ZObNew<WNxTSplineMiniDistanceConstraint>(
        part.Segment(), part.Fragment(), part.Body(), part.XYPlane(),
        WNxTSplineMiniDistanceConstraint::TSEntity{PXxENTITY::kVertex, corner.Index()}, 2);
  });
  const GJxScenePath path = PickOf(part, block.Top()).path;
  const auto picked = MakeSmart<PXxMiniDistanceSelection>(constraint, path);
  EXPECT_EQ(picked->GetDocument(), part.Doc());

  // Without the node that shows the constraint there is nothing to draw.
  TestView view;
  // The same view is used again below. That works because this first highlight records no calls.
  view.Highlight(*picked);
  EXPECT_TRUE(view.target.Calls().empty());

  const auto shown = ZObNew<KQxTSMiniDistanceNodeBase>(ZOb::TransientSegment(), constraint);
  GJxSceneTagMap::Get().AttachScene(constraint, *shown);
  view.Highlight(*picked);
  // The plane draws first, and then the vertex of the cage as a point of the T-spline body.
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_FALSE(markers.empty());
  // The vertex is the last marker call, so checks on back() do not depend on how many markers the
  // plane adds before it.
  EXPECT_EQ(markers.back().markerSymbol, kTSPointMarker);
  EXPECT_THAT(markers.back().points, ElementsAre(OgmPoint3d(1, 2, 3)));
  // The highlight may switch this style on while it draws, but must not leave it on for what the
  // view draws next.
  EXPECT_FALSE(view.context.IsRenderStyleOn(GJxRenderStyle::kShadedHighlight));

  EXPECT_TRUE(picked->IsEqual(PXxMiniDistanceSelection(constraint, path)));
  SmartPtr<ZPxChangeRequest> request;
  // Deleting reports success yet leaves the request empty, while renaming fills it. A caller must
  // therefore test the request as well as the status.
  EXPECT_TRUE(picked->Delete(request).IsOk());
  EXPECT_FALSE(request);
  EXPECT_TRUE(picked->Rename(u"Gap", request).IsOk());
  EXPECT_TRUE(request);
  // The part is open in its own window, where its constraints can be deleted; a stored pick finds its constraint.
  ASSERT_EQ(QHxDocUtil::GetActiveDocument(), part.Doc());
  EXPECT_TRUE(picked->CanDelete());
  // Opened in another window, it cannot.
  const TestPart other;
  // Declaring the second part is what changes the answer: it becomes the active document, and the
  // pick belongs to the first.
  EXPECT_FALSE(picked->CanDelete());
  EXPECT_EQ(ZObRefBase(picked->OnTarget().Object()->Referent()), ZObRefBase(constraint));
  GJxSceneTagMap::Get().DetachScene(*shown);
  GJxSceneTagMap::Get().DetachScene(*bodyNode);
}

TEST_F(MiniDistances, TheDistanceIsAPlacementDimensionOfItsConstraint) {
  ZObRef<XLxLinDimState> state;
  part.Edit([&] {
    state = part.Fragment()->New<XLxLinDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                 part.Fragment()->New<XLxDimBoxState>());
  });
  // Held through the base type on purpose: the conversion compiles only while the item is a
  // placement dimension, and the cast below recovers the concrete type.
  const ZObRef<KQxPlacementDimensionItem> item =
      ZObNew<KQxTSMiniDistanceDimensionItem>(ZOb::TransientSegment(), near, state, part->GetUnitMgr());
  ASSERT_TRUE(item);
  EXPECT_EQ(ZObRef<KQxTSMiniDistanceDimensionItem>::DynamicCast(item)->GetMiniDistance(), near);
  EXPECT_EQ(item->GetDimensionState(), ZObRef<KQxDimensionStateBase>(state));
  EXPECT_EQ(item->GetUnitManager(), part->GetUnitMgr());
  EXPECT_EQ(item->GetMeta().GetName(), "KQxTSMiniDistanceDimensionItem");
}

TEST_F(MiniDistances, AConstraintOfTheRevisionBeforeFacesLoadsWithoutAFace) {
  {
    // The old form stays in force while this object lives, so the part must be reopened inside the
    // same block.
    const auto old = ZObOldRevision::Of<WNxTSplineMiniDistanceConstraint>(
        0, [](const WNxTSplineMiniDistanceConstraint& written, ZObStream& stream) {
          // The order of the writes is the layout of the older revision: owner, plane, entity
          // type, entity index, distance. No face is written, so loading must leave it null.
          stream.Write(written.GetOwner());
          stream.Write(written.GetPlane());
          stream.Write(written.GetTSEntity().type);
          stream.Write(written.GetTSEntity().index);
          stream.Write(written.GetDistance());
        });
    part.Reopen();
  }
  const auto constraints = part.Fragment()->GetNodes<WNxTSplineMiniDistanceConstraint>();
  ASSERT_THAT(constraints, SizeIs(2));
  // The nodes are fetched again after reopening. The second is the fixture's far one, made with
  // index 7 and distance 1.5.
  EXPECT_EQ(constraints[1]->GetTSEntity().index, 7u);
  EXPECT_EQ(constraints[1]->GetDistance(), 1.5);
  EXPECT_EQ(constraints[1]->GetPlane(), part.XYPlane());
  EXPECT_FALSE(constraints[1]->GetFace());
}

// A constraint to a face highlights the face in the select colour with the T-spline entity.
TEST(MiniDistanceSelection, HighlightsTheFaceOfAConstraintToAFace) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  PXxBODY cage;
  const PXxVERTEX corner = cage.AddVertex({1, 2, 3});
  const auto bodyNode = ZObNew<GJxTSBodyDLNode>(ZOb::TransientSegment(), cage);
  GJxSceneTagMap::Get().AttachScene(part.Body(), *bodyNode);
  ZObRef<WNxTSplineMiniDistanceConstraint> constraint;
  part.Edit([&] {
    const auto top = part.Fragment()->New<WNxMatchedFace>();
    // Links the picked top face to the matched-face node, which the constraint then takes in the
    // place where other tests give a plane.
    part.Fragment()->New<WNxFaceId>(WNxPickedFace{block.Body(), block.Top()}, top);
    constraint = part.Fragment()->New<WNxTSplineMiniDistanceConstraint>(
        part.Body(), top, WNxTSplineMiniDistanceConstraint::TSEntity{PXxENTITY::kVertex, corner.Index()}, 2);
  });
  EXPECT_FALSE(constraint->GetPlane());
  const auto shown = ZObNew<KQxTSMiniDistanceNodeBase>(ZOb::TransientSegment(), constraint);
  GJxSceneTagMap::Get().AttachScene(constraint, *shown);

  TestView view;
  view.Highlight(*MakeSmart<PXxMiniDistanceSelection>(constraint, PickOf(part, block.Top()).path));
  const auto triangles = view.Calls(HWxPrimitive::kTriangles);
  ASSERT_FALSE(triangles.empty());
  EXPECT_EQ(triangles.front().color, CurrentColorScheme().GetPrimarySelectColor());
  // The block's top lies at z = 30, so this holds if the first triangles belong to that face and
  // no other.
  EXPECT_TRUE(std::ranges::all_of(triangles.front().points, [](const OgmPoint3d& point) { return point.z == 30; }));
  EXPECT_THAT(view.Calls(HWxPrimitive::kMarkers).back().points, ElementsAre(OgmPoint3d(1, 2, 3)));
  GJxSceneTagMap::Get().DetachScene(*shown);
  GJxSceneTagMap::Get().DetachScene(*bodyNode);
}

// The folder of the constraints highlights each of them, and is neither deleted nor renamed as a constraint is.
TEST(MiniDistanceFolderSelection, HighlightsEachConstraintInTheFolder) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  PXxBODY cage;
  const PXxVERTEX corner = cage.AddVertex({1, 2, 3});
  const auto bodyNode = ZObNew<GJxTSBodyDLNode>(ZOb::TransientSegment(), cage);
  GJxSceneTagMap::Get().AttachScene(part.Body(), *bodyNode);
  ZObRef<WNxTSplineMiniDistanceFolder> folder;
  ZObRef<WNxTSplineMiniDistanceConstraint> constraint;
  part.Edit([&] {
    folder = ZObNew<WNxTSplineMiniDistanceFolder>(part.Segment(), part.Fragment());
    // The folder is made visible before the constraint is placed under it, since the later call
    // names the folder as its parent.
    WNxBrowserUtil::MakeBrowserVisible(folder);
    constraint = ZObNew<WNxTSplineMiniDistanceConstraint>(
        part.Segment(), part.Fragment(), part.Body(), part.XYPlane(),
        WNxTSplineMiniDistanceConstraint::TSEntity{PXxENTITY::kVertex, corner.Index()}, 2);
    WNxBrowserUtil::MakeBrowserVisible(constraint, folder, WNxBrowserUtil::EInsertionLocationType::kUnder);
  });
  ASSERT_THAT(folder->GetChildren(), ElementsAre(constraint));
  const auto shown = ZObNew<KQxTSMiniDistanceNodeBase>(ZOb::TransientSegment(), constraint);
  GJxSceneTagMap::Get().AttachScene(constraint, *shown);

  QLxAbsPath browserPath;
  // Turns the scene path of the pick into a browser path ending at the folder, which the folder
  // selection needs to find its place in the scene.
  VYxPartSelectionBase::BrowserPathFromScenePath(PickOf(part, block.Top()).path, browserPath, folder);
  ASSERT_TRUE(browserPath.IsValid());
  const auto picked = MakeSmart<PXxMiniDistanceFolderSelection>(folder, browserPath);
  ASSERT_TRUE(picked->HierPath<GJxScenePath>());
  TestView view;
  view.Highlight(*picked);
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_FALSE(markers.empty());
  EXPECT_THAT(markers.back().points, ElementsAre(OgmPoint3d(1, 2, 3)));

  // Without constraints, there is nothing to highlight.
  part.Edit([&] { ZOb::Delete(constraint); });
  // A fresh view is needed, because the first one still holds the calls of the earlier highlight.
  TestView empty;
  empty.Highlight(*picked);
  EXPECT_TRUE(empty.Calls(HWxPrimitive::kMarkers).empty());

  // Folder selections compare by folder: an empty path still gives equality, while a null folder
  // with the right path does not.
  EXPECT_TRUE(picked->IsEqual(PXxMiniDistanceFolderSelection(folder, QLxAbsPath())));
  EXPECT_FALSE(picked->IsEqual(PXxMiniDistanceFolderSelection(nullptr, browserPath)));
  EXPECT_FALSE(picked->CanDelete() || picked->CanRename() || picked->IsComponentOf(*picked));
  SmartPtr<ZPxChangeRequest> request;
  EXPECT_TRUE(picked->Delete(request).IsOk());
  EXPECT_FALSE(request);
  EXPECT_EQ(picked->GetTypeName(), u"Minimum Distances");
  GJxSceneTagMap::Get().DetachScene(*bodyNode);
}

// A match-edge constraint highlights the part edge it follows in the select colour, then the T-spline edges of its set
// in the highlight colour; its folder highlights it in turn.
TEST(MatchedEdgeSelection, HighlightsThePartEdgeAndThenTheTSplineEdgesOfItsSet) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  PXxBODY cage;
  // Lies at z = 40, above the block's top at 30, so a draw call can be assigned to the cage or the
  // part by the height of its points.
  const PXxEDGE rim = cage.AddEdge(cage.AddVertex({0, 0, 40}), cage.AddVertex({10, 0, 40}));
  // The number 7 is the link: the constraint below is made with the same number and finds these
  // edges through it.
  cage.AddEdgeSet(7, {rim});
  const auto bodyNode = ZObNew<GJxTSBodyDLNode>(ZOb::TransientSegment(), cage);
  GJxSceneTagMap::Get().AttachScene(part.Body(), *bodyNode);
  ZObRef<WNxTSplineMatchEdgeConstraint> constraint;
  ZObRef<WNxTSplineMatchEdgeFolder> folder;
  part.Edit([&] {
    const auto matched = part.Fragment()->New<WNxMatchedEdge>();
    part.Fragment()->New<WNxEdgeId>(WNxPickedEdge{block.Body(), part.EdgeAt({5, 0, 30})}, matched);
    const ZObRef<WNxTSplineMatchSegment> along = part.Fragment()->New<WNxTSplineMatchSegmentCoedge>(matched);
    const TestSketch sketch(part.XYPlane());
    const ZObRef<WNxTSplineMatchSegment> curve =
        part.Fragment()->New<WNxTSplineMatchSegmentCurve>(sketch.Line({0, 0}, {4, 0}));
    // The second segment follows a sketch line, so the sketch needs graphics in the scene before
    // that line can be highlighted.
    KQxSketchUtil::AddSketchGraphics(part->GetSceneRoot(), sketch.Sketch());
    constraint = part.Fragment()->New<WNxTSplineMatchEdgeConstraint>(
        part.Body(), ZObRefVect<WNxTSplineMatchSegment>{along, curve}, 7);
    folder = part.Fragment()->New<WNxTSplineMatchEdgeFolder>();
    WNxBrowserUtil::MakeBrowserVisible(folder);
    WNxBrowserUtil::MakeBrowserVisible(constraint, folder, WNxBrowserUtil::EInsertionLocationType::kUnder);
  });
  part.Update();
  const GJxScenePath path = PickOf(part, block.Top()).path;
  const auto picked = MakeSmart<PXxMatchedEdgeSelection>(constraint, path);
  EXPECT_EQ(picked->GetDocument(), part.Doc());

  // The part edge along the front of the top and the sketch line, then the T-spline edge above them.
  const auto drawn = [](const TestView& view, const OgmPoint3d& at) {
    // Gathers the colour of each call that has a point at the given place, in drawing order. The
    // number of colours thus tells how many calls touched that point.
    std::vector<HWxColor> colors;
    for (const auto& call : view.target.Calls()) {
      if (std::ranges::any_of(call.points, [&](const OgmPoint3d& point) { return point.isEqualTo(at); })) {
        colors.push_back(call.color);
      }
    }
    return colors;
  };
  TestView view;
  view.Highlight(*picked);
  // Other calls may touch this corner too, so the check asks for the select colour among them. At
  // the T-spline edge exactly one call is allowed.
  EXPECT_THAT(drawn(view, {10, 0, 30}), Contains(CurrentColorScheme().GetPrimarySelectColor()));
  EXPECT_THAT(drawn(view, {4, 0, 0}), SizeIs(1));
  EXPECT_THAT(drawn(view, {10, 0, 40}), ElementsAre(CurrentColorScheme().GetHighlightColor()));

  QLxAbsPath browserPath;
  VYxPartSelectionBase::BrowserPathFromScenePath(path, browserPath, folder);
  const auto inFolder = MakeSmart<PXxMatchFolderSelection>(folder, browserPath);
  TestView folderView;
  folderView.Highlight(*inFolder);
  EXPECT_THAT(drawn(folderView, {10, 0, 40}), ElementsAre(CurrentColorScheme().GetHighlightColor()));
  // A selection of another folder kind on the same path must not compare equal.
  EXPECT_FALSE(inFolder->IsEqual(PXxMiniDistanceFolderSelection(nullptr, browserPath)));
  EXPECT_EQ(inFolder->GetTypeName(), u"Matched Edges");

  // Two constraints never compare equal; the same one on the same path does.
  EXPECT_TRUE(picked->IsEqual(PXxMatchedEdgeSelection(constraint, path)));
  EXPECT_FALSE(picked->IsEqual(PXxMatchedEdgeSelection(nullptr, path)));
  EXPECT_EQ(ZObRefBase(picked->OnTarget().Object()->Referent()), ZObRefBase(constraint));
  GJxSceneTagMap::Get().DetachScene(*bodyNode);
}

TEST(PlacementDimensionDisplayList, StartsWithoutKeys) {
  const auto list = ZObNew<KQxPlacementDimensionDisplayList>(ZOb::TransientSegment());
  EXPECT_EQ(list->GetDimensionTypeKey(), 0u);
  EXPECT_EQ(list->GetRelativeKey(), 0u);
  // A shift by 40 does not fit in 32 bits, so a key that was narrowed on the way would come back
  // as 0.
  list->SetRelativeKey(uint64_t{1} << 40);
  EXPECT_EQ(list->GetRelativeKey(), uint64_t{1} << 40);
}

}  // namespace
