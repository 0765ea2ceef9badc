#include <cmath>
#include <optional>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTolerance = 1e-10;
// Radii that rise less than this cannot reach their text's height within reason: their leaders follow the radius.
constexpr double kLeastRise = 1e-3;

double Sign(double value) { return value < 0 ? -1 : 1; }
OgmPoint3d Flat(const OgmPoint3d& point) { return {point.x, point.y, 0}; }

/// The angle of `point` about the arc's centre, on the turn that reaches as far before the arc's start as past its
/// end.
double AngleOnArc(const OgmCircArc3d& arc, const OgmPoint3d& point) {
  const OgmVector3d radial = point - arc.center();
  double angle = std::atan2(radial.dotProduct(arc.minorAxis()), radial.dotProduct(arc.majorAxis()));
  const double from = arc.startAng() - (kTwoPi - (arc.endAng() - arc.startAng())) / 2;
  while (angle < from) angle += kTwoPi;
  while (angle >= from + kTwoPi) angle -= kTwoPi;
  return angle;
}

/// Draws the line from `a` to `b` with the id, leaving out where it crosses the text: the rectangle of `width` along
/// `along` and `height` across it about `centre`.
void AddTrimmedLine(GJxDisplayList& list, const OgmPoint3d& a, const OgmPoint3d& b, int32_t id,
                    const OgmPoint3d& centre, const OgmVector3d& along, double width, double height) {
  if (a.isEqualTo(b)) return;
  const OgmVector3d across(-along.y, along.x, 0);
  // Where the line lies within the rectangle, as parameters of a to b.
  double enter = 0, leave = 1;
  const OgmVector3d v = b - a, w = a - centre;
  for (const auto& [axis, half] : {std::pair(along, width / 2), std::pair(across, height / 2)}) {
    const double rate = v.dotProduct(axis), at = w.dotProduct(axis);
    if (std::abs(rate) < kTolerance) {
      if (std::abs(at) >= half) enter = 1, leave = 0;
      continue;
    }
    const double t0 = (-half - at) / rate, t1 = (half - at) / rate;
    enter = std::max(enter, std::min(t0, t1));
    leave = std::min(leave, std::max(t0, t1));
  }
  const auto add = [&](double from, double to) {
    if (to - from > kTolerance) list.Add(ZObNew<GJxDisplayListLine>(list.Segment(), a + v * from, a + v * to), id);
  };
  if (width <= 0 || height <= 0 || enter >= leave) return add(0, 1);
  add(0, enter);
  add(leave, 1);
}

}  // namespace

