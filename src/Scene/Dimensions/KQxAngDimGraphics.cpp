#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTolerance = 1e-10;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Between the dimension arc and the text that sits beside it.
constexpr double kTextGap = 0.08;
// How many arrow lengths the arc runs on behind outside arrowheads while the text lies on the arc.
constexpr double kRunArrowsBesideText = 5;

OgmPoint3d Flat(const OgmPoint3d& point) { return {point.x, point.y, 0}; }
double Cross(const OgmVector3d& a, const OgmVector3d& b) { return a.x * b.y - a.y * b.x; }

// The angle that a chord of `length` spans on a circle of `radius`; a chord longer than the diameter spans a half
// turn, and a circle without a radius spans nothing.
double ChordAngle(double length, double radius) {
  return radius > kTolerance ? 2 * std::asin(std::clamp(length / (2 * radius), 0.0, 1.0)) : 0.0;
}

// The stretch of the circle about the dimension arc from `from` to `to`, in the dimension arc's own angles.
OgmCircArc3d Stretch(const OgmCircArc3d& arc, double from, double to) {
  OgmVector3d start = arc.refVec();
  start.rotateBy(from, OgmVector3d::kZAxis);
  return OgmCircArc3d(arc.center(), OgmVector3d::kZAxis, start, arc.radius(), 0, to - from);
}

// The side of each line that bounds the measured angle: the one between both lines that holds `toArc`.
std::pair<double, double> SidesHolding(const OgmVector3d& first, const OgmVector3d& second, const OgmVector3d& toArc) {
  for (const double s1 : {1.0, -1.0}) {
    for (const double s2 : {1.0, -1.0}) {
      const OgmVector3d a = first * s1, b = second * s2;
      const double both = Cross(a, b);
      if (Cross(toArc, b) / both >= -kTolerance && Cross(a, toArc) / both >= -kTolerance) return {s1, s2};
    }
  }
  return {1, 1};
}

// Keeps the box showing what its owner gave it once the angle it showed while drawn is done with.
class KeepBoxValue {
 public:
  explicit KeepBoxValue(XLxDimBoxState* box) : m_box(box), m_value(box ? box->GetDimensionValue() : 0) {}
  KeepBoxValue(const KeepBoxValue&) = delete;
  KeepBoxValue& operator=(const KeepBoxValue&) = delete;
  ~KeepBoxValue() {
    if (m_box) m_box->SetDimensionValue(m_value);
  }

 private:
  XLxDimBoxState* m_box;
  double m_value;
};

using Line = std::array<OgmPoint3d, 2>;

// Along the line that ends the arc, from a gap off its points to past the arc; none when the arc meets the line
// between its points.
std::optional<Line> ExtensionLine(const OgmPoint3d& apex, const OgmVector3d& u, double radius, const OgmPoint3d& p,
                                  const OgmPoint3d& q, double gap, double overshoot) {
  const double a = (p - apex).dotProduct(u), b = (q - apex).dotProduct(u);
  const double low = std::min(a, b), high = std::max(a, b);
  if (radius > high + gap) return Line{apex + u * (high + gap), apex + u * (radius + overshoot)};
  if (radius < low - gap) return Line{apex + u * (low - gap), apex + u * std::max(radius - overshoot, 0.0)};
  return std::nullopt;
}

}  // namespace

