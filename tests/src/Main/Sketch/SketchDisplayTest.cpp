/*
 * Checks what the scene node of a planar sketch draws and how later changes reach it. The first
 * build makes an item for each line, point, text and drawn dimension of the sketch, found again
 * through LookUp, and enters the items in a spatial index. KVxSketchNodeEx::UpdateNodes then
 * brings items and index up to date, so tests of an update build first, change the sketch and
 * update. Dimensions sit in a list of their own, and block instances are child nodes that follow
 * their instance by events. Statuses are set by hand, so no test waits for the solver.
 */
#include <numbers>

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"
#include "host/Kernel/Parts/WNxPrimaryGUIDAttribute.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/DisplayLists/KQxSketchDimensionItems.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Spatial/CRTree.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Scene/Sketches/KVxShowDOFDLUtil.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using Item = GJxDisplayListItem*;
using testing::Contains;
using testing::Not;
using Status = WNxSketch::SolutionStatus;

/// The colour item that the item pushes itself; none when it draws in the colour of its list.
std::optional<int32_t> OwnColour(const GJxDisplayListItem& item) {
  const auto* colour = item.FindAttribute<GJxColorSchemeColorMaterialPrimAttr>();
  return colour ? std::optional<int32_t>(colour->GetItem()) : std::nullopt;
}

// Looks at the item's own attribute only: without one the item counts as shown, even if the list
// that holds it is hidden.
bool IsHidden(const GJxDisplayListItem& item) {
  const auto* visibility = item.FindAttribute<GJxVisibilityPrimAttr>();
  return visibility && !visibility->IsVisible();
}

/// The items that the index holds with boxes that meet `box`, and the box of each.
std::map<Item, BBox> FindInIndex(const CRTree& index, const BBox& box) {
  // Keyed by item, so an item entered twice would appear once here. Tests therefore compare the
  // size of the map with the index's own count, which would then be larger.
  std::map<Item, BBox> found;
  // The lambda takes itself as a parameter, because it cannot name itself while it is being
  // defined.
  const auto walk = [&](const auto& self, const CRTreeNode* node) -> void {
    // A node whose box misses `box` is skipped with all below it. The test applies to entries too,
    // so an entry is reported by the box stored in the index, which may differ from the item's
    // present box if an update was missed.
    if (!node || !node->box.Intersects(box)) return;
    if (node->IsOn(CRTreeNode::kEntry)) {
      found[node->item] = node->box;
      return;
    }
    // The children form a linked list whose length is given by `childCount`; the walk relies on
    // the count and not on a null at the end.
    const CRTreeNode* child = node->FirstChild();
    for (int16_t i = 0; i < node->childCount; ++i, child = child->next) self(self, child);
  };
  walk(walk, index.GetRoot());
  return found;
}

std::map<Item, BBox> AllInIndex(const CRTree& index) {
  constexpr double kFar = 1e9;
  return FindInIndex(index, BBox({-kFar, -kFar, -kFar}, {kFar, kFar, kFar}));
}

// A fixture with a rectangle whose sides are bottom, right, top and left in `sides`, and a
// dimension on the bottom and one on the right. The node is left to the test, so that statuses and
// flags can be set before anything is built.
struct SketchDisplay : SketchedPart {
  /// The 10 x 20 rectangle, dimensioned on two sides.
  void SetUp() override {
    sides = sketch.Rectangle({0, 0}, {10, 20});
    width = sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(10.0), sides[0]->GetStartPoint(), sides[0]->GetEndPoint());
    height = sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(20.0), sides[1]->GetStartPoint(), sides[1]->GetEndPoint());
    width->SetTextPoint({5, -3});
    height->SetTextPoint({13, 10});
  }
  // Reaches the geometries that exist at the time of the call and not the dimensions, which keep
  // their own status.
  void SetStatus(Status status) {
    for (const auto& geometry : sketch->GetGeometries()) sketch->SetStatus(geometry, status);
  }
  // Adds the node without asking for its display list. Tests call GetDisplayList before they look
  // up an item.
  ZObRef<KVxSketchNode> Node() { return KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch()); }
  // Gives null if the side has no item or one that is not a line.
  ZObRef<GJxDisplayListLine> LineItem(const KVxSketchNode& node, int side) const {
    return ZObRef<GJxDisplayListLine>::DynamicCast(node.LookUp(sides[side]));
  }

  ZObRefVect<WNxLine2> sides;
  ZObRef<WNxDimension2> width;
  ZObRef<WNxDimension2> height;
};

using StatusCase = std::pair<Status, std::optional<int32_t>>;
struct SketchDisplayByStatus : SketchDisplay, testing::WithParamInterface<StatusCase> {};

