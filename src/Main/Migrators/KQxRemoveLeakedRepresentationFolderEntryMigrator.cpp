#include "host/Database/ZObSegmentMigrator.h"
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"

namespace {

/// Older parts could keep a representations folder that no entry of the browser held any more. It goes.
class KQxRemoveLeakedRepresentationFolderEntryMigrator : public ZObSegmentMigrator {
 public:
  KQxRemoveLeakedRepresentationFolderEntryMigrator()
      : ZObSegmentMigrator(u"KQxRemoveLeakedRepresentationFolderEntryMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      const auto folder = ZObRef<KQxRepresentationFolderEntry>::DynamicCast(context.Object(i));
      if (folder && folder->ParentsFromSameDb().empty()) ZOb::Delete(folder);
    }
    return {};
  }
};

const KQxRemoveLeakedRepresentationFolderEntryMigrator removeLeaked;

}  // namespace
