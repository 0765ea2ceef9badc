#include <cmath>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

void GenRadDimStateGraphics(KQxDimensionStateBase* base, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType) {
  auto* const state = ZObDynamicCast<XLxRadDimState>(base);
  // The centre and the point where the arrowhead touches the arc.
  if (!state || points.size() < 2) return;
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  const ZObRef<XLxArrowHeadState>& arrow = state->GetArrowHead();
  const OgmPoint3d c(points[0].x, points[0].y, 0), p(points[1].x, points[1].y, 0);
  if (displayList) displayList->RemoveAll();
  const OgmCircArc3d& arc = state->GetArc();
  const double radius = p != c ? c.distanceTo(p) : arc.radius();
  state->SetArc(Recentred(arc, c, radius));
  state->SetLastArcCenter(c);
  // Without a jog the radial line starts at the centre itself.
  state->SetShiftedCenter(c);
  state->SetFirstBreak(c);
  state->SetSecondBreak(c);
  if (box) {
    box->SetSymbol(XLxDimBoxState::ESymbolType::kRadius);
    box->SetDimensionValue(radius);
  }
  const OgmVector3d u = p == c ? OgmVector3d::kXAxis : (p - c).normal();

  // The text slides along the radius: between centre and arc, or out beyond the arc.
  const OgmPoint3d text = c + u * (OgmPoint3d(state->GetTextCenter().x, state->GetTextCenter().y, 0) - c).dotProduct(u);
  state->SetTextCenter(text);
  const double d = (text - c).dotProduct(u);
  const bool outside = d > radius;

  const BBox extents = box ? box->GetDimTextBoxExtents(changeType) : BBox();
  const double width = extents.IsEmpty() ? 0 : extents.max.x - extents.min.x;
  const double height = extents.IsEmpty() ? 0 : extents.max.y - extents.min.y;
  const double clearance = std::abs(u.x) * height / 2 + std::abs(u.y) * width / 2 + 0.08;
  if (box) {
    box->SetDirection(OgmVector3d::kXAxis);
    const OgmVector3d across = OgmVector3d(-u.y, u.x, 0) * (u.x < 0 ? -1 : 1);
    const double reach = std::abs(u.x) * width / 2 + std::abs(u.y) * height / 2 + 0.08;
    box->SetCenterPoint(outside ? text + u * reach : text + across * clearance);
  }
  if (!displayList) return;

  const int32_t b = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  if (arrow) {
    // The arrowhead touches the arc from the centre's side.
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    OgmPoint3d attach;
    arrow->Draw(arrows, p, u, attach);
    displayList->Add(arrows, 102);
  }
  displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), c, outside ? text : p), b + 4);
}

OgmCircArc3d Recentred(const OgmCircArc3d& circle, const OgmPoint3d& centre, double radius) {
  if (circle.normal().isZeroLength()) return OgmCircArc3d(centre, OgmVector3d::kZAxis, radius);
  const OgmVector3d reference = circle.refVec().isZeroLength() ? circle.normal().perpVector() : circle.refVec();
  return OgmCircArc3d(centre, circle.normal(), reference, radius, circle.startAng(), circle.endAng());
}

}  // namespace KQxDimensionGraphics
