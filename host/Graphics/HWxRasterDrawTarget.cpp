/*
 * Turns primitives into pixels. Draw projects the points once, then fills triangles, strokes
 * segments or stamps markers according to the kind; text first becomes small rectangles that are
 * drawn as faces. Whatever the shape, its pixels end in Plot, which alone applies slicing, the
 * depth test and blending, and writes colour, depth and identifier. The three buffers share one
 * size and one row-by-row index taken from the image, so Clear replaces them together. Each
 * drawing loop takes its limits from PixelRange, which keeps Plot inside the buffers.
 */
#include "host/Graphics/HWxRasterDrawTarget.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <stb/stb_easy_font.h>

#include "host/Graphics/GJxMarkerStyleManager.h"
#include "host/Graphics/GJxTextureStyleManager.h"

namespace {

/// The depth that one step of priority is worth.
constexpr double kDepthStep = 2e-5;
/// The light on a face seen edge on.
constexpr double kAmbientShare = 0.35;
constexpr double kMarkerRadius = 4;
constexpr double kLargestMarkerRadius = 64;

/// Twice the area of a triangle; positive when it runs anticlockwise on the screen.
double SignedArea(const HWxDevicePoint& a, const HWxDevicePoint& b, double x, double y) {
  // Device y runs downwards, hence the order of the terms: (0, 0), (10, 0), (0, -10) turns
  // anticlockwise to the eye and gives 100.
  return (b.y - a.y) * (x - a.x) - (b.x - a.x) * (y - a.y);
}

/// The pixels of a row or column of `count` that lie between the least and the greatest of `coordinates`.
std::pair<int, int> PixelRange(std::initializer_list<double> coordinates, int count) {
  // The second number is one past the last pixel: 2.3 and 5.7 give {2, 6}, so pixels 2 to 5.
  // Clamping before the cast keeps far-off coordinates within an int, and a span wholly outside
  // comes out empty.
  const auto [low, high] = std::minmax(coordinates);
  return {static_cast<int>(std::clamp<double>(low, 0, count)),
          static_cast<int>(std::clamp<double>(high + 1, 0, count))};
}

/// The share of its colour that a face keeps in the light from the eye.
double LightOn(const OgmVector3d& viewNormal) {
  const double length = viewNormal.length();
  // The absolute value lights both sides of a face alike, and a normal without length counts as
  // facing the eye. A face turned away by 60 degrees keeps 0.35 + 0.65 * 0.5 = 0.675.
  const double facing = length > 0 ? std::abs(viewNormal.z) / length : 1;
  return kAmbientShare + (1 - kAmbientShare) * facing;
}

/// The pixel nearest to a place of the image, which repeats itself; v runs up from its bottom row.
HWxColor Sample(const HWxImage& image, double u, double v) {
  const auto pixel = [](double t, int count) {
    // Subtracting the floor wraps negative places too: -0.25 on 4 pixels becomes 0.75 and picks
    // pixel 3. For a tiny negative t the difference rounds to 1, which the clamp brings back to
    // the last pixel.
    return std::clamp(static_cast<int>(std::floor((t - std::floor(t)) * count)), 0, count - 1);
  };
  return image.At(pixel(u, image.Width()), image.Height() - 1 - pixel(v, image.Height()));
}

/// Whether a symbol covers the place (x, y), where its radius is 1 and a pixel is `pixel`.
bool MarkerCovers(int32_t symbol, double x, double y, double pixel) {
  const double radius = std::hypot(x, y), square = std::max(std::abs(x), std::abs(y));
  const bool onRing = std::abs(radius - 1) < 0.6 * pixel;
  switch (symbol) {
    case GJxMarkerStyle::kLargeDot:
      return radius <= 1;
    case GJxMarkerStyle::kCross:
      return std::abs(std::abs(x) - std::abs(y)) < pixel / 2;
    case GJxMarkerStyle::kPlus:
      // Exact comparison works because StampMarker measures from a whole pixel, so the middle row
      // and column give exactly 0.
      return x == 0 || y == 0;
    case GJxMarkerStyle::kSquare:
      return square > 1 - pixel / 2;
    case GJxMarkerStyle::kDiamond:
      return std::abs(x) + std::abs(y) <= 1;
    case GJxMarkerStyle::kCircle:
      return onRing;
    case GJxMarkerStyle::kFilledSquare:
      // StampMarker asks only about places within the square around the centre, so there is
      // nothing left to exclude.
      return true;
    case GJxMarkerStyle::kRingedDot:
      return onRing || radius <= 0.5;
    default:
      return radius <= 0.6;
  }
}

bool PassesDepthTest(HWxDrawState::EDepthFunction function, float depth, float stored) {
  switch (function) {
    case HWxDrawState::kDepthLess:
      return depth < stored;
    case HWxDrawState::kDepthEqual:
      return depth == stored;
    case HWxDrawState::kDepthLessOrEqual:
      return depth <= stored;
    default:
      return true;
  }
}

}  // namespace

