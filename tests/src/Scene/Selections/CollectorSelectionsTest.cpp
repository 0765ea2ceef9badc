/*
 * Checks the selections of browser collectors and of the features built on them: composite, direct
 * and client features, derived parts and derived assemblies. The fixtures make a part with a
 * block, and most tests ask when a collector may be deleted, what box and lines it shows, and
 * whether its stored form rebuilds an equal selection. InterpretSelection is tested as the step
 * that turns a pick of a member into a selection of the feature that groups it. Model changes go
 * through part.Edit or SetParameter, and part.Undo takes one step back where a test needs the
 * earlier state again.
 */
#include "host/Browser/OZxClientFeature.h"
#include "host/Browser/QLxEntry.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxCollectorFeatures.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Browser/VYxBrowserCollectorSelection.h"
#include "src/Scene/Selections/Features/VYxCollectorFeatureSelections.h"
#include "src/Scene/Selections/Features/VYxCompositeFeatureSelection.h"
#include "src/Scene/Selections/Features/VYxFeatureSelection.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestParameters.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

// Gives null both when there was no interpretation and when it is of another kind, so one check of
// the result covers both. Callers keep the result after the argument, often a temporary, is gone,
// so it has to hold a reference of its own.
template <class T = VYxDirectFeatureSelection>
SmartPtr<T> InterpretedAs(const SmartPtr<HBxSelection>& selection) {
  return SmartPtr<T>(SelectionCast<T>(selection.Get()));
}

// A command context that always reports itself enabled, which is enough for an environment to
// count as active in the deletion test.
struct Editing : KQxCommandCtx {
  bool IsEnabled() const override { return true; }
};

/// A hole in the block, grouped under a collector.
struct CollectorSelections : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  // The lambda runs during member initialization and uses the part and the hole, so both have to
  // be declared above it.
  ZObRef<WNxBrowserCollector> collector = [this] {
    const auto made = part.Fragment()->New<WNxBrowserCollector>();
    part.Edit([&] {
      WNxBrowserUtil::MakeBrowserVisible(made);
      WNxBrowserUtil::NestBrowserNode(made, hole.feature);
    });
    return made;
  }();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
  /// As a pick below the part node.
  GJxScenePath picked{partNode, partNode};

  // Reads the text from the browser entry on each call, so the tests see the effect of a rename
  // and of its undo.
  std::u16string Label() const { return part->GetEntryOf(collector)->Text(); }
};

TEST_F(CollectorSelections, ACollectorIsRenamedEvenToAnEmptyNameAndUndoably) {
  const VYxBrowserCollectorSelection selection(collector, GJxScenePath{partNode}, {});
  EXPECT_EQ(selection.GetDocument(), part.operator->());
  EXPECT_TRUE(selection.CanRename());
  const std::u16string before = Label();
  SmartPtr<ZPxChangeRequest> request;
  ASSERT_OK(selection.Rename(u"Holes", request));
  ASSERT_TRUE(request);
  // Rename hands back a request. The round trip leaves it carried out exactly once: the label is
  // new afterwards, and a single Undo brings the old one back.
  ExpectRoundTrip(part, *request);
  EXPECT_EQ(Label(), u"Holes");
  part.Undo();
  EXPECT_EQ(Label(), before);

  // Cleared so that the request of the first rename cannot satisfy the check below. The request
  // for the empty name is made but not carried out.
  request = nullptr;
  ASSERT_OK(selection.Rename(u"", request));
  EXPECT_TRUE(request);
}

TEST_F(CollectorSelections, ACollectorIsDeletableOnlyOutsideTheEnvironmentsAndAboveTheStopNode) {
  const VYxBrowserCollectorSelection selection(collector, GJxScenePath{partNode}, {});
  EXPECT_TRUE(selection.CanDelete());
  using Environment = ZPxSceneDoc::EEnvironment;
  for (const Environment environment : {Environment::kSketch, Environment::kSketch3d, Environment::kSolidEdit,
                                        Environment::kSurfaceRepair, Environment::kTSpline}) {
    part->SetCommandCtx(environment, std::make_shared<Editing>());
    EXPECT_FALSE(selection.CanDelete());
    // Taken away again so that each environment is tested alone, and so that the check after the
    // loop finds none of them active.
    part->SetCommandCtx(environment, nullptr);
  }
  EXPECT_TRUE(selection.CanDelete());
  // Without a collector the answer is no, even though the path is good and no environment is
  // active.
  EXPECT_FALSE(VYxBrowserCollectorSelection(nullptr, GJxScenePath{partNode}, {}).CanDelete());
}

