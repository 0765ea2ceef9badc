/*
 * Checks selections made in planar sketches: curves picked through block instances, chains of
 * curves measured as a loop or an area, patterns, origins placed on sketch geometry, and whole
 * sketches. Each fixture builds its geometry and adds the sketch's graphics under the shared root,
 * and the tests then compare, store, rebuild, highlight or ask to delete the selections. A stored
 * selection goes out as a target, an object with a type code and a path, and comes back through
 * the generator found for that code. Geometry in a block keeps the block's coordinates, so the
 * instance's shift has to be applied to reach its place in the sketch.
 */
#include "host/Foundation/Selection/NZxObject.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Drawing/Dimensions/XLxDimState.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxGroupSelections.h"
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

// Names the sketch that counts as being edited. A block definition can be passed as well, which is
// how a test steps into a block.
struct Editing : KQxCommandCtx {
  explicit Editing(ZObRef<WNxPlanarSketch> edited) { SetSketch(edited); }
};

/// A block holding one line, placed twice in the sketch: as drawn, and shifted by (10, 0).
struct PlacedBlock : SketchedPart {
  // Adds graphics for both instances under the sketch's node. This happens in the body because it
  // needs the node and the instances, which are all members.
  PlacedBlock() {
    KQxSketchUtil::AddRigidSetInstanceGraphics(node, first);
    KQxSketchUtil::AddRigidSetInstanceGraphics(node, second);
  }

  /// The line as picked through an instance.
  SmartPtr<KVxCurveSelection> Through(const ZObRef<WNxRigidSetInstance2>& instance) const {
    // Both instances lead to the same line object, so the occurrence path is the only thing that
    // differs between two picks made here.
    return MakeSmart<KVxCurveSelection>(sketch.Sketch(), WNxSketchOccGeom(WNxSketchOccPath({instance}), line),
                                        GJxScenePath{root});
  }
  void Edit(const ZObRef<WNxPlanarSketch>& edited) const {
    part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch, std::make_shared<Editing>(edited));
  }

  // The order of declaration matters: the line goes into the block before the block is placed, and
  // the node comes last, once both instances are in the sketch.
  TestSketch::Block block = sketch.NewBlock();
  ZObRef<WNxLine2> line = block.Line({0, 0}, {4, 0});
  ZObRef<WNxRigidSetInstance2> first = sketch.Instance(block.Definition());
  // Shifts by 10 along x, so the line from (0, 0) to (4, 0) appears from (10, 0) to (14, 0).
  ZObRef<WNxRigidSetInstance2> second = sketch.Instance(block.Definition(), OgmMatrix2d::translation({10, 0}));
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(PlacedBlock, PicksThroughTwoInstancesDifferButShareABucket) {
  const auto one = Through(first), other = Through(second);
  EXPECT_FALSE(one->IsEqual(*other));
  EXPECT_TRUE(one->IsEqual(*Through(first)));
  // Equal hashes for unequal picks are allowed, as a hash only has to agree for equal ones. A
  // lookup by hash must therefore still call IsEqual to tell the instances apart.
  EXPECT_EQ(one->HashKey(), other->HashKey());

  // The world curve includes the instance's shift: the ends at x = 0 and x = 4 in the block come
  // out at 10 and 14.
  const auto curve = other->MakeCurve(other->GetSubType(), KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve);
  EXPECT_THAT(curve->startPoint(), IsAt(OgmPoint3d(10, 0, 0)));
  EXPECT_THAT(curve->endPoint(), IsAt(OgmPoint3d(14, 0, 0)));
}

TEST_F(PlacedBlock, AStoredPickComesBackThroughItsInstance) {
  const auto picked = Through(second);
  const auto rebuilt = Regenerated<KVxCurveSelection>(*picked);
  ASSERT_TRUE(rebuilt);
  // Checks the instance itself, since a pick rebuilt without its path would still refer to the
  // right line but at the wrong place.
  EXPECT_EQ(rebuilt->GetSketchGeomOccGeom().GetSketchOccPath(), WNxSketchOccPath({second}));
  EXPECT_TRUE(rebuilt->IsEqual(*picked));
  EXPECT_FALSE(rebuilt->IsEqual(*Through(first)));
}