HWxRasterDrawTarget::HWxRasterDrawTarget(int width, int height, const HWxColor& background) : m_background(background) {
  // The viewport has to be set first, as Clear takes the size of the buffers from it.
  SetViewport({width, height});
  Clear();
}

void HWxRasterDrawTarget::Clear() {
  const auto [width, height] = GetViewport();
  m_image = HWxImage(width, height, m_background);
  // Index(0, height) is the first index past the last row, and so the number of pixels. It reads
  // the width of the image, which must therefore be replaced before the other two buffers are
  // sized.
  m_depths.assign(Index(0, height), 1);
  m_ids.assign(Index(0, height), 0);
}

void HWxRasterDrawTarget::Scan(HWxIDScanMgr& manager) const {
  // Runs row by row from the top and reports each pixel, so an identifier comes as often as it has
  // pixels, and untouched ones come as 0.
  for (const uint32_t id : m_ids) manager.OnScanID(id);
}

void HWxRasterDrawTarget::Draw(const HWxPrimitive& primitive) {
  if (primitive.kind == HWxPrimitive::kText) return DrawLetters(primitive);
  const Vertices vertices = Project(primitive);
  DrawFaces(primitive, vertices);
  // Shared by all segments of the primitive, so that the dashes run on across the corners of a
  // strip instead of starting afresh at each point.
  double travelled = 0;
  primitive.ForEachSegment([&](size_t a, size_t b) {
    if (vertices[a] && vertices[b]) StrokeSegment(*vertices[a], *vertices[b], travelled);
  });
  if (primitive.kind != HWxPrimitive::kMarkers) return;
  for (size_t i = 0; i < primitive.VertexCount(); ++i) {
    // The vertices are stored by point and not by order of drawing, so an index has to be resolved
    // before the lookup.
    if (const auto& vertex = vertices[primitive.PointIndex(i)]) {
      StampMarker(*vertex, primitive);
    }
  }
}

HWxRasterDrawTarget::Vertices HWxRasterDrawTarget::Project(const HWxPrimitive& primitive) const {
  const HWxWorldCamera& camera = GetDirectCamera();
  const OgmMatrix3d toView = camera.GetViewingMatrix() * GetModelingMatrix();
  Vertices vertices(primitive.points.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const OgmPoint3d inView = toView * primitive.points[i];
    // The eye looks along negative z, so z >= 0 is at or behind it, where the perspective division
    // has no useful result. The entry stays null.
    if (camera.IsPerspective() && inView.z >= 0) continue;
    const OgmPoint3d at = camera.Project(inView);
    // One test of the sum finds a NaN or an infinity in any of the three.
    if (!std::isfinite(at.x + at.y + at.z)) continue;
    const auto& colors = primitive.colors;
    // Maps -1..1 to the pixels of the image and turns y over, since row 0 is the top: on an image
    // 200 wide, x = 0.5 lands at 150. A single colour serves all points through the clamped index.
    vertices[i] = {{(1 + at.x) * m_image.Width() / 2, (1 - at.y) * m_image.Height() / 2, at.z},
                   colors.empty() ? GetColor() : colors[std::min(i, colors.size() - 1)],
                   i < primitive.texCoords.size() ? primitive.texCoords[i] : HWxTexCoord2()};
  }
  return vertices;
}

