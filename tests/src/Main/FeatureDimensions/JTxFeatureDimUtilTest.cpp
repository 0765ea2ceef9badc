/*
 * Checks how the dimensions of a feature are listed, laid out and cleared, and how observers hear
 * of a suppression. A dimension starts as an info that pairs a value with a kind; it is placed by
 * anchor points and a frame, attributes are then made for the feature, and the service works out a
 * state with origin, text position and arrowheads. The geometry tests run that whole path through
 * one helper and compare the state with positions worked out by hand.
 */
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "src/Main/FeatureDimensions/FeatureEventUtil.h"
#include "src/Main/FeatureDimensions/JTxFeatureDimUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

using namespace JTxFeatureDimUtil;
using Kind = WNxFeatureDimInfo::Kind;
using testing::ElementsAre;
using testing::Pair;

struct FeatureDimensions : testing::Test {
  /// Gives the block one more dimension, in place of those it had, and lays it out.
  template <class State>
  ZObRef<State> Show(const ZObRef<WNxFeatureDimInfo>& info, std::vector<OgmPoint3d> anchors,
                     const OgmMatrix3d& frame = {}) {
    // What an earlier call left is cleared first, attributes as well as infos, because the service
    // updates the first dimension only. The info has to be placed before the attributes are made
    // from it.
    ClearDimensionAttrs(block.feature);
    infos->ClearFeatureDimInfo();
    infos->AddFeatureDimInfo(info);
    info->Place(std::move(anchors), frame);
    EXPECT_OK(CreateDimensionAttrs(infos, block.feature));
    // Empty when the service cannot lay the dimension out. The cast below also gives an empty
    // reference if the state is of another type than the one asked for.
    if (!service.UpdateFirstDimensionState(block.feature)) return nullptr;
    return ZObRef<State>::DynamicCast(block.feature->FindAttribute<KQxFeatureDimensionStateAttr>()->GetDimState());
  }
  template <class Info = WNxFeatureDimInfo>
  ZObRef<Info> NewInfo(double value, Kind kind) {
    return ZObNew<Info>(part.Segment(), part.Fragment()->New<WNxReal>(value, WNxUnitSimpleLength()), kind);
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRef<WNxFeatureDimInfoState> infos = part.Fragment()->New<WNxFeatureDimInfoState>();
  OZxFeatureDimensionsUtil& service = *GetStaticInterface<OZxFeatureDimensionsUtil>();
};

TEST_F(FeatureDimensions, AreListedInOrderAndComeAndGoWhole) {
  // With a distance and an angle, the first value becomes a linear dimension and the second an
  // angle.
  CreateChamferDimStates(block.length, block.width, WNxChamferTypeEnum::kDistanceAndAngle, infos);
  // The empty first thickness is skipped, so the shell adds two dimensions, for width and height.
  // With two from the chamfer and one from the fillet, five are listed.
  CreateShellDimStates({nullptr, block.width}, block.height, infos);
  CreateFilletDimStates({}, {{block.length}}, infos);
  std::vector<std::pair<ZObRef<WNxReal>, Kind>> listed;
  for (const auto& info : infos->GetFeatureDimInfo()) listed.emplace_back(info->GetDimenValue(), info->GetKind());
  EXPECT_THAT(listed, ElementsAre(Pair(block.length, Kind::kLinear), Pair(block.width, Kind::kAngle),
                                  Pair(block.width, Kind::kLinear), Pair(block.height, Kind::kLinear),
                                  Pair(block.length, Kind::kRadius)));

  // Counted before the attributes are made, so that the same count after clearing shows that
  // nothing made for them is left in the segment.
  const size_t objectsBefore = part.Segment().Objects().size();
  ASSERT_OK(CreateDimensionAttrs(infos, block.feature));
  ExpectSurvivesSaveAndOpen(part);
  // False because none of these infos has been given anchor points.
  EXPECT_FALSE(service.UpdateFirstDimensionState(block.feature));
  service.ClearDimensionAttrs(block.feature);
  EXPECT_EQ(part.Segment().Objects().size(), objectsBefore);

  // Clearing by feature finds the infos through this dependency, so it has to be added first.
  ASSERT_OK(infos->AddDependency(block.feature));
  service.ClearDependentDimInfo(block.feature);
  EXPECT_TRUE(infos->GetFeatureDimInfo().empty());
}

TEST_F(FeatureDimensions, ACountStandsOffItsLine) {
  const auto info = NewInfo<WNxFeatureOccDimInfo>(4, Kind::kLinearCount);
  info->SetOffsetDirection({3, 0, 7});
  // Seen from the frame shifted by 5 along x, the anchors are {0, 0, 0} and {2, 8, 0}. The
  // dimension runs along y, at right angles to the offset direction in the plane, and the text
  // lies halfway, at y = 4. The offset's z part of 7 has no effect.
  const auto state = Show<XLxLinDimState>(info, {{5, 0, 0}, {7, 8, 0}}, OgmMatrix3d::translation({5, 0, 0}));
  EXPECT_THAT(state->GetOrigin(), IsPoint({0, 0, 0}));
  EXPECT_THAT(state->GetDimDirection(), IsVector({0, 1, 0}));
  EXPECT_THAT(state->GetTextCenter(), IsPoint({2, 4, 0}));
  EXPECT_EQ(state->GetTextBox()->GetPrefixText(), u"#");
  EXPECT_EQ(state->GetTextBox()->GetDimensionValue(), 4);
}

TEST_F(FeatureDimensions, TheTextOfACircleLiesBeyondItsRim) {
  // The centre and a point of the rim, 3 apart. The radius text lies at x = 1 + 2 * 3 = 7, so it
  // goes by the anchors and not by the value 2.
  const std::vector<OgmPoint3d> anchors{{1, 1, 0}, {4, 1, 0}};
  EXPECT_THAT(Show<XLxRadDimState>(NewInfo(2, Kind::kRadius), anchors)->GetTextCenter(), IsPoint({7, 1, 0}));
  // This kind takes the radius from the points as well: 3, although the value is 2.
  EXPECT_EQ(Show<XLxRadDimState>(NewInfo(2, Kind::kRadiusByPoints), anchors)->GetArc().radius(), 3);
  EXPECT_EQ(Show<XLxRadDimState>(NewInfo<WNxFeatureLoftDimInfo>(32, Kind::kRadius), anchors)->GetArc().radius(), 2);

  const auto fit = NewInfo(6, Kind::kDiameter);
  // The fit is set on the value itself before the dimension is shown. Its first symbol is empty,
  // so g6 is what the text box gives as its first.
  fit->GetDimenValue()->AddAttribute<WNxToleranceOverrideAttr>(WNxReal::EToleranceDisplayType::kFitsLinear, u"", u"g6",
                                                               WNxExprNumeric(), WNxExprNumeric());
  const auto state = Show<XLxDiamDimState>(fit, anchors);
  // The text of a diameter lies farther out than that of a radius: x = 1 + 5 * 3 = 16.
  EXPECT_THAT(state->GetTextCenter(), IsPoint({16, 1, 0}));
  EXPECT_EQ(state->GetTextBox()->Get1stTolSymbol(), u"g6");
  EXPECT_EQ(state->GetTextBox()->GetToleranceStyle(), XLxDimBoxState::EToleranceStyleType::kFits);
}

TEST_F(FeatureDimensions, AnAngleLiesBetweenItsLegs) {
  // Two points for each leg: one runs from the corner to x = 2, the other to y = 5.
  const std::vector<OgmPoint3d> corner{{0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 5, 0}};
  const double diagonal = std::sqrt(2.0);
  const auto right = Show<XLxAngDimState>(NewInfo(kPi / 2, Kind::kAngle), corner);
  // On the bisector at a distance of 2 from the corner, which is the length of the shorter leg;
  // each coordinate is therefore the square root of 2.
  EXPECT_THAT(right->GetTextCenter(), IsPoint({diagonal, diagonal, 0}));
  EXPECT_TRUE(right->IsArrowheadsInside() && !right->IsOpposite());

  // Three quarters of a turn lie on the other side of the corner, so the text is mirrored through
  // it and the dimension is marked as opposite.
  const auto reflex = Show<XLxAngDimState>(NewInfo(3 * kPi / 2, Kind::kAngle), corner);
  EXPECT_THAT(reflex->GetTextCenter(), IsPoint({-diagonal, -diagonal, 0}));
  EXPECT_TRUE(reflex->IsOpposite() && !reflex->IsFollowingMouse());

  const auto count = Show<XLxAngDimState>(NewInfo(6, Kind::kAngularCount), corner);
  // A count lies one and a half times as far out as the angle, 3 instead of 2, and so keeps clear
  // of it.
  EXPECT_THAT(count->GetTextCenter(), IsPoint({1.5 * diagonal, 1.5 * diagonal, 0}));

  // Both legs lie on the x axis and have no single crossing point. The first anchor then serves as
  // the apex, and the arrowheads go outside.
  const auto flat = Show<XLxAngDimState>(NewInfo(0, Kind::kAngle), {{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
  EXPECT_THAT(flat->GetApex(), IsPoint({1, 0, 0}));
  EXPECT_FALSE(flat->IsArrowheadsInside());
  // Two anchors give only one leg, so no state comes out.
  EXPECT_FALSE(Show<XLxAngDimState>(NewInfo(1, Kind::kAngle), {{0, 0, 0}, {2, 0, 0}}));
}

TEST_F(FeatureDimensions, ClientsHearOfASuppressionBeforeAndAfter) {
  struct Client : ZObOneObjectObserver {
    explicit Client(ZObSubject unit) : ZObOneObjectObserver(unit, kAllEvents) {}
    bool OnEvent(const ZObEvent& event) override {
      // Notes whether the event came after the change, and the name at the front of its edit
      // context. An event of another type or one with an empty context would throw here, so the
      // client is only fit for the events fired below.
      heard.emplace_back(event.IsPost(), dynamic_cast<const WNxEntityEvent&>(event).GetEditContext().at(0).name);
      return true;
    }
    std::vector<std::pair<bool, std::u16string>> heard;
  } client(part.Component());
  // Both calls pass the same kind of event, so the client can tell them apart only by whether they
  // come before or after the change.
  FeatureEventUtil::FireXLayerPreSuppressEntityEvent(block.feature, WNxEntityEvent::Kind::kEdited, true);
  FeatureEventUtil::FireXLayerPostSuppressEntityEvent(block.feature, WNxEntityEvent::Kind::kEdited, true);
  EXPECT_THAT(client.heard, ElementsAre(Pair(false, u"Suppressed"), Pair(true, u"Suppressed")));
}

}  // namespace
