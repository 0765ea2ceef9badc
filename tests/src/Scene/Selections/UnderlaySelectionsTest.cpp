/*
 * Checks the picks of entities, points, vectors, loops, crops and whole underlays on a drawing
 * laid into a part. One fixture builds the drawing, updates the part to get its scene node, and
 * sets up a path that raises the part by 5, so that local and world results differ in z. The tests
 * then take picks through geometry queries, storing in a target and rebuilding, the checks and
 * inference of the constraint engine, and drawing into a recording view. The last group follows
 * the scene node itself through events, deletion, undo and redo.
 */
#include <gmock/gmock.h>

#include "host/Drawing/OZxDrawUtil.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Representations/PJDxNotificationRecord.h"
#include "host/Kernel/Underlays/WNxNZxPlwnUnderlayGeomObject.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Text/GJxTextStyleManager.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "src/Main/Scenes/KQxSceneDoc.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnObjectSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace KQxPlwnUnderlayUtil;
using enum WNxPlwnKind;

// Copies the geometry, so that callers can pass temporaries; the entity holds the copy and not the
// argument.
WNxPlwnEntity Entity(std::u16string handle, WNxPlwnKind kind, const auto& geometry) {
  return {std::move(handle), kind, {OgmShared<OgmEntity3d>(geometry.copy())}};
}

/// A drawing with a line (0,0)-(2,0) in a block that is inserted at x = 10, a circle, an arc, an ellipse and a
/// polyline of two segments, seen in a part that an occurrence raises by 5.
class UnderlaySelections : public testing::Test {
 protected:
  UnderlaySelections() {
    // The first list holds what stands in the drawing itself, the second the blocks. The line
    // exists just in block B and gets its place from the reference, so it shows from (10, 0) to
    // (12, 0).
    WNxPlwnDrawing drawing{
        {{.handle = u"ref", .kind = kBlockReference, .block = u"B", .transform = OgmMatrix3d::translation({10, 0, 0})},
         Entity(u"ring", kCircle, OgmCircArc3d({0, 0, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2)),
         Entity(u"bow", kArc, OgmCircArc3d({0, 0, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 3, 0, kPi / 2)),
         Entity(u"vrt", kVRT, OgmLineSeg3d(OgmPoint3d{0, 5, 0}, OgmPoint3d{4, 5, 0})),
         Entity(u"oval", kEllipse,
                OgmEllipArc3d({5, 5, 0}, OgmVector3d::kXAxis, OgmVector3d::kYAxis, 3, 1, 0, 2 * kPi)),
         {u"poly",
          kLightPolyline,
          {OgmShared<OgmEntity3d>(new OgmLineSeg3d(OgmPoint3d{0, -4, 0}, OgmPoint3d{3, -4, 0})),
           OgmShared<OgmEntity3d>(new OgmLineSeg3d(OgmPoint3d{3, -4, 0}, OgmPoint3d{3, 0, 0}))}}},
        {{u"B", {Entity(u"line", kLine, OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0}))}}}};
    // The nodes are made in one edit. The placement and the generator share one transform, which
    // ties the drawing to its plane.
    part.Edit([&] {
      WNxFragment& fragment = *part.Fragment();
      const auto transform = fragment.New<WNxTransform>();
      const auto plane = fragment.New<WNxPlane>(OgmPlane::kXYPlane);
      fragment.New<WNxPlwnUnderlayPlacement>(plane, transform);
      const auto source = fragment.New<WNxPlwnUnderlaySourceId>(u"plan.dwn", std::move(drawing));
      generator = fragment.New<WNxPlwnUnderlayGenerator>(source, transform);
    });
    part.Update();
    // The scene node is looked up after the update; tests assert it, because the constructor does
    // not check the result.
    node = SceneOf<KQxPlwnEntityNode>(generator);
    // The occurrence is a transient scene node and no part of the document. It adds 5 to z in
    // world space and leaves local points at z = 0, so a mix-up of the two spaces shows in the
    // numbers.
    const auto raised =
        ZObNew<GJxInstanceNode>(ZOb::TransientSegment(), OgmMatrix3d::translation({0, 0, 5}), part->GetSceneRoot());
    path = {raised, part->GetSceneRoot(), node};
  }

  // The handles lead from the outside in: {ref, line} goes through the block reference to the line
  // in it, while {ring} names an entity of the drawing itself.
  Item Leaf(const WNxPlwnGeomPath& at) const {
    return GetSingleDisplayListLeaf(GetDisplayListItem(generator, at).item);
  }

  // Members are destroyed in reverse order, so the part, declared first, goes after the references
  // and the path that point into it.
  TestPart part;
  ZObRef<WNxPlwnUnderlayGenerator> generator;
  ZObRef<KQxPlwnEntityNode> node;
  // Runs from the raised occurrence over the part's root to the node. Tests that want the part
  // where it lies build a shorter path without the occurrence.
  GJxScenePath path;
};

TEST_F(UnderlaySelections, TheMidPointOfALineInABlockIsInTheNodeLocallyAndRaisedInTheModel) {
  ASSERT_TRUE(node);
  const Item line = Leaf({u"ref", u"line"});
  ASSERT_TRUE(line.IsKindOf<GJxDisplayListLine>());
  const auto middle =
      MakeSmart<KQxPlwnLinePointSelection>(node, line, nullptr, path, KQxPlwnLinePointSelection::kMiddle, OgmPoint3d());
  // The line runs from 0 to 2 in its block, the reference adds 10, and so the middle is at x = 11.
  // The occurrence's 5 is added in world space alone.
  EXPECT_THAT(middle->MakePoint(KQxSpace::kLocal), IsPoint(11, 0, 0));
  EXPECT_THAT(middle->MakePoint(KQxSpace::kWorld), IsPoint(11, 0, 5));
  EXPECT_EQ(middle->GetSelectionSubType(), KQxPlwnEntityNodeSelectionBase::kLinePoint);
  EXPECT_EQ(middle->Classify(), GJxSelection::EClass::kCurve);

  // The rows are local points, so the reference's shift of 10 is in them and the raise is not. The
  // last row casts a number that is none of the three point types used here.
  const struct {
    KQxPlwnLinePointSelection::ELinePointType type;
    OgmPoint3d local;
  } ends[] = {{KQxPlwnLinePointSelection::kStart, {10, 0, 0}},
              {KQxPlwnLinePointSelection::kEnd, {12, 0, 0}},
              {static_cast<KQxPlwnLinePointSelection::ELinePointType>(3), {10, 0, 0}}};
  // One selection is switched from type to type, so its point has to follow the type set last and
  // not the one it was made with.
  for (const auto& end : ends) {
    middle->SetLinePointType(end.type);
    EXPECT_THAT(middle->MakePoint(KQxSpace::kLocal), IsPoint(end.local)) << end.type;
  }
  // Another type gives the origin of the line's coordinates, transformed.
  EXPECT_THAT(middle->MakePoint(KQxSpace::kWorld), IsPoint(10, 0, 5));

  const auto curve = MakeSmart<KQxPlwnCurveSelection>(node, line, nullptr, path, OgmPoint3d());
  // The curve is asked for in world space, so both the block reference and the occurrence show in
  // its ends.
  const auto segment = curve->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(segment);
  EXPECT_THAT(segment->startPoint(), IsPoint(10, 0, 5));
  EXPECT_THAT(segment->endPoint(), IsPoint(12, 0, 5));
  EXPECT_EQ(curve->GetSubType(), KQxMeasureableSelection::ECurveSubType::kLine);
  // The box follows the block reference as well as the occurrence.
  EXPECT_THAT(curve->BoundingBox().min, IsPoint(10, 0, 5));
  EXPECT_THAT(curve->BoundingBox().max, IsPoint(12, 0, 5));
}

TEST_F(UnderlaySelections, ArcRadiusMeetsTheCurveNearestThePickInTheModel) {
  ASSERT_TRUE(node);
  // Picked in the model, over (0, 2) of the circle and (0, 3) of the arc, where the occurrence has raised them.
  const auto diameter = MakeSmart<KQxPlwnArcRadiusSelection>(node, Leaf({u"ring"}), path, OgmPoint3d(0, 2.5, 5));
  const auto line = diameter->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(line);
  // The point of the circle nearest to (0, 2.5) is (0, 2). A full circle gives the whole diameter,
  // so the line starts at the opposite point (0, -2).
  EXPECT_THAT(line->startPoint(), IsPoint(0, -2, 5));
  EXPECT_THAT(line->endPoint(), IsPoint(0, 2, 5));

  // Seen through an occurrence that moves it aside, the pick is still compared with the circle where it is shown.
  const GJxScenePath aside{
      ZObNew<GJxInstanceNode>(ZOb::TransientSegment(), OgmMatrix3d::translation({100, 0, 0}), part->GetSceneRoot()),
      part->GetSceneRoot(), node};
  // The occurrence moves the circle to x = 100, so the pick lies over its local point (0, 2).
  // Compared without that shift, the pick would seem to lie far out along x, and the nearest point
  // would be close to (2, 0).
  const auto moved = MakeSmart<KQxPlwnArcRadiusSelection>(node, Leaf({u"ring"}), aside, OgmPoint3d(100, 2.5, 0));
  const auto across = moved->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  ASSERT_TRUE(across);
  EXPECT_THAT(across->startPoint(), IsPoint(0, -2, 0));
  EXPECT_THAT(across->endPoint(), IsPoint(0, 2, 0));

  // The arc ends at (0, 3), right under this pick. Unlike the full circle it gives a radius, from
  // the centre to the curve.
  const auto radius = MakeSmart<KQxPlwnArcRadiusSelection>(node, Leaf({u"bow"}), path, OgmPoint3d(0, 3.5, 5));
  const auto local = radius->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  ASSERT_TRUE(local);
  EXPECT_THAT(local->startPoint(), IsPoint(0, 0, 0));
  EXPECT_THAT(local->endPoint(), IsPoint(0, 3, 0));

  // A line has no radius to show, so the result is null and not a curve of no length.
  const auto notArc = MakeSmart<KQxPlwnArcRadiusSelection>(node, Leaf({u"ref", u"line"}), path, OgmPoint3d());
  EXPECT_FALSE(notArc->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld));
}

TEST_F(UnderlaySelections, AnEntityIsEqualByItsHandleAndItsTargetRebuildsIt) {
  ASSERT_TRUE(node);
  // Two picks are made apart from each other on the same leaf, so their equality cannot come from
  // being one object.
  const auto ring = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  const auto again = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  const auto bow = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"bow"}), nullptr, path, OgmPoint3d());
  EXPECT_EQ(ring->GetPlwnDbHandle(), u"ring");
  EXPECT_TRUE(ring->IsEqual(*again));
  EXPECT_FALSE(ring->IsEqual(*bow));
  EXPECT_EQ(ring->HashKey(), again->HashKey());
  // The same item under another class of selection hashes differently, so the kind of pick counts
  // as well as the entity.
  EXPECT_NE(ring->HashKey(),
            MakeSmart<KQxPlwnCurveSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d())->HashKey());

  // Set before the target is made, and read back from the rebuilt pick below: the sub type travels
  // in the target.
  ring->SetGeomSubType(7);
  const NZxPathedObject target = ring->OnTarget();
  // A full circle is stored under the same code as an arc.
  EXPECT_EQ(target.Type(), KQxPlwnObjectType::kArc);
  const auto generated = HBxSelection::Generate(target);
  // Generate returns a general selection, and the cast gives null if another class came back; the
  // assertion must stand before the pick is used.
  auto* const rebuilt = SelectionCast<KQxPlwnEntityNodeSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetPlwnDbHandle(), u"ring");
  EXPECT_EQ(rebuilt->GetGeomSubType(), 7);
  EXPECT_EQ(rebuilt->ClosestPoint(), OgmPoint3d::kOrigin);
}

