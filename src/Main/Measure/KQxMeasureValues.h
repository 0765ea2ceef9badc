#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "host/Geometry/OgmPoint3d.h"
#include "host/Utility/CObject.h"

/// What a measured value is. One that ends in X is followed by its Y and its Z.
enum class KQxMeasureKey : int32_t {
  kNone = -1,
  /// These three are markers, without a value of their own.
  kCollision = 0,
  kNoResult = 1,
  kInfinite = 2,
  kCenterDistance = 3,
  kCenterDeltaX = 4,
  kMinDistance = 7,
  kMinDeltaX = 8,
  kMaxDistance = 11,
  kMaxDeltaX = 12,
  kRadius = 15,
  kMajorRadius = 16,
  kMinorRadius = 17,
  kDiameter = 18,
  kMajorDiameter = 19,
  kMinorDiameter = 20,
  kLength = 21,
  kAngle = 22,
  kOuterLoop = 23,
  kAllLoops = 24,
  kArea = 25,
  /// In kilograms.
  kMass = 26,
  kVolume = 27,
  kCenterX = 28,
  kCenterOfVolumeX = 31,
  kPointX = 34,
  kThreadDesignation = 37,
  kThreadClass = 38,
  kThreadLength = 39,
  kThreadHand = 40,
  /// Where a distance meets the selection.
  kReferenceX = 41,
  /// Sums, which the command keeps.
  kTotalArea = 45,
  kTotalVolume = 46,
  kTotalAngle = 47,
  kTotalMass = 48,
};

/// The key of coordinate `axis` of a key that ends in X.
constexpr KQxMeasureKey operator+(KQxMeasureKey x, int axis) {
  return static_cast<KQxMeasureKey>(static_cast<int32_t>(x) + axis);
}

/// The results of measuring one selection, or a pair.
struct KQxMeasureRecord {
  using Key = KQxMeasureKey;

  static constexpr double kMarker = -1;
  /// What is smaller than this is zero.
  static constexpr double kNoise = 1e-8;
  static double Snapped(double value) { return std::abs(value) < kNoise ? 0 : value; }

  /// Nothing when the key is absent or holds a text.
  std::optional<double> Number(Key key) const {
    const auto found = results.find(key);
    const double* const number = found == results.end() ? nullptr : std::get_if<double>(&found->second);
    return number ? std::optional(*number) : std::nullopt;
  }
  void SetCoordinates(Key x, const OgmPoint3d& point, int count = 3) {
    for (int axis = 0; axis < count; ++axis) results[x + axis] = Snapped(point[axis]);
  }

  /// The selection has no value of the kind that was asked for.
  bool noPrimaryValue = false;
  /// How many lines the command shows below the main value.
  int32_t detailLineCount = 0;
  /// The main value and its caption.
  std::u16string name;
  double value = 0;
  std::u16string message;
  std::map<Key, std::variant<double, std::u16string>> results;
  std::u16string typeName;
  /// The result to show first.
  Key preferredKey = Key::kNone;
  double scale = 1;
};

/// A copy of a record that a command can hold on to.
struct KQxMeasureValues : CountedObj, KQxMeasureRecord {
  explicit KQxMeasureValues(KQxMeasureRecord record = {}) : KQxMeasureRecord(std::move(record)) {}
};
