/*
 * Checks selections of features that live in an assembly and cut the parts placed in it: holes and
 * other kinds, groups made by an add-in, holes shown through a cached scene, and patterns of
 * holes. The base fixture places a block in an assembly and drills it, and the later fixtures
 * build on that hole. Most tests follow one loop: pick by a browser or scene path, turn the
 * selection into a stored target, rebuild it from there, and compare feature, paths and outline.
 * Whether a selection can be renamed or deleted depends on the active document at the moment of
 * asking.
 */
#include "host/Browser/OZxBrowserUtil.h"
#include "host/Browser/OZxClientFeature.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxEntry.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeaturePattern.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/ZJxAssemblyFeatureOutline.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Assemblies/KQxAssemblyFeatureSelection.h"
#include "src/Scene/Selections/Assemblies/KQxCachedAssemblyFeatureSelections.h"
#include "src/Scene/Selections/CustomGraphics/GJxCustomGraphicsSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"

namespace {

/// An assembly feature of any kind number.
class NumberedFeature : public WNxAssemblyFeature {
  ZOB_CLASS(NumberedFeature, WNxAssemblyFeature);

 public:
  // The number is handed in, so that a test can pass through kinds without building a real feature
  // of each.
  NumberedFeature(ZObRef<WNxFragment> fragment, uint32_t kind) : WNxAssemblyFeature(fragment), m_kind(kind) {}
  uint32_t GetFeatureType() const override { return m_kind; }

 private:
  NumberedFeature() = default;
  uint32_t m_kind = 0;
};
ZOB_DEFINE_TRANSIENT(NumberedFeature);

/// The block placed at the origin, and a hole of diameter 4 drilled through it at (5, 10).
struct AssemblyFeatureSelection : testing::Test {
  // Makes a cutting feature from a primitive of the given kind and lets it cut the placed block.
  // It starts at z = -5 and is 40 long, so it ends at 35 and passes both faces of the block, which
  // reaches from 0 to 30.
  ZObRef<WNxBodyModifyingFeature> Drill(const HBxGUID& kind) const {
    ZObRef<WNxBodyModifyingFeature> cut;
    assembly.Edit([&] {
      const auto fragment = assembly.Fragment();
      const auto primitive =
          fragment->New<WNxFeature>(kind, WNxFeature::Operation::kJoin, OgmMatrix3d::translation({5, 10, -5}));
      EXPECT_OK(primitive->SetState(1, fragment->New<WNxReal>(4.0)));
      EXPECT_OK(primitive->SetState(2, fragment->New<WNxReal>(40.0)));
      cut = fragment->New<WNxBodyModifyingFeature>(primitive);
      // Needs the instance to exist already; the order of the members below sees to that.
      cut->AddParticipant({instance});
    });
    return cut;
  }
  // Gives the path of an entry directly under the root. It does not suit nodes nested under
  // another entry.
  QLxAbsPath BrowserPathOf(const ZObRef<WNxNode>& node) const {
    return assembly->GetBrowserMgr()->GetRoot().Child(assembly->GetEntryOf(node));
  }
  std::u16string Label() const { return hole->GetBrowserLabel(); }

  // The order of these members is the order in which they are made, and each needs the ones before
  // it: the block its part, the instance the part and the assembly, and the hole the instance.
  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> instance = assembly.Place(part);
  ZObRef<WNxBodyModifyingFeature> hole = Drill(WNxHole::g_guid);
};

TEST_F(AssemblyFeatureSelection, AHolePickedInTheBrowserIsRebuiltFromItsTargetAndRenamedUndoably) {
  const auto picked = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(hole, BrowserPathOf(hole));
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->GetSelectionType(), 531u);
  EXPECT_TRUE(picked->IsKindOf(540) && picked->IsKindOf(GJxSelection::SelectionTypeID()));
  EXPECT_TRUE(picked->SupportsAddParticipant());
  EXPECT_EQ(ToUtf8(picked->GetTypeName()), "Assembly Hole");
  ASSERT_TRUE(picked->GetOutline());

  // The scene path leads through the occurrence that the hole cuts.
  const auto* const scenePath = picked->HierPath<GJxScenePath>();
  ASSERT_TRUE(scenePath);
  EXPECT_EQ(scenePath->Root(), assembly->GetSceneRoot());
  const NZxPathedObject target = picked->OnTarget();
  EXPECT_EQ(target.Type(), 0x5006600u);
  const auto again = Regenerated<KQxAssemblyFeatureHoleSelection>(*picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetSelectionType(), 531u);
  EXPECT_EQ(again->Feature(), hole);
  // The rebuilt selection refers to the very same outline, not to an equal copy.
  EXPECT_EQ(again->GetOutline(), picked->GetOutline());
  EXPECT_TRUE(again->IsEqual(*picked));
  // From the scene, the browser path is found again.
  const auto* const browserPath = again->HierPath<QLxAbsPath>();
  ASSERT_TRUE(browserPath);
  EXPECT_EQ(*browserPath, BrowserPathOf(hole));

