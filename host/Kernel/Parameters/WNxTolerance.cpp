/*
 * Keeps two kinds of tolerance: overrides attached to one real, and a list of standard settings
 * searched by value type and precision. Updating a fit never edits an override in place; it adds a
 * second one with the old symbols and fresh table deviations, then deletes the old. Constructing
 * an override is what sends the event for the real.
 */
#include "host/Kernel/Parameters/WNxTolerance.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxStandardToleranceTables.h"

ZOB_DEFINE(WNxToleranceOverrideAttr);
ZOB_DEFINE(WNxToleranceSetting);
ZOB_DEFINE(WNxToleranceMgr);

WNxToleranceOverrideAttr::WNxToleranceOverrideAttr(ZObRef<WNxObject> real, DisplayType type, std::u16string holeSymbol,
                                                   std::u16string shaftSymbol, const WNxExprNumeric& lower,
                                                   const WNxExprNumeric& upper)
    : WNxAttribute(real),
      m_type(type),
      m_holeSymbol(std::move(holeSymbol)),
      m_shaftSymbol(std::move(shaftSymbol)),
      m_lower(lower),
      m_upper(upper) {
  ZObNotifier::NotifyOf(ZObEvent(real));
}

std::u16string WNxToleranceSetting::GetToleranceString(WNxUnitContext context) const {
  context.DisplaySettings().SetReuseInitialPrecision(true);
  return m_tolerance->ReconstructString(context);
}

ZObRef<WNxToleranceSetting> WNxToleranceMgr::FindSetting(WNxToleranceSetting::eValueType type, int precision) const {
  for (const auto& setting : m_settings) {
    // Both must match exactly, with no nearest precision tried. `AddSetting` accepts duplicates,
    // of which the one added first wins.
    if (setting->GetValueType() == type && setting->GetPrecision() == precision) return setting;
  }
  return nullptr;
}

void WNxToleranceMgr::RemoveSetting(ZObRef<WNxToleranceSetting> setting) {
  // A setting that is not in this list is not deleted.
  if (m_settings.Remove(setting)) ZOb::Delete(setting);
}

void WNxToleranceMgr::UpdateLimitFitTolerance(WNxReal& real) {
  const auto old = real.GetToleranceOverride();
  if (!old) return;
  // A shaft g6 at 2.5 cm, which is 25 mm, starts 7 µm below nominal and is 13 µm wide, so lower is
  // -0.002 cm and upper -0.0007 cm.
  auto fit = WNxStandardToleranceTables::Find(old->GetShaftSymbol(), real.GetNominalValue());
  if (!fit) fit = WNxStandardToleranceTables::Find(old->GetHoleSymbol(), real.GetNominalValue());
  if (!fit) return;
  const WNxUnitComplex& typed = old->GetUpperExpr().unit;
  const WNxUnitComplex unit = typed.IsEmpty() ? real.GetUnitType() : typed;
  real.AddAttribute<WNxToleranceOverrideAttr>(old->GetDisplayType(), old->GetHoleSymbol(), old->GetShaftSymbol(),
                                              WNxExprNumeric::FromCoreValue(fit->lower, unit),
                                              WNxExprNumeric::FromCoreValue(fit->upper, unit));
  // Last, because the new attribute is built from the old one's symbols.
  real.DeleteAttribute(old);
}