TEST_P(SketchDisplayByStatus, ARectangleDrawsItsLinesByStatusAndHidesItsCorners) {
  const auto [status, colour] = GetParam();
  // Set before the build, because the colours are chosen as the items are made.
  SetStatus(status);
  const auto node = Node();
  node->GetDisplayList();
  for (int side = 0; side < 4; ++side) {
    ASSERT_TRUE(LineItem(*node, side)) << side;
    EXPECT_EQ(OwnColour(*LineItem(*node, side)), colour);
  }
  for (const auto& corner : sketch->GetGeometries<WNxPoint2>()) {
    // Corners come into view just for the two statuses that report a conflict; a corner that is
    // under or fully constrained stays hidden.
    EXPECT_EQ(IsHidden(*node->LookUp(corner)), status != Status::kOverConstrained && status != Status::kInconsistent);
  }
  for (const auto& dimension : {width, height}) {
    const auto item = node->LookUp(dimension);
    ASSERT_TRUE(item);
    // The dimensions keep their colour in all four cases, as SetStatus left them out.
    EXPECT_EQ(OwnColour(*item), ZPxColorScheme::kDimension);
    EXPECT_EQ(item->GetParent(), KVxSketchNodeEx::GetConstraintsDL(*node));
  }
}

// No value means that the item has no colour of its own and takes that of the list. Fully
// constrained lines are the ones drawn this way; under constrained lines carry kFullConstrainCurve
// themselves.
INSTANTIATE_TEST_SUITE_P(, SketchDisplayByStatus,
                         testing::Values(StatusCase{Status::kUnderConstrained, ZPxColorScheme::kFullConstrainCurve},
                                         StatusCase{Status::kFullyConstrained, std::nullopt},
                                         StatusCase{Status::kOverConstrained, ZPxColorScheme::kOverConstrainCurve},
                                         StatusCase{Status::kInconsistent, ZPxColorScheme::kSick}));

TEST_F(SketchDisplay, TheListCarriesTheColourOfFullyConstrainedGeometry) {
  const auto list = Node()->GetDisplayList();
  EXPECT_EQ(OwnColour(*list), ZPxColorScheme::kSketchCurve);
  EXPECT_EQ(list->FindAttribute<GJxDepthPriorityPrimAttr>()->GetDepthPriority(), 3);
  EXPECT_EQ(list->FindAttribute<GJxColorSchemeLineStylePrimAttr>()->GetItem(), ZPxColorScheme::kThickLine);
  sketch.Line({30, 0}, {40, 0});
  KVxSketchNodeEx::UpdateNodes(*Node());
  // The three are the colour, the depth priority and the line style. An update after the first
  // build must not push them again.
  EXPECT_THAT(list->GetAttributes()->GetAttrs(), SizeIs(3));
}

TEST_F(SketchDisplay, AnOverConstrainedOrSickDimensionIsDrawnAsSick) {
  // The same status gives a line kOverConstrainCurve but a dimension kSick.
  sketch->SetStatus(width, Status::kOverConstrained);
  const auto node = Node();
  node->GetDisplayList();
  EXPECT_EQ(OwnColour(*node->LookUp(width)), ZPxColorScheme::kSick);
  EXPECT_EQ(OwnColour(*node->LookUp(height)), ZPxColorScheme::kDimension);
}

TEST_F(SketchDisplay, MovingACornerMovesTheItemsOfItsLinesInPlace) {
  const auto node = Node();
  node->GetDisplayList();
  const auto bottom = LineItem(*node, 0), right = LineItem(*node, 1), top = LineItem(*node, 2);
  const CRTree& index = node->GetSpatialDB();
  const size_t entered = AllInIndex(index).size();
  // A box without size at the place the corner will move to. Nothing reaches it yet, since the
  // rectangle ends at (10, 20).
  const BBox corner({12, 22, 0}, {12, 22, 0});
  EXPECT_THAT(FindInIndex(index, corner), IsEmpty());

  // The point is shared: it ends the right side and starts the top, so one move has to change two
  // items.
  sides[1]->GetEndPoint()->SetPosition({12, 22});
  KVxSketchNodeEx::UpdateNodes(*node);

  EXPECT_EQ(LineItem(*node, 1), right);
  EXPECT_EQ(LineItem(*node, 2), top);
  EXPECT_THAT(right->GetEndPt(), IsAt(OgmPoint3d(12, 22, 0)));
  EXPECT_THAT(top->GetStartPt(), IsAt(OgmPoint3d(12, 22, 0)));
  EXPECT_THAT(bottom->GetEndPt(), IsAt(OgmPoint3d(10, 0, 0)));
  const auto found = FindInIndex(index, corner);
  ASSERT_TRUE(found.contains(right.Get()) && found.contains(top.Get()));
  EXPECT_FALSE(found.contains(bottom.Get()));
  // The box in the index must be the item's new one, or picking would go on using the old place.
  EXPECT_EQ(found.at(right.Get()), right->BoundingBox());
  EXPECT_EQ(found.at(top.Get()), top->BoundingBox());
  // The same number found, entered and counted shows that the moved items were neither lost nor
  // entered a second time.
  EXPECT_EQ(AllInIndex(index).size(), entered);
  EXPECT_EQ(index.GetCount(), entered);
  // The update clears the mark of a pending change, so the next one need not treat the line as
  // changed.
  EXPECT_FALSE(sides[1]->IsFlagOn(WNxObject::kDisplayStaleFlag));
}

