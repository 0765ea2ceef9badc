#include "host/Kernel/Selection/WNxNZxJointOriginSketchObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& jointOriginSketchClass = CRuntimeClass::Of<WNxNZxJointOriginSketchObject>();

}  // namespace

void WNxNZxJointOriginSketchObject::Exchange(ZObStream& stream) {
  WNxNZxSketchOccPathObject::Exchange(stream);
  stream.Values(m_jointOrigin);
}

bool WNxNZxJointOriginSketchObject::HasSameDetails(const NZxObject& other) const {
  return WNxNZxSketchOccPathObject::HasSameDetails(other) &&
         m_jointOrigin == static_cast<const WNxNZxJointOriginSketchObject&>(other).m_jointOrigin;
}
