#include "host/Kernel/Selection/WNxNZxObject.h"

#include "host/Database/ZObStream.h"
#include "host/Kernel/Graph/WNxObject.h"

namespace {

const CRuntimeClass& kernelObjectClass = CRuntimeClass::Of<WNxNZxObject>();

}  // namespace

WNxNZxObject::WNxNZxObject(const ZObRef<WNxObject>& object)
    : WNxNZxObject(object, object ? object->GetObjectType() : NZx::kNoObjectType) {}

void WNxNZxObject::Exchange(ZObStream& stream) {
  NZxObject::Exchange(stream);
  stream.Values(m_object, m_clientId);
}
