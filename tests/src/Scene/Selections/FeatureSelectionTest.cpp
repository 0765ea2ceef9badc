/*
 * Checks the selection of a modelling feature: renaming, the conditions for deleting it, its three
 * ways of being found, and its outline. The fixture extrudes a sketched rectangle and picks the
 * result through its top face. Tests then change what surrounds the feature, such as the active
 * command context, the rollback position or the registered feature services, and ask the same
 * selection again, so its answers have to follow the current state of the document.
 */
#include "host/Browser/QLxEntry.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/OZxFeatureServices.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"
#include "src/Scene/Selections/Features/VYxFeatureSelection.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "host/Scene/GJxDataUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

// A command context that does no more than name the sketch being edited.
struct SketchEditing : KQxCommandCtx {
  explicit SketchEditing(ZObRef<WNxPlanarSketch> sketch) { SetSketch(sketch); }
};

// The members build on each other from top to bottom: the sketch needs the part, the extrusion
// needs the sketch, and the pick needs the extruded top. Reordering them would use a member before
// it exists.
struct FeatureSelection : testing::Test {
  TestPart part;
  TestSketch sketch{part.XYPlane()};
  // The rectangle has to be drawn before it is extruded. The solid then fills (0, 0, 0) to (10,
  // 20, 30).
  TestFeature extrusion = [this] {
    sketch.Rectangle({0, 0}, {10, 20});
    return part.AddExtrusion(sketch.Sketch(), 30);
  }();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
  SmartPtr<VYxFeatureSelection> picked = MakeSmart<VYxFeatureSelection>(
      extrusion.feature, Select(part, extrusion.Top())->GetPath(), OgmPoint3d(5, 10, 30));

  // Reads the text from the browser entry on each call, so it shows the name as it is at that
  // moment.
  std::u16string Label() const { return part->GetEntryOf(extrusion.feature)->Text(); }
};

TEST_F(FeatureSelection, RenamesItsFeatureUndoably) {
  ASSERT_TRUE(picked->GetFeatureOutline());
  ASSERT_TRUE(picked->CanRename());
  const std::u16string before = Label();
  SmartPtr<ZPxChangeRequest> request;
  // Renaming hands back a change request through the second argument. The request goes through the
  // round trip before the new label is read, and a single undo brings the old one back.
  ASSERT_OK(picked->Rename(u"Plinth", request));
  ASSERT_TRUE(request);
  ExpectRoundTrip(part, *request);
  EXPECT_EQ(Label(), u"Plinth");
  part.Undo();
  EXPECT_EQ(Label(), before);
}

TEST_F(FeatureSelection, IsDeletableOutsideSketchEditAndAboveTheStopNode) {
  EXPECT_TRUE(picked->CanDelete());

  // The sketch under edit is the one the extrusion is made from.
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch, std::make_shared<SketchEditing>(sketch.Sketch()));
  EXPECT_FALSE(picked->CanDelete());
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch, nullptr);
  EXPECT_TRUE(picked->CanDelete());

  // Rolling back to before the extrusion puts it past the stop node. Passing null moves the stop
  // node to the end again.
  part.RollBackBefore(extrusion.feature);
  EXPECT_FALSE(picked->CanDelete());
  part.RollBackBefore(nullptr);
  EXPECT_TRUE(picked->CanDelete());
}

TEST_F(FeatureSelection, FeatureServicesReleaseOrBlockIt) {
  // Creating the object is enough to put these services in force, and they stay so while it lives.
  // The flag can be changed in between, so one object covers both the blocked and the released
  // case.
  struct Extensions : ZObStaticInterface<OZxFeatExtLibUtil> {
    bool IsImported(const WNxFeature&) const override { return false; }
    bool IsReleased(const WNxFeature&) const override { return released; }
    bool IsReleasedForEdit(const WNxFeature&) const override { return false; }
    bool IsBlocked(const WNxFeature&) const override { return true; }
    bool released = false;
  } extensions;
  EXPECT_FALSE(picked->CanDelete());
  extensions.released = true;
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch, std::make_shared<SketchEditing>(sketch.Sketch()));
  // Being released outweighs two obstacles at once: the block, and the sketch edit that prevents
  // deletion in the test before.
  EXPECT_TRUE(picked->CanDelete());
}

