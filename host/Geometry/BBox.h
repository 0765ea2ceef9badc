#pragma once

#include <array>
#include <limits>

#include "host/Geometry/OgmPoint3d.h"

/// An axis-aligned box. It is empty when `min.x > max.x`, whatever the other axes say; the default box is empty.
struct BBox {
  static constexpr double kHuge = std::numeric_limits<double>::max();

  OgmPoint3d min{kHuge, kHuge, kHuge};
  OgmPoint3d max{-kHuge, -kHuge, -kHuge};

  constexpr BBox() = default;
  /// Takes the corners as they come; `Normalize` puts them in order.
  constexpr BBox(const OgmPoint3d& min, const OgmPoint3d& max) : min(min), max(max) {}
  constexpr explicit BBox(const OgmPoint3d& point) : min(point), max(point) {}
  /// The least box around some points.
  static BBox Around(const auto& points) {
    BBox box;
    for (const OgmPoint3d& point : points) box.Extend(point);
    return box;
  }
  constexpr bool operator==(const BBox&) const = default;

  constexpr bool IsEmpty() const { return min.x > max.x; }
  /// The origin for an empty box.
  constexpr OgmPoint3d Center() const { return IsEmpty() ? OgmPoint3d() : MidPoint(min, max); }
  /// From the minimum corner to the maximum; zero for an empty box.
  constexpr OgmVector3d Diagonal() const { return IsEmpty() ? OgmVector3d() : max - min; }
  constexpr double DiagonalLengthSquared() const { return Diagonal().lengthSqrd(); }
  std::array<OgmPoint3d, 8> Corners() const;
  bool Contains(const OgmPoint3d& point, double margin = 0) const { return Intersects(BBox(point), margin); }
  bool Intersects(const BBox& other, double margin = 0) const;

  /// The box of the transformed corners.
  BBox Transformed(const OgmMatrix3d& matrix) const;
  /// Larger by `margin` on every side; an empty box stays empty.
  BBox Inflated(double margin) const;

  void Extend(const BBox& other);
  void Extend(const OgmPoint3d& point) { Extend(BBox(point)); }
  /// Puts each axis in order, which turns an empty box into all of space.
  void Normalize();
};

std::ostream& operator<<(std::ostream& out, const BBox& box);
void ZObExchange(ZObStream& stream, BBox& box);
