/*
 * Finds the attribute that records a reference feature's sources, giving null for a null object.
 */
#include "host/Kernel/Assemblies/WNxCrossReference.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxCrossReferenceAttr);

ZObRef<WNxCrossReferenceAttr> WNxCrossReferenceAttr::GetAttribute(const ZObRef<WNxObject>& object) {
  return object ? object->FindAttribute<WNxCrossReferenceAttr>() : nullptr;
}
