/*
 * Builds sketch display lists and reads them back: curve and point items, bars of constraint
 * glyphs, coincident dots with tooltips, and glyphs for remaining freedoms. The base fixture adds
 * the sketch's graphics under the scene root and gives tests the node and its list. Most tests set
 * flags, state attributes or preferences first, call a builder on that list, then check
 * transforms, attributes and model proxies. The freedom tests work through the node instead:
 * invalidating it drives a second node that holds the freedom glyphs. Two tests go further, to
 * pixels or recorded draw calls.
 */
#include <numbers>

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Graphics/GJxTextureStyleManager.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/GJxConstraintBarDL.h"
#include "host/Scene/Sketches/KQxGeoConstraintModelProxy.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Scene/Sketches/K3xDisplayListBuilder.h"
#include "src/Scene/Sketches/KQxConstraintGlyphState.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"
#include "src/Scene/Sketches/KVxShowDOFDLUtil.h"
#include "tests/Support/Snapshot.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using namespace KQxDisplayListBuilder;
using testing::Pointee;

// Used for the sort-key angles. Places go through IsNear3, which has its own, coarser bound.
constexpr double kTolerance = 1e-9;

struct SketchDisplay : SketchedPart {
  /// Shows the constraint in its geometries' bars.
  template <class Constraint, class... Operands>
  ZObRef<Constraint> Shown(Operands... operands) const {
    const auto constraint = sketch->Add<Constraint>(operands...);
    // The flag is set here and not by Add, so a test that calls sketch->Add directly gets a
    // constraint that this helper has not marked as shown.
    constraint->SetFlag(WNxConstraint2::kGlyphShownFlag);
    return constraint;
  }

  /// The places of the cells of a bar in its own coordinates, and the proxies of their glyphs.
  static std::vector<OgmPoint3d> CellPlaces(const GJxDisplayList& bar) {
    std::vector<OgmPoint3d> places;
    // The transform is dereferenced unchecked, so a bar handed to this helper must have one on
    // each cell.
    for (const auto& cell : bar.GetItemsOfKind<GJxDisplayList>()) places.push_back(cell->GetTransform()->origin());
    return places;
  }
  // Meshes come out in cell order, so index 0 belongs to the first cell that holds one.
  static ZObRefVect<GJxDisplayListMesh> Glyphs(const GJxDisplayList& bar) {
    ZObRefVect<GJxDisplayListMesh> glyphs;
    for (const auto& cell : bar.GetItemsOfKind<GJxDisplayList>()) {
      for (const auto& mesh : cell->GetItemsOfKind<GJxDisplayListMesh>()) glyphs.push_back(mesh);
    }
    return glyphs;
  }

  // Must stay declared before list, whose initialiser dereferences it. The root and sketch come
  // from the base, which is complete by then.
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  ZObRef<GJxDisplayList> list = node->GetDisplayList();
};

// Accepts distances strictly below 1e-6. Points 8e-7 apart count as the same here, which is why
// the grouping test compares with DoubleNear at 1e-12 instead.
MATCHER_P(IsNear3, expected, "") { return arg.distanceTo(expected) < 1e-6; }

// One line is taken through three separate builder calls, all into the fixture's list, so the
// checks do not depend on a rebuild of the node.
TEST_F(SketchDisplay, ALineShowsItsItemItsBarAndItsFreedom) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  const auto item = ZObRef<GJxDisplayListLine>::DynamicCast(GenItem(list, line, true));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetItemID(), static_cast<int32_t>(line->GetNodeId()));
  EXPECT_THAT(item->GetEndPt(), IsNear3(OgmPoint3d(4, 0, 0)));
  ASSERT_TRUE(item->GetModelProxy<KQxCurve2ModelProxy>());
  EXPECT_EQ(item->GetModelProxy<KQxCurve2ModelProxy>()->GetCurve(), line);
  // The proxy leads both ways: to the curve it stands for and back to the item that carries it.
  EXPECT_EQ(item->GetModelProxy<KQxCurve2ModelProxy>()->GetDisplayListItem(), item);

  const auto other = sketch.Line({0, 2}, {4, 2});
  Shown<WNxHorizontal2>(line);
  Shown<WNxParallel2>(line, other);
  Shown<WNxEqualLength2>(line, other);
  // The bar takes its glyphs from a line that holds this attribute. The manual-bar test deletes
  // it, updates, and finds the bar empty.
  line->AddAttribute<KQxGeoConstraintStateAttr>();
  const auto bar = GenItemGeoConstraint(list, line, {}, true, {}, false, false);
  const auto places = CellPlaces(*bar);
  ASSERT_THAT(places, SizeIs(3));
  // The offset across the bar is read from the first cell, so the check fixes the spacing along
  // the bar and that all cells share one row, but not how far the row stands off.
  const double across = places[0].y;
  // Places step by one from minus half the count: three cells give -1.5, -0.5 and 0.5, so cells
  // one unit wide would cover -1.5 to 1.5, centred on the bar's origin.
  EXPECT_THAT(places, ElementsAre(IsNear3(OgmPoint3d(-1.5, across, 0)), IsNear3(OgmPoint3d(-0.5, across, 0)),
                                  IsNear3(OgmPoint3d(0.5, across, 0))));
  for (const auto& glyph : Glyphs(*bar)) {
    const auto* proxy = glyph->GetModelProxy<KQxGeoConstraintModelProxy>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetGeom(), line);
    // Each proxy carries the count of the whole bar, not its own position in it.
    EXPECT_EQ(proxy->GetGlyphCount(), 3u);
    // The image lookup answers -1 where a constraint has no picture, so zero or more means that
    // one was found.
    EXPECT_GE(glyph->FindAttribute<GJxTexturePrimAttr>()->GetTextureID(), 0);
  }
  EXPECT_EQ(Glyphs(*bar)[0]->GetModelProxy<KQxGeoConstraintModelProxy>()->GetConType(), WNxConstraint2::Type::kHorizontal);

  const auto dofs = list->AddNew<GJxDisplayList>();
  ASSERT_TRUE(KVxShowDOFDLUtil::DisplayDOFInfo(line, dofs, sketch.Sketch()));
  const auto glyphs = dofs->GetItemsOfKind<KVxShowDOFDisplayList>();
  ASSERT_THAT(glyphs, SizeIs(2));
  EXPECT_EQ(glyphs[0]->GetType(), DOFTypes::kTranslateTwoWays);
  EXPECT_EQ(glyphs[1]->GetType(), DOFTypes::kRotate);
  // Both glyphs sit at the middle of the line: halfway from (0, 0) to (4, 0) is (2, 0).
  for (const auto& glyph : glyphs) EXPECT_THAT(glyph->GetTransform()->origin(), IsNear3(OgmPoint3d(2, 0, 0)));
  // Sliding is shown across the line, turning along it.
  EXPECT_THAT(*glyphs[0]->GetTransform() * OgmPoint3d(1, 0, 0), IsNear3(OgmPoint3d(2, -1, 0)));
  // The unit x vector shows how each glyph is turned. Here it lands at (3, 0), the middle plus (1,
  // 0), so there is no turn; for the sliding glyph it lands at (2, -1), a quarter turn clockwise.
  EXPECT_THAT(*glyphs[1]->GetTransform() * OgmPoint3d(1, 0, 0), IsNear3(OgmPoint3d(3, 0, 0)));
  // A plain point item reports -1, so 0 shows that this point was given a marker symbol.
  EXPECT_EQ(glyphs[1]->GetItemsOfKind<GJxDisplayListPoint>().at(0)->GetMarkerSymbol(), 0);
}

