/*
 * Streams and compares a joint origin as its underlay geometry followed by its own points; the
 * base class goes first in Exchange, and that order is the layout of the stored data.
 */
#include "host/Kernel/Underlays/WNxNZxJointOriginPlwnObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& jointOriginUnderlayClass = CRuntimeClass::Of<WNxNZxJointOriginPlwnObject>();

}  // namespace

void WNxNZxJointOriginPlwnObject::Exchange(ZObStream& stream) {
  WNxNZxPlwnUnderlayGeomObject::Exchange(stream);
  stream.Values(m_jointOrigin);
}

bool WNxNZxJointOriginPlwnObject::HasSameDetails(const NZxObject& other) const {
  const auto* const origin = dynamic_cast<const WNxNZxJointOriginPlwnObject*>(&other);
  return origin && WNxNZxPlwnUnderlayGeomObject::HasSameDetails(other) && m_jointOrigin == origin->m_jointOrigin;
}
