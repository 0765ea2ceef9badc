/*
 * Streams the body id and the representation after the base class's data, and tells selections
 * apart by body id on top of the base comparison. Quick-selection translation is one process-wide
 * flag, off at first, which callers set through the returned reference.
 */
#include "host/Kernel/Selection/OQxNZxCachedObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& cachedObjectClass = CRuntimeClass::Of<OQxNZxCachedObject>();

}  // namespace

void OQxNZxCachedObject::Exchange(ZObStream& stream) {
  OQxNZxObject::Exchange(stream);
  stream.Values(m_bodyId, m_rep);
}

bool OQxNZxCachedObject::HasSameDetails(const NZxObject& other) const {
  return OQxNZxObject::HasSameDetails(other) && m_bodyId == static_cast<const OQxNZxCachedObject&>(other).m_bodyId;
}

bool& NZxQuickSelectionSupport::TranslateQuickSelections() {
  static bool translate = false;
  return translate;
}