TEST_F(PlacedBlock, AGeometryInABlockIsDeletableOnlyWhileTheBlockIsEdited) {
  const auto picked = Through(second);
  EXPECT_FALSE(picked->CanDelete());
  // The line belongs to the block's definition, so editing the sketch that holds the instances is
  // not enough.
  Edit(sketch.Sketch());
  EXPECT_FALSE(picked->CanDelete());
  Edit(block.Definition());
  EXPECT_TRUE(picked->CanDelete());
}

// A rectangle of 10 by 20 with its sides, the closed loop they form and the links that a chain
// selection takes.
struct Rectangle : SketchedPart {
  /// Each side from end to end.
  KVxCurveChainSelection::Links Links() const {
    KVxCurveChainSelection::Links links;
    for (const auto& side : lines) {
      // Takes the ends from the curve of the side itself, so a link runs in the direction in which
      // its side was drawn.
      const auto curve = side->AllocOgmCurve3d();
      links.push_back({side, curve->startPoint(), curve->endPoint()});
    }
    return links;
  }

  ZObRefVect<WNxLine2> lines = sketch.Rectangle({0, 0}, {10, 20});
  // Searched for after the sides are drawn, which the order of the members ensures. The rectangle
  // is the only geometry this fixture draws, so the first loop is the one wanted.
  ZObRef<WNxLoop> loop = WNxProfileUtil::FindClosedLoops(sketch.Sketch(), part.Segment()).at(0);
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(Rectangle, MeasuresItsPerimeterAsALoopAndItsInsideAsAnArea) {
  // Both selections start from the same side and the same links; the area is given the loop in
  // addition. Held by their common base, they answer the same MakeValue call with different
  // measures.
  const SmartPtr<KVxCurveChainSelection> chains[] = {
      MakeSmart<KVxCurveLoopSelection>(sketch.Sketch(), lines.front(), Links(), GJxScenePath{root}),
      MakeSmart<KVxCurveAreaSelection>(sketch.Sketch(), lines.front(), Links(), loop, GJxScenePath{root}),
  };
  // The loop gives the perimeter, 2 * (10 + 20) = 60, and the area gives 10 * 20 = 200.
  EXPECT_NEAR(chains[0]->MakeValue(), 60, 1e-9);
  EXPECT_NEAR(chains[1]->MakeValue(), 200, 1e-9);
  for (const auto& chain : chains) {
    // A new view for each chain keeps the lines of the first from counting for the second.
    TestView view;
    view.Highlight(*chain);
    // Fails only if both lists are empty, so a chain may be drawn as strips or as separate lines.
    EXPECT_FALSE(view.Calls(HWxPrimitive::kLineStrip).empty() && view.Calls(HWxPrimitive::kLines).empty());
  }
}

TEST_F(SketchedPart, APatternIsStoredAsItselfAndNotAsCutEdges) {
  const auto direction = sketch->Add<WNxPattern2>(sketch.Line({0, 0}, {4, 0}));
  // The one direction serves both axes of the rectangular pattern and the circular one too, as the
  // test looks at type codes and not at where copies land.
  const auto rect = sketch->Add<WNx2dRectPattern>(WNx2dSketchPattern::Direction{direction},
                                                  WNx2dSketchPattern::Direction{direction});
  const auto circular = sketch->Add<WNx2dCircularPattern>(WNx2dSketchPattern::Direction{direction});
  KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());

  const std::pair<ZObRef<WNx2dSketchPattern>, uint32_t> cases[] = {
      {rect, WNx2dRectPattern::kObjectType}, {circular, WNx2dCircularPattern::kObjectType}};
  for (const auto& [pattern, code] : cases) {
    const KVxSketchPatternSelection selection(pattern, QLxAbsPath());
    const NZxPathedObject target = selection.OnTarget();
    ASSERT_TRUE(target.Object());
    EXPECT_EQ(target.Object()->Type(), code);
    // The target must refer to the pattern object itself, besides carrying the right code.
    EXPECT_EQ(target.Referent(), pattern);
    // The code leads to the generator of patterns, not to that of cut edges.
    const auto* const generator = NZxSelectionGenerator::Find(OZxDocument::kPart, target.Object()->Type());
    EXPECT_TRUE(generator);
    EXPECT_NE(generator, NZxSelectionGenerator::Find(OZxDocument::kPart, WNxProjectCutEdges::kObjectType));
  }
}

}  // namespace

