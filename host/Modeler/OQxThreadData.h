#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/Geometry/OgmPoint3d.h"
#include "host/Modeler/oqxAttributes.h"

/// A thread on a cylindrical or conical face, in the coordinates of its body.
struct OQxThreadData {
  /// Where the thread starts, where its given length ends, and where the face ends.
  enum EPoint : size_t { kStart = 0, kLengthEnd = 1, kFaceEnd = 2 };

  std::array<OgmPoint3d, 3> points;
  bool fullLength = false;  ///< It runs to the end of the face.
  bool rightHanded = true;
  std::u16string designation;  ///< Such as "M8x1.25".
  std::u16string threadClass;
  ZOB_FIELDS(points, fullLength, rightHanded, designation, threadClass);

  const OgmPoint3d& GetPoint(EPoint index) const { return points[index]; }
  const OgmPoint3d& GetEndPoint() const { return GetPoint(fullLength ? kFaceEnd : kLengthEnd); }
  /// A thread without a designation describes nothing.
  bool IsEmpty() const { return designation.empty(); }
};

namespace OQxAttributes {
/// On a face: the threads cut or formed on it, in the order they were made.
inline constexpr OQxAttribute<std::vector<OQxThreadData>> kThreads{u"Threads"};
}  // namespace OQxAttributes
