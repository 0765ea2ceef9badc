#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Text/HWxTextStyle.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr char16_t kDiameterSymbol = u'\u2300';
constexpr char16_t kRadiusSymbol = u'R';
constexpr char16_t kDegreeSign = u'\u00B0';
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Up to three decimals, or those asked for, without the zeros that say nothing, and never "-0".
std::u16string FormatValue(double value, int decimals = 3) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
  if (text.find('.') == std::string::npos) return {text.begin(), text.end()};
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return {text.begin(), text.end()};
}

double ShownValue(const XLxDimBoxState& box) {
  const ZObRef<WNxReal>& value = box.GetDimValueRef();
  return value ? value->GetValue() : box.GetDimensionValue();
}

/// The value in degrees for an angle, with its sign.
std::u16string FormatShown(const XLxDimBoxState& box, int decimals = 3) {
  if (box.GetDimMeasure() == XLxDimBoxState::EDimMeasureType::kAngle)
    return FormatValue(ShownValue(box) * kDegreesPerRadian, decimals) + kDegreeSign;
  return FormatValue(ShownValue(box), decimals);
}

/// What the box says of its parameter. A box without one has an empty name and shows 0 for its value.
std::u16string ParameterText(const XLxDimBoxState& box) {
  using Style = XLxDimBoxState::EParameterDisplayStyle;
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  const std::u16string name = parameter ? parameter->GetName() : std::u16string();
  switch (box.GetParameterDisplayStyle()) {
    case Style::kName:
      return name;
    case Style::kNameAndValue:
      // A driven dimension has a value and no expression.
      if (!parameter || !box.IsDrivingDimension()) return name + u" = " + (parameter ? FormatShown(box) : u"0");
      return name + u" = " + parameter->GetDisplayValue(WNxUnitContext(WNxUnitManager::LookupUnitManager(parameter)));
    case Style::kFullPrecision:
      return FormatShown(box, 10);
    default:
      return FormatShown(box);
  }
}

/// A limit, or the value with its fits, in one line: these carry no prefix, suffix or parentheses. None for a box that
/// shows its value without them, or whose tolerances need a layout of several lines.
std::optional<std::u16string> ToleranceText(const XLxDimBoxState& box) {
  using Tolerance = XLxDimBoxState::EToleranceStyleType;
  using Style = XLxDimBoxState::EParameterDisplayStyle;
  const Style style = box.GetParameterDisplayStyle();
  if (style != Style::kDefault && style != Style::kValue) return std::nullopt;
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  const double nominal = parameter ? parameter->GetNominalValue() : box.GetDimensionValue();
  const bool angle = box.GetDimMeasure() == XLxDimBoxState::EDimMeasureType::kAngle;
  const auto format = [&](double value) {
    return angle ? FormatValue(value * kDegreesPerRadian) + kDegreeSign : FormatValue(value);
  };
  switch (box.GetToleranceStyle()) {
    case Tolerance::kMax:
      return format(nominal + box.GetMaxTol()) + u" MAX";
    case Tolerance::kMin:
      return format(nominal + box.GetMinTol()) + u" MIN";
    case Tolerance::kFits: {
      // An empty designation is one that does not apply.
      const std::u16string& hole = box.Get1stTolSymbol();
      const std::u16string& shaft = box.Get2ndTolSymbol();
      if (hole.empty()) return format(nominal) + u" " + shaft;
      return format(nominal) + u" " + hole + (shaft.empty() ? u"" : u"/" + shaft);
    }
    default:
      return std::nullopt;
  }
}


constexpr char16_t kPlusMinus = u'\u00B1';

/// Lays pieces out against each other, each by its lower left corner, in the units of the default text style.
class TextLayout {
 public:
  double Width(std::u16string_view text) const { return m_style.GetTextWidth(text); }
  double Height() const { return m_style.GetHeight(); }
  /// The distance from a piece's left edge to its decimal point, or to its right edge without one.
  double DecimalPoint(const DimBoxTextRun& run) const {
    return Width(std::u16string_view(run.text).substr(0, run.text.find(u'.')));
  }
  DimBoxTextRun& Add(std::u16string text, double x, double y) {
    return m_runs.emplace_back(DimBoxTextRun{std::move(text), x, y});
  }
  double Right(const DimBoxTextRun& run) const { return run.x + Width(run.text); }
  /// The pieces, moved so that the centre of all of them is the origin.
  std::vector<DimBoxTextRun> Centred() && {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const DimBoxTextRun& run : m_runs) {
      left = std::min(left, run.x), right = std::max(right, Right(run));
      bottom = std::min(bottom, run.y), top = std::max(top, run.y + Height());
    }
    for (DimBoxTextRun& run : m_runs) run.x -= (left + right) / 2, run.y -= (bottom + top) / 2;
    return std::move(m_runs);
  }

 private:
  HWxTextStyle m_style;
  std::vector<DimBoxTextRun> m_runs;
};

