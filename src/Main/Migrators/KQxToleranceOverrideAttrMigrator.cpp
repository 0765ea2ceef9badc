/*
 * Repairs tolerance overrides on real parameters whose nominal size lies above 280. Migrate finds
 * the parameter that owns each override, and Repair decides by size and symbol whether to delete
 * the override, recompute its limits or leave it.
 */
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Kernel/Parameters/WNxStandardToleranceTables.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "src/Main/Units/KQxUnitUtil.h"

namespace {

/// Older releases had wrong limits for H9 and h9 at the largest sizes, and gave fits to sizes beyond the tables.
class KQxToleranceOverrideAttrMigrator : public ZObSegmentMigrator {
 public:
  KQxToleranceOverrideAttrMigrator() : ZObSegmentMigrator(u"KQxToleranceOverrideAttrMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      const auto tolerance = ZObRef<WNxToleranceOverrideAttr>::DynamicCast(context.Object(i));
      const auto real = tolerance ? ZObRef<WNxReal>::DynamicCast(tolerance->OwnerNode()) : nullptr;
      // Dimensions are refreshed only for parameters that Repair changed.
      if (real && Repair(*real, tolerance)) KQxUnitUtil::RefreshDimensionOf(real);
    }
    return {};
  }

 private:
  static constexpr double kFaultySizesBegin = 280;
  static constexpr double kSizeTolerance = 1e-6;

  static bool Repair(WNxReal& real, const ZObRef<WNxToleranceOverrideAttr>& tolerance) {
    const double size = real.GetNominalValue();
    // The margin makes a size of 280.0000005 count as 280, which is left alone.
    if (size <= kFaultySizesBegin + kSizeTolerance) return false;
    // This comes before the symbols, since sizes beyond the tables have no limits to recompute.
    // Below it, an H9 hole at 300 is recomputed and an H7 one stays.
    if (size > WNxStandardToleranceTables::kLargestSize + kSizeTolerance) {
      real.DeleteAttribute(tolerance);
    } else if (tolerance->GetHoleSymbol() == u"H9" || tolerance->GetShaftSymbol() == u"h9") {
      WNxToleranceMgr::UpdateLimitFitTolerance(real);
    } else {
      return false;
    }
    real.MarkBehind();
    return true;
  }
};

const KQxToleranceOverrideAttrMigrator migrator;

}  // namespace
