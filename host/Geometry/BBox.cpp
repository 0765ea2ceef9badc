#include "host/Geometry/BBox.h"

#include <ostream>
#include <utility>

#include "host/Geometry/OgmMatrix3d.h"

std::array<OgmPoint3d, 8> BBox::Corners() const {
  return {{{min.x, min.y, min.z},
           {min.x, min.y, max.z},
           {min.x, max.y, max.z},
           {min.x, max.y, min.z},
           {max.x, max.y, min.z},
           {max.x, max.y, max.z},
           {max.x, min.y, max.z},
           {max.x, min.y, min.z}}};
}

bool BBox::Intersects(const BBox& other, double margin) const {
  if (IsEmpty() || other.IsEmpty()) return false;
  for (int axis = 0; axis < 3; ++axis) {
    if (other.min[axis] > max[axis] + margin || other.max[axis] < min[axis] - margin) return false;
  }
  return true;
}

BBox BBox::Transformed(const OgmMatrix3d& matrix) const {
  if (IsEmpty()) return *this;
  BBox result;
  for (const OgmPoint3d& corner : Corners()) result.Extend(matrix * corner);
  return result;
}

BBox BBox::Inflated(double margin) const {
  const OgmVector3d growth(margin, margin, margin);
  return IsEmpty() ? *this : BBox(min - growth, max + growth);
}

void BBox::Extend(const BBox& other) {
  if (other.IsEmpty()) return;
  if (IsEmpty()) {
    *this = other;
    return;
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (other.min[axis] < min[axis]) min[axis] = other.min[axis];
    if (other.max[axis] > max[axis]) max[axis] = other.max[axis];
  }
}

void BBox::Normalize() {
  for (int axis = 0; axis < 3; ++axis) {
    if (min[axis] > max[axis]) std::swap(min[axis], max[axis]);
  }
}

std::ostream& operator<<(std::ostream& out, const BBox& box) {
  return box.IsEmpty() ? out << "[empty]" : out << '[' << box.min << " to " << box.max << ']';
}