TEST_F(SketchDisplay, AManualBarRunsFromItsPlaceAlongTheSketch) {
  // A diagonal line tells the two readings of the state vector apart: (1, 0) taken along the
  // sketch's x axis moves the bar by (1, 0), while taken along the line it would move it by about
  // (0.71, 0.71).
  const auto line = sketch.Line({0, 0}, {3, 3});
  Shown<WNxGround2>(line);
  Shown<WNxParallel2>(line, sketch.Line({0, 1}, {3, 4}));
  line->AddAttribute<KQxGeoConstraintStateAttr>()->SetVector({1, 0});
  const auto bar = GenItemGeoConstraint(list, line, {}, false, {}, false, true);
  // Unlike the centred bar, whose first cell stands at minus half the count, this one starts at
  // its own origin and grows in the positive direction.
  EXPECT_THAT(CellPlaces(*bar), ElementsAre(IsNear3(OgmPoint3d()), IsNear3(OgmPoint3d(1, 0, 0))));
  // The fourth argument was false here and true for the bar of the first test, whose glyphs do
  // have proxies.
  EXPECT_FALSE(Glyphs(*bar)[0]->GetModelProxy());
  EXPECT_FALSE(bar->GetItemsOfKind<GJxDisplayList>()[0]->FindAttribute<GJxBillboardPrimAttr>());
  const OgmPoint2d placed = WNxGeomUtil::GetBarPosAndAngle(line).position + OgmVector2d(1, 0);
  EXPECT_THAT(bar->GetTransform()->origin(), IsNear3(OgmPoint3d(placed.x, placed.y, 0)));

  // Deleting the state does not touch the bar by itself; the update that follows empties it. The
  // bar object stays and can be filled again.
  ZOb::Delete(line->FindAttribute<KQxGeoConstraintStateAttr>());
  UpdateItemGeoConstraint(bar, line);
  EXPECT_EQ(bar->Size(), 0u);
}