  ASSERT_TRUE(picked->CanRename());
  ASSERT_TRUE(picked->CanDelete());
  SmartPtr<ZPxChangeRequest> request;
  ASSERT_OK(picked->Rename(u"Bore", request));
  ASSERT_TRUE(request);
  // Read before the request is run in the round trip, so it is the label that undo must bring
  // back.
  const std::u16string before = Label();
  ExpectRoundTrip(assembly, *request);
  EXPECT_EQ(ToUtf8(Label()), "Bore");
  assembly.Undo();
  EXPECT_EQ(Label(), before);
}

TEST_F(AssemblyFeatureSelection, DrawsAndBoundsItsOutlineInTheSpaceOfTheAssembly) {
  const auto picked = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(hole, BrowserPathOf(hole));
  ASSERT_TRUE(picked);
  TestView view;
  view.Highlight(*picked);
  EXPECT_FALSE(view.target.Calls().empty());
  const BBox box = picked->BoundingBox();
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_NEAR(box.Center().x, 5, 1e-9);
  EXPECT_NEAR(box.Center().y, 10, 1e-9);

  // A feature whose assembly has no outline for it draws nothing and has no box.
  const KQxAssemblyFeatureSelection outlineless(ZObRef<ZJxAssemblyFeatureOutline>(), GJxScenePath(), {});
  // Without an outline there is no feature to act on, so the selection cannot be deleted or
  // renamed and its target is null.
  EXPECT_TRUE(outlineless.BoundingBox().IsEmpty());
  EXPECT_FALSE(outlineless.CanDelete());
  EXPECT_FALSE(outlineless.CanRename());
  EXPECT_TRUE(outlineless.OnTarget().IsNull());
}

TEST_F(AssemblyFeatureSelection, OnlyNumberedKindsGetASelectionAndOnlyTheActiveAssemblyChangesThem) {
  const auto cylinder = Drill(WNxCylinderPrimitive::g_guid);
  // A primitive that is no known kind of assembly feature reports 0, and construction answers 0
  // with a null selection for both sorts of path.
  EXPECT_EQ(cylinder->GetFeatureType(), 0u);
  EXPECT_FALSE(KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(cylinder, BrowserPathOf(cylinder)));
  EXPECT_FALSE(KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(cylinder, GJxScenePath()));
  EXPECT_FALSE(
      KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(ZObRef<WNxAssemblyFeature>(), GJxScenePath()));

  const auto picked = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(hole, BrowserPathOf(hole));
  ASSERT_TRUE(picked);
  // The selection itself stays the same. Only the active document changes, and both answers turn
  // with it.
  QHxUtil::GetDocManager().SetActiveDocument(part);
  EXPECT_FALSE(picked->CanDelete());
  EXPECT_FALSE(picked->CanRename());
}

TEST_F(AssemblyFeatureSelection, EachKindNumberGetsItsClassAndTheBrowserNoneForMidSurfacesAndFaceOffsets) {
  const struct {
    // Different kinds may share a selection type: 10 and 12 both give 544, and 16 and 22 both give
    // 535. Kinds 20 and 21 get a selection from a scene path but none from a browser path.
    uint32_t kind;
    uint32_t fromScene;  // 0 for no selection
    uint32_t fromBrowser;
  } cases[]{{0, 0, 0},      {2, 0, 0},      {3, 531, 531},  {4, 528, 528},  {5, 526, 526},  {6, 530, 530},
            {7, 543, 543},  {8, 539, 539},  {9, 538, 538},  {10, 544, 544}, {11, 527, 527}, {12, 544, 544},
            {13, 0, 0},     {15, 0, 0},     {16, 535, 535}, {19, 0, 0},     {20, 532, 0},   {21, 529, 0},
            {22, 535, 535}, {23, 661, 661}, {24, 0, 0}};
  for (const auto& test : cases) {
    ZObRef<NumberedFeature> feature;
    assembly.Edit([&] { feature = assembly.Fragment()->New<NumberedFeature>(test.kind); });
    // Both paths are empty, so the choice of the class rests on the kind number and on the type of
    // the path alone.
    const auto fromScene = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(feature, GJxScenePath());
    const auto fromBrowser = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(feature, QLxAbsPath());
    EXPECT_EQ(fromScene ? fromScene->GetSelectionType() : 0, test.fromScene) << test.kind;
    EXPECT_EQ(fromBrowser ? fromBrowser->GetSelectionType() : 0, test.fromBrowser) << test.kind;
    // All these classes share the kind 540, which the client feature selection further below does
    // not have.
    if (fromScene) {
      EXPECT_TRUE(fromScene->IsKindOf(540)) << test.kind;
    }
  }
}