void GenAngDimStateGraphics(KQxDimensionStateBase* base, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType) {
  auto* const state = ZObDynamicCast<XLxAngDimState>(base);
  // Two points of each line; the fifth, the first guess of the apex, is not needed where the lines meet.
  if (!state || points.size() < 4) return;
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  const ZObRef<XLxArrowHeadState>& arrow = state->GetArrowHead();
  const double arrowLength = arrow ? arrow->GetXScale() : 0;
  const KeepBoxValue keep(box.Get());

  OgmPoint3d apex = points.size() > 4 ? Flat(points[4]) : state->GetApex();
  double between = 0;
  if (!state->ComputeVectors(apex, points[0], points[1], points[2], points[3], between)) return;

  // A dimension that follows the pointer measures the angle between the lines that holds its arc point; a locked one
  // keeps the sides it has. Quadrants 1 and 2 measure the supplement, 3 the angle across from the first.
  const OgmPoint3d arcPoint = Flat(state->GetDimLineCenter());
  const OgmVector3d toArc = arcPoint - apex;
  const OgmVector3d first = state->GetFirstVector(), second = state->GetSecondVector();
  if (!state->IsLocked() && !toArc.isZeroLength()) {
    const auto [s1, s2] = SidesHolding(first, second, toArc);
    state->SetQuadrant((s1 < 0 ? 1 : 0) + (s2 < 0 ? 2 : 0));
    state->SetOpposite(false);
  }
  const int32_t quadrant = state->GetQuadrant();
  const OgmVector3d a = first * ((quadrant & 1) ? -1 : 1), b = second * ((quadrant & 2) ? -1 : 1);
  const double inner = quadrant == 1 || quadrant == 2 ? std::numbers::pi - between : between;
  const bool opposite = state->IsOpposite();
  const double sweep = opposite ? kTwoPi - inner : inner;

  // The value shown is the angle measured, but only while it is drawn; a count keeps what it counts.
  if (box) {
    box->SetSymbol(XLxDimBoxState::ESymbolType::kNone);
    if (box->GetDimMeasure() != XLxDimBoxState::EDimMeasureType::kCount) {
      box->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kAngle);
      box->SetDimensionValue(sweep);
    }
  }
  const BBox extents = box ? box->GetDimTextBoxExtents(changeType) : BBox();
  const double textWidth = extents.IsEmpty() ? 0 : extents.max.x - extents.min.x;
  const double textHeight = extents.IsEmpty() ? 0 : extents.max.y - extents.min.y;

  // Without an arc point there is no arc to draw.
  const double radius = toArc.length();
  if (radius <= kTolerance) return;
  if (displayList) displayList->RemoveAll();

  // Counter-clockwise from the side at which it starts; the reflex angle goes round the other way.
  const bool fromFirst = (Cross(a, b) >= 0) != opposite;
  const OgmVector3d startDir = fromFirst ? a : b, endDir = fromFirst ? b : a;
  XLxAngDimState::Layout layout;
  layout.arc = OgmCircArc3d(apex, OgmVector3d::kZAxis, startDir, radius, 0, sweep);
  const OgmPoint3d startPoint = apex + startDir * radius, endPoint = apex + endDir * radius;

  // The arrowheads point out at the lines when they and the text fit on the arc, else in from outside.
  layout.arrowsOutside = sweep * radius < 2 * arrowLength + textWidth;
  const double delta = ChordAngle(arrowLength, radius);
  const double s1 = layout.arrowsOutside ? -1 : 1, s2 = -s1;
  auto directionTo = [&](const OgmPoint3d& tip, double from) {
    const OgmVector3d direction = tip - layout.arc.evalPoint(from);
    return direction.isZeroLength() ? direction : direction.normal();
  };
  const OgmVector3d startArrow = directionTo(startPoint, s1 * delta);
  const OgmVector3d endArrow = directionTo(endPoint, sweep + s2 * delta);
  layout.arrowAttach = {startPoint, endPoint};
  if (arrow) {
    arrow->Attach(startPoint, startArrow, layout.arrowAttach[0]);
    arrow->Attach(endPoint, endArrow, layout.arrowAttach[1]);
  }

  // Outside arrowheads sit on runs of the arc past its ends: five arrow lengths long while the text lies on the arc,
  // one when it lies past an end, which the arc is carried on to instead.
  const OgmPoint3d placed = Flat(state->GetTextCenter());
  double t = placed.isEqualTo(apex) ? sweep / 2 : layout.arc.fullCircle().paramOf(placed);
  t = std::fmod(std::fmod(t, kTwoPi) + kTwoPi, kTwoPi);
  const double runArrows = t > sweep ? 1 : kRunArrowsBesideText;
  const double overrun =
      layout.arrowsOutside && radius > kTolerance ? std::min(runArrows * arrowLength / radius, std::numbers::pi) : 0;
  double before = -overrun, after = sweep + overrun;
  const double halfText = ChordAngle(textWidth, radius) / 2;
  if (t > sweep) {
    // Nearer the end than the start, going round, it lies past the end.
    if (t <= 0.5 * (sweep + kTwoPi)) {
      after = std::max(sweep, t + halfText);
    } else {
      t -= kTwoPi;
      before = std::min(0.0, t - halfText);
    }
  }
  layout.extensionArcs = {std::pair{before, 0.0}, std::pair{sweep, after}};
  layout.textAnchor = layout.arc.evalPoint(t);
  state->SetTextCenter(layout.textAnchor);
  state->SetLayout(layout);

  // The text stands beside the arc, on the side away from the apex, and reads across the sheet.
  OgmVector3d out = layout.textAnchor - apex;
  out = out.isZeroLength() ? OgmVector3d::kYAxis : out.normal();
  const double clearance = std::abs(out.x) * textWidth / 2 + std::abs(out.y) * textHeight / 2 + kTextGap;
  if (box) {
    box->SetDirection(OgmVector3d::kXAxis);
    box->SetCenterPoint(layout.textAnchor + out * clearance);
  }
  if (!displayList) return;

  const int32_t id = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  if (arrow) {
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    OgmPoint3d attach;
    arrow->Draw(arrows, startPoint, startArrow, attach);
    arrow->Draw(arrows, endPoint, endArrow, attach);
    displayList->Add(arrows, 102);
  }
  displayList->Add(ZObNew<GJxDisplayListArc>(displayList->Segment(), layout.arc), id + 4);
  for (const auto& [from, to] : layout.extensionArcs) {
    if (to - from > kTolerance) {
      displayList->Add(ZObNew<GJxDisplayListArc>(displayList->Segment(), Stretch(layout.arc, from, to)), id + 4);
    }
  }

  // Each end of the arc lies on one of the lines, on the side its direction says.
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineExtension();
  const auto lineOf = [&](bool onFirst) {
    return onFirst ? Line{Flat(points[0]), Flat(points[1])} : Line{Flat(points[2]), Flat(points[3])};
  };
  const Line startLine = lineOf(fromFirst), endLine = lineOf(!fromFirst);
  if (const auto line = ExtensionLine(apex, startDir, radius, startLine[0], startLine[1], gap, overshoot)) {
    displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), (*line)[0], (*line)[1]), id + 6);
  }
  if (const auto line = ExtensionLine(apex, endDir, radius, endLine[0], endLine[1], gap, overshoot)) {
    displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), (*line)[0], (*line)[1]), id + 7);
  }
}

}  // namespace KQxDimensionGraphics