TEST_F(SketchDisplay, ACoincidentCornerGetsAYellowOctagonAndItsTooltip) {
  const auto first = sketch.Line({0, 0}, {4, 0});
  const auto second = sketch.Line({4, 0}, {4, 3});
  const auto corner = first->GetEndPoint();
  // Added without the glyph-shown flag, yet the dot and the tooltip below still show it. The
  // reference is kept for the last check.
  const auto coincidence = sketch->Add<WNxCoincident2>(corner, second->GetStartPoint());
  const auto dot = ZObRef<GJxDisplayList>::DynamicCast(GenItemCoincidentDot(list, corner, true));
  ASSERT_TRUE(dot);
  EXPECT_THAT(dot->GetTransform()->origin(), IsNear3(OgmPoint3d(4, 0, 0)));
  EXPECT_EQ(dot->FindAttribute<GJxNonScalablePrimAttr>()->GetPixels(), 8.0);
  const auto fill = dot->GetItemsOfKind<GJxDisplayListMesh>().at(0);
  EXPECT_THAT(fill->GetPoints(), SizeIs(8));
  EXPECT_EQ(fill->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor(), (HWxColor{1, 204 / 255.f, 0, 1}));
  // The outline has one point more than the eight of the fill, since a polyline must come back to
  // its start to close the octagon.
  EXPECT_THAT(dot->GetItemsOfKind<GJxDisplayListPolyLine>().at(0)->GetPoints(), SizeIs(9));
  EXPECT_EQ(fill->GetModelProxy<KQxPoint2ModelProxy>()->GetZObRef(), corner);

  // These preferences are shared, so changes outlive this test until they are reset below. The
  // checks in between are EXPECTs: an ASSERT would return early and leave relax mode on for later
  // tests.
  ZPxSketchPreferences& preferences = ZPxSketchPreferences::Get();
  preferences.relaxMode = true;
  for (const auto& [types, green] : {std::pair(0u, false), {1u, true}}) {
    preferences.relaxConstraintTypes = types;
    UpdateItemCoincidentDot(dot, corner, true);
    // The mesh is fetched anew in each round rather than taken from fill, so the check does not
    // rest on the old mesh surviving the update.
    const auto color = dot->GetItemsOfKind<GJxDisplayListMesh>().at(0)->FindAttribute<GJxColorMaterialPrimAttr>();
    EXPECT_EQ(color->GetColor() == (HWxColor{71 / 255.f, 185 / 255.f, 17 / 255.f, 1}), green);
  }
  // Puts back the default values, not those found when the test began.
  preferences = {};

  const auto third = sketch.Line({4, 0}, {8, 0});
  sketch->Add<WNxCoincident2>(corner, third->GetStartPoint());
  GenCoincidentDotTooltip(list, corner, {}, true, {}, false);
  // The tooltip is taken as the last list added, so nothing else may be added to the list between
  // the call and this line.
  const auto tooltip = list->GetItemsOfKind<GJxDisplayList>().back();
  // Tooltip cells start at minus the whole count and end just before the origin: two give -2 and
  // -1. The spatial tip with one coincidence has a single cell at -1.
  EXPECT_THAT(CellPlaces(*tooltip), ElementsAre(IsNear3(OgmPoint3d(-2, 0, 0)), IsNear3(OgmPoint3d(-1, 0, 0))));
  EXPECT_EQ(Glyphs(*tooltip)[0]->GetModelProxy<KQxGeoConstraintModelProxy>()->GetZObRef(), coincidence);
}

TEST_F(SketchDisplay, CoincidencesSortByTheDirectionOfTheirCurves) {
  const auto point = sketch.Point({0, 0});
  const auto up = sketch->Add<WNxCoincident2>(point, sketch.Line({0, 0}, {0, 2}));
  const auto along = sketch->Add<WNxCoincident2>(point, sketch.Line({0, 0}, {2, 0}));
  const auto alone = sketch->Add<WNxCoincident2>(point, sketch.Point({0, 0}));
  EXPECT_NEAR(CoincidenceSortKey(up), std::numbers::pi / 2, kTolerance);
  EXPECT_NEAR(CoincidenceSortKey(along), 0, kTolerance);
  // The key is the curve's angle in radians. A point has no direction and gets 10, above a full
  // turn of about 6.28, so in rising order it falls behind any curve. It is a fixed value, hence
  // the exact comparison.
  EXPECT_EQ(CoincidenceSortKey(alone), 10.0);
}

TEST_F(SketchDisplay, IntersectedConstraintsGroupByDistanceThenSortByPoint) {
  // Perpendicular lines crossing at (x, 0).
  const auto crossing = [&](double x) {
    // Slopes of 1 and -1 make the lines perpendicular as drawn, so the constraint agrees with the
    // geometry from the start.
    return sketch->Add<WNxPerpendicular2>(sketch.Line({x - 1, -1}, {x + 1, 1}), sketch.Line({x - 1, 1}, {x + 1, -1}));
  };
  // In order of arrival: 5 opens a group, 0 opens a second, 8e-7 joins it, 16e-7 is too far from 0
  // and opens a third although 8e-7 is near it, and the last point joins the group at 5.
  IntersectionGroups groups;
  // Each of a chain of points lies within the tolerance of its neighbour, but the ends do not: a tolerant order would
  // be no order at all, while grouping by distance gives one answer.
  for (const double x : {5.0, 0.0, 8e-7, 16e-7, 5.0 + 5e-7}) ASSERT_TRUE(AddIntersectedConstraint(groups, crossing(x)));
  // A horizontal constraint has no second line to cross, so it is refused and the groups stay as
  // they were; the check below still finds three.
  EXPECT_FALSE(AddIntersectedConstraint(groups, sketch->Add<WNxHorizontal2>(sketch.Line({0, 0}, {1, 0}))));
  std::vector<std::pair<double, size_t>> found;
  for (const auto& group : groups) found.emplace_back(group.point.x, group.constraints.size());
  using testing::DoubleNear;
  using testing::Pair;
  // The bound of 1e-12 also fixes which point a group keeps: that of its first member. An average
  // of 0 and 8e-7 would give 4e-7 and fail. Groups stand in the order in which they were opened.
  EXPECT_THAT(found, ElementsAre(Pair(DoubleNear(5, 1e-12), 2u), Pair(DoubleNear(0, 1e-12), 2u),
                                 Pair(DoubleNear(16e-7, 1e-12), 1u)));

  for (const auto& constraint : sketch->GetConstraints<WNxPerpendicular2>()) {
    constraint->AddAttribute<KQxGeoConstraintStateAttr>();
  }
  const auto sorted = CollectIntersectedConstraints(sketch.Sketch());
  ASSERT_THAT(sorted, SizeIs(3));
  // Sorting turns the order of arrival 5, 0, 16e-7 into 0, 16e-7, 5. The comparison is strict, so
  // groups only 16e-7 apart must still be ordered.
  EXPECT_TRUE(sorted[0].point.x < sorted[1].point.x && sorted[1].point.x < sorted[2].point.x);

  // With no list given, the bars go to the constraint bar node that belongs to the sketch's node,
  // which is looked up next.
  GenIntersectedConstraintBar(nullptr, sketch.Sketch());
  const auto bars = GJxConstraintBarDL::GetDLNode(*node, false);
  ASSERT_TRUE(bars);
  // One bar for each group: five constraints share three bars.
  EXPECT_THAT(bars->GetDisplayList()->GetItemsOfKind<GJxDisplayList>(), SizeIs(3));
}