TEST_F(UnderlaySelections, OnlyThePicksOfAVRTEntityAreVRTGeometry) {
  ASSERT_TRUE(node);
  // Wraps the pick in a pointer to the base class, so that the check has to find out by itself
  // what kind of entity lies behind it.
  const auto entity = [&](const WNxPlwnGeomPath& at) {
    return SmartPtr<ZPxSelection>(MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf(at), nullptr, path, OgmPoint3d()));
  };
  EXPECT_TRUE(IsVRTGeometrySelection(entity({u"vrt"})));
  EXPECT_FALSE(IsVRTGeometrySelection(entity({u"ring"})));
  EXPECT_FALSE(IsVRTGeometrySelection(entity({u"ref", u"line"})));
  // A missing pick is answered with false, so it needs no check of its own before the call.
  EXPECT_FALSE(IsVRTGeometrySelection(nullptr));
}

/// The next pick of a symmetry follows a whole entity by its innermost item: a line, or a circle, which only an
/// axis taken from a circle may follow.
TEST_F(UnderlaySelections, TheEngineFiltersAfterAnEntityByItsLeaf) {
  ASSERT_TRUE(node);
  const std::pair<WNxPlwnGeomPath, uint32_t> cases[] = {
      {{u"ref", u"line"}, 0xB0006}, {{u"ring"}, 0}, {{u"bow"}, 0}};
  for (const auto& [at, filter] : cases) {
    // The pick goes into the first set while the other two stay empty, and the engine is then
    // asked about index 1, the pick that comes next.
    auto first = MakeSmart<ZPxSelectionSet>();
    first->Add(MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf(at), nullptr, path, OgmPoint3d()));
    KQxInferenceEngine engine;
    engine.Reset(first, MakeSmart<ZPxSelectionSet>(), MakeSmart<ZPxSelectionSet>(),
                 WNxAssyTypes::WNxAssyConstrType::kSymmetry, nullptr);
    // Switched off before the filter is read, as in the two other places of this test, so that the
    // three results are compared under the same setting.
    engine.SetEnablejoinletSelection(false);
    EXPECT_EQ(engine.GetFilterDefinition(1), filter) << at.size();
  }
  // A segment of the polyline is followed as a line.
  {
    // The third argument chooses one segment of the polyline; without it the lookup gives the item
    // of the whole entity.
    const Item segment = GetDisplayListItem(generator, {u"poly"}, 0).item;
    auto first = MakeSmart<ZPxSelectionSet>();
    // The segment is passed twice, as the item of the pick and as the item hit by the cursor.
    first->Add(MakeSmart<KQxPlwnComplexEntitySegmentSelection>(node, segment, segment, path, OgmPoint3d()));
    KQxInferenceEngine engine;
    engine.Reset(first, MakeSmart<ZPxSelectionSet>(), MakeSmart<ZPxSelectionSet>(),
                 WNxAssyTypes::WNxAssyConstrType::kSymmetry, nullptr);
    engine.SetEnablejoinletSelection(false);
    EXPECT_EQ(engine.GetFilterDefinition(1), 0xB0006u);
  }
  // A point of the line is a point.
  auto first = MakeSmart<ZPxSelectionSet>();
  first->Add(MakeSmart<KQxPlwnLinePointSelection>(node, Leaf({u"ref", u"line"}), nullptr, path,
                                                  KQxPlwnLinePointSelection::kEnd, OgmPoint3d()));
  KQxInferenceEngine engine;
  // The second and third sets are null here and not just empty; the engine still answers for the
  // next pick.
  engine.Reset(first, nullptr, nullptr, WNxAssyTypes::WNxAssyConstrType::kSymmetry, nullptr);
  engine.SetEnablejoinletSelection(false);
  // The filter differs from the one after the whole line, although both picks lie on the same
  // item, so the class of the pick counts and not its leaf alone.
  EXPECT_EQ(engine.GetFilterDefinition(1), 0xC0007u);
}

/// The checks of the engine, in view.
struct CheckingEngine : KQxInferenceEngine {
  using KQxInferenceEngine::IsAngleSelectionValid;
  using KQxInferenceEngine::IsCurvedGeometry;
  using KQxInferenceEngine::IsMotionSelectionValid;
  using KQxInferenceEngine::IsMateSelectionValid;
  using KQxInferenceEngine::IsSymmetrySelectionValid;
  using KQxInferenceEngine::IsTangentSelectionValid;
  using KQxInferenceEngine::GetSelectionType;
};

TEST_F(UnderlaySelections, TheEngineClassifiesTheVectorsCentresAndAxesOfEntities) {
  ASSERT_TRUE(node);
  using Engine = KQxInferenceEngine;
  const Item line = Leaf({u"ref", u"line"});
  const Item ring = Leaf({u"ring"});
  const struct {
    KQxInferenceEngine::SelPtr pick;
    // The two answers expected for one pick: what it is by itself, and what it was taken from.
    Engine::EFilterType self, source;
  } cases[] = {
      {MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, false, false, OgmPoint3d()), Engine::kLineFilter,
       Engine::kLineFilter},
      {MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, ring, path, OgmPoint3d()), Engine::kPointFilter,
       Engine::kPointFilter},
      {MakeSmart<KQxPlwnEllipArcAxisSelection>(node, ring, path, OgmPoint3d()), Engine::kLineFilter,
       Engine::kCircleFilter},
      {MakeSmart<KQxPlwnEllipArcNormalSelection>(node, ring, path, false, false, OgmPoint3d()), Engine::kCircleFilter,
       Engine::kCircleFilter},
  };
  for (const auto& [pick, self, source] : cases) {
    // The axis is the row where the two differ: by itself it is a line, by its source a circle.
    // The normal of the same circle counts as a circle both ways.
    EXPECT_EQ(CheckingEngine::GetSelectionType(pick, Engine::kAsSelf), self) << pick->GetSelectionType();
    EXPECT_EQ(CheckingEngine::GetSelectionType(pick, Engine::kAsSource), source) << pick->GetSelectionType();
  }
}

TEST_F(UnderlaySelections, TheEngineChecksALineAsAnEdgeAndItsPointsAsPoints) {
  ASSERT_TRUE(node);
  using Sel = KQxInferenceEngine::SelPtr;
  const Sel line = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"ref", u"line"}), nullptr, path, OgmPoint3d());
  const Sel ring = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  const Sel end = MakeSmart<KQxPlwnLinePointSelection>(node, Leaf({u"ref", u"line"}), nullptr, path,
                                                       KQxPlwnLinePointSelection::kEnd, OgmPoint3d());
  CheckingEngine engine;
  // The checks can fill this with a pick to use in place of the one given. This test looks at
  // their verdict alone.
  Sel replacement;
  // With the first flag off, mate refuses the line and its end point; the same two picks pass once
  // it is on.
  engine.SetMateOpposedSolution(false, false, false);
  EXPECT_FALSE(engine.IsMateSelectionValid(0, line, replacement));
  EXPECT_FALSE(engine.IsMateSelectionValid(0, end, replacement));
  engine.SetMateOpposedSolution(true, false, false);
  EXPECT_TRUE(engine.IsMateSelectionValid(0, line, replacement));
  EXPECT_TRUE(engine.IsMateSelectionValid(0, end, replacement));

  // The flag for the opposed solution is still on from the mate checks, and the tangent checks run
  // under it.
  EXPECT_TRUE(engine.IsTangentSelectionValid(0, line, replacement));
  EXPECT_TRUE(engine.IsTangentSelectionValid(0, ring, replacement));

  EXPECT_TRUE(engine.IsSymmetrySelectionValid(0, line, replacement));
  // The circle as a whole entity is refused here, whereas its axis and its centre pass the same
  // check in a later test.
  EXPECT_FALSE(engine.IsSymmetrySelectionValid(0, ring, replacement));
  // Index 2 is the plane of symmetry, which neither a line nor a point can give, although both
  // pass at index 0.
  EXPECT_FALSE(engine.IsSymmetrySelectionValid(2, line, replacement));
  EXPECT_TRUE(engine.IsSymmetrySelectionValid(0, end, replacement));
  EXPECT_FALSE(engine.IsSymmetrySelectionValid(2, end, replacement));

  EXPECT_TRUE(CheckingEngine::IsCurvedGeometry(ring));
  EXPECT_FALSE(CheckingEngine::IsCurvedGeometry(line));
}

/// What a check made of a pick: its class, or the pick's own when it kept the pick.
const std::type_info& MadeOf(const KQxInferenceEngine::SelPtr& pick, const KQxInferenceEngine::SelPtr& replacement) {
  // typeid looks at the object behind the base pointer, so the result is the class that was really
  // made. A null replacement means that the check left the pick as it was.
  return replacement ? typeid(*replacement) : typeid(*pick);
}

TEST_F(UnderlaySelections, UnderMateTheVectorsOfEntitiesGoBackToTheirEntitiesAndArcsToTheirAxes) {
  ASSERT_TRUE(node);
  using Sel = KQxInferenceEngine::SelPtr;
  const Item line = Leaf({u"ref", u"line"});
  const Item ring = Leaf({u"ring"});
  const Item oval = Leaf({u"oval"});
  // Expected under the opposed solution: line vectors and arc normals go back to what they were
  // taken from, whole arcs and ellipses become their axis, and centres, axes and whole lines keep
  // their class.
  const struct {
    Sel pick;
    bool opposedValid;
    const std::type_info& made;
  } cases[] = {
      {MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, true, false, OgmPoint3d()), true,
       typeid(KQxPlwnEntityNodeSelection)},
      {MakeSmart<KQxPlwnEllipArcNormalSelection>(node, ring, path, false, false, OgmPoint3d()), true,
       typeid(KQxPlwnEllipArcAxisSelection)},
      {MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, ring, path, OgmPoint3d()), true,
       typeid(KQxPlwnEllipArcCenterPointSelection)},
      {MakeSmart<KQxPlwnEllipArcAxisSelection>(node, ring, path, OgmPoint3d()), true,
       typeid(KQxPlwnEllipArcAxisSelection)},
      {MakeSmart<KQxPlwnEntityNodeSelection>(node, line, nullptr, path, OgmPoint3d()), true,
       typeid(KQxPlwnEntityNodeSelection)},
      {MakeSmart<KQxPlwnEntityNodeSelection>(node, ring, nullptr, path, OgmPoint3d()), true,
       typeid(KQxPlwnEllipArcAxisSelection)},
      {MakeSmart<KQxPlwnEntityNodeSelection>(node, oval, nullptr, path, OgmPoint3d()), true,
       typeid(KQxPlwnEllipArcAxisSelection)},
      // An entity without geometry has neither a line nor an axis.
      {MakeSmart<KQxPlwnEntityNodeSelection>(node, Item(), nullptr, path, OgmPoint3d()), false,
       typeid(KQxPlwnEntityNodeSelection)},
  };
  // One engine serves the rows, so the solution flags have to be set again for both halves of each
  // round.
  CheckingEngine engine;
  for (const auto& [pick, opposedValid, made] : cases) {
    SCOPED_TRACE(typeid(*pick).name());
    Sel replacement;
    // Without the opposed solution mate refuses the whole table, also the rows that are valid
    // below.
    engine.SetMateOpposedSolution(false, false, false);
    EXPECT_FALSE(engine.IsMateSelectionValid(0, pick, replacement));
    // Cleared between the two checks, so that nothing left by the refused one can pass for the
    // result of the second.
    replacement = nullptr;
    engine.SetMateOpposedSolution(true, false, false);
    EXPECT_EQ(engine.IsMateSelectionValid(0, pick, replacement), opposedValid);
    // For a refused pick the class in the table means nothing, so it is not compared.
    if (opposedValid) {
      EXPECT_EQ(MadeOf(pick, replacement), made);
    }
  }
}

