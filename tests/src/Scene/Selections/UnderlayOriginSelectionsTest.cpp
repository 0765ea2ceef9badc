/*
 * Checks joint origins picked on a drawing that is laid on a plane in a model. A helper struct
 * builds the drawing, updates the model so that a scene node for it can be looked up, and then
 * makes joint selections from an entity's leaf item and an optional pick point and axis point. The
 * tests move the plane under a live selection, read back its points, direction, measured type and
 * drawn arrow, and rebuild it from its stored target. They assert the node first, since the
 * selections are built on it.
 */
#include <gmock/gmock.h>

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Underlays/WNxNZxJointOriginPlwnObject.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace KQxPlwnUnderlayUtil;
using enum WNxPlwnKind;
using Sub = KQxMeasureableSelection::ECurveSubType;
using Main = KQxMeasureableSelection::EMainType;

// Binds a joint selection to its base type, so that IsEqual is called with a ZPxSelection and not
// with the derived class.
const ZPxSelection& AsSelection(const ZPxSelection& selection) { return selection; }

WNxPlwnEntity Entity(std::u16string handle, WNxPlwnKind kind, const auto& geometry) {
  return {std::move(handle), kind, {OgmShared<OgmEntity3d>(geometry.copy())}};
}

/// A drawing of a line (0,0)-(2,0), a quarter arc of radius 3, a circle of radius 2 and a point, laid on a plane of
/// a model that can be moved.
struct Underlay {
  explicit Underlay(const TestModel& model) {
    WNxPlwnDrawing drawing{
        {Entity(u"line", kLine, OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0})),
         Entity(u"bow", kArc, OgmCircArc3d({0, 0, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 3, 0, kPi / 2)),
         Entity(u"ring", kCircle, OgmCircArc3d({5, 5, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2)),
         Entity(u"dot", kPoint, OgmPosition3d({7, 1, 0}))},
        {}};
    // The placement and the generator get the same transform, which links the plane that MoveTo
    // changes to the drawing that the generator shows.
    model.Edit([&] {
      WNxFragment& fragment = *model.Fragment();
      const auto transform = fragment.New<WNxTransform>();
      plane = fragment.New<WNxPlane>(OgmPlane::kXYPlane);
      fragment.New<WNxPlwnUnderlayPlacement>(plane, transform);
      const auto source = fragment.New<WNxPlwnUnderlaySourceId>(u"plan.dwn", std::move(drawing));
      generator = fragment.New<WNxPlwnUnderlayGenerator>(source, transform);
    });
    model.Update();
    // The node is looked up after the update and not inside the edit; the result can be null, so
    // the tests assert it before they use it.
    node = SceneOf<KQxPlwnEntityNode>(generator);
    path = {model->GetSceneRoot(), node};
  }

  Item Leaf(std::u16string handle) const { return GetSingleDisplayListLeaf(GetDisplayListItem(generator, {handle}).item); }
  // Without a pick point the selection gets the origin as its plain point, while the placement
  // passed beside it still says that none was given.
  SmartPtr<KQxJointPlwnEntityNodeSelection> Joint(std::u16string handle, const KQxOriginPlacement& placement) const {
    return MakeSmart<KQxJointPlwnEntityNodeSelection>(node, Leaf(std::move(handle)), path,
                                                      placement.pickPoint.value_or(OgmPoint3d()), placement);
  }
  // The plane is marked as edited within the same edit that changes it, and the update runs once
  // the edit is closed, so that a joint made earlier can be asked for its new place.
  void MoveTo(const TestModel& model, const OgmPlane& where) const {
    model.Edit([&] {
      plane->SetPlane(where);
      plane->MarkEdited();
    });
    model.Update();
  }

  ZObRef<WNxPlane> plane;
  ZObRef<WNxPlwnUnderlayGenerator> generator;
  ZObRef<KQxPlwnEntityNode> node;
  GJxScenePath path;
};

