/*
 * Checks which constraints the glyph bar of a sketch geometry lists, where glyphs stand, which
 * points get coincidence dots, and what lights up with a glyph, a dimensionless constraint or a
 * reference. The tests build a few lines or curves in the planar `sketch` or the spatial `space`,
 * ask KQxUtil or KQxSketchUtil and compare the answer with values worked out from the coordinates.
 * Bars are compared as ordered lists of constraint kinds, so a change of order fails as surely as
 * a missing entry. Highlighting is judged by the display lists returned or by the calls that a
 * recording target receives.
 */
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Sketches/KQxGeoConstraintModelProxy.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Main/Sketch/KQxConstraintPair.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

struct ConstraintDisplay : SketchedPart {
  // Reduces a bar to the integer kinds of its constraints, in the order listed. Callers pass
  // planar or spatial geometry alike; without a `listing` the default options apply, which leave
  // out entries that KQxConstraintListing::All() brings in.
  std::vector<int> Bar(const auto& geometry, const KQxConstraintListing& listing = {}) const {
    std::vector<int> kinds;
    const auto collect = [&](const auto& pairs) {
      std::ranges::transform(pairs, back_inserter(kinds), [](auto& pair) { return int{pair.kind}; });
    };
    // The pointer type decides which sketch is asked: what converts to WNxGeometry2 belongs to
    // `sketch`, the rest to `space`. The choice has to be made at compile time, because the
    // discarded call would not match the geometry's type.
    if constexpr (std::is_convertible_v<decltype(geometry.Get()), WNxGeometry2*>) {
      collect(KQxUtil::GetDisplayConstraints(sketch.Sketch(), geometry, listing));
    } else {
      collect(KQxUtil::GetDisplayConstraints(space, geometry, listing));
    }
    return kinds;
  }