TEST_F(AssemblyFeatureSelection, APatternFolderIsKnownByItsBrowserPathAlone) {
  const QLxAbsPath path = BrowserPathOf(hole);
  const KQxAssemblyFeaturePatternFolderSelection folder(path);
  EXPECT_EQ(ToUtf8(folder.GetTypeName()), "Assembly Feature Pattern Folder");
  ASSERT_TRUE(folder.HierPath<QLxAbsPath>());
  EXPECT_EQ(*folder.HierPath<QLxAbsPath>(), path);
  EXPECT_FALSE(folder.HierPath<GJxScenePath>());
  EXPECT_TRUE(folder.IsEqual(KQxAssemblyFeaturePatternFolderSelection(path)));
  // The parent path differs from the first one, and the path is all that is compared.
  EXPECT_FALSE(folder.IsEqual(KQxAssemblyFeaturePatternFolderSelection(path.Parent())));
  // Not even a selection equal to itself counts as its component.
  EXPECT_FALSE(folder.IsComponentOf(folder));
}

TEST(AssemblyFeatureGenerators, RebuildEveryKindInAssemblies) {
  // Rebuilding looks for a generator by document type and object type, so each of these types has
  // to be registered for assemblies.
  for (const NZx::ObjectTypeEnum type :
       {0x5005A00, 0x5005C00, 0x5006000, 0x5006400, 0x5006600, 0x5006A00, 0x5006C00, 0x5006E00, 0x5007600, 0x5007800,
        0x5013F00, 0x5017700, 0x501FC00, 0x6002500, 0x6002600}) {
    EXPECT_TRUE(NZxSelectionGenerator::Find(OZxDocument::kAssembly, type)) << std::hex << type;
  }
  // A target whose object is no assembly feature gives nothing.
  EXPECT_FALSE(KQxAssemblyFeatureSelection::GenerateFromTarget(NZxPathedObject()));
}

/// What an add-in says of the client feature that it made in the assembly: each feature nested under it is its
/// element, highlighted with it unless it is the quiet one.
struct TestAddIn : ZObInterface<OZxClientFeature> {
  ZObRef<WNxClientFeature> GetOwningClientFeature(const ZObRef<WNxSketch>&, bool&) const override { return nullptr; }
  // Answers for a pair of neighbouring entries on a browser path. The parent must stand for the
  // client feature and the child for one of its nested nodes; otherwise the result is null and
  // highlight is left untouched.
  ZObRef<WNxClientFeature> GetClientFeatureOf(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& child,
                                              bool& highlight) const override {
    if (parent->Subject() != feature || std::ranges::count(feature->GetChildren(), child->Subject()) == 0)
      return nullptr;
    // The quiet element still gets the feature as its owner; only the flag differs. Callers must
    // look at both.
    highlight = child->Subject() != quiet;
    return feature;
  }
  ZObRef<WNxObject> GetRelatedObject(const ZObRef<WNxClientFeature>&, uint32_t) const override { return nullptr; }
  ZObRef<WNxObject> GetClientObject(const ZObRef<WNxBrowserCollector>&) const override { return nullptr; }

  ZObRef<WNxClientFeature> feature;
  // The one element that is not highlighted along with the feature.
  ZObRef<WNxObject> quiet;
};

/// The hole and a second, quiet one, put together by an add-in; a third hole stands apart.
struct AssemblyClientFeature : AssemblyFeatureSelection {
  // The three holes exist before this body runs, because they are members with initializers. Only
  // the first two are nested under the client feature; the third stays directly under the root.
  AssemblyClientFeature() {
    assembly.Edit([&] {
      addIn.feature = assembly.Fragment()->New<WNxClientFeature>(u"Drilling");
      WNxBrowserUtil::MakeBrowserVisible(addIn.feature);
      WNxBrowserUtil::NestBrowserNode(addIn.feature, hole);
      WNxBrowserUtil::NestBrowserNode(addIn.feature, quiet);
    });
    addIn.quiet = quiet;
    client = addIn.feature;
  }
  SmartPtr<KQxAssemblyClientFeatureSelection> FromScene() const {
    // Uses the separate client reference and not the add-in, so it also works after a test has
    // removed the add-in.
    return MakeSmart<KQxAssemblyClientFeatureSelection>(client, GJxScenePath{assembly->GetSceneRoot()}, OgmPoint3d());
  }
  QLxAbsPath ElementPath(const ZObRef<WNxNode>& element) const {
    // An element lies one level deeper than a feature standing apart: root, client feature,
    // element. The middle entry is what lets the add-in be asked about the pair.
    return BrowserPathOf(addIn.feature).Child(assembly->GetEntryOf(element));
  }
  SmartPtr<GJxSelection> Picked(const ZObRef<WNxAssemblyFeature>& feature, const QLxAbsPath& path) const {
    // The result is used unchecked, so the feature must be of a kind that gets a selection from a
    // browser path, as a hole is.
    auto picked = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(feature, path);
    picked->SetClosestPoint({5, 10, 30});
    return picked;
  }
  // Reaches the feature through the add-in, so it may be called only while the add-in is there.
  std::u16string ClientLabel() const { return assembly->GetEntryOf(addIn.feature)->Text(); }

