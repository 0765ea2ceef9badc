/*
 * Goes from a component through its database to the modeling settings there, and has them advance
 * the data identifier.
 */
#include "host/Framework/Documents/QHxDocUtil.h"

#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"

void QHxDocUtil::RevDocumentDataID(const ZObRef<WNxComponent>& component) {
  ZObDatabase* const database = component ? ZOb::DatabaseOf(component) : nullptr;
  if (!database) return;
  if (const auto settings = database->Root<WNxModelingSettings>()) settings->RevDocumentDataID();
}
