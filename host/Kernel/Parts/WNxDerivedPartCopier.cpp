#include "host/Kernel/Parts/WNxDerivedPartCopier.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxPart.h"

ZOB_DEFINE(WNxDerivedPartCopier);

WNxDerivedPartCopier::WNxDerivedPartCopier(ZObRef<WNxObject> collector, ZObRef<WNxPart> source)
    : WNxDerivedCopier(collector, source) {}

ZObRefVect<WNxDerivedPartCopier> WNxDerivedPartCopier::AllOf(ZObRef<WNxFragment> fragment) {
  ZObRefVect<WNxDerivedPartCopier> copiers;
  for (const auto& collector : ZObOfKind<WNxDerivedPart>(WNxBrowserUtil::GetTopLevelBrowserNodes(fragment))) {
    if (const auto copier = collector->GetDerivedPartCopier()) copiers.push_back(copier);
  }
  return copiers;
}

ZObRef<WNxPart> WNxDerivedPartCopier::GetSource() const { return ZObRef<WNxPart>::DynamicCast(GetSourceComponent()); }