  ZObRef<WNxBodyModifyingFeature> quiet = Drill(WNxHole::g_guid);
  ZObRef<WNxBodyModifyingFeature> apart = Drill(WNxHole::g_guid);
  // Refers to the object that the database holds. Once a test erases the interface, this reference
  // must not be used.
  TestAddIn& addIn = assembly.Database().Interfaces().Add<TestAddIn>();
  /// Kept apart from the add-in, which may go.
  ZObRef<WNxClientFeature> client;
};

TEST_F(AssemblyClientFeature, IsShownByTheElementsThatItHighlightsAndRebuiltFromItsTarget) {
  const auto selection = FromScene();
  EXPECT_EQ(selection->GetSelectionType(), 525u);
  EXPECT_TRUE(selection->IsKindOf(525) && !selection->IsKindOf(540));
  EXPECT_EQ(ToUtf8(selection->GetTypeName()), "Assembly Client Feature");
  EXPECT_EQ(selection->GetAssembly(), assembly.Assembly());
  EXPECT_FALSE(selection->RolledOut());
  // Two holes are nested under the feature, but the add-in answers with highlight false for the
  // quiet one, so one element is left.
  ASSERT_EQ(selection->GetElementSelections().size(), 1u);
  const auto* const element =
      SelectionCast<KQxAssemblyFeatureHoleSelection>(selection->GetElementSelections().front().Get());
  ASSERT_TRUE(element);
  EXPECT_EQ(element->Feature(), hole);
  // The browser paths run through the entry of the client feature.
  ASSERT_TRUE(selection->HierPath<QLxAbsPath>());
  EXPECT_EQ(*selection->HierPath<QLxAbsPath>(), BrowserPathOf(addIn.feature));
  ASSERT_TRUE(element->HierPath<QLxAbsPath>());
  EXPECT_EQ(*element->HierPath<QLxAbsPath>(), ElementPath(hole));

  EXPECT_FALSE(selection->BoundingBox().IsEmpty());
  // With a single element, the box of the whole is exactly the box of that element.
  EXPECT_EQ(selection->BoundingBox(), element->BoundingBox());
  TestView view;
  view.Highlight(*selection);
  EXPECT_FALSE(view.target.Calls().empty());

  EXPECT_TRUE(NZxSelectionGenerator::Find(OZxDocument::kAssembly, 0x5019100));
  EXPECT_EQ(selection->OnTarget().Type(), 0x5019100u);
  const auto again = Regenerated<KQxAssemblyClientFeatureSelection>(*selection);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(*selection));
  EXPECT_EQ(again->GetElementSelections().size(), 1u);

  // Picked in the browser, it finds the same scene path and elements.
  const auto browsed =
      MakeSmart<KQxAssemblyClientFeatureSelection>(addIn.feature, BrowserPathOf(addIn.feature), OgmPoint3d());
  EXPECT_TRUE(browsed->IsEqual(*selection));
  EXPECT_EQ(browsed->GetElementSelections().size(), 1u);
  // Given its elements, it keeps them.
  const KQxAssemblyClientFeatureSelection given(addIn.feature, BrowserPathOf(addIn.feature), {}, OgmPoint3d());
  // An empty list counts as given too: the add-in is not asked to fill it, although it would name
  // one element.
  EXPECT_TRUE(given.GetElementSelections().empty());
  EXPECT_TRUE(given.BoundingBox().IsEmpty());

  // A target of another object gives a selection of nothing, which cannot change.
  const auto nothing = KQxAssemblyClientFeatureSelection::GenerateFromTarget(NZxPathedObject());
  // Unlike a single assembly feature, which gives null for an empty target, this class gives a
  // selection that has no feature. Callers have to check Feature() and not only the pointer.
  const auto* const empty = SelectionCast<KQxAssemblyClientFeatureSelection>(nothing.Get());
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->Feature());
  EXPECT_FALSE(empty->CanRename());
  EXPECT_TRUE(empty->OnTarget().IsNull());
}

TEST_F(AssemblyClientFeature, IsRenamedUndoablyInTheActiveAssemblyOnly) {
  const auto selection = FromScene();
  ASSERT_TRUE(selection->CanRename());
  SmartPtr<ZPxChangeRequest> request;
  ASSERT_OK(selection->Rename(u"Bores", request));
  ASSERT_TRUE(dynamic_cast<KQxRenameDesignNodeRequest*>(request.Get()));
  // Taken after the request was made but before it is run, so it holds the old text that undo
  // restores.
  const std::u16string before = ClientLabel();
  ExpectRoundTrip(assembly, *request);
  EXPECT_EQ(ToUtf8(ClientLabel()), "Bores");
  assembly.Undo();
  EXPECT_EQ(ClientLabel(), before);

  // Locks the elements and not the feature, so the selection of the feature can still be renamed.
  assembly.Edit([&] { addIn.feature->SetElementsEditable(false); });
  EXPECT_TRUE(selection->CanRename());  // the feature itself is not its own element
  QHxUtil::GetDocManager().SetActiveDocument(part);
  EXPECT_FALSE(selection->CanRename());
  EXPECT_FALSE(selection->CanDelete());
}

