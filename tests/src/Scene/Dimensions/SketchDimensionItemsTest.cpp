/*
 * The tests build display items from sketch dimensions and check their lines, texts, picks and the
 * states they draw from. A drawn dimension gets a state attribute as it joins its sketch; Stated
 * places its text and returns that attribute, and Built makes an item for the constraint and
 * builds it at once. Tests that need an unusual state take the automatic one away with Unstated
 * and attach their own before building. A second fixture does the same for an angle in a spatial
 * sketch, where building the item settles the side and quadrant kept in the state.
 */
#include <numbers>

#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/DisplayLists/KQxSketchDimensionItems.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"
#include "tests/src/Main/Sketch/SketchedPart.h"
#include "tests/src/Scene/Dimensions/DimensionTexts.h"

namespace {

using DimType = KQxBaseDimensionStateAttr::EDimTypes;
using testing::ElementsAre;
using testing::SizeIs;

struct SketchDimensionItems : testing::Test {
  // Lengths are given in model units, so 4 is shown as 40 millimetres; angles are given in
  // radians, so pi / 2 is shown as 90 degrees.
  ZObRef<WNxReal> Value(double value) const { return part.Fragment()->New<WNxReal>(value); }
  /// The state that the drawing library keeps for the dimension, with its text at `text`.
  static ZObRef<KQxDimensionStateAttr> Stated(const ZObRef<WNxDimension2>& dimension, const OgmPoint2d& text) {
    // The text is placed first and the state is fetched afterwards. Attach hands back the state a
    // dimension already has, so no second one is made here.
    dimension->SetTextPoint(text);
    return KQxDimensionStateAttr::Attach(dimension);
  }
  /// Takes away the state that the dimension got as it joined its sketch, for one made by hand.
  template <class Constraint>
  static const ZObRef<Constraint>& Unstated(const ZObRef<Constraint>& dimension) {
    // Expects a state to be there, so it suits only the kinds that get one on joining. The
    // argument is returned by reference: a caller that passes a temporary has to copy the result
    // in the same statement, as const auto does.
    dimension->DeleteAttribute(KQxDimensionStateAttr::Of(dimension));
    EXPECT_FALSE(KQxDimensionStateAttr::Of(dimension));
    return dimension;
  }
  template <class Item, class Constraint>
  ZObRef<Item> Built(const ZObRef<Constraint>& constraint) const {
    // Whether the item turned out valid is left to the caller, since some tests want a build that
    // is refused.
    const auto item = ZObNew<Item>(part.Segment(), constraint);
    item->BuildDisplayList(nullptr);
    return item;
  }
  // Gives the first line with the ID, or null when there is none, so callers assert the result
  // before they use it.
  static ZObRef<GJxDisplayListLine> LineWithID(const GJxDisplayList& list, int32_t id) {
    for (const auto& line : list.GetItemsOfKind<GJxDisplayListLine>()) {
      if (line->GetItemID() == id) return line;
    }
    return nullptr;
  }
  /// The constraint that a pick of the item finds.
  static ZObRef<WNxConstraint> PickedAs(const GJxDisplayListItem& item) {
    // The cast of a pointer gives null for an item without a proxy as well as for one with a proxy
    // of another kind, and both count as not picked.
    const auto* proxy = dynamic_cast<const KQxDimensionModelProxy*>(item.GetModelProxy().Get());
    return proxy ? proxy->GetZObRef() : nullptr;
  }