void HWxRasterDrawTarget::DrawFaces(const HWxPrimitive& primitive, const Vertices& vertices) {
  const OgmMatrix3d toView = GetDirectCamera().GetViewingMatrix() * GetModelingMatrix();
  // A mirroring matrix reverses the turn of each triangle on the screen; without this, fronts and
  // backs would change places under it.
  const bool isMirrored = toView.det() < 0;
  const auto& points = primitive.points;
  const HWxImage* const texture = TextureOf(primitive);
  primitive.ForEachTriangle([&](size_t a, size_t b, size_t c) {
    if (!vertices[a] || !vertices[b] || !vertices[c]) return;
    const double area = SignedArea(vertices[a]->at, vertices[b]->at, vertices[c]->at.x, vertices[c]->at.y);
    const ECullFace side = (area > 0) != isMirrored ? kCullFront : kCullBack;
    if (State().cullFace == side) {
      // The back of a solid is seen only through a cut, and so fills just the place of the cap.
      const auto& cap = State().slicing.capColor;
      // The cap's vertices keep the default light of 1, so the cut shows in one even colour,
      // without shading or texture.
      if (cap && side == kCullBack)
        FillTriangle({vertices[a]->at, *cap}, {vertices[b]->at, *cap}, {vertices[c]->at, *cap});
      return;
    }
    const OgmVector3d flat = (points[b] - points[a]).crossProduct(points[c] - points[a]);
    const auto shaded = [&](size_t i) {
      Vertex vertex = *vertices[i];
      // The normal of the triangle itself stands in wherever the primitive supplies none for this
      // point.
      const OgmVector3d& normal = i < primitive.normals.size() ? primitive.normals[i] : flat;
      if (State().lighting) vertex.light = LightOn(toView * normal);
      return vertex;
    };
    FillTriangle(shaded(a), shaded(b), shaded(c), texture);
  });
}

void HWxRasterDrawTarget::DrawLetters(const HWxPrimitive& primitive) {
  // The font is made of rectangles on a grid, with y downwards from the top of the capitals.
  struct FontCorner {
    float x, y, z;
    uint32_t color;
  };
  constexpr double kCapitalHeight = 7;
  constexpr size_t kMostCornersPerLetter = 80;
  std::string ascii;
  // The font knows printable ASCII only; each other UTF-16 unit becomes a question mark, so a
  // character made of two units shows as two.
  for (const char16_t unit : primitive.text) ascii += unit >= u' ' && unit <= u'~' ? static_cast<char>(unit) : '?';
  std::vector<FontCorner> corners(ascii.size() * kMostCornersPerLetter);
  const int count =
      stb_easy_font_print(0, 0, ascii.data(), nullptr, corners.data(), corners.size() * sizeof corners[0]);

  // One font unit along the base line, so the text is stretched or squeezed to fill the way from
  // the first point to the second. The primitive must bring both points.
  const OgmVector3d along = (primitive.points[1] - primitive.points[0]) / stb_easy_font_width(ascii.data());
  const OgmVector3d up = OgmVector3d::kZAxis.crossProduct(along).normal() * (primitive.size / kCapitalHeight);
  const HWxStateScope scope(*this);
  // Letters take the plain colour and can be seen from either side, whichever way the rectangles
  // turn.
  EnableLighting(false);
  SetFaceCulling(kCullNone);
  const FontCorner* corner = corners.data();
  for (int i = 0; i < count; ++i) {
    std::array<OgmPoint3d, 4> rectangle;
    for (OgmPoint3d& point : rectangle) {
      // The font's y is turned over to count up from the base line. For a text of size 14 a unit
      // is worth 2, so y = 0 lies 14 above the line and y = 7 on it.
      point = primitive.points[0] + along * corner->x + up * (kCapitalHeight - corner->y);
      ++corner;
    }
    DrawTriFan(rectangle);
  }
}

const HWxImage* HWxRasterDrawTarget::TextureOf(const HWxPrimitive& primitive) const {
  // Without a texture, here or because the style has none, the face is filled with its vertex
  // colours alone.
  if (primitive.texCoords.empty() || State().textureStyle <= 0) return nullptr;
  const auto* const style = GJxTextureStyleManager::Get().GetStyle(State().textureStyle);
  return style ? style->GetTexture(State().textureImage) : nullptr;
}