TEST_F(AssemblyClientFeature, APickOfAnElementHighlightedWithItIsTakenForIt) {
  const auto picked = Picked(hole, ElementPath(hole));
  const auto interpreted = KQxAssemblyClientFeatureSelection::InterpretSelection(picked);
  const auto* const client = SelectionCast<KQxAssemblyClientFeatureSelection>(interpreted.Get());
  ASSERT_TRUE(client);
  EXPECT_EQ(client->Feature(), addIn.feature);
  // The point of the original pick is carried over to the selection that takes its place.
  EXPECT_EQ(client->ClosestPoint(), OgmPoint3d(5, 10, 30));
  EXPECT_EQ(client->GetElementSelections().size(), 1u);

  ZObRef<WNxClientFeature> owner;
  // Starts as false, so the true expected below must have been written by the call.
  bool highlight = false;
  EXPECT_TRUE(KQxAssemblyClientFeatureSelection::IsClientFeatureElementHighlight(*picked, &owner, &highlight));
  EXPECT_EQ(owner, addIn.feature);
  EXPECT_TRUE(highlight);
  // The quiet element belongs to it but stands for itself; a feature apart, or none, stands for nothing.
  const auto quietly = Picked(quiet, ElementPath(quiet));
  // The owner may be left out by passing null. The return value says that the hole is an element,
  // and the flag says separately that it is not highlighted with its feature.
  EXPECT_TRUE(KQxAssemblyClientFeatureSelection::IsClientFeatureElementHighlight(*quietly, nullptr, &highlight));
  EXPECT_FALSE(highlight);
  EXPECT_FALSE(KQxAssemblyClientFeatureSelection::InterpretSelection(quietly));
  EXPECT_FALSE(KQxAssemblyClientFeatureSelection::InterpretSelection(Picked(apart, BrowserPathOf(apart))));
  EXPECT_FALSE(KQxAssemblyClientFeatureSelection::InterpretSelection(nullptr));
  // Without the add-in, nobody can say.
  assembly.Database().Interfaces().Erase(OZxClientFeature::Guid());
  // The same pick was accepted above. Its path is unchanged, but the question which entry owns
  // which has nobody left to answer it.
  EXPECT_FALSE(KQxAssemblyClientFeatureSelection::InterpretSelection(picked));
  EXPECT_FALSE(KQxAssemblyClientFeatureSelection::IsClientFeatureElement(*picked));
  EXPECT_TRUE(FromScene()->GetElementSelections().empty());
}

TEST_F(AssemblyClientFeature, AnElementGoesOnlyWithItsFeature) {
  const auto element = Picked(hole, ElementPath(hole));
  const auto* const feature = SelectionCast<KQxAssemblyFeatureSelection>(element.Get());
  ZObRef<WNxClientFeature> owner;
  EXPECT_TRUE(KQxAssemblyClientFeatureSelection::IsClientFeatureElement(*feature, &owner));
  EXPECT_EQ(owner, addIn.feature);
  // By default an element is protected because it belongs to a client feature. Passing false
  // leaves that check out, and the same selection may then be deleted.
  EXPECT_FALSE(feature->CanDelete());
  EXPECT_TRUE(feature->CanDelete(false));
  const auto apartPicked = Picked(apart, BrowserPathOf(apart));
  EXPECT_FALSE(KQxAssemblyClientFeatureSelection::IsClientFeatureElement(*apartPicked));
  // The hole apart has no owner, so the default check finds nothing to object to.
  EXPECT_TRUE(apartPicked->CanDelete());

  // The feature goes with its elements, in the active document only.
  EXPECT_TRUE(FromScene()->CanDelete());
  QHxUtil::GetDocManager().SetActiveDocument(part);
  EXPECT_FALSE(FromScene()->CanDelete());
}

