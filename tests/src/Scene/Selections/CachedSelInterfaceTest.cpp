/*
 * Checks how a pick in a light-weight scene leads back to the real scene: to the path, body node
 * and document behind it, to an object that can be stored and rebuilt, to facts about the body,
 * and to a snap point on the edge. The fixture finds the real path first; PickAt then goes
 * light-weight and makes a cached pick from that path.
 */
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Selection/OQxNZxCachedObject.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Utility/HBxScope.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/KQxSelInfoCollector.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"

namespace {

// The using lines make these three members callable from the tests.
struct Probe : KQxCachedSelInterface {
  explicit Probe(KQxCachedPick pick) : KQxCachedSelInterface(std::move(pick)) {}
  using KQxCachedSelInterface::Draw;
  using KQxCachedSelInterface::GetBodyDocument;
  using KQxCachedSelInterface::GetCachedPathedObject;
};

/// A selection in a light-weight scene that has nothing else to go by.
struct CachedPick : KQxMeasureableSelection, KQxCachedSelInterface {
  // The measureable base gets an empty path and point, and BoundingBox is empty too, so the body
  // facts have to come from the cached pick.
  explicit CachedPick(KQxCachedPick pick) : KQxMeasureableSelection({}, {}), KQxCachedSelInterface(std::move(pick)) {}
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }
};

struct CachedSelInterface : testing::Test {
  /// A pick of the edge at `point`, which is in the space of the part.
  KQxCachedPick PickAt(const OgmPoint3d& point) {
    ShowLightWeight(*assembly.Doc());
    return CachedPickOf(realPath, edge, point, -OgmVector3d::kZAxis);
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> first = assembly.Place(part), second = assembly.Place(part, {100, 0, 0});
  OQxEDGE edge = part.EdgeAt({5, 0, 30});
  // Declared last because it needs the edge and the second occurrence, and found before PickAt
  // switches the scene.
  GJxScenePath realPath = PickOf(assembly, edge, {second}).path;
};

TEST_F(CachedSelInterface, FindsTheRealThingsBehindAPick) {
  const Probe probe(PickAt({2, 0, 30}));
  EXPECT_EQ(probe.GetRealPath(), realPath);
  EXPECT_EQ(probe.GetBodyNode(), SceneOf<VYxBodyNode>(part.Body()));
  EXPECT_EQ(probe.GetBodyDocument(), part.Doc());
  EXPECT_TRUE(probe.IsGeomPointEqual(Probe(PickAt({2.05, 0, 30}))));
  // Points 0.05 apart count as equal and points 0.2 apart do not.
  EXPECT_FALSE(probe.IsGeomPointEqual(Probe(PickAt({2.2, 0, 30}))));

  TestView view;
  probe.Draw(view.context, true);
  // The edge runs from x=0 to 10 in the part; the second occurrence shifts it to 100 to 110.
  EXPECT_THAT(view.target.Bounds(), IsBox({100, 0, 30}, {110, 0, 30}));
}

TEST_F(CachedSelInterface, StoresATargetThatTheRealSceneRebuilds) {
  const Probe probe(PickAt({2, 0, 30}));
  const OQxDualCurrency passive(OQxEntityType::kEdge, probe.GetRenderItem().ObjectId());
  const auto rebuilt = HBxSelection::Generate(probe.GetCachedPathedObject(passive).value());
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(Select(assembly, edge, {second})->IsEqual(*SelectionCast<ZPxSelection>(rebuilt)));

  const HBxScopedValue translating(NZxQuickSelectionSupport::TranslateQuickSelections(), true);
  EXPECT_FALSE(probe.GetCachedPathedObject(passive));
}

TEST_F(CachedSelInterface, TellsOfTheBodyThatWasPicked) {
  // The pick is a temporary that dies with this statement, so GetInfo has to be called within it.
  const auto info = KQxSelBodyInfoCollector::Create(CachedPick(PickAt({2, 0, 30})))->GetInfo();
  EXPECT_THAT(info.box, IsBox({0, 0, 0}, {10, 20, 30}));
  EXPECT_EQ(info.type, WNxBody::Type::kSolid);
  EXPECT_FALSE(info.isMultiBody);
}

TEST_F(CachedSelInterface, SnapsToTheNearestOfTheEndsAndTheMiddle) {
  const GJxCachedRenderItem item = PickAt({2, 0, 30}).item;
  // Candidates lie at 0, 5 and 10. From 2 the start is 2 away and the middle 3; from 3 it is the
  // reverse; from 8 the end is 2 away and the middle 3.
  for (const auto& [picked, snapped] : {std::pair(2., 0.), {3., 5.}, {8., 10.}}) {
    const auto snap = KQxCachedSelInterface::ApproxPoint(item, {picked, 0, 30});
    EXPECT_THAT(snap.value().point, IsPoint(snapped, 0, 30));
    EXPECT_EQ(snap->atMiddle, snapped == 5);
  }

  // A circle is closed, and is more than a point.
  part.AddHole();
  // PickAt reads this member, so the next pick is of the circle.
  edge = part.EdgeAt({7, 10, 30});
  ASSERT_TRUE(oqx::is_CircularEdge(edge));
  EXPECT_FALSE(KQxCachedSelInterface::ApproxPoint(PickAt({7, 10, 30}).item, {7, 10, 30}));
}

}  // namespace
