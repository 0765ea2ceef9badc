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
#include "host/Text/HWxFontFace.h"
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

const HWxFontFace& Face() { return HWxFontFace::Find(u"sans-serif", false, false); }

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
  std::u16string text = BuildDimBoxText(*box);
  OgmPoint3d position = box->GetCenterPoint();
  OgmVector3d direction = box->GetDirection();
  GenDimBoxTextItem(box, child, text, 0, position, direction);
  for (const auto& item : child->GetItemsOfKind<GJxDisplayListText>()) item->Enable2DComponent(true);
  displayList->Add(child, 0);
}

BBox GetDimBoxStateExtents(WNxState* state, KQxDimStyleChangeType, bool, int32_t, int32_t) {
  const auto* const box = ZObDynamicCast<XLxDimBoxState>(state);
  if (!box) return {};
  const std::u16string text = BuildDimBoxText(*box);
  if (text.empty()) return BBox(box->GetCenterPoint());
  // In text units, one em high, laid along the x axis about the centre.
  const HWxFontFace& face = Face();
  const double halfWidth = face.Width(text) / 2, halfHeight = (face.Ascent() + face.Descent()) / 2;
  const OgmPoint3d& center = box->GetCenterPoint();
  BBox extents({center.x - halfWidth, center.y - halfHeight, 0}, {center.x + halfWidth, center.y + halfHeight, 0});
  extents.Normalize();
  // In a view, at the size at which the text is drawn there.
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const view = client ? client->GetActiveGraphicsContext() : nullptr;
  return view ? ScaleToScreen(extents, view->GetDrawTarget().ModelToDevice(1.0, 0.0)) : extents;
}

}  // namespace KQxDimensionGraphics