TEST_F(UnderlaySelections, AngleMotionTangentAndSymmetryTurnEntitiesIntoTheirVectorsOrBack) {
  ASSERT_TRUE(node);
  using Sel = KQxInferenceEngine::SelPtr;
  const Item line = Leaf({u"ref", u"line"});
  const Item ring = Leaf({u"ring"});
  // Made unflipped and with its rotation shown, the reverse of what is expected after angle and
  // motion. A vector handed back as it is would therefore fail.
  const Sel lineVector = MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, false, true, OgmPoint3d());
  const Sel ringNormal = MakeSmart<KQxPlwnEllipArcNormalSelection>(node, ring, path, false, true, OgmPoint3d());
  const Sel ringAxis = MakeSmart<KQxPlwnEllipArcAxisSelection>(node, ring, path, OgmPoint3d());
  const Sel ringCentre = MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, ring, path, OgmPoint3d());
  const Sel lineEntity = MakeSmart<KQxPlwnEntityNodeSelection>(node, line, nullptr, path, OgmPoint3d());
  const Sel ovalEntity = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"oval"}), nullptr, path, OgmPoint3d());
  // Has a node and a path but an empty item, so the checks find no geometry to make a vector from.
  const Sel bare = MakeSmart<KQxPlwnEntityNodeSelection>(node, Item(), nullptr, path, OgmPoint3d());
  using Check = bool (KQxInferenceEngine::*)(size_t, Sel, Sel&);
  // The functions are named through the derived class, whose using declarations make them
  // accessible, but they remain members of the base, which is why they fit the Check type.
  const Check angle = &CheckingEngine::IsAngleSelectionValid;
  const Check motion = &CheckingEngine::IsMotionSelectionValid;
  const Check tangent = &CheckingEngine::IsTangentSelectionValid;
  const Check symmetry = &CheckingEngine::IsSymmetrySelectionValid;
  // A marker for refused picks: no object has the type void, so it cannot be mistaken for the
  // class of a result.
  const std::type_info& none = typeid(void);
  // The interesting rows are those where the class changes. Angle and motion turn axes into
  // normals and whole entities into vectors, tangent goes back to whole entities and needs the
  // opposed solution for it, and symmetry prefers axes to normals but takes nothing here at index
  // 2.
  const struct {
    const char* name;
    Check check;
    bool mateOpposed;
    size_t index;
    Sel pick;
    const std::type_info& made;  // none: invalid
  } cases[] = {
      {"angle, line vector", angle, false, 0, lineVector, typeid(KQxPlwnLineVectorSelection)},
      {"angle, arc normal", angle, false, 0, ringNormal, typeid(KQxPlwnEllipArcNormalSelection)},
      {"angle, arc axis", angle, false, 0, ringAxis, typeid(KQxPlwnEllipArcNormalSelection)},
      {"angle, line", angle, false, 0, lineEntity, typeid(KQxPlwnLineVectorSelection)},
      {"angle, ellipse", angle, false, 0, ovalEntity, typeid(KQxPlwnEllipArcNormalSelection)},
      {"angle, no geometry", angle, false, 0, bare, none},
      {"angle, arc centre", angle, false, 0, ringCentre, none},
      {"motion, line vector", motion, false, 0, lineVector, typeid(KQxPlwnLineVectorSelection)},
      {"motion, arc axis", motion, false, 0, ringAxis, typeid(KQxPlwnEllipArcNormalSelection)},
      {"motion, line", motion, false, 0, lineEntity, typeid(KQxPlwnLineVectorSelection)},
      {"motion, ellipse", motion, false, 0, ovalEntity, typeid(KQxPlwnEllipArcNormalSelection)},
      {"motion, no geometry", motion, false, 0, bare, none},
      {"tangent, line vector", tangent, false, 0, lineVector, none},
      {"tangent opposed, line vector", tangent, true, 0, lineVector, typeid(KQxPlwnEntityNodeSelection)},
      {"tangent opposed, arc normal", tangent, true, 0, ringNormal, typeid(KQxPlwnEntityNodeSelection)},
      {"tangent opposed, arc axis", tangent, true, 0, ringAxis, none},
      {"symmetry, line vector", symmetry, false, 0, lineVector, typeid(KQxPlwnEntityNodeSelection)},
      {"symmetry plane, line vector", symmetry, false, 2, lineVector, none},
      {"symmetry, arc normal", symmetry, false, 0, ringNormal, typeid(KQxPlwnEllipArcAxisSelection)},
      {"symmetry, arc axis", symmetry, false, 0, ringAxis, typeid(KQxPlwnEllipArcAxisSelection)},
      {"symmetry, arc centre", symmetry, false, 1, ringCentre, typeid(KQxPlwnEllipArcCenterPointSelection)},
      {"symmetry plane, arc centre", symmetry, false, 2, ringCentre, none},
  };
  for (const auto& [name, check, mateOpposed, index, pick, made] : cases) {
    SCOPED_TRACE(name);
    // A new engine for each row, so that neither the flip nor the solution flags of one row reach
    // the next.
    CheckingEngine engine;
    engine.SetMateOpposedSolution(mateOpposed, false, false);
    // The flip is stored for the set before the check runs, since the vectors that the check makes
    // take it from there.
    engine.FlipVectorSelection(index, true);
    Sel replacement;
    const bool valid = (engine.*check)(index, pick, replacement);
    // A row is valid exactly when it names a class other than the marker.
    EXPECT_EQ(valid, made != none);
    if (!valid) continue;
    EXPECT_EQ(MadeOf(pick, replacement), made);
    // The vectors that angle and motion make or keep take the flip of their set and show no rotation.
    if (check != angle && check != motion) continue;
    // Read from the replacement and not from the pick: even where the class stays the same, angle
    // and motion have to hand back a vector that carries the flip.
    const auto* const vector = dynamic_cast<const KQxPlwnVectorSelection*>(replacement.Get());
    ASSERT_TRUE(vector);
    EXPECT_TRUE(vector->IsFlipped());
    EXPECT_FALSE(vector->IsRotationShown());
  }
}

TEST_F(UnderlaySelections, AnEntityIsPreparedForARequestAsItsPointLineOrVector) {
  ASSERT_TRUE(node);
  using Sel = KQxInferenceEngine::SelPtr;
  using Type = KQxInferenceEngine::ConstrType;
  using Hint = KQxInferenceEngine::GeomTypeHint;
  const Item line = Leaf({u"ref", u"line"});
  const Item ring = Leaf({u"ring"});
  // The hint decides together with the item: the same line stays an entity, or becomes a point or
  // a vector, and an axis asked of a line is the line itself.
  const struct {
    Item item;
    Type type;
    Hint hint;
    const std::type_info& made;
  } cases[] = {
      {line, Type::kMate, Hint::kEntity, typeid(KQxPlwnEntityNodeSelection)},
      {line, Type::kMate, Hint::kPoint, typeid(KQxPlwnLinePointSelection)},
      {line, Type::kMate, Hint::kAxis, typeid(KQxPlwnEntityNodeSelection)},
      {line, Type::kAngle, Hint::kDirection, typeid(KQxPlwnLineVectorSelection)},
      {ring, Type::kMate, Hint::kPoint, typeid(KQxPlwnEllipArcCenterPointSelection)},
      {ring, Type::kMate, Hint::kAxis, typeid(KQxPlwnEllipArcAxisSelection)},
      {ring, Type::kAngle, Hint::kDirection, typeid(KQxPlwnEllipArcNormalSelection)},
  };
  for (const auto& [item, type, hint, made] : cases) {
    SCOPED_TRACE(testing::Message() << made.name() << " for hint " << int(hint));
    // Starts from the whole entity in each row. The call replaces the pick in place, so the
    // variable holds the result afterwards.
    Sel prepared = MakeSmart<KQxPlwnEntityNodeSelection>(node, item, nullptr, path, OgmPoint3d());
    ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(type, true, prepared, hint, true,
                                                               KQxGeomUtil::kDirectedAngle, false));
    EXPECT_EQ(typeid(*prepared), made);
    // The entities carry no flip of their own, so a flipped vector must have it from the request.
    if (const auto* const vector = dynamic_cast<const KQxPlwnVectorSelection*>(prepared.Get())) {
      EXPECT_TRUE(vector->IsFlipped());
    }
  }
  // The point of a line is the end that the entity names.
  auto start = MakeSmart<KQxPlwnEntityNodeSelection>(node, line, nullptr, path, OgmPoint3d());
  // The end is chosen by the sub type of the entity, not by its closest point, which is left at
  // the origin here.
  start->SetGeomSubType(KQxPlwnLinePointSelection::kEnd);
  Sel point = start;
  ASSERT_TRUE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, point, Hint::kPoint, false,
                                                             KQxGeomUtil::kDirectedAngle, false));
  // The end in the block is x = 2, shifted by 10 through the reference and raised by 5 through the
  // occurrence.
  EXPECT_THAT(dynamic_cast<KQxPlwnLinePointSelection&>(*point).MakePoint(KQxSpace::kWorld), IsPoint(12, 0, 5));

  // An entity cut by a crop, or whose item is gone, gives nothing, even as itself.
  line->SetFlag(GJxDisplayListItem::kClipped);
  // The flag set above stays on the item that the earlier rows use too, so this part has to come
  // last.
  for (const Item& gone : {line, Item()}) {
    const Sel entity = MakeSmart<KQxPlwnEntityNodeSelection>(node, gone, nullptr, path, OgmPoint3d());
    Sel prepared = entity;
    EXPECT_FALSE(KQxInferenceEngine::PrepareSelectionForRequest(Type::kMate, true, prepared, Hint::kEntity, false,
                                                                KQxGeomUtil::kDirectedAngle, false));
    // On failure the caller's pick is left in place and neither cleared nor swapped.
    EXPECT_EQ(prepared, entity);
  }
}

