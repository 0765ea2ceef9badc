/*
 * Checks the values and texts that KQxMeasurement gives for one selection, for pairs and for three
 * points. Most tests share a part with a block, a hole, a pin and a ball, wrap its geometry in
 * selections, call Measure and read the results back. GetValues1 describes the first selection and
 * GetValues the pair. Options such as the type, the third point or the coordinate system are set
 * before the Measure call they should affect.
 */
#include "host/Modeler/OQxThreadData.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Main/Measure/KQxMeasurement.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using Key = KQxMeasureKey;
using Selection = KQxMeasurement::Selection;
using Expected = std::map<Key, std::optional<double>>;

constexpr std::nullopt_t kAbsent = std::nullopt;

// Compares only the keys that are listed. An entry of kAbsent demands that the key has no value;
// both sides then fall back to 0 and the second check passes. The tolerance of 1e-4 leaves room
// for rounded figures such as 37.4166.
void ExpectValues(const SmartPtr<KQxMeasureValues>& values, const Expected& expected) {
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(key));
    const auto number = values->Number(key);
    EXPECT_EQ(number.has_value(), value.has_value());
    EXPECT_NEAR(number.value_or(0), value.value_or(0), 1e-4);
  }
}

/// The block with a hole of diameter 4 down its middle, a pin and a ball.
struct Measurement : testing::Test {
  // The part must be declared first, since the initializers below it add their features to it. The
  // block spans (0, 0, 0) to (10, 20, 30), and the pin has radius 1 around x = 25, y = 10.
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole();
  TestFeature pin = part.AddCylinder(1, 30, {{25, 10, 0}});
  TestFeature ball = part.AddSphere(2, {{5, 10, 50}});
  KQxMeasurement measurement;

  Selection Face(const OQxFACE& face) const { return Select(part, face); }
  Selection Edge(const OgmPoint3d& near) const { return Select(part, part.EdgeAt(near)); }
  Selection Vertex(const OgmPoint3d& near) const { return Select(part, part.VertexAt(near)); }
  Selection Work(const ZObRef<WNxGeometry3>& feature) const {
    return KQxWorkFeatureSelection::Make(feature, {part->GetSceneRoot()});
  }
  // The point (7, 10, 30) lies on the upper rim: the hole's axis is at x = 5 and its radius is 2.
  Selection Rim() const { return Edge({7, 10, 30}); }
};

TEST_F(Measurement, DescribesOneSelection) {
  // The left face is 20 by 30, which gives area 600 and loop 100; with a single loop there is no
  // total of all loops. The top loses the hole, 200 - 4 pi, and its loops add up to 60 + 4 pi. The
  // hole's side is 4 pi around and 30 high, so 120 pi, and its two rims together give 8 pi. Adding
  // 1 or 2 to an X key gives the Y or Z value.
  const std::pair<Selection, Expected> cases[] = {
      {Face(block.Left()), {{Key::kArea, 600}, {Key::kOuterLoop, 100}, {Key::kAllLoops, kAbsent}}},
      {Face(block.Top()), {{Key::kArea, 200 - 4 * kPi}, {Key::kOuterLoop, 60}, {Key::kAllLoops, 60 + 4 * kPi}}},
      {Face(hole.Side()), {{Key::kArea, 120 * kPi}, {Key::kRadius, 2}, {Key::kAllLoops, 8 * kPi}}},
      {Face(ball.Side()), {{Key::kDiameter, 4}, {Key::kCenterX + 2, 50}}},
      {Edge({0, 0, 15}), {{Key::kLength, 30}}},
      {Work(part.ZAxis()), {{Key::kLength, kAbsent}, {Key::kInfinite, -1}}},
      {Rim(), {{Key::kLength, 4 * kPi}, {Key::kDiameter, 4}, {Key::kAngle, kTwoPi}, {Key::kCenterX + 1, 10}}},
      {Vertex({10, 20, 30}), {{Key::kPointX, 10}, {Key::kPointX + 1, 20}, {Key::kPointX + 2, 30}}},
  };
  for (const auto& [selection, expected] : cases) {
    measurement.Measure(selection);
    ExpectValues(measurement.GetValues1(), expected);
    EXPECT_EQ(measurement.GetDoubleValue(), measurement.GetValues1()->value);
    // A single selection has no values of a pair, so this map must be empty.
    EXPECT_TRUE(measurement.GetValues()->results.empty());
  }
  measurement.Measure(Face(hole.Side()));
  EXPECT_EQ(measurement.GetValues1()->preferredKey, Key::kDiameter);
}