  TestPart part;
  TestSketch sketch{part.XYPlane()};
};

TEST_F(SketchDimensionItems, AHorizontalDistanceDrawsItsLinesArrowsAndValueAllPickedAsTheDimension) {
  const auto dimension = sketch->Add<WNxDistanceDimension2>(Value(4), sketch.Point({0, 0}), sketch.Point({4, 0}));
  // The text at height 3 decides where the dimension line runs, while the measured points lie at
  // height 0.
  ASSERT_TRUE(Stated(dimension, {2, 3}));
  const auto item = Built<KQxLinearDimensionItem>(dimension);
  ASSERT_TRUE(item->IsValid());
  EXPECT_EQ(item->GetDistanceConstraint(), dimension);

  ASSERT_TRUE(LineWithID(*item, 4));
  // The line with ID 4 is the dimension line: it runs at the text's height, y = 3, from x = 0 to x
  // = 4. Those with IDs 6 and 7 start at the x of the first and the second measured point.
  EXPECT_THAT(LineWithID(*item, 4)->GetStartPt(), IsNear(OgmPoint3d(0, 3, 0)));
  EXPECT_THAT(LineWithID(*item, 4)->GetEndPt(), IsNear(OgmPoint3d(4, 3, 0)));
  ASSERT_TRUE(LineWithID(*item, 6) && LineWithID(*item, 7));
  EXPECT_NEAR(LineWithID(*item, 6)->GetStartPt().x, 0, 1e-9);
  EXPECT_NEAR(LineWithID(*item, 7)->GetStartPt().x, 4, 1e-9);
  // The item with ID 102 is a list that holds one further list for each arrowhead, here one at
  // either end of the line.
  const auto arrows = ZObRef<GJxDisplayList>::DynamicCast(item->FindItem(102));
  ASSERT_TRUE(arrows);
  EXPECT_THAT(arrows->GetItemsOfKind<GJxDisplayList>(), SizeIs(2));
  EXPECT_THAT(DimensionTexts(*item), ElementsAre(u"40"));  // In the millimetres of the document.
  EXPECT_TRUE(item->FindAttribute<GJxDepthRangePrimAttr>());

  // The item, each of its pieces and each piece of those is picked as the dimension.
  EXPECT_EQ(PickedAs(*item), dimension);
  // The proxy also has to lead back to the item itself. A cast to a reference throws when the type
  // does not fit, which fails the test.
  EXPECT_EQ(dynamic_cast<const GJxDLModelProxy&>(*item->GetModelProxy()).GetDisplayListItem(),
            ZObRef<GJxDisplayListItem>(item));
  // The walk goes two levels down, which reaches the parts of each arrowhead inside the list of
  // arrows.
  for (const auto& child : item->GetItemList()) {
    EXPECT_EQ(PickedAs(*child), dimension);
    if (const auto list = ZObRef<GJxDisplayList>::DynamicCast(child)) {
      for (const auto& grandChild : list->GetItemList()) EXPECT_EQ(PickedAs(*grandChild), dimension);
    }
  }

  // Driven, it shows its value in parentheses.
  dimension->SetDriven(true);
  // The same item is built a second time. A single text afterwards shows that the new build
  // replaces the old content and does not add to it.
  item->BuildDisplayList(nullptr);
  EXPECT_THAT(DimensionTexts(*item), ElementsAre(u"(40)"));

  // The picture is taken after the switch to driven, so it shows the value in parentheses.
  const auto node = ZObNew<GJxDisplayListNode>(part.Segment());
  node->GetDisplayList()->Add(item);
  Snapshot(*node, OgmVector3d::kZAxis).Save(SnapshotFile("sketch-linear-dimension.png"));
}

TEST_F(SketchDimensionItems, DistancesAlongAnAxisOrToALineMeasureAsTheirKindSays) {
  struct Case {
    const char* name;
    // A function and not a finished dimension, so that each dimension joins the sketch only when
    // its own case runs.
    std::function<ZObRef<WNxDimension2>()> make;
    OgmPoint2d text;
    DimType type;
    std::u16string shown;
    std::array<OgmPoint3d, 2> line;
  };
  // Along x, the points (0, 0) and (4, 2) are 4 apart, shown as 40, and the line runs at the
  // text's height, y = 5. The point (2, 5) is 5 away from a line on the x axis, shown as 50, and
  // the dimension line stands at the text's x = 6, from y = 5 down to y = 0.
  const Case cases[] = {
      {"along x", [&] { return sketch->Add<WNxDirectedDistance2>(Value(4), sketch.Point({0, 0}), sketch.Point({4, 2}),
                                                                 WNxDirectedDistance2::Axis::kX); },
       {2, 5}, DimType::kLinear, u"40", {{{0, 5, 0}, {4, 5, 0}}}},
      {"point to line", [&] { return sketch->Add<WNxDistanceDimension2>(Value(5), sketch.Point({2, 5}),
                                                                        sketch.Line({0, 0}, {4, 0})); },
       {6, 2}, DimType::kPointToLine, u"50", {{{6, 5, 0}, {6, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dimension = c.make();
    const auto attribute = Stated(dimension, c.text);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->GetDimType(), c.type);
    // The item class has to fit the constraint class. Both branches are converted to the common
    // base, since a conditional expression needs one type for its two results.
    const ZObRef<KQxBaseStateDimensionItem> item =
        dimension.IsKindOf<WNxDirectedDistance2>()
            ? ZObRef<KQxBaseStateDimensionItem>(
                  Built<KQxDirectedDimensionItem>(ZObRef<WNxDirectedDistance2>::DynamicCast(dimension)))
            : ZObRef<KQxBaseStateDimensionItem>(
                  Built<KQxLinearDimensionItem>(ZObRef<WNxDistance2>::DynamicCast(dimension)));
    EXPECT_THAT(DimensionTexts(*item), ElementsAre(c.shown));
    ASSERT_TRUE(LineWithID(*item, 4));
    EXPECT_THAT(LineWithID(*item, 4)->GetStartPt(), IsNear(c.line[0]));
    EXPECT_THAT(LineWithID(*item, 4)->GetEndPt(), IsNear(c.line[1]));
  }
}

TEST_F(SketchDimensionItems, ADiameterGetsItsCircleOrTheArcCounterClockwiseFromItsStart) {
  const auto circle = sketch.Circle({1, 1}, 2);
  const auto full = sketch->Add<WNxDiameter2>(Value(4), circle);
  ASSERT_TRUE(Stated(full, {4, 1}));
  const auto item = Built<KQxDiameterDimensionItem>(full);
  ASSERT_TRUE(item->IsValid());
  // The arc is read from the state, because building the item is what hands the circle's geometry
  // to it.
  const auto state = ZObRef<XLxDiamDimState>::DynamicCast(item->GetDimensionState());
  ASSERT_TRUE(state);
  EXPECT_THAT(state->GetArc().center(), IsNear(OgmPoint3d(1, 1, 0)));
  // An entire circle comes as an arc that sweeps a full turn, 2 pi.
  EXPECT_NEAR(state->GetArc().endAng() - state->GetArc().startAng(), 2 * std::numbers::pi, 1e-9);
  EXPECT_THAT(state->GetDimLineCenter(), IsNear(OgmPoint3d(1, 1, 0)));
  EXPECT_THAT(DimensionTexts(*item), SizeIs(1));

  // Its end a quarter turn clockwise of its start: the arc handed over sweeps the other three quarters.
  const auto arc = sketch.Arc({0, 0}, {2, 0}, {0, -2});
  const auto bounded = sketch->Add<WNxDiameter2>(Value(4), arc);
  ASSERT_TRUE(Stated(bounded, {3, 3}));
  const auto onArc = ZObRef<XLxDiamDimState>::DynamicCast(Built<KQxDiameterDimensionItem>(bounded)->GetDimensionState());
  ASSERT_TRUE(onArc);
  // The reference direction points from the centre (0, 0) to the start (2, 0). Counter-clockwise
  // from there to (0, -2) is 270 degrees, or 1.5 pi; going the short way would give a quarter
  // turn.
  EXPECT_THAT(onArc->GetArc().refVec(), IsNear(OgmVector3d(1, 0, 0)));
  EXPECT_NEAR(onArc->GetArc().endAng() - onArc->GetArc().startAng(), 1.5 * std::numbers::pi, 1e-9);
}

TEST_F(SketchDimensionItems, ARadiusIsDrawnFromItsAnchorsOnlyForItsOwnType) {
  const auto circle = sketch.Circle({0, 0}, 3);
  // The proper case comes first: a radius with its own type of state draws one text.
  const auto radius = sketch->Add<WNxRadius2>(Value(3), circle);
  ASSERT_TRUE(Stated(radius, {1, 1}));
  EXPECT_THAT(DimensionTexts(*Built<KQxRadialDimensionItem>(radius)), SizeIs(1));

  // A state of another type draws from no points, and so draws nothing, but the item is built.
  const auto other = Unstated(sketch->Add<WNxRadius2>(Value(3), circle));
  // The state itself is complete, with arrowhead and text box, so that only the type it is
  // attached with can keep it from drawing.
  const auto state = part.Fragment()->New<XLxRadDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                          part.Fragment()->New<XLxDimBoxState>());
  other->AddAttribute<KQxRadialDimensionStateAttr>(state, DimType::kDiameter);
  const auto item = Built<KQxRadialDimensionItem>(other);
  // Being valid means that the build went through, not that something was drawn.
  EXPECT_TRUE(item->IsValid());
  EXPECT_THAT(DimensionTexts(*item), SizeIs(0));
}

TEST_F(SketchDimensionItems, ItemsThatCannotBeDrawnStayInvalidAndEmpty) {
  // The lines are at right angles and the value is pi / 2, so the geometry fits the angle and only
  // the type of the state is wrong.
  const auto lines = std::pair(sketch.Line({0, 0}, {4, 0}), sketch.Line({0, 0}, {0, 4}));
  const auto angle = Unstated(sketch->Add<WNxAngle2>(Value(std::numbers::pi / 2), lines.first, lines.second));
  // An angle whose state is of a type that is not an angle's.
  angle->AddAttribute<KQxAngularDimensionStateAttr>(
      part.Fragment()->New<XLxAngDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                           part.Fragment()->New<XLxDimBoxState>()),
      DimType::kLinear);
  const auto rejected = Built<KQxAngularDimensionItem>(angle);
  EXPECT_FALSE(rejected->IsValid());
  // A refused build leaves no pieces behind in the list.
  EXPECT_EQ(rejected->Size(), 0u);

  // A diameter of a line is not drawn; one without a state is drawn as nothing; an item without its constraint is
  // never built.
  const auto ofLine = Unstated(sketch->Add<WNxDiameter2>(Value(4), lines.first));
  ofLine->AddAttribute<KQxDiameterDimensionStateAttr>(
      part.Fragment()->New<XLxDiamDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                            part.Fragment()->New<XLxDimBoxState>()),
      DimType::kDiameter);
  EXPECT_FALSE(Built<KQxDiameterDimensionItem>(ofLine)->IsValid());
  const auto unstated = Unstated(sketch->Add<WNxDiameter2>(Value(4), sketch.Circle({0, 0}, 2)));
  // In contrast to the diameter of a line, a missing state is no failure: the item is valid, but
  // has no state to give.
  const auto empty = Built<KQxDiameterDimensionItem>(unstated);
  EXPECT_TRUE(empty->IsValid());
  EXPECT_EQ(empty->GetDimensionState(), nullptr);
  // The null constraint goes through both the constructor and the build, and neither may fail on
  // it.
  EXPECT_FALSE(Built<KQxDiameterDimensionItem>(ZObRef<WNxDiameter2>())->IsValid());
}

TEST_F(SketchDimensionItems, AnAngleAtThreePointsHoldsItsApexFirstAndIsDrawnInDegrees) {
  const auto from = sketch.Point({4, 0}), apex = sketch.Point({0, 0}), to = sketch.Point({0, 4});
  const auto angle = sketch->Add<WNxAngle3Points2>(Value(std::numbers::pi / 2), from, apex, to);
  const auto attribute = Stated(angle, {2, 2});
  ASSERT_TRUE(attribute);
  // The constraint takes its points as from, apex, to, but the state numbers them from 1 with the
  // apex in front: 1 is the apex, 2 the start and 3 the end.
  EXPECT_EQ(attribute->GetIndexedGeom(1), ZObRef<WNxGeometry2>(apex));
  EXPECT_EQ(attribute->GetIndexedGeom(2), ZObRef<WNxGeometry2>(from));
  EXPECT_EQ(attribute->GetIndexedGeom(3), ZObRef<WNxGeometry2>(to));
  EXPECT_EQ(attribute->GetDimType(), DimType::kAngleThreePoints);
  const auto item = Built<KQx3PtAngularDimensionItem>(angle);
  EXPECT_TRUE(item->IsValid());
  // The value pi / 2 is converted to degrees and written with two decimals.
  EXPECT_THAT(DimensionTexts(*item), ElementsAre(u"90.00\u00B0"));

  const auto node = ZObNew<GJxDisplayListNode>(part.Segment());
  node->GetDisplayList()->Add(item);
  // The circle reaches from x = 6 to x = 10, clear of the angle, whose points go no further than x
  // = 4, so the two do not overlap in the picture.
  const auto circle = sketch.Circle({8, 2}, 2);
  const auto diameter = sketch->Add<WNxDiameter2>(Value(4), circle);
  Stated(diameter, {10, 4});
  node->GetDisplayList()->Add(Built<KQxDiameterDimensionItem>(diameter));
  Snapshot(*node, OgmVector3d::kZAxis).Save(SnapshotFile("sketch-angle-and-diameter.png"));
}

TEST_F(SketchDimensionItems, ADistanceToALineTakesTheLinesDirectionWhileOneWithoutALineKeepsItsOwn) {
  const auto toLine = sketch->Add<WNxDistanceDimension2>(Value(3), sketch.Point({1, 3}), sketch.Line({0, 0}, {3, 4}));
  ASSERT_TRUE(Stated(toLine, {5, 5}));
  const auto state = ZObRef<XLxLinDimState>::DynamicCast(Built<KQxLinearDimensionItem>(toLine)->GetDimensionState());
  ASSERT_TRUE(state);
  // The line from (0, 0) to (3, 4) is 5 long, so its unit direction is (3 / 5, 4 / 5).
  EXPECT_THAT(state->GetDimNormal(), IsNear(OgmVector3d(0.6, 0.8, 0)));

  const auto points =
      Unstated(sketch->Add<WNxDistanceDimension2>(Value(4), sketch.Point({0, 0}), sketch.Point({4, 0})));
  const auto kept = part.Fragment()->New<XLxLinDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                         part.Fragment()->New<XLxDimBoxState>());
  // Set by hand along y, while the points lie along x, so that a direction taken from the points
  // would be noticed.
  kept->SetDimNormal({0, 1, 0});
  // The type claims a line, yet the first geometry is taken out, so building finds no line to take
  // a direction from and has to leave the normal alone.
  points->AddAttribute<KQxLinearDimensionStateAttr>(kept, DimType::kLinearToLine)->ReplaceIndexedGeom(1, nullptr);
  // The item is dropped at once; what counts is whether building it changed the state that the
  // test still holds.
  Built<KQxLinearDimensionItem>(points);
  EXPECT_THAT(kept->GetDimNormal(), IsNear(OgmVector3d(0, 1, 0)));
}