TEST_F(CollectorSelections, ACollectorOfAnotherDocumentIsDeletableOnlyWhileThatIsEditedInPlace) {
  const VYxBrowserCollectorSelection selection(collector, GJxScenePath{partNode}, {});
  const TestAssembly assembly;
  // The cases below rest on the new assembly having become the active document in place of the
  // part.
  ASSERT_EQ(QHxDocUtil::GetActiveDocument(), assembly.operator->());
  EXPECT_FALSE(selection.CanDelete());
  assembly.EditInPlace({assembly.Place(part)});
  EXPECT_TRUE(selection.CanDelete());
  // An empty path ends the in-place edit, and with it the right to delete.
  assembly.EditInPlace({});
  EXPECT_FALSE(selection.CanDelete());
}

TEST_F(CollectorSelections, CollectorsAreEqualInTheSameDocumentOnly) {
  const VYxBrowserCollectorSelection selection(collector, GJxScenePath{partNode}, {});
  EXPECT_TRUE(selection.IsEqual(VYxBrowserCollectorSelection(collector, GJxScenePath{partNode}, {})));
  // Without a part node on its path the other has no document.
  EXPECT_FALSE(selection.IsEqual(VYxBrowserCollectorSelection(collector, GJxScenePath(), {})));
  EXPECT_FALSE(selection.IsEqual(VYxBrowserCollectorSelection(nullptr, GJxScenePath{partNode}, {})));
  EXPECT_TRUE(selection.IsComponentOf(VYxPartSelection(partNode, {partNode})));
  EXPECT_TRUE(selection.IsHealthy());
  EXPECT_EQ(selection.GetPatient(), collector.Get());
  EXPECT_TRUE(selection.BoundingBox().IsEmpty());
  // A plain collector is not among the kinds that are stored.
  EXPECT_TRUE(selection.OnTarget().IsNull());

  // A stored collector of any kind is rebuilt.
  const SmartPtr<NZxObject> object = MakeSmart<WNxNZxObject>(collector, 0x500AD00);
  // The object carries a plain collector under the type that derived assemblies are stored with,
  // so the rebuild must accept a collector whose class does not match that type. The hole's
  // feature below, under the same type, is no collector and gives nothing.
  const auto generated = HBxSelection::Generate(NZxPathedObject(NZxPath(ZOb::DatabaseOf(collector)), object));
  const auto* const rebuilt = SelectionCast<VYxBrowserCollectorSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->Collector(), collector);
  EXPECT_FALSE(
      HBxSelection::Generate(NZxPathedObject(SmartPtr<NZxObject>(MakeSmart<WNxNZxObject>(hole.feature, 0x500AD00)))));
}

TEST_F(CollectorSelections, ACompositeFeatureIsShownByTheOutlineOfItsMembers) {
  // The cast gives null for an outline of another class, so the check below also proves that a
  // plain collector gets a composite outline.
  const auto outline = ZObRef<VYxCompositeFeatureOutline>::DynamicCast(partNode->GetFeatureOutline(collector));
  ASSERT_TRUE(outline);
  const auto pick = MakeSmart<VYxCompositeFeatureSelection>(outline, picked, OgmPoint3d(5, 10, 0));
  EXPECT_EQ(pick->CompositeFeature(), collector);
  // The hole is the sole member: 4 across around (5, 10), hence 3 to 7 and 8 to 12, and 30 deep.
  // The block, which is 10 by 20 by 30, must not widen the box.
  EXPECT_THAT(pick->BoundingBox(), IsBox({3, 8, 0}, {7, 12, 30}));
  EXPECT_TRUE(pick->IsKindOf(351) && pick->IsKindOf(342) && pick->IsKindOf(382));
  TestView view;
  view.Highlight(*pick);
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty());

  // From the browser it finds its outline by the collector, and does not keep the point it was given.
  const auto* const browserPath = pick->HierPath<QLxAbsPath>();
  ASSERT_TRUE(browserPath);
  EXPECT_EQ(browserPath->Entry(), part->GetEntryOf(collector));
  const VYxCompositeFeatureSelection browsed(collector, *browserPath, {1, 2, 3});
  EXPECT_EQ(browsed.GetOutline(), outline);
  EXPECT_EQ(browsed.ClosestPoint(), OgmPoint3d::kOrigin);
  EXPECT_EQ(browsed.GetDocument(), pick->GetDocument());
  // The collector is the same on both sides; the class of the selection is what sets them apart.
  EXPECT_FALSE(pick->IsEqual(VYxBrowserCollectorSelection(collector, GJxScenePath{partNode}, {})));

  // Without an outline there is nothing to draw and no box.
  const VYxCompositeFeatureSelection bare(nullptr, GJxScenePath{partNode}, {});
  EXPECT_TRUE(bare.BoundingBox().IsEmpty());
  // The view has already drawn the pick above, so an empty list of calls also shows that Highlight
  // does not keep the earlier calls.
  view.Highlight(const_cast<VYxCompositeFeatureSelection&>(bare));
  EXPECT_TRUE(view.target.Calls().empty());
}