  /// A bar of one glyph at (2, 0), entered into the sketch's node.
  ZObRef<GJxDisplayListMesh> AddGlyph(ZObRef<WNxGeometry2> geometry, ZObRef<WNxConstraint2> constraint) const {
    const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
    const auto bar = node->GetDisplayList()->AddNew<GJxDisplayList>();
    bar->SetTransform(OgmMatrix3d::translation({2, 0, 0}));
    node->BoxMapSet(geometry, bar);
    // The indices use the first three of the four corners, so the mesh is one triangle. Its first
    // corner (1, 0, 0), shifted by the bar's (2, 0, 0), gives the (3, 0, 0) that the highlight
    // test expects as the first point drawn.
    const auto mesh = GJxDisplayListBuilder::GenItemMesh(*bar->AddNew<GJxDisplayList>(),
                                                         {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, {0, 1, 2});
    // The proxy links the mesh to both its constraint and its geometry. The search for partner
    // glyphs starts from it, so a mesh without one could not be matched.
    mesh->BindModelProxy(
        new KQxGeoConstraintModelProxy(sketch.Sketch(), constraint, geometry, constraint->GetConstraintEnum(), 1));
    mesh->Attributes().PushNew<GJxTexturePrimAttr>(kConstraintGlyphStyle, 0);
    return mesh;
  }

  // The display list segment of `root`, in which the highlight lists are made. It is initialised
  // from `root`, a member of the base and therefore already constructed.
  ZObSegment& segment = GJxDisplayList::SegmentFor(root);
};

TEST_F(ConstraintDisplay, APerpendicularStandsAtTheCrossingAndNotInTheBar) {
  const auto first = sketch.Line({0, 0}, {2, 2});
  const auto second = sketch.Line({0, 2}, {2, 0});
  const auto perpendicular = sketch->Add<WNxPerpendicular2>(first, second);
  // The lines y = x and x + y = 2 meet at (1, 1), inside both, so the perpendicular has a place of
  // its own and the default bar leaves it out.
  EXPECT_THAT(KQxUtil::IsIntersectedConstraint(perpendicular).value(), IsAt(OgmPoint2d(1, 1)));
  EXPECT_THAT(Bar(first), IsEmpty());
  EXPECT_THAT(Bar(first, KQxConstraintListing::All()), ElementsAre(25, 25, 15));

  // The second line now runs from (1.5, 0.5) to (2, 0). It is still perpendicular, but it no
  // longer reaches (1, 1), so the constraint returns to the bar as kind 15.
  second->GetStartPoint()->SetPosition({1.5, 0.5});
  EXPECT_THAT(Bar(first), ElementsAre(15));
}

TEST_F(ConstraintDisplay, AHelpParameterChoosesAmongCrossings) {
  const auto circle = sketch.Circle({0, 0}, 1);
  const auto normal = sketch->Add<WNxNormal2>(sketch.Line({-2, 0}, {2, 0}), circle);
  // The line along the x axis cuts the unit circle at (-1, 0) and (1, 0). With two candidates and
  // nothing to choose by, there is no crossing to report.
  EXPECT_FALSE(KQxUtil::IsIntersectedConstraint(normal));
  // Angle pi on the unit circle is the point (-1, 0), which settles the choice.
  normal->SetHelpParameter(1, kPi);
  EXPECT_THAT(KQxUtil::IsIntersectedConstraint(normal).value(), IsAt(OgmPoint2d(-1, 0)));
  EXPECT_THAT(KQxUtil::CalculateConstraintBarPos(circle), IsAt(OgmPoint2d(1, 0)));
}

TEST_F(ConstraintDisplay, BarsListPatternsOnceAndReferencesLast) {
  const auto guide = sketch.Line({0, 0}, {4, 0});
  guide->SetGeomFlag(WNxGeometry::kReferenceFlag);
  const auto horizontal = sketch->Add<WNxHorizontal2>(guide);
  const auto direction = sketch->Add<WNxPattern2>(guide);
  const auto original = sketch.Circle({0, 1}, 1);
  for (const double x : {3, 6}) sketch->Add<WNxPatternDim2>(original, sketch.Circle({x, 1}, 1), direction);
  // The guide is the direction of both pattern dimensions and still gets a single 30, while the
  // original, which takes part in both, gets two. The entry asked for by `referenceEntry` closes
  // the list.
  EXPECT_THAT(Bar(guide, {.patterns = true, .referenceEntry = true}), ElementsAre(12, 30, 37));
  EXPECT_THAT(Bar(original, {.patterns = true}), ElementsAre(30, 30));

  horizontal->SetFlag(WNxConstraint2::kGlyphShownFlag);
  auto pairs = KQxUtil::GetDisplayConstraints(sketch.Sketch(), guide, KQxConstraintListing::All());
  // The filter works on `pairs` in place. Just the horizontal carries the shown flag, so it alone
  // is left of the full listing.
  KQxUtil::FilterOutInvisibleConstraint(pairs, guide);
  EXPECT_THAT(pairs, ElementsAre(KQxConstraintPair::Of(horizontal)));
}

TEST_F(ConstraintDisplay, DotsMarkJointsButNotLooseEndsOrHandles) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  // The spline starts at the line's own end point, which makes that point a joint of two curves.
  // The line's start and the spline's far end stay loose.
  const auto spline = sketch.Spline({line->GetEndPoint(), {5, 2}, {7, 0}});
  const auto handle = sketch.Handle(spline, 2);
  EXPECT_THAT(KQxSketchUtil::IsToShowCoincident(line, KQxSketchUtil::Dots::kAll), ElementsAre(line->GetEndPoint()));
  EXPECT_THAT(KQxSketchUtil::IsToShowCoincident(line), IsEmpty());
  EXPECT_FALSE(KQxSketchUtil::IsToShowDot(spline->GetAssociatedPoint(1)));
  EXPECT_THAT(KQxSketchUtil::IsToShowCoincident(handle), IsEmpty());
  EXPECT_THAT(Bar(spline), IsEmpty());

  // The flag on the point takes its dot away although the joint is still there.
  line->GetEndPoint()->SetFlag(WNxGeometry2::kNoCoincidentDotFlag);
  EXPECT_FALSE(KQxSketchUtil::IsToShowDot(line->GetEndPoint()));
}