TEST_F(Measurement, MeasuresPairsInEitherOrder) {
  // Round shapes are measured from centre or axis, and the radii are then taken off or added. For
  // the hole's rim and the pin's, the centres are 25 - 5 = 20 apart, the least distance is 20 - 2
  // - 1 = 17 and the greatest 20 + 2 + 1 = 23. The corner (0, 0, 30) lies in the plane of the rim
  // and gets a greatest distance; (0, 0, 0) lies below it and gets none. Faces that touch report a
  // collision of -1.
  const std::tuple<Selection, Selection, Expected> cases[] = {
      {Face(block.Top()), Face(block.Bottom()), {{Key::kMinDistance, 30}, {Key::kAngle, 0}}},
      {Face(block.Top()), Face(block.Left()), {{Key::kAngle, kHalfPi}, {Key::kCollision, -1}}},
      {Vertex({0, 0, 0}),
       Vertex({10, 20, 30}),
       {{Key::kMinDistance, 37.4166}, {Key::kMinDeltaX, 10}, {Key::kMinDeltaX + 1, 20}, {Key::kMinDeltaX + 2, 30}}},
      {Edge({0, 0, 15}), Edge({10, 0, 15}), {{Key::kMinDistance, 10}, {Key::kMaxDistance, std::hypot(10, 30)}}},
      {Edge({0, 0, 15}), Edge({5, 20, 0}), {{Key::kAngle, kHalfPi}, {Key::kMinDistance, 20}}},
      {Edge({0, 0, 15}), Face(block.Top()), {{Key::kAngle, kHalfPi}}},
      {Vertex({0, 0, 30}),
       Rim(),
       {{Key::kCenterDistance, std::hypot(5, 10)},
        {Key::kMinDistance, std::hypot(5, 10) - 2},
        {Key::kMaxDistance, std::hypot(5, 10) + 2}}},
      {Vertex({0, 0, 0}), Rim(), {{Key::kMaxDistance, kAbsent}, {Key::kAngle, kAbsent}}},
      {Rim(), Edge({26, 10, 30}), {{Key::kCenterDistance, 20}, {Key::kMinDistance, 17}, {Key::kMaxDistance, 23}}},
      {Face(hole.Side()), Face(pin.Side()), {{Key::kCenterDistance, 20}, {Key::kMinDistance, 17}}},
      {Face(hole.Side()), Face(block.Left()), {{Key::kCenterDistance, 5}, {Key::kMinDistance, 3}}},
      {Face(hole.Side()), Edge({5, 0, 0}), {{Key::kCenterDistance, 10}, {Key::kMinDistance, 8}}},
      {Face(ball.Side()), Face(hole.Side()), {{Key::kCenterDistance, 0}}},
      {Work(part.XYPlane()), Work(part.YZPlane()), {{Key::kAngle, kHalfPi}, {Key::kMinDistance, kAbsent}}},
      {Work(part.XYPlane()), Face(block.Top()), {{Key::kMinDistance, 30}}},
      {Work(part.YZPlane()), Face(pin.Side()), {{Key::kCenterDistance, 25}, {Key::kMinDistance, 24}}},
      {Face(ball.Side()), Face(block.Bottom()), {{Key::kCenterDistance, 50}}},
  };
  // Each pair is measured both ways against the same figures, so the order of picking must not
  // change a result. The row number tells which pair failed.
  for (int row = 0; const auto& [first, second, expected] : cases) {
    SCOPED_TRACE(row++);
    measurement.Measure(first, second);
    ExpectValues(measurement.GetValues(), expected);
    measurement.Measure(second, first);
    ExpectValues(measurement.GetValues(), expected);
  }
}

