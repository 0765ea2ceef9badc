#include "src/Scene/Components/KQxSceneMigration.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/OZxDocument.h"

void QueueLeakedRepresentationFolderEntry(const ZObRefBase& entry, const ZObSegment& segment,
                                          ZObRestoreContext& restore) {
  const auto* const document = GetInterface<OZxDocument>(segment.Database());
  if (document && document->GetDocumentType() == OZxDocument::kPart) {
    restore.Queue(u"KQxRemoveLeakedRepresentationFolderEntryMigrator", entry);
  }
}