namespace {

using SubType = KQxMeasureableSelection::ECurveSubType;

struct SketchOrigins : SketchedPart {
  template <class Origin>
  SmartPtr<Origin> At(const WNxSketchOccGeom& geometry, const KQxOriginPlacement& placement = {}) const {
    return MakeSmart<Origin>(geometry, GJxScenePath{root}, OgmPoint3d(), placement);
  }

  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {4, 0});
  // Centre (10, 0), start (12, 0) and end (10, 2), hence a quarter circle of radius 2.
  ZObRef<WNxArc2> arc = sketch.Arc({10, 0}, {12, 0}, {10, 2});
  ZObRef<WNxArc2> circle = sketch.Circle({20, 0}, 3);
};

TEST_F(SketchOrigins, AnAxisPointTellsWhatKindOfPointOfTheCurveItIs) {
  // Without an axis point, the kind follows from the geometry: a point, a line or a circle. With
  // one, it depends on where that point lies on the curve, so the line from (0, 0) to (4, 0) reads
  // as an end at x = 4 and as a midpoint at x = 2.
  const struct {
    WNxSketchOccGeom geometry;
    std::optional<OgmPoint3d> axisPoint;
    KQxMeasureableSelection::EMainType mainType;
    SubType subType;
    std::u16string_view direct, joint;
  } cases[] = {
      {line->GetStartPoint(), {}, KQxMeasureableSelection::EMainType::kPoint, SubType::kSketchPoint,
       u"Origin at Sketch Point", u"Joint Origin at Sketch Point"},
      {line, {}, KQxMeasureableSelection::EMainType::kCurve, SubType::kLine, u"Origin on Sketch Curve",
       u"Joint Origin on Sketch Curve"},
      {line, OgmPoint3d(4, 0, 0), KQxMeasureableSelection::EMainType::kPoint, SubType::kVertex,
       u"Origin at End of Sketch Curve", u"Joint Origin at End of Sketch Curve"},
      {line, OgmPoint3d(2, 0, 0), KQxMeasureableSelection::EMainType::kPoint, SubType::kMidpoint,
       u"Origin at Middle of Sketch Line", u"Joint Origin at Middle of Sketch Line"},
      // An arc's start comes before its centre; the middle of its span is no midpoint.
      {arc, OgmPoint3d(12, 0, 0), KQxMeasureableSelection::EMainType::kPoint, SubType::kVertex,
       u"Origin at End of Sketch Curve", u"Joint Origin at End of Sketch Curve"},
      {arc, OgmPoint3d(10, 0, 0), KQxMeasureableSelection::EMainType::kPoint, SubType::kCenterPoint,
       u"Origin at Center of Sketch Curve", u"Joint Origin at Center of Sketch Curve"},
      {circle, OgmPoint3d(20, 0, 0), KQxMeasureableSelection::EMainType::kPoint, SubType::kCenterPoint,
       u"Origin at Center of Sketch Curve", u"Joint Origin at Center of Sketch Curve"},
      {circle, {}, KQxMeasureableSelection::EMainType::kCurve, SubType::kCircle, u"Origin on Sketch Curve",
       u"Joint Origin on Sketch Curve"},
  };
  for (const auto& each : cases) {
    const KQxOriginPlacement placement{.axisPoint = each.axisPoint};
    const auto direct = At<KVxDirectSelection>(each.geometry, placement);
    const auto joint = At<KVxJointSelection>(each.geometry, placement);
    // The casts give both pointers the same type, which the braced list needs. The kinds must
    // agree for both selections, while the names differ and are checked separately below.
    for (const KQxMeasureableSelection* selection : {static_cast<KQxMeasureableSelection*>(direct.Get()),
                                                     static_cast<KQxMeasureableSelection*>(joint.Get())}) {
      EXPECT_EQ(selection->GetMainType(), each.mainType) << ToUtf8(each.direct);
      EXPECT_EQ(selection->GetSubType(), each.subType) << ToUtf8(each.direct);
    }
    EXPECT_EQ(direct->GetTypeName(), each.direct);
    EXPECT_EQ(joint->GetTypeName(), each.joint);
  }
  // The middle of the quarter circle lies at 45 degrees, 2 * cos 45° = √2 from the centre in x and
  // in y, so at about (11.41, 1.41). It is still a point, but is not reported as a midpoint.
  const auto middle = At<KVxDirectSelection>(arc, {.axisPoint = OgmPoint3d(10 + std::sqrt(2.0), std::sqrt(2.0), 0)});
  EXPECT_EQ(middle->GetMainType(), KQxMeasureableSelection::EMainType::kPoint);
  EXPECT_NE(middle->GetSubType(), SubType::kMidpoint);
}

