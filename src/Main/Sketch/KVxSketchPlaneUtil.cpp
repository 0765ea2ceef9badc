/*
 * Draws the grid and axes of a sketch plane into the draw target, for the part of the plane around
 * the centre of the view. DrawSketchPlane() returns early when nothing would show, finds where the
 * middle line of sight meets the plane, and makes one Span for each axis. DrawLines() thins the
 * grid and leaves out the lines through 0, which DrawSketchPlane() draws last. Points are given in
 * the sketch's coordinates, so the target's modeling matrix must already place the sketch when the
 * call is made.
 */
#include "src/Main/Sketch/KVxSketchPlaneUtil.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/GJxGraphicsContext.h"

namespace {

// The grid reaches 1.5 view sizes to either side of its centre, so three in all before snapping.
constexpr double kViewsPerHalfSize = 1.5;
/// The cosine between the sketch's normal and the line of sight below which nothing is drawn, and no minor lines.
constexpr double kLeastVisibility = 0.01;
constexpr double kLeastMinorVisibility = 0.1;
// Held against the gap between minor lines to decide whether they are drawn, and against the gap
// between major lines to decide on thinning.
constexpr double kLeastPixelsPerStep = 5;
constexpr double kMostLines = 5000;
// Serves both as a distance from the axis and as a fraction of a step when lines are counted.
constexpr double kAxisTolerance = 1e-6;
constexpr int32_t kGridDepthPriority = 1;

/// The grid along one axis of the sketch.
struct Span {
  /// Snaps `center` +- `halfSize` to major lines, and stretches it to take in 0.
  Span(double center, double halfSize, double minorStep, int minorsPerMajor) : step(minorStep) {
    const double major = minorStep * minorsPerMajor;
    const auto snap = [&](double bound) {
      return std::copysign(std::ceil(std::abs(bound / major) - 0.5), bound) * major;
    };
    low = snap(center - halfSize);
    high = snap(center + halfSize);
    // When both ends snap to one line, the span grows by a major line each way, so it is never
    // empty: -1 and 1 become -5 and 5.
    const double widening = low == high ? major : 0;
    low = std::min(low - widening, 0.0);
    high = std::max(high + widening, 0.0);
  }

  // Counts gaps, not lines: 0 to 20 in steps of 5 has 4 gaps and 5 lines. It halves whenever
  // DrawLines() doubles the step.
  double Count() const { return (high - low) / step; }

  double low;
  double high;
  /// From one minor line to the next.
  double step;
};

struct Lines {
  /// Room for the lines of a usual view, so that a redraw seldom allocates twice.
  Lines() {
    major.reserve(100);
    minor.reserve(400);
  }

  std::vector<OgmPoint3d> major;
  std::vector<OgmPoint3d> minor;

