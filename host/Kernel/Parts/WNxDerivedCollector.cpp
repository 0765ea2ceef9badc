#include "host/Kernel/Parts/WNxDerivedCollector.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"

ZOB_DEFINE(WNxDerivedCollector);

ZObRef<WNxDerivedCollector> WNxDerivedCollector::Of(ZObRef<WNxNode> node) {
  do {
    node = WNxBrowserUtil::GetBrowserCollectorParent(node);
  } while (node && !node.IsKindOf<WNxDerivedCollector>());
  return ZObRef<WNxDerivedCollector>::DynamicCast(node);
}

ZObRef<WNxDerivedPartCopier> WNxDerivedCollector::GetDerivedPartCopier() const {
  return FindAttribute<WNxDerivedPartCopier>();
}
