/*
 * Draws the ring or water drop that marks an origin, along with the snap markers, arrows, dashed
 * lines and mid plane quads that go with it. KQxOriginGlyph first derives a right-handed frame
 * from the origin, the z axis and either a set or a default x axis, then draws outline and fill in
 * that frame at a size fixed on screen. Rings and fans are shared with the snap marker, whose
 * frame is turned to the viewer instead. State and colour changes are held in scope objects, so
 * the target gets its settings back on return.
 */
#include "src/Scene/Selections/Joints/KQxOriginGlyph.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

constexpr OgmTol kTolerance{oqx::get_resabs(), oqx::get_resabs()};

constexpr double kGlyphPixels = 32;
constexpr double kSnapMarkerPixels = 5;
constexpr int kDiscSides = 16;
constexpr int kDropSides = 8;
/// Where the tangents from the tip of a water drop, two radii out, touch its ring.
constexpr double kDropAngle = kPi / 3;

constexpr float kLineAlpha = 0.4f;
constexpr float kMidPlaneAlpha = 0.2f;
constexpr size_t kQuadCorners = 4;

// A unit vector in the xy plane of the frame, with the angle in radians from its x axis.
OgmVector3d Outward(const OgmMatrix3d& frame, double angle) {
  return frame * OgmVector3d(std::cos(angle), std::sin(angle), 0);
}

OgmPoint3d DropTip(const OgmMatrix3d& frame, double radius) { return frame * OgmPoint3d(2 * radius, 0, 0); }

/// Fills from `hub` to the circle about the origin of `frame`, but for the angle `gap` to either side of its x axis.
void DrawFan(HWxDrawTarget& target, const OgmMatrix3d& frame, const OgmPoint3d& hub, double radius, double gap,
             int sides) {
  std::vector points{hub};
  std::vector normals{frame.zAxis()};
  // The loop includes both ends, so there is one more rim point than there are sides. A disc with
  // 16 sides steps by 22.5 degrees and repeats its first point to close. A drop with 8 sides and a
  // gap of 60 degrees runs from 60 to 300 degrees in steps of 30, and the hub at the tip closes
  // the rest.
  for (int corner = 0; corner <= sides; ++corner) {
    // Each rim point needs its own normal, as the two arrays are matched by index; the hub took
    // the z axis above.
    normals.push_back(Outward(frame, gap + corner * (kTwoPi - 2 * gap) / sides));
    points.push_back(frame.origin() + normals.back() * radius);
  }
  target.DrawTriFan(points, normals);
}

void DrawRing(HWxDrawTarget& target, const OgmMatrix3d& frame, double radius) {
  target.DrawCurve(OgmCircArc3d(frame.origin(), frame.zAxis(), frame.xAxis(), radius));
}

void SetPattern(HWxDrawTarget& target, HWxLineStyle::EPattern pattern) { target.SetLineStyle({pattern, 1}); }

}  // namespace

OgmVector3d KQxOriginGlyph::GetDefaultXAxis(const OgmVector3d& zAxis, const OgmTol& tol) const {
  return WNxJointOriginComposer::GetDefaultXAxisFromCompCoord(zAxis, tol);
}

OgmMatrix3d KQxOriginGlyph::GetCoordSystem(const OgmPoint3d& origin, const OgmVector3d& zAxis,
                                           const ZObRef<WNxPlanarSketch>& sketch) const {
  // A zero direction, as from a face without one, falls back to the world z axis, since it could
  // not be normalised.
  const OgmVector3d z = zAxis.isZeroLength(kTolerance) ? OgmVector3d::kZAxis : zAxis.normal();
  OgmVector3d x = m_xAxis;
  // The parallel test is repeated here, although Draw has it too, because this method can be
  // called alone and, being const, cannot drop the axis.
  if (m_useDefaultXAxis || x.isParallelTo(z, kTolerance)) {
    x = sketch ? WNxJointOriginComposer::GetDefaultXAxisFromSketchCoord(sketch, z, kTolerance)
               : GetDefaultXAxis(z, kTolerance);
  }
  // Only the part of x square to z is kept. With z (0,0,1), an x of (3,0,4) becomes (3,0,0), then
  // (1,0,0), and y comes out as (0,1,0).
  x = x.orthoProject(z).normal();
  return OgmMatrix3d::coordSystem(origin, x, z.crossProduct(x), z);
}

