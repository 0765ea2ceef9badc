/*
 * Draws the arrows, axes and rotation arcs that show the direction of a selection. The edge, curve
 * and axis glyphs choose a base point and a direction and hand them to the vector glyph, which
 * gives the arrow a fixed length in pixels and builds it from a shaft, a cone-shaped head and, on
 * request, an arc. The vector and axis glyphs each work inside a state scope, so their line styles
 * do not leak to the caller.
 */
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

#include <numbers>

#include "host/Geometry/OgmArc3d.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

using std::numbers::pi;

constexpr double kArrowPixels = 40;
constexpr float kArrowAlpha = 0.4f;
// As shares of the arrow's length.
constexpr double kShaftLength = 0.8;
// The head reaches back past the end of the shaft, so no gap shows: on an arrow of length 40 the
// shaft ends at 32 and the head covers 20 to 40.
constexpr double kHeadHeight = 0.5;
constexpr double kArcRadius = 0.4;
constexpr double kArcBehindTip = 2.0 / 3;
constexpr double kArcHeadHeight = 0.375;
constexpr double kSmallArcHeadHeight = 0.25;

constexpr double kHeadRadiusPerHeight = 0.3;
constexpr int kHeadSides = 8;

// The z axis of the frame runs along the direction and its origin is the given point. The turn
// about that axis is whatever the rotation yields, so x and y are merely perpendicular.
OgmMatrix3d FrameAlong(const OgmPoint3d& origin, const OgmVector3d& direction) {
  return OgmVector3d::kZAxis.rotateTo(direction).setTranslation(origin.asVector());
}

void DrawSegment(HWxDrawTarget& target, const OgmPoint3d& start, const OgmPoint3d& end, const HWxColor& color) {
  target.DrawLineStrip(std::array{start, end}, {&color, 1});
}

void DrawArrow(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& span, const HWxColor& color) {
  DrawSegment(target, base, base + span * kShaftLength, color);
  DrawSelectionArrowhead(target, base + span, span, kHeadHeight * span.length(), color);
}

void DrawRotationArc(HWxDrawTarget& target, const OgmPoint3d& tip, const OgmVector3d& span,
                     const KQxVectorGlyphOptions& options, const HWxColor& color) {
  const double length = span.length();
  const OgmMatrix3d frame = FrameAlong(tip - span * kArcBehindTip, span);
  // Angles count from the frame's y axis, so the arc covers 270 degrees and leaves a gap of 90
  // centred on y. It starts at (-1, 1) and ends at (1, 1), both scaled to the radius.
  const OgmCircArc3d arc(frame.origin(), frame.zAxis(), frame.yAxis(), kArcRadius * length, pi / 4, 7 * pi / 4);
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  // DrawCurve is given no colour, unlike the strips and fans, so a surrogate target has it set
  // beforehand.
  if (dynamic_cast<HWxDrawTargetSurrogate*>(&target)) target.SetColor(color);
  target.DrawCurve(arc);

  // Picks the end of the arc that carries the head. With side 1 that is (1, 1) and the tangent is
  // (-1, 1), pointing on into the gap; with side -1 both are mirrored.
  const double side = options.reverseRotation ? -1 : 1;
  const OgmPoint3d end = frame.origin() + frame * OgmVector3d(side, 1, 0).normal() * arc.radius();
  const OgmVector3d onward = frame * OgmVector3d(-side, 1, 0).normal();
  if (options.smallRotationHead)
    return DrawSelectionArrowhead(target, end, onward, kSmallArcHeadHeight * length, color);
  // The large head has its base at the end of the arc and its apex one height further on, whereas
  // the small one has its apex at the end itself.
  const double height = kArcHeadHeight * length;
  DrawSelectionArrowhead(target, end + onward * height, onward, height, color);
}

}  // namespace

double PixelsToModel(const HWxDrawTarget& target, const OgmPoint3d& point, double pixels) {
  if (!target.GetDirectCamera().IsPerspective()) return target.DeviceToModel(pixels);
  // In perspective the scale varies with depth, so one pixel is measured at this point: if a step
  // of one pixel spans 0.02 units, 40 pixels give 0.8.
  const HWxDevicePoint nextPixel = target.ModelToDevice(point) + OgmVector3d::kXAxis;
  return pixels * point.distanceTo(target.DeviceToModel(nextPixel));
}