TEST_F(AssemblyClientFeature, HighlightsTheAddInsGraphicsOnlyWhenItSaysSo) {
  const auto node = SceneOf<KQxClientFeatureNode>(addIn.feature);
  ASSERT_TRUE(node);
  const auto graphics = ZObNew<GJxCustomGraphicsNode>(node->Segment());
  const auto group = ZObNew<GJxCustomGraphicsGroupDLNode>(node->Segment());
  // The custom graphics must hang below the scene node of the client feature, as that is where the
  // selection finds them.
  node->AddChild(graphics);
  graphics->AddChild(group);
  // The graphics are in the scene by now but the flag is still off, so the hole remains the only
  // element.
  EXPECT_EQ(FromScene()->GetElementSelections().size(), 1u);

  // The selection made before is not reused; a new one is made after the edit, because the
  // elements are gathered when a selection is created.
  assembly.Edit([&] { addIn.feature->SetHighlightClientGraphicsWithFeature(true); });
  const auto selection = FromScene();
  // The highlighted hole comes first and the graphics are added at the back.
  ASSERT_EQ(selection->GetElementSelections().size(), 2u);
  EXPECT_TRUE(SelectionCast<GJxCustomGraphicsSelection>(selection->GetElementSelections().back().Get()));
  // The graphics do not stop the feature from going.
  EXPECT_TRUE(selection->CanDelete());
}

}  // namespace

namespace {

TEST_F(AssemblyFeatureSelection, ACachedHoleLiesAtTheOccurrenceItCutsAndFindsItsRealPathThere) {
  // The switch to the light-weight display must come before the selection is made, since the
  // cached path is looked for in the scene as it is shown.
  ShowLightWeight(*assembly.Doc());
  const KQxCachedAssemblyFeatureHoleSelection cached(hole, BrowserPathOf(hole));
  EXPECT_TRUE(cached.IsKindOf(553) && cached.IsKindOf(531) && cached.IsKindOf(540));
  EXPECT_EQ(ToUtf8(cached.GetTypeName()), "Assembly Hole");
  EXPECT_TRUE(cached.SupportsAddParticipant());
  // Made directly on the hole and not through the constructing function, so the kind comes from
  // the class and not from the feature.
  const KQxAssemblyFeatureChamferSelection chamfer(hole, BrowserPathOf(hole));
  EXPECT_TRUE(chamfer.IsKindOf(526) && chamfer.IsKindOf(540));
  EXPECT_FALSE(chamfer.IsKindOf(549));
  // This class keeps the general name, while the hole class has one of its own.
  EXPECT_EQ(KQxAssemblyFeatureMidSurfaceSelection(hole, BrowserPathOf(hole)).GetTypeName(), u"Assembly Feature");

  // Assembly, cached scene root, root component, the instance and the part that it places.
  const GJxScenePath& selected = cached.GetSelectedPath();
  ASSERT_EQ(selected.Size(), 5u);
  EXPECT_TRUE(KQxPathUtil::IsCachePath(selected));
  EXPECT_EQ(selected.Root(), assembly->GetSceneRoot());
  // The selection has two scene paths: the one into the cached scene, with five entries, and this
  // real one, with three.
  const GJxScenePath& real = cached.GetPath();
  ASSERT_EQ(real.Size(), 3u);
  EXPECT_EQ(real[1], SceneOf<GJxSceneNode>(instance));
  // Compares addresses: asked for a scene path, the selection hands out its real path and not the
  // cached one.
  EXPECT_EQ(cached.HierPath<GJxScenePath>(), &real);
  ASSERT_TRUE(cached.HierPath<QLxAbsPath>());
  EXPECT_EQ(*cached.HierPath<QLxAbsPath>(), BrowserPathOf(hole));
  // A path type that the selection does not keep gives null.
  EXPECT_FALSE(cached.GetHierPath(typeid(WNxOccurrencePath)));
}

TEST_F(AssemblyFeatureSelection, ACachedHoleOfASubassemblyIsDrawnWhereTheCachedSceneShowsThatSubassembly) {
  TestAssembly top{u"Top"};
  // Moves the whole subassembly by 70 along y, so its hole at y = 10 appears at 80 in the top
  // assembly.
  const auto sub = top.Place(assembly.Doc(), {0, 70, 0});
  ShowLightWeight(*top.Doc());
  const QLxAbsPath browserPath =
      top->GetBrowserMgr()->GetRoot().Child(top->GetEntryOf(sub)).Child(assembly->GetEntryOf(hole));
  KQxCachedAssemblyFeatureHoleSelection cached(hole, browserPath);
  ASSERT_TRUE(KQxPathUtil::IsCachePath(cached.GetSelectedPath()));
  ASSERT_TRUE(cached.GetOutline());

  TestView view;
  view.Highlight(cached);
  // Stops here if nothing was drawn, because the centre of an empty box would say nothing.
  ASSERT_FALSE(view.target.Calls().empty());
  BBox drawn;
  for (const auto& call : view.target.Calls()) {
    for (const auto& point : call.points) drawn.Extend(point);
  }
  EXPECT_NEAR(drawn.Center().x, 5, 1e-9);
  EXPECT_NEAR(drawn.Center().y, 80, 1e-9);
  // The highlight is drawn from the cached path alone: the real path is not made for it.
  EXPECT_FALSE(cached.KQxAssemblyFeatureHoleSelection::GetPath().IsValid());
}

TEST_F(AssemblyFeatureSelection, ACachedHoleOfAnAssemblyShownInFullHasNoCachedPath) {
  const KQxCachedAssemblyFeatureHoleSelection cached(hole, BrowserPathOf(hole));
  // No test step switched this assembly to the light-weight display, so there is no cached scene
  // in which to place the hole.
  EXPECT_TRUE(cached.GetSelectedPath().IsEmpty());
  EXPECT_FALSE(cached.HierPath<GJxScenePath>());
}

}  // namespace