/// The hole made by a direct edit, and collected by a direct feature.
struct DirectFeatureSelection : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  ZObRef<WNxDirectFeature> direct = [this] {
    // Declared outside the edit because the feature has to outlive the callback that creates it.
    ZObRef<WNxDirectFeature> made;
    part.Edit([&] {
      made = part.Fragment()->New<WNxDirectFeature>();
      WNxBrowserUtil::MakeBrowserVisible(made);
      WNxBrowserUtil::NestBrowserNode(made, hole.feature);
      // Ties the hole to the direct feature a second time: nesting places it below the feature in
      // the browser, while this attribute on the hole points back to the feature.
      hole.feature->AddAttribute<WNxDirectFeatureChildAttr>(made);
    });
    return made;
  }();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
};

TEST_F(DirectFeatureSelection, IsShownStoredAndRebuiltAsItsFeatures) {
  const auto selection = MakeSmart<VYxDirectFeatureSelection>(direct, GJxScenePath{partNode}, OgmPoint3d());
  EXPECT_EQ(selection->Feature(), direct);
  EXPECT_THAT(selection->BoundingBox(), IsBox({3, 8, 0}, {7, 12, 30}));
  TestView view;
  view.Highlight(*selection);
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty());

  const NZxPathedObject target = selection->OnTarget();
  // Unlike a plain collector, whose target is null, a direct feature has a stored form with a type
  // of its own.
  EXPECT_EQ(target.Type(), 0x5023E00u);
  // Goes through the stored form and back, so equality here means that the target carries enough
  // to find the same feature again.
  const auto again = Regenerated<VYxDirectFeatureSelection>(*selection);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(*selection));
  EXPECT_FALSE(selection->IsEqual(VYxBrowserCollectorSelection(direct, GJxScenePath{partNode}, {})));
}

TEST_F(DirectFeatureSelection, APickedFeatureOrCollectorIsTakenForItsDirectFeature) {
  const SmartPtr<GJxSelection> feature =
      MakeSmart<VYxFeatureSelection>(hole.feature, GJxScenePath{partNode, partNode}, OgmPoint3d(5, 10, 30));
  const auto interpreted = InterpretedAs(VYxDirectFeatureSelection::InterpretSelection(feature));
  ASSERT_TRUE(interpreted);
  EXPECT_EQ(interpreted->Feature(), direct);
  // The point of the original pick is handed on to the interpreted selection.
  EXPECT_THAT(interpreted->ClosestPoint(), IsPoint(5, 10, 30));

  const SmartPtr<GJxSelection> collector =
      MakeSmart<VYxBrowserCollectorSelection>(direct, GJxScenePath{partNode}, OgmPoint3d());
  // Here the direct feature itself was picked, by way of a collector selection, and not one of its
  // members.
  EXPECT_TRUE(InterpretedAs(VYxDirectFeatureSelection::InterpretSelection(collector)));

  // The block's own feature was not made by a direct edit, and a direct feature is no partition.
  const SmartPtr<GJxSelection> base =
      MakeSmart<VYxFeatureSelection>(block.feature, GJxScenePath{partNode, partNode}, OgmPoint3d());
  EXPECT_FALSE(VYxDirectFeatureSelection::InterpretSelection(base));
  // Both picks are accepted as a direct feature above, so the refusal comes from the kind of
  // feature asked for and not from the picks.
  EXPECT_FALSE(VYxPartitionFeatureSelection::InterpretSelection(feature));
  EXPECT_FALSE(VYxPartitionFeatureSelection::InterpretSelection(collector));
}

