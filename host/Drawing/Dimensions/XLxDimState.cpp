#include "host/Drawing/Dimensions/XLxDimState.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxTolerance.h"

ZOB_DEFINE(XLxDimBoxState);
ZOB_DEFINE(XLxArrowHeadState);
ZOB_DEFINE(KQxDimensionStateBase);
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

void XLxDimBoxState::GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList,
                                 KQxDimStyleChangeType changeType, bool offsetText, int32_t underlining) {
  const XLxDimStateGenGraphics* generators = XLxDimStateGenGraphics::For(GetMeta());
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
                             const OgmVector3d& direction, OgmPoint3d& attachPoint,
                             const XLxLayerStyleAbstract* style, XLxCArrowService* service, bool rotate) {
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

void XLxDimBoxState::InitToleranceStyle() {
  if (!m_valueRef) return;
  m_toleranceStyle = StyleFor(*m_valueRef);
  m_maxTol = m_valueRef->GetMaxTolerance();
  m_minTol = m_valueRef->GetMinTolerance();
}
