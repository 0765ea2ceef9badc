#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxEntry.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/ZJxAssemblyFeatureOutline.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/Assemblies/KQxAssemblyFeatureSelection.h"
#include "src/Scene/Selections/Assemblies/KQxCachedAssemblyFeatureSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"

namespace {

/// An assembly feature of any kind number.
class NumberedFeature : public WNxAssemblyFeature {
  ZOB_CLASS(NumberedFeature, WNxAssemblyFeature);

 public:
  NumberedFeature(ZObRef<WNxFragment> fragment, uint32_t kind) : WNxAssemblyFeature(fragment), m_kind(kind) {}
  uint32_t GetFeatureType() const override { return m_kind; }

 private:
  NumberedFeature() = default;
  uint32_t m_kind = 0;
};
ZOB_DEFINE_TRANSIENT(NumberedFeature);

/// The block placed at the origin, and a hole of diameter 4 drilled through it at (5, 10).
struct AssemblyFeatureSelection : testing::Test {
  ZObRef<WNxBodyModifyingFeature> Drill(const HBxGUID& kind) const {
    ZObRef<WNxBodyModifyingFeature> cut;
    assembly.Edit([&] {
      const auto fragment = assembly.Fragment();
      const auto primitive =
          fragment->New<WNxFeature>(kind, WNxFeature::Operation::kJoin, OgmMatrix3d::translation({5, 10, -5}));
      EXPECT_OK(primitive->SetState(1, fragment->New<WNxReal>(4.0)));
      EXPECT_OK(primitive->SetState(2, fragment->New<WNxReal>(40.0)));
      cut = fragment->New<WNxBodyModifyingFeature>(primitive);
      cut->AddParticipant({instance});
    });
    return cut;
  }
  QLxAbsPath BrowserPathOf(const ZObRef<WNxNode>& node) const {
    return assembly->GetBrowserMgr()->GetRoot().Child(assembly->GetEntryOf(node));
  }
  std::u16string Label() const { return hole->GetBrowserLabel(); }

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
  EXPECT_TRUE(outlineless.BoundingBox().IsEmpty());
  EXPECT_FALSE(outlineless.CanDelete());
  EXPECT_FALSE(outlineless.CanRename());
  EXPECT_TRUE(outlineless.OnTarget().IsNull());
}

TEST_F(AssemblyFeatureSelection, OnlyNumberedKindsGetASelectionAndOnlyTheActiveAssemblyChangesThem) {
  const auto cylinder = Drill(WNxCylinderPrimitive::g_guid);
  EXPECT_EQ(cylinder->GetFeatureType(), 0u);
  EXPECT_FALSE(KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(cylinder, BrowserPathOf(cylinder)));
  EXPECT_FALSE(KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(cylinder, GJxScenePath()));
  EXPECT_FALSE(
      KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(ZObRef<WNxAssemblyFeature>(), GJxScenePath()));

  const auto picked = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(hole, BrowserPathOf(hole));
  ASSERT_TRUE(picked);
  QHxUtil::GetDocManager().SetActiveDocument(part);
  EXPECT_FALSE(picked->CanDelete());
  EXPECT_FALSE(picked->CanRename());
}

TEST_F(AssemblyFeatureSelection, EachKindNumberGetsItsClassAndTheBrowserNoneForMidSurfacesAndFaceOffsets) {
  const struct {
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
    const auto fromScene = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(feature, GJxScenePath());
    const auto fromBrowser = KQxAssemblyFeatureSelection::ConstructAssemblyFeatureSelection(feature, QLxAbsPath());
    EXPECT_EQ(fromScene ? fromScene->GetSelectionType() : 0, test.fromScene) << test.kind;
    EXPECT_EQ(fromBrowser ? fromBrowser->GetSelectionType() : 0, test.fromBrowser) << test.kind;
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
  EXPECT_FALSE(folder.IsEqual(KQxAssemblyFeaturePatternFolderSelection(path.Parent())));
  EXPECT_FALSE(folder.IsComponentOf(folder));
}

TEST(AssemblyFeatureGenerators, RebuildEveryKindInAssemblies) {
  for (const NZx::ObjectTypeEnum type :
       {0x5005A00, 0x5005C00, 0x5006000, 0x5006400, 0x5006600, 0x5006A00, 0x5006C00, 0x5006E00, 0x5007600, 0x5007800,
        0x5013F00, 0x5017700, 0x501FC00, 0x6002500, 0x6002600}) {
    EXPECT_TRUE(NZxSelectionGenerator::Find(OZxDocument::kAssembly, type)) << std::hex << type;
  }
  // A target whose object is no assembly feature gives nothing.
  EXPECT_FALSE(KQxAssemblyFeatureSelection::GenerateFromTarget(NZxPathedObject()));
}

}  // namespace

namespace {

TEST_F(AssemblyFeatureSelection, ACachedHoleLiesAtTheOccurrenceItCutsAndFindsItsRealPathThere) {
  ShowLightWeight(*assembly.Doc());
  const KQxCachedAssemblyFeatureHoleSelection cached(hole, BrowserPathOf(hole));
  EXPECT_TRUE(cached.IsKindOf(553) && cached.IsKindOf(531) && cached.IsKindOf(540));
  EXPECT_EQ(ToUtf8(cached.GetTypeName()), "Assembly Hole");
  EXPECT_TRUE(cached.SupportsAddParticipant());
  const KQxAssemblyFeatureChamferSelection chamfer(hole, BrowserPathOf(hole));
  EXPECT_TRUE(chamfer.IsKindOf(526) && chamfer.IsKindOf(540));
  EXPECT_FALSE(chamfer.IsKindOf(549));
  EXPECT_EQ(KQxAssemblyFeatureMidSurfaceSelection(hole, BrowserPathOf(hole)).GetTypeName(), u"Assembly Feature");

  // Assembly, cached scene root, root component, the instance and the part that it places.
  const GJxScenePath& selected = cached.GetSelectedPath();
  ASSERT_EQ(selected.Size(), 5u);
  EXPECT_TRUE(KQxPathUtil::IsCachePath(selected));
  EXPECT_EQ(selected.Root(), assembly->GetSceneRoot());
  const GJxScenePath& real = cached.GetPath();
  ASSERT_EQ(real.Size(), 3u);
  EXPECT_EQ(real[1], SceneOf<GJxSceneNode>(instance));
  EXPECT_EQ(cached.HierPath<GJxScenePath>(), &real);
  ASSERT_TRUE(cached.HierPath<QLxAbsPath>());
  EXPECT_EQ(*cached.HierPath<QLxAbsPath>(), BrowserPathOf(hole));
  EXPECT_FALSE(cached.GetHierPath(typeid(WNxOccurrencePath)));
}

TEST_F(AssemblyFeatureSelection, ACachedHoleOfASubassemblyIsDrawnWhereTheCachedSceneShowsThatSubassembly) {
  TestAssembly top{u"Top"};
  const auto sub = top.Place(assembly.Doc(), {0, 70, 0});
  ShowLightWeight(*top.Doc());
  const QLxAbsPath browserPath =
      top->GetBrowserMgr()->GetRoot().Child(top->GetEntryOf(sub)).Child(assembly->GetEntryOf(hole));
  KQxCachedAssemblyFeatureHoleSelection cached(hole, browserPath);
  ASSERT_TRUE(KQxPathUtil::IsCachePath(cached.GetSelectedPath()));
  ASSERT_TRUE(cached.GetOutline());

  TestView view;
  view.Highlight(cached);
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
  EXPECT_TRUE(cached.GetSelectedPath().IsEmpty());
  EXPECT_FALSE(cached.HierPath<GJxScenePath>());
}

}  // namespace
