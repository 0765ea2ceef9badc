/*
 * Decides whether a node is locked by looking through the collectors above it.
 */
#include "host/Kernel/Graph/WNxClientFeature.h"

#include "host/Database/ZObDefine.h"
ZOB_DEFINE(WNxClientObject);
ZOB_DEFINE(WNxClientFeature);
ZOB_DEFINE(WNxBrowserClientFeatureChildAttribute);

bool WNxClientFeature::IsNonEditableElement(const ZObRef<WNxNode>& node) {
  const ZObRef<WNxBrowserCollector> owner = node ? WNxBrowserUtil::GetBrowserCollectorParent(node) : nullptr;
  if (!owner) return false;
  const auto feature = ZObRef<WNxClientFeature>::DynamicCast(owner);
  // An unlocked feature does not settle it: the search climbs on, so a locked one further out
  // still counts.
  return (feature && feature->m_elementsLocked) || IsNonEditableElement(owner);
}