TEST_F(SketchDimensionItems, ADrawnKindGetsItsStateOnceAsItJoinsItsSketch) {
  const auto a = sketch.Point({0, 0}), b = sketch.Point({0, 4});
  // This constraint is of a kind that is not drawn: it gets no state on joining, and asking for
  // one explicitly gives null too.
  const auto equal = sketch->Add<WNxEqualX2>(a, b);
  EXPECT_FALSE(KQxDimensionStateAttr::Of(equal));
  EXPECT_FALSE(KQxDimensionStateAttr::Attach(equal));
  const auto dimension = sketch->Add<WNxDistanceDimension2>(Value(4), a, b);
  const auto attribute = KQxDimensionStateAttr::Of(dimension);
  ASSERT_TRUE(attribute);
  // Attaching again returns the same attribute, so a dimension does not end up with two states.
  EXPECT_EQ(KQxDimensionStateAttr::Attach(dimension), attribute);
  EXPECT_EQ(attribute->GetIndexedGeom(1), ZObRef<WNxGeometry2>(a));
  EXPECT_EQ(attribute->GetIndexedGeom(2), ZObRef<WNxGeometry2>(b));
  // An index without geometry gives null; this distance fills only 1 and 2.
  EXPECT_EQ(attribute->GetIndexedGeom(4), nullptr);

  // The text follows the dimension's text point when that moves, and keeps its layout otherwise.
  dimension->SetTextPoint({3, 2});
  // The point (3, 2) of the sketch becomes (3, 2, 0) in the state.
  attribute->SyncWithDimension();
  EXPECT_EQ(attribute->GetDimState()->GetTextCenter(), OgmPoint3d(3, 2, 0));
  // Only the state's text is moved here. The dimension's own text point has not changed since the
  // last sync, so the next one must not put the text back to (3, 2, 0).
  attribute->GetDimState()->SetTextCenter({5, 2, 0});
  attribute->SyncWithDimension();
  EXPECT_EQ(attribute->GetDimState()->GetTextCenter(), OgmPoint3d(5, 2, 0));
}

}  // namespace