TEST_F(UnderlaySelections, FlippingReachesAnUnderlayVectorButItsFlagIsNotReadBack) {
  ASSERT_TRUE(node);
  // Made unflipped, so that the flip seen later can come only through the engine.
  const auto vector = MakeSmart<KQxPlwnLineVectorSelection>(node, Leaf({u"ref", u"line"}), path, false, false,
                                                            OgmPoint3d());
  const auto set = MakeSmart<ZPxSelectionSet>();
  set->Add(vector);
  KQxInferenceEngine engine;
  engine.Reset(set, MakeSmart<ZPxSelectionSet>(), nullptr, KQxInferenceEngine::ConstrType::kAngle, nullptr);
  // Reaches the vector in the set and is also remembered by the engine for index 0.
  engine.FlipVectorSelection(0, true);
  EXPECT_TRUE(vector->IsFlipped());
  // Turned back behind the engine's back. The engine goes on reporting its own flag, so the two
  // can differ after a direct change.
  vector->Flip(false);
  EXPECT_TRUE(engine.IsVectorSelectionFlipped(0));
}

TEST_F(UnderlaySelections, PicksOfOneUnderlayShareIt) {
  ASSERT_TRUE(node);
  const SmartPtr<ZPxSelection> ring =
      MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  const SmartPtr<ZPxSelection> end = MakeSmart<KQxPlwnLinePointSelection>(
      node, Leaf({u"ref", u"line"}), nullptr, path, KQxPlwnLinePointSelection::kEnd, OgmPoint3d());
  // The underlay is found from the pick alone, through the node that the pick was made on.
  EXPECT_EQ(KQxInferenceEngine::GetUnderlayOfSelection(ring), generator);
  EXPECT_TRUE(KQxInferenceEngine::AreSelectionsFromSamePlwnUnderlay(ring, end));
  // A missing pick on either side gives false, whichever argument it is.
  EXPECT_FALSE(KQxInferenceEngine::AreSelectionsFromSamePlwnUnderlay(ring, nullptr));
  EXPECT_FALSE(KQxInferenceEngine::AreSelectionsFromSamePlwnUnderlay(nullptr, ring));
  // Has a path but neither a node nor an item, so no underlay can be found for it.
  const SmartPtr<ZPxSelection> nowhere = MakeSmart<KQxPlwnEntityNodeSelection>(nullptr, nullptr, nullptr, path,
                                                                               OgmPoint3d());
  // Two picks without an underlay do not share one, even when they are the same object.
  EXPECT_FALSE(KQxInferenceEngine::AreSelectionsFromSamePlwnUnderlay(nowhere, nowhere));
}

TEST_F(UnderlaySelections, WithoutAnItemEverythingIsEmpty) {
  const auto empty = MakeSmart<KQxPlwnEntityNodeSelection>(node, nullptr, nullptr, path, OgmPoint3d());
  // Zero is the hash of a pick without an item, so such picks do not differ by it.
  EXPECT_EQ(empty->HashKey(), 0u);
  // Without an item there is nothing to compare, and so the pick is not even equal to itself.
  EXPECT_FALSE(empty->IsEqual(*empty));
  EXPECT_TRUE(empty->OnTarget().IsNull());
  EXPECT_FALSE(empty->MakeOgmEntity(KQxSpace::kWorld));
  EXPECT_FALSE(empty->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld));
  const auto point = MakeSmart<KQxPlwnPointSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  // The circle is no point item, so the result is the plain origin. It is not raised to z = 5,
  // unlike the fallback of a line's point, which is transformed.
  EXPECT_EQ(point->MakePoint(KQxSpace::kWorld), OgmPoint3d::kOrigin);
}

}  // namespace

TEST_F(UnderlaySelections, AxesCentresAndDirectionsOfArcsAndLines) {
  ASSERT_TRUE(node);
  using Measure = KQxMeasureableSelection;
  const Item line = Leaf({u"ref", u"line"});
  const Item ring = Leaf({u"ring"});
  const Item oval = Leaf({u"oval"});
  // Makes sure that the leaf is a true ellipse, so that the rows below test that kind and not a
  // second circle.
  ASSERT_TRUE(oval.IsKindOf<GJxDisplayListEllipse>());

  // Centres: of the circle and the ellipse; a line has none and gives the origin, transformed.
  const struct {
    Item item;
    OgmPoint3d world;
  } centres[] = {{ring, {0, 0, 5}}, {oval, {5, 5, 5}}, {line, {10, 0, 5}}};
  // The three results show the two shifts: the circle and the ellipse are raised by 5, and the
  // line's origin is moved by 10 through its block reference as well.
  for (const auto& centre : centres) {
    const auto pick = MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, centre.item, path, OgmPoint3d());
    EXPECT_THAT(pick->MakePoint(KQxSpace::kWorld), IsPoint(centre.world));
    EXPECT_EQ(pick->GetSelectionSubType(), KQxPlwnEntityNodeSelectionBase::kEllipArcCenterPoint);
  }
  // Until the measurable base asks again, the centre of a circle keeps the values of the circle.
  const auto centre = MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, ring, path, OgmPoint3d());
  // The pick gives a point, yet its measured types still describe a curve and a circle until they
  // are set anew.
  EXPECT_EQ(centre->GetMainType(), Measure::EMainType::kCurve);
  EXPECT_EQ(centre->GetSubType(), Measure::ECurveSubType::kCircle);

  // The axis is the infinite line through the centre along the normal, in the model.
  const auto axis = MakeSmart<KQxPlwnEllipArcAxisSelection>(node, oval, path, OgmPoint3d());
  // A bounded curve is asked for, yet an unbounded line comes back; the cast gives null for
  // another kind of curve.
  const auto axisLine = OgmCast<OgmLine3d>(axis->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld));
  ASSERT_TRUE(axisLine);
  EXPECT_TRUE(axisLine->isOn({5, 5, 5}));
  EXPECT_TRUE(axisLine->isOn({5, 5, -20}));
  EXPECT_EQ(axis->GetMainType(), Measure::EMainType::kCurve);
  EXPECT_EQ(axis->GetSubType(), Measure::ECurveSubType::kLine);
  EXPECT_EQ(axis->GetRdGeomType(), WNxGeometry::GeomEnum::kLine3);
  EXPECT_TRUE(axis->MakeBody());
  // A straight line has no normal to run an axis along, so the result is null.
  EXPECT_FALSE(MakeSmart<KQxPlwnEllipArcAxisSelection>(node, line, path, OgmPoint3d())
                   ->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld));

  // Directions: along the line, whatever its length, and normal to the arcs; flipping shows, but does not turn it.
  const struct {
    Item item;
    OgmVector3d vector;
  } vectors[] = {{line, OgmVector3d::kXAxis}, {ring, OgmVector3d::kZAxis}, {oval, OgmVector3d::kZAxis}};
  for (const auto& [item, vector] : vectors) {
    // Made flipped. The vector expected below is still the unflipped one, so a caller has to apply
    // the flip itself.
    const auto pick = MakeSmart<KQxPlwnVectorSelection>(node, item, path, true, false, OgmPoint3d());
    EXPECT_TRUE(pick->IsFlipped());
    EXPECT_TRUE(pick->GetVector(KQxSpace::kWorld).isEqualTo(vector)) << pick->GetVector(KQxSpace::kWorld).x;
  }
  const auto direction = MakeSmart<KQxPlwnLineVectorSelection>(node, line, path, false, true, OgmPoint3d());
  // The line is 2 long, but its vector has unit length.
  EXPECT_TRUE(direction->Vector(KQxSpace::kLocal).isEqualTo(OgmVector3d::kXAxis));
  EXPECT_TRUE(direction->IsRotationShown());
  EXPECT_EQ(direction->GetSelectionSubType(), KQxPlwnEntityNodeSelectionBase::kLineVector);
  // Called by hand before the types are read; afterwards they describe a vector and no longer the
  // line that it was taken from.
  direction->SetTypes();
  EXPECT_EQ(direction->GetMainType(), Measure::EMainType::kVector);
  EXPECT_EQ(direction->GetRdGeomType(), WNxGeometry::GeomEnum::kDirection);
  // The line's class does not fall back to the normal of a circle. It gives a zero vector, whereas
  // the general vector class above gives z for the same item.
  EXPECT_TRUE(MakeSmart<KQxPlwnLineVectorSelection>(node, ring, path, false, false, OgmPoint3d())
                  ->Vector(KQxSpace::kWorld)
                  .isZeroLength());
  // The normal of an ellipse keeps the ellipse's sub type, which would ask for the types anew if it were read.
  const auto normal = MakeSmart<KQxPlwnEllipArcNormalSelection>(node, oval, path, false, false, OgmPoint3d());
  normal->SetTypes();
  EXPECT_EQ(normal->GetMainType(), Measure::EMainType::kVector);
  EXPECT_EQ(normal->GetSelectionSubType(), KQxPlwnEntityNodeSelectionBase::kEllipArcNormal);
}

TEST_F(UnderlaySelections, ASegmentOfAPolylineIsStoredByItsIndexAndRebuilt) {
  ASSERT_TRUE(node);
  // Index 1 is the second segment, from (3, -4) to (3, 0).
  const Item second = GetDisplayListItem(generator, {u"poly"}, 1).item;
  ASSERT_TRUE(second.IsKindOf<GJxDisplayListLine>());
  const auto segment =
      MakeSmart<KQxPlwnComplexEntitySegmentSelection>(node, second, second, path, OgmPoint3d(3, -2, 5));
  // Set before the target is made, so that it can be read back from the rebuilt segment.
  segment->SetGeomSubType(3);
  const NZxPathedObject target = segment->OnTarget();
  // A segment has a code of its own, which is what tells it from the whole polyline when the pick
  // is rebuilt.
  EXPECT_EQ(target.Type(), KQxPlwnObjectType::kLineSegment);
  const auto generated = HBxSelection::Generate(target);
  auto* const rebuilt = SelectionCast<KQxPlwnComplexEntitySegmentSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  // Both items come back as the same object in the display list, not as a copy, so the stored
  // index has led to the right segment.
  EXPECT_EQ(rebuilt->GetItem(), second);
  EXPECT_EQ(rebuilt->GetCursorHitItem(), second);
  EXPECT_EQ(rebuilt->GetGeomSubType(), 3);
  // The pick was made at (3, -2, 5), but the target does not carry that point, and the rebuilt
  // pick starts from the origin.
  EXPECT_EQ(rebuilt->ClosestPoint(), OgmPoint3d::kOrigin);
  // The occurrence of the fixture is not in the document, so the rebuilt pick lies in the part itself.
  const auto curve = rebuilt->MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve);
  EXPECT_THAT(curve->startPoint(), IsPoint(3, -4, 0));
  EXPECT_THAT(curve->endPoint(), IsPoint(3, 0, 0));

  // The whole polyline is stored under its own code and rebuilt from its owning list.
  const List poly = FindOwningGeomDisplayList(second, true);
  ASSERT_TRUE(poly);
  const auto whole = MakeSmart<KQxPlwnEntityNodeSelection>(node, poly, nullptr, path, OgmPoint3d());
  EXPECT_EQ(whole->OnTarget().Type(), KQxPlwnObjectType::kLightPolyline);
  const auto wholeAgain = HBxSelection::Generate(whole->OnTarget());
  auto* const again = SelectionCast<KQxPlwnEntityNodeSelection>(wholeAgain.Get());
  ASSERT_TRUE(again);
  // The whole polyline must not come back as one of its segments, so the more special class is
  // ruled out.
  EXPECT_FALSE(SelectionCast<KQxPlwnComplexEntitySegmentSelection>(again));
  EXPECT_EQ(again->GetItem(), Item(poly));
  // Its box holds both segments.
  EXPECT_THAT(whole->BoundingBox().min, IsPoint(0, -4, 5));
  // The segments run from (0, -4) to (3, -4) and on to (3, 0); the occurrence adds the 5 in z.
  EXPECT_THAT(whole->BoundingBox().max, IsPoint(3, 0, 5));
}

