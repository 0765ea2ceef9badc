/*
 * Adds and removes the graphics of a spline's handles on a sketch node, then checks the display
 * list, the spatial index, the handle map, the host callbacks and the view updates. The tests
 * share a fixture whose node has been built, activated and stripped of its handle, so whatever
 * appears afterwards comes from the calls in the test. Adding is repeated in several tests because
 * a second call must change nothing.
 */
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Scene/DisplayLists/KQxSketchDimensionItems.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KVxInactiveSplineHandle.h"
#include "host/Scene/Spatial/CRTree.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "tests/Support/ViewUpdates.h"
#include "tests/src/Main/Sketch/SketchedPart.h"
#include "tests/src/Scene/Manipulators/ViewingHost.h"

namespace {

/// A spline through three points with a handle at the middle one, in an edited sketch whose spline is not selected:
/// the handle that the sketch's build drew on activation has been taken away again.
struct SplineHandles : SketchedPart {
  void SetUp() override {
    node->GetDisplayList();
    // The list is fetched again after activation because that build draws the handle, which the
    // removal below then takes away. Removing before this build would leave the handle drawn.
    sketch->SetActive(true);
    node->GetDisplayList();
    KVxSketchNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  }
  ZObRefVect<KVxInactiveSplineHandle> Inactive() const {
    return node->GetChildrenOfKind<KVxInactiveSplineHandle>();
  }

  ZObRef<WNxSpline2> spline = sketch.Spline({{0, 0}, {2, 1}, {4, 0}});
  // Index 1 is the fit point (2, 1), so points 0 and 2 are left without a handle of their own.
  ZObRef<WNxHandle2> handle = sketch.Handle(spline, 1);
  // Members are initialised in the order they are declared, so the spline and its handle exist
  // before the graphics node is made for the sketch.
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(SplineHandles, DrawTheHandleItsTipsAndTheHandlesThatTheOtherFitPointsWouldGetOnce) {
  const size_t entries = node->GetSpatialDB().GetCount();
  ASSERT_FALSE(node->LookUp(handle));
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);

  const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(node->LookUp(handle));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->FindAttribute<GJxColorSchemeColorMaterialPrimAttr>()->GetItem(), ZPxColorScheme::kSplineHandle);
  for (const auto& tip : {handle->GetStartPoint(), handle->GetEndPoint()}) {
    // An end of the handle that is the fit point itself is passed over, since the spline already
    // owns that point. Any other end needs a marker of its own.
    if (tip == spline->GetAssociatedPoint(1)) continue;
    const auto marker = ZObRef<GJxDisplayListPoint>::DynamicCast(node->LookUp(tip));
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetScaleFactor(), 8.0f);
  }
  const auto inactive = Inactive();
  // Three fit points less the one with a real handle leave two inactive handles, listed in the
  // order of the fit points.
  ASSERT_THAT(inactive, SizeIs(2));
  EXPECT_EQ(node->LookUpHandle(spline->GetAssociatedPoint(0), spline), inactive[0]);
  EXPECT_EQ(node->LookUpHandle(spline->GetAssociatedPoint(2), spline), inactive[1]);
  EXPECT_THAT(inactive[0]->GetDisplayList()->GetItemList(), SizeIs(3));

  // Both counts are taken after the first add, so that the second one can be shown to add neither
  // display items nor index entries.
  const size_t items = node->GetDisplayList()->Size(), indexed = node->GetSpatialDB().GetCount();
  EXPECT_GT(indexed, entries);
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  EXPECT_EQ(node->GetDisplayList()->Size(), items);
  EXPECT_EQ(node->GetSpatialDB().GetCount(), indexed);
  EXPECT_THAT(Inactive(), SizeIs(2));
}

