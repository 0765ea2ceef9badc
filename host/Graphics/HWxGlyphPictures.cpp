// The pictures of the host's user interface that sketches show: the glyphs of constraints, each in a normal and a
// highlighted form, and the markers of the degrees of freedom. They are drawn here, once, into the resource module of
// facility 75, as the PNG files that a resource compiler would have put there.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "host/Graphics/HWxImage.h"
#include "host/Utility/HBxResourceModule.h"

namespace {

constexpr int kSide = 32;
constexpr int32_t kFacility = 75;
constexpr double kStroke = 0.055;

/// A shape in the unit square, y upwards: the distance of a point from it, negative inside.
using Shape = std::function<double(double x, double y)>;

Shape Segment(double x0, double y0, double x1, double y1, double width = kStroke) {
  return [=](double x, double y) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double along = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - x0 - along * dx, y - y0 - along * dy) - width;
  };
}

Shape Ring(double cx, double cy, double radius, double width = kStroke) {
  return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - radius) - width; };
}

Shape Disc(double cx, double cy, double radius) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - radius; };
}

/// Part of a ring, from angle `from` to `to` (radians, counter-clockwise).
Shape Arc(double cx, double cy, double radius, double from, double to, double width = kStroke) {
  return [=](double x, double y) {
    double angle = std::atan2(y - cy, x - cx);
    while (angle < from) angle += 2 * std::numbers::pi;
    if (angle > to) {
      const auto end = [&](double at) { return std::hypot(x - cx - radius * std::cos(at), y - cy - radius * std::sin(at)); };
      return std::min(end(from), end(to)) - width;
    }
    return std::abs(std::hypot(x - cx, y - cy) - radius) - width;
  };
}

Shape Rectangle(double x0, double y0, double x1, double y1) {
  return [=](double x, double y) { return std::max({x0 - x, x - x1, y0 - y, y - y1}); };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](double x, double y) {
    double nearest = 1e9;
    for (const Shape& shape : shapes) nearest = std::min(nearest, shape(x, y));
    return nearest;
  };
}

struct Ink {
  Shape shape;
  HWxColor color;
};

constexpr HWxColor kDark{0.15f, 0.15f, 0.2f, 1};
constexpr HWxColor kRed{0.85f, 0.15f, 0.1f, 1};
constexpr HWxColor kGreen{0.1f, 0.6f, 0.15f, 1};
constexpr HWxColor kBlue{0.15f, 0.3f, 0.9f, 1};

/// A glyph on its tile: light grey when normal, light blue with a blue frame when highlighted.
HWxImage Paint(const std::vector<Ink>& inks, bool highlighted) {
  const HWxColor tile = highlighted ? HWxColor{0.72f, 0.85f, 1, 1} : HWxColor{0.93f, 0.93f, 0.9f, 1};
  const HWxColor frame = highlighted ? kBlue : HWxColor{0.55f, 0.55f, 0.55f, 1};
  HWxImage image(kSide, kSide, tile);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const double x = (column + 0.5) / kSide;
      const double y = 1 - (row + 0.5) / kSide;
      const double edge = std::min({x, y, 1 - x, 1 - y});
      if (edge < (highlighted ? 2.5 : 1.5) / kSide) image.Set(column, row, frame);
      for (const Ink& ink : inks) {
        if (ink.shape(x, y) <= 0) image.Set(column, row, ink.color);
      }
    }
  }
  return image;
}

