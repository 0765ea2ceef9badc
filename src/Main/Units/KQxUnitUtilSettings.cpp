/*
 * Copies unit settings between documents, changes single measuring options and writes parameter
 * values as text. The changes go through SetUnitSystemReq, which carries the units together with a
 * full set of display options. Changing one option therefore means reading the document's present
 * state with UnitsOf and DisplayOf, replacing one field and sending everything back.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "src/Request/Settings/SetUnitSystemReq.h"

namespace {

SetUnitSystemReq::Display DisplayOf(const ZPxSceneDoc& doc) {
  const WNxUnitDisplaySettings& settings = doc.GetUnitMgr()->DisplaySettings();
  SetUnitSystemReq::Display display{.lengthPrecision = static_cast<uint8_t>(settings.GetGeneralPrecision()),
                                    .anglePrecision = static_cast<uint8_t>(settings.GetAngularPrecision()),
                                    .measureLengthPrecision = static_cast<int8_t>(settings.GetMeasureLenPrecision()),
                                    .measureAnglePrecision = static_cast<int8_t>(settings.GetMeasureAngPrecision()),
                                    .measureDualUnit = static_cast<int8_t>(settings.GetMeasureDualUnit())};
  // Without modeling settings the two display types keep the defaults of the request.
  if (const auto modeling = doc.GetModelingSettings()) {
    display.dimensions = modeling->GetDimensionDisplayType();
    display.parameters = modeling->GetParameterDisplayType();
  }
  return display;
}

UnitSystemData UnitsOf(const ZPxSceneDoc& doc) { return UnitSystemData::Of(doc.GetUnitMgr()->CurrentUnitSystem()); }

bool HasUnits(const ZPxSceneDoc* doc) { return doc && doc->GetUnitMgr(); }

// `setting` picks the one field to replace, which lets both measuring options share this code. The
// field is an int8_t, so `value` must lie within -128 to 127 to arrive unchanged. A failed request
// is not reported to the caller.
void ProcessDisplayChange(ZPxSceneDoc* doc, int8_t SetUnitSystemReq::Display::*setting, int16_t value) {
  if (!HasUnits(doc)) return;
  SetUnitSystemReq::Display display = DisplayOf(*doc);
  display.*setting = static_cast<int8_t>(value);
  doc->ProcessChangeRequest(SetUnitSystemReq(UnitsOf(*doc), display)).Ignore();
}

}  // namespace

bool KQxUnitUtil::CopyUnitAttributes(const ZPxSceneDoc* source, ZPxSceneDoc* target) {
  // The checks run from left to right, so the source is read only once it is known to have a unit
  // manager.
  return HasUnits(source) && target && SetUnitSystemReq(UnitsOf(*source), DisplayOf(*source)).Execute(target).IsOk();
}

void KQxUnitUtil::ProcessMeasureDualUnitChange(ZPxSceneDoc* doc, int16_t dualUnit) {
  ProcessDisplayChange(doc, &SetUnitSystemReq::Display::measureDualUnit, dualUnit);
}

void KQxUnitUtil::ProcessMeasurePrecesionChange(ZPxSceneDoc* doc, int16_t precision, MeasuredQuantity quantity) {
  using Display = SetUnitSystemReq::Display;
  ProcessDisplayChange(
      doc, quantity == MeasuredQuantity::kLength ? &Display::measureLengthPrecision : &Display::measureAnglePrecision,
      precision);
}

std::u16string KQxUnitUtil::GetParameterValue(const ZPxSceneDoc& doc, const WNxReal& parameter) {
  WNxUnitContext context(doc.GetUnitMgr());
  context.DisplaySettings().SetReuseInitialPrecision(true);
  context.DisplaySettings().SetCompressUnits(true);

  std::u16string text;
  if (parameter.GetRoot().AsNumeric() && !parameter.IsFlagOn(WNxScalar::kReferenceFlag)) {
    text = parameter.GetDisplayValue(context);
  } else {
    const auto simple = parameter.GetUnitType().IsSimpleUnit();
    // Looks up the document's unit of the same kind, so a length is shown in the document's length
    // unit. A compound unit, or a kind the system lacks, keeps the parameter's own unit.
    const auto own = simple ? context.CurrentUnitSystem().Lookup(simple->BaseRegisteredIndex()) : std::nullopt;
    text = WNxUnitUtil::ConvertAndDisplayDouble(context, own ? *own : parameter.GetUnitType(), parameter.GetValue());
  }
  // Removes only a leading minus, and only from a negative value: "-2.5 mm" becomes "2.5 mm".
  if (parameter.GetValue() < 0 && text.starts_with(u'-')) text.erase(0, 1);
  return text;
}
