#include <cmath>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTolerance = 1e-10;
// Between the dimension line and the text that sits beside it.
constexpr double kTextGap = 0.08;

OgmPoint3d Flat(const OgmPoint3d& point) { return {point.x, point.y, 0}; }
double Level(const OgmPoint3d& point, const OgmVector3d& direction) { return point.asVector().dotProduct(direction); }

// Square to the measured points, snapped to an axis when they lie along one.
OgmVector3d SquareTo(const OgmPoint3d& from, const OgmPoint3d& to) {
  const OgmVector3d v = to == from ? OgmVector3d::kXAxis : (to - from).normal();
  if (std::abs(v.x) < kTolerance) return OgmVector3d::kXAxis;
  if (std::abs(v.y) < kTolerance) return OgmVector3d::kYAxis;
  return {-v.y, v.x, 0};
}

OgmVector3d ExtensionDirection(const XLxLinDimState& state, const OgmPoint3d& q0, const OgmPoint3d& q1) {
  switch (state.GetLinDimType()) {
    case 0:
      return OgmVector3d::kYAxis;
    case 1:
      return OgmVector3d::kXAxis;
    case 2: {
      // An aligned dimension whose extension lines were given a direction, such as that of a line it ends on.
      const OgmVector3d& normal = state.GetDimNormal();
      const OgmVector3d flat(normal.x, normal.y, 0);
      return flat.isZeroLength() ? SquareTo(q0, q1) : flat.normal();
    }
    default: {
      const OgmVector3d& kept = state.GetExtDirection();
      const OgmVector3d flat(kept.x, kept.y, 0);
      return flat.isZeroLength() ? SquareTo(q0, q1) : flat.normal();
    }
  }
}

using Line = std::array<OgmPoint3d, 2>;

// From a gap off the anchor to past the dimension line; none when the anchor lies on the dimension line.
std::optional<Line> ExtensionLine(const OgmPoint3d& anchor, const OgmPoint3d& onDimLine, const OgmVector3d& e,
                                  double gap, double overshoot) {
  const double reach = Level(onDimLine, e) - Level(anchor, e);
  if (std::abs(reach) <= gap + kTolerance) return std::nullopt;
  const double side = reach > 0 ? 1 : -1;
  return Line{anchor + e * (side * gap), onDimLine + e * (side * overshoot)};
}

void AddLine(GJxDisplayList& list, const Line& line, int32_t id) {
  list.Add(ZObNew<GJxDisplayListLine>(list.Segment(), line[0], line[1]), id);
}

}  // namespace

void GenLinDimStateGraphics(KQxDimensionStateBase* base, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType) {
  auto* const state = ZObDynamicCast<XLxLinDimState>(base);
  // Without its two anchors a dimension has nothing to measure.
  if (!state || points.size() < 2) return;
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  const ZObRef<XLxArrowHeadState>& arrow = state->GetArrowHead();
  const double arrowLength = arrow ? arrow->GetXScale() : 0;

  BBox text = box ? box->GetDimTextBoxExtents(changeType) : BBox();
  const double textWidth = text.IsEmpty() ? 0 : text.max.x - text.min.x;
  const double textHeight = text.IsEmpty() ? 0 : text.max.y - text.min.y;

  XLxLinDimState::Layout layout;
  layout.anchors = {points[0], points[1]};
  const OgmPoint3d p0 = Flat(points[0]), p1 = Flat(points[1]);
  const bool ownPair = points.size() >= 8;
  const OgmPoint3d q0 = ownPair ? Flat(points[6]) : p0, q1 = ownPair ? Flat(points[7]) : p1;

  const OgmVector3d e = ExtensionDirection(*state, q0, q1);
  state->SetExtDirection(e);
  OgmVector3d m = e.crossProduct((q1 - q0).crossProduct(e));
  if (m.isZeroLength()) m = {e.y, -e.x, 0};
  m = m.normal();
  state->SetDimDirection(m);
  const double distance = std::abs((p1 - p0).dotProduct(m));
  if (box) box->SetDimensionValue(distance);

  if (displayList) displayList->RemoveAll();

  // The dimension line runs along m through its stored point; the extension lines meet it square.
  const OgmPoint3d linePoint = Flat(state->GetDimLineCenter());
  const double c = Level(linePoint, e);
  const OgmPoint3d start = p0 + e * (c - Level(p0, e)), end = p1 + e * (c - Level(p1, e));
  layout.dimLineEnds = {start, end};
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineOvershoot();
  const std::optional<Line> first = ExtensionLine(p0, start, e, gap, overshoot);
  const std::optional<Line> second = ExtensionLine(p1, end, e, gap, overshoot);
  layout.extStarts = {first ? (*first)[0] : start, second ? (*second)[0] : end};
  layout.extTips = {first ? (*first)[1] : start, second ? (*second)[1] : end};

  // The arrowheads point out at the extension lines when they and the text fit between them, else in from outside.
  const OgmVector3d along = (end - start).isZeroLength() ? m : (end - start).normal();
  layout.arrowsOutside =
      (end - start).length() < 2 * arrowLength + textWidth * std::abs(along.x) + textHeight * std::abs(along.y);
  const double outward = layout.arrowsOutside ? -1 : 1;
  layout.arrowAttach = {start, end};
  if (arrow) {
    arrow->Attach(start, along * -outward, layout.arrowAttach[0]);
    arrow->Attach(end, along * outward, layout.arrowAttach[1]);
  }

  // The text stands in the middle of the line, beside it on the side away from the anchors.
  OgmPoint3d center = MidPoint(start, end);
  if (state->IsTextPlaced()) {
    // Dragged text keeps its place along the line, and follows the line across.
    const OgmPoint3d placed = Flat(state->GetTextCenter());
    center = start + along * (placed - start).dotProduct(along);
  }
  state->SetTextCenter(center);
  state->SetTextPlaced(true);
  const double side = c >= Level(MidPoint(p0, p1), e) ? 1 : -1;
  const double clearance = std::abs(e.x) * textWidth / 2 + std::abs(e.y) * textHeight / 2 + kTextGap;
  state->SetLayout(layout);
  if (box) {
    box->SetDirection(OgmVector3d::kXAxis);
    box->SetCenterPoint(center + e * (side * clearance));
  }
  if (!displayList) return;

  const int32_t b = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  if (arrow && !(end - start).isZeroLength()) {
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    OgmPoint3d attach;
    arrow->Draw(arrows, start, along * -outward, attach);
    arrow->Draw(arrows, end, along * outward, attach);
    displayList->Add(arrows, 102);
  }
  AddLine(*displayList, {layout.arrowAttach[0], layout.arrowAttach[1]}, b + 4);
  if (layout.arrowsOutside) {
    // Short runs of the dimension line carry the arrowheads in from outside.
    const double run = 2 * arrowLength;
    AddLine(*displayList, {layout.arrowAttach[0], start - along * run}, b + 4);
    AddLine(*displayList, {layout.arrowAttach[1], end + along * run}, b + 4);
  }
  if (first) AddLine(*displayList, *first, b + 6);
  if (second) AddLine(*displayList, *second, b + 7);
}

}  // namespace KQxDimensionGraphics
