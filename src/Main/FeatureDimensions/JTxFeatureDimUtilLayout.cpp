/*
 * Turns the anchor points and nominal value of a feature dimension into a layout: where its text,
 * arcs, lines and breaks go. PopulateDimensionStates picks a layout function by the type of the
 * attribute and hands it to LayOut, which casts the state to the class that function takes, checks
 * its inputs, writes the value into the text box and only then calls the function. The layout
 * functions index the anchors of the dimension unchecked, so the number passed to LayOut must
 * cover the highest index they use. Nothing is kept between calls; the results go into the state
 * of the attribute.
 */
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "src/Main/FeatureDimensions/JTxFeatureDimUtil.h"

namespace JTxFeatureDimUtil {
namespace {

using Kind = WNxFeatureDimInfo::Kind;
using DimType = KQxBaseDimensionStateAttr::EDimTypes;
using Measure = XLxDimBoxState::EDimMeasureType;

constexpr std::u16string_view kCountPrefix = u"#";
constexpr std::u16string_view kDiameterSuffix = u"...";
/// How far the text stands beyond the second anchor, in radii.
constexpr double kRadiusTextReach = 3;
constexpr double kDiameterTextReach = 4;
constexpr double kExtensionLineLength = 0.15;
constexpr double kExtensionLineGap = 0.15;

/// What a layout is made from. The anchors are in the frame of the dimension.
struct Dimension {
  // A reference, not a copy: PopulateDimensionStates holds the entry in a local ZObRef for as long
  // as the layout runs.
  const WNxFeatureDimInfo& info;
  std::vector<OgmPoint3d> anchors;

  // Needs an entry with a value; LayOut checks for one before anything calls this.
  double Nominal() const { return info.GetDimenValue()->GetNominalValue(); }
};

OgmPoint3d Midpoint(const OgmPoint3d& a, const OgmPoint3d& b) { return a + (b - a) / 2; }

// Must come after the caller has set a length or an angle as the measure, since it replaces that.
void ShowAsCount(XLxDimBoxState& box) {
  box.SetDimMeasure(Measure::kCount);
  box.SetPrefixText(kCountPrefix);
}

void LayOutLinear(XLxLinDimState& state, const Dimension& dimension) {
  const OgmPoint3d &start = dimension.anchors[0], &end = dimension.anchors[1];
  const OgmVector3d normal = OgmVector3d::kXAxis;
  OgmPoint3d text = Midpoint(start, end);
  state.GetTextBox()->SetDimMeasure(Measure::kLength);
  if (dimension.info.GetKind() == Kind::kLinearCount) {
    ShowAsCount(*state.GetTextBox());
    if (const auto* const count = ZObDynamicCast<WNxFeatureOccDimInfo>(&dimension.info)) {
      // The offset direction is brought into the frame of the dimension, flattened to z = 0 and
      // cut to length 1. If it is (0, 3, 4) there, the text moves by (0, 1, 0) from the middle. A
      // count entry of another class leaves the text in the middle.
      const OgmVector3d offset = count->GetTransform().inverse() * count->GetOffsetDirection();
      text += OgmVector3d(offset.x, offset.y, 0).normal();
    }
  }
  state.SetOrigin(start);
  state.SetDimNormal(normal);
  // The double cross product takes the part along the normal out of the span. With the X axis as
  // normal, a span of (3, 4, 0) gives (0, 4, 0), and so the direction (0, 1, 0).
  state.SetDimDirection(normal.crossProduct((end - start).crossProduct(normal)).normal());
  state.SetTextCenter(text);
  state.SetDimLineCenter(text);
  state.SetLocked(true);
}

void PlaceArc(auto& state, const Dimension& dimension, double radius, double textReach) {
  const OgmPoint3d &center = dimension.anchors[0], &rim = dimension.anchors[1];
  state.SetLastArcCenter(center);
  state.SetArc(OgmCircArc3d(center, -OgmVector3d::kZAxis, radius));
  // The text lies on the ray from the centre through the rim. With the centre at the origin, the
  // rim at (2, 0, 0), a radius of 2 and a reach of 3, it lands at (8, 0, 0).
  state.SetTextCenter(rim + (rim - center).normal() * textReach * radius);
  // Only a state class that has a knee point gets one; it coincides with the text, so it has to
  // follow SetTextCenter.
  if constexpr (requires { state.SetKneePoint(center); }) state.SetKneePoint(state.GetTextCenter());
}

// Reads the centre back from the arc, so PlaceArc must have run on this state first. Putting both
// breaks and the shifted centre on that one point leaves no offset between them.
void RemoveJog(XLxRadDimState& state) {
  const OgmPoint3d center = state.GetArc().center();
  state.SetShiftedCenter(center);
  state.SetFirstBreak(center);
  state.SetSecondBreak(center);
}

void LayOutRadius(XLxRadDimState& state, const Dimension& dimension) {
  const bool isLoft = dimension.info.IsKindOf<WNxFeatureLoftDimInfo>();
  double radius = dimension.Nominal() / 2;
  if (isLoft) {
    // For a loft, the drawn radius grows with the square root of the value: a nominal 32 is halved
    // to 16, whose root 4 gives a radius of 2. The text box still holds 32.
    radius = std::sqrt(std::abs(radius)) / 2;
  } else if (dimension.info.GetKind() == Kind::kRadiusByPoints) {
    // Here the radius is the distance between the first two points of the entry itself, whatever
    // the nominal value says.
    radius = dimension.info.GetAnchorPoints()[0].distanceTo(dimension.info.GetAnchorPoints()[1]);
  }
  state.GetTextBox()->SetDimMeasure(isLoft ? Measure::kLoftWeight : Measure::kLength);
  PlaceArc(state, dimension, radius, kRadiusTextReach);
  RemoveJog(state);
}

// Shared by both state classes that a diameter can have, hence the deduced parameter type. The
// nominal value is the full diameter, so the arc gets half of it.
void ShowAsDiameter(auto& state, const Dimension& dimension) {
  XLxDimBoxState& box = *state.GetTextBox();
  box.SetDimMeasure(Measure::kLength);
  box.SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);
  box.SetSuffixText(kDiameterSuffix);
  PlaceArc(state, dimension, dimension.Nominal() / 2, kDiameterTextReach);
}

void LayOutDiameter(XLxDiamDimState& state, const Dimension& dimension) {
  state.SetShortDimLine(true);
  ShowAsDiameter(state, dimension);
  const auto tolerance = dimension.info.GetDimenValue()->GetToleranceOverride();
  std::u16string first = tolerance ? tolerance->GetHoleSymbol() : u"";
  std::u16string second = tolerance ? tolerance->GetShaftSymbol() : u"";
  // A lone shaft symbol moves into the first slot, so the second is filled only when both exist.
  if (first.empty()) std::swap(first, second);
  state.GetTextBox()->Set1stTolSymbol(first);
  state.GetTextBox()->Set2ndTolSymbol(second);
}

void LayOutDiameterWithLeader(XLxRadDimState& state, const Dimension& dimension) {
  ShowAsDiameter(state, dimension);
  RemoveJog(state);
}

/// One of the two lines of an angle.
struct Leg {
  OgmPoint3d start, end;

