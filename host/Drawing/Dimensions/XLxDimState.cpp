/*
 * Keeps dimension states loadable across revisions, hands their drawing to generators, and works
 * out some of their geometry. Drawing and text measuring look up a set of functions by the state's
 * class and fall back to nothing, or an empty box, when there is none, so these states don't
 * depend on the code that draws them. The migration methods read older streams field by field. The
 * rest turns a parameter's tolerance into text settings, cuts an extension line clear of the
 * geometry, and finds the apex and legs of an angle from two lines.
 */
#include "host/Drawing/Dimensions/XLxDimState.h"

#include <algorithm>
#include <cmath>

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObStream.h"
#include "host/Kernel/Parameters/WNxTolerance.h"

// Older text boxes come as revisions 0 to 3, which LoadMigrate tells apart. A change to the stored
// fields needs a higher number here and a matching branch there.
ZOB_DEFINE(XLxDimBoxState, .revision = 4);
ZOB_DEFINE(XLxArrowHeadState);
ZOB_DEFINE(KQxDimensionStateBase);
ZOB_DEFINE(XLxDimState);
ZOB_DEFINE(XLxLinDimState, .revision = 1);
ZOB_DEFINE(XLxRadDimState, .revision = 1);
ZOB_DEFINE(XLxDiamDimState, .revision = 1);
ZOB_DEFINE(XLxAngDimState);
ZOB_DEFINE(XLxSplineLengthDimState);

namespace {

// Stacked and linear variants share one style here; InitToleranceStyle records the difference in
// the alignment settings.
XLxDimBoxState::EToleranceStyleType StyleFor(const WNxReal& real) {
  using Style = XLxDimBoxState::EToleranceStyleType;
  using enum WNxReal::EToleranceDisplayType;
  if (!real.HasTolerance()) return Style::kNone;
  const auto own = real.GetToleranceOverride();
  // A tolerance without an override of its own counts as kDefault, and so shows as symmetric.
  switch (own ? own->GetDisplayType() : kDefault) {
    case kDefault:
    case kSymmetric:
      return Style::kSymmetric;
    case kDeviation:
      return Style::kDeviation;
    case kLimitsStacked:
    case kLimitsLinear:
      return Style::kLimits;
    case kMax:
      return Style::kMax;
    case kMin:
      return Style::kMin;
    case kFitsStacked:
    case kFitsLinear:
      return Style::kFits;
    case kFitsWithLimits:
    case kFitsWithDeviations:
      return Style::kFitsWithValues;
    default:
      return Style::kNone;
  }
}

}  // namespace

void XLxDimBoxState::GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList,
                                 KQxDimStyleChangeType changeType, bool offsetText, int32_t underlining) {
  const XLxDimStateGenGraphics* generators = XLxDimStateGenGraphics::For(GetMeta());
  // A class can be registered without a function for text boxes, so both the set and the function
  // are tested.
  if (generators && generators->GetTextBoxGraphics()) {
    generators->GetTextBoxGraphics()(this, displayList, changeType, offsetText, 0, underlining);
  }
}

BBox XLxDimBoxState::GetDimTextBoxExtents(KQxDimStyleChangeType changeType, bool offsetText) const {
  const XLxDimStateGenGraphics* generators = XLxDimStateGenGraphics::For(GetMeta());
  if (!generators || !generators->GetTextExtents()) return {};
  // The generator lays the text out on the box itself and puts back what it changed.
  return generators->GetTextExtents()(const_cast<XLxDimBoxState*>(this), changeType, offsetText, 0, 0);
}

void XLxArrowHeadState::Draw(const XLxDimStateGenGraphics::DisplayList& displayList, const OgmPoint3d& tip,
                             const OgmVector3d& direction, OgmPoint3d& attachPoint, const XLxLayerStyleAbstract* style,
                             XLxCArrowService* service, bool rotate) {
  // Set before the lookup, so the caller has a usable point even when no generator writes one.
  attachPoint = tip;
  const XLxDimStateGenGraphics* generators = XLxDimStateGenGraphics::For(GetMeta());
  if (generators && generators->GetArrowHead()) {
    generators->GetArrowHead()(this, displayList, tip, direction, attachPoint, style, service, rotate);
  }
}