void HWxRasterDrawTarget::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const HWxImage* texture) {
  const double area = SignedArea(a.at, b.at, c.at.x, c.at.y);
  // A triangle seen edge on covers no pixel, and its area is the divisor of the weights below.
  if (area == 0) return;
  const auto weightsAt = [&](double x, double y) {
    // Each weight is 1 at its own corner and 0 on the opposite side. Dividing by the signed area
    // makes all three positive inside, whichever way the triangle turns.
    return std::array{SignedArea(b.at, c.at, x, y) / area, SignedArea(c.at, a.at, x, y) / area,
                      SignedArea(a.at, b.at, x, y) / area};
  };
  const auto depthOf = [&](const std::array<double, 3>& w) { return w[0] * a.at.z + w[1] * b.at.z + w[2] * c.at.z; };
  // The change of depth over one pixel to the side or down, whichever is greater. With a slope of
  // 0.001, a slope factor of 1 and 2 steps, the offset is 0.001 + 0.00004 = 0.00104.
  const double slope = std::max(std::abs(depthOf(weightsAt(a.at.x + 1, a.at.y)) - a.at.z),
                                std::abs(depthOf(weightsAt(a.at.x, a.at.y + 1)) - a.at.z));
  const double offset = slope * State().depthOffsetSlope + kDepthStep * State().depthOffsetSteps;

  // Pixels are sampled a hair off their centres, so that none lies on an edge and is blended by both its triangles.
  constexpr double kSampleX = 0.500013, kSampleY = 0.500007;
  const auto [left, right] = PixelRange({a.at.x, b.at.x, c.at.x}, m_image.Width());
  const auto [top, bottom] = PixelRange({a.at.y, b.at.y, c.at.y}, m_image.Height());
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto w = weightsAt(x + kSampleX, y + kSampleY);
      if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
      const auto mix = [&](auto part) { return w[0] * part(a) + w[1] * part(b) + w[2] * part(c); };
      const auto component = [&](float HWxColor::*part) {
        return static_cast<float>(mix([part](const Vertex& vertex) { return vertex.color.*part; }));
      };
      HWxColor color{component(&HWxColor::red), component(&HWxColor::green), component(&HWxColor::blue), a.color.alpha};
      if (texture) {
        const HWxColor texel = Sample(*texture, mix([](const Vertex& vertex) { return vertex.uv.u; }),
                                      mix([](const Vertex& vertex) { return vertex.uv.v; }));
        // Left out before Plot, so that a clear place writes neither depth nor identifier, even
        // while transparency is off and Plot takes all colours as opaque.
        if (texel.alpha == 0) continue;
        // The texture replaces the vertex colour but not its alpha: two halves multiply to a
        // quarter.
        color = texel.WithAlpha(texel.alpha * color.alpha);
      }
      const auto light = static_cast<float>(mix([](const Vertex& vertex) { return vertex.light; }));
      Plot(x, y, depthOf(w) + offset, HWxUtil::Blend(color, {}, light));
    }
  }
}

void HWxRasterDrawTarget::StrokeSegment(const Vertex& a, const Vertex& b, double& travelled) {
  const OgmVector3d way = b.at - a.at;
  // Stepping along the longer axis gives each step one place across it, so that even a thin line
  // has no gaps.
  const bool isSteep = std::abs(way.y) > std::abs(way.x);
  const int along = isSteep ? 1 : 0, across = 1 - along;
  const int width = std::max(1, static_cast<int>(std::lround(GetLineStyle().GetWidth())));
  const int size[] = {m_image.Width(), m_image.Height()};
  const auto [first, last] = PixelRange({a.at[along], b.at[along]}, size[along]);
  for (int step = first; step < last; ++step) {
    // The first and last pixel centres may lie beyond the ends of the segment; the clamp holds
    // them to its end points. A segment without length takes its start.
    const double share = way[along] == 0 ? 0 : std::clamp((step + 0.5 - a.at[along]) / way[along], 0.0, 1.0);
    if (!GetLineStyle().IsDrawnAt(travelled + share * std::abs(way[along]))) continue;
    const HWxDevicePoint at = a.at + way * share;
    // For a width of 3 around 7.4 the edge is 6, and pixels 6, 7 and 8 are drawn. PixelRange
    // includes the last one, hence the width less 1 below.
    const double edge = std::floor(at[across]) - width / 2;
    const auto [low, high] = PixelRange({edge, edge + width - 1}, size[across]);
    const HWxColor color = HWxUtil::Blend(b.color, a.color, static_cast<float>(share));
    for (int side = low; side < high; ++side) Plot(isSteep ? side : step, isSteep ? step : side, at.z, color);
  }
  // Counts steps on the longer axis, matching the dash test above: a segment of 30 by 40 adds 40.
  // The whole segment counts, including parts off the image, so that dashes stay in place when it
  // is cut by the border.
  travelled += std::abs(way[along]);
}

