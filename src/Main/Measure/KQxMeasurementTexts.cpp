/*
 * Turns measurement results into the text shown for them: a caption chosen by key, a number
 * formatted in the unit kind of that key, or both joined as a label. GetMeasureResultbyKey is the
 * main path. It looks the key up in the given values, formats the number through
 * GetMeasureResultbyValue and puts the caption from GetResultPrefixStringbyKey before it. Titles
 * and the two precision strings take a separate path, driven by m_type and the stored measurement
 * rather than by a key.
 */
#include "src/Main/Measure/KQxMeasureMessages.h"
#include "src/Main/Measure/KQxMeasurement.h"

namespace {

using Key = KQxMeasureKey;
using Main = KQxGeometry::EMainType;
using Sub = KQxGeometry::ESubType;
using UnitKind = KQxGeometry::EUnitKind;

constexpr int16_t kAllDecimals = 14;
constexpr double kGramsPerKilogram = 1000;

std::u16string Joined(HBxMessageId first, HBxMessageId second) { return first.Text() + u' ' + second.Text(); }

/// The caption of a key that is a coordinate.
std::optional<std::u16string> CoordinateCaption(Key key) {
  // The keys of each group must stay consecutive and in X, Y, Z order, because the axis index is
  // added to the X key. For example, kPointX + 1 has to be the Y coordinate, since it gets the
  // text of kMeasureY.
  constexpr HBxMessageId kAxes[] = {kMeasureX, kMeasureY, kMeasureZ};
  for (int axis = 0; axis < std::ssize(kAxes); ++axis) {
    if (key == Key::kCenterDeltaX + axis || key == Key::kMinDeltaX + axis || key == Key::kMaxDeltaX + axis) {
      return Joined(kMeasureDelta, kAxes[axis]);
    }
    if (key == Key::kCenterX + axis) return Joined(kMeasureCenter, kAxes[axis]);
    if (key == Key::kCenterOfVolumeX + axis) return Joined(kMeasureCenterOfVolume, kAxes[axis]);
    if (key == Key::kPointX + axis) return kAxes[axis].Text();
  }
  return std::nullopt;
}

// Every key not named here counts as a length, so a new key for another kind of quantity must be
// added or its number gets a length unit.
UnitKind UnitKindOf(Key key) {
  if (key == Key::kAngle || key == Key::kTotalAngle) return UnitKind::kAngle;
  if (key == Key::kArea || key == Key::kTotalArea) return UnitKind::kArea;
  if (key == Key::kMass || key == Key::kTotalMass) return UnitKind::kMass;
  if (key == Key::kVolume || key == Key::kTotalVolume) return UnitKind::kVolume;
  return UnitKind::kLength;
}

/// With a colon, and tabs up to the column of the values.
std::u16string AsLabel(const std::u16string& caption) {
  // With stops every 8 columns, a label of 7 characters and three tabs, one of 12 and two tabs,
  // and one of 20 and a single tab all end at column 24.
  constexpr size_t kTabWidth = 8;
  const std::u16string label = caption + u':';
  return label + (label.size() <= kTabWidth ? u"\t\t\t" : label.size() <= 2 * kTabWidth ? u"\t\t" : u"\t");
}

HBxMessageId TitleOf(const KQxGeometry& geometry) {
  if (geometry.IsPoint()) return kMeasurePosition;
  if (geometry.Is(Main::kCurve, {Sub::kArcRadius})) return kMeasureRadius;
  // The cylinder is tested before surfaces in general, which would title it as a distance.
  if (geometry.Is(Main::kCurve, {Sub::kCircleRadius}) || geometry.Is(Main::kSurface, {Sub::kCylinder})) {
    return kMeasureDiameter;
  }
  if (geometry.Is(Main::kCurve, {Sub::kWorkAxis, Sub::kAxis}) || geometry.IsSurface()) return kMeasureDistance;
  return kMeasureLength;
}

}  // namespace

std::u16string KQxMeasurement::GetResultPrefixStringbyKey(Key key) {
  switch (key) {
    case Key::kCollision:
      return kMeasureCollision.Text();
    case Key::kNoResult:
      return kMeasureNoResult.Text();
    case Key::kInfinite:
      return kMeasureInfinite.Text();
    case Key::kCenterDistance:
      return kMeasureCenterToCenter.Text();
    case Key::kMinDistance:
      return kMeasureMinimumDistance.Text();
    case Key::kMaxDistance:
      return kMeasureMaximumDistance.Text();
    case Key::kRadius:
      return kMeasureRadius.Text();
    case Key::kMajorRadius:
      return Joined(kMeasureMajor, kMeasureRadius);
    case Key::kMinorRadius:
      return Joined(kMeasureMinor, kMeasureRadius);
    case Key::kDiameter:
      return kMeasureDiameter.Text();
    case Key::kMajorDiameter:
      return Joined(kMeasureMajor, kMeasureDiameter);
    case Key::kMinorDiameter:
      return Joined(kMeasureMinor, kMeasureDiameter);
    case Key::kLength:
      return kMeasureLength.Text();
    case Key::kAngle:
      return kMeasureAngle.Text();
    case Key::kAllLoops:
      return kMeasurePerimeter.Text();
    case Key::kArea:
      return kMeasureArea.Text();
    case Key::kVolume:
      return kMeasureVolume.Text();
    default:
      // Keys without a case are tried as coordinates. kMass and the totals have no case either.
      return CoordinateCaption(key).value_or(u"");
  }
}