void GenRadDimStateGraphics(KQxDimensionStateBase* base, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType) {
  auto* const state = ZObDynamicCast<XLxRadDimState>(base);
  // The centre and the point where the arrowhead touches the arc.
  if (!state || points.size() < 2) return;
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  const ZObRef<XLxArrowHeadState>& arrow = state->GetArrowHead();
  const double arrowLength = arrow ? arrow->GetXScale() : 0;
  const OgmPoint3d c = Flat(points[0]);
  OgmPoint3d p = Flat(points[1]);
  if (displayList) displayList->RemoveAll();
  const OgmCircArc3d& arc = state->GetArc();
  const double radius = p != c ? c.distanceTo(p) : arc.radius();
  state->SetArc(Recentred(arc, c, radius));
  state->SetLastArcCenter(c);
  if (box) {
    box->SetSymbol(XLxDimBoxState::ESymbolType::kRadius);
    box->SetDimensionValue(radius);
  }
  OgmVector3d u = p == c ? OgmVector3d::kXAxis : (p - c).normal();
  if (std::abs(u.y) < kTolerance) {
    p.y += 0.0001;
    u = (p - c).normal();
  }

  // The leader runs along the radius to the height of the knee, and turns there into a landing under the text.
  const bool aligned = state->IsRadFlagOn(XLxRadDimState::kAlignedText);
  const bool raised = state->IsRadFlagOn(XLxRadDimState::kRaisedText);
  OgmPoint3d knee = Flat(state->GetKneePoint());
  const auto onRadius = [&](const OgmPoint3d& point) { return c + u * (point - c).dotProduct(u); };
  if (aligned && raised) knee = onRadius(knee);
  const OgmPoint3d q = std::abs(u.y) > kLeastRise ? OgmPoint3d(c.x + (knee.y - c.y) * u.x / u.y, knee.y, 0)
                                                  : onRadius(knee);
  const double d = (q - c).dotProduct(u);
  if (aligned) knee = q;
  state->SetKneePoint(knee);
  OgmPoint3d text = knee;

  const BBox extents = box ? box->GetDimTextBoxExtents(changeType) : BBox();
  const double width = extents.IsEmpty() ? 0 : extents.max.x - extents.min.x;
  const double height = extents.IsEmpty() ? 0 : extents.max.y - extents.min.y;
  const OgmVector3d along = aligned ? u : OgmVector3d::kXAxis;
  const OgmVector3d up = OgmVector3d::kZAxis.crossProduct(along);
  if (box) box->SetDirection(along);

  const bool outside = d > radius + kTolerance, beyondCentre = d < -kTolerance;
  OgmPoint3d leaderEnd = q, landingEnd = q;
  if (aligned) {
    leaderEnd = text;
    landingEnd = d > radius ? text + u * (width / 2) : d > 0 ? text : text - u * (width / 2);
  } else if (outside || beyondCentre) {
    const double side = text.isEqualTo(q) ? Sign(text.x - c.x) : Sign(text.x - q.x);
    landingEnd = text + OgmVector3d::kXAxis * (side * width / 2);
    // Text that would cover the arrowhead moves out along its landing.
    if (text.distanceTo(q) < width / 2 + arrowLength) {
      const double clear = 1.2 * arrowLength;
      landingEnd.x = q.x + side * (clear + (raised ? width : width / 2));
      text.x = q.x + side * (width / 2 + clear);
    }
  } else {
    text = q;
  }
  const double raise = raised && !(d > 0 && d < radius && !aligned) ? height / 2 + state->GetTextOffset() : 0;
  text += up * raise;
  state->SetTextCenter(text);
  if (box) box->SetCenterPoint(text);

  // A jogged radius runs from the arrowhead towards the text, then breaks off to a false centre beside it.
  OgmPoint3d falseCentre = c, firstBreak = c, secondBreak = c;
  if (state->IsRadFlagOn(XLxRadDimState::kJog) && d > 0 && d < radius && ((text - u * width) - c).dotProduct(u) > 0) {
    const OgmVector3d n(-u.y, u.x, 0);
    firstBreak = text - up * raise - u * (0.75 * width);
    falseCentre = firstBreak + n * arrowLength;
    secondBreak = falseCentre + u * arrowLength;
  }
  state->SetShiftedCenter(falseCentre);
  state->SetFirstBreak(firstBreak);
  state->SetSecondBreak(secondBreak);
  state->SetLeader(p, leaderEnd, landingEnd);
  if (!displayList) return;

  const int32_t b = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  const bool arrowInside = state->IsRadFlagOn(XLxRadDimState::kArrowInside);
  OgmPoint3d attach = p;
  if (arrow) {
    // From within the arrowhead points out at the arc; with the text outside it points in from beyond.
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    arrow->Draw(arrows, p, !arrowInside && d >= radius ? -u : u, attach);
    displayList->Add(arrows, 102);
  }
  const auto line = [&](const OgmPoint3d& from, const OgmPoint3d& to, int32_t id = 4) {
    AddTrimmedLine(*displayList, from, to, b + id, text, along, width, height);
  };
  if (arrowInside || state->IsRadFlagOn(XLxRadDimState::kRadialLine) || d < radius) {
    const OgmPoint3d start = d < radius || arrowInside ? attach : p;
    line(start, firstBreak);
    line(firstBreak, secondBreak);
    line(secondBreak, falseCentre);
  }
  if (outside) line(arrowInside ? p : attach, leaderEnd);
  if (beyondCentre) line(c, leaderEnd);
  if (outside || beyondCentre) line(leaderEnd, landingEnd);
  const bool centreMark = state->IsRadFlagOn(XLxRadDimState::kCenterMark) &&
                          !(d >= radius && state->IsRadFlagOn(XLxRadDimState::kNoCenterMarkOutside));
  if (centreMark) {
    const double a = state->GetArrowSize();
    line(falseCentre - OgmVector3d::kXAxis * a, falseCentre + OgmVector3d::kXAxis * a);
    line(falseCentre - OgmVector3d::kYAxis * a, falseCentre + OgmVector3d::kYAxis * a);
  }

  // An arrowhead beyond the end of an open arc is reached by carrying the arc on.
  const OgmCircArc3d& shown = state->GetArc();
  const bool open = shown.endAng() - shown.startAng() < kTwoPi - 1e-12;
  const uint8_t noArc = XLxRadDimState::kNoExtensionArc | XLxRadDimState::kNoExtensionArcOnEdges;
  if (open && radius > kTolerance && !(state->GetExtensionArcFlags() & noArc)) {
    const double at = AngleOnArc(shown, p), past = state->GetArrowSize() / radius,
                 gap = state->GetExtLineGap() / radius;
    std::optional<std::pair<double, double>> sweep;
    if (at < shown.startAng() - 1e-12) sweep.emplace(at - past, shown.startAng() - gap);
    if (at > shown.endAng() + 1e-12) sweep.emplace(shown.endAng() + gap, at + past);
    if (sweep && sweep->second > sweep->first) {
      const OgmCircArc3d extension(c, shown.normal(), shown.refVec(), radius, sweep->first, sweep->second);
      displayList->Add(ZObNew<GJxDisplayListArc>(displayList->Segment(), extension), b + 5);
    }
  }
}

OgmCircArc3d Recentred(const OgmCircArc3d& circle, const OgmPoint3d& centre, double radius) {
  if (circle.normal().isZeroLength()) return OgmCircArc3d(centre, OgmVector3d::kZAxis, radius);
  const OgmVector3d reference = circle.refVec().isZeroLength() ? circle.normal().perpVector() : circle.refVec();
  return OgmCircArc3d(centre, circle.normal(), reference, radius, circle.startAng(), circle.endAng());
}

}  // namespace KQxDimensionGraphics