void HWxRasterDrawTarget::StampMarker(const Vertex& center, const HWxPrimitive& primitive) {
  const int32_t symbol = primitive.markerSymbol;
  const float scale = primitive.size;
  // A picture from the style in force has precedence. If the style or its picture for this symbol
  // is absent, the built-in shapes below are used.
  if (const auto* const style = GJxMarkerStyleManager::Get().GetStyle(GetMarkerStyle())) {
    if (const HWxImage* const picture = style->GetMarker(symbol)) {
      return StampPicture(center, *picture, scale, primitive.colorable);
    }
  }
  // The default symbol is a bare point, whose scale is its width in pixels.
  const bool isBare = symbol == GJxMarkerStyle::kDefault;
  // A symbol of scale 1 has radius 4 and spans 9 pixels, the centre included. The limit of 64
  // bounds the work for huge scales.
  const double radius = std::round(std::clamp(isBare ? scale / 2 : kMarkerRadius * scale, 1.0, kLargestMarkerRadius));
  const double centerX = std::floor(center.at.x), centerY = std::floor(center.at.y);
  const auto [left, right] = PixelRange({centerX - radius, centerX + radius}, m_image.Width());
  const auto [top, bottom] = PixelRange({centerY - radius, centerY + radius}, m_image.Height());
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (isBare || MarkerCovers(symbol, (x - centerX) / radius, (y - centerY) / radius, 1 / radius)) {
        Plot(x, y, center.at.z, center.color);
      }
    }
  }
}

void HWxRasterDrawTarget::StampPicture(const Vertex& center, const HWxImage& picture, float scale, bool colorable) {
  // The lower limit also keeps the divisions by `size` below away from zero.
  const double size = std::clamp<double>(scale, 1 / 64.0, 64);
  const double left = std::floor(center.at.x - picture.Width() * size / 2);
  const double top = std::floor(center.at.y - picture.Height() * size / 2);
  const auto [first, last] = PixelRange({left, left + picture.Width() * size - 1}, m_image.Width());
  const auto [high, low] = PixelRange({top, top + picture.Height() * size - 1}, m_image.Height());
  for (int y = high; y < low; ++y) {
    for (int x = first; x < last; ++x) {
      const int column = std::min(static_cast<int>((x - left) / size), picture.Width() - 1);
      const int row = std::min(static_cast<int>((y - top) / size), picture.Height() - 1);
      const HWxColor color = picture.At(column, row);
      // Clear pixels must not reach Plot, which would draw them opaque while transparency is off.
      if (color.alpha > 0)
        Plot(x, y, center.at.z, colorable ? center.color.WithAlpha(center.color.alpha * color.alpha) : color);
    }
  }
}

void HWxRasterDrawTarget::Plot(int x, int y, double depth, const HWxColor& color) {
  const HWxDrawState& state = State();
  // Slicing is decided for each pixel, at its centre and with the depth before clamping, so a cut
  // runs through the middle of a triangle. It comes first, so that removed pixels leave all
  // buffers untouched.
  if (state.slicing.planeCount > 0 && state.slicing.Removes(DeviceToWorld({x + 0.5, y + 0.5, depth}))) return;
  // Priority is taken off after the clamp and so also separates things pressed against the far
  // limit. In the range 0 to 1, depth 0.5 with priority 10 is stored as 0.5 - 0.0002 = 0.4998,
  // nearer to the eye.
  const auto [front, back] = state.depthRange;
  // What lies beyond the camera's depth limits is pressed against them, not cut off.
  const auto stored =
      static_cast<float>(front + (back - front) * (std::clamp(depth, 0.0, 1.0) - kDepthStep * state.depthPriority));
  const size_t index = Index(x, y);
  if (state.depthTest && !PassesDepthTest(state.depthFunction, stored, m_depths[index])) return;

  const float alpha = state.transparency ? color.alpha * state.alphaFactor : 1;
  // Returns before the identifier and the depth are written, so what shows through keeps its own
  // and can still be found by IDAt.
  if (alpha < 1) return m_image.Set(x, y, HWxUtil::Blend(color, m_image.At(x, y), alpha).WithAlpha(1));
  m_image.Set(x, y, color.WithAlpha(1));
  m_ids[index] = state.id;
  if (state.depthModify) m_depths[index] = stored;
}
