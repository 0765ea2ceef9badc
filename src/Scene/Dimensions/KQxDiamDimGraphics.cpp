#include <cmath>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTextGap = 0.08;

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
  const double clearance = std::abs(u.x) * textHeight / 2 + std::abs(u.y) * textWidth / 2 + kTextGap;
  if (box) {
    box->SetDirection(OgmVector3d::kXAxis);
    // Beside the line within the circle, beyond its end outside.
    const OgmVector3d across = OgmVector3d(-u.y, u.x, 0) * (u.x < 0 ? -1 : 1);
    box->SetCenterPoint(inside ? text + across * clearance : text + u * ((s < 0 ? -1 : 1) * clearance));
  }
  if (!displayList) return;

  const OgmPoint3d opposite = c + (c - p);
  const int32_t b = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  if (arrow) {
    // Both arrowheads touch the rim from within.
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    OgmPoint3d attach;
    arrow->Draw(arrows, p, u, attach);
    arrow->Draw(arrows, opposite, -u, attach);
    displayList->Add(arrows, 102);
  }
  // Text outside the circle is reached by carrying the line on past the rim.
  const OgmPoint3d from = inside || s > 0 ? opposite : text, to = inside || s < 0 ? p : text;
  displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), from, to), b + 5);
}

}  // namespace KQxDimensionGraphics