TEST_F(SketchDisplay, AStateVectorMovesAWholeIntersectionBar) {
  const auto make = [&](const OgmVector2d& offset) {
    // The diagonals of a square of side 2 cross at (1, 1), so all three constraints fall into one
    // group and one bar.
    const auto constraint =
        sketch->Add<WNxPerpendicular2>(sketch.Line({0, 0}, {2, 2}), sketch.Line({0, 2}, {2, 0}));
    constraint->AddAttribute<KQxGeoConstraintStateAttr>()->SetVector(offset);
    return constraint;
  };
  make({1, 0});
  make({0, 2});
  make({0, 0});
  const auto bars = list->AddNew<GJxDisplayList>();
  GenIntersectedConstraintBar(bars, sketch.Sketch());
  const auto bar = bars->GetItemsOfKind<GJxDisplayList>().at(0);
  // The offsets of the group add up: (1, 1) + (1, 0) + (0, 2) + (0, 0) = (2, 3). The zero vector
  // neither moves the bar nor cancels the others.
  EXPECT_THAT(bar->GetTransform()->origin(), IsNear3(OgmPoint3d(2, 3, 0)));
  EXPECT_THAT(CellPlaces(*bar), SizeIs(3));
  EXPECT_FALSE(bar->FindAttribute<GJxBillboardPrimAttr>());
}

TEST_F(SketchDisplay, GlyphImagesLoadOnceForEachSet) {
  // Called before the index maps are read, so that the sizes checked below are those after
  // loading.
  EnsureConstraintGlyphImages();
  const auto& maps = GlyphImageIndexMaps::Get();
  EXPECT_THAT(maps.planar, SizeIs(30));
  EXPECT_THAT(maps.spatial, SizeIs(40));
  // The count is taken before the marker style is requested. Equality afterwards shows that
  // neither that call nor asking for the images again adds textures.
  const size_t loaded = EnsureConstraintGlyphImages()->GetTextureCount();
  EnsureConstraintMarkerStyle();
  EXPECT_EQ(EnsureConstraintGlyphImages()->GetTextureCount(), loaded);

  // An image of -1 means that no glyph is expected. The planar lookup takes no sub-kind, so the
  // rows of the first table hold -1 there as well.
  struct Case {
    int32_t type;
    int32_t variant;
    int32_t subKind;
    int32_t image;
  };
  for (const auto& [type, variant, subKind, image] : std::vector<Case>{{26, 0, -1, 4951},
                                                                       {25, 0, -1, 4929},
                                                                       {22, 1, -1, 4954},
                                                                       {27, 0, -1, -1}}) {
    // The table names images by resource number and the map turns them into texture indices, so
    // the test does not depend on the order of loading.
    const int32_t expected = image < 0 ? -1 : FindGlyphImageIndex(maps, image);
    EXPECT_EQ(GetConstraintGlyphImage(maps, type, variant), expected) << type;
  }
  // The sub-kind can change the picture or leave it alone: type 3 gives one image for sub-kinds 0
  // and 8 and another for 4.
  for (const auto& [type, variant, subKind, image] : std::vector<Case>{{3, 0, 0, 4943},
                                                                       {3, 0, 8, 4943},
                                                                       {3, 0, 4, 5015},
                                                                       {1, 0, 2, 5023},
                                                                       {19, 1, 2, 5024},
                                                                       {19, 0, 1, 4929},
                                                                       {6, 0, 0, -1}}) {
    const int32_t expected = image < 0 ? -1 : FindGlyph3ImageIndex(maps, image);
    EXPECT_EQ(GetConstraint3GlyphImage(maps, type, variant, subKind), expected) << type << " " << subKind;
  }
  EXPECT_THAT(KQxConstraintBarUtil::GetMeshBasicPoints(true), SizeIs(8));
  EXPECT_THAT(KQxConstraintBarUtil::GetHighlightBorderPoints(), SizeIs(16));
}

