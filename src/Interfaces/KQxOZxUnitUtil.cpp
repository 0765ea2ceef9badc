#include "host/Database/ZObDatabase.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Units/OZxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"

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
};

KQxOZxUnitUtil service;

}  // namespace