void KQxDimensionStateBase::GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList,
                                        const std::vector<OgmPoint3d>& points, KQxDimStyleChangeType changeType) {
  const XLxDimStateGenGraphics* generators = XLxDimStateGenGraphics::For(GetMeta());
  if (generators && generators->GetStandard()) generators->GetStandard()(this, displayList, points, changeType);
}

// The reads must keep the order in which the old revisions stored the fields, since the stream is
// read in sequence. Revision 0 ends after the direction, revision 1 adds the display style,
// revision 2 the usage through the limit alignment, and revision 3 the value override. Fields that
// a revision lacks are not read from it.
void XLxDimBoxState::LoadMigrate(ZObStream& stream, uint32_t revision) {
  stream.Read(m_valueRef);
  stream.Read(m_dimensionValue);
  stream.Read(m_dimMeasure);
  stream.Read(m_symbol);
  stream.Read(m_prefixText);
  stream.Read(m_suffixText);
  stream.Read(m_toleranceStyle);
  stream.Read(m_maxTol);
  stream.Read(m_minTol);
  stream.Read(m_firstTolSymbol);
  stream.Read(m_secondTolSymbol);
  stream.Read(m_driving);
  stream.Read(m_centerPoint);
  stream.Read(m_direction);
  m_parameterDisplayStyle = EParameterDisplayStyle::kDefault;
  if (revision >= 1) stream.Read(m_parameterDisplayStyle);
  if (revision < 2) return;
  stream.Read(m_usage);
  stream.Read(m_extraReference);
  stream.Read(m_system);
  stream.Read(m_deviationAlignment);
  stream.Read(m_tolSymbolAlignment);
  stream.Read(m_limitAlignment);
  if (revision >= 3) stream.Read(m_textValueOverride);
}

void XLxRadDimState::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_arc);
  stream.Read(m_lastArcCenter);
  stream.Read(m_shiftedCenter);
  stream.Read(m_firstBreak);
  stream.Read(m_secondBreak);
  // Its text stood where it was asked to be.
  m_kneePoint = GetTextCenter();
}

// The arrowhead, alignment and centre mark settings are not read, so a newly built state keeps its
// initial values for them, with the arrowheads inside.
void XLxDiamDimState::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_arc);
  stream.Read(m_lastArcCenter);
  stream.Read(m_shortDimLine);
}

void XLxLinDimState::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_linDimType);
  stream.Read(m_origin);
  stream.Read(m_dimNormal);
  stream.Read(m_dimDirection);
  stream.Read(m_extDirection);
  stream.Read(m_extLineGap);
  stream.Read(m_extLineOvershoot);
  stream.Read(m_textPlaced);
  stream.Read(m_layout);
}

std::vector<OgmPoint3d> XLxLinDimState::GenBlankedExtLine(const OgmVector3d& e, const OgmPoint3d& anchor,
                                                          double anchorLevel, double dimLineLevel, double low,
                                                          double high, OgmPoint3d& start, OgmPoint3d& tip) const {
  constexpr double kTolerance = 1e-10;
  const double reach = dimLineLevel - anchorLevel;
  const OgmPoint3d foot = anchor + e * reach;
  start = tip = foot;
  // A dimension line no farther off than the gap leaves no room for an extension line; this also
  // keeps a zero reach from being given a side.
  if (std::abs(reach) <= GetExtLineGap() + kTolerance) return {};
  const double side = reach > 0 ? 1 : -1;
  // The part that the geometry line covers, from the anchor towards the dimension line, is drawn already.
  const double covered = std::max(0.0, side > 0 ? high - anchorLevel : anchorLevel - low);
  const double from = covered + GetExtLineGap(), to = std::abs(reach) + GetExtLineOvershoot();
  // Geometry that runs past the tip hides the whole line: covering up to 3 in the example gives a
  // start of 3.05 against an end of 2.1. Start and tip then stay at the foot.
  if (from >= to - kTolerance) return {};
  start = anchor + e * (side * from);
  tip = anchor + e * (side * to);
  return {start, tip};
}

