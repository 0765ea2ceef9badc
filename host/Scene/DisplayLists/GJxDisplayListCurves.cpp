/*
 * Draws curve items as strips of chords. The chords are sampled at the first drawing and kept
 * until the geometry changes; a straight line needs none and goes to the target directly.
 */
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayListCurve);
ZOB_DEFINE_TRANSIENT(GJxDisplayListLine);
ZOB_DEFINE_TRANSIENT(GJxDisplayListArc);
ZOB_DEFINE_TRANSIENT(GJxDisplayListCircle);
ZOB_DEFINE_TRANSIENT(GJxDisplayListEllipArc);
ZOB_DEFINE_TRANSIENT(GJxDisplayListEllipse);
ZOB_DEFINE_TRANSIENT(GJxDisplayListSpline3d);
ZOB_DEFINE_TRANSIENT(GJxDisplayListArc2);
ZOB_DEFINE_TRANSIENT(GJxDisplayListEllipArc2);
ZOB_DEFINE_TRANSIENT(GJxDisplayListSpline2d);

void GJxDisplayListCurve::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  // Of the curve's size: under half a pixel while the whole curve is in view.
  constexpr double kRelativeDeviation = 2e-4;
  if (const OgmInterval interval = GetCurve().getInterval(); m_chords.empty() && interval.isBounded()) {
    // A curve with a diagonal of 100 may deviate by 0.02. The lower limit keeps the deviation of a
    // tiny curve from shrinking towards zero.
    const double deviation = std::max(BoundingBox().Diagonal().length() * kRelativeDeviation, OgmTol().equalPoint());
    m_chords = GetCurve().getSamplePoints(interval.lowerBound(), interval.upperBound(), deviation);
  }
  graphics.GetDrawTarget().DrawLineStrip(m_chords);
}

// The chords must go with the old geometry, since OnDraw samples only when there are none.
void GJxDisplayListCurve::GeometryChanged() const {
  m_chords.clear();
  GJxDisplayListItem::GeometryChanged();
}

void GJxDisplayListLine::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  graphics.GetDrawTarget().DrawLine(GetStartPt(), GetEndPt());
}