TEST_F(SketchOrigins, AJointIsStoredWithItsPointsAndComesBack) {
  const auto joint = At<KVxJointSelection>(line, {.pickPoint = OgmPoint3d(1, 0, 0), .axisPoint = OgmPoint3d(4, 0, 0)});
  // The axis point (4, 0, 0) is the line's end, so the joint refers to that end point and no
  // longer to the line it was made from.
  EXPECT_EQ(joint->GetGeometry(), line->GetEndPoint());
  const NZxPathedObject target = joint->OnTarget();
  ASSERT_TRUE(target.Object());
  EXPECT_EQ(target.Object()->Type(), KVxJointSelection::kObjectType);

  const auto rebuilt = Regenerated<KVxJointSelection>(*joint);
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt->IsEqual(*joint));
  // The pick point and the axis point differ, so swapping or losing either of them in storage
  // would be noticed.
  EXPECT_THAT(rebuilt->PickPoint(), IsAt(OgmPoint3d(1, 0, 0)));
  EXPECT_THAT(rebuilt->AxisPoint(), IsAt(OgmPoint3d(4, 0, 0)));

  // Another pick point tells them apart, until either is selected.
  rebuilt->SetPickPoint({3, 0, 0});
  EXPECT_FALSE(rebuilt->IsEqual(*joint));
  // Only the argument of the comparison is selected, so IsEqual has to look at the state of both
  // sides. The pick points still differ, at x = 3 and x = 1.
  joint->SetIsSelected(true);
  EXPECT_TRUE(rebuilt->IsEqual(*joint));
}

TEST_F(SketchOrigins, DrawsNothingWhenToldSoAndNoJointGlyphWithoutADirection) {
  const auto corner = line->GetEndPoint();
  const auto joint = At<KVxJointSelection>(corner, {.pickPoint = OgmPoint3d(4, 0, 0)});
  const auto direct = At<KVxDirectSelection>(corner, {.pickPoint = OgmPoint3d(4, 0, 0), .forAlignment = true});
  for (KVxOriginSketchGeomSelectionBase* selection : {static_cast<KVxOriginSketchGeomSelectionBase*>(joint.Get()),
                                                      static_cast<KVxOriginSketchGeomSelectionBase*>(direct.Get())}) {
    TestView view;
    // Turns off the four optional parts one by one, so that whatever is still drawn does not
    // depend on these switches.
    selection->SetDrawGeometry(false);
    selection->SetDrawOriginGlyph(false);
    selection->SetDrawOriginPoint(false);
    selection->SetDrawSnapPoints(false);
    view.Highlight(*selection);
    // The joint points at its own origin, and has no direction; the direct selection still marks its point.
    EXPECT_EQ(view.target.Calls().empty(), selection == joint.Get()) << selection->GetSelectionType();

    // The geometry is switched on again to show that the order to draw nothing overrides it.
    selection->SetDrawNothing(true);
    selection->SetDrawGeometry(true);
    view.Highlight(*selection);
    EXPECT_TRUE(view.target.Calls().empty());
  }
}

