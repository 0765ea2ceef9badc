#include "host/Kernel/Parts/WNxDerivedCollector.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"

ZOB_DEFINE(WNxDerivedCollector);
ZOB_DEFINE(WNxDerivedPart);
ZOB_DEFINE(WNxDerivedAssembly);
ZOB_DEFINE(WNxDerivedOccDataCollector);

ZObRef<WNxDerivedCollector> WNxDerivedCollector::Of(ZObRef<WNxNode> node) {
  do {
    node = WNxBrowserUtil::GetBrowserCollectorParent(node);
  } while (node && !node.IsKindOf<WNxDerivedCollector>());
  return ZObRef<WNxDerivedCollector>::DynamicCast(node);
}

ZObRef<WNxDerivedPartCopier> WNxDerivedPart::GetDerivedPartCopier() const {
  return FindAttribute<WNxDerivedPartCopier>();
}

ZObRef<WNxDerivedAssemblyCopier> WNxDerivedAssembly::GetDerivedAssemblyCopier() const {
  return FindAttribute<WNxDerivedAssemblyCopier>();
}

ZObRef<WNxDerivedAssembly> WNxDerivedOccDataCollector::GetDA() const {
  return ZObRef<WNxDerivedAssembly>::DynamicCast(WNxBrowserUtil::GetBrowserCollectorParent(ZObRef<WNxNode>(this)));
}