void KQxOriginGlyph::Draw(HWxDrawTarget& target, const OgmPoint3d& origin, const OgmVector3d& zAxis, Shape shape,
                          const ZObRef<WNxPlanarSketch>& sketch) {
  // This must precede the frame. The flag stays set when z later turns away, until SetXAxis is
  // called again; the stored axis itself is kept.
  if (m_xAxis.isParallelTo(zAxis, kTolerance)) m_useDefaultXAxis = true;
  // The call is virtual. The joint glyph has already put its root in place of the origin, and its
  // override puts in the same root again, so the frame does not move.
  const OgmMatrix3d frame = GetCoordSystem(origin, zAxis, sketch);
  // The pixel constant is a diameter, so half of it, 16 pixels, is converted at the depth of the
  // origin and then scaled by the display preference.
  const double radius = PixelsToModel(target, origin, kGlyphPixels / 2) *
                        GJxDisplayPreferences::GetDisplayPreferences().GetScreenSpaceScale();

  const HWxStateScope state(target);
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  DrawOutline(target, frame, radius, shape);
  DrawFill(target, frame, radius, shape);
}

void KQxOriginGlyph::DrawOutline(HWxDrawTarget& target, const OgmMatrix3d& frame, double radius, Shape shape) const {
  // The target's colour is read before the switch replaces it, so without a colour of its own the
  // outline keeps the current one.
  const KQxDrawTargetColorSwitch color(&target, m_color.value_or(target.GetColor()));
  DrawRing(target, frame, radius);
  if (shape != Shape::kWaterDrop) return;
  for (const double angle : {kDropAngle, -kDropAngle}) {
    // With radius 10 the tip lies at (20,0) and the lines touch the ring at (5, 8.66) and (5,
    // -8.66), where they are square to the radius.
    target.DrawLine(DropTip(frame, radius), frame.origin() + Outward(frame, angle) * radius);
  }
}

void KQxOriginGlyph::DrawFill(HWxDrawTarget& target, const OgmMatrix3d& frame, double radius, Shape shape) {
  // The fill follows the colour scheme; a colour given to SetColor affects the outline alone.
  const KQxDrawTargetColorSwitch color(&target, CurrentColorScheme().GetGlyphColor());
  if (shape == Shape::kWaterDrop) return DrawFan(target, frame, DropTip(frame, radius), radius, kDropAngle, kDropSides);
  DrawFan(target, frame, frame.origin(), radius, 0, kDiscSides);
}

void DrawSnapPointMarker(HWxDrawTarget& target, const OgmPoint3d& point, const HWxColor& color) {
  // The view direction is brought into modelling coordinates, in which the point is given. The
  // matrix may scale it, hence the normalisation below.
  const OgmVector3d view = target.GetModelingMatrix().inverse() * target.GetDirectCamera().GetViewDirection();
  const OgmMatrix3d frame = OgmVector3d::kZAxis.rotateTo(view.normal()).setTranslation(point.asVector());
  const double radius = target.DeviceToModel(kSnapMarkerPixels / 2);

  const HWxStateScope state(target);
  HWxLineStyle style = KQxHighlightUtil::ThickLineStyle();
  style.SetLineSmoothing(true);
  target.SetLineStyle(style);
  const KQxDrawTargetColorSwitch outline(&target, color);
  DrawRing(target, frame, radius);
  // The fill is opaque even if the given colour is translucent. This switch ends before the
  // outline's, so the colours are restored in reverse order.
  const KQxDrawTargetColorSwitch fill(&target, color.WithAlpha(1));
  DrawFan(target, frame, point, radius, 0, kDiscSides);
}

void DrawJointOriginArrow(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& direction,
                          KQxArrowBase style) {
  const HWxStateScope state(target);
  // Without this the arrow would take on the line pattern that happens to be current.
  SetPattern(target, HWxLineStyle::kSolid);
  DrawSelectionVectorGlyph(target, base, direction, {.cross = style == KQxArrowBase::kCross});
}

void DrawJointDashedLine(HWxDrawTarget& target, const OgmPoint3d& start, const OgmPoint3d& end) {
  const HWxStateScope state(target);
  SetPattern(target, HWxLineStyle::kCenterLine);
  const HWxColor color = CurrentColorScheme().GetHighlightColor().WithAlpha(kLineAlpha);
  target.DrawLineStrip(std::array{start, end}, {&color, 1});
}

void DrawJointMidPlaneQuad(HWxDrawTarget& target, std::span<const OgmPoint3d> corners) {
  // Taking the first four elements of a shorter span would be undefined behaviour.
  if (corners.size() < kQuadCorners) return;
  const KQxDrawTargetColorSwitch color(&target, CurrentColorScheme().GetWorkFeatureColor().WithAlpha(kMidPlaneAlpha));
  // The fan makes the triangles 0-1-2 and 0-2-3, so the corners must go round the quad in order,
  // not crosswise.
  target.DrawTriFan(corners.first(kQuadCorners), std::vector(kQuadCorners, OgmVector3d::kZAxis));
}
