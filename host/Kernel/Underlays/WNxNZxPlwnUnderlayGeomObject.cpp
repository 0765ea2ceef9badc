/*
 * Adds path, index and subtype to what the base class streams and compares.
 */
#include "host/Kernel/Underlays/WNxNZxPlwnUnderlayGeomObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& underlayGeometryClass = CRuntimeClass::Of<WNxNZxPlwnUnderlayGeomObject>();

}  // namespace

void WNxNZxPlwnUnderlayGeomObject::Exchange(ZObStream& stream) {
  WNxNZxObject::Exchange(stream);
  stream.Values(m_path, m_index, m_subType);
}

bool WNxNZxPlwnUnderlayGeomObject::HasSameDetails(const NZxObject& other) const {
  // Gives null for an object of another class, which then counts as different before its members
  // are read.
  const auto* const geometry = dynamic_cast<const WNxNZxPlwnUnderlayGeomObject*>(&other);
  return geometry && WNxNZxObject::HasSameDetails(other) && m_path == geometry->m_path &&
         m_index == geometry->m_index && m_subType == geometry->m_subType;
}