TEST_F(SketchDisplay, PointsHideWhereTheirCurvesSaySo) {
  const auto point = sketch.Point({1, 2});
  const auto item = ZObRef<GJxDisplayListPoint>::DynamicCast(GenItemPoint(list, point, false));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetScaleFactor(), 4.0f);
  EXPECT_EQ(item->GetMarkerSymbol(), -1);
  // Built with false as the last argument, the point has no proxy, while the line item built with
  // true in the first test has one.
  EXPECT_FALSE(item->GetModelProxy());

  const auto mark = ZObRef<GJxDisplayListPolyLineSet>::DynamicCast(GenItemCenterPoint(list, point, true));
  ASSERT_THAT(mark->GetPolylines(), SizeIs(6));
  // The mark is drawn in sketch coordinates around (1, 2). This stroke runs from 0.4 to 0.2 left
  // of the centre, so it leaves a gap beside it.
  EXPECT_THAT(mark->GetPolylines()[2], ElementsAre(IsNear3(OgmPoint3d(0.6, 2, 0)), IsNear3(OgmPoint3d(0.8, 2, 0))));
  EXPECT_EQ(mark->FindAttribute<GJxNonScalablePrimAttr>()->GetSize(), 0.4);

  const auto spline = sketch.Spline({{0, 0}, {2, 1}, {4, 0}});
  const auto handle = sketch.Handle(spline, 1);
  // An inactive sketch gives no item for a spline handle. The same call after the sketch is active
  // again does.
  sketch->SetActive(false);
  EXPECT_FALSE(GenItem(list, handle, true));
  sketch->SetActive(true);
  EXPECT_TRUE(GenItem(list, handle, true));
  // A plane is not geometry that the builder draws, so the result is null rather than an error.
  EXPECT_FALSE(GenItem(list, part.XYPlane(), true));
}

TEST_F(SketchDisplay, Snapshot) {
  const auto first = sketch.Line({0, 0}, {4, 0});
  const auto second = sketch.Line({4, 0}, {4, 3});
  sketch->Add<WNxCoincident2>(first->GetEndPoint(), second->GetStartPoint());
  Shown<WNxHorizontal2>(first);
  Shown<WNxPerpendicular2>(first, second);
  Shown<WNxVertical2>(second);
  for (const auto& line : {first, second}) {
    GenItem(list, line, true);
    // The state must be on the line before its bar is built, or the bar would come out empty.
    line->AddAttribute<KQxGeoConstraintStateAttr>();
    GenItemGeoConstraint(list, line, {}, true, {}, false, false);
  }
  GenItemCoincidentDot(list, first->GetEndPoint(), true);
  const auto free = sketch.Line({0, 3}, {2, 4});
  GenItem(list, free, true);
  KVxShowDOFDLUtil::DisplayDOFInfo(free, list->AddNew<GJxDisplayList>(), sketch.Sketch());
  const Snapshot snapshot(*root, {0, 0, 1});
  snapshot.Save(SnapshotFile("sketch-glyphs.png"));
  // Somewhere the dot's yellow is drawn.
  bool yellow = false;
  const HWxImage& image = snapshot.target.Image();
  for (int y = 0; y < image.Height() && !yellow; ++y) {
    // Colours are compared exactly, so at least one pixel of the fill must be drawn unblended.
    // Both loops stop at the first match.
    for (int x = 0; x < image.Width() && !yellow; ++x) yellow = image.At(x, y) == HWxColor{1, 204 / 255.f, 0, 1};
  }
  EXPECT_TRUE(yellow);

  // And every glyph image on one sheet, normal above highlighted.
  const GJxTextureImageSet& style = *EnsureConstraintGlyphImages();
  constexpr int kCell = 34;
  constexpr int kPerRow = 10;
  // Holds exactly the 40 spatial images: 20 pairs at ten to a row make two rows of pairs, each two
  // cells high. More entries would need a taller sheet.
  HWxImage sheet(kPerRow * kCell, 4 * kCell, {1, 1, 1, 1});
  int place = 0;
  for (const auto& [resource, index] : GlyphImageIndexMaps::Get().spatial) {
    const HWxImage& glyph = *style.GetTexture(index);
    // Neighbouring entries of the map form a pair, the second below the first. Place 23 is pair
    // 11: left is 1 * 34 = 34 and top is (1 * 2 + 1) * 34 = 102.
    const int pair = place / 2;
    const int left = pair % kPerRow * kCell;
    const int top = (pair / kPerRow * 2 + place % 2) * kCell;
    for (int y = 0; y < glyph.Height(); ++y) {
      for (int x = 0; x < glyph.Width(); ++x) sheet.Set(left + x, top + y, glyph.At(x, y));
    }
    ++place;
  }
  EXPECT_OK(sheet.SavePng(SnapshotFile("constraint-glyphs.png")));
}

}  // namespace

