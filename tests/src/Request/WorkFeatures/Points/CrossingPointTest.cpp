// Work points where planes or lines meet, and where a line crosses a surface.

#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointRequests.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

// The two builders are shared by the checks within a test. Judge starts from an empty selection
// each time, so picks from an earlier call do not count in a later one.
class CrossingPoint : public testing::Test {
 protected:
  SmartPtr<ZPxSelection> Pick(const ZObRef<WNxGeometry3>& feature) const { return SelectFeature(part, feature); }

  TestPart part;
  TestBlock block = part.AddBlock();
  ThreePlanePointReqBuilder ofPlanes;
  TwoLinePointReqBuilder ofLines;
};

TEST_F(CrossingPoint, ThreeWorkPlanesGiveAPointThatFollowsThem) {
  // An offset of 0 from the top face gives a plane that lies at height 30 and moves with the
  // block. The raised plane stays at 5, and the slanted one is fixed through (0, 0, 30).
  const auto top = AddOffsetPlane(part, u"0 cm", part.Body(), block.Top());
  const auto raised = AddOffsetPlane(part, u"5 cm", part.XYPlane());
  const auto slanted = AddFixedPlane(part, OgmPlane({0, 0, 30}, OgmVector3d(1, 0, 1).normal()));
  // The raised plane is parallel to the top one. The YZ plane meets the top in the line X = 0, Z =
  // 30, and the slanted plane, X + Z = 30, contains that whole line, so it would leave no single
  // point. The XZ plane cuts the line at (0, 0, 30). The XY plane comes when three are already
  // chosen.
  EXPECT_EQ(Judge(ofPlanes, {Pick(top), Pick(raised), Pick(part.YZPlane()), Pick(slanted), Pick(part.XZPlane()),
                             Pick(part.XYPlane())}),
            (Verdicts{kIncomplete, kUnusable, kIncomplete, kUnusable, kComplete, kUnusable}));

  const auto point = Build<WNxPoint3>(part, ofPlanes, {Pick(top), Pick(part.YZPlane()), Pick(part.XZPlane())});
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 0, 30));
  // Only the top plane depends on the height, so the crossing slides along Z from 30 to 40.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 0, 40));
}

TEST_F(CrossingPoint, TwoWorkAxesGiveTheirCrossing) {
  const auto skew = AddFixedAxis(part, {0, 0, 5}, OgmVector3d::kYAxis);
  // The skew axis passes over the X axis at a distance of 5 and never meets it. The Z axis meets
  // the X axis at the origin and completes the pair. The Y axis goes through the origin too, but
  // there is no room for a third line.
  EXPECT_EQ(Judge(ofLines, {Pick(part.XAxis()), Pick(skew), Pick(part.ZAxis()), Pick(part.YAxis())}),
            (Verdicts{kIncomplete, kUnusable, kComplete, kUnusable}));
  const auto point = Build<WNxPoint3>(part, ofLines, {Pick(skew), Pick(part.ZAxis())});
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 0, 5));
}

// Records can give inputs that do not meet in one point; those must not make a point somewhere.
TEST_F(CrossingPoint, InputsThatDoNotMeetInOnePointAreRefused) {
  const auto raised = AddOffsetPlane(part, u"5 cm", part.XYPlane());
  const auto skew = AddFixedAxis(part, {0, 0, 5}, OgmVector3d::kYAxis);
  const auto across = AddFixedAxis(part, {0, 0, 5}, OgmVector3d::kXAxis);
  // SetInput goes past the builder and its verdicts, so the request has to find out for itself
  // that the inputs do not meet. Here the planes Z = 0 and Z = 5 are parallel.
  ThreePlanePointReq parallel;
  parallel.SetInput(0, {part.XYPlane()});
  parallel.SetInput(1, {raised});
  parallel.SetInput(2, {part.YZPlane()});
  ExpectRefused(part, parallel, kOperationFailed);

  TwoLinePointReq apart;
  apart.SetInput(0, {part.XAxis()});
  apart.SetInput(1, {skew});
  ExpectRefused(part, apart, kOperationFailed);
  // A line given twice meets itself everywhere, which is no more a single point than two lines
  // that never meet.
  TwoLinePointReq along;
  along.SetInput(0, {across});
  along.SetInput(1, {across});
  ExpectRefused(part, along, kOperationFailed);

  // The X axis runs within Z = 0, parallel to the plane at Z = 5, so it has no crossing with it.
  LineSurfacePointReq missing;
  missing.SetInput(LineSurfacePointReq::kSurface, {raised});
  missing.SetInput(LineSurfacePointReq::kLine, {part.XAxis()});
  ExpectRefused(part, missing, kOperationFailed);
}

