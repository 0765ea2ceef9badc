#include "src/Main/Properties/KQxDTParamUtil.h"

#include <cmath>

#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Properties/KQxDTUtil.h"

namespace KQxDTParamUtil {
namespace {

using KQxDTUtil::kDTCustom;
using KQxDTUtil::ValueType;
using Format = WNxFormatExportParamAttribute::Format;
using FormatType = WNxFormatExportParamAttribute::FormatType;

/// What converting between units may add to a number or take from it.
constexpr double kConversionNoise = 5e-12;

const Format* FormatOf(const WNxScalar& parameter) {
  const auto attribute = parameter.FindAttribute<WNxFormatExportParamAttribute>();
  return attribute ? &attribute->GetFormat() : nullptr;
}

FormatType FormatTypeOf(const WNxScalar& parameter) {
  const Format* const format = FormatOf(parameter);
  return format ? format->type : FormatType::kOwnKind;
}

/// Whatever type the property had.
void PublishAsText(ZPxSceneDoc* doc, const std::u16string& name, const std::u16string& text) {
  const auto property = doc->GetNZxPropertyManager()->Property(ZObPropertyMgr::UserDefinedPropertiesFMTID, name);
  property ? property->SetRawData(text) : void(KQxDTUtil::SetStringValueS(doc, kDTCustom, name, text));
}

/// A numeric parameter in the unit and the format of its export.
class ExportedReal {
 public:
  ExportedReal(const ZPxSceneDoc& doc, const WNxReal& real)
      : m_real(real), m_format(FormatOf(real)), m_context(doc.GetUnitMgr()), m_unit(real.GetUnitType()) {
    WNxUnitDisplaySettings& settings = m_context.DisplaySettings();
    if (!m_format) {
      settings.SetReuseInitialPrecision(true);
      return;
    }
    const bool decimalPoint = settings.GetDecimalVsComma();
    settings = m_format->settings;
    settings.SetDecimalVsComma(decimalPoint);
    settings.SetIgnoreDocDef(true);
    m_unit = WNxUnitUtil::ParseUnit(m_format->unit).value_or(WNxUnitComplex());
  }

  std::u16string Text() const {
    if (m_unit.IsEmpty()) return {};
    const bool withUnit = !m_format || m_format->withUnit;
    return m_unit.ReconstructString(m_context, m_real.GetValue(),
                                    withUnit ? WNxUnit::DisplayMode::kValueAndUnit : WNxUnit::DisplayMode::kValueOnly);
  }

  double Number() const { return m_unit.IsEmpty() ? 0 : m_context.Instance(m_unit).DisplayEvaluate(m_real.GetValue()); }

  /// The number to the decimals that are shown.
  double ShownNumber() const {
    const double scale = std::pow(10.0, Precision());
    return Rounded(Number() * scale) / scale;
  }

  bool ShowsDecimals() const {
    const char16_t separator = m_context.DisplaySettings().GetDecimalVsComma() ? u'.' : u',';
    return Text().find(separator) != std::u16string::npos || ShownNumber() != Rounded(Number());
  }

  bool IsFractional() const {
    return m_format ? Precision() > 0 : std::abs(Number() - Rounded(Number())) > kConversionNoise;
  }

  /// Whether `published` says the same, though perhaps in another number format.
  bool IsEqualByValue(std::u16string_view published) const {
    if (published == Text()) return true;
    WNxUnitContext context = WNxUnitManager::LookupUnitManager(&m_real);
    context.DisplaySettings().SetReuseInitialPrecision(true);
    const auto parsed = WNxUnitEquationParser::ParseExpression(published, context, m_real.GetUnitType());
    return parsed && parsed.tree.ReconstructString(context) == Text();
  }

  static double Rounded(double number) { return std::round(number + std::copysign(kConversionNoise, number)); }

 private:
  int Precision() const { return m_context.PrecisionOf(m_real.GetUnitType()); }

  const WNxReal& m_real;
  const Format* m_format;
  WNxUnitContext m_context;
  WNxUnitComplex m_unit;
};

void PublishNumber(ZPxSceneDoc* doc, const std::u16string& name, const ExportedReal& exported, bool asReal) {
  const double whole = ExportedReal::Rounded(exported.Number());
  if (asReal || std::abs(whole) > INT32_MAX) {
    KQxDTUtil::SetDoubleValueS(doc, kDTCustom, name, exported.ShownNumber());
  } else {
    KQxDTUtil::SetIntValueS(doc, kDTCustom, name, static_cast<int32_t>(whole));
  }
}

void Publish(ZPxSceneDoc* doc, const WNxReal& real) {
  const std::u16string& name = real.GetName();
  const ExportedReal exported(*doc, real);
  const FormatType format = FormatTypeOf(real);
  const ValueType type = KQxDTUtil::GetValueTypeS(doc, kDTCustom, name);

  if (format != FormatType::kNumber && exported.IsEqualByValue(KQxDTUtil::GetValueStringS(doc, name))) {
    if (format == FormatType::kText && type != ValueType::kText) PublishAsText(doc, name, exported.Text());
    return;
  }
  if (type == ValueType::kInteger || type == ValueType::kReal) {
    PublishNumber(doc, name, exported, exported.IsFractional());
  } else if (format == FormatType::kNumber) {
    PublishNumber(doc, name, exported, exported.ShowsDecimals());
  } else {
    KQxDTUtil::SetStringValueS(doc, kDTCustom, name, exported.Text());
  }
  // TODO(KQxPartDeselUtil::AutoCaptureValue): capture a changed property into the member table's "<name> [Custom]".
}

void Publish(ZPxSceneDoc* doc, const WNxSimpleString& text) {
  if (KQxDTUtil::GetValueStringS(doc, text.GetName()) == text.GetValue()) return;
  KQxDTUtil::SetStringValueS(doc, kDTCustom, text.GetName(), text.GetValue());
}

void Publish(ZPxSceneDoc* doc, const WNxBool& flag) {
  switch (FormatTypeOf(flag)) {
    case FormatType::kNumber:
      KQxDTUtil::SetIntValueS(doc, kDTCustom, flag.GetName(), flag.GetValue());
      break;
    case FormatType::kText:
      PublishAsText(doc, flag.GetName(), WNxUnitUtil::CreateBooleanExpression(flag.GetValue()));
      break;
    default:
      KQxDTUtil::SetBoolValueS(doc, kDTCustom, flag.GetName(), flag.GetValue());
  }
}

}  // namespace

void SyncExportedParam(const ZObRef<WNxScalar>& parameter) {
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(parameter);
  if (!doc || !parameter->IsExportedParameter()) return;
  if (const auto real = ZObRef<WNxReal>::DynamicCast(parameter)) Publish(doc, *real);
  if (const auto text = ZObRef<WNxSimpleString>::DynamicCast(parameter)) Publish(doc, *text);
  if (const auto flag = ZObRef<WNxBool>::DynamicCast(parameter)) Publish(doc, *flag);
  // TODO(KQxDeselTableUtil::ExportTable): write out the member table of a family, once for each run of publishing.
}

void SyncDesignParamsToProperties(ZPxSceneDoc* doc) {
  const ZObRef<WNxDesignUnit> unit = doc ? doc->GetDesignUnit() : nullptr;
  if (!unit) return;
  // TODO(OZxFinishUtil): the parameters of the document's finishes are published too.
  std::ranges::for_each(WNxParamUtil::GetExportedParameters(*unit->GetFragment()), SyncExportedParam);
}

}  // namespace KQxDTParamUtil