namespace {

TEST_F(SketchDisplay, AGoneConstraintTakesOnlyTheStatesThatNothingElseNeeds) {
  const auto first = sketch.Line({0, 0}, {4, 0});
  const auto second = sketch.Line({0, 2}, {4, 2});
  const auto horizontal = Shown<WNxHorizontal2>(first);
  const auto parallel = Shown<WNxParallel2>(first, second);
  for (const auto& line : {first, second}) line->AddAttribute<KQxGeoConstraintStateAttr>();

  // The flags are cleared first, so that any stale flag seen later was set by the calls under
  // test.
  first->UnsetFlag(WNxObject::kDisplayStaleFlag);
  second->UnsetFlag(WNxObject::kDisplayStaleFlag);
  ClearConstraintGlyphState(sketch.Sketch(), parallel, false);
  // The horizontal constraint is still shown on the first line, so its state stays. The second
  // line had nothing but the parallel one and loses its state, without being marked stale because
  // the last argument was false.
  EXPECT_TRUE(first->FindAttribute<KQxGeoConstraintStateAttr>());
  EXPECT_FALSE(second->FindAttribute<KQxGeoConstraintStateAttr>());
  EXPECT_FALSE(second->IsFlagOn(WNxObject::kDisplayStaleFlag));
  ClearConstraintGlyphState(sketch.Sketch(), horizontal, true);
  // The parallel constraint is still in the sketch, but once cleared it no longer holds the first
  // line's state, so the state goes with the horizontal one.
  EXPECT_FALSE(first->FindAttribute<KQxGeoConstraintStateAttr>());
  EXPECT_TRUE(first->IsFlagOn(WNxObject::kDisplayStaleFlag));

  const auto crossing = sketch.Line({2, -1}, {2, 1});
  const auto perpendicular = Shown<WNxPerpendicular2>(first, crossing);
  // A perpendicular constraint is drawn at the crossing and carries a state of its own, apart from
  // those of its lines.
  perpendicular->AddAttribute<KQxGeoConstraintStateAttr>();
  crossing->AddAttribute<KQxGeoConstraintStateAttr>();
  ClearConstraintGlyphState(sketch.Sketch(), perpendicular, true);
  EXPECT_FALSE(perpendicular->FindAttribute<KQxGeoConstraintStateAttr>());
  // Only the constraint's own state goes. The line keeps its state, although no other constraint
  // is shown on it.
  EXPECT_TRUE(crossing->FindAttribute<KQxGeoConstraintStateAttr>());
}

// The last argument picks the question: true asks whether all glyphs are shown, false whether all
// are hidden. Both answers can be false at once, so one is not the negation of the other.
TEST_F(SketchDisplay, AllGlyphsAreShownOnlyWhenEveryStateIsStoredAndTheNodeAsks) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  const auto horizontal = sketch->Add<WNxHorizontal2>(line);
  // A constraint whose glyph state is still to be made takes no part.
  horizontal->SetFlag(WNxConstraint2::kNewFlag);
  line->AddAttribute<KQxGeoConstraintStateAttr>();
  // The line holds a state, but its one constraint is flagged as new and is skipped, so nothing
  // counts as shown.
  EXPECT_TRUE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), false));
  ZOb::Delete(line->FindAttribute<KQxGeoConstraintStateAttr>());
  horizontal->UnsetFlag(WNxConstraint2::kNewFlag);
  EXPECT_TRUE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), false));
  EXPECT_FALSE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), true));

  // A state that the document does not keep counts for nothing.
  const auto transient = ZObNew<KQxGeoConstraintStateAttr>(ZOb::TransientSegment(), line);
  EXPECT_FALSE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), true));
  EXPECT_TRUE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), false));
  // Removed before a stored state is added, so that the line does not hold two.
  ZOb::Delete(transient);

  line->AddAttribute<KQxGeoConstraintStateAttr>();
  // Now a state is stored, so the glyphs are not all hidden, but the node does not yet ask for all
  // of them, so they are not all shown either.
  EXPECT_FALSE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), false));
  EXPECT_FALSE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), true));
  node->SetShowAllConstraints(true);
  EXPECT_TRUE(KQxConstraintBarUtil::AllConstraintsShowHide(sketch.Sketch(), true));
}

}  // namespace

namespace {

TEST_F(SketchDisplay, SpatialDotsAndBarsFaceTheViewer) {
  const auto corner = Point(1, 1, 1);
  const auto first = space->AddLine(Point(0, 1, 1), corner);
  const auto second = space->AddLine(corner, Point(1, 1, 5));
  const auto dot = K3xDisplayListBuilder::GenItemCoincidentDot(list, first, true);
  // The dot of a curve stands at its middle: halfway from (0, 1, 1) to (1, 1, 1).
  EXPECT_THAT(dot->GetTransform()->origin(), IsNear3(OgmPoint3d(0.5, 1, 1)));
  EXPECT_TRUE(dot->FindAttribute<GJxBillboardPrimAttr>());
  EXPECT_EQ(dot->GetItemID(), static_cast<int32_t>(first->GetNodeId()));
  ASSERT_TRUE(dot->GetItemsOfKind<GJxDisplayListMesh>().at(0)->GetModelProxy<K3xCurve3ModelProxy>());

  const auto perpendicular = space->Add<WNxPerpendicular3>(first, second);
  perpendicular->AddAttribute<KQxGeoConstraint3StateAttr>()->SetPt({0, 0, 2});
  const auto bars = list->AddNew<GJxDisplayList>();
  K3xDisplayListBuilder::GenIntersectedConstraintBar(bars, space);
  // A sketch that names no kinds to show shows no bar.
  EXPECT_EQ(bars->GetItemsOfKind<GJxDisplayList>().at(0)->Size(), 0u);
  space->AddAttribute<WNxSketch3dVisConsAttr>(std::vector<int32_t>{WNxConstraint3::kPerpendicular});
  // The second call goes into the same list, and the bar at index 0 is now the filled one, so the
  // earlier empty bar was replaced and not added to.
  K3xDisplayListBuilder::GenIntersectedConstraintBar(bars, space);
  const auto bar = bars->GetItemsOfKind<GJxDisplayList>().at(0);
  EXPECT_THAT(bar->GetTransform()->origin(), IsNear3(OgmPoint3d(1, 1, 1)));
  const auto inner = bar->GetItemsOfKind<GJxDisplayList>().at(0);
  // The state's offset sits on an inner list while the outer one stays at the crossing. In a
  // planar sketch the offset moves the bar itself.
  EXPECT_THAT(inner->GetTransform()->origin(), IsNear3(OgmPoint3d(0, 0, 2)));
  EXPECT_THAT(CellPlaces(*inner), SizeIs(1));
}

}  // namespace

