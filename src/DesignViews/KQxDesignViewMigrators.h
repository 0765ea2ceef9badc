#pragma once

#include "host/Database/ZObSegmentMigrator.h"

/// Upgrades design views of older files: drops the modifiers that change nothing or repeat one kept before them.
class KQxRemoveRedundantDesignViewModifiersMigrator : public ZObSegmentMigrator {
 public:
  KQxRemoveRedundantDesignViewModifiersMigrator();
  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext& restore) const override;
};

/// Deletes what the loading of older modifiers has listed, once they have taken what they needed from it.
class KQxDeleteAllZObIDedMigrator : public ZObSegmentMigrator {
 public:
  KQxDeleteAllZObIDedMigrator();
  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext& restore) const override;
};

/// Marks the design views of older files that hold a colour which cannot be shown any more: they lose
/// `ZPxDesignView::kColorModifiersValid`.
class KQxTestColorModifierValidityMigrator : public ZObSegmentMigrator {
 public:
  KQxTestColorModifierValidityMigrator();
  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext& restore) const override;
};
