#include "host/Drawing/Dimensions/XLxDimState.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxTolerance.h"

ZOB_DEFINE(XLxDimBoxState);
ZOB_DEFINE(XLxArrowHeadState);
ZOB_DEFINE(XLxDimState);
ZOB_DEFINE(XLxLinDimState);
ZOB_DEFINE(XLxRadDimState);
ZOB_DEFINE(XLxDiamDimState);
ZOB_DEFINE(XLxAngDimState);

namespace {

XLxDimBoxState::EToleranceStyleType StyleFor(const WNxReal& real) {
  using Style = XLxDimBoxState::EToleranceStyleType;
  using enum WNxReal::EToleranceDisplayType;
  if (!real.HasTolerance()) return Style::kNone;
  const auto own = real.GetToleranceOverride();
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

void XLxDimBoxState::InitToleranceStyle() {
  if (!m_valueRef) return;
  m_toleranceStyle = StyleFor(*m_valueRef);
  m_maxTol = m_valueRef->GetMaxTolerance();
  m_minTol = m_valueRef->GetMinTolerance();
}
