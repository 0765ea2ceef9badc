/*
 * Strips depth range attributes from the display lists nested in each weld symbol of a segment.
 * Migrate picks the symbols out of the segment's objects, and Clean handles the parts of one
 * symbol, leaving the attributes of the symbol's own list alone.
 */
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Scene/Annotations/KQxWeldSymbolNode.h"

namespace {

/// Older releases left depth ranges on the parts of welding symbols.
class KQxDepthRangeAttributeCleaner : public ZObSegmentMigrator {
 public:
  KQxDepthRangeAttributeCleaner() : ZObSegmentMigrator(u"KQxDepthRangeAttributeCleaner") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      if (const auto symbol = ZObRef<KQxWeldSymbolNode>::DynamicCast(context.Object(i)))
        Clean(*symbol->GetDisplayList());
    }
    return {};
  }

 private:
  static void Clean(const GJxDisplayList& symbol) {
    for (const auto& part : symbol.GetItemsOfKind<GJxDisplayList>()) {
      const auto& attributes = part->GetAttributes();
      // One call may leave further depth ranges behind, so it repeats until nothing is removed.
      while (attributes && attributes->Remove(GJxPrimitiveAttrType::kDepthRange)) {
      }
    }
  }
};

const KQxDepthRangeAttributeCleaner migrator;

}  // namespace