namespace {

TEST_F(SketchDisplay, AnEllipseShowsBothRadiiOnTheirAxes) {
  const auto ellipse = sketch.Ellipse({0, 0}, {2, 0}, 1);
  const auto dofs = list->AddNew<GJxDisplayList>();
  ASSERT_TRUE(KVxShowDOFDLUtil::DisplayDOFInfo(ellipse, dofs, sketch.Sketch()));
  std::vector<std::pair<DOFTypes, OgmPoint3d>> glyphs;
  for (const auto& glyph : dofs->GetItemsOfKind<KVxShowDOFDisplayList>()) {
    glyphs.emplace_back(glyph->GetType(), glyph->GetTransform()->origin());
  }
  ASSERT_THAT(glyphs, SizeIs(4));
  EXPECT_EQ(glyphs[2].first, DOFTypes::kRadius);
  // The radius glyphs stand where the axes meet the ellipse: (2, 0) for the major radius of 2 and
  // (0, 1) for the minor radius of 1.
  EXPECT_THAT(glyphs[2].second, IsNear3(OgmPoint3d(2, 0, 0)));
  EXPECT_EQ(glyphs[3].first, DOFTypes::kMinorRadius);
  EXPECT_THAT(glyphs[3].second, IsNear3(OgmPoint3d(0, 1, 0)));

  ellipse->GetCenter()->SetPosition({1, 1});
  // Moves the glyphs already in the list after the ellipse has changed. With the centre at (1, 1),
  // the minor radius glyph goes from (0, 1) to (1, 2).
  KQxDisplayListBuilder::UpdatePreviewDOFInfo(dofs, ellipse);
  EXPECT_THAT(dofs->GetItemsOfKind<KVxShowDOFDisplayList>()[3]->GetTransform()->origin(), IsNear3(OgmPoint3d(1, 2, 0)));
  // With no list to fill, the call reports false instead of failing.
  EXPECT_FALSE(KVxShowDOFDLUtil::DisplayDOFInfo(ellipse, nullptr, sketch.Sketch()));
}

}  // namespace

namespace {

TEST_F(SketchDisplay, HandlesFindTheirDimensions) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  const auto other = sketch.Point({0, 3});
  EXPECT_FALSE(FindHandleDistanceDimension2(line));
  // Makes a new value node for each dimension, so that no two dimensions share one.
  const auto value = [&] { return part.Fragment()->New<WNxReal>(3.0); };
  const auto atStart = sketch->Add<WNxDistanceDimension2>(value(), line->GetStartPoint(), other);
  // A dimension at one end is not enough. Once both ends are measured to the same point, the one
  // at the start is returned.
  EXPECT_FALSE(FindHandleDistanceDimension2(line));
  sketch->Add<WNxDistanceDimension2>(value(), line->GetEndPoint(), other);
  EXPECT_EQ(FindHandleDistanceDimension2(line), atStart);

  const auto circle = sketch.Circle({0, 0}, 2);
  EXPECT_FALSE(FindRadiusDimension2(circle));
  const auto radius = sketch->Add<WNxRadius2>(value(), circle);
  EXPECT_EQ(FindRadiusDimension2(circle), radius);
}

}  // namespace

namespace {

TEST_F(SketchDisplay, ASpatialPointThatAsksForTipsShowsItsCoincidences) {
  const auto point = Point(1, 2, 3);
  // The line runs from the origin to (2, 4, 6) and passes through the point halfway, so the
  // coincidence already holds.
  space->Add<WNxCoincident3>(point, space->AddLine(Point(0, 0, 0), Point(2, 4, 6)));
  point->AddAttribute<KQxShowCoincidentDotAttr>()->SetShowTips(true);
  // The graphics are added last, so the coincidence and the request for tips are in place when the
  // node is drawn.
  KQxSketchUtil::AddSketch3dGraphics(root, space);
  const auto spatial = GJxSceneTagMap::Get().GetScene<K3xSketch3dNode>(space);
  ASSERT_TRUE(spatial);
  const auto lists = spatial->GetDisplayList()->GetItemsOfKind<GJxDisplayList>();
  // The tip is told from the other lists by its marker style attribute. The iterator points into
  // lists, which must therefore remain a named local.
  const auto tip = std::ranges::find_if(lists, [](const auto& candidate) {
    return candidate->template FindAttribute<GJxMarkerStylePrimAttr>() != nullptr;
  });
  ASSERT_NE(tip, lists.end());
  EXPECT_THAT((*tip)->GetTransform()->origin(), IsNear3(OgmPoint3d(1, 2, 3)));
  const auto inner = (*tip)->GetItemsOfKind<GJxDisplayList>().at(0);
  EXPECT_THAT(CellPlaces(*inner), ElementsAre(IsNear3(OgmPoint3d(-1, 0, 0))));
}

}  // namespace

namespace {

/// An edited sketch with a free line that shows its freedom.
struct SketchFreedoms : SketchDisplay {
  // Members are initialised before this body runs, so the line exists here although it is declared
  // below. The base has already fetched its list by then, which is why the tests start without a
  // freedom node.
  SketchFreedoms() {
    sketch->SetActive(true);
    line->AddAttribute<KVxShowDOFAttr>();
  }