TEST_F(FeatureSelection, AnImportedSurfaceMayLeaveTheCollectorOfItsFileAlsoWhileThatIsRepaired) {
  struct Imports : ZObStaticInterface<OZxFeatExtLibUtil> {
    bool IsImported(const WNxFeature&) const override { return true; }
    bool IsReleased(const WNxFeature&) const override { return false; }
    bool IsReleasedForEdit(const WNxFeature&) const override { return false; }
    bool IsBlocked(const WNxFeature&) const override { return false; }
  };
  // An enabled repair context that reports which collector is being repaired.
  struct Repairing : KQxCommandCtx {
    explicit Repairing(ZObRef<WNxImportFileObjectCollector> repaired) : repaired(repaired) {}
    bool IsEnabled() const override { return true; }
    ZObRef<WNxImportFileObjectCollector> GetIFOCollector() const override { return repaired; }
    ZObRef<WNxImportFileObjectCollector> repaired;
  };
  const TestFeature surface = part.AddBase(oqx::make_sheet_from_face(extrusion.Top()));
  ZObRef<WNxImportFileObjectCollector> file, other;
  part.Edit([&] {
    file = part.Fragment()->New<WNxImportFileObjectCollector>();
    other = part.Fragment()->New<WNxImportFileObjectCollector>();
    WNxBrowserUtil::MakeBrowserVisible(file);
    WNxBrowserUtil::MakeBrowserVisible(other);
    // The surface goes under the first collector. The second stays empty and later stands for the
    // repair of an unrelated file.
    WNxBrowserUtil::NestBrowserNode(file, surface.feature);
  });
  const auto selection = MakeSmart<VYxFeatureSelection>(surface.feature, picked->GetPath(), OgmPoint3d());
  // Only what the file brought may leave it.
  EXPECT_FALSE(selection->CanDelete());
  const Imports imports;
  // Nothing but the services has changed since the check above; they now report the surface as
  // imported.
  EXPECT_TRUE(selection->CanDelete());

  using enum ZPxSceneDoc::EEnvironment;
  part->SetCommandCtx(kSurfaceRepair, std::make_shared<Repairing>(file));
  EXPECT_TRUE(selection->CanDelete());
  // The services call each feature imported, the extrusion too. It is in no collector, however, so
  // it stays.
  EXPECT_FALSE(picked->CanDelete());
  part->SetCommandCtx(kSurfaceRepair, std::make_shared<Repairing>(other));
  EXPECT_FALSE(selection->CanDelete());
  part->SetCommandCtx(kSurfaceRepair, nullptr);
}

TEST_F(FeatureSelection, IsFoundFromItsNodeFromTheBrowserAndFromAStoredTarget) {
  const auto* const browserPath = picked->HierPath<QLxAbsPath>();
  ASSERT_TRUE(browserPath);
  EXPECT_EQ(browserPath->Entry(), part->GetEntryOf(extrusion.feature));
  const VYxFeatureSelection browsed(extrusion.feature, *browserPath, {});
  // The same outline object is found through the browser path and through the scene path.
  EXPECT_EQ(browsed.GetFeatureOutline(), picked->GetFeatureOutline());
  EXPECT_THAT(browsed.BoundingBox(), IsBox({0, 0, 0}, {10, 20, 30}));

  const VYxFeatureSelection byId(extrusion.feature->GetNodeId(), {partNode}, {});
  EXPECT_EQ(byId.Feature(), extrusion.feature);
  // An identifier that belongs to no feature gives a null feature, and the selection can still be
  // built.
  EXPECT_TRUE(VYxFeatureSelection(0xFFFF, {partNode}, {}).Feature().IsNull());

  const NZxPathedObject target = picked->OnTarget();
  EXPECT_EQ(target.Type(), 0x5005E00);
  // A stored path keeps the occurrences, not the body node that the pick went through.
  const auto again = Regenerated<VYxFeatureSelection>(*picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetFeatureOutline(), picked->GetFeatureOutline());
  // The selection built by identifier has just the part node in its path, and it equals the
  // regenerated one.
  EXPECT_TRUE(again->IsEqual(byId));
  EXPECT_FALSE(again->IsEqual(VYxFeatureSelection(ZObRef<WNxFeature>(), GJxScenePath{partNode}, {})));
  EXPECT_TRUE(picked->IsComponentOf(VYxPartSelection(partNode, {partNode})));
}

TEST_F(FeatureSelection, DrawsItsOutlineOnlyWhileItHasOneAndIsDrawing) {
  TestView view;
  view.Highlight(*picked);
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty());
  // The outline still exists here; the switch alone keeps it from being drawn.
  picked->SetDrawing(false);
  view.Highlight(*picked);
  EXPECT_TRUE(view.Calls(HWxPrimitive::kLineStrip).empty());

  // Without an outline there is nothing to draw and no box.
  VYxFeatureSelection outlineless(0xFFFF, {partNode}, {});
  view.Highlight(outlineless);
  EXPECT_TRUE(view.target.Calls().empty());
  EXPECT_TRUE(outlineless.BoundingBox().IsEmpty());
}

TEST_F(FeatureSelection, LetsGoOfTheOutlineOnceTheFeatureIsGone) {
  EXPECT_TRUE(picked->ValidateFeature());
  part.Edit([&] { ZOb::Delete(extrusion.feature); });
  // Validation notices that the feature was deleted and drops the outline. The selection itself
  // lives on, with an empty box and no target to store.
  EXPECT_FALSE(picked->ValidateFeature());
  EXPECT_FALSE(picked->GetFeatureOutline());
  EXPECT_TRUE(picked->BoundingBox().IsEmpty());
  EXPECT_TRUE(picked->OnTarget().IsNull());
}

TEST(FeatureGenerators, RebuildFeaturesOfPartsAndAssembliesOnly) {
  // Counts for how many of the given object types a generator is found in that kind of document; a
  // missing one is null.
  const auto count = [](OZxDocument::EType kind, std::initializer_list<NZx::ObjectTypeEnum> types) {
    return std::ranges::count_if(types, [&](auto type) { return NZxSelectionGenerator::Find(kind, type) != nullptr; });
  };
  EXPECT_EQ(count(OZxDocument::kPart, {0x5005A00, 0x5005E00, 0x9006900, 0x501D000}), 4);
  // Two of these four have a generator in an assembly, while a part has one for each type asked
  // for above.
  EXPECT_EQ(count(OZxDocument::kAssembly, {0x5005E00, 0x501D000, 0x5010800, 0x9006900}), 2);
  EXPECT_EQ(count(OZxDocument::kDrawing, {0x5005A00, 0x5005E00}), 0);
}

}  // namespace