// The style and the two tolerance values come first, from the parameter; an override then refines
// how they are laid out. Only the settings that go with its display type are written, and the
// others keep their values. Without a parameter nothing changes.
void XLxDimBoxState::InitToleranceStyle() {
  if (!m_valueRef) return;
  m_toleranceStyle = StyleFor(*m_valueRef);
  m_maxTol = m_valueRef->GetMaxTolerance();
  m_minTol = m_valueRef->GetMinTolerance();
  const auto own = m_valueRef->GetToleranceOverride();
  if (!own) return;
  using enum WNxReal::EToleranceDisplayType;
  const WNxReal::EToleranceDisplayType type = own->GetDisplayType();
  if (type == kLimitsStacked || type == kLimitsLinear) {
    m_limitAlignment = type == kLimitsLinear ? ELimitAlignment::kInLine : ELimitAlignment::kStacked;
  }
  if (type == kFitsStacked || type == kFitsLinear) {
    m_tolSymbolAlignment = type == kFitsLinear ? ETolSymbolAlignment::kInLine : ETolSymbolAlignment::kStacked;
  }
  if (type == kFitsWithLimits || type == kFitsWithDeviations) {
    m_extraReference = type == kFitsWithLimits ? EExtraReference::kLimits : EExtraReference::kDeviation;
  }
  // This range test relies on the order of the enumerators: kFitsLinear and kFitsWithLimits have
  // to lie between the two bounds for their symbols to be taken.
  if (type >= kFitsStacked && type <= kFitsWithDeviations) {
    m_firstTolSymbol = own->GetHoleSymbol();
    m_secondTolSymbol = own->GetShaftSymbol();
  }
}

namespace {

// From the apex towards the point of the line that lies farther from it along the line.
OgmVector3d AwayFrom(const OgmPoint3d& apex, const OgmPoint3d& p, const OgmPoint3d& q) {
  const OgmVector3d along = (q - p).normal();
  return (p - apex).dotProduct(along) + (q - apex).dotProduct(along) < 0 ? -along : along;
}

}  // namespace

bool XLxAngDimState::ComputeVectors(OgmPoint3d& apex, const OgmPoint3d& a0, const OgmPoint3d& a1, const OgmPoint3d& a2,
                                    const OgmPoint3d& a3, double& angle) {
  // The dimension lies in the plane of the sketch.
  const OgmPoint3d p0(a0.x, a0.y, 0), p1(a1.x, a1.y, 0), p2(a2.x, a2.y, 0), p3(a3.x, a3.y, 0);
  // Tested after z is dropped, so two points that differ only in height also count as a line
  // without length.
  if (p0.isEqualTo(p1) || p2.isEqualTo(p3)) return false;
  const OgmVector3d u = (p1 - p0).normal(), v = (p3 - p2).normal();
  // Parallel lines would make the divisor below vanish.
  if (u.isParallelTo(v)) return false;
  // In the plane of the sketch the lines meet where the second crosses the first.
  const double across = u.x * v.y - u.y * v.x;
  // The distance from p0 along u to the crossing. For a line through (1,0) and (3,0) and another
  // through (0,1) and (0,2), across is 1 and s is -1, which puts the apex at (0,0), with legs
  // along +x and +y and a right angle between them.
  const double s = ((p2.x - p0.x) * v.y - (p2.y - p0.y) * v.x) / across;
  const OgmPoint3d meet(p0.x + s * u.x, p0.y + s * u.y, 0);
  if (!std::isfinite(meet.x) || !std::isfinite(meet.y)) return false;
  // The output and the stored vectors are written only from here on, past the last failure exit.
  apex = meet;
  const OgmVector3d first = AwayFrom(apex, p0, p1), second = AwayFrom(apex, p2, p3);
  SetApex(apex);
  SetFirstVector(first);
  SetSecondVector(second);
  // Rounding can push the product of two unit vectors just beyond 1, where acos gives NaN. The
  // result is in radians, from 0 to pi.
  angle = std::acos(std::clamp(first.dotProduct(second), -1.0, 1.0));
  return true;
}