TEST_F(UnderlaySelections, TargetsThatCannotBeRebuilt) {
  ASSERT_TRUE(node);
  // The reference itself, not the line that it shows: the lookup stops at the first handle.
  const Item reference = GetDisplayListItem(generator, {u"ref"}).item;
  ASSERT_TRUE(reference);
  // A block reference is stored, but nothing rebuilds it; nor an entity whose geometry path is empty.
  const auto block = MakeSmart<KQxPlwnEntityNodeSelection>(node, reference, nullptr, path, OgmPoint3d());
  const NZxPathedObject stored = block->OnTarget();
  EXPECT_EQ(stored.Type(), KQxPlwnObjectType::kBlockReference);
  // Storing and rebuilding are separate abilities. The target above is complete, and still the
  // result is null.
  EXPECT_FALSE(HBxSelection::Generate(stored));
  // The code is that of a line, so the empty path alone is what keeps this target from being
  // rebuilt.
  const NZxPathedObject unnamed{
      NZxPath(), MakeSmart<WNxNZxPlwnUnderlayGeomObject>(generator, WNxPlwnGeomPath(), KQxPlwnObjectType::kLine)};
  EXPECT_FALSE(KQxPlwnEntityNodeSelection::GenerateFromTarget(unnamed));
  // Nor one under a code that is not an entity's.
  const NZxPathedObject foreign{
      NZxPath(), MakeSmart<WNxNZxPlwnUnderlayGeomObject>(generator, WNxPlwnGeomPath{u"ring"}, 0x5025300)};
  EXPECT_FALSE(KQxPlwnEntityNodeSelection::GenerateFromTarget(foreign));

  // The curve kinds store their entity, except when it has no code; without a scene path nothing is stored.
  const auto curve = MakeSmart<KQxPlwnCurveSelection>(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  // The curve pick is stored like the circle under it, so the target names the entity and not the
  // class of the pick.
  EXPECT_EQ(curve->OnTarget().Type(), KQxPlwnObjectType::kArc);
  EXPECT_TRUE(MakeSmart<KQxPlwnCurveSelection>(node, Leaf({u"ring"}), nullptr, GJxScenePath(), OgmPoint3d())
                  ->OnTarget()
                  .IsNull());
  // The item inside the reference is the block's content as a whole. It exists, but has no code of
  // an entity, and so its target is null.
  const Item content = EnterBlockReference(reference).item;
  ASSERT_TRUE(content);
  EXPECT_TRUE(MakeSmart<KQxPlwnCurveSelection>(node, content, nullptr, path, OgmPoint3d())->OnTarget().IsNull());
}

TEST_F(UnderlaySelections, ABlockReferenceNamesTheEntitiesThatItShows) {
  ASSERT_TRUE(node);
  const Item reference = GetDisplayListItem(generator, {u"ref"}).item;
  const auto block = MakeSmart<KQxPlwnBlockRefSelection>(node, reference, nullptr, path, OgmPoint3d());
  // Before the filter the list holds one item, the reference itself, and its path has one handle.
  ASSERT_EQ(block->GetItems().size(), 1u);
  EXPECT_EQ(block->GetGeomPaths(), std::vector<WNxPlwnGeomPath>{{u"ref"}});
  // Replaces the reference by the entities in it that can be used. The count stays 1 because the
  // block holds a single line, but the path now has two handles.
  block->FilterInvalidItems();
  ASSERT_EQ(block->GetItems().size(), 1u);
  EXPECT_EQ(block->GetItems().front(), Leaf({u"ref", u"line"}));
  EXPECT_EQ(block->GetGeomPaths(), (std::vector<WNxPlwnGeomPath>{{u"ref", u"line"}}));
  EXPECT_TRUE(block->IsKindOf(KQxPlwnEntityNodeSelectionBase::SelectionTypeID()));
  EXPECT_EQ(block->GetTypeName(), u"Underlay Block Reference");
}

TEST_F(UnderlaySelections, TheWholeUnderlayIsStoredRebuiltAndRenamedByRequest) {
  ASSERT_TRUE(node);
  // Leaves out the raised occurrence, so the results of this test lie at z = 0.
  const GJxScenePath inPart{part->GetSceneRoot(), node};
  const auto whole = MakeSmart<KQxPlwnObjectSelection>(generator, inPart, OgmPoint3d(1, 1, 0));
  EXPECT_EQ(whole->GetDocument(), QHxDocUtil::DocumentOf(generator));
  EXPECT_TRUE(whole->CanBeInUserFolder());
  EXPECT_FALSE(whole->CanRename());
  SmartPtr<ZPxChangeRequest> rename;
  // Renaming works through a change request that is handed back. The request is made even though
  // CanRename has just said no, so callers have to ask that question themselves.
  ASSERT_TRUE(whole->Rename(u"Plan", rename).IsOk());
  ASSERT_TRUE(rename);
  ExpectRoundTrip(part, *rename);
  EXPECT_TRUE(whole->IsHealthy());
  // The object that the selection works on is the generator, not its scene node.
  EXPECT_EQ(whole->GetPatient(), generator.Get());

  const NZxPathedObject target = whole->OnTarget();
  EXPECT_EQ(target.Type(), 0x5025300u);
  const auto generated = HBxSelection::Generate(target);
  auto* const rebuilt = SelectionCast<KQxPlwnObjectSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetGenerator(), generator);
  // Equality holds between the first pick and the rebuilt one although the closest point (1, 1, 0)
  // was given to the first alone.
  EXPECT_TRUE(rebuilt->IsEqual(*whole));

  // The box holds the whole drawing: the line of the block, the circles, the ellipse and the polyline.
  const BBox box = whole->BoundingBox();
  // The least x comes from the circle of radius 2, the least y from the polyline at -4.
  EXPECT_THAT(box.min, IsPoint(-2, -4, 0));
  // The greatest x is the end of the line in the block, 10 + 2, and the greatest y the top of the
  // ellipse, its centre at 5 plus its small radius 1.
  EXPECT_THAT(box.max, IsPoint(12, 6, 0));
}

TEST_F(UnderlaySelections, ALoopIsItsItemsInTheirOrder) {
  ASSERT_TRUE(node);
  const Item line = Leaf({u"ref", u"line"});
  const Item ring = Leaf({u"ring"});
  const auto loop = MakeSmart<KQxPlwnLoopSelection>(node, std::vector{line, ring}, nullptr, path, OgmPoint3d());
  const auto same = MakeSmart<KQxPlwnLoopSelection>(node, std::vector{line, ring}, nullptr, path, OgmPoint3d());
  const auto reordered = MakeSmart<KQxPlwnLoopSelection>(node, std::vector{ring, line}, nullptr, path, OgmPoint3d());
  EXPECT_TRUE(loop->IsEqual(*same));
  // The same two items in another order make another loop, so the items are compared by position
  // and not as a set.
  EXPECT_FALSE(loop->IsEqual(*reordered));
  EXPECT_EQ(loop->GetGenerator(), generator);
  EXPECT_EQ(loop->GetGeomPaths(), (std::vector<WNxPlwnGeomPath>{{u"ref", u"line"}, {u"ring"}}));
  // Each item is boxed where it is shown: the line where its block reference puts it.
  const BBox box = loop->BoundingBox();
  // The circle gives -2 in x and in both y bounds, the line gives x = 12, and both are raised by
  // 5.
  EXPECT_THAT(box.min, IsPoint(-2, -2, 5));
  EXPECT_THAT(box.max, IsPoint(12, 2, 5));
  // The path is handed out by type: the pick has a scene path, and a request for another kind of
  // path gives null.
  EXPECT_TRUE(loop->GetHierPath(typeid(GJxScenePath)));
  EXPECT_FALSE(loop->GetHierPath(typeid(QLxAbsPath)));
}

TEST_F(UnderlaySelections, ACropGoesUnlessItsLinkIsBroken) {
  ASSERT_TRUE(node);
  ZObRef<WNxPlwnUnderlayCrop> crop;
  part.Edit([&] {
    // The two corners span the rectangle from (-1, -1) to (4, 3).
    crop = part.Fragment()->New<WNxPlwnUnderlayCrop>(generator,
                                                     WNxPlwnUnderlayCrop::Corners{{{-1, -1, 0}, {4, 3, 0}}});
  });
  // The path ends at the part's root, because a crop is picked without the node of the underlay.
  const GJxScenePath inPart{part->GetSceneRoot()};
  const auto selection = MakeSmart<KQxPlwnCropSelection>(crop, inPart, OgmPoint3d());
  EXPECT_TRUE(selection->CanRename());
  SmartPtr<ZPxChangeRequest> rename;
  ASSERT_TRUE(selection->Rename(u"Frame", rename).IsOk());
  ASSERT_TRUE(rename);
  ExpectRoundTrip(part, *rename);
  EXPECT_TRUE(selection->CanDelete());
  // Broken in an edit of its own after the first question, so the same selection has to look at
  // the generator again and cannot keep its earlier answer.
  part.Edit([&] { generator->SetBreakLink(true); });
  EXPECT_FALSE(selection->CanDelete());
  // A crop reports an empty box although its corners are known, so its size cannot be read from
  // here.
  EXPECT_TRUE(selection->BoundingBox().IsEmpty());

  const auto generated = KQxPlwnCropSelection::GenerateFromTarget(selection->OnTarget());
  auto* const rebuilt = SelectionCast<KQxPlwnCropSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt->IsEqual(*selection));
  // A target that holds nothing gives null.
  EXPECT_FALSE(KQxPlwnCropSelection::GenerateFromTarget(NZxPathedObject()));
}

TEST_F(UnderlaySelections, AHiddenUnderlayDrawsNothingAndACropDrawsItsOutline) {
  ASSERT_TRUE(node);
  const GJxScenePath inPart{part->GetSceneRoot(), node};
  const auto whole = MakeSmart<KQxPlwnObjectSelection>(generator, inPart, OgmPoint3d());
  TestView view;
  view.Highlight(*whole);
  // The drawing may come out as separate lines or as strips, so one of the two is enough.
  EXPECT_FALSE(view.Calls(HWxPrimitive::kLines).empty() && view.Calls(HWxPrimitive::kLineStrip).empty());

  // Hidden at the root of its path, it draws nothing.
  const auto hidden = ZObNew<GJxSceneVisibilityAttr>(ZOb::TransientSegment(), false);
  // The attribute is pushed on the root but bound to the path of the node, so it hides the
  // underlay and not the rest of the part.
  hidden->SetPendingPath(GJxScenePath{node});
  part->GetSceneRoot()->PushAttribute(hidden);
  // The same selection is drawn again, so it has to read the visibility while it draws and not
  // when it is made.
  view.Highlight(*whole);
  EXPECT_TRUE(view.Calls(HWxPrimitive::kLines).empty() && view.Calls(HWxPrimitive::kLineStrip).empty());

  ZObRef<WNxPlwnUnderlayCrop> crop;
  part.Edit([&] {
    crop = part.Fragment()->New<WNxPlwnUnderlayCrop>(generator,
                                                     WNxPlwnUnderlayCrop::Corners{{{-1, -1, 0}, {4, 3, 0}}});
  });
  view.Highlight(*MakeSmart<KQxPlwnCropSelection>(crop, GJxScenePath{part->GetSceneRoot()}, OgmPoint3d()));
  // One call for each side of the rectangle. The underlay is still hidden at this point, and the
  // outline of its crop is drawn all the same.
  EXPECT_EQ(view.Calls(HWxPrimitive::kLines).size(), 4u);
}

