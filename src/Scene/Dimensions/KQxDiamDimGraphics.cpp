#include <cmath>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTextGap = 0.08;
// The half size of the cross that marks the centre.
constexpr double kCentreMark = 0.1;

OgmPoint3d Flat(const OgmPoint3d& point) { return {point.x, point.y, 0}; }

}  // namespace

void GenDiamDimStateGraphics(KQxDimensionStateBase* base, DisplayList displayList, const Points& points,
                             KQxDimStyleChangeType changeType) {
  auto* const state = ZObDynamicCast<XLxDiamDimState>(base);
  // The centre and a point on the rim that sets the direction of the diameter.
  if (!state || points.size() < 2) return;
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  const ZObRef<XLxArrowHeadState>& arrow = state->GetArrowHead();
  const OgmPoint3d c = Flat(points[0]), p = Flat(points[1]);
  if (displayList) displayList->RemoveAll();
  state->SetLastArcCenter(c);
  const OgmCircArc3d& circle = state->GetArc();
  // The rim point sets the size; without one the circle keeps its own.
  const double radius = p != c ? c.distanceTo(p) : circle.radius();
  state->SetArc(Recentred(circle, c, radius));
  if (box) {
    box->SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);
    box->SetDimensionValue(2 * radius);
  }
  const OgmVector3d u = p == c ? OgmVector3d::kXAxis : (p - c).normal();

  // The text slides along the diameter; it stays inside the circle unless it has been dragged out of it.
  const OgmPoint3d text = c + u * (Flat(state->GetTextCenter()) - c).dotProduct(u);
  state->SetTextCenter(text);
  const double s = (text - c).dotProduct(u);
  const bool inside = -radius < s && s < radius;

  const BBox extents = box ? box->GetDimTextBoxExtents(changeType) : BBox();
  const double textHeight = extents.IsEmpty() ? 0 : extents.max.y - extents.min.y;
  const double textWidth = extents.IsEmpty() ? 0 : extents.max.x - extents.min.x;
  const bool aligned = state->IsAligned();
  // Along the line, aligned text is as wide as it is long; across it, as high.
  const double acrossText = aligned ? textHeight : std::abs(u.x) * textHeight + std::abs(u.y) * textWidth;
  const double alongText = aligned ? textWidth : std::abs(u.x) * textWidth + std::abs(u.y) * textHeight;
  const OgmVector3d across = OgmVector3d(-u.y, u.x, 0) * (u.x < 0 ? -1 : 1);
  if (box) {
    box->SetDirection(aligned ? u : OgmVector3d::kXAxis);
    // Beside the line within the circle, beyond its end outside.
    box->SetCenterPoint(inside ? text + across * (acrossText / 2 + kTextGap)
                               : text + u * ((s < 0 ? -1 : 1) * (alongText / 2 + kTextGap)));
  }
  // The arrowheads go outside when they and text within the circle do not fit between its rims.
  const double arrowLength = arrow ? arrow->GetXScale() : 0;
  const bool arrowsInside = state->GetArrowheadInside() && 2 * radius >= 2 * arrowLength + (inside ? alongText : 0);
  if (!displayList) return;

  const OgmPoint3d opposite = c + (c - p);
  const bool shortLine = state->IsShortDimLine();
  const int32_t b = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  OgmPoint3d attach1 = p, attach2 = opposite;
  if (arrow) {
    // From within both arrowheads point out at the rim; from outside they point in at it. A short line has one.
    const double sign = arrowsInside ? 1 : -1;
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    arrow->Draw(arrows, p, u * sign, attach1);
    if (!shortLine) arrow->Draw(arrows, opposite, u * -sign, attach2);
    displayList->Add(arrows, 102);
  }
  const auto line = [&](const OgmPoint3d& from, const OgmPoint3d& to, int32_t id = 5) {
    if (!from.isEqualTo(to)) displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), from, to), b + id);
  };
  if (shortLine) {
    // From the arrowhead to the centre, or out to text beyond the rim.
    line(attach1, inside || s < 0 ? c : text);
  } else {
    // Text outside the circle is reached by carrying the line on past the rim.
    line(inside || s > 0 ? attach2 : text, inside || s < 0 ? attach1 : text);
  }
  if (!arrowsInside) {
    // Short runs carry the arrowheads in from outside.
    line(attach1, attach1 + u * (2 * arrowLength));
    if (!shortLine) line(attach2, attach2 - u * (2 * arrowLength));
  }
  if (state->IsCenterMark()) {
    line(c - OgmVector3d::kXAxis * kCentreMark, c + OgmVector3d::kXAxis * kCentreMark, 8);
    line(c - OgmVector3d::kYAxis * kCentreMark, c + OgmVector3d::kYAxis * kCentreMark, 8);
  }
}

}  // namespace KQxDimensionGraphics