TEST_F(DirectFeatureSelection, ASolidFeatureBelowItMayBeDeleted) {
  EXPECT_TRUE(VYxFeatureSelection(hole.feature, GJxScenePath{partNode, partNode}, {}).CanDelete());
  // Below a plain collector a feature goes only when the derived-part service lets it.
  ZObRef<WNxBrowserCollector> plain;
  part.Edit([&] {
    plain = part.Fragment()->New<WNxBrowserCollector>();
    WNxBrowserUtil::MakeBrowserVisible(plain);
    WNxBrowserUtil::NestBrowserNode(plain, block.feature);
  });
  // The block's feature is the member here, since the hole already sits below the direct feature.
  EXPECT_FALSE(VYxFeatureSelection(block.feature, GJxScenePath{partNode, partNode}, {}).CanDelete());
}

/// The block and a hole put together by an add-in, which highlights the hole with its feature.
TEST(ClientFeatureSelection, ListsTheElementsThatItHighlightsAndIsShownByThem) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  const TestFeature hole = part.AddHole();
  ZObRef<WNxClientFeature> client;
  part.Edit([&] {
    client = part.Fragment()->New<WNxClientFeature>(u"Drilling");
    WNxBrowserUtil::MakeBrowserVisible(client);
    WNxBrowserUtil::NestBrowserNode(client, block.feature);
    WNxBrowserUtil::NestBrowserNode(client, hole.feature);
    // Both features are nested below the client feature, but the flag differs: true for the hole,
    // false for the block. That is why a single child selection is listed and why the box further
    // down is that of the hole alone.
    hole.feature->AddAttribute<WNxBrowserClientFeatureChildAttribute>(true);
    block.feature->AddAttribute<WNxBrowserClientFeatureChildAttribute>(false);
  });
  const auto partNode = SceneOf<VYxPartNode>(part.Part());
  const auto selection = MakeSmart<VYxClientFeatureSelection>(client, GJxScenePath{partNode}, OgmPoint3d(), false);
  // Has to stop the test on failure, because front() on an empty list is undefined.
  ASSERT_EQ(selection->GetChildSelections().size(), 1u);
  const auto* const element = SelectionCast<VYxFeatureSelection>(selection->GetChildSelections().front().Get());
  ASSERT_TRUE(element);
  EXPECT_EQ(element->Feature(), hole.feature);
  EXPECT_THAT(selection->BoundingBox(), IsBox({3, 8, 0}, {7, 12, 30}));
  TestView view;
  view.Highlight(*selection);
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty());
  EXPECT_FALSE(selection->IsMeshSelection());
  EXPECT_TRUE(selection->CanDelete());

  EXPECT_EQ(selection->OnTarget().Type(), 0x5019100u);
  const auto again = Regenerated<VYxClientFeatureSelection>(*selection);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(*selection));
  EXPECT_FALSE(again->IsMeshSelection());
  // The child selections are there again after the rebuild, without being handed over by the test.
  EXPECT_EQ(again->GetChildSelections().size(), 1u);
  EXPECT_FALSE(selection->IsEqual(VYxBrowserCollectorSelection(client, GJxScenePath{partNode}, {})));
}