// On false, for null values or a result that is not a number, value keeps what the caller put
// there.
bool KQxMeasurement::GetMeasureInternalValuebyKey(Key key, const SmartPtr<KQxMeasureValues>& values, double& value) {
  const auto number = values ? values->Number(key) : std::nullopt;
  if (number) value = *number;
  return number.has_value();
}

bool KQxMeasurement::GetMeasureResultbyValue(Key key, double value, CString& text) const {
  const UnitKind kind = UnitKindOf(key);
  // Masses come in kilograms and are handed over in grams, so 2.5 is formatted from 2500. Angles
  // have a precision of their own.
  KQxGeometry::SetUnits(kind == UnitKind::kMass ? value * kGramsPerKilogram : value, kind, text,
                        kind == UnitKind::kAngle ? m_anglePrecision : m_precision, KQxGeometry::Zeros::kAsDocument);
  return !text.empty();
}

bool KQxMeasurement::GetMeasureResultbyKey(Key key, const SmartPtr<KQxMeasureValues>& values, CString& text,
                                           bool valueOnly) const {
  if (!values || !values->results.contains(key)) return false;
  // These two have no value to show apart from their caption, so a caller that wants only the
  // value gets cleared text and still success.
  if (valueOnly && (key == Key::kCollision || key == Key::kInfinite)) {
    text.clear();
    return true;
  }
  const auto number = values->Number(key);
  if (!number) {
    // A result without a number must hold a string, or std::get throws. It replaces the text and
    // gets no caption.
    text = CString(std::get<std::u16string>(values->results.at(key)));
    return true;
  }

  // A separate string keeps what text already holds out of the test for emptiness, and leaves text
  // untouched on failure.
  CString formatted;
  if (!GetMeasureResultbyValue(key, *number, formatted)) return false;
  // The number is appended, so a prefix the caller left in text ends up between the label and the
  // number.
  text += formatted;
  if (valueOnly) return true;
  const std::u16string caption = GetResultPrefixStringbyKey(key);
  // Keys up to kInfinite show their caption alone, without the number. This depends on the order
  // of the enumerators.
  text = CString(key <= Key::kInfinite ? caption : AsLabel(caption) + text);
  return true;
}

// With a selection the title names the quantity measured, without one the command. distanceTitle
// matters only for kAutomatic, where it forces the distance title even if something is selected.
std::u16string KQxMeasurement::GetTitleForSelection(const Selection& selection, bool distanceTitle) const {
  switch (m_type) {
    case EMeasureType::kAutomatic:
      return (selection && !distanceTitle ? TitleOf(KQxGeometry(selection)) : kMeasureDistance).Text();
    case EMeasureType::kAngle:
      return (selection ? kMeasureAngle : kMeasureAngleTitle).Text();
    case EMeasureType::kLoop:
      return (selection ? kMeasureLoopLength : kMeasureLoopTitle).Text();
    case EMeasureType::kArea:
      return (selection ? kMeasureArea : kMeasureAreaTitle).Text();
    case EMeasureType::kBetweenComponents:
    case EMeasureType::kBetweenParts:
      return kMeasureDistance.Text();
  }
  return selection ? u"" : kMeasureDistance.Text();
}

CString KQxMeasurement::GetCurrentPrecisionString() const {
  // The types of measurement are numbered as the kinds of unit are.
  CString text;
  KQxGeometry::SetUnits(m_values.value, static_cast<UnitKind>(m_type), text, m_precision,
                        KQxGeometry::Zeros::kAsDocument);
  return text;
}

CString KQxMeasurement::GetFullPrecisionDiameterString() const {
  // An arc is measured by its radius, so 5 becomes a diameter of 10. Any other value is used as it
  // stands.
  const double value = m_first.Is(Main::kCurve, {Sub::kArcRadius}) ? 2 * m_values.value : m_values.value;
  CString text;
  KQxGeometry::SetUnits(value, static_cast<UnitKind>(m_type), text, kAllDecimals, KQxGeometry::Zeros::kTrimmed);
  return text;
}