TEST_F(SketchDisplay, AnUpdateAddsNewGeometryAndDimensionsToTheIndex) {
  const auto node = Node();
  node->GetDisplayList();
  const auto line = sketch.Line({30, 0}, {40, 0});
  const auto dimension = sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(10.0), line->GetStartPoint(), line->GetEndPoint());
  KVxSketchNodeEx::UpdateNodes(*node);
  ASSERT_TRUE(node->LookUp(line));
  ASSERT_TRUE(node->LookUp(dimension));
  const auto all = AllInIndex(node->GetSpatialDB());
  EXPECT_TRUE(all.contains(node->LookUp(line).Get()));
  EXPECT_TRUE(all.contains(node->LookUp(dimension).Get()));
  // The two dimensions from SetUp and the new one.
  EXPECT_THAT(KVxSketchNodeEx::GetConstraintsDL(*node)->GetItemList(), SizeIs(3));
}

TEST_F(SketchDisplay, AnUpdateTellsTheNodeItsExtentsMayHaveMoved) {
  const auto node = Node();
  node->GetDisplayList();
  // The rectangle ends at y = 20 and nothing of the dimensions reaches 21, so the 22 found at the
  // end can come only from the moved corner.
  EXPECT_LT(node->Extents().max.y, 21);
  // Even an update that finds nothing changed rebuilds the dimensions, and so tells the node.
  uint32_t revision = node->Revision();
  KVxSketchNodeEx::UpdateNodes(*node);
  EXPECT_GT(node->Revision(), revision);

  revision = node->Revision();
  sides[1]->GetEndPoint()->SetPosition({12, 22});
  KVxSketchNodeEx::UpdateNodes(*node);
  EXPECT_GT(node->Revision(), revision);
  EXPECT_NEAR(node->Extents().max.y, 22, 1e-6);
}

TEST_F(SketchDisplay, AnUpdateWithoutASketchOrChangesKeepsEverything) {
  const auto node = Node();
  const size_t items = node->GetDisplayList()->Size();
  KVxSketchNodeEx::UpdateNodes(*node);
  // The dimensions are built again by an update, but into the items they have, so the list does
  // not grow.
  EXPECT_EQ(node->GetDisplayList()->Size(), items);
}

TEST_F(SketchDisplay, AChangedDimensionKeepsItsOneItemAndFollowsItsLine) {
  const auto node = Node();
  node->GetDisplayList();
  const auto item = node->LookUp(width);
  // Marked by hand; the corner is moved as well, so that the item has something new to follow.
  width->SetFlag(WNxObject::kDisplayStaleFlag);
  sides[0]->GetStartPoint()->SetPosition({0, -4});
  KVxSketchNodeEx::UpdateNodes(*node);
  EXPECT_EQ(node->LookUp(width), item);
  EXPECT_THAT(KVxSketchNodeEx::GetConstraintsDL(*node)->GetItemList(), SizeIs(2));
  const auto all = AllInIndex(node->GetSpatialDB());
  ASSERT_TRUE(all.contains(item.Get()));
  EXPECT_EQ(all.at(item.Get()), item->BoundingBox());
  // The text stands at y = -3, so a box that goes down to -4 must have followed the line's moved
  // start point.
  EXPECT_LE(item->BoundingBox().min.y, -4);
}

TEST_F(SketchDisplay, EachKindOfDimensionIsDrawnByItsOwnItemFromItsState) {
  const auto value = [&](double v) { return part.Fragment()->New<WNxReal>(v); };
  const auto circle = sketch.Circle({40, 0}, 2);
  // Seen from `apex`, `from` lies at (4, 0) and `to` at (0, 4), a right angle, and the distance
  // along x is 30 - 26 = 4. The values given to the dimensions thus agree with the geometry.
  const auto from = sketch.Point({30, 10}), apex = sketch.Point({26, 10}), to = sketch.Point({26, 14});
  const auto across = sketch.Line({30, 20}, {34, 20}), up = sketch.Line({30, 20}, {30, 24});
  // One dimension with the test for its item type. The lambdas capture nothing and so convert to
  // the plain function pointer; `template` is needed in them because the type of `item` depends on
  // the generic parameter.
  struct Case {
    const char* name;
    ZObRef<WNxDimension2> dimension;
    bool (*isItsItem)(const ZObRef<GJxDisplayListItem>&);
  };
  const Case cases[] = {
      {"diameter", sketch->Add<WNxDiameter2>(value(4), circle),
       [](const auto& item) { return item.template IsKindOf<KQxDiameterDimensionItem>(); }},
      {"radius", sketch->Add<WNxRadius2>(value(2), circle),
       [](const auto& item) { return item.template IsKindOf<KQxRadialDimensionItem>(); }},
      {"angle", sketch->Add<WNxAngle2>(value(std::numbers::pi / 2), across, up),
       [](const auto& item) { return item.template IsKindOf<KQxAngularDimensionItem>(); }},
      {"three points", sketch->Add<WNxAngle3Points2>(value(std::numbers::pi / 2), from, apex, to),
       [](const auto& item) { return item.template IsKindOf<KQx3PtAngularDimensionItem>(); }},
      {"along x", sketch->Add<WNxDirectedDistance2>(value(4), apex, from, WNxDirectedDistance2::Axis::kX),
       [](const auto& item) { return item.template IsKindOf<KQxDirectedDimensionItem>(); }},
  };
  for (const Case& c : cases) {
    c.dimension->SetTextPoint({44, 4});
    // The item is drawn from this state, so each case must have one before the build.
    ASSERT_TRUE(KQxDimensionStateAttr::Of(c.dimension)) << c.name;
  }
  // Equal distances along an axis are no dimensions to be seen; a dimension without a state has nothing to draw from.
  const auto equal = sketch->Add<WNxEqualX2>(from, to);
  const auto unstated = sketch->Add<WNxDistanceDimension2>(value(4), across->GetStartPoint(), across->GetEndPoint());
  unstated->DeleteAttribute(KQxDimensionStateAttr::Of(unstated));
  // The state's slots are set again from the dimension as the list is built.
  const auto threePoints = KQxDimensionStateAttr::Of(cases[3].dimension);
  // Empties one slot, so that finding it filled after the build shows that the build did it.
  threePoints->ReplaceIndexedGeom(1, nullptr);

  const auto node = Node();
  node->GetDisplayList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto item = node->LookUp(c.dimension);
    ASSERT_TRUE(item && c.isItsItem(item));
    EXPECT_EQ(item->GetParent(), KVxSketchNodeEx::GetConstraintsDL(*node));
    EXPECT_TRUE(ZObRef<KQxBaseStateDimensionItem>::DynamicCast(item)->IsValid());
    EXPECT_GT(ZObRef<GJxDisplayList>::DynamicCast(item)->Size(), 0u);
  }
  // The slots have an order of their own: the dimension was made from `from`, `apex`, `to`, but
  // the apex stands in slot 1, followed by the two outer points.
  EXPECT_EQ(threePoints->GetIndexedGeom(1), ZObRef<WNxGeometry2>(apex));
  EXPECT_EQ(threePoints->GetIndexedGeom(2), ZObRef<WNxGeometry2>(from));
  EXPECT_EQ(threePoints->GetIndexedGeom(3), ZObRef<WNxGeometry2>(to));
  EXPECT_FALSE(node->LookUp(equal));
  EXPECT_FALSE(node->LookUp(unstated));
}