TEST(UnderlayOriginSelections, AJointOriginOnAnAssemblysUnderlayFollowsTheUnderlayWhenItMoves) {
  const TestAssembly assembly;
  const Underlay underlay(assembly);
  ASSERT_TRUE(underlay.node);
  const auto joint = underlay.Joint(u"line", {.pickPoint = OgmPoint3d(2, 0, 0)});
  ASSERT_TRUE(joint->IsOnAssemblyUnderlay());
  EXPECT_THAT(joint->PickPoint(), IsPoint(2, 0, 0));
  EXPECT_THAT(joint->Origin(), IsPoint(2, 0, 0));
  // The glyph is turned away from its first direction before the move, so that the move has an
  // axis of its own to carry along.
  joint->UpdateOriginGlyphXAxis({0, 1, 0});
  EXPECT_THAT(joint->OriginGlyphXAxis(), IsVector(0, 1, 0));

  // Raised by 5 and turned a quarter about z, the underlay takes the origin and its glyph along.
  underlay.MoveTo(assembly, OgmPlane({0, 0, 5}, OgmVector3d::kYAxis, -OgmVector3d::kXAxis));
  // The plane's x axis is now model y and its origin is at z = 5, so the old point (2, 0, 0) lands
  // at 2 * (0, 1, 0) + (0, 0, 5) = (0, 2, 5).
  EXPECT_THAT(joint->PickPoint(), IsPoint(0, 2, 5));
  EXPECT_THAT(joint->Origin(), IsPoint(0, 2, 5));
  // The glyph pointed along the plane's y axis, which is now minus model x.
  EXPECT_THAT(joint->OriginGlyphXAxis(), IsVector(-1, 0, 0));

  // Its target keeps the point where it is now, and rebuilds the joint there.
  const NZxPathedObject target = joint->OnTarget();
  EXPECT_EQ(target.Type(), 0x600AC03u);
  const auto rebuilt = Regenerated<KQxJointPlwnEntityNodeSelection>(*joint);
  ASSERT_TRUE(rebuilt);
  EXPECT_THAT(rebuilt->PickPoint(), IsPoint(0, 2, 5));
  EXPECT_EQ(rebuilt->GetMarkerStyle(), GJxMarkerStyle::kPlus);
  EXPECT_TRUE(rebuilt->IsEqual(AsSelection(*joint)));
}

TEST(UnderlayOriginSelections, OnAPartsUnderlayThePointsStayAsTheyWere) {
  TestPart part;
  const Underlay underlay(part);
  ASSERT_TRUE(underlay.node);
  const auto joint = underlay.Joint(u"line", {.pickPoint = OgmPoint3d(2, 0, 0)});
  EXPECT_FALSE(joint->IsOnAssemblyUnderlay());
  underlay.MoveTo(part, OgmPlane({0, 0, 5}, OgmVector3d::kZAxis));
  // The plane was raised by 5, so a point that followed it would read (2, 0, 5).
  EXPECT_THAT(joint->PickPoint(), IsPoint(2, 0, 0));
}

TEST(UnderlayOriginSelections, AnOriginMeasuresAsThePlaceOfItsAxisPoint) {
  TestPart part;
  const Underlay underlay(part);
  ASSERT_TRUE(underlay.node);
  // The axis point decides when there is one: (3, 0, 0) is where the arc starts, (1, 0, 0) halves
  // the line, and (7, 5, 0) lies on the circle but is no special place of it. Without an axis
  // point the entity's own kind is measured.
  const struct {
    const char16_t* handle;
    std::optional<OgmPoint3d> axis;
    Main main;
    Sub sub;
    const char16_t* name;
  } cases[] = {
      {u"bow", OgmPoint3d(3, 0, 0), Main::kPoint, Sub::kVertex, u"Joint Origin on an Underlay End Point"},
      {u"line", OgmPoint3d(1, 0, 0), Main::kPoint, Sub::kMidpoint, u"Joint Origin on an Underlay Mid Point"},
      {u"ring", OgmPoint3d(5, 5, 0), Main::kPoint, Sub::kCenterPoint, u"Joint Origin on an Underlay Center Point"},
      {u"ring", OgmPoint3d(7, 5, 0), Main::kPoint, Sub::kNone, u"Joint Origin on Underlay Geometry"},
      {u"dot", std::nullopt, Main::kPoint, Sub::kNone, u"Joint Origin on Underlay Geometry"},
      {u"line", std::nullopt, Main::kCurve, Sub::kLine, u"Joint Origin on Underlay Geometry"},
      {u"ring", std::nullopt, Main::kCurve, Sub::kCircle, u"Joint Origin on Underlay Geometry"},
  };
  for (const auto& c : cases) {
    const auto joint = underlay.Joint(c.handle, {.axisPoint = c.axis});
    EXPECT_EQ(joint->GetMainType(), c.main) << int(c.sub);
    EXPECT_EQ(joint->GetSubType(), c.sub) << int(c.sub);
    EXPECT_EQ(joint->GetTypeName(), c.name) << int(c.sub);
    EXPECT_TRUE(joint->IsKindOf(580) && joint->IsKindOf(614) && joint->IsKindOf(517));
  }
}