namespace {

// Angle builds an item and returns the state it drew from, because the build writes the side and
// quadrant into that state.
struct SpatialDimensionItems : SketchedPart {
  /// An angle between a line along x and one along y, of the value `degrees`, whose state starts in `quadrant`.
  ZObRef<XLxAngDimState> Angle(double degrees, int32_t quadrant) {
    // Each line gets its own point at the origin, so the two lines meet in place without sharing a
    // point.
    const auto line = [&](const OgmPoint3d& to) {
      return space->AddLine(space->Add<WNxPoint3>(OgmPoint3d()), space->Add<WNxPoint3>(to));
    };
    // Degrees become radians here: 270 gives 1.5 pi.
    const auto value = part.Fragment()->New<WNxReal>(degrees * std::numbers::pi / 180);
    const auto dimension = space->Add<WNxAngleDimension3>(value, line({4, 0, 0}), line({0, 4, 0}));
    const auto infos = part.Fragment()->New<WNxFeatureDimInfoState>();
    const auto info = ZObNew<WNxFeatureDimInfo>(part.Segment(), value, WNxFeatureDimInfo::Kind::kAngle);
    // The anchors are the two ends of the line along x, the two ends of the line along y, and a
    // fifth point at the origin where they meet.
    info->Place({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {0, 4, 0}, {0, 0, 0}});
    infos->AddFeatureDimInfo(info);
    const auto state = part.Fragment()->New<XLxAngDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                            part.Fragment()->New<XLxDimBoxState>(value));
    // The quadrant has to be set before the build, which takes it as the starting point and may
    // change it.
    state->SetQuadrant(quadrant);
    const auto attribute = dimension->AddAttribute<KQxFeatureDimensionStateAttr>(
        state, KQxBaseDimensionStateAttr::EDimTypes::kAngle, 0, infos);
    const auto item = ZObNew<KQxConstraint3DimensionItem>(part.Segment(), attribute);
    item->BuildDisplayList(nullptr);
    EXPECT_TRUE(item->IsValid());
    return state;
  }
};

TEST_F(SpatialDimensionItems, AnAngleOfASpatialSketchTakesTheSideAndQuadrantOfItsValue) {
  struct Case {
    double degrees;
    int32_t quadrant;
    bool opposite;
    int32_t settled;
  };
  // A right angle between the lines is 90 degrees between their directions, or 270 the other way round.
  for (const Case c : {Case{90, 1, false, 0}, Case{90, 3, false, 3}, Case{270, 0, true, 1}, Case{270, 2, true, 2}}) {
    SCOPED_TRACE(testing::Message() << c.degrees << " from " << c.quadrant);
    const auto state = Angle(c.degrees, c.quadrant);
    EXPECT_EQ(state->IsOpposite(), c.opposite);
    EXPECT_EQ(state->GetQuadrant(), c.settled);
  }
}

}  // namespace