TEST_F(SketchDisplay, AnInterfaceSketchOfACloneLeavesOutOnlyTheClonedDimensionsOfInternalParameters) {
  const ZObRef<WNxDimension2> across = sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(10.0),
                                                         sides[2]->GetStartPoint(), sides[2]->GetEndPoint());
  across->SetTextPoint({5, 23});
  // The marks overlap in one dimension: `width` is both cloned and internal, `height` is cloned
  // only and `across` internal only. Just `width` can therefore be left out, and only if the
  // sketch and the part are marked too.
  for (const auto& dimension : {width, height}) dimension->MarkClonedDeselInterfaceSketchNode(true);
  for (const auto& dimension : {width, across}) dimension->GetValue()->SetInternalParameter(true);
  struct Case {
    const char* name;
    bool clonedSketch;
    bool clonedPart;
    bool widthShown;
  };
  const Case cases[] = {
      {"interface sketch of a clone", true, true, false},
      {"interface sketch of a part that is no clone", true, false, true},
      {"other sketch of a clone", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sketch->MarkClonedDeselInterfaceSketchNode(c.clonedSketch);
    // Takes away the mark of the case before, so that the cases do not depend on their order.
    if (const auto mark = part.Part()->FindAttribute<WNxPrimaryGUIDAttribute>()) part.Part()->DeleteAttribute(mark);
    if (c.clonedPart) part.Part()->AddAttribute<WNxPrimaryGUIDAttribute>();
    const auto node = Node();
    node->GetDisplayList();
    EXPECT_EQ(static_cast<bool>(node->LookUp(width)), c.widthShown);
    EXPECT_TRUE(node->LookUp(height));  // cloned, but of a parameter that the user sets
    EXPECT_TRUE(node->LookUp(across));  // internal, but the clone's own
    // Removes the node, so that the next case builds one from the changed marks.
    node->Destroy(true);
  }
}

TEST_F(SketchDisplay, ASickOrHiddenDimensionKeepsItsItemInTheColourAndVisibilityItHas) {
  // Sickness shows in the colour and leaves the item visible; invisibility hides the item and
  // leaves its colour. In neither case may the item be missing.
  width->SetSick();
  height->SetInvisible();
  const auto node = Node();
  node->GetDisplayList();
  EXPECT_EQ(OwnColour(*node->LookUp(width)), ZPxColorScheme::kSick);
  EXPECT_FALSE(IsHidden(*node->LookUp(width)));
  ASSERT_TRUE(node->LookUp(height));
  EXPECT_TRUE(IsHidden(*node->LookUp(height)));
  EXPECT_EQ(OwnColour(*node->LookUp(height)), ZPxColorScheme::kDimension);
}

TEST_F(SketchDisplay, AnUpdateBuildsEveryDimensionAgainFromWhereItsGeometryIsNow) {
  const auto node = Node();
  node->GetDisplayList();
  const auto item = ZObRef<KQxBaseStateDimensionItem>::DynamicCast(node->LookUp(height));
  ASSERT_TRUE(item);
  const BBox before = item->BoundingBox();
  // Neither the dimension nor its line is marked as changed: the dimension is built again all the same.
  sides[1]->GetStartPoint()->SetPosition({16, 0});
  // The right side moves from x = 10 to x = 16, past the dimension's text at x = 13, so the box
  // has to grow to the right by more than 2.
  sides[1]->GetEndPoint()->SetPosition({16, 20});
  KVxSketchNodeEx::UpdateNodes(*node);
  EXPECT_EQ(node->LookUp(height), ZObRef<GJxDisplayListItem>(item));
  EXPECT_GT(item->BoundingBox().max.x, before.max.x + 2);
  const auto all = AllInIndex(node->GetSpatialDB());
  ASSERT_TRUE(all.contains(item.Get()));
  EXPECT_EQ(all.at(item.Get()), item->BoundingBox());
}