void DrawSelectionVectorGlyph(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& direction,
                              const KQxVectorGlyphOptions& options) {
  // A zero vector has no direction to normalise or to build a frame from.
  if (direction.isZeroLength()) return;
  const HWxStateScope state(target);
  target.EnableTransparency(false);
  const HWxColor color = CurrentColorScheme().GetHighlightColor().WithAlpha(kArrowAlpha);
  const double length = PixelsToModel(target, base, kArrowPixels);
  OgmVector3d span = direction.normal() * length;
  const OgmPoint3d tip = base + span;

  if (options.cross) {
    const OgmMatrix3d frame = FrameAlong(base, direction);
    for (const OgmVector3d& axis : {frame.xAxis(), frame.yAxis()}) {
      DrawSegment(target, base + axis * (length / 2), base - axis * (length / 2), color);
    }
  }
  DrawArrow(target, base, span, color);
  if (options.midPlane && options.secondPoint) DrawArrow(target, *options.secondPoint, span.negate(), color);
  if (options.showRotation) DrawRotationArc(target, tip, span, options, color);
}

void DrawSelectionAxisGlyph(HWxDrawTarget& target, const OgmPoint3d& point, const OgmVector3d& direction,
                            const BBox& box, const KQxAxisGlyphOptions& options) {
  const HWxStateScope state(target);
  const OgmLineSeg3d extent = GetAxisExtent(point, direction, box);
  HWxLineStyle style = options.lineStyle;
  style.SetStdPattern(HWxLineStyle::kCenterLine);
  target.SetLineStyle(style);
  DrawSegment(target, extent.startPoint(), extent.endPoint(), CurrentColorScheme().GetHighlightColor());

  // The arrow is drawn with the target's line style, so the centre line pattern has to be replaced
  // first.
  style.SetStdPattern(HWxLineStyle::kSolid);
  target.SetLineStyle(style);
  DrawSelectionVectorGlyph(target, options.flipped ? extent.startPoint() : extent.endPoint(),
                           options.flipped ? -direction : direction,
                           {.showRotation = options.showRotation, .reverseRotation = options.reverseRotation});
}

void DrawSelectionArrowhead(HWxDrawTarget& target, const OgmPoint3d& apex, const OgmVector3d& direction, double height,
                            const HWxColor& color) {
  const OgmMatrix3d frame = FrameAlong(apex, direction);
  std::vector points{apex};
  std::vector normals{frame.zAxis()};
  // Runs one past the last side to close the fan, giving ten points with the apex. The remainder
  // brings the last corner back to angle 0, so it matches the first exactly.
  for (int corner = 0; corner <= kHeadSides; ++corner) {
    const double angle = corner % kHeadSides * 2 * pi / kHeadSides;
    const OgmVector3d outward = frame * OgmVector3d(std::cos(angle), std::sin(angle), 0);
    // For a height of 20 the ring has radius 6 and lies 20 behind the apex.
    points.push_back(apex + (outward * kHeadRadiusPerHeight - frame.zAxis()) * height);
    normals.push_back(outward);
  }
  target.DrawTriFan(points, normals, {&color, 1});
}

void DrawSelectionEdgeGlyph(HWxDrawTarget& target, const OQxEDGE& edge) {
  if (edge) DrawSelectionVectorGlyph(target, oqx::edge_end_position(edge), oqx::edge_start_direction(edge));
}

// A segment gets its arrow at the end point, running onward; an arc gets it at the centre, along
// the normal. Other curves draw nothing.
void DrawSelectionCurveGlyph(HWxDrawTarget& target, const OgmCurve3d& curve, const KQxVectorGlyphOptions& options) {
  if (const auto* const segment = curve.as<OgmLineSeg3d>()) {
    DrawSelectionVectorGlyph(target, segment->endPoint(), segment->span(), options);
  } else if (const auto* const arc = curve.as<OgmArc3d>()) {
    DrawSelectionVectorGlyph(target, arc->center(), arc->normal(), options);
  }
}

OgmLineSeg3d GetAxisExtent(const OgmPoint3d& point, const OgmVector3d& direction, const BBox& box) {
  const OgmVector3d unit = direction.normal();
  const auto along = [&](const OgmPoint3d& corner) { return (corner - point).dotProduct(unit); };
  // Finds the corners lying furthest back and furthest forward along the axis. For an axis through
  // the origin along z and a box from z = -1 to z = 3, the extent runs from -1 to 3. An empty box
  // counts as the origin alone, so both ends fall on the same point.
  const auto [back, front] = std::ranges::minmax((box.IsEmpty() ? BBox(OgmPoint3d()) : box).Corners(), {}, along);
  return {point + unit * along(back), point + unit * along(front)};
}