/// What an add-in says of the client feature that it made: it owns its elements and the sketch it was given, and a
/// pick of them stands for the feature while `whole` is set.
struct TestAddIn : ZObInterface<OZxClientFeature> {
  ZObRef<WNxClientFeature> GetOwningClientFeature(const ZObRef<WNxSketch>& asked, bool& stands) const override {
    // For a sketch that is not its own it returns null and leaves `stands` untouched, so a caller
    // may read that flag only when a feature comes back.
    if (asked != sketch) return nullptr;
    stands = whole;
    return feature;
  }
  ZObRef<WNxClientFeature> GetClientFeatureOf(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& child,
                                              bool& stands) const override {
    // Claims a pair of entries only when the parent is that of the feature and the child is one of
    // its direct children. The block's feature is not nested there, so a pick of it is refused.
    if (parent->Subject() != feature || std::ranges::count(feature->GetChildren(), child->Subject()) == 0)
      return nullptr;
    stands = whole;
    return feature;
  }
  ZObRef<WNxObject> GetRelatedObject(const ZObRef<WNxClientFeature>& of, uint32_t relation) const override {
    // Answers for one relation of its own feature. Null, the initial state, means that a pick
    // stands for the feature itself.
    return of == feature && relation == kPickedObjectRelation ? picked : nullptr;
  }
  ZObRef<WNxObject> GetClientObject(const ZObRef<WNxBrowserCollector>& collector) const override {
    return collector == feature ? behind : nullptr;
  }

  // The fixture sets the feature and the sketch; the tests change the other fields to alter the
  // answers.
  ZObRef<WNxClientFeature> feature;
  ZObRef<WNxSketch> sketch;
  // While false, the add-in still names its feature but says that the pick does not stand for it.
  bool whole = true;
  // What a pick is to be taken for instead of the feature. An object that is no client feature
  // makes the interpretation fail.
  ZObRef<WNxObject> picked;
  // What the collector stands for, which decides whether it can be deleted.
  ZObRef<WNxObject> behind;
};

/// The hole and a sketch, put together by an add-in.
struct AddInFeature : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  TestSketch sketch{part.XYPlane()};
  // Refers to the object held by the database's interfaces, so it must not be used after a test
  // has erased that interface.
  TestAddIn& addIn = part.Database().Interfaces().Add<TestAddIn>();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());

  AddInFeature() {
    part.Edit([&] {
      addIn.feature = part.Fragment()->New<WNxClientFeature>(u"Drilling");
      WNxBrowserUtil::MakeBrowserVisible(addIn.feature);
      WNxBrowserUtil::NestBrowserNode(addIn.feature, hole.feature);
    });
    // The sketch is not nested below the feature, so GetOwningClientFeature is the one answer that
    // can claim it, while the hole is claimed as a child by GetClientFeatureOf.
    addIn.sketch = sketch.Sketch();
  }
  SmartPtr<GJxSelection> HolePicked() const {
    return MakeSmart<VYxFeatureSelection>(hole.feature, GJxScenePath{partNode, partNode}, OgmPoint3d(5, 10, 30));
  }
};

TEST_F(AddInFeature, APickOfAnElementOrInItsSketchIsTakenForTheClientFeature) {
  // A sketch pick needs a node of the sketch on its path, so its graphics are added to the scene
  // first.
  const auto sketchNode = KQxSketchUtil::AddSketchGraphics(part->GetSceneRoot(), sketch.Sketch());
  const SmartPtr<GJxSelection> inSketch =
      MakeSmart<KVxSketchObjectSelection>(sketch.Sketch(), GJxScenePath{partNode, sketchNode});
  for (const auto& picked : {HolePicked(), inSketch}) {
    const auto interpreted =
        InterpretedAs<VYxClientFeatureSelection>(VYxClientFeatureSelection::InterpretSelection(picked));
    // Prints the kind of selection, which tells the two rounds of the loop apart on failure.
    ASSERT_TRUE(interpreted) << picked->GetSelectionType();
    EXPECT_EQ(interpreted->Collector(), addIn.feature);
    EXPECT_EQ(interpreted->ClosestPoint(), picked->ClosestPoint());
  }

  // Not what the add-in does not own, nor while it keeps picks to themselves.
  const SmartPtr<GJxSelection> base =
      MakeSmart<VYxFeatureSelection>(block.feature, GJxScenePath{partNode, partNode}, OgmPoint3d());
  EXPECT_FALSE(VYxClientFeatureSelection::InterpretSelection(base));
  EXPECT_FALSE(VYxClientFeatureSelection::InterpretSelection(nullptr));
  // The add-in still returns its feature for both picks; the flag alone turns the interpretation
  // off.
  addIn.whole = false;
  EXPECT_FALSE(VYxClientFeatureSelection::InterpretSelection(HolePicked()));
  EXPECT_FALSE(VYxClientFeatureSelection::InterpretSelection(inSketch));
}