TEST_F(SketchDisplay, TheFreedomGlyphsOfAMovedLineFollowItInTheirLists) {
  sketch->SetActive(true);
  const auto line = sketch.Line({30, 0}, {34, 0});
  // The glyphs are asked for by this attribute on the line, in a sketch that is being edited.
  line->AddAttribute<KVxShowDOFAttr>();
  const auto node = Node();
  node->GetDisplayList();
  const auto freedoms = node->LookUpDOF(line);
  ASSERT_TRUE(freedoms);
  const auto glyphs = freedoms->GetItemsOfKind<KVxShowDOFDisplayList>();
  const auto turn = std::ranges::find_if(glyphs, [](const auto& glyph) { return glyph->GetType() == DOFTypes::kRotate; });
  ASSERT_NE(turn, glyphs.end());
  ASSERT_TRUE((*turn)->GetTransform());
  // The direction is added to the origin to make a point of it, which IsAt can compare. The line
  // runs along x, so the axis is (1, 0, 0).
  EXPECT_THAT(OgmPoint3d() + (*turn)->GetTransform()->xAxis(), IsAt(OgmPoint3d(1, 0, 0)));

  // The line now goes from (30, 0) to (30, 4), and the axis must turn to (0, 1, 0).
  line->GetEndPoint()->SetPosition({30, 4});
  KVxSketchNodeEx::UpdateNodes(*node);

  // The same lists, turned with the line.
  EXPECT_EQ(node->LookUpDOF(line), freedoms);
  EXPECT_THAT(OgmPoint3d() + (*turn)->GetTransform()->xAxis(), IsAt(OgmPoint3d(0, 1, 0)));
}

TEST_F(SketchDisplay, AMovedCentrePointMovesItsWholeMark) {
  const auto centre = sketch.Point(OgmPoint2d(30, 30));
  // With this flag the point is drawn as a set of lines instead of a point marker, so a move has
  // to shift all of its vertices.
  centre->SetGeomFlag(WNxGeometry2::kCenterPointFlag);
  const auto node = Node();
  node->GetDisplayList();
  const auto mark = ZObRef<GJxDisplayListPolyLineSet>::DynamicCast(node->LookUp(centre));
  ASSERT_TRUE(mark);
  EXPECT_FALSE(IsHidden(*mark));
  const BBox before = mark->BoundingBox();
  EXPECT_THAT(before.Center(), IsAt(OgmPoint3d(30, 30, 0)));

  centre->SetPosition({31, 32});
  KVxSketchNodeEx::UpdateNodes(*node);

  EXPECT_EQ(node->LookUp(centre), mark);
  const BBox after = mark->BoundingBox();
  EXPECT_THAT(after.Center(), IsAt(OgmPoint3d(31, 32, 0)));
  // An unchanged diagonal shows that the mark was shifted as a whole and not stretched towards the
  // new place.
  EXPECT_NEAR((after.Diagonal() - before.Diagonal()).length(), 0, 1e-9);
  // The origin about which the mark keeps its size on screen has to move too, or the mark would be
  // held in size about its old place.
  EXPECT_THAT(mark->FindAttribute<GJxNonScalablePrimAttr>()->GetOrigin(), IsAt(OgmPoint3d(31, 32, 0)));
  EXPECT_THAT(FindInIndex(node->GetSpatialDB(), BBox(OgmPoint3d(31, 32, 0))), Contains(testing::Key(mark.Get())));
}

TEST_F(SketchDisplay, AFullBuildKeepsOneNodePerBlockInstanceAndDropsThoseOfDeletedOnes) {
  const auto block = sketch.NewBlock();
  block.Line({0, 0}, {1, 0});
  const auto node = Node();
  // The definition gets a node of its own before it is instanced.
  KQxSketchUtil::AddSketchGraphics(root, block.Definition());
  const auto first = sketch.Instance(block.Definition(), OgmMatrix2d::translation({30, 0}));
  const auto second = sketch.Instance(block.Definition(), OgmMatrix2d::translation({40, 0}));
  // Runs the full build directly, since asking for the display list again would not force one.
  const auto build = [&] { KVxSketchNode::Extra::Head().BuildDisplayList(*node, *node->GetDisplayList()); };
  build();
  EXPECT_THAT(node->GetChildrenOfKind<KVxRigidSetInstanceNode>(), SizeIs(2));
  // The second build must find the nodes of the first and not add two more.
  build();
  EXPECT_THAT(node->GetChildrenOfKind<KVxRigidSetInstanceNode>(), SizeIs(2));
  ZOb::Delete(first);
  build();
  ASSERT_THAT(node->GetChildrenOfKind<KVxRigidSetInstanceNode>(), SizeIs(1));
  // The count alone would not tell which of the two went, so the one left is checked against the
  // surviving instance.
  EXPECT_EQ(node->GetChildrenOfKind<KVxRigidSetInstanceNode>()[0]->GetLogical(), second);
  ZOb::Delete(second);
  build();
  EXPECT_THAT(node->GetChildrenOfKind<KVxRigidSetInstanceNode>(), IsEmpty());
}

