/*
 * Streams and compares mesh picks by what the fit starts from, not by the fitted entity.
 */
#include "host/Kernel/Selection/WNxMeshNZxObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& meshObjectClass = CRuntimeClass::Of<WNxMeshNZxObject>();

}  // namespace

WNxMeshNZxObject::WNxMeshNZxObject(const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> seeds,
                                   const OgmPoint3d& point, double tolerance, NZx::ObjectTypeEnum type)
    : WNxNZxObject(body, type), m_seeds(std::move(seeds)), m_point(point), m_tolerance(tolerance) {}

void WNxMeshNZxObject::Exchange(ZObStream& stream) {
  WNxNZxObject::Exchange(stream);
  stream.Values(m_seeds, m_point, m_tolerance);
}

bool WNxMeshNZxObject::HasSameDetails(const NZxObject& other) const {
  // The cast makes a selection of another class unequal instead of reading fields that it lacks.
  const auto* const mesh = dynamic_cast<const WNxMeshNZxObject*>(&other);
  // Seeds are compared in order, so {3, 5} and {5, 3} differ, and the tolerance must be exactly
  // equal.
  return mesh && WNxNZxObject::HasSameDetails(other) && m_seeds == mesh->m_seeds && m_point == mesh->m_point &&
         m_tolerance == mesh->m_tolerance;
}