  /// `pointAt` makes a point from a coordinate along `span` and one along `across`.
  void Add(const Span& span, const Span& across, int minorsPerMajor, auto&& pointAt) {
    // The tolerance keeps the last line when rounding leaves the count just under a whole number.
    for (int i = 0; i <= span.Count() + kAxisTolerance; ++i) {
      const double at = span.low + i * span.step;
      // The line through 0 belongs to the axes, which DrawSketchPlane() draws itself.
      if (std::abs(at) <= kAxisTolerance) continue;
      // Counting from `low` works because the span starts on a major line. With one minor line per
      // major, every line is major.
      auto& points = i % minorsPerMajor == 0 ? major : minor;
      points.insert(points.end(), {pointAt(at, across.low), pointAt(at, across.high)});
    }
  }
};

/// Draws the lines, thinned until they are neither too close nor too many, and answers the style of the major ones.
HWxLineStyle DrawLines(HWxDrawTarget& target, Span x, Span y, int minorsPerMajor, double pixelsPerUnit, bool wantsMinor,
                       const HWxColor& color) {
  const auto count = [&] { return std::max(x.Count(), y.Count()); };
  const auto minorPixels = [&] { return std::max(x.step, y.step) * pixelsPerUnit; };
  HWxLineStyle majorStyle;
  // The loop below relies on this: a gap of zero pixels would never grow by doubling, and an
  // infinite count would never shrink.
  if (!(minorPixels() > 0) || !std::isfinite(count())) return majorStyle;
  // Decided on the steps before thinning. Whenever the loop below runs, this is false, so minor
  // lines never appear beside dashed major ones.
  const bool drawsMinor = wantsMinor && minorPixels() > kLeastPixelsPerStep && count() < kMostLines;
  // With 10 minor lines per major and 0.2 pixels per minor step, major lines are 2 pixels apart;
  // two doublings make that 8. Both axes double together, which keeps the proportions of the
  // cells.
  while (minorPixels() * minorsPerMajor < kLeastPixelsPerStep || count() > kMostLines) {
    x.step *= 2;
    y.step *= 2;
    majorStyle.SetStdPattern(HWxLineStyle::kDashed);
  }

  Lines lines;
  // Lines at a fixed y run across the x span, and the other way round in the next call.
  lines.Add(y, x, minorsPerMajor, [](double at, double across) { return OgmPoint3d(across, at, 0); });
  lines.Add(x, y, minorsPerMajor, [](double at, double across) { return OgmPoint3d(at, across, 0); });
  target.SetColor(color);
  target.SetLineStyle(majorStyle);
  target.DrawLines(lines.major);
  if (drawsMinor) {
    target.SetColor(HWxUtil::Blend(color, CurrentColorScheme().GetScreenColor(), 0.5f));
    target.SetLineStyle({});
    target.DrawLines(lines.minor);
  }
  return majorStyle;
}

/// Of the sketch's x axis and of its y axis; `plain` for a sketch that lies along no axes of the model.
std::array<HWxColor, 2> AxisColors(KVxSketchPlaneUtil::Alignment alignment, const HWxColor& plain) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  switch (alignment) {
    using enum KVxSketchPlaneUtil::Alignment;
    case kXY:
      return {scheme.Get3DSketchTriadXColor(), scheme.Get3DSketchTriadYColor()};
    case kZX:
      // The sketch's x axis runs along the model's z here, and its y axis along the model's x,
      // hence the order of the colors.
      return {scheme.Get3DSketchTriadZColor(), scheme.Get3DSketchTriadXColor()};
    case kYZ:
      return {scheme.Get3DSketchTriadYColor(), scheme.Get3DSketchTriadZColor()};
    default:
      return {plain, plain};
  }
}

/// Where a line of sight meets z = 0 of the sketch, in the sketch's coordinates.
OgmPoint3d CenterOf(const HWxWorldCamera::Ray& sight, const OgmMatrix3d& worldToSketch) {
  const OgmPoint3d eye = worldToSketch * sight.origin;
  const OgmVector3d direction = worldToSketch * sight.direction;
  // Divides by direction.z, so the caller must have ruled out a plane seen edge-on, as
  // DrawSketchPlane() does by its visibility test.
  return eye - direction * (eye.z / direction.z);
}

}  // namespace

double KVxSketchPlaneUtil::ComputeSize(const GJxGraphicsContext& graphics, const OgmPoint3d& point) {
  const HWxWorldCamera& camera = graphics.GetCamera();
  const auto [width, height] = camera.GetFieldOfView();
  // The larger side of the view counts, so the grid covers it in both directions. A field of 4 by
  // 3 at a scale of 1 gives 6.
  return std::max(width, height) * camera.WindowScaleAt(camera.GetPosition().distanceTo(point)) * kViewsPerHalfSize;
}

