// Work points at the centres of loops, chains of edges, spheres and tori.

#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointRequests.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"

namespace {

/// Sets what commands take, for the life of a test.
struct SelectModes {
  SelectModes(bool loops, bool chains) {
    preferences.SetLoopSelectModeCommands(loops);
    preferences.SetChainSelectModeCommands(chains);
  }
  ~SelectModes() {
    preferences.SetLoopSelectModeCommands(true);
    preferences.SetChainSelectModeCommands(true);
  }

  ZPxPartPreferences& preferences = ZPxPartPreferences::GetPartPreferences();
};

class CenterPoint : public testing::Test {
 protected:
  SmartPtr<ZPxSelection> LoopOf(const OQxFACE& face) const {
    return MakeSmart<VYxLoopSelection>(PickOf(part, face), oqx::get_all_loops(face).front());
  }
  SmartPtr<ZPxSelection> Edge(const OgmPoint3d& at) const { return Select(part, part.EdgeAt(at)); }

  TestPart part;
  TestBlock block = part.AddBlock();
  LoopCenterPointReqBuilder ofLoop;
};

TEST_F(CenterPoint, ALoopOfTheTopFaceGivesItsCentre) {
  const auto loop = LoopOf(block.Top());
  EXPECT_EQ(Judge(ofLoop, {loop, LoopOf(block.Bottom())}), (Verdicts{kComplete, kUnusable}));
  EXPECT_EQ(*ofLoop.BuildRep(ZPxSelectionSet({loop})), OgmPosition3d({5, 10, 30}));

  const auto point = Build<WNxPoint3>(part, ofLoop, {loop});
  EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, 30));
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, 40));
}

TEST_F(CenterPoint, AChainGrowsByEdgesThatTouchIt) {
  const SelectModes chains(false, true);
  const auto front = Edge({5, 0, 30});
  EXPECT_EQ(Judge(ofLoop, {front, Edge({10, 10, 30}), Edge({0, 0, 15}), Edge({5, 20, 0}), front, Edge({5, 20, 30})}),
            (Verdicts{kComplete, kComplete, kComplete, kUnusable, kUnusable, kComplete}));

  // A single straight edge starts at its middle; the chain of the four top edges at the middle of the face.
  EXPECT_EQ(*ofLoop.BuildRep(ZPxSelectionSet({front})), OgmPosition3d({5, 0, 30}));
  const auto point = Build<WNxPoint3>(part, ofLoop, {front, Edge({10, 10, 30}), Edge({5, 20, 30}), Edge({0, 10, 30})});
  EXPECT_THAT(point->GetPoint(), IsPoint(5, 10, 30));
  part.SetParameter(block.length, u"20 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 10, 30));
}

TEST_F(CenterPoint, WithoutChainsAStraightEdgeOfThePartIsRefused) {
  const SelectModes loopsOnly(true, false);
  EXPECT_EQ(Judge(ofLoop, {Edge({5, 0, 30}), LoopOf(block.Top())}), (Verdicts{kUnusable, kComplete}));
}

TEST_F(CenterPoint, ALoopRequestWithoutGeometryIsRefused) {
  ExpectRefused(part, LoopCenterPointReq(), kOperationFailed);
}

}  // namespace