/// A point that notes, each time it is drawn, whether its marker takes the colour it is drawn in.
class WatchedPoint : public GJxDisplayListPoint {
  ZOB_CLASS(WatchedPoint, GJxDisplayListPoint);

 public:
  using GJxDisplayListPoint::GJxDisplayListPoint;
  std::vector<bool> drawnColorable;

 protected:
  // Takes the note before the base class draws, so it shows the state that the marker is really
  // drawn with.
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override {
    drawnColorable.push_back(IsMarkerColorable());
    GJxDisplayListPoint::OnDraw(graphics, attributes);
  }
};
ZOB_DEFINE_TRANSIENT(WatchedPoint);

TEST_F(UnderlaySelections, TheMarkersOfAHighlightedUnderlayTakeTheHighlightColourOnlyWhileItIsDrawn) {
  ASSERT_TRUE(node && node->GetDisplayList());
  // The point sits in a list within the node's list, so the highlight has to reach further down
  // than the top level.
  const auto inner = node->GetDisplayList()->AddNew<GJxDisplayList>();
  const auto point = inner->AddNew<WatchedPoint>(OgmPoint3d(1, 1, 0));
  const auto whole = MakeSmart<KQxPlwnObjectSelection>(generator, GJxScenePath{part->GetSceneRoot(), node},
                                                       OgmPoint3d());
  TestView view;
  view.Highlight(*whole);
  EXPECT_EQ(view.Calls(HWxPrimitive::kMarkers).size(), 1u);
  // One entry means that the point was drawn once, and its value that the colour was allowed at
  // that moment.
  EXPECT_EQ(point->drawnColorable, std::vector<bool>{true});
  // Afterwards the item is as before. The list is shared with ordinary drawing, where the markers
  // keep their own colour.
  EXPECT_FALSE(point->IsMarkerColorable());
}

TEST_F(UnderlaySelections, TheEngineMakesThePicksOfAnEntityOnItsItemPathAndPoint) {
  ASSERT_TRUE(node);
  using Engine = KQxInferenceEngine;
  // Lives on the stack and is passed by address; the functions below make new picks from what it
  // holds.
  KQxPlwnEntityNodeSelection line(node, Leaf({u"ref", u"line"}), nullptr, path, OgmPoint3d(11, 0, 5));
  const auto vector = Engine::MakePlwnLineVectorSelection(&line, true, false);
  const auto* const along = dynamic_cast<const KQxPlwnLineVectorSelection*>(vector.Get());
  ASSERT_TRUE(along);
  EXPECT_TRUE(along->IsFlipped());
  EXPECT_FALSE(along->IsRotationShown());
  EXPECT_THAT(along->Vector(KQxSpace::kWorld), IsVector(1, 0, 0));
  // The closest point is taken over from the entity.
  EXPECT_THAT(along->ClosestPoint(), IsPoint(11, 0, 5));
  const auto end = Engine::MakePlwnLinePointSelection(&line, KQxPlwnLinePointSelection::kEnd);
  ASSERT_TRUE(dynamic_cast<KQxPlwnLinePointSelection*>(end.Get()));
  EXPECT_THAT(dynamic_cast<KQxPlwnLinePointSelection&>(*end).MakePoint(KQxSpace::kWorld), IsPoint(12, 0, 5));
  // An unknown type gives null here, whereas a pick that is switched to such a type falls back to
  // the origin of the line's coordinates.
  EXPECT_FALSE(Engine::MakePlwnLinePointSelection(&line, 3));
  // The vector leads back to the whole entity.
  const auto whole = Engine::MakePlwnEntityNodeSelection(dynamic_cast<KQxPlwnEntityNodeSelectionBase*>(vector.Get()));
  ASSERT_TRUE(whole);
  // Going from entity to vector and back loses nothing that IsEqual looks at.
  EXPECT_TRUE(whole->IsEqual(line));

  KQxPlwnEntityNodeSelection ring(node, Leaf({u"ring"}), nullptr, path, OgmPoint3d());
  const auto centre = Engine::MakePlwnEllipArcCenterPointSelection(&ring);
  ASSERT_TRUE(dynamic_cast<KQxPlwnEllipArcCenterPointSelection*>(centre.Get()));
  EXPECT_THAT(dynamic_cast<KQxPlwnEllipArcCenterPointSelection&>(*centre).MakePoint(KQxSpace::kWorld),
              IsPoint(0, 0, 5));
  const auto axis = Engine::MakePlwnEllipArcAxisSelection(&ring);
  ASSERT_TRUE(dynamic_cast<KQxPlwnEllipArcAxisSelection*>(axis.Get()));
  // Made from the axis and not from the entity: the source can itself be a derived pick, as long
  // as it has the common base.
  const auto normal = Engine::MakePlwnEllipArcNormalSelection(
      dynamic_cast<KQxPlwnEntityNodeSelectionBase*>(axis.Get()), false, true);
  const auto* const up = dynamic_cast<const KQxPlwnEllipArcNormalSelection*>(normal.Get());
  ASSERT_TRUE(up);
  EXPECT_TRUE(up->IsRotationShown());
  EXPECT_THAT(up->GetVector(KQxSpace::kWorld), IsVector(0, 0, 1));

  // Without a source the functions return null, so their results need a check before use.
  for (const auto& made : {Engine::MakePlwnEntityNodeSelection(nullptr), Engine::MakePlwnLinePointSelection(nullptr, 0),
                           Engine::MakePlwnLineVectorSelection(nullptr, false, false),
                           Engine::MakePlwnEllipArcCenterPointSelection(nullptr),
                           Engine::MakePlwnEllipArcAxisSelection(nullptr),
                           Engine::MakePlwnEllipArcNormalSelection(nullptr, false, false)}) {
    EXPECT_FALSE(made);
  }
}

TEST_F(UnderlaySelections, TheArrowOfAnEntityIsAtTheEndOfALineAndOnTheNormalOfACircle) {
  ASSERT_TRUE(node);
  const struct {
    WNxPlwnGeomPath at;
    OgmPoint3d base;
    OgmVector3d direction;
  } cases[] = {{{u"ref", u"line"}, {12, 0, 5}, OgmVector3d::kXAxis}, {{u"ring"}, {0, 0, 5}, OgmVector3d::kZAxis}};
  for (const auto& [at, base, direction] : cases) {
    const auto selection = MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf(at), nullptr, path, OgmPoint3d());
    // Adding the arrow and drawing it are two steps; Decorate draws what has been added to the
    // selection before.
    ASSERT_TRUE(KQxSelDecoratorUtil::AddArrowDecorator(selection.Get()));
    TestView view;
    KQxSelDecoratorUtil::Decorate(*selection, view.context);
    ASSERT_FALSE(view.Calls(HWxPrimitive::kTriangleFan).empty());
    // The first point of the last fan is read as the tip of the arrow head, here measured from the
    // place where the arrow should stand.
    const OgmVector3d toTip = view.Calls(HWxPrimitive::kTriangleFan).back().points.front() - base;
    // A positive product puts the tip ahead of the base, and the zero cross product below puts it
    // on the line through the base. The length of the arrow is left open.
    EXPECT_GT(toTip.dotProduct(direction), 0);
    EXPECT_NEAR(toTip.crossProduct(direction).length(), 0, 1e-9);
    // What the decorator pushes on the draw target it has to take off again.
    EXPECT_TRUE(view.target.IsBalanced());
  }
}

/// What each pick of the set is: an entity, a point of a line, a vector, or the centre, axis or normal of an arc.
std::vector<std::string> Kinds(const SmartPtr<ZPxSelectionSet>& set) {
  std::vector<std::string> kinds;
  for (const auto& pick : set->GetSelections()) {
    // A plain reference for the casts and for typeid, which would otherwise evaluate a call
    // through the smart pointer.
    const ZPxSelection& each = *pick;
    if (const auto* const point = dynamic_cast<const KQxPlwnLinePointSelection*>(&each)) {
      // The names stand in the order of the enum's values. A value outside them makes at throw, so
      // it cannot pass under a wrong name.
      kinds.push_back(std::array{"start", "middle", "end"}.at(point->GetLinePointType()));
    } else if (typeid(each) == typeid(KQxPlwnLineVectorSelection)) {
      // The sign is the flip, which is what tells the two vectors of an angle apart.
      kinds.push_back(static_cast<const KQxPlwnLineVectorSelection&>(each).IsFlipped() ? "vector-" : "vector+");
    } else if (typeid(each) == typeid(KQxPlwnEllipArcCenterPointSelection)) {
      kinds.push_back("centre");
    } else if (typeid(each) == typeid(KQxPlwnEllipArcAxisSelection)) {
      kinds.push_back("axis");
    } else if (typeid(each) == typeid(KQxPlwnEllipArcNormalSelection)) {
      kinds.push_back("normal");
    } else {
      // Tested last, since the kinds above have the same base and would be named entity too. Other
      // picks of underlays, such as a curve, also end up here.
      kinds.push_back(dynamic_cast<const KQxPlwnEntityNodeSelectionBase*>(&each) ? "entity" : "other");
    }
  }
  return kinds;
}