/// The shape of a constraint's glyph by the identifier of its normal picture.
std::vector<Ink> GlyphOf(int32_t id) {
  switch (id) {
    case 4929:  // coincident: a dot where two strokes meet
      return {{Union({Segment(0.2, 0.5, 0.5, 0.5), Segment(0.5, 0.5, 0.75, 0.8)}), kDark}, {Disc(0.5, 0.5, 0.13), kRed}};
    case 4931:  // collinear: two strokes on one line
      return {{Union({Segment(0.15, 0.25, 0.42, 0.45), Segment(0.58, 0.57, 0.85, 0.77)}), kDark},
              {Segment(0.1, 0.21, 0.9, 0.81, 0.015), kDark}};
    case 4933:  // concentric: two circles about one centre
      return {{Union({Ring(0.5, 0.5, 0.33), Ring(0.5, 0.5, 0.16)}), kDark}, {Disc(0.5, 0.5, 0.05), kDark}};
    case 4935:  // smooth: a curve flowing out of a straight
      return {{Union({Segment(0.12, 0.3, 0.45, 0.3), Arc(0.45, 0.65, 0.35, -std::numbers::pi / 2, 0)}), kDark},
              {Disc(0.45, 0.3, 0.07), kRed}};
    case 4937:  // equal
      return {{Union({Segment(0.22, 0.38, 0.78, 0.38, 0.065), Segment(0.22, 0.62, 0.78, 0.62, 0.065)}), kDark}};
    case 4939:  // fixed: a padlock
      return {{Rectangle(0.25, 0.15, 0.75, 0.55), kDark}, {Arc(0.5, 0.55, 0.17, 0, std::numbers::pi, 0.06), kDark},
              {Disc(0.5, 0.36, 0.06), HWxColor{0.93f, 0.85f, 0.3f, 1}}};
    case 4941:  // horizontal
      return {{Segment(0.15, 0.5, 0.85, 0.5, 0.08), kDark}};
    case 4943:  // parallel
      return {{Union({Segment(0.2, 0.2, 0.55, 0.85), Segment(0.45, 0.15, 0.8, 0.8)}), kDark}};
    case 4945:  // pattern: a grid of copies
      return {{Union({Disc(0.25, 0.25, 0.08), Disc(0.5, 0.25, 0.08), Disc(0.75, 0.25, 0.08), Disc(0.25, 0.5, 0.08),
                      Disc(0.5, 0.5, 0.08), Disc(0.75, 0.5, 0.08), Disc(0.25, 0.75, 0.08), Disc(0.5, 0.75, 0.08),
                      Disc(0.75, 0.75, 0.08)}),
               kDark}};
    case 4947:  // perpendicular
      return {{Union({Segment(0.15, 0.2, 0.85, 0.2, 0.065), Segment(0.5, 0.2, 0.5, 0.85, 0.065)}), kDark}};
    case 4949:  // symmetric: two brackets about a dashed axis
      return {{Union({Segment(0.2, 0.2, 0.2, 0.8), Segment(0.2, 0.2, 0.32, 0.2), Segment(0.2, 0.8, 0.32, 0.8),
                      Segment(0.8, 0.2, 0.8, 0.8), Segment(0.8, 0.2, 0.68, 0.2), Segment(0.8, 0.8, 0.68, 0.8)}),
               kDark},
              {Union({Segment(0.5, 0.12, 0.5, 0.3, 0.03), Segment(0.5, 0.42, 0.5, 0.58, 0.03),
                      Segment(0.5, 0.7, 0.5, 0.88, 0.03)}),
               kRed}};
    case 4951:  // tangent: a line touching a circle
      return {{Ring(0.5, 0.42, 0.27), kDark}, {Segment(0.1, 0.69, 0.9, 0.69, 0.05), kRed}};
    case 4953:  // vertical
      return {{Segment(0.5, 0.15, 0.5, 0.85, 0.08), kDark}};
    case 4955:  // reference: parentheses
      return {{Union({Arc(0.62, 0.5, 0.42, 2.4, 3.88), Arc(0.38, 0.5, 0.42, -0.74, 0.74)}), kDark},
              {Disc(0.5, 0.5, 0.08), kDark}};
    case 4957:  // spare: a cross
      return {{Union({Segment(0.25, 0.25, 0.75, 0.75), Segment(0.25, 0.75, 0.75, 0.25)}), kDark}};
    case 4959:  // coincident in space: a ringed dot
      return {{Ring(0.5, 0.5, 0.3), kDark}, {Disc(0.5, 0.5, 0.13), kRed}};
    case 4961:  // on a surface: a dot on a curved sheet
      return {{Union({Arc(0.5, -0.3, 0.75, 0.6, 2.54), Arc(0.5, -0.55, 0.75, 0.6, 2.54, 0.025)}), kDark},
              {Disc(0.5, 0.45, 0.1), kRed}};
    case 5023:  // on a face: a dot on a slanted face
      return {{Union({Segment(0.1, 0.2, 0.65, 0.2), Segment(0.65, 0.2, 0.9, 0.55), Segment(0.9, 0.55, 0.35, 0.55),
                      Segment(0.35, 0.55, 0.1, 0.2)}),
               kDark},
              {Disc(0.5, 0.38, 0.1), kRed}};
    default:
      break;
  }
  // Parallel to the X, Y and Z axes of the origin, then to its YZ, XZ and XY planes: the parallel strokes beside a tag
  // in the colour of the axis, a stroke for an axis, a square for a plane.
  const int origin = (id - 5011) / 2;
  if (origin >= 0 && origin < 6) {
    const HWxColor color = std::array{kRed, kGreen, kBlue}[origin % 3];
    Shape tag = origin < 3 ? Segment(0.62, 0.78, 0.88, 0.78, 0.06) : Rectangle(0.64, 0.64, 0.88, 0.88);
    return {{Union({Segment(0.15, 0.15, 0.4, 0.7), Segment(0.35, 0.1, 0.6, 0.65)}), kDark}, {tag, color}};
  }
  return {};
}