TEST_F(SketchDisplay, DimensionsThatTheUserHidStayHiddenWhenTheSketchIsDrawnAnewUnlessForced) {
  struct Case {
    bool hidden, forced, expectHidden;
  };
  const auto node = Node();
  for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    // Both flags are set anew for each case on the same node. The dimensions end up hidden only
    // when the user hid them and nothing forces them to show.
    sketch->SetFlag(WNxSketch::kDimensionsHiddenFlag, c.hidden);
    sketch->SetFlag(WNxSketch::kDimensionsForcedFlag, c.forced);
    KVxSketchNode::Extra::Head().BuildDisplayList(*node, *node->GetDisplayList());
    const auto dimensions = KVxSketchNodeEx::GetConstraintsDL(*node);
    ASSERT_TRUE(dimensions);
    ASSERT_TRUE(node->LookUp(width));
    // The items are made and found even when hidden: the visibility is set on the list that holds
    // them and not on the items.
    EXPECT_EQ(node->LookUp(width)->GetParent(), dimensions);
    const auto* const visibility = dimensions->FindAttribute<GJxVisibilityPrimAttr>();
    EXPECT_EQ(visibility && !visibility->IsVisible(), c.expectHidden) << c.hidden << c.forced;
  }
}

TEST_F(SketchDisplay, ABlockInstanceNodeFollowsItsInstanceAloneAndGoesWithIt) {
  const auto block = sketch.NewBlock();
  block.Line({0, 0}, {1, 0});
  const auto node = Node();
  KQxSketchUtil::AddSketchGraphics(root, block.Definition());
  const auto moved = sketch.Instance(block.Definition(), OgmMatrix2d::translation({30, 0}));
  const auto other = sketch.Instance(block.Definition(), OgmMatrix2d::translation({40, 0}));
  KVxSketchNode::Extra::Head().BuildDisplayList(*node, *node->GetDisplayList());
  // Finds the child that shows the instance, or null if there is none.
  const auto nodeOf = [&](const ZObRef<WNxRigidSetInstance2>& instance) -> ZObRef<KVxRigidSetInstanceNode> {
    for (const auto& child : node->GetChildrenOfKind<KVxRigidSetInstanceNode>()) {
      if (child->GetLogical() == instance) return child;
    }
    return nullptr;
  };
  const auto shown = nodeOf(moved), unmoved = nodeOf(other);
  ASSERT_TRUE(shown && unmoved);
  EXPECT_TRUE(shown->IsObserverRegistered());
  EXPECT_EQ(shown->GetNodeId(), moved->GetNodeId());

  // No build or update follows: the node hears of the move itself and goes from (30, 0) to (30, 0
  // + 5), while the other stays.
  moved->TransformBy(OgmMatrix2d::translation({0, 5}));
  EXPECT_THAT(shown->Matrix().origin(), IsAt(OgmPoint3d(30, 5, 0)));
  EXPECT_THAT(unmoved->Matrix().origin(), IsAt(OgmPoint3d(40, 0, 0)));
  // News of another instance is not the node's.
  EXPECT_FALSE(shown->OnEvent(WNxRigidSetInstance2Event(other, WNxRigidSetInstance2Event::kMoved)));
  EXPECT_THAT(shown->Matrix().origin(), IsAt(OgmPoint3d(30, 5, 0)));

  // Deleting the instance is enough to remove its node, again without a build.
  ZOb::Delete(moved);
  EXPECT_FALSE(nodeOf(moved));
  EXPECT_TRUE(nodeOf(other));
}