namespace {

/// The hole repeated in the same occurrence, 4.5 along Y and as far back, at y = 10, 14.5 and 5.5.
struct AssemblyFeaturePatternOccurrence : AssemblyFeatureSelection {
  AssemblyFeaturePatternOccurrence() {
    assembly.Edit([&] {
      WNxRectangularLayout layout;
      layout.directions[0].steps.count = 3;
      layout.directions[0].steps.spacing = 4.5;
      // Spreads the copies to both sides of the hole instead of to one: with 3 copies and a step
      // of 4.5 they lie at y = 10, 14.5 and 5.5. As each has radius 2, neighbours stay 0.5 apart
      // and all of them lie within the block's 20 along y.
      layout.directions[0].steps.midPlane = true;
      layout.directions[0].vector = OgmVector3d::kYAxis;
      const auto fragment = assembly.Fragment();
      // The pattern repeats the primitive inside the cut, not the cutting feature itself.
      const auto definition =
          fragment->New<WNxRectangularPattern>(WNxNodes{hole->GetPrimitiveFeatures().front()}, layout);
      pattern = fragment->New<WNxAssemblyFeaturePattern>(definition);
      // The participant is the instance that the hole already cuts, so the copies are taken from
      // the same body.
      pattern->AddParticipant({instance});
    });
  }
  /// The entry of the occurrence with this index below that of the pattern, or the pattern's own without one.
  QLxAbsPath OccurrencePath(uint32_t index) const {
    // Searches the children of the pattern's entry. The kind is tested along with the index, since
    // other children may carry an index too.
    const QLxAbsPath path = BrowserPathOf(pattern);
    for (const auto& child : path.Entry()->Children(QLxContext(path))) {
      if (child->Kind() == QLxEntryKind::kAssemblyFeatureOccurrence && child->GetIndex() == index) {
        return path.Child(child);
      }
    }
    return path;
  }
  // Highlights the selection in a new view and returns the middle of all that was drawn. If
  // nothing was drawn it returns (-1, -1, -1), which matches none of the expected places, so the
  // comparison fails.
  static OgmPoint3d CentreDrawn(KQxAssemblyFeaturePatternOccurrenceSelection& selection) {
    TestView view;
    view.Highlight(selection);
    BBox drawn;
    for (const auto& call : view.target.Calls()) {
      for (const auto& point : call.points) drawn.Extend(point);
    }
    return drawn.IsEmpty() ? OgmPoint3d(-1, -1, -1) : drawn.Center();
  }

  ZObRef<WNxAssemblyFeaturePattern> pattern;
};

TEST_F(AssemblyFeaturePatternOccurrence, CutsTheOccurrenceWithTheOtherCopiesOfTheHole) {
  const auto participants = pattern->GetParticipants();
  ASSERT_EQ(participants.size(), 1u);
  const auto& participant = participants.front();
  ASSERT_EQ(participant->GetBodyIds().size(), 1u);
  // The body after all cuts. The block's 6000 less three holes of 4π · 30 each, about 1131
  // together, leaves about 4869; this holds only because the holes do not overlap.
  const auto body = participant->GetResultBody(participant->GetBodyIds().front());
  ASSERT_TRUE(body);
  // Three holes of radius 2 through the block's 30.
  EXPECT_NEAR(oqx::body_volume(body->GetModelerBody()), 6000 - 3 * kPi * 4 * 30, 1e-6);
}

TEST_F(AssemblyFeaturePatternOccurrence, IsAFeaturePatternOfItsHoleWithAnEntryForEachOccurrence) {
  EXPECT_EQ(pattern->GetFeatureType(), 16u);
  EXPECT_EQ(pattern->GetObjectType(), 0x5005C00u);
  EXPECT_EQ(pattern->GetAssemblyFeatures(), ZObRefVect<WNxAssemblyFeature>{hole});
  const auto picked = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(pattern, BrowserPathOf(pattern));
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->GetSelectionType(), 535u);

  const QLxAbsPath path = BrowserPathOf(pattern);
  EXPECT_EQ(OZxBrowserUtil::GetEntryType(path.Entry()), QLxEntryKind::kAssemblyFeaturePattern);
  // Reads the entries anew on each call, so the same lambda shows the state before the edit, after
  // it and after undo.
  const auto occurrences = [&] {
    std::vector<std::string> texts;
    for (const auto& child : path.Entry()->Children(QLxContext(path))) {
      if (child->Kind() == QLxEntryKind::kAssemblyFeatureOccurrence) texts.push_back(ToUtf8(child->Text()));
    }
    return texts;
  };
  EXPECT_EQ(occurrences(), (std::vector<std::string>{"Occurrence1", "Occurrence2", "Occurrence3"}));