  /// Draws the sketch node anew, as a change to the sketch does.
  void Rebuild() const {
    node->Invalidate(true, GJxSceneNode::kGeometryChanged);
    // Called for its effect and not its result: asking for the list makes the node draw again
    // after it was invalidated.
    node->GetDisplayList();
  }
  // With false this is a pure lookup and gives null when there is no freedom node, so asking does
  // not bring one into being.
  ZObRef<KVxDOFDLNode> Freedoms() const { return KVxDOFDLNode::GetDOFDLNode(node, false); }

  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {4, 0});
};

TEST_F(SketchFreedoms, ABuildPutsTheGlyphsOfTheLineInTheFreedomNode) {
  EXPECT_FALSE(Freedoms());
  Rebuild();
  const auto freedoms = Freedoms();
  ASSERT_TRUE(freedoms);
  EXPECT_EQ(freedoms->GetSketchNode(), node);
  EXPECT_TRUE(freedoms->IsObservingSketchNode());
  const auto lists = freedoms->GetDisplayList()->GetItemsOfKind<GJxDisplayList>();
  ASSERT_THAT(lists, SizeIs(1));
  EXPECT_EQ(node->LookUpDOF(line), lists[0]);
  EXPECT_THAT(lists[0]->GetItemsOfKind<KVxShowDOFDisplayList>(), SizeIs(2));
  // Asking with true gives the existing node and does not make a second one.
  EXPECT_EQ(KVxDOFDLNode::GetDOFDLNode(node, true), freedoms);

  // The geometry keeps its one list through later builds, which come by the freedom node's rebuild.
  Rebuild();
  EXPECT_THAT(freedoms->GetDisplayList()->GetItemsOfKind<GJxDisplayList>(), SizeIs(1));
  EXPECT_TRUE(node->IsGeometryInDOFMap(line));
}

TEST_F(SketchFreedoms, TheFreedomNodeRebuildsOnceInATransaction) {
  Rebuild();
  const auto freedoms = Freedoms();
  ASSERT_TRUE(freedoms);
  const auto before = node->LookUpDOF(line);
  {
    ZObTxn txn;
    // No list is requested here: the freedom node observes the sketch node and rebuilds on the
    // notice itself. The first notice gives the line a new list; the second in the same
    // transaction leaves that list in place.
    node->Invalidate(false, GJxSceneNode::kGeometryChanged);
    const auto rebuilt = node->LookUpDOF(line);
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, before);
    node->Invalidate(false, GJxSceneNode::kGeometryChanged);
    EXPECT_EQ(node->LookUpDOF(line), rebuilt);
    txn.Commit();
  }
  // Another change than a new drawing is not heard.
  const auto last = node->LookUpDOF(line);
  node->Invalidate(false, GJxSceneNode::kAttributesChanged);
  EXPECT_EQ(node->LookUpDOF(line), last);
}

TEST_F(SketchFreedoms, TheFreedomNodeGoesWhenNothingIsLeftToShow) {
  Rebuild();
  ASSERT_TRUE(Freedoms());
  // The attribute stays on the line and is merely switched off. The next geometry notice then
  // removes both the freedom node and the line's entry in the sketch node's map.
  line->FindAttribute<KVxShowDOFAttr>()->SetVisibility(false);
  node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  EXPECT_FALSE(Freedoms());
  EXPECT_FALSE(node->IsGeometryInDOFMap(line));
}

TEST_F(SketchFreedoms, TheFreedomNodeGoesWhenTheSketchIsNoLongerEdited) {
  Rebuild();
  ASSERT_TRUE(Freedoms());
  sketch->SetActive(false);
  node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  EXPECT_FALSE(Freedoms());
  EXPECT_FALSE(node->IsGeometryInDOFMap(line));
}

TEST_F(SketchFreedoms, TheFreedomNodeDrawsItsGlyphsInFrontAndLeavesTheTargetAsItWas) {
  Rebuild();
  const auto freedoms = Freedoms();
  ASSERT_TRUE(freedoms);
  HWxRecordingDrawTarget target;
  GJxGraphicsContext graphics{target};
  GJxRenderContext context(graphics, {root, node, freedoms});
  const int32_t before = target.State().depthPriority;
  freedoms->Render(context);
  const auto markers = target.Calls();
  // One marker call for each of the line's two glyphs, sliding and turning.
  ASSERT_THAT(markers, SizeIs(2));
  for (const auto& marker : markers) EXPECT_EQ(marker.state.depthPriority, 5);
  // The raised depth priority must be undone after drawing, or whatever is drawn next to this
  // target would also come out in front.
  EXPECT_EQ(target.State().depthPriority, before);
  EXPECT_TRUE(target.IsBalanced());
}

TEST_F(SketchFreedoms, TheFreedomNodeIsSeenAsTheSketchNodeIs) {
  Rebuild();
  const auto freedoms = Freedoms();
  ASSERT_TRUE(freedoms);
  EXPECT_TRUE(GJxSceneContext(nullptr, {root, node, freedoms}).IsVisible());
  // Switching off the sketch node alone hides the whole path, although nothing was changed on the
  // freedom node itself.
  node->FindAttribute<GJxSceneVisibilityAttr>()->SetVisibility(false);
  EXPECT_FALSE(GJxSceneContext(nullptr, {root, node, freedoms}).IsVisible());
}

}  // namespace