  OgmVector3d Direction() const { return (end - start).normal(); }
  OgmVector3d DirectionAwayFrom(const OgmPoint3d& apex) const {
    // Flips the leg when its middle lies behind the apex. A leg from (3, 0, 0) to (1, 0, 0) runs
    // along -X, but seen from an apex at the origin it points along +X.
    return (Midpoint(start, end) - apex).dotProduct(Direction()) < 0 ? -Direction() : Direction();
  }
};

/// None for legs that end in one point, lie on one line, or never meet.
std::optional<OgmPoint3d> Crossing(const Leg& first, const Leg& second) {
  if (first.end.isEqualTo(second.end)) return std::nullopt;
  return OgmLine3d(first.start, first.end).intersectWith(OgmLine3d(second.start, second.end));
}

// The nominal value of a count is a number of items, not an angle, so for that kind the angle is
// measured between the legs. The result then lies between 0 and pi: legs along X and Y give pi /
// 2.
double SweptAngle(const Dimension& dimension, const OgmVector3d& first, const OgmVector3d& second) {
  if (dimension.info.GetKind() != Kind::kAngularCount) return dimension.Nominal();
  // A polar pattern here has no flip flag to add half a turn by: the sense of its axis turns it the other way, and the
  // anchors of its count already follow that axis.
  const double turn = first.crossProduct(second).z;
  return std::abs(std::atan2(turn, first.dotProduct(second)));
}

void LayOutAngle(XLxAngDimState& state, const Dimension& dimension) {
  const Leg first{dimension.anchors[0], dimension.anchors[1]}, second{dimension.anchors[2], dimension.anchors[3]};
  const std::optional<OgmPoint3d> crossing = Crossing(first, second);
  // Without a crossing, the start of the first leg serves as the apex, and the radius is then the
  // length of that leg.
  const OgmPoint3d apex = crossing.value_or(first.start);
  const double radius = first.end.distanceTo(apex);
  const double angle = SweptAngle(dimension, first.Direction(), second.Direction());
  const bool isReflex = angle > kPi;
  // Chooses the leg from which a turn by half the angle about +Z reaches the middle of the sweep.
  // With legs along X and Y, an angle of 90 degrees starts at X and ends at 45; one of 270 starts
  // at Y and ends at 225, inside the reflex side.
  const bool startsAtFirst =
      !isReflex && angle * first.Direction().crossProduct(second.Direction()).z > 0 && !first.end.isEqualTo(second.end);

  OgmVector3d toMiddle = (startsAtFirst ? first : second).Direction() * radius;
  OgmPoint3d text = OgmPoint3d(first.start.x, first.start.y, 0) + toMiddle.rotateBy(angle / 2, OgmVector3d::kZAxis);
  state.GetTextBox()->SetDimMeasure(Measure::kAngle);
  if (dimension.info.GetKind() == Kind::kAngularCount) {
    ShowAsCount(*state.GetTextBox());
    // Moves the text half as far out again: 2 units from the start of the first leg become 3.
    text += (text - first.start) / 2;
  }
  const OgmVector3d between = first.DirectionAwayFrom(apex) + second.DirectionAwayFrom(apex);

  state.SetAngDimType(XLxAngDimState::EAngDimType::kTwoLines);
  state.SetQuadrant(0);
  state.SetArrowheadsInside(crossing.has_value());
  state.SetFollowingMouse(!isReflex);
  state.SetOpposite(isReflex);
  state.SetTextCenter(text);
  state.SetApex(apex);
  state.SetFirstVector(first.DirectionAwayFrom(apex));
  state.SetSecondVector(second.DirectionAwayFrom(apex));
  state.SetFirstBlank({first.start, first.end});
  state.SetSecondBlank({second.start, second.end});
  // Legs pointing in opposite directions add up to zero, which has no direction to normalize, so
  // the Y axis is used instead.
  state.SetDimLineCenter(apex + (between.isZeroLength() ? OgmVector3d::kYAxis : between.normal()) * radius);
  state.SetLocked(true);
  state.SetAligned(false);
  state.SetOffsetText(false);
  state.SetExtLineExtension(kExtensionLineLength);
  state.SetExtLineGap(kExtensionLineGap);
}

template <class State>
bool LayOut(const ZObRef<XLxDimState>& any, const Dimension& dimension, size_t anchorsNeeded,
            void (*layOut)(State&, const Dimension&)) {
  const auto state = ZObRef<State>::DynamicCast(any);
  // A state of another class counts as success, so that PopulateDimensionStates can try two
  // classes for one type.
  if (!state) return true;
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  // Every check comes before the first write; this is what keeps the state unchanged when the
  // result is false.
  if (!box || !box->GetDimValueRef() || !dimension.info.GetDimenValue()) return false;
  if (dimension.anchors.size() < anchorsNeeded) return false;
  box->SetDimensionValue(dimension.Nominal());
  layOut(*state, dimension);
  return true;
}

}  // namespace

bool PopulateDimensionStates(const ZObRef<KQxFeatureDimensionStateAttr>& attribute) {
  if (!attribute) return true;
  const ZObRef<WNxFeatureDimInfo> info = attribute->GetFeatureDimInfo();
  if (!info || info->GetAnchorPoints().empty()) return false;

  const Dimension dimension{*info, attribute->GetAnchorPoints()};
  const ZObRef<XLxDimState>& state = attribute->GetDimState();
  switch (attribute->GetDimType()) {
    case DimType::kLinear:
      return LayOut(state, dimension, 2, LayOutLinear);
    case DimType::kRadius:
      return LayOut(state, dimension, 2, LayOutRadius);
    case DimType::kDiameter:
      // A diameter may be held by either state class. The call whose class does not match does
      // nothing and returns true, so the result is that of the one that does.
      return LayOut(state, dimension, 2, LayOutDiameter) && LayOut(state, dimension, 2, LayOutDiameterWithLeader);
    case DimType::kAngle:
      return LayOut(state, dimension, 4, LayOutAngle);
    default:
      // The other types are those of sketch dimensions.
      return false;
  }
}

}  // namespace JTxFeatureDimUtil
