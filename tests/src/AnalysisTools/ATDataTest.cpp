/*
 * Tests what KQxATData takes from its document: the facet length, the units and the faces to
 * analyse. Initialize binds the data to the document, and DefaultSetting, called after it, decides
 * between all faces and what was picked beforehand. InEnvironment installs a command context that
 * changes where faces and bodies are taken from. KQxATCommon::GetBodies is tested directly, with
 * the same part inside and outside such an environment.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/AnalysisTools/KQxATCommon.h"
#include "src/AnalysisTools/KQxATData.h"
#include "src/Scene/Imported/YBxGroupSelections.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

/// The data of an analysis of the whole part, as a kind that sets nothing of its own.
class TestData : public KQxATData {
 public:
  ATTYPE GetATType() const override { return Zebra; }
};

using Environment = ZPxSceneDoc::EEnvironment;

/// An environment in use for as long as the scope lasts.
class InEnvironment {
 public:
  InEnvironment(ZPxSceneDoc* doc, Environment environment, std::shared_ptr<KQxCommandCtx> context)
      : m_doc(doc), m_environment(environment) {
    doc->SetCommandCtx(environment, std::move(context));
  }
  // Clears the context instead of restoring an earlier one, so two of these for the same
  // environment must not be nested. The document must outlive this object.
  ~InEnvironment() { m_doc->SetCommandCtx(m_environment, nullptr); }

 private:
  ZPxSceneDoc* m_doc;
  Environment m_environment;
};

OQxBODY Box(double z, double size = 10) {
  OQxBODY box;
  EXPECT_OK(oqx::create_block(OgmMatrix3d::translation({0, 0, z}), {size, size, size}, QFxFeatureId(99), box));
  return box;
}

TEST(ATData, SurfaceQualityIsAFacetLengthBetweenOneAndAHundredth) {
  TestData data;
  // The length is 0.01 to the power of quality / 100, so 50 gives 0.1 and 25 gives about 0.316.
  const struct {
    int quality;
    double facet;
  } table[] = {{0, 1.0}, {50, 0.1}, {100, 0.01}, {25, std::pow(0.01, 0.25)}};
  for (const auto& row : table) {
    data.SetMaxFacetLength(row.quality);
    EXPECT_NEAR(data.GetMaxFacetLength(), row.facet, 1e-12) << row.quality;
    // Read back it is truncated, so that it may come out one lower.
    EXPECT_GE(data.GetFacetLength(), row.quality - 1) << row.quality;
    EXPECT_LE(data.GetFacetLength(), row.quality) << row.quality;
  }
}

TEST(ATData, BindsToItsDocument) {
  TestPart part;
  part.AddBlock();
  TestData data;
  EXPECT_FALSE(data.Initialize(nullptr));
  ASSERT_TRUE(data.Initialize(part));
  EXPECT_EQ(data.GetDocument(), part.Doc());
  EXPECT_EQ(data.GetComponent(), part->GetComponent());
  EXPECT_EQ(data.GetFragment(), part.Part()->GetFragment());
  EXPECT_EQ(data.GetPartNode(), part->GetSceneRoot());
  EXPECT_EQ(ZObRefBase(data.GetEditPath().Top()), ZObRefBase(part->GetSceneRoot()));
  EXPECT_EQ(data.GetAngleUnit(), part->GetUnitMgr()->CurrentUnitSystem().InstanceAngle());
  EXPECT_EQ(data.GetLengthUnit(), part->GetUnitMgr()->CurrentUnitSystem().InstanceLength());
  EXPECT_EQ(data.GetUnitlessUnit(), WNxUnitComplex(WNxUnitConstant()));
  EXPECT_FALSE(data.IsTSpline());
}

// The document keeps the quality last chosen, undoably and with its file; each new analysis starts from it.
TEST(ATData, StartsWithTheFacetLengthThatTheDocumentKeeps) {
  TestPart part;
  part.AddBlock();
  // Uses a new object each time, so that the value can come only from the document.
  const auto facetOfNewData = [&] {
    TestData data;
    EXPECT_TRUE(data.Initialize(part));
    return data.GetMaxFacetLength();
  };
  const double initial = facetOfNewData();
  EXPECT_DOUBLE_EQ(initial, part->GetModelingSettings()->GetMaxFacetLength());
  // The starting value lies strictly between the ends of the quality scale, 1.0 at 0 and 0.01 at
  // 100.
  EXPECT_GT(initial, 0.01);
  EXPECT_LT(initial, 1.0);

  part.Edit([&] { part->GetModelingSettings()->SetMaxFacetLength(0.05); });
  EXPECT_DOUBLE_EQ(facetOfNewData(), 0.05);
  // Edit makes the change one undoable step, so a single Undo brings the first value back.
  TestDocument::Undo();
  EXPECT_DOUBLE_EQ(facetOfNewData(), initial);
  TestDocument::Redo();
  EXPECT_DOUBLE_EQ(facetOfNewData(), 0.05);
  part.Reopen();
  EXPECT_DOUBLE_EQ(facetOfNewData(), 0.05);
}

TEST(ATData, ByDefaultTakesTheFacesOfAllBodiesUnlessFacesArePicked) {
  TestPart part;
  const auto block = part.AddBlock();
  OQxBODY box;
  ASSERT_OK(oqx::create_block(OgmMatrix3d::translation({0, 0, 50}), {10, 10, 10}, QFxFeatureId(99), box));
  // A sheet of one face, which with the six of the block makes seven; the box itself is not added
  // to the part.
  const auto surface = part.AddBase(oqx::make_sheet_from_face(oqx::get_all_faces(box).front()));
  ASSERT_EQ(QHxDocUtil::GetActiveDocument(), part.Doc());

  TestData whole;
  ASSERT_TRUE(whole.Initialize(part));
  EXPECT_TRUE(whole.DefaultSetting(part));
  EXPECT_EQ(whole.GetFaces().size(), 7u);

  part->GetPreSelectionSet().SetSelections({Select(part, block.Top())});
  TestData faces;
  // With a face picked, DefaultSetting clears the part flag, which is set first so that the change
  // shows. It does not put the picked face in GetFaces.
  faces.SetPart(true);
  ASSERT_TRUE(faces.Initialize(part));
  EXPECT_TRUE(faces.DefaultSetting(part));
  EXPECT_FALSE(faces.IsPart());
  EXPECT_TRUE(faces.GetFaces().empty());

  // The surface feature is found by its body; a solid body adds none.
  faces.AddFeatures(part, {surface.Body()->GetModelerBody(), block.Body()->GetModelerBody(), OQxBODY()});
  // The null body is passed over as well.
  EXPECT_EQ(faces.GetFeatures(), ZObRefVect<WNxFeature>{surface.feature});
}

TEST(ATData, InTheConstructionEnvironmentTakesAllImportedFacesUnlessAGroupIsPicked) {
  // A running command as far as the analysis asks: it is enabled and names the instance node of
  // the imported geometry.
  struct Constructing : KQxCommandCtx {
    bool IsEnabled() const override { return true; }
    ZObRef<YBxInstanceNode> GetInstanceNode() const override { return instance; }
    ZObRef<YBxInstanceNode> instance;
  };
  TestPart part;
  part.AddBlock();
  ZObRef<JQxCollector> all, group;
  part.Edit([&] {
    all = part.Fragment()->New<JQxCollector>(u"Construction");
    // The group hangs below the other collector, so taking all faces has to go down into it.
    group = part.Fragment()->New<JQxCollector>(u"Group1", all);
    all->AddBody(oqx::make_sheet_from_face(oqx::get_all_faces(Box(50)).front()));
    group->AddBody(Box(80));
  });
  // Brings the scene up to date, as the instance node is looked up in it next.
  part.Update();
  auto context = std::make_shared<Constructing>();
  context->instance = GJxSceneTagMap::Get().GetScene<YBxInstanceNode>(all);
  ASSERT_TRUE(context->instance);
  const InEnvironment constructing(part, Environment::kConstruction, context);

  // The part's own block is no imported geometry: the sheet and the box give seven faces.
  TestData whole;
  whole.SetPart(true);
  ASSERT_TRUE(whole.Initialize(part));
  EXPECT_TRUE(whole.DefaultSetting(part));
  EXPECT_TRUE(whole.IsPart());
  EXPECT_EQ(whole.GetFaces().size(), 7u);

  // Selecting the group within the instance counts as a pick, so the part flag is cleared as it is
  // for a picked face.
  part->GetPreSelectionSet().SetSelections({MakeSmart<YBxBucketSelection>(QLxAbsPath(), context->instance, group)});
  TestData picked;
  picked.SetPart(true);
  ASSERT_TRUE(picked.Initialize(part));
  EXPECT_TRUE(picked.DefaultSetting(part));
  EXPECT_FALSE(picked.IsPart());
  EXPECT_TRUE(picked.GetFaces().empty());

  // The environment shares this context object, so the change takes effect at once. Without an
  // instance node the result is an empty list, not a failure.
  context->instance = nullptr;
  EXPECT_TRUE(KQxATCommon::GetCEAllFaces(part).empty());
  EXPECT_FALSE(IsCollectorSelection(nullptr));
}

TEST(ATData, UnderSurfaceRepairTakesTheBodiesOfTheRepairedFileShownOrNot) {
  struct Repairing : KQxCommandCtx {
    bool IsEnabled() const override { return true; }
    ZObRef<WNxImportFileObjectCollector> GetIFOCollector() const override { return repaired; }
    ZObRef<WNxImportFileObjectCollector> repaired;
  };
  TestPart part;
  const TestBlock block = part.AddBlock();
  const TestFeature solid = part.AddBase(Box(50));
  const TestFeature surface = part.AddBase(oqx::make_sheet_from_face(oqx::get_all_faces(Box(80)).front()));
  auto context = std::make_shared<Repairing>();
  part.Edit([&] {
    context->repaired = part.Fragment()->New<WNxImportFileObjectCollector>();
    const auto collector = part.Fragment()->New<WNxBaseSolidCollector>();
    WNxBrowserUtil::MakeBrowserVisible(context->repaired);
    WNxBrowserUtil::MakeBrowserVisible(collector);
    // The solid sits one level deeper than the surface, under a collector of its own, so
    // GetBaseFeatures has to search below the first level.
    WNxBrowserUtil::NestBrowserNode(context->repaired, collector);
    WNxBrowserUtil::NestBrowserNode(collector, solid.feature);
    WNxBrowserUtil::NestBrowserNode(context->repaired, surface.feature);
  });
  EXPECT_THAT(context->repaired->GetBaseFeatures(), testing::UnorderedElementsAre(solid.feature, surface.feature));
  const auto solidNode = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(solid.Body());
  ASSERT_TRUE(solidNode);
  // Hidden so that the two calls below differ: outside the repair the solid is left out, during it
  // the solid is taken.
  part.Edit([&] { EXPECT_TRUE(solidNode->SetInvisible(nullptr, true)); });

  std::vector<OQxBODY> first, second;
  // Solid bodies go to the first list and surfaces to the second.
  KQxATCommon::GetBodies(part, &first, &second, true, true);
  EXPECT_EQ(first, std::vector<OQxBODY>{block.Body()->GetModelerBody()});
  EXPECT_EQ(second, std::vector<OQxBODY>{surface.Body()->GetModelerBody()});
  {
    const InEnvironment repairing(part, Environment::kSurfaceRepair, context);
    // The lists still hold the earlier bodies, so the call has to replace them, not append to
    // them.
    KQxATCommon::GetBodies(part, &first, &second, true, true);
  }
  // The block outside the file is left out, the hidden solid is not.
  EXPECT_EQ(first, std::vector<OQxBODY>{solid.Body()->GetModelerBody()});
  EXPECT_EQ(second, std::vector<OQxBODY>{surface.Body()->GetModelerBody()});
}

}  // namespace