std::u16string SymbolText(const XLxDimBoxState& box) {
  if (box.GetSymbol() == XLxDimBoxState::ESymbolType::kDiameter) return {kDiameterSymbol};
  if (box.GetSymbol() == XLxDimBoxState::ESymbolType::kRadius) return {kRadiusSymbol};
  return {};
}

/// Puts the symbol, when there is one, just before `left`, with its middle at `middle`.
void AddSymbol(TextLayout& layout, const XLxDimBoxState& box, double left, double middle) {
  std::u16string symbol = SymbolText(box);
  if (symbol.empty()) return;
  const double width = layout.Width(symbol);
  layout.Add(std::move(symbol), left - width, middle - layout.Height() / 2);
}

/// Moves `moved` along its line so that its decimal point stands under or over that of `fixed`.
void AlignDecimalPoints(const TextLayout& layout, const DimBoxTextRun& fixed, DimBoxTextRun& moved) {
  moved.x = fixed.x + layout.DecimalPoint(fixed) - layout.DecimalPoint(moved);
}

}  // namespace

std::vector<DimBoxTextRun> LayOutDimBoxText(const XLxDimBoxState& box) {
  using Tolerance = XLxDimBoxState::EToleranceStyleType;
  using Style = XLxDimBoxState::EParameterDisplayStyle;
  const Style style = box.GetParameterDisplayStyle();
  const Tolerance tolerance = box.GetToleranceStyle();
  const bool stacked = tolerance == Tolerance::kLimits || tolerance == Tolerance::kSymmetric ||
                       tolerance == Tolerance::kDeviation;
  TextLayout layout;
  if (!stacked || (style != Style::kDefault && style != Style::kValue)) {
    std::u16string text = BuildDimBoxText(box);
    const double width = layout.Width(text);
    layout.Add(std::move(text), -width / 2, -layout.Height() / 2);
    return std::move(layout).Centred();
  }
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  const double nominal = parameter ? parameter->GetNominalValue() : box.GetDimensionValue();
  const bool angle = box.GetDimMeasure() == XLxDimBoxState::EDimMeasureType::kAngle;
  const auto format = [&](double value) {
    return angle ? FormatValue(value * kDegreesPerRadian) + kDegreeSign : FormatValue(value);
  };
  const double h = layout.Height(), gap = h / 4;
  if (tolerance == Tolerance::kLimits) {
    // The wider limit keeps its left edge where the text starts; the other hangs on it by its decimal point.
    DimBoxTextRun upper{format(nominal + box.GetMaxTol()), 0, h + gap};
    DimBoxTextRun lower{format(nominal + box.GetMinTol()), 0, 0};
    if (layout.Width(upper.text) >= layout.Width(lower.text)) {
      AlignDecimalPoints(layout, upper, lower);
    } else {
      AlignDecimalPoints(layout, lower, upper);
    }
    const double left = std::min(upper.x, lower.x);
    layout.Add(upper.text, upper.x, upper.y);
    layout.Add(lower.text, lower.x, lower.y);
    AddSymbol(layout, box, left, upper.y - h / 8);
    return std::move(layout).Centred();
  }
  const double valueRight = layout.Right(layout.Add(format(nominal), 0, 0));
  AddSymbol(layout, box, 0, h / 2);
  if (tolerance == Tolerance::kSymmetric) {
    const double signRight = layout.Right(layout.Add(std::u16string(1, kPlusMinus), valueRight + gap, 0));
    layout.Add(format(std::abs(box.GetMaxTol())), signRight, 0);
    return std::move(layout).Centred();
  }
  // A deviation: a column of signs after the value, the lower tolerance on the value's line and the upper over it.
  const std::u16string upperSign = box.GetMaxTol() >= 0 ? u"+" : u"-";
  const std::u16string lowerSign = box.GetMinTol() > 0 ? u"+" : u"-";
  const double signs = valueRight + h / 2;
  const double signWidth = std::max(layout.Width(upperSign), layout.Width(lowerSign));
  const double upperY = h + 1.5 * gap;
  layout.Add(lowerSign, signs + (signWidth - layout.Width(lowerSign)) / 2, 0);
  layout.Add(upperSign, signs + (signWidth - layout.Width(upperSign)) / 2, upperY);
  DimBoxTextRun lower{format(std::abs(box.GetMinTol())), signs + signWidth + gap, 0};
  DimBoxTextRun upper{format(std::abs(box.GetMaxTol())), lower.x, upperY};
  AlignDecimalPoints(layout, lower, upper);
  // Neither tolerance reaches back into the sign column.
  const double back = lower.x - std::min(lower.x, upper.x);
  lower.x += back, upper.x += back;
  layout.Add(std::move(lower.text), lower.x, lower.y);
  layout.Add(std::move(upper.text), upper.x, upper.y);
  return std::move(layout).Centred();
}