TEST(UnderlayOriginSelections, TheDirectionIsTheAxisPointsOrTheEntitys) {
  TestPart part;
  const Underlay underlay(part);
  ASSERT_TRUE(underlay.node);
  // To the axis point from the origin, whatever the entity.
  EXPECT_THAT(underlay.Joint(u"ring", {.pickPoint = OgmPoint3d(1, 1, 0), .axisPoint = OgmPoint3d(1, 1, 4)})->Direction(),
              IsVector(0, 0, 4));
  // Without an axis point the result has unit length: the line is 2 long but gives (1, 0, 0),
  // unlike the difference of two points above, which keeps its length of 4.
  EXPECT_THAT(underlay.Joint(u"line", {})->Direction(), IsVector(1, 0, 0));
  EXPECT_THAT(underlay.Joint(u"ring", {})->Direction(), IsVector(0, 0, 1));
  EXPECT_THAT(underlay.Joint(u"dot", {})->Direction(), IsVector(0, 0, 1));
  const auto line = underlay.Joint(u"line", {});
  // The drawing lies in the xy plane, so its normal replaces the line's own direction (1, 0, 0).
  line->SetUseBasePlaneNormalAsDirection(true);
  EXPECT_TRUE(line->IsUseBasePlaneNormalAsDirection());
  EXPECT_THAT(line->Direction(), IsVector(0, 0, 1));
}

TEST(UnderlayOriginSelections, TheArrowOfALineStandsAtTheEndItRunsTo) {
  TestPart part;
  const Underlay underlay(part);
  ASSERT_TRUE(underlay.node);
  const auto line = underlay.Joint(u"line", {.pickPoint = OgmPoint3d(1, 0, 0)});
  line->SetDrawArrow(true);
  line->SetDrawOriginGlyph(false);
  line->SetDrawOriginPoint(false);
  TestView view;
  view.Highlight(*line);
  auto strips = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_FALSE(strips.empty());
  // The last strip is read as the arrow. It starts at the line's end although the pick was at the
  // middle, and runs on in the line's direction.
  EXPECT_THAT(strips.back().points.front(), IsPoint(2, 0, 0));
  EXPECT_GT(strips.back().points.back().x, 2);

  // With an axis point it stands there.
  const auto up = underlay.Joint(u"line", {.pickPoint = OgmPoint3d(1, 0, 0), .axisPoint = OgmPoint3d(1, 0, 3)});
  up->SetDrawArrow(true);
  view.Highlight(*up);
  strips = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_FALSE(strips.empty());
  EXPECT_THAT(strips.back().points.front(), IsPoint(1, 0, 3));
  EXPECT_GT(strips.back().points.back().z, 3);
}

TEST(UnderlayOriginSelections, ItsTargetRebuildsItWithItsPointsAndEqualityComparesThem) {
  TestPart part;
  const Underlay underlay(part);
  ASSERT_TRUE(underlay.node);
  const auto joint = underlay.Joint(u"line", {.pickPoint = OgmPoint3d(1, 0, 0), .axisPoint = OgmPoint3d(1, 0, 3)});
  const auto rebuilt = Regenerated<KQxJointPlwnEntityNodeSelection>(*joint);
  ASSERT_TRUE(rebuilt);
  EXPECT_THAT(rebuilt->AxisPoint(), IsPoint(1, 0, 3));
  EXPECT_TRUE(rebuilt->IsEqual(AsSelection(*joint)));
  // This joint differs from the first in its pick point alone, 0.5 against 1, which is enough to
  // make them unequal.
  const auto other = underlay.Joint(u"line", {.pickPoint = OgmPoint3d(0.5, 0, 0), .axisPoint = OgmPoint3d(1, 0, 3)});
  EXPECT_FALSE(other->IsEqual(AsSelection(*joint)));
  // Once the joint is marked as selected the same comparison holds although the pick points still
  // differ, so the answer of IsEqual depends on this flag too.
  other->SetIsSelected(true);
  EXPECT_TRUE(other->IsEqual(AsSelection(*joint)));
}

}  // namespace