TEST_F(AddInFeature, APickStandsForTheFeatureThatTheAddInRelatesToItOrForNothing) {
  // A second client feature without members. It does not hold the hole, so it can be the answer
  // only through the relation set below.
  ZObRef<WNxClientFeature> outer;
  part.Edit([&] {
    outer = part.Fragment()->New<WNxClientFeature>(u"Tapping");
    WNxBrowserUtil::MakeBrowserVisible(outer);
  });
  addIn.picked = outer;
  const auto interpreted =
      InterpretedAs<VYxClientFeatureSelection>(VYxClientFeatureSelection::InterpretSelection(HolePicked()));
  ASSERT_TRUE(interpreted);
  EXPECT_EQ(interpreted->Collector(), outer);
  // The hole's feature is no client feature. The result is then nothing at all, and not a return
  // to the feature that owns the hole.
  addIn.picked = hole.feature;
  EXPECT_FALSE(VYxClientFeatureSelection::InterpretSelection(HolePicked()));
  // Without the add-in, nobody can say.
  addIn.picked = nullptr;
  // With `picked` null again the add-in would claim the hole as in the test above, so the missing
  // answer below is due to the erased interface.
  part.Database().Interfaces().Erase(OZxClientFeature::Guid());
  EXPECT_FALSE(VYxClientFeatureSelection::InterpretSelection(HolePicked()));
}

TEST_F(AddInFeature, ACollectorOfTheAddInGoesOnlyWhenWhatItStandsForIsAMesh) {
  const VYxBrowserCollectorSelection selection(addIn.feature, GJxScenePath{partNode}, {});
  EXPECT_TRUE(selection.CanDelete());
  // The collector is the same throughout this test. Deletion is allowed with nothing behind it,
  // refused with a solid feature, and allowed again with a mesh feature.
  addIn.behind = hole.feature;
  EXPECT_FALSE(selection.CanDelete());
  ZObRef<WNxMeshFeature> mesh;
  part.Edit([&] { mesh = part.Fragment()->New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{}); });
  addIn.behind = mesh;
  EXPECT_TRUE(selection.CanDelete());
}

/// A part that has copied the parameter "Gap" of another part.
struct DerivedPartSelection : testing::Test {
  TestPart source;
  ZObRef<WNxReal> original = AddUserParameter(source, {u"Gap", u"cm", u"2 cm"});
  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRef<WNxReal> copy = AddUserParameter(part, {u"Gap", u"cm", u"2 cm"});
  ZObRef<WNxDerivedPart> derived = [this] {
    ZObRef<WNxDerivedPart> made;
    part.Edit([&] {
      made = part.Fragment()->New<WNxDerivedPart>();
      WNxBrowserUtil::MakeBrowserVisible(made);
      // The equal names do not link the two parameters; this record is what marks `copy` as
      // derived from `original`.
      made->AddAttribute<WNxDerivedPartCopier>(source.Part())->RecordCopy(*original, copy);
    });
    return made;
  }();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
  // Declared last, since it is built from the derived part and the part node.
  VYxBrowserCollectorSelection selection{derived, GJxScenePath{partNode}, {}};
};

TEST_F(DerivedPartSelection, GoesOnlyWhileNothingThatItDidNotCopyDependsOnWhatItCopied) {
  EXPECT_TRUE(selection.CanDelete());
  // Makes the block's height, which was not copied, depend on the copy: 2 cm times 10 gives 20 cm.
  // Undo removes the dependency and the derived part can go again.
  part.SetParameter(block.height, u"Gap * 10");
  EXPECT_FALSE(selection.CanDelete());
  part.Undo();
  EXPECT_TRUE(selection.CanDelete());

  // Nor while it holds a sketch that has something in it.
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] {
    sketch = TestSketch(part.XYPlane()).Sketch();
    WNxBrowserUtil::NestBrowserNode(derived, sketch);
  });
  // An empty sketch does not count; the single line drawn next is enough to refuse deletion.
  EXPECT_TRUE(selection.CanDelete());
  part.Edit([&] { WNxSketchBuilder(sketch).Line({0, 0}, {4, 0}); });
  EXPECT_FALSE(selection.CanDelete());
}