TEST_F(SplineHandles, ASplineWithTooManyFitPointsOrNoHandleFitGetsNoInactiveHandles) {
  auto& preferences = ZPxSketchPreferences::Get();
  const uint32_t saved = preferences.maxInactiveSplineHandles;
  // A limit of 2 is below the spline's three fit points, so no inactive handles appear, while the
  // real handle is still drawn.
  preferences.maxInactiveSplineHandles = 2;
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  // The old limit is put back straight after the call, because the preferences object is shared
  // and would carry the change into later tests.
  preferences.maxInactiveSplineHandles = saved;
  EXPECT_TRUE(node->LookUp(handle));
  EXPECT_THAT(Inactive(), IsEmpty());

  const auto plain = sketch.Spline({{0, 5}, {2, 6}, {4, 5}}, WNxFitMethod::kPlain);
  // The plain spline was added after the node was built, so the node is updated before handles are
  // requested for it.
  KVxSketchNodeEx::UpdateNodes(*node);
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, plain, true);
  EXPECT_THAT(Inactive(), IsEmpty());
}

/// A host that hears of the inactive handles shown.
class HandleHost : public ViewingHost {
 public:
  void OnInactiveSplineHandleCreated(KVxInactiveSplineHandle& handle) override { created.emplace_back(&handle); }

  ZObRefVect<KVxInactiveSplineHandle> created;
};

TEST_F(SplineHandles, TheHostHearsOfEachInactiveHandleAsItIsMadeAndOnlyThen) {
  HandleHost host;
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  // The host must have been told of the same objects in the same order. The repeated call below
  // makes no new ones, so its list stays at two.
  EXPECT_EQ(host.created, Inactive());
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  EXPECT_THAT(host.created, SizeIs(2));
}

TEST_F(SplineHandles, RemovingThemTakesTheirItemsAndDimensionFromTheIndexAndTheMapsFirst) {
  const size_t entries = node->GetSpatialDB().GetCount();
  // The dimension measures between the handle's two ends, so it depends on graphics that the
  // removal takes away.
  const auto length = sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(1.0), handle->GetStartPoint(),
                                                         handle->GetEndPoint());
  KVxSketchNodeEx::UpdateNodes(*node);
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  ASSERT_TRUE(node->LookUp(length).IsKindOf<KQxLinearDimensionItem>());
  ASSERT_TRUE(node->LookUp(handle));

  KVxSketchNodeEx::RemoveSplineHandlesFromDisplayList(*node);

  EXPECT_FALSE(node->LookUp(handle));
  EXPECT_FALSE(node->LookUp(length));
  EXPECT_THAT(Inactive(), IsEmpty());
  EXPECT_TRUE(node->GetHandleMap().empty());
  EXPECT_TRUE(node->LookUp(spline));
  // The count was taken before the dimension existed, so equality shows that the dimension, the
  // handle and the inactive handles have all left the index, while the spline itself is still
  // found.
  EXPECT_EQ(node->GetSpatialDB().GetCount(), entries);
}

// The update count goes 1, 1, 2, 2: the first add and the first removal each cause one redraw, and
// their repeats cause none.
TEST_F(SplineHandles, TheWindowsDrawAgainOnlyWhenHandleGraphicsComeOrGo) {
  ViewUpdates views(part);
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  EXPECT_EQ(views.count, 1);
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  EXPECT_EQ(views.count, 1);
  KVxSketchNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  EXPECT_EQ(views.count, 2);
  KVxSketchNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  EXPECT_EQ(views.count, 2);
}

TEST_F(SplineHandles, AnInactiveHandleTurnsWithItsSpline) {
  KVxSketchNodeEx::AddSplineHandlesToDisplayList(*node, spline, true);
  const auto first = ZObRef<KVxInactiveSplineHandle>::DynamicCast(node->LookUpHandle(spline->GetAssociatedPoint(0), spline));
  ASSERT_TRUE(first);
  const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(first->GetDisplayList()->GetItem(0));
  // The old end is copied as a value, because the same line object is read again after the update
  // and must have moved by then.
  const OgmPoint3d before = line->GetEndPt();

  spline->GetAssociatedPoint(1)->SetPosition({2, 3});
  KVxSketchNodeEx::UpdateNodes(*node);

  const OgmVector2d tangent = spline->GetTangents()[0];
  // The handle starts at the first fit point, (0, 0), so its end is that point plus the spline's
  // first tangent.
  EXPECT_THAT(line->GetEndPt(), IsAt(To3d(OgmPoint2d(0, 0) + tangent)));
  EXPECT_GT(line->GetEndPt().distanceTo(before), 1e-3);
}

}  // namespace