TEST_F(CrossingPoint, AMissingInputIsRefused) {
  // The gap is in the middle: inputs 0 and 2 are set and 1 is not, so looking at the first or last
  // input would not reveal it.
  ThreePlanePointReq twoOfThree;
  twoOfThree.SetInput(0, {part.XYPlane()});
  twoOfThree.SetInput(2, {part.YZPlane()});
  ExpectRefused(part, twoOfThree, kOperationFailed);
  ExpectRefused(part, TwoLinePointReq(), kOperationFailed);
}

TEST_F(CrossingPoint, AnAxisCrossesAWorkPlaneWhereverItsLineDoes) {
  LineSurfacePointReqBuilder builder;
  const auto raised = AddOffsetPlane(part, u"5 cm", part.XYPlane());
  // The second axis is refused because the line is already chosen, not because of how it lies. The
  // plane then completes the pair, and a second plane is one too many.
  EXPECT_EQ(Judge(builder, {Pick(part.ZAxis()), Pick(part.XAxis()), Pick(raised), Pick(part.YZPlane())}),
            (Verdicts{kIncomplete, kUnusable, kComplete, kUnusable}));
  // The same plane is refused after the X axis, since the two are parallel: the verdict on a
  // surface depends on the line picked before it.
  EXPECT_EQ(Judge(builder, {Pick(part.XAxis()), Pick(raised)}), (Verdicts{kIncomplete, kUnusable}));

  // The picks come in the other order here, plane first, and the crossing at Z = 5 is the same.
  const auto point = Build<WNxPoint3>(part, builder, {Pick(raised), Pick(part.ZAxis())});
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 0, 5));
}

// Of the two crossings of a circle, the pick chooses; the point keeps the crossing it chose.
TEST_F(CrossingPoint, ACircleOfA3dSketchCrossesAPlaneNearestToThePick) {
  ZObRef<WNxCircle3> circle;
  part.Edit([&] {
    circle = part.Fragment()->New<WNxSketch3d>()->AddCircle(OgmCircArc3d({0, 0, 10}, OgmVector3d::kZAxis, 5));
  });
  // Picks the circle at a given point. That point does not have to lie on the circle, and it
  // decides between the two crossings.
  const auto at = [&](const OgmPoint3d& point) {
    return MakeSmart<K3xCurveSelection>(circle->GetSketch3d(), circle, GJxScenePath{part->GetSceneRoot()}, point);
  };
  CurvePlanePointReqBuilder builder;
  // The axes are straight lines and are refused both before and after the circle. The XY plane is
  // parallel to the circle, 10 below it. The YZ plane cuts it at (0, 5, 10) and (0, -5, 10).
  EXPECT_EQ(Judge(builder, {Pick(part.XAxis()), at({0, -5, 10}), Pick(part.YAxis()), Pick(part.XYPlane()),
                            Pick(part.YZPlane())}),
            (Verdicts{kUnusable, kIncomplete, kUnusable, kUnusable, kComplete}));
  EXPECT_EQ(Judge(builder, {Pick(part.YZPlane()), at({0, -5, 10})}), (Verdicts{kIncomplete, kComplete}));

  // The pick at Y = -4 is 1 away from the crossing at -5 and 9 away from the one at 5. In the next
  // check X = 4 selects the crossing at 5 in the same way.
  const auto point = Build<WNxPoint3>(part, builder, {Pick(part.YZPlane()), at({0, -4, 10})});
  EXPECT_THAT(point->GetPoint(), IsPoint(0, -5, 10));
  EXPECT_THAT(Build<WNxPoint3>(part, builder, {Pick(part.XZPlane()), at({4, 0, 10})})->GetPoint(), IsPoint(5, 0, 10));
}