/// Inference turns a line into its points or vectors by the constraint and where it was picked, and an arc into its
/// centre, axis or normal; special object geometry and any pick under insert are dropped.
TEST_F(UnderlaySelections, InferenceTurnsLinesAndArcsIntoWhatTheConstraintTakes) {
  ASSERT_TRUE(node);
  using Type = KQxInferenceEngine::ConstrType;
  using Kinds_ = std::vector<std::string>;
  const auto entity = [&](const WNxPlwnGeomPath& at, double x) {
    // The pick differs in x alone; y = 0 and z = 5 put it on the line as the occurrence shows it.
    return MakeSmart<KQxPlwnEntityNodeSelection>(node, Leaf(at), nullptr, path, OgmPoint3d(x, 0, 5));
  };
  // The line runs from (10, 0, 5) to (12, 0, 5) in the model; the circle is picked anywhere.
  const struct {
    Type type;
    WNxPlwnGeomPath at;
    double x;
    // The order matters as well as the content. At 11.4 the end comes before the middle although
    // the middle is nearer, 0.4 against 0.6; at 10.9 the middle comes first and the start after
    // it; at 11.9 the middle is gone.
    Kinds_ kinds;
  } cases[] = {
      {Type::kMate, {u"ref", u"line"}, 11.4, {"entity", "end", "middle"}},
      {Type::kMate, {u"ref", u"line"}, 10.6, {"entity", "start", "middle"}},
      {Type::kMate, {u"ref", u"line"}, 10.9, {"entity", "middle", "start"}},
      {Type::kMate, {u"ref", u"line"}, 11, {"entity", "middle"}},
      {Type::kMate, {u"ref", u"line"}, 11.9, {"entity", "end"}},
      {Type::kAngle, {u"ref", u"line"}, 11, {"vector+", "vector-"}},
      {Type::kRotationRotation, {u"ref", u"line"}, 11, {"vector+"}},
      {Type::kInsert, {u"ref", u"line"}, 11, {}},
      {Type::kFlush, {u"ref", u"line"}, 11, {"entity"}},
      {Type::kMate, {u"ring"}, 0, {"axis", "centre"}},
      {Type::kAngle, {u"ring"}, 0, {"normal", "normal"}},
      {Type::kTranslationTranslation, {u"oval"}, 0, {"normal"}},
      {Type::kSymmetry, {u"bow"}, 0, {"axis", "centre"}},
      {Type::kInsert, {u"ring"}, 0, {}},
      {Type::kMate, {u"vrt"}, 0, {}},
  };
  for (const auto& [type, at, x, kinds] : cases) {
    const auto set = MakeSmart<ZPxSelectionSet>();
    // The set is input and output at once: the engine keeps it from Reset, and the inferred picks
    // take the place of the one added here.
    set->Add(entity(at, x));
    KQxInferenceEngine engine;
    engine.Reset(set, MakeSmart<ZPxSelectionSet>(), MakeSmart<ZPxSelectionSet>(), type, nullptr);
    // The call succeeds also where the pick is dropped, so an empty set is a valid outcome and not
    // an error.
    EXPECT_TRUE(engine.InferSelections(0, set).IsOk());
    EXPECT_EQ(Kinds(set), kinds) << int(type) << " at " << x;
  }

  // Under symmetry with a point already picked, the line gives way to its points; the plane of symmetry, the third
  // pick, is never an arc.
  const auto first = MakeSmart<ZPxSelectionSet>();
  first->Add(MakeSmart<KQxPlwnLinePointSelection>(node, Leaf({u"ref", u"line"}), nullptr, path,
                                                  KQxPlwnLinePointSelection::kEnd, OgmPoint3d()));
  const auto second = MakeSmart<ZPxSelectionSet>();
  const auto third = MakeSmart<ZPxSelectionSet>();
  KQxInferenceEngine engine;
  engine.Reset(first, second, third, Type::kSymmetry, nullptr);
  // Added after Reset, which is enough because the engine works on the same set object.
  second->Add(entity({u"ref", u"line"}, 10.9));
  EXPECT_TRUE(engine.InferSelections(1, second).IsOk());
  // The pick at 10.9 gives the same two points in the same order as under mate, but without the
  // entity in front.
  EXPECT_EQ(Kinds(second), (Kinds_{"middle", "start"}));
  third->Add(entity({u"ring"}, 0));
  EXPECT_TRUE(engine.InferSelections(2, third).IsOk());
  // The circle is removed from the set and not replaced by its axis or centre, as it would be for
  // the first two picks.
  EXPECT_TRUE(third->IsEmpty());
}

TEST_F(UnderlaySelections, OnlyLinesArcsAndEllipsesOrWithPointsAlsoPointsAreSupported) {
  ASSERT_TRUE(node);
  // The item of the whole polyline, a list and not a single curve.
  const Item poly = GetDisplayListItem(generator, {u"poly"}).item;
  EXPECT_TRUE(IsSupportedUnderlayItem(Leaf({u"ref", u"line"}), false));
  EXPECT_TRUE(IsSupportedUnderlayItem(Leaf({u"bow"}), false));
  EXPECT_TRUE(IsSupportedUnderlayItem(Leaf({u"oval"}), false));
  // The circle is accepted also as the lookup gives it, without going down to its leaf first.
  EXPECT_TRUE(IsSupportedUnderlayItem(GetDisplayListItem(generator, {u"ring"}).item, false));
  // Points are allowed here, so the refusal comes from the entity's kind and not from the narrower
  // setting.
  EXPECT_FALSE(IsSupportedUnderlayItem(Leaf({u"vrt"}), true));
  EXPECT_FALSE(IsSupportedUnderlayItem(poly, true));
  EXPECT_FALSE(IsSupportedUnderlayItem(nullptr, true));
  // One segment of the polyline is a line and passes, although the whole was refused above.
  EXPECT_TRUE(IsSupportedUnderlayItem(GetDisplayListItem(generator, {u"poly"}, 1).item, false));
}

namespace {

using Strips = std::vector<HWxRecordingDrawTarget::Call>;

TEST_F(UnderlaySelections, AHighlightedEntityIsDrawnAgainInThePreviewColourOverTheUnderlay) {
  ASSERT_TRUE(node);
  const auto line = MakeSmart<KQxPlwnCurveSelection>(node, Leaf({u"ref", u"line"}), nullptr, path, OgmPoint3d());
  TestView view;
  line->Draw(view.context, true);
  const Strips strips = view.Calls(HWxPrimitive::kLines);
  // Stops the test if the count is wrong, since the element is read by index below.
  ASSERT_THAT(strips, testing::SizeIs(1));
  EXPECT_THAT(strips[0].points.front(), IsPoint(10, 0, 5));
  EXPECT_THAT(strips[0].points.back(), IsPoint(12, 0, 5));
  // Without the depth test the highlight is not hidden by the original, which lies at exactly the
  // same place.
  EXPECT_FALSE(strips[0].state.depthTest);
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  ASSERT_TRUE(active);
  // The colour is that of the preview set of the active document, so the test needs an active
  // document.
  EXPECT_EQ(strips[0].state.material.GetColor(), active->GetPreviewSelectionSet().GetColor());
  EXPECT_TRUE(view.target.IsBalanced());
  // The item keeps no colour of the highlight.
  EXPECT_TRUE(Leaf({u"ref", u"line"})->Attributes().GetAttrs().empty());

  // Not highlighted, it is drawn as the underlay draws it.
  view.target.Clear();
  // The record was emptied just before, so the single line counted below is from this call.
  line->Draw(view.context, false);
  ASSERT_THAT(view.Calls(HWxPrimitive::kLines), testing::SizeIs(1));
  // With the depth test on, the line takes its place among the rest of the scene again.
  EXPECT_TRUE(view.Calls(HWxPrimitive::kLines)[0].state.depthTest);
}

TEST_F(UnderlaySelections, PointsDrawOnlyTheirMarkers) {
  ASSERT_TRUE(node);
  const auto middle = MakeSmart<KQxPlwnLinePointSelection>(node, Leaf({u"ref", u"line"}), nullptr, path,
                                                           KQxPlwnLinePointSelection::kMiddle, OgmPoint3d());
  TestView view;
  // Highlighted or not, the picture is the same: a marker, and no outline of the line that the
  // point belongs to.
  for (const bool highlight : {true, false}) {
    view.target.Clear();
    middle->Draw(view.context, highlight);
    EXPECT_TRUE(view.Calls(HWxPrimitive::kLineStrip).empty());
    const Strips markers = view.Calls(HWxPrimitive::kMarkers);
    ASSERT_THAT(markers, testing::SizeIs(1));
    // The middle of the line from 10 to 12, raised by 5.
    EXPECT_THAT(markers[0].points[0], IsPoint(11, 0, 5));
    EXPECT_EQ(markers[0].markerSymbol, GJxMarkerStyle::kRingedDot);
  }
}

TEST_F(UnderlaySelections, RadiusAxisAndCentreAddTheirMarks) {
  ASSERT_TRUE(node);
  // One view serves the three highlights, and single calls are expected after each, so Highlight
  // has to begin with an empty record.
  TestView view;
  // The diameter of the circle through the point nearest the pick.
  view.Highlight(*MakeSmart<KQxPlwnArcRadiusSelection>(node, Leaf({u"ring"}), path, OgmPoint3d(0, 2.5, 5)));
  Strips lines = view.Calls(HWxPrimitive::kLines);
  ASSERT_THAT(lines, testing::SizeIs(1));
  // The point nearest to the pick is (0, 2, 5), and the diameter begins at the one opposite.
  EXPECT_THAT(lines[0].points[0], IsPoint(0, -2, 5));
  EXPECT_THAT(lines[0].points[1], IsPoint(0, 2, 5));

  // The axis of a circle of radius 2 is 16 long about its centre.
  view.Highlight(*MakeSmart<KQxPlwnEllipArcAxisSelection>(node, Leaf({u"ring"}), path, OgmPoint3d()));
  lines = view.Calls(HWxPrimitive::kLines);
  ASSERT_THAT(lines, testing::SizeIs(1));
  // The centre is at z = 5 and the axis reaches 8 to either side, 5 + 8 = 13 and 5 - 8 = -3.
  EXPECT_THAT(lines[0].points[0], IsPoint(0, 0, 13));
  EXPECT_THAT(lines[0].points[1], IsPoint(0, 0, -3));
  EXPECT_EQ(lines[0].state.lineStyle.GetPattern(), HWxLineStyle::kCenterLine);

  view.Highlight(*MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, Leaf({u"oval"}), path, OgmPoint3d()));
  const Strips markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_THAT(markers, testing::SizeIs(1));
  // The ellipse is centred at (5, 5) in the drawing, and the occurrence raises it.
  EXPECT_THAT(markers[0].points[0], IsPoint(5, 5, 5));
  EXPECT_EQ(markers[0].markerSymbol, GJxMarkerStyle::kPlus);
}

TEST_F(UnderlaySelections, AFlippedLineVectorDrawsItsArrowFromTheStartBackwards) {
  ASSERT_TRUE(node);
  TestView view;
  const auto back = MakeSmart<KQxPlwnLineVectorSelection>(node, Leaf({u"ref", u"line"}), path, true, false,
                                                          OgmPoint3d());
  view.Highlight(*back);
  const Strips strips = view.Calls(HWxPrimitive::kLineStrip);
  // The line itself is drawn as one call and the arrow as a strip of its own, so the two can be
  // told apart.
  ASSERT_THAT(view.Calls(HWxPrimitive::kLines), testing::SizeIs(1));
  ASSERT_THAT(strips, testing::SizeIs(1));
  EXPECT_THAT(strips[0].points.front(), IsPoint(10, 0, 5));
  // The flip shows in two ways: the arrow stands at the start of the line and points to smaller x,
  // away from the line.
  EXPECT_LT(strips[0].points.back().x, 10);

  const auto ahead = MakeSmart<KQxPlwnLineVectorSelection>(node, Leaf({u"ref", u"line"}), path, false, false,
                                                           OgmPoint3d());
  view.Highlight(*ahead);
  // Unflipped, it stands at the other end of the line.
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip)[0].points.front(), IsPoint(12, 0, 5));
}