TEST_F(SketchDisplay, ABlockNestedInAnInstanceTakesThePlaceTheInstanceOverridesForIt) {
  const auto inner = sketch.NewBlock();
  inner.Line({0, 0}, {1, 0});
  const auto outer = sketch.NewBlock();
  const auto nested = outer.Instance(inner.Definition());
  const auto node = Node();
  KQxSketchUtil::AddSketchGraphics(root, inner.Definition());
  const auto outerNode = KQxSketchUtil::AddSketchGraphics(root, outer.Definition());
  // Builds the outer block's node first, so that it has a child for the nested instance. The path
  // of the override below leads through that child.
  KVxSketchNode::Extra::Head().BuildDisplayList(*outerNode, *outerNode->GetDisplayList());
  const auto instance = sketch.Instance(outer.Definition(), OgmMatrix2d::translation({30, 0}));
  KVxSketchNode::Extra::Head().BuildDisplayList(*node, *node->GetDisplayList());
  ASSERT_THAT(node->GetChildrenOfKind<KVxRigidSetInstanceNode>(), SizeIs(1));
  const auto shown = node->GetChildrenOfKind<KVxRigidSetInstanceNode>()[0];
  // A node without an attribute stack has no overrides, so the result is empty and not an error.
  const auto overrides = [&](const KVxRigidSetInstanceNode& of) {
    return of.GetAttributeStack() ? of.GetAttributeStack()->FindAll<KVxInstancePositionOverrideAttribute>()
                                  : std::vector<SmartPtr<KVxInstancePositionOverrideAttribute>>();
  };
  EXPECT_THAT(overrides(*shown), IsEmpty());

  const auto flexible = instance->AddAttribute<WNxSketchFlexibleInstancesAttribute>();
  // Names the nested block as seen through this one instance, from the outside in.
  const WNxSketchOccPath path({instance, nested});
  flexible->SetPosition(path, OgmMatrix2d::translation({1, 2}));
  // Setting the same path again replaces the earlier place: one override remains, at (3, 4) and
  // not at (1, 2).
  flexible->SetPosition(path, OgmMatrix2d::translation({3, 4}));
  ASSERT_THAT(overrides(*shown), SizeIs(1));
  // The override names the place by scene nodes, the outer block's node and its child, where the
  // sketch used a path of instances.
  EXPECT_EQ(overrides(*shown)[0]->GetOccurrencePath(),
            (GJxScenePath{outerNode, outerNode->GetChildrenOfKind<KVxRigidSetInstanceNode>()[0]}));
  EXPECT_THAT(overrides(*shown)[0]->GetTransform().origin(), IsAt(OgmPoint3d(3, 4, 0)));

  // A node made while the override stands starts with it.
  KQxSketchUtil::AddRigidSetInstanceGraphics(node, instance);
  ASSERT_THAT(node->GetChildrenOfKind<KVxRigidSetInstanceNode>(), SizeIs(2));
  EXPECT_THAT(overrides(*node->GetChildrenOfKind<KVxRigidSetInstanceNode>()[1]), SizeIs(1));

  // Removing the place takes the override off the node at once and leaves no position behind on
  // the instance.
  flexible->RemovePosition(path);
  EXPECT_THAT(overrides(*shown), IsEmpty());
  EXPECT_FALSE(WNxSketchUtil::GetInstancePosition(instance, path));
}

TEST_F(SketchDisplay, EveryFullBuildGivesTheInstancesThatStayAFreshLook) {
  sketch->SetActive(true);
  const auto block = sketch.NewBlock();
  block.Line({0, 0}, {1, 0});
  const auto node = Node();
  KQxSketchUtil::AddSketchGraphics(root, block.Definition());
  const auto plain = sketch.Instance(block.Definition(), OgmMatrix2d::translation({30, 0}));
  const auto dotted = sketch.Instance(block.Definition(), OgmMatrix2d::translation({40, 0}));
  const auto build = [&] { KVxSketchNode::Extra::Head().BuildDisplayList(*node, *node->GetDisplayList()); };
  build();
  // Gives the attribute that sets the look of the instance's node, or null if there is no such
  // node.
  const auto lookOf = [&](const ZObRef<WNxRigidSetInstance2>& instance) -> SmartPtr<KQxOccGraphicsAttribute> {
    for (const auto& child : node->GetChildrenOfKind<KVxRigidSetInstanceNode>()) {
      if (child->GetLogical() == instance) return child->FindAttribute<KQxOccGraphicsAttribute>();
    }
    return nullptr;
  };
  // Built a second time before the look is taken, so that `before` belongs to an instance whose
  // node already existed.
  build();
  const auto before = lookOf(plain);
  ASSERT_TRUE(before);

  // Changes one instance only. The build that follows must still give the other a new attribute,
  // which is why `after` differs from `before`.
  dotted->SetGeomFlag(WNxGeometry2::kSketchOnlyFlag);
  build();
  const auto after = lookOf(plain);
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->GetColor(), CurrentColorScheme().GetFullConstrainCurveColor());
  const auto look = lookOf(dotted);
  ASSERT_TRUE(look);
  EXPECT_TRUE(look->IsLinePatternOn() && look->IsLineWeightOn());
  EXPECT_FALSE(look->IsLineScaleOn());
  EXPECT_EQ(look->GetColor(), (HWxColor{10.0f / 255, 0, 0, 1}));
}

}  // namespace