namespace {

}  // namespace

std::u16string BuildDimBoxText(const XLxDimBoxState& box) {
  std::u16string text;
  if (const auto toleranced = ToleranceText(box)) {
    text = *toleranced;
  } else {
    text = box.GetPrefixText() + ParameterText(box) + box.GetSuffixText();
    if (!box.IsDrivingDimension()) text = u"(" + text + u")";
  }
  // The symbol leads, outside the parentheses of a driven value.
  if (box.GetSymbol() == XLxDimBoxState::ESymbolType::kDiameter) return kDiameterSymbol + text;
  if (box.GetSymbol() == XLxDimBoxState::ESymbolType::kRadius) return kRadiusSymbol + text;
  return text;
}

BBox ScaleToScreen(const BBox& box, double devicePerModel) {
  const double k = kTextPixels / devicePerModel;
  if (box.IsEmpty() || !std::isfinite(k) || k <= 0) return box;
  const OgmPoint3d center = box.Center();
  const double hx = (box.max.x - center.x) * k, hy = (box.max.y - center.y) * k;
  BBox scaled({center.x - hx, center.y - hy, 0}, {center.x + hx, center.y + hy, 0});
  scaled.Normalize();
  return scaled;
}

void GenDimBoxTextItem(WNxState* state, DisplayList displayList, std::u16string& text, int32_t, OgmPoint3d& position,
                       OgmVector3d& direction) {
  if (!ZObDynamicCast<XLxDimBoxState>(state) || !displayList) return;
  const auto item = ZObNew<GJxDisplayListText>(displayList->Segment(), text, position, direction);
  item->SetHotspot(GJxDisplayListText::kMiddleCenter);
  displayList->Add(item, 0);
}

void GenDimBoxStateGraphics(WNxState* state, DisplayList displayList, KQxDimStyleChangeType, bool, int32_t,
                            int32_t) {
  auto* const box = ZObDynamicCast<XLxDimBoxState>(state);
  if (!box || !displayList) return;
  box->InitToleranceStyle();
  const auto child = ZObNew<GJxDisplayList>(displayList->Segment());
  // The text faces the viewer and keeps its size on screen around its centre.
  child->PushAttribute(MakeSmart<GJxBillboardPrimAttr>(box->GetCenterPoint(), 1));
  child->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kTextPixels, box->GetCenterPoint(), 1.0, 1));
  OgmVector3d direction = box->GetDirection();
  const OgmVector3d along = direction.isZeroLength() ? OgmVector3d::kXAxis : direction.normal();
  const OgmVector3d across = OgmVector3d::kZAxis.crossProduct(along);
  std::vector<DimBoxTextRun> runs = LayOutDimBoxText(*box);
  for (DimBoxTextRun& run : runs) {
    // A text of one piece keeps its middle on the box's centre; pieces stand by their lower left corners.
    OgmPoint3d position = box->GetCenterPoint();
    if (runs.size() > 1) position += along * run.x + across * run.y;
    GenDimBoxTextItem(box, child, run.text, 0, position, direction);
  }
  for (const auto& item : child->GetItemsOfKind<GJxDisplayListText>()) {
    if (runs.size() > 1) item->SetHotspot(GJxDisplayListText::kLowerLeft);
    item->Enable2DComponent(true);
  }
  displayList->Add(child, 0);
}

BBox GetDimBoxStateExtents(WNxState* state, KQxDimStyleChangeType, bool, int32_t, int32_t) {
  const auto* const box = ZObDynamicCast<XLxDimBoxState>(state);
  if (!box) return {};
  const std::vector<DimBoxTextRun> runs = LayOutDimBoxText(*box);
  if (runs.size() == 1 && runs.front().text.empty()) return BBox(box->GetCenterPoint());
  // In text units, laid along the x axis about the centre.
  const HWxTextStyle style;
  const OgmPoint3d& center = box->GetCenterPoint();
  BBox extents;
  for (const DimBoxTextRun& run : runs) {
    extents.Extend(OgmPoint3d{center.x + run.x, center.y + run.y, 0});
    extents.Extend(OgmPoint3d{center.x + run.x + style.GetTextWidth(run.text), center.y + run.y + style.GetHeight(), 0});
  }
  // In a view, at the size at which the text is drawn there.
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const view = client ? client->GetActiveGraphicsContext() : nullptr;
  return view ? ScaleToScreen(extents, view->GetDrawTarget().ModelToDevice(1.0, 0.0)) : extents;
}

}  // namespace KQxDimensionGraphics