TEST_F(Measurement, EachSelectionReportsItsOwnEndOfTheDistance) {
  // The measurement swaps this pair internally, yet GetValues1 must still describe the hole, which
  // was passed first. Its reference point lies on the axis, at x = 5, y = 10.
  measurement.Measure(Face(hole.Side()), Vertex({0, 0, 30}));
  EXPECT_TRUE(measurement.IsExchanged());
  ExpectValues(measurement.GetValues1(), {{Key::kReferenceX, 5}, {Key::kReferenceX + 1, 10}});

  measurement.SetMeasureDisplayOption(KQxMeasurement::EMeasureDisplayOption::kMinimum);
  // The point of the bottom face nearest to (10, 0, 30) is (10, 0, 0). The transformation is
  // applied to the reported point, so its z reads 0 + 100 = 100.
  measurement.SetCoordinateSystemTransformation(OgmMatrix3d::translation({0, 0, 100}));
  measurement.Measure(Face(block.Bottom()), Vertex({10, 0, 30}));
  ExpectValues(measurement.GetValues1(), {{Key::kReferenceX, 10}, {Key::kReferenceX + 2, 100}});
}

TEST_F(Measurement, ArmsPointTowardsThePicks) {
  // The two edges run along x and y and meet at the origin, which becomes the corner of the angle.
  // Each arm is hypot(5, 10), about 11.18, long: as far as (5, 0, 0) and (0, 10, 0) lie apart.
  measurement.Measure(Edge({5, 0, 0}), Edge({0, 10, 0}));
  const double length = std::hypot(5, 10);
  EXPECT_THAT(measurement.GetPreviewAnglePoint1(), IsPoint({0, 0, 0}));
  EXPECT_THAT(measurement.GetPreviewAnglePoint2(), IsPoint({length, 0, 0}));
  EXPECT_THAT(measurement.GetPreviewAnglePoint3(), IsPoint({0, length, 0}));
}

TEST_F(Measurement, ThreePointsGiveOnlyTheirAngle) {
  // The third point is set before measuring and turns the pair of corners into an angle of 45
  // degrees. The distance of 10 between the two corners is then no longer reported.
  measurement.SetPointThree({10, 10, 0});
  measurement.Measure(Vertex({0, 0, 0}), Vertex({10, 0, 0}));
  ExpectValues(measurement.GetValues(), {{Key::kAngle, kPi / 4}, {Key::kMinDistance, kAbsent}});
  EXPECT_TRUE(measurement.IsArcDisplayable());
}

TEST_F(Measurement, OccurrencesAreMeasuredWhereTheyLie) {
  TestAssembly assembly;
  const auto upright = assembly.Place(part);
  const auto tilted = assembly.PlaceAt(part, OgmMatrix3d::rotation(kPi / 6, OgmVector3d::kYAxis));
  measurement.SetType(KQxMeasurement::EMeasureType::kAngle);
  // In the part itself the edge lies in the bottom face, which would give an angle of 0. Only the
  // placement of the tilted occurrence brings in the 30 degrees, so both occurrence paths have to
  // be respected.
  measurement.Measure(Select(assembly, part.EdgeAt({5, 0, 0}), {tilted}), Select(assembly, block.Bottom(), {upright}));
  EXPECT_NEAR(measurement.GetDoubleValue(), kPi / 6, 1e-9);
}

/// A whole occurrence, as the browser picks one.
class OccurrenceSelection : public KQxMeasureableSelection {
 public:
  // Apart from the types stored below, the path is all that this selection supplies; it has no
  // pick data, draws nothing and returns an empty box.
  explicit OccurrenceSelection(const GJxScenePath& path) : KQxMeasureableSelection(path, {}) {}
  void SetTypes() override { StoreTypes(EMainType{8}, ECurveSubType::kNone, GeomEnum{34}); }
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }
};

