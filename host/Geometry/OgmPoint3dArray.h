#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/Geometry/OgmPoint3d.h"

/// A list of points that doubles its room while it is small and grows by a fixed step once it is large.
class OgmPoint3dArray {
 public:
  explicit OgmPoint3dArray(std::int32_t physicalLength = 0, std::int32_t growLength = 8);

  /// The number of points in use, and the number there is room for.
  std::int32_t length() const { return static_cast<std::int32_t>(m_points.size()); }
  std::int32_t physicalLength() const { return static_cast<std::int32_t>(m_points.capacity()); }
  std::int32_t growLength() const { return m_growLength; }

  /// `index` is from 0 to `length()`.
  void insertAt(std::int32_t index, OgmPoint3d point);
  void append(const OgmPoint3d& point) { insertAt(length(), point); }

  OgmPoint3d& operator[](std::int32_t index) { return m_points[index]; }
  const OgmPoint3d& operator[](std::int32_t index) const { return m_points[index]; }
  auto begin() const { return m_points.begin(); }
  auto end() const { return m_points.end(); }

 private:
  std::vector<OgmPoint3d> m_points;
  std::int32_t m_growLength;
};

/// An array of `count` points at the origin.
OgmPoint3dArray NewOgmPoint3dArray(std::int32_t count);