TEST_F(UnderlaySelections, TheNodeOfAnUnderlayCarriesItsAttributesOnceAndHearsWhenTheUnderlayLeaves) {
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetPlwnNodeType(), KQxPlwnEntityNode::kModelUnderlay);
  EXPECT_EQ(node->GetNodeId(), generator->GetNodeId());
  EXPECT_TRUE(node->IsSubscribed());
  const auto* const doc = dynamic_cast<const KQxSceneDoc*>(part.Doc());
  ASSERT_TRUE(doc);
  // The attributes are set up once more after the first count. If that added them again, the
  // second round would find two of a kind.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(node->FindAttributes<KQxPlwnTextStyleMgrAttribute>().size(), 1u);
    EXPECT_EQ(node->FindAttributes<KQxUserVisibilityAttr>().size(), 1u);
    EXPECT_EQ(node->FindAttributes<KQxPlwnNodeVisAttribute>().size(), 1u);
    KQxPlwnEntityNode::Extra::Head().SetUpAttributes(*node);
  }
  // The text styles are those of the document itself, compared by identity, so the underlay has no
  // manager of its own.
  EXPECT_EQ(node->FindAttribute<KQxPlwnTextStyleMgrAttribute>()->GetTextStyleManager(),
            ZObRef<GJxTextStyleManager>(&doc->GetTextStyleManager()));
  EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(node));

  // Only the news that this underlay leaves the component counts.
  const auto unit = part.Doc()->GetDesignUnit();
  // The row that is heard stands last, because the flag on the node stays set and would spoil the
  // rows that expect it to be off.
  const struct {
    const char* name;
    ZObRef<WNxNode> about;
    uint32_t code;
    bool heard;
  } cases[] = {
      {"another node leaves", generator->GetTransform(), WNxNodeEvent::kErased, false},
      {"the underlay is edited", generator, WNxNodeEvent::kEdited, false},
      {"the underlay leaves", generator, WNxNodeEvent::kErased, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The return value and the flag have to agree: the event is reported as heard just when the
    // node notes that the template has changed.
    EXPECT_EQ(node->OnEvent(WNxNodeEvent(unit, c.about, c.code)), c.heard);
    EXPECT_EQ(node->IsTemplateChanged(), c.heard);
  }
  // Takes back what the last row left on the node.
  node->SetTemplateChanged(false);
}

TEST_F(UnderlaySelections, TheNodeKeepsTheTransformOfItsUnderlayAsItsListIsBuilt) {
  ASSERT_TRUE(node);
  const OgmMatrix3d moved = OgmMatrix3d::translation({0, 0, 7});
  // Changed without an update of the part, so the node's own copy is out of date from here on.
  part.Edit([&] { generator->GetTransform()->SetTransform(moved); });
  // Another reason leaves the copy as it was.
  KQxPlwnEntityNode::Extra::Head().UpdateCache(*node, static_cast<KQxPlwnEntityNode::ECacheReason>(2));
  // Still the identity, the value from before the edit.
  EXPECT_EQ(node->GetUnderlayTransform(), OgmMatrix3d());
  // Asking for the list builds it, and that refreshes the copy. The transform read below therefore
  // depends on this call.
  ASSERT_TRUE(node->GetDisplayList());
  EXPECT_EQ(node->GetUnderlayTransform(), moved);
}

TEST_F(UnderlaySelections, ANodeOnASheetIsOnlyFoundFromItsUnderlay) {
  // Made by hand for the same generator, so the underlay now has two nodes of different types.
  const auto sheet = ZObNew<KQxPlwnEntityNode>(part->GetGraphicsSegment(), generator, KQxPlwnEntityNode::kSheetUnderlay);
  EXPECT_FALSE(sheet->IsSubscribed());
  EXPECT_FALSE(sheet->FindAttribute<KQxPlwnTextStyleMgrAttribute>());
  EXPECT_FALSE(sheet->FindAttribute<KQxPlwnNodeVisAttribute>());
  EXPECT_EQ(sheet->GetNodeId(), 0u);
  // The sheet node is found through the tag map, although it has no subscription and no node id.
  EXPECT_THAT(GJxSceneTagMap::Get().GetScenes(generator), testing::Contains(ZObRef<GJxSceneNode>(sheet)));
  // The node in the model takes this very event; the one on the sheet ignores it.
  EXPECT_FALSE(sheet->OnEvent(WNxNodeEvent(part.Doc()->GetDesignUnit(), generator, WNxNodeEvent::kErased)));
  GJxScenePath target;
  EXPECT_FALSE(sheet->GetEditTargetScenePath(target));
  // Destroying the node also takes it out of the tag map, so that a lookup from the underlay finds
  // no dead node.
  sheet->Destroy(false);
  EXPECT_THAT(GJxSceneTagMap::Get().GetScenes(generator), testing::Not(testing::Contains(ZObRef<GJxSceneNode>(sheet))));
}

TEST_F(UnderlaySelections, TheDrawingSetsUpTheNodesOfUnderlaysOnItsSheetsAlone) {
  // What drawings offer, as far as underlays need it.
  struct Drawings : ZObStaticInterface<OZxDrawUtil> {
    void OnPropertyFieldAdded(ZPxSceneDoc*, KQxTextParamEnums::ECategory) override {}
    // This and the other queries return empty or neutral values; the test needs just the hook that
    // is handed a node.
    size_t GetSheetCount(ZPxSceneDoc*) const override { return 0; }
    Sheet GetCurrentSheet(ZPxSceneDoc*) const override { return nullptr; }
    int32_t GetSheetNumber(ZPxSceneDoc*, const Sheet&) const override { return -1; }
    int32_t GetSheetSizeCode(ZPxSceneDoc*, const Sheet&) const override { return 0; }
    std::u16string GetSheetName(ZPxSceneDoc*, const Sheet&) const override { return {}; }
    std::u16string GetSheetRevision(ZPxSceneDoc*, const Sheet&) const override { return {}; }
    std::u16string GetInitialViewScale(const Sheet&) const override { return {}; }
    std::u16string GetExternalValue(ZPxSceneDoc*, const PJDxRepPath&, std::u16string_view,
                                    std::u16string_view) const override {
      return {};
    }
    ZObRef<XLxLocalBOM> GetLocalBOM(ZPxSceneDoc*, const ZObRef<PJDxRep>&) const override { return nullptr; }
    WNxOccurrence GetBodyOccurrence(const ZObRef<WNxBody>&) const override { return {}; }
    // Notes the node and sets nothing up, which is why the sheet node is still without attributes
    // at the end.
    void SetUpUnderlayNode(KQxPlwnEntityNode& node) override { handed.push_back(&node); }

    // Filled although the object is not passed anywhere: its interface makes it known while it
    // exists, so it has to be there before the sheet node is made.
    std::vector<const KQxPlwnEntityNode*> handed;
  } drawings;
  ASSERT_TRUE(node);
  const auto sheet = ZObNew<KQxPlwnEntityNode>(part->GetGraphicsSegment(), generator, KQxPlwnEntityNode::kSheetUnderlay);
  // Sets up the model's node while the hook is in place, to show that this one is not handed over.
  KQxPlwnEntityNode::Extra::Head().SetUpAttributes(*node);
  // Exactly one entry: the sheet node was handed over once, as it was made.
  EXPECT_THAT(drawings.handed, testing::ElementsAre(sheet.Get()));
  EXPECT_FALSE(sheet->FindAttribute<KQxPlwnTextStyleMgrAttribute>());
  sheet->Destroy(false);
}

TEST_F(UnderlaySelections, ADeletedUnderlayTakesItsNodeAlong) {
  ASSERT_TRUE(node);
  part.Edit([&] { ZOb::Delete(generator); });
  // The scene node goes together with the generator, without an update of the part. The reference
  // can still be asked whether its target is deleted.
  EXPECT_TRUE(node.IsTargetDeleted());
  EXPECT_FALSE(SceneOf<KQxPlwnEntityNode>(generator));
}

TEST_F(UnderlaySelections, WhenTheTemplateGoesAfterSayingThatTheUnderlayLeftTheDesignViewsAreRevised) {
  ASSERT_TRUE(node);
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get());
  ASSERT_TRUE(record);
  constexpr uint32_t kDesignViewField = 24;
  const auto unit = part.Doc()->GetDesignUnit();
  // The notifier of the design unit, passed to Erased by hand to play the end of the template
  // while the unit itself lives on.
  const ZObNotifier* const gone = ZObSubject(unit).Notifier();
  // The round without the event runs first, since the event leaves its mark on the node.
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left);
    const auto before = PJDxNotificationField(*record, kDesignViewField).LocalGuid();
    const uint32_t revision = node->Revision();
    if (left) {
      // Called directly and not sent by the unit, so the second round works although the first has
      // already ended the subscription.
      EXPECT_TRUE(node->OnEvent(WNxNodeEvent(unit, generator, WNxNodeEvent::kErased)));
    }
    // The end of the template alone changes nothing but the subscription; together with the news
    // that the underlay left, it revises the views.
    node->Erased(gone);
    EXPECT_FALSE(node->IsSubscribed());
    // The stored id is compared with the one read at the top of the round, and has to differ in
    // the second round alone.
    EXPECT_EQ(PJDxNotificationField(*record, kDesignViewField).LocalGuid() != before, left);
    EXPECT_EQ(node->Revision() != revision, left);
    // The node stays with its underlay.
    EXPECT_EQ(SceneOf<KQxPlwnEntityNode>(generator), node);
  }
}

TEST_F(UnderlaySelections, DeletingAnUnderlayRevisesTheDesignViewsAndUndoBringsBackItsNodeAsItWas) {
  ASSERT_TRUE(node);
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get());
  ASSERT_TRUE(record);
  constexpr uint32_t kDesignViewField = 24;
  // Reads the field anew at each call, so that values from before and after a step can be
  // compared.
  const auto field = [&] { return PJDxNotificationField(*record, kDesignViewField).LocalGuid(); };
  const auto before = field();

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({generator}, false); });
  EXPECT_TRUE(node.IsTargetDeleted());
  EXPECT_FALSE(SceneOf<KQxPlwnEntityNode>(generator));
  const auto deleted = field();
  // The deletion has written a new id, which is kept here to be compared after redo.
  EXPECT_NE(deleted, before);

  part.Undo();
  const auto back = SceneOf<KQxPlwnEntityNode>(generator);
  ASSERT_TRUE(back);
  // Undo revives the same node and does not make a second one, so references taken before the
  // deletion are good again.
  EXPECT_EQ(back, node);
  // The links to the unit and to the generator are back too. Without them the node would miss the
  // next deletion.
  EXPECT_TRUE(back->IsObserving(part.Doc()->GetDesignUnit()));
  EXPECT_TRUE(back->IsObserving(generator));
  EXPECT_TRUE(back->IsSubscribed());
  // The flag was raised on the way out, and a node that came back with it would look as if its
  // underlay had left.
  EXPECT_FALSE(back->IsTemplateChanged());

  part.Redo();
  // Redo brings back the id that the first deletion wrote and does not make another.
  EXPECT_EQ(field(), deleted);
  EXPECT_FALSE(SceneOf<KQxPlwnEntityNode>(generator));

  // Brought back again, the node revises the views again when its underlay goes once more.
  part.Undo();
  // Read after the undo, because the deletion below has to be measured against the state that it
  // starts from.
  const auto undone = field();
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({generator}, false); });
  EXPECT_NE(field(), undone);
  EXPECT_TRUE(node.IsTargetDeleted());
}

}  // namespace