  // With fewer occurrences, the entries of those that went go too.
  assembly.Edit([&] {
    const auto definition = ZObRef<WNxRectangularPattern>::DynamicCast(pattern->GetPatternDefinition());
    // A copy of the layout: changing its count has no effect until SetLayout passes it back.
    WNxRectangularLayout layout = definition->GetLayout();
    layout.directions[0].steps.count = 2;
    definition->SetLayout(layout);
  });
  EXPECT_EQ(occurrences(), (std::vector<std::string>{"Occurrence1", "Occurrence2"}));
  assembly.Undo();
  EXPECT_EQ(occurrences().size(), 3u);
}

TEST_F(AssemblyFeaturePatternOccurrence, PickedInTheBrowserIsRebuiltFromItsTargetAndDrawnAtTheOccurrence) {
  // The index counts from 0, so 2 means the entry named Occurrence3.
  KQxAssemblyFeaturePatternOccurrenceSelection picked(pattern, 2, OccurrencePath(2));
  EXPECT_EQ(picked.GetSelectionType(), 534u);
  EXPECT_TRUE(picked.IsKindOf(GJxSelection::SelectionTypeID()));
  EXPECT_EQ(ToUtf8(picked.GetTypeName()), "Assembly Feature Pattern Occurrence");
  EXPECT_FALSE(picked.SupportsAddParticipant());
  EXPECT_FALSE(picked.RolledOut());
  ASSERT_EQ(picked.GetOutlines().size(), 1u);
  ASSERT_TRUE(picked.GetOutlines().front());
  const auto* const scenePath = picked.HierPath<GJxScenePath>();
  ASSERT_TRUE(scenePath);
  EXPECT_EQ(scenePath->Root(), assembly->GetSceneRoot());

  const NZxPathedObject target = picked.OnTarget();
  EXPECT_EQ(target.Type(), 0x5009400u);
  ASSERT_TRUE(target.WNxObj());
  // The target stores the index plus one, 3 for index 2, and rebuilding takes the one off again.
  EXPECT_EQ(target.WNxObj()->GetClientID(), 3u);
  const auto again = Regenerated<KQxAssemblyFeaturePatternOccurrenceSelection>(picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetPattern(), pattern);
  EXPECT_EQ(again->GetOccurrenceIndex(), 2u);
  ASSERT_TRUE(again->HierPath<QLxAbsPath>());
  EXPECT_EQ(*again->HierPath<QLxAbsPath>(), OccurrencePath(2));
  EXPECT_TRUE(again->IsEqual(picked));
  EXPECT_FALSE(KQxAssemblyFeaturePatternOccurrenceSelection(pattern, 1, OccurrencePath(1)).IsEqual(picked));

  // The third occurrence lies a step back along Y; the seed is drawn where the hole is, and bounds the selection.
  const OgmPoint3d third = CentreDrawn(picked);
  EXPECT_NEAR(third.x, 5, 1e-9);
  // One step back from the hole: 10 - 4.5 = 5.5.
  EXPECT_NEAR(third.y, 5.5, 1e-9);
  KQxAssemblyFeaturePatternOccurrenceSelection seed(pattern, 0, OccurrencePath(0));
  EXPECT_NEAR(CentreDrawn(seed).y, 10, 1e-9);
  // The box belongs to the seed and not to the picked copy: its centre is at y = 10 although the
  // highlight is drawn at 5.5.
  EXPECT_NEAR(picked.BoundingBox().Center().y, 10, 1e-9);
}

TEST_F(AssemblyFeaturePatternOccurrence, ATargetOfNoOccurrenceOrWithoutAPatternGivesNothing) {
  // The pattern has three occurrences: a fourth has no entry.
  const KQxAssemblyFeaturePatternOccurrenceSelection beyond(pattern, 3, OccurrencePath(2).Parent());
  // Index 3 lies past the last valid one, 2. Making such a selection is allowed, but its target
  // cannot be rebuilt.
  EXPECT_FALSE(HBxSelection::Generate(beyond.OnTarget()));
  EXPECT_FALSE(KQxAssemblyFeaturePatternOccurrenceSelection::GenerateFromTarget(NZxPathedObject()));
  EXPECT_TRUE(NZxSelectionGenerator::Find(OZxDocument::kAssembly, 0x5009400));

  // A null pattern is accepted and gives a selection with no outlines, an empty box and a null
  // target.
  const KQxAssemblyFeaturePatternOccurrenceSelection empty(ZObRef<WNxAssemblyFeaturePattern>(), 0, QLxAbsPath());
  EXPECT_TRUE(empty.GetOutlines().empty());
  EXPECT_TRUE(empty.BoundingBox().IsEmpty());
  EXPECT_TRUE(empty.OnTarget().IsNull());
}

}  // namespace
