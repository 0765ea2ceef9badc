#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/Geometry/OgmPoint3d.h"
#include "host/Graphics/HWxColor.h"

/// The symbols of the default marker style.
namespace GJxMarkerStyle {
enum EMarkerStyle : int32_t {
  kDefault = -1,
  kDot = 0,
  kLargeDot = 1,
  kCross = 2,
  kPlus = 3,
  kSquare = 4,
  kDiamond = 5,
  kSmallDot = 6,
  kCircle = 7,
  kFilledSquare = 8,
  kRingedDot = 9,
  kMidpoint = 19,
};
}

struct HWxTexCoord2 {
  float u = 0;
  float v = 0;

  friend bool operator==(const HWxTexCoord2&, const HWxTexCoord2&) = default;
};

/// What a draw target is asked to draw, in the coordinates of its modelling matrix. It owns nothing.
struct HWxPrimitive {
  enum EKind { kMarkers, kLines, kLineStrip, kTriangles, kTriangleFan, kText };

  EKind kind = kLines;
  std::span<const OgmPoint3d> points;
  /// Positions in `points`, in the order of drawing. None: all points in their own order.
  std::span<const uint32_t> indices;
  /// One for each point. Without them a triangle is flat.
  std::span<const OgmVector3d> normals;
  /// One for each point or one for all, in place of the current colour.
  std::span<const HWxColor> colors;
  std::span<const HWxTexCoord2> texCoords;
  int32_t markerSymbol = GJxMarkerStyle::kDefault;
  /// The scale of a marker, or the height of a text in model units.
  float size = 1;
  /// Its base line runs from the first point to the second.
  std::u16string_view text;
  /// Whether the picture of a marker style is drawn in the current colour, through its own alpha.
  bool colorable = false;

  size_t VertexCount() const { return indices.empty() ? points.size() : indices.size(); }
  /// The position in `points` of the `vertex`th vertex drawn.
  size_t PointIndex(size_t vertex) const { return indices.empty() ? vertex : indices[vertex]; }

  /// Calls `visit` with the point indices of each line segment, if this has any.
  void ForEachSegment(auto&& visit) const {
    if (kind != kLines && kind != kLineStrip) return;
    for (size_t i = 1; i < VertexCount(); i += kind == kLines ? 2 : 1) visit(PointIndex(i - 1), PointIndex(i));
  }
  /// Calls `visit` with the point indices of each triangle, if this has any.
  void ForEachTriangle(auto&& visit) const {
    if (kind != kTriangles && kind != kTriangleFan) return;
    const bool isFan = kind == kTriangleFan;
    for (size_t i = 2; i < VertexCount(); i += isFan ? 1 : 3) {
      visit(PointIndex(isFan ? 0 : i - 2), PointIndex(i - 1), PointIndex(i));
    }
  }
};