// The record of a line-and-surface point names its inputs by the keys of older records too, and needs no pick point.
TEST_F(CrossingPoint, ALineAndSurfaceRecordReadsItsOlderKeys) {
  const HBxResultSuspendUserMessages quiet;
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const std::u16string line = u"\"Point From Line and Surface\" Editing=false Workfeature=true Surface=" +
                              transcript.StringFromRef(part.XYPlane()) + u" Line=" +
                              transcript.StringFromRef(part.ZAxis());
  // The request starts with a pick point, which the record does not mention. A line crosses a
  // plane just once, so the pick cannot change the result.
  LineSurfacePointReq request({1, 1, 1});
  ASSERT_OK(request.InitFromTranscript(part, line));
  ExpectRoundTrip(part, request);
  EXPECT_THAT(request.GetPoint()->GetPoint(), IsPoint(0, 0, 0));
}

TEST_F(CrossingPoint, ARecordOfTwoLinesMustNameTwoLines) {
  const HBxResultSuspendUserMessages quiet;
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  // The two lines are named in different styles, Line1Str and Line2, and both must be understood
  // within one record.
  const std::u16string start = u"\"Point From Two Lines\" Editing=false Workfeature=true Line1Str=" +
                               transcript.StringFromRef(part.XAxis()) + u" Line2=";
  TwoLinePointReq lines;
  ASSERT_OK(lines.InitFromTranscript(part, start + transcript.StringFromRef(part.YAxis())));
  ExpectRoundTrip(part, lines);
  EXPECT_THAT(lines.GetPoint()->GetPoint(), IsPoint(0, 0, 0));

  TwoLinePointReq lineAndPlane;
  // Reading succeeds, because the reference to the plane is a valid one. That it is not a line
  // comes out when the request is run.
  ASSERT_OK(lineAndPlane.InitFromTranscript(part, start + transcript.StringFromRef(part.XYPlane())));
  ExpectRefused(part, lineAndPlane, kOperationFailed);
}

}  // namespace

// A cylinder with its axis along Z, placed twice in an assembly shown from its light-weight scene; the first is edited.
class LightWeightCrossing : public testing::Test {
 protected:
  // The first occurrence is being edited during each test. The destructor leaves that state while
  // the assembly still exists, as members are destroyed after its body has run.
  LightWeightCrossing() { assembly.EditInPlace({into}); }
  ~LightWeightCrossing() override { assembly.EditInPlace({}); }

  /// The side, picked in the cached graphics of an occurrence from the side of -X.
  SmartPtr<ZPxSelection> CachedSide(const ZObRef<WNxComponentInstance>& instance) const {
    // The ordinary pick supplies just the path of the occurrence. The ray starts 5 outside the
    // side, which has radius 5, and at Z = 15 it is halfway up the height of 30.
    const KQxCachedPick pick =
        CachedPickOf(PickOf(assembly, side, {instance}).path, side, {-10, 0, 15}, OgmVector3d::kXAxis);
    return MakeSmart<VYxCacheFaceSelection>(pick, OQxDualCurrency(side));
  }

  TestPart part;
  TestFeature cylinder = part.AddCylinder(5, 30);
  OQxFACE side = part.FaceAt({5, 0, 15});
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> into = assembly.Place(part);
  // The X axis runs through this cylinder as well, at X = 95 and 105, so a refusal of its side
  // cannot come from a line that misses it.
  ZObRef<WNxComponentInstance> twin = assembly.Place(part, {100, 0, 0});
};

// Only a plane can be taken from another occurrence; the cached graphics of the edited one are the edited part.
TEST_F(LightWeightCrossing, AnAxisCrossesTheCachedSideOfTheEditedPartOnly) {
  const auto axis = SelectFeature(assembly, part.XAxis(), {into});
  const auto edited = CachedSide(into);
  // Makes sure that the pick really comes from the cached graphics; with an ordinary face the
  // verdicts below would prove nothing about them.
  ASSERT_TRUE(KQxPathUtil::IsCachePath(SelectionCast<GJxSelection>(edited)->GetSelectedPath()));
  const LineSurfacePointReqBuilder builder;
  EXPECT_EQ(Judge(builder, {axis, edited}), (Verdicts{kIncomplete, kComplete}));
  // The same axis and the same face, but seen in the occurrence that is not being edited, so the
  // cylinder cannot be taken.
  EXPECT_EQ(Judge(builder, {axis, CachedSide(twin)}), (Verdicts{kIncomplete, kUnusable}));
}