TEST_F(Measurement, AnOccurrenceGivesItsVolumeMassAndCentre) {
  // A block without the hole keeps the volume at 10 * 20 * 30 = 6000. With density 2 the product
  // is 12000, and the mass is reported as 12, a thousandth of that.
  TestPart brick;
  brick.AddBlock();
  brick.Part()->SetDensity(2);
  TestAssembly assembly;
  const auto placed = assembly.Place(brick, {100, 0, 0});
  GJxScenePath path;
  ASSERT_TRUE(KQxPathUtil::PathToPath({placed}, path, KQxPathUtil::Start::kAtAssembly));
  // The centre of the block is (5, 10, 15). The placement moves x to 105, and this transformation
  // brings z down to 15 - 15 = 0.
  measurement.SetCoordinateSystemTransformation(OgmMatrix3d::translation({0, 0, -15}));
  measurement.Measure(MakeSmart<OccurrenceSelection>(path));
  ExpectValues(measurement.GetValues1(), {{Key::kVolume, 6000},
                                          {Key::kMass, 12},
                                          {Key::kCenterOfVolumeX, 105},
                                          {Key::kCenterOfVolumeX + 1, 10},
                                          {Key::kCenterOfVolumeX + 2, 0}});
}

TEST_F(Measurement, TextsAreInTheUnitsOfTheDocument) {
  // Also expects the call to succeed each time, even where the text comes out empty. With
  // valueOnly the label and the tabs are left out.
  const auto textOf = [&](Key key, const SmartPtr<KQxMeasureValues>& values, bool valueOnly) {
    CString text;
    EXPECT_TRUE(measurement.GetMeasureResultbyKey(key, values, text, valueOnly));
    return std::u16string(text);
  };
  // One decimal place is shown. Lengths are held in centimetres and written in millimetres, so 10
  // becomes 100.0 mm and an area of 600 becomes 60000.0 mm^2.
  measurement.SetPrecision(1);
  measurement.Measure(Face(block.Left()), Face(block.Right()));
  EXPECT_EQ(textOf(Key::kMinDistance, measurement.GetValues(), false), u"Minimum Distance:\t100.0 mm");
  EXPECT_EQ(textOf(Key::kMinDeltaX, measurement.GetValues(), false), u"Delta X:\t\t\t100.0 mm");
  EXPECT_EQ(textOf(Key::kArea, measurement.GetValues1(), true), u"60000.0 mm^2");

  measurement.Measure(Face(block.Left()), Face(block.Top()));
  EXPECT_TRUE(measurement.IsCollided());
  // For touching faces the full text is the message of the result itself, and there is no value to
  // show alone.
  EXPECT_EQ(textOf(Key::kCollision, measurement.GetValues(), false), measurement.GetValues()->message);
  EXPECT_EQ(textOf(Key::kCollision, measurement.GetValues(), true), u"");

  EXPECT_EQ(measurement.GetTitleForSelection(Face(hole.Side()), false), u"Diameter");
  measurement.Measure(MakeSmart<VYxEdgeArcRadiusSelection>(PickOf(part, part.EdgeAt({7, 10, 30}))));
  // The full precision text ignores the single decimal place set above: 40 mm, not 40.0 mm.
  EXPECT_EQ(std::u16string(measurement.GetFullPrecisionDiameterString()), u"40 mm");
}