TEST_F(PlacedBlock, AnOriginInABlockShowsAtTheInstance) {
  // The end point is at (4, 0) in the block, and the path through the second instance puts it at
  // (14, 0) in the sketch.
  const WNxSketchOccGeom end(WNxSketchOccPath({second}), line->GetEndPoint());
  const auto origin = MakeSmart<KVxDirectSelection>(end, GJxScenePath{root}, OgmPoint3d(),
                                                    KQxOriginPlacement{.pickPoint = OgmPoint3d(), .forAlignment = true});
  // The pick point is the origin, so the direction from it to the shifted end is (14, 0, 0).
  // Adding it to a default point merely turns the vector into a point for the matcher.
  EXPECT_THAT(OgmPoint3d() + origin->Direction(), IsAt(OgmPoint3d(14, 0, 0)));
  // The net matrix is that of the root alone and leaves out the instance's shift, so block
  // coordinates need ApplySketchBlockTransform as well.
  EXPECT_EQ(origin->NetMatrix(), root->Matrix());

  OgmPoint3d corner(4, 0, 0);
  EXPECT_TRUE(origin->ApplySketchBlockTransform(corner));
  EXPECT_THAT(corner, IsAt(OgmPoint3d(14, 0, 0)));
  OgmPoint3d inSketch(4, 0, 0);
  // Returns false for a line drawn directly in the sketch and must leave the point as it is. The
  // next call reuses that point, and would not end at (14, 0, 0) if this one had moved it.
  EXPECT_FALSE(KVxOriginSketchGeomSelectionBase::ApplySketchBlockTransform(
      MakeSmart<KVxCurveSelection>(sketch.Sketch(), sketch.Line({0, 1}, {1, 1}), GJxScenePath{root}).Get(), inSketch));
  EXPECT_TRUE(KVxOriginSketchGeomSelectionBase::ApplySketchBlockTransform(Through(second).Get(), inSketch));
  EXPECT_THAT(inSketch, IsAt(OgmPoint3d(14, 0, 0)));
}

TEST_F(SketchedPart, AWholeSketchLeavesItsDimensionsOutOfItsHighlightWhenToldSo) {
  sketch.Line({0, 0}, {10, 0});
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  node->GetDisplayList();
  // Declared outside the edit that creates it, because the dimension item is built from it
  // afterwards.
  ZObRef<XLxLinDimState> state;
  part.Edit([&] {
    state = part.Fragment()->New<XLxLinDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                 part.Fragment()->New<XLxDimBoxState>());
  });
  const auto dimension = ZObNew<KQxPlacementDimensionItem>(node->Segment(), state);
  dimension->UpdateAnchorPoints({0, 0, 0}, {10, 0, 0});
  // The item is put straight into the node's list of constraints, so the test does not need a real
  // dimension in the sketch. Its text is what the highlight is checked for below.
  KVxSketchNodeEx::GetConstraintsDL(*node)->Add(dimension);

  KVxSketchObjectSelection selection(sketch.Sketch(), GJxScenePath{root, node});
  for (const bool withDimensions : {true, false}) {
    SCOPED_TRACE(withDimensions);
    // The same selection is told both ways in turn, so the switch has to work after an earlier
    // highlight too.
    selection.HighlightDimensions(withDimensions);
    TestView view;
    view.Highlight(selection);
    EXPECT_EQ(view.Calls(HWxPrimitive::kText).size(), withDimensions ? 1u : 0u);
    // The highlight must leave the dimension's own drawing flag on, also after the pass that left
    // the dimension out, or the sketch would stay without it.
    EXPECT_TRUE(dimension->GetDrawDimension());
  }
}

TEST_F(SketchedPart, ASketchInACollectorIsDeletedOnlyWhileADerivedPartUsesItAndItIsNoDependentSketch) {
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  const KVxSketchObjectSelection picked(sketch.Sketch(), GJxScenePath{root, node});
  EXPECT_TRUE(picked.CanDelete());
  const auto collector = part.Fragment()->New<WNxDerivedPart>();
  WNxBrowserUtil::MakeBrowserVisible(collector);
  // Nesting alone is enough to block the deletion; the derived part does not use the sketch until
  // the dependency is added.
  WNxBrowserUtil::NestBrowserNode(collector, sketch.Sketch());
  EXPECT_FALSE(picked.CanDelete());
  ASSERT_OK(collector->AddDependency(sketch.Sketch()));
  EXPECT_TRUE(picked.CanDelete());
  // Set while the dependency still holds, so a dependent sketch stays undeletable even when a
  // derived part uses it.
  sketch.Sketch()->SetFlag(WNxSketch::kDependentSketchFlag);
  EXPECT_FALSE(picked.CanDelete());
}

}  // namespace