void KVxSketchPlaneUtil::DrawSketchPlane(GJxGraphicsContext& graphics, bool highlighted, ZObRef<WNxPlanarSketch> sketch,
                                         Alignment alignment) {
  if (graphics.IsRenderStyleOn(GJxRenderStyle::kShadowPass) &&
      !GJxDisplayPreferences::GetDisplayPreferences().GetShadowOption(GJxDisplayPreferences::kGridShadow)) {
    return;
  }
  HWxDrawTarget& target = graphics.GetDrawTarget();
  const HWxWorldCamera& camera = graphics.GetCamera();
  const OgmMatrix3d sketchToWorld = target.GetModelingMatrix();
  const HWxWorldCamera::Ray sight = camera.GetRay(0, 0);
  const double visibility = std::abs(sketchToWorld.zAxis().normal().dotProduct(sight.direction));
  const auto& wanted = ZPxSketchPreferences::Get().GetGridPreferences();
  // Past this point, lines or axes are wanted, so if the axes are not, the lines are.
  if (visibility < kLeastVisibility || !(wanted.showLines || wanted.showAxes)) return;

  const ZPxSceneDoc* doc = sketch ? QHxDocUtil::DocumentOf(sketch) : QHxDocUtil::GetActiveDocument();
  const auto grid = WNxSketchGridSettings::Of(doc ? doc->GetDesignUnit() : nullptr);
  if (!(grid.xSnapDistance > 0 && grid.ySnapDistance > 0)) return;
  // At least 1, so that the steps stay positive and the remainder in Lines::Add() has no zero
  // divisor.
  const int snapsPerMinor = std::max<int>(grid.snapsPerMinorLine, 1);
  const int minorsPerMajor = std::max<int>(grid.minorLinesPerMajorLine, 1);

  const OgmPoint3d center = CenterOf(sight, sketchToWorld.inverse());
  const double halfSize = ComputeSize(graphics, sketchToWorld * center) / sketchToWorld.scale();
  const Span x(center.x, halfSize, grid.xSnapDistance * snapsPerMinor, minorsPerMajor);
  const Span y(center.y, halfSize, grid.ySnapDistance * snapsPerMinor, minorsPerMajor);

  const HWxStateScope state(target);
  target.SetDepthPriority(kGridDepthPriority);
  const ZPxColorScheme& scheme = CurrentColorScheme();
  const bool inDrawing = doc && doc->GetDocumentType() == OZxDocument::kDrawing;
  const HWxColor gridColor = scheme.GetColor(inDrawing ? ZPxColorScheme::kDraftGrid : ZPxColorScheme::kGrid);
  HWxLineStyle axisStyle;
  if (wanted.showLines) {
    // Only in perspective does the size of a unit on screen depend on its distance; it is measured
    // at the centre of the grid.
    const double distance = camera.IsPerspective() ? camera.GetPosition().distanceTo(sketchToWorld * center) : 0;
    axisStyle = DrawLines(target, x, y, minorsPerMajor, target.ModelToDevice(1, distance),
                          wanted.showMinorLines && visibility > kLeastMinorVisibility, gridColor);
  }

  const HWxColor plain = HWxUtil::MakeRelatedColor(gridColor, scheme.GetScreenColor(), 1, 0.25f, 0.75f);
  // Without axes, both lines through 0 get the plain color and the style that DrawLines()
  // returned, and so fill the gap it left in the grid.
  auto colors = AxisColors(wanted.showAxes ? alignment : Alignment::kNone, plain);
  if (wanted.showAxes) axisStyle = HWxLineStyle(HWxLineStyle::kSolid, scheme.GetThickLineWidth() - 1);
  if (wanted.showAxes && highlighted) colors.fill(scheme.GetPrimarySelectColor());
  target.SetLineStyle(axisStyle);
  target.SetColor(colors[0]);
  // Both spans take in 0, so the two lines meet at the sketch's origin even when the view is far
  // from it.
  target.DrawLine({x.low, 0, 0}, {x.high, 0, 0});
  target.SetColor(colors[1]);
  target.DrawLine({0, y.low, 0}, {0, y.high, 0});
}
