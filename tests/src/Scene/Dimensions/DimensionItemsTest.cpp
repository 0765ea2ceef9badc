/*
 * Tests the display-list items that draw dimensions: what they build, when they count as valid and
 * when they draw nothing. The fixture supplies a linear dimension state and the segment in which
 * the items are made. A test gives an item its anchor points, then either builds it directly or
 * draws it into a Recording, so that the contents of the item and the calls that reached the
 * graphics can be checked separately.
 */
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct DimensionItems : testing::Test {
  ZObRef<XLxLinDimState> NewLinearState() {
    auto state = part.Fragment()->New<XLxLinDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                     part.Fragment()->New<XLxDimBoxState>());
    // Halfway between the anchors (0, 0, 0) and (4, 0, 0) that the tests use and 3 off their line,
    // so that the extension lines have a length to draw.
    state->SetDimLineCenter({2, 3, 0});
    return state;
  }
  static size_t Lines(const GJxDisplayList& list) { return list.GetItemsOfKind<GJxDisplayListLine>().size(); }

  TestPart part;
  // Bound to the segment of part, so it must stay declared after part: members are initialised in
  // order of declaration.
  ZObSegment& segment = part.Segment();
};

TEST_F(DimensionItems, PlacementItemDrawsItsStateOnItsAnchorPoints) {
  const auto item = ZObNew<KQxPlacementDimensionItem>(segment, NewLinearState());
  item->UpdateAnchorPoints({0, 0, 0}, {4, 0, 0});
  // Setting anchor points builds nothing; the draw below does, because the item is still invalid.
  EXPECT_FALSE(item->IsValid());

  Recording recording;
  item->GJxDisplayListItem::Draw(recording.graphics);
  EXPECT_TRUE(item->IsValid());
  EXPECT_EQ(Lines(*item), 3u);  // Two extension lines and the dimension line.
  // Asserted rather than expected, since the next line dereferences the result.
  ASSERT_TRUE(item->FindAttribute<GJxDepthRangePrimAttr>());
  EXPECT_EQ(item->FindAttribute<GJxDepthRangePrimAttr>()->GetDepthRange(), (HWxDepthRange{0.0, 0.1}));
  EXPECT_THAT(recording.Calls(HWxPrimitive::kText), SizeIs(1));

  // Rebuilt, it neither adds to its items nor stacks another depth range.
  item->BuildDisplayList(nullptr);
  EXPECT_EQ(Lines(*item), 3u);
  EXPECT_THAT(item->GetAttributes()->GetAttrs(), SizeIs(1));
}

TEST_F(DimensionItems, AnchorPointsAreAppendedInPairsOrReplacedWhole) {
  auto& item = *ZObNew<KQxPlacementDimensionItem>(segment);
  item.UpdateAnchorPoints({0, 0, 0}, {1, 0, 0});
  item.UpdateAnchorPoints({2, 0, 0}, {3, 0, 0});
  EXPECT_THAT(item.GetAnchorPoints(), SizeIs(4));
  EXPECT_EQ(item.GetAnchorPoints()[2], OgmPoint3d(2, 0, 0));
  // The vector overload drops the four points held and takes its own as they are, here one point
  // and not a pair.
  item.UpdateAnchorPoints(std::vector<OgmPoint3d>{{5, 0, 0}});
  EXPECT_THAT(item.GetAnchorPoints(), ElementsAre(OgmPoint3d(5, 0, 0)));
}

TEST_F(DimensionItems, ItemsWithoutAStateOrValueAreValidAndEmpty) {
  const auto placement = ZObNew<KQxPlacementDimensionItem>(segment);
  placement->UpdateAnchorPoints({0, 0, 0}, {4, 0, 0});
  placement->BuildDisplayList(nullptr);
  // Valid means built, not filled: an item with nothing to show must not stay marked as out of
  // date.
  EXPECT_TRUE(placement->IsValid());
  EXPECT_EQ(placement->Size(), 0u);

  // A feature dimension whose entry has no parameter.
  const auto infos = part.Fragment()->New<WNxFeatureDimInfoState>();
  infos->AddFeatureDimInfo(ZObNew<WNxFeatureDimInfo>(part.Segment()));
  // Here a state is present, so the empty result comes from the missing value alone.
  const auto attribute = part.Body()->AddAttribute<KQxFeatureDimensionStateAttr>(
      NewLinearState(), KQxBaseDimensionStateAttr::EDimTypes::kLinear, 0, infos);
  const auto feature = ZObNew<KQxFeatureDimensionItem>(segment, attribute);
  feature->BuildDisplayList(nullptr);
  EXPECT_TRUE(feature->IsValid());
  EXPECT_EQ(feature->Size(), 0u);
  EXPECT_EQ(ZObNew<KQxFeatureDimensionItem>(segment)->GetDimensionState(), nullptr);
}

TEST_F(DimensionItems, ShadowPassLeavesDimensionsOutUnlessTheyCastShadows) {
  // Only a shadow pass with dimension shadows off leaves the item out; outside that pass the
  // option makes no difference.
  struct Case {
    bool dimensionShadows;
    bool shadowPass;
    bool drawn;
  };
  GJxDisplayPreferences& preferences = GJxDisplayPreferences::GetDisplayPreferences();
  // The preferences outlive the test, so the option is put back at the end. The loop uses EXPECT,
  // which does not leave the test, so a failed check cannot skip that.
  const bool kept = preferences.GetShadowOption(GJxDisplayPreferences::kDimensionShadow);
  for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "shadows " << c.dimensionShadows << " pass " << c.shadowPass);
    preferences.SetShadowOption(GJxDisplayPreferences::kDimensionShadow, c.dimensionShadows);
    const auto item = ZObNew<KQxPlacementDimensionItem>(segment, NewLinearState());
    item->UpdateAnchorPoints({0, 0, 0}, {4, 0, 0});
    Recording recording;
    recording.graphics.SetRenderStyle(GJxRenderStyle::kShadowPass, c.shadowPass);
    item->GJxDisplayListItem::Draw(recording.graphics);
    // An item left out of the pass is not even built, so it stays invalid. This needs a new item
    // for each case.
    EXPECT_EQ(item->IsValid(), c.drawn);
    EXPECT_EQ(recording.Calls(HWxPrimitive::kLines).empty(), !c.drawn);
  }
  preferences.SetShadowOption(GJxDisplayPreferences::kDimensionShadow, kept);
}

TEST_F(DimensionItems, SwitchedOffDimensionIsNotDrawn) {
  const auto item = ZObNew<KQxPlacementDimensionItem>(segment, NewLinearState());
  item->UpdateAnchorPoints({0, 0, 0}, {4, 0, 0});
  // Built beforehand, so that the empty recording is due to the switch and not to missing
  // contents.
  item->BuildDisplayList(nullptr);
  item->SetDrawDimension(false);
  Recording recording;
  item->GJxDisplayListItem::Draw(recording.graphics);
  EXPECT_THAT(recording.Calls(), IsEmpty());

  // Switching the dimensions of a list back on.
  const auto list = ZObNew<GJxDisplayList>(segment);
  list->Add(item);
  // A null list must be tolerated.
  SetDrawDimensionForAllItems(nullptr);
  SetDrawDimensionForAllItems(list);
  EXPECT_TRUE(item->GetDrawDimension());
}

}  // namespace