TEST_F(ConstraintDisplay, GlyphsKeepAControlPolygonInView) {
  const auto polygon =
      WNxGeomUtil::GetControlPolygon(sketch.Spline({{0, 0}, {1, 2}, {3, 2}}, WNxFitMethod::kControlPolygon));
  const auto side = polygon->GetGeometries().back();
  const auto horizontal = sketch->Add<WNxHorizontal2>(side);
  EXPECT_FALSE(KQxUtil::ForceControlPolygonVisible(polygon));
  // The constraint alone does not force the polygon into view; the glyph state attached to the
  // constraint does.
  horizontal->AddAttribute<KQxGeoConstraintStateAttr>();
  EXPECT_TRUE(KQxUtil::ForceControlPolygonVisible(polygon));
}

TEST_F(ConstraintDisplay, SpatialSketchesFollowTheirOwnRules) {
  const auto corner = Point(1, 1, 1);
  const auto first = space->AddLine(Point(0, 1, 1), corner);
  const auto second = space->AddLine(corner, Point(1, 1, 5));
  const auto perpendicular = space->Add<WNxPerpendicular3>(first, second);
  const auto parallel = space->Add<WNxParallel3>(first, part.XAxis());
  EXPECT_THAT(KQxUtil::IsIntersectedConstraint(perpendicular).value(), IsAt(OgmPoint3d(1, 1, 1)));
  EXPECT_THAT(Bar(first), ElementsAre(3));
  // Kind 3 is the parallel: it is what the default bar shows, and that bar becomes empty once the
  // parallel is put into a group below.
  EXPECT_THAT(Bar(first, KQxConstraintListing::All()), ElementsAre(1, 4, 3));

  const auto ends = space->GetRelatedConstraints<WNxCoincident3>(first);
  // The answer is the point to mark, or null. The first coincidence holds the loose start of
  // `first` and gives none; the second holds the corner shared with `second`. The same difference
  // decides which of them may be deleted.
  EXPECT_FALSE(KQxUtil::IsShowCoincident(ends[0]));
  EXPECT_EQ(KQxUtil::IsShowCoincident(ends[1]), corner);
  EXPECT_FALSE(KQxUtil::IsDeletableConstraint3(space, ends[0]));
  EXPECT_TRUE(KQxUtil::IsDeletableConstraint3(space, ends[1]));
  // The list of visible kinds now names the parallel alone, so the corner loses its mark.
  space->AddAttribute<WNxSketch3dVisConsAttr>(std::vector<int32_t>{WNxConstraint3::kParallel});
  EXPECT_FALSE(KQxUtil::IsShowCoincident(ends[1]));

  WNxSketchUtil3d::CreateConstraintGroup(first, {parallel});
  EXPECT_THAT(Bar(first), IsEmpty());
  // Suppressing `second` also takes the perpendicular off the bar of `first`, even when crossing
  // constraints are asked for.
  space->Add<WNxSuppressSolveConstraint3>(second);
  EXPECT_THAT(Bar(first, {.intersected = true}), IsEmpty());
}

TEST_F(ConstraintDisplay, AVerticalEllipseLightsUpWithItsAxis) {
  const auto ellipse = sketch.Ellipse({1, 1}, {3, 0}, 2);
  const auto vertical = sketch->Add<WNxVertical2>(ellipse);
  vertical->SetAxis(0, WNxConstraint2::AxisType::kMinor);
  const auto list = KQxUtil::GetConstraintDispList(sketch.Sketch(), ellipse, vertical, segment);
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListEllipArc2>(), SizeIs(1));
  // The minor radius 2 goes up from the centre (1, 1), so the axis ends at (1, 1 + 2) = (1, 3).
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListLine>().at(0)->GetEndPt(), IsAt(OgmPoint3d(1, 3, 0)));
}