TEST_F(DerivedPartSelection, AComponentInterfaceOnWhatItCopiedDoesNotHoldItBack) {
  part.Edit([&] {
    const auto definition =
        part.Fragment()->New<WNxCompInterfaceDef>(WNxInterfaceId{HBxGUID::FromName("Peg")}, 0, OgmPoint3d());
    const auto constraint = ZObNew<WNxCompInterfaceConstraint>(part.Segment(), definition);
    // The constraint depends on the copied parameter just as the height does in the test above,
    // but this kind of dependent is left out of account.
    EXPECT_OK(constraint->AddDependency(copy));
  });
  EXPECT_TRUE(selection.CanDelete());
}

TEST_F(DerivedPartSelection, IsStoredUnderItsOwnTypeAndComesBack) {
  EXPECT_EQ(selection.OnTarget().Type(), WNxDerivedPart::kObjectType);
  const auto again = Regenerated<VYxBrowserCollectorSelection>(selection);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(selection));
  EXPECT_EQ(again->Collector(), derived);
  // A plain collector is not stored.
  const auto plain = part.Fragment()->New<WNxBrowserCollector>();
  // The contrast to the derived part: a collector of the base class has a null target.
  EXPECT_TRUE(VYxBrowserCollectorSelection(plain, GJxScenePath{partNode}, {}).OnTarget().IsNull());
}

/// A part that has derived an assembly: its parameter "Gap", and the data of one occurrence.
struct DerivedAssemblySelection : testing::Test {
  // Optional so that a test can close the source assembly with reset() while the part that derived
  // from it stays open.
  std::optional<TestAssembly> source{std::in_place};
  ZObRef<WNxReal> original = AddUserParameter(*source, {u"Gap", u"cm", u"2 cm"});
  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRef<WNxReal> copy = AddUserParameter(part, {u"Gap", u"cm", u"2 cm"});
  ZObRef<WNxDerivedAssembly> derived;
  ZObRef<WNxDerivedOccDataCollector> occurrence;
  ZObRef<WNxDerivedAssemblyCopier> copier;
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());

  DerivedAssemblySelection() {
    part.Edit([&] {
      derived = part.Fragment()->New<WNxDerivedAssembly>();
      WNxBrowserUtil::MakeBrowserVisible(derived);
      occurrence = part.Fragment()->New<WNxDerivedOccDataCollector>();
      // Puts the occurrence data below the derived assembly, the link by which GetDA finds its way
      // up.
      WNxBrowserUtil::NestBrowserNode(derived, occurrence);
      // The copier sits on the derived assembly and points at the source assembly. It holds the
      // record of copies that deletion depends on.
      copier = derived->AddAttribute<WNxDerivedAssemblyCopier>(source->Assembly());
      copier->RecordCopy(*original, copy);
    });
  }
  VYxBrowserCollectorSelection Of(const ZObRef<WNxBrowserCollector>& collector) const {
    return {collector, GJxScenePath{partNode}, {}};
  }
};

TEST_F(DerivedAssemblySelection, GoesOnlyWhileWhatItCopiedDrivesNoMoreThanJoinletPresets) {
  EXPECT_EQ(occurrence->GetDA(), derived);
  EXPECT_EQ(copier->GetDerivedCollector(), derived);
  // Follows the record backwards, from the copy in the part to the original in the assembly.
  EXPECT_EQ(copier->SourceOf(copy), original);
  EXPECT_TRUE(Of(derived).CanDelete());
  part.Edit([&] {
    const auto definition =
        part.Fragment()->New<WNxCompInterfaceDef>(WNxInterfaceId{HBxGUID::FromName("Peg")}, 0, OgmPoint3d());
    // A constraint of a component interface may use the copy without holding the derived assembly
    // back; the height formula below may not.
    EXPECT_OK(ZObNew<WNxCompInterfaceConstraint>(part.Segment(), definition)->AddDependency(copy));
  });
  EXPECT_TRUE(Of(derived).CanDelete());
  part.SetParameter(block.height, u"Gap * 10");
  EXPECT_FALSE(Of(derived).CanDelete());
  part.Undo();
  EXPECT_TRUE(Of(derived).CanDelete());
}