namespace {

TEST_F(SketchDisplay, AChangedTextGetsANewItemAndTheIndexKeepsOnlyLiveItems) {
  const auto text = part.Fragment()->New<WNxString>(u"Note");
  text->SetPosition({30, 5, 0});
  ASSERT_TRUE(sketch->AddText(text).IsOk());
  const auto node = Node();
  node->GetDisplayList();
  const auto first = node->LookUp(text);
  ASSERT_TRUE(first);
  EXPECT_THAT(AllInIndex(node->GetSpatialDB()), Contains(testing::Key(first.Get())));
  // Counted with the first text item in the index, so the same count later means one entry out and
  // one in.
  const size_t entries = node->GetSpatialDB().GetCount();

  text->SetFormattedValue(u"A longer note");
  // The new value is set and the text marked as changed by hand, so that the update takes it up.
  text->SetFlag(WNxObject::kDisplayStaleFlag);
  KVxSketchNodeEx::UpdateNodes(*node);

  const auto second = node->LookUp(text);
  ASSERT_TRUE(second);
  // Unlike a moved line, a changed text does not keep its item: the old one is deleted, and the
  // handle to it reads as null.
  EXPECT_FALSE(first);
  const CRTree& index = node->GetSpatialDB();
  // The old item left the index before it was deleted.
  EXPECT_EQ(index.GetCount(), entries);
  EXPECT_EQ(AllInIndex(index).size(), entries);
  EXPECT_TRUE(AllInIndex(index).contains(second.Get()));
}

TEST_F(SketchDisplay, ANewConstraintShowsTheGlyphsOfItsGeometryOnceAndIsThenNewNoLonger) {
  sketch->SetActive(true);
  const auto line = sketch.Line({30, 0}, {40, 0});
  const auto horizontal = sketch->Add<WNxHorizontal2>(line);
  // Marks the constraint as just made, which is what the build looks for in an edited sketch.
  horizontal->SetFlag(WNxConstraint2::kNewFlag);
  const auto node = Node();
  node->GetDisplayList();

  // The glyph state is attached to the line and not to the constraint.
  const auto state = line->FindAttribute<KQxGeoConstraintStateAttr>();
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->IsVisible());
  EXPECT_TRUE(node->LookUpGeometry(line));
  // The build uses up the mark of being new and leaves two others: one says that the glyph is
  // shown, the other that it is shown merely because the constraint was made. The update below
  // goes by the second.
  EXPECT_FALSE(horizontal->IsFlagOn(WNxConstraint2::kNewFlag));
  EXPECT_TRUE(horizontal->IsFlagOn(WNxConstraint2::kGlyphShownFlag));
  EXPECT_TRUE(horizontal->IsFlagOn(WNxConstraint2::kShownOnCreationFlag));

  // Once the user goes on, the glyph that only marked the new constraint goes again.
  KVxSketchNodeEx::UpdateNodes(*node);
  EXPECT_FALSE(horizontal->IsFlagOn(WNxConstraint2::kShownOnCreationFlag));
  EXPECT_FALSE(line->FindAttribute<KQxGeoConstraintStateAttr>());
}

// The two display preferences and whether dots are expected under them.
struct DotCase {
  bool constraintsShown;
  bool dotsShown;
  bool dots;
};
struct SketchDisplayDots : SketchDisplay, testing::WithParamInterface<DotCase> {};

TEST_P(SketchDisplayDots, ANewCoincidenceOnAnEditedSketchMakesDotsOnlyWhenGlyphsOrDotsAreShown) {
  auto& preferences = GJxDisplayPreferences::GetDisplayPreferences();
  // The preferences are shared by the whole process, so they are kept here and put back at the
  // end. The checks in between use EXPECT, which goes on after a failure, so the restoring lines
  // are still reached.
  const bool savedConstraints = preferences.GetConstraintVis(), savedDots = preferences.GetCoincidentDotVis();
  preferences.SetConstraintVis(GetParam().constraintsShown);
  preferences.SetCoincidentDotVis(GetParam().dotsShown);
  sketch->SetActive(true);
  const auto line = sketch.Line({30, 0}, {40, 0});
  // Lies on the line between its ends, so the coincidence joins a point to a curve and not two end
  // points.
  const auto point = sketch.Point(OgmPoint2d(35, 0));
  const auto coincidence = sketch->Add<WNxCoincident2>(point, line);
  coincidence->SetFlag(WNxConstraint2::kNewFlag);
  const auto node = Node();
  node->GetDisplayList();
  EXPECT_EQ(static_cast<bool>(node->LookUpCoincidentDot(point)), GetParam().dots);
  EXPECT_EQ(static_cast<bool>(point->FindAttribute<KQxShowCoincidentDotAttr>()), GetParam().dots);
  preferences.SetConstraintVis(savedConstraints);
  preferences.SetCoincidentDotVis(savedDots);
}

// Either preference is enough by itself; with both off, neither the dot nor its attribute is made.
INSTANTIATE_TEST_SUITE_P(, SketchDisplayDots,
                         testing::Values(DotCase{false, false, false}, DotCase{true, false, true},
                                         DotCase{false, true, true}));

}  // namespace

namespace {

TEST_F(SketchDisplay, TheInnerFitPointOfAnUnderConstrainedSplineIsASmallMarkInFront) {
  const auto spline = sketch.Spline({{30, 0}, {32, 1}, {34, 0}});
  // Called after the spline is made, so that its points get the status as well.
  SetStatus(Status::kUnderConstrained);
  const auto node = Node();
  node->GetDisplayList();
  // Index 1 is the middle one of the three fit points, between the two ends.
  const auto inner = ZObRef<GJxDisplayListPoint>::DynamicCast(node->LookUp(spline->GetAssociatedPoint(1)));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->GetMarkerSymbol(), 6);
  EXPECT_EQ(inner->GetScaleFactor(), 1.0f);
  EXPECT_FALSE(IsHidden(*inner));
  // One more than the 3 that the sketch's list carries, so the mark has a priority of its own
  // above the curve it lies on.
  EXPECT_EQ(inner->FindAttribute<GJxDepthPriorityPrimAttr>()->GetDepthPriority(), 4);
  // An interpolating spline shows its ends large.
  const auto end = ZObRef<GJxDisplayListPoint>::DynamicCast(node->LookUp(spline->GetEndPoint()));
  ASSERT_TRUE(end);
  EXPECT_EQ(end->GetScaleFactor(), 8.0f);
}

}  // namespace
