/*
 * Lists the features that an imported file brought, by walking the browser children of its
 * collector.
 */
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObOfKind.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxFeature.h"

ZOB_DEFINE(WNxImportFileObjectCollector);

ZObRefVect<WNxFeature> WNxImportFileObjectCollector::GetBaseFeatures() const {
  ZObRefVect<WNxFeature> features;
  for (const auto& child : WNxBrowserUtil::GetBrowserChildren(ZObRef<WNxNode>(this))) {
    if (const auto feature = ZObRef<WNxFeature>::DynamicCast(child)) {
      features.push_back(feature);
    } else if (child.IsKindOf<WNxBaseSolidCollector>()) {
      // Goes just one level down: features directly in a base solid collector are taken at that
      // collector's place in the order, and deeper ones are not.
      for (const auto& held : ZObOfKind<WNxFeature>(WNxBrowserUtil::GetBrowserChildren(child)))
        features.push_back(held);
    }
  }
  return features;
}