TEST_F(ConstraintDisplay, ReferencesLightUpWithTheirSourceInTheModel) {
  const auto block = part.AddBlock();
  const auto edge = part.Fragment()->New<WNxMatchedEdge>();
  part.Fragment()->New<WNxEdgeId>(WNxPickedEdge{block.Body(), part.EdgeAt({5, 0, 30})}, edge);
  ASSERT_OK(part.Fragment()->New<WNxReferenceEdgeId>(ZObRefVect<WNxMatchedEntity>{edge})->ProjectInto(sketch.Sketch()));
  const auto lines = KQxUtil::GetRefConsDispList(sketch->GetGeometries<WNxLine2>().at(0), segment)
                         ->GetItemsOfKind<GJxDisplayListLine>();
  ASSERT_THAT(lines, SizeIs(2));
  // The sketch line comes first, at z = 0, and then the model edge it was projected from, at z =
  // 30 above the same midpoint.
  EXPECT_THAT(lines[0]->GetLine().midPoint(), IsAt(OgmPoint3d(5, 0, 0)));
  EXPECT_THAT(lines[1]->GetLine().midPoint(), IsAt(OgmPoint3d(5, 0, 30)));

  const auto top = part.Fragment()->New<WNxPlane>();
  part.Fragment()->New<WNxFacePlaneId>(WNxPickedFace{block.Body(), block.Top()}, top);
  const auto point = Point(1, 1, 30);
  const BBox box =
      KQxUtil::GetConstraintDispList(point, space->Add<WNxCoincident3>(point, top), segment)->BoundingBox();
  // The point lies at y = 1, so a box that reaches y = 20 at height 30 shows that the whole top
  // face is drawn with it.
  EXPECT_NEAR(box.min.z, 30, 1e-3);
  EXPECT_NEAR(box.max.y, 20, 1e-3);
}

TEST_F(ConstraintDisplay, AGlyphLightsUpWithItsPartner) {
  const auto first = sketch.Line({0, 0}, {4, 0});
  const auto second = sketch.Line({0, 1}, {4, 1});
  const auto parallel = sketch->Add<WNxParallel2>(first, second);
  const auto glyph = AddGlyph(first, parallel);
  const auto partner = AddGlyph(second, parallel);
  EXPECT_THAT(KQxUtil::GetAssociatedMesh(glyph->GetModelProxy<KQxGeoConstraintModelProxy>()), ElementsAre(partner));
  EXPECT_THAT(CollectTexturePrimItems(glyph->GetPath().back()), ElementsAre(glyph, partner));

  // The images have to exist before the highlight looks one up. The later check for an index of at
  // least 0 keeps two failed lookups from passing as equal.
  EnsureConstraintGlyphImages();
  HWxRecordingDrawTarget target;
  GJxGraphicsContext graphics(target);
  KQxUtil::HighlightConstraintBar(graphics, *glyph);
  const auto& call = target.Calls().at(0);
  EXPECT_THAT(call.points.at(0), IsAt(OgmPoint3d(3, 0, 0)));
  EXPECT_EQ(call.state.textureImage, FindGlyphImageIndex(GlyphImageIndexMaps::Get(), 4944));
  EXPECT_GE(call.state.textureImage, 0);
  EXPECT_EQ(call.state.depthRange, (HWxDepthRange{0, 0.05}));
  EXPECT_TRUE(target.IsBalanced());
}

TEST_F(ConstraintDisplay, TheScopeOfInferenceIsTintedOnce) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  const auto item = GJxDisplayListBuilder::GenItemLine(*node->GetDisplayList(), {}, {4, 0, 0});
  node->GeomMapSet(line, item);
  const auto inference = sketch->AddAttribute<WNxConstraintInferCtrlAttr>();
  inference->SetScope({{line, nullptr}});
  inference->SetScoped(true);

  // Highlighting twice must leave one attribute on the item. Removing the tint keeps the scope in
  // the inference attribute, from which the restore can tint the line again.
  KQxUtil::HighlightInferScopeGeoms(sketch.Sketch());
  KQxUtil::HighlightInferScopeGeoms(sketch.Sketch());
  EXPECT_THAT(item->Attributes().GetAttrs(), SizeIs(1));
  KQxUtil::UnHighlightInferScopeGeoms(sketch.Sketch());
  EXPECT_THAT(item->Attributes().GetAttrs(), IsEmpty());
  KQxUtil::RestoreHighlightInferScopeGeoms(sketch.Sketch());
  EXPECT_THAT(item->Attributes().GetAttrs(), SizeIs(1));
}

}  // namespace