/// The marker of a freedom to move by the identifier of its picture: turning, sliding one way, sliding any way.
std::vector<Ink> FreedomOf(int32_t id) {
  const auto arrow = [](double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    const double ux = dx / length * 0.16;
    const double uy = dy / length * 0.16;
    return Union({Segment(x0, y0, x1, y1), Segment(x1, y1, x1 - ux - uy, y1 - uy + ux),
                  Segment(x1, y1, x1 - ux + uy, y1 - uy - ux)});
  };
  switch (id) {
    case 18222:
      return {{Union({Arc(0.5, 0.5, 0.32, 0.3, 5.5), arrow(0.72, 0.28, 0.78, 0.36)}), kGreen}};
    case 18223:
      return {{Union({arrow(0.5, 0.5, 0.12, 0.5), arrow(0.5, 0.5, 0.88, 0.5)}), kGreen}};
    case 18224:
      return {{Union({arrow(0.5, 0.5, 0.12, 0.5), arrow(0.5, 0.5, 0.88, 0.5), arrow(0.5, 0.5, 0.5, 0.12),
                      arrow(0.5, 0.5, 0.5, 0.88)}),
               kGreen}};
    default:
      return {};
  }
}

/// A marker keeps only its strokes: the rest is clear.
HWxImage PaintMarker(const std::vector<Ink>& inks) {
  HWxImage image(kSide, kSide, HWxColor{0, 0, 0, 0});
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const double x = (column + 0.5) / kSide;
      const double y = 1 - (row + 0.5) / kSide;
      for (const Ink& ink : inks) {
        if (ink.shape(x, y) <= 0) image.Set(column, row, ink.color);
      }
    }
  }
  return image;
}

const bool registered = [] {
  HBxResourceModule& module = *HBx::GetFacilityHInst(kFacility);
  const auto add = [&](int32_t id) {
    const auto inks = GlyphOf(id);
    module.Add(u"PNG", id, Paint(inks, false).EncodePng());
    module.Add(u"PNG", id + 1, Paint(inks, true).EncodePng());
  };
  for (int32_t id = 4929; id <= 4961; id += 2) add(id);
  for (int32_t id = 5011; id <= 5023; id += 2) add(id);
  for (int32_t id = 18222; id <= 18224; ++id) module.Add(u"BITMAP", id, PaintMarker(FreedomOf(id)).EncodePng());
  return true;
}();

}  // namespace
