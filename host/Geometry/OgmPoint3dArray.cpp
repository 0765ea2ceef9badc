/*
 * Keeps points in a vector but picks the new capacity itself before an insertion into a full
 * array, so growth follows the rule here.
 */
#include "host/Geometry/OgmPoint3dArray.h"

#include <algorithm>

namespace {
constexpr std::int32_t kLargestGrowthBytes = 65536;
constexpr std::int32_t kLargestGrowth = kLargestGrowthBytes / sizeof(OgmPoint3d);
}  // namespace

OgmPoint3dArray::OgmPoint3dArray(std::int32_t physicalLength, std::int32_t growLength) : m_growLength(growLength) {
  m_points.reserve(std::max(physicalLength, 0));
}

// `point` is a copy, so an element of this array may be passed even though reserving can move the
// storage.
void OgmPoint3dArray::insertAt(std::int32_t index, OgmPoint3d point) {
  if (length() >= physicalLength()) {
    // With a growth length of 8, a full array of 3 points asks for room for 11, and one of 100 for
    // 200.
    m_points.reserve(m_points.size() + std::max(m_growLength, std::min(length(), kLargestGrowth)));
  }
  m_points.insert(m_points.begin() + index, point);
}

OgmPoint3dArray NewOgmPoint3dArray(std::int32_t count) {
  OgmPoint3dArray points(count);
  while (points.length() < count) points.append({});
  return points;
}