TEST_F(DerivedAssemblySelection, ASketchWithContentInItOrInTheDataOfAnOccurrenceHoldsItBack) {
  // Both elements are spelled as the base type, because a braced list needs one common type.
  for (const ZObRef<WNxBrowserCollector> holder :
       {ZObRef<WNxBrowserCollector>(derived), ZObRef<WNxBrowserCollector>(occurrence)}) {
    ZObRef<WNxPlanarSketch> sketch;
    part.Edit([&] {
      sketch = TestSketch(part.XYPlane()).Sketch();
      WNxBrowserUtil::NestBrowserNode(holder, sketch);
    });
    EXPECT_TRUE(Of(derived).CanDelete());
    part.Edit([&] { WNxSketchBuilder(sketch).Line({0, 0}, {4, 0}); });
    // The question goes to the derived assembly in both rounds, so in the second round the sketch
    // has to be found one level further down, inside the occurrence data.
    EXPECT_FALSE(Of(derived).CanDelete()) << holder->GetObjectType();
    // One undo for the line and one for the sketch, so that the next holder starts without content
    // left over from this one.
    part.Undo();
    part.Undo();
  }
}

TEST_F(DerivedAssemblySelection, TheDataOfAnOccurrenceNeverGoesByItself) {
  EXPECT_FALSE(Of(occurrence).CanDelete());
  // Nothing holds the derived assembly back at this point, so the refusal above concerns the
  // occurrence data itself.
  EXPECT_TRUE(Of(derived).CanDelete());
}

TEST_F(DerivedAssemblySelection, TheDataOfAnOccurrenceIsOutlinedAsSuch) {
  // The fixture leaves the occurrence data without members, so it gets the block's feature before
  // its outline is asked for.
  part.Edit([&] { WNxBrowserUtil::NestBrowserNode(occurrence, block.feature); });
  const auto outline = partNode->GetFeatureOutline(occurrence);
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->GetFeatureType(), VYxFeatureOutline::kDerivedOccurrenceFeature);
}

TEST_F(DerivedAssemblySelection, ACopierWhoseAssemblyIsNotOpenHoldsNothingBack) {
  part.SetParameter(block.height, u"Gap * 10");
  EXPECT_FALSE(Of(derived).CanDelete());
  // Destroys the source assembly, after which the copier has no target. The height still uses the
  // copy, yet that dependency no longer refuses deletion.
  source.reset();
  EXPECT_FALSE(copier->GetTarget());
  EXPECT_TRUE(Of(derived).CanDelete());
}

TEST_F(DerivedAssemblySelection, BothAreStoredUnderTheirOwnTypesAndComeBack) {
  for (const ZObRef<WNxBrowserCollector> collector :
       {ZObRef<WNxBrowserCollector>(derived), ZObRef<WNxBrowserCollector>(occurrence)}) {
    const auto selection = Of(collector);
    EXPECT_EQ(selection.OnTarget().Type(), collector->GetObjectType());
    const auto again = Regenerated<VYxBrowserCollectorSelection>(selection);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Collector(), collector);
    EXPECT_TRUE(again->IsEqual(selection));
  }
  // The loop compares the stored type with what the object itself reports, so it would pass if
  // both changed together. These literals pin the values.
  EXPECT_EQ(Of(derived).OnTarget().Type(), 0x500AD00u);
  EXPECT_EQ(Of(occurrence).OnTarget().Type(), 0x500B000u);
}

TEST(WorkFeatureNodeMeta, IsThatOfTheNodesOfWorkPointsAxesAndPlanes) {
  EXPECT_TRUE(IsWorkFeatureNodeMeta(&KQxWorkpointNode::_GetMeta()));
  EXPECT_TRUE(IsWorkFeatureNodeMeta(&KQxWorkaxisNode::_GetMeta()));
  EXPECT_TRUE(IsWorkFeatureNodeMeta(&KQxWorkplaneNode::_GetMeta()));
  // Work geometry is refused although its node is a work feature node by name: the three kinds
  // above are accepted, and this class is not. Null is a valid argument and gives false.
  EXPECT_FALSE(IsWorkFeatureNodeMeta(&KQxWorkGeometryNode::_GetMeta()));
  EXPECT_FALSE(IsWorkFeatureNodeMeta(&VYxPartNode::_GetMeta()));
  EXPECT_FALSE(IsWorkFeatureNodeMeta(nullptr));
}

}  // namespace