TEST_F(Measurement, ACoordinateSystemIsMeasuredFromItsOrigin) {
  // The points are the origin, one a unit further along x and one a unit further along y, so the
  // axes stay parallel to those of the model.
  KQxCGUCSRequest request({1, 2, 3}, {2, 2, 3}, {1, 3, 3}, u"Datum");
  ASSERT_OK(part.Run(request));
  const auto ucs = request.GetData().ucs;
  const auto node = KQxUCSNode::BuildSceneNode(part.Part(), &part.Database(), ucs, ucs->GetTransform(), false);
  const Selection system = MakeSmart<KQxUCSSelection>(MakeSmart<KQxUCSProxy>(part.Part(), ucs),
                                                      GJxScenePath{part->GetSceneRoot(), node}, OgmPoint3d());
  measurement.Measure(system);
  ExpectValues(measurement.GetValues1(), {{Key::kPointX, 1}, {Key::kPointX + 1, 2}, {Key::kPointX + 2, 3}});
  // Measured from the origin (1, 2, 3), the corner is 10 - 1 = 9, 20 - 2 = 18 and 30 - 3 = 27
  // away.
  measurement.Measure(system, Vertex({10, 20, 30}));
  ExpectValues(measurement.GetValues(),
               {{Key::kMinDistance, std::hypot(9, 18, 27)}, {Key::kMinDeltaX, 9}, {Key::kMinDeltaX + 2, 27}});
}

TEST_F(Measurement, AThreadedFaceTellsOfTheThreadNearestThePick) {
  // On the pin, which runs up the z axis from 0 to 30: one thread of 8 from the foot, one from 20 to the top.
  const OQxFACE side = pin.Side();
  // The pin's axis is at x = 25 with radius 1, so these points lie on its surface.
  const auto at = [](double z) { return OgmPoint3d(26, 10, z); };
  // The first flag marks a full-length thread and the second a right-handed one. The second thread
  // is therefore 30 - 20 = 10 long, although its own end point is at 25.
  OQxAttributes::kThreads.Set(side, {{{at(0), at(8), at(30)}, false, true, u"M2x0.4", u"6g"},
                                     {{at(20), at(25), at(30)}, true, false, u"M2x0.25", u"6h"},
                                     {{at(14), at(16), at(30)}, false, true, u"", u""}});
  // Picks the side at the given height and returns a copy of the results, which a later
  // measurement cannot change.
  const auto threadAt = [&](double z) {
    measurement.Measure(MakeSmart<VYxFaceSelection>(PickOf(part, side, {}, at(z))));
    return measurement.GetValues1()->results;
  };
  using Texts = std::array<std::u16string, 3>;
  // At 13.5 the first thread is 13.5 - 8 = 5.5 away and the second 20 - 13.5 = 6.5, so the first
  // wins. At 17 the distances are 9 and 3, so the second wins.
  const std::tuple<double, Texts, double> cases[] = {
      {2, {u"M2x0.4", u"6g", u"Right Hand"}, 8},
      // Nearer the end of the first than the start of the second; the empty one in between counts for nothing.
      {13.5, {u"M2x0.4", u"6g", u"Right Hand"}, 8},
      // A full-length thread ends at the end of the face.
      {17, {u"M2x0.25", u"6h", u"Left Hand"}, 10},
  };
  for (const auto& [z, texts, length] : cases) {
    SCOPED_TRACE(z);
    const auto results = threadAt(z);
    EXPECT_EQ(std::get<std::u16string>(results.at(Key::kThreadDesignation)), texts[0]);
    EXPECT_EQ(std::get<std::u16string>(results.at(Key::kThreadClass)), texts[1]);
    EXPECT_EQ(std::get<std::u16string>(results.at(Key::kThreadHand)), texts[2]);
    EXPECT_NEAR(std::get<double>(results.at(Key::kThreadLength)), length, 1e-9);
    // The thread is added to the usual values of the face and does not replace them.
    EXPECT_EQ(measurement.GetValues1()->Number(Key::kRadius), 1);
  }

  // A face without threads, and threads of nothing but empty ones, add nothing.
  OQxAttributes::kThreads.Set(side, {{{at(0), at(8), at(30)}, false, true, u"", u""}});
  // Height 4 lies where M2x0.4 was found before, so this also shows that setting the threads
  // replaces the earlier list.
  EXPECT_FALSE(threadAt(4).contains(Key::kThreadDesignation));
  measurement.Measure(Face(hole.Side()));
  EXPECT_FALSE(measurement.GetValues1()->results.contains(Key::kThreadLength));
}

}  // namespace
