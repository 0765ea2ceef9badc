#include "host/Database/ZObDatabase.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Units/OZxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Main/Units/KQxUnitUtil.h"

namespace {

WNxUnitComplex DisplayUnit(OZxUnitUtil::ValueKind kind, const WNxUnitSystem& system) {
  using enum OZxUnitUtil::ValueKind;
  switch (kind) {
    case kMass:
      return system.Mass();
    case kVolume:
      return {system.Length(), 3};
    case kArea:
      return {system.Length(), 2};
    case kDensity:
      return {{WNxUnitGram(), 1}, {WNxUnitMeter(0.01), -3}};
    case kLength:
      return system.Length();
  }
  return {};
}

class KQxOZxUnitUtil : public ZObStaticInterface<OZxUnitUtil> {
 public:
  std::u16string GetValueString(const ZObRef<PJDxRep>& rep, ValueKind kind, double value,
                                uint16_t precision) const override {
    const auto units = rep ? rep->Database()->Root<WNxUnitManager>() : nullptr;
    if (!units) return {};
    WNxUnitContext context;
    context.DisplaySettings().SetCompressUnits(true);
    return WNxUnitUtil::ConvertAndDisplayDouble(
        context, DisplayUnit(kind, units->CurrentUnitSystem()), value,
        precision == kDocumentPrecision ? units->DisplaySettings().GetGeneralPrecision() : precision);
  }

  bool SetToleranceOverride(const ZObRef<WNxReal>& real, const Tolerance& tolerance) const override {
    using Type = WNxReal::EToleranceDisplayType;
    const auto units = WNxUnitManager::LookupUnitManager(real);
    if (!real || !units || tolerance.type < Type::kDefault || tolerance.type > Type::kReference) return false;
    const auto upper = WNxUnitUtil::CreateExpressionNumeric(tolerance.upper, units, real->GetUnitType());
    const auto lower = WNxUnitUtil::CreateExpressionNumeric(tolerance.lower, units, real->GetUnitType());
    if (tolerance.type != Type::kNone && (!upper || !lower)) return false;

    real->MarkEdited();
    real->DeleteAttribute(real->GetToleranceOverride());
    if (tolerance.type != Type::kNone) {
      real->AddAttribute<WNxToleranceOverrideAttr>(tolerance.type, tolerance.holeClass, tolerance.shaftClass, *lower,
                                                   *upper);
    }
    // TODO(XLxDimensionChangeEvent): the text box of the dimension that shows the real, and the notes of a hole that it
    // sizes, take the tolerance; then the component's observers are told.
    KQxUnitUtil::RefreshDimensionOf(real);
    return true;
  }
};

KQxOZxUnitUtil service;

}  // namespace
