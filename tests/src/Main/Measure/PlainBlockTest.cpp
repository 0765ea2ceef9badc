/*
 * Checks the basic measurements of a block of 10 by 20 by 30: the top face, distances and angles
 * between faces, and the distance between opposite corners. Each step measures anew with the same
 * object and reads its values straight afterwards.
 */
#include "src/Main/Measure/KQxMeasurement.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

using Key = KQxMeasureKey;

/// The values that a user checks first on a block.
struct PlainBlock : testing::Test {
  // A missing value is reported with its key and comes back as NaN, which fails the caller's
  // comparison too instead of passing as 0.
  double Number(const SmartPtr<KQxMeasureValues>& values, Key key) const {
    const auto number = values->Number(key);
    EXPECT_TRUE(number.has_value()) << "key " << static_cast<int>(key);
    return number.value_or(std::nan(""));
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  KQxMeasurement measurement;
};

TEST_F(PlainBlock, FacesCornersAndTheirDistances) {
  measurement.Measure(Select(part, block.Top()));
  EXPECT_NEAR(Number(measurement.GetValues1(), Key::kArea), 200, 1e-9);
  EXPECT_NEAR(Number(measurement.GetValues1(), Key::kOuterLoop), 60, 1e-9);

  measurement.Measure(Select(part, block.Top()), Select(part, block.Bottom()));
  EXPECT_NEAR(Number(measurement.GetValues(), Key::kMinDistance), 30, 1e-9);

  measurement.Measure(Select(part, block.Top()), Select(part, block.Front()));
  EXPECT_NEAR(Number(measurement.GetValues(), Key::kAngle), kHalfPi, 1e-9);

  measurement.Measure(Select(part, part.VertexAt({0, 0, 0})), Select(part, part.VertexAt({10, 20, 30})));
  // The diagonal is sqrt(100 + 400 + 900), about 37.4166; the wider tolerance allows for the
  // rounded figure.
  EXPECT_NEAR(Number(measurement.GetValues(), Key::kMinDistance), 37.4166, 1e-4);
  for (const int axis : {0, 1, 2}) {
    // The keys for x, y and z follow one another, and the expected differences are 10, 20 and 30.
    EXPECT_NEAR(Number(measurement.GetValues(), Key(int(Key::kMinDeltaX) + axis)), 10 * (axis + 1), 1e-9);
  }
}

}  // namespace
