#include <cmath>
#include <numbers>
#include <optional>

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

// Up to this the extension lines stand straight.
constexpr double kLeastObliqueAngle = 3 * std::numbers::pi / 180;

using Polyline = std::vector<OgmPoint3d>;

/// The defining points, flattened into the sketch plane; a list of another length than 6 or 8 gives only the anchors.
struct Anchors {
  OgmPoint3d p[6];
  OgmPoint3d q0, q1;
  explicit Anchors(const Points& points) {
    const size_t count = points.size() == 6 || points.size() == 8 ? points.size() : 2;
    for (size_t i = 0; i < 6; ++i) p[i] = Flat(points[i < count ? i : i / 4]);
    q0 = count == 8 ? Flat(points[6]) : p[0];
    q1 = count == 8 ? Flat(points[7]) : p[1];
  }
};

/// The levels along `e` that the geometry line through `a` and `b` covers at `anchor`, when it runs along the
/// extension line through the anchor; the anchor's own level otherwise.
std::pair<double, double> GeometryRange(const OgmPoint3d& anchor, const OgmPoint3d& a, const OgmPoint3d& b,
                                        const OgmVector3d& e) {
  const double level = Level(anchor, e);
  if (a.isEqualTo(b)) return {level, level};
  const OgmVector3d u = (b - a).normal();
  const bool parallel = std::abs(u.x * e.y - u.y * e.x) < kTolerance;
  const bool onIt = std::abs((anchor - a).x * u.y - (anchor - a).y * u.x) < 1e-7;
  if (!parallel || !onIt) return {level, level};
  return std::minmax(Level(a, e), Level(b, e));
}

/// Where the line through `from` along `v` meets the dimension line, which lies at level `c` along `e`.
std::optional<OgmPoint3d> OntoDimLine(const OgmPoint3d& from, const OgmVector3d& v, const OgmVector3d& e, double c) {
  const double rate = v.dotProduct(e);
  if (std::abs(rate) < kTolerance) return std::nullopt;
  return from + v * ((c - Level(from, e)) / rate);
}

void AddPolyline(GJxDisplayList& list, const Polyline& line, int32_t id) {
  for (size_t i = 1; i < line.size(); ++i) {
    list.Add(ZObNew<GJxDisplayListLine>(list.Segment(), line[i - 1], line[i]), id);
  }
}

/// The extension lines of a layout, and the two pieces of a jogged one: the connector along the nearer anchor's level
/// and the leaning piece up to the dimension line.
struct ExtensionLines {
  std::array<Polyline, 2> lines;
  Polyline connector, oblique;
  bool generated = false;
};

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
  Anchors in(points);
  const int32_t type = state->GetLinDimType();
  if (type == 4 && box) box->SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);

  OgmVector3d e = ExtensionDirection(*state, in.q0, in.q1);
  // Seen from the side of a turned part, the extension lines run along the axis given at the second anchor.
  if (type >= 4 && type <= 6 && !in.p[4].isEqualTo(in.p[5])) e = (in.p[5] - in.p[4]).normal();
  state->SetExtDirection(e);
  OgmVector3d m = e.crossProduct((in.q1 - in.q0).crossProduct(e));
  if (m.isZeroLength()) m = {e.y, -e.x, 0};
  m = m.normal();
  state->SetDimDirection(m);
  double distance = std::abs((in.p[1] - in.p[0]).dotProduct(m));
  if (type == 4 || type == 5) {
    // The second anchor lies on the axis: the dimension spans the whole diameter.
    distance *= 2;
    in.p[1] = in.p[0] + m * distance;
  }
  if (box) box->SetDimensionValue(distance);

  if (displayList) displayList->RemoveAll();

  const double angle = std::abs(state->GetObliqueAngle()) > kLeastObliqueAngle ? state->GetObliqueAngle() : 0;
  const OgmVector3d o(std::cos(angle) * e.x + std::sin(angle) * e.y, std::cos(angle) * e.y - std::sin(angle) * e.x,
                      0);
  const OgmPoint3d p0 = in.p[0], p1 = in.p[1];
  const double a0 = Level(p0, e), a1 = Level(p1, e);
  const OgmPoint3d linePoint = Flat(state->GetDimLineCenter());
  const double c = Level(linePoint, e);
  const std::pair<double, double> ranges[2] = {GeometryRange(p0, in.p[2], in.p[3], e),
                                               GeometryRange(p1, in.p[4], in.p[5], e)};
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineOvershoot();

  ExtensionLines ext;
  OgmPoint3d start = p0 + e * (c - a0), end = p1 + e * (c - a1);
  std::array<OgmPoint3d, 2> jogBases = state->GetJogBases();
  const auto blanked = [&](size_t i, const OgmPoint3d& anchor, double level, double toLevel) {
    ext.lines[i] = state->GenBlankedExtLine(e, anchor, level, toLevel, ranges[i].first, ranges[i].second,
                                            layout.extStarts[i], layout.extTips[i]);
  };
  const bool between = (a0 <= a1 && a0 - kTolerance <= c && c <= a1 + kTolerance) ||
                       (a0 > a1 && a1 - kTolerance <= c && c <= a0 + kTolerance);
  state->SetOutsideLayout(!between);
  if (between) {
    // Jog bases that stand on an anchor keep their place; otherwise they go to the anchor the line passes nearer.
    const auto onAnchor = [&](const OgmPoint3d& point) { return point.isEqualTo(p0) || point.isEqualTo(p1); };
    if (!onAnchor(jogBases[0]) && !onAnchor(jogBases[1])) {
      if (std::abs(a0 - a1) > kTolerance && std::abs(c - a0) < std::abs(c - a1)) {
        jogBases = {p0, p0 + m * distance};
      } else {
        jogBases = {p1 - m * distance, p1};
      }
    }
    blanked(0, p0, a0, c);
    blanked(1, p1, a1, c);
    ext.generated = true;
  } else {
    const size_t near = (a0 <= a1 ? c > a1 : c < a1) ? 1 : 0, far = 1 - near;
    const OgmPoint3d anchors[2] = {p0, p1};
    const double levels[2] = {a0, a1};
    const double s = c > std::max(a0, a1) ? 1 : -1;
    jogBases = near == 0 ? std::array<OgmPoint3d, 2>{p0, p0 + m * distance}
                         : std::array<OgmPoint3d, 2>{p1 - m * distance, p1};
    const auto first = OntoDimLine(jogBases[0], o, e, c), second = OntoDimLine(jogBases[1], o, e, c);
    if (first && second) {
      start = *first, end = *second;
      layout.extTips = {start + o * (s * overshoot), end + o * (s * overshoot)};
      if (angle == 0) {
        blanked(near, anchors[near], levels[near], c);
        blanked(far, anchors[far], levels[far], c);
      } else {
        const auto leaning = [&](size_t i) {
          layout.extStarts[i] = anchors[i] + o * (s * gap);
          ext.lines[i] = {layout.extStarts[i], layout.extTips[i]};
        };
        leaning(near);
        if (std::abs(levels[far] - levels[near]) <= kTolerance) {
          leaning(far);
        } else {
          // The farther anchor's line runs straight to the nearer one's level, then leans.
          const OgmPoint3d& farBase = jogBases[far];
          const OgmVector3d t = (farBase - anchors[near]).normal();
          ext.connector = {anchors[near] + t * gap, farBase + t * overshoot};
          OgmPoint3d ignoredTip;
          ext.lines[far] = state->GenBlankedExtLine(e, anchors[far], levels[far], Level(farBase, e),
                                                    ranges[far].first, ranges[far].second, layout.extStarts[far],
                                                    ignoredTip);
          ext.oblique = {farBase - o * (s * overshoot), layout.extTips[far]};
        }
      }
      ext.generated = true;
    }
  }
  state->SetJogBases(jogBases);
  layout.dimLineEnds = {start, end};
  if (!ext.generated) layout.extStarts = layout.extTips = {start, end};

  // The arrowheads point out at the extension lines when they and the text fit between them, else in from outside.
  const OgmVector3d along = (end - start).isZeroLength() ? m : (end - start).normal();
  layout.arrowsOutside =
      (end - start).length() < 2 * arrowLength + textWidth * std::abs(along.x) + textHeight * std::abs(along.y);
  const double outward = layout.arrowsOutside ? -1 : 1;
  layout.arrowAttach = {start, end};
  if (arrow && ext.generated) {
    arrow->Attach(start, along * -outward, layout.arrowAttach[0]);
    arrow->Attach(end, along * outward, layout.arrowAttach[1]);
  }

  // The text stands in the middle of the line, beside it on the side away from the anchors. Dimensions of type 7
  // leave it where it is.
  OgmPoint3d center = MidPoint(start, end);
  if (state->IsTextPlaced()) {
    // Dragged text keeps its place along the line, and follows the line across.
    const OgmPoint3d placed = Flat(state->GetTextCenter());
    center = start + along * (placed - start).dotProduct(along);
  }
  const double side = c >= Level(MidPoint(p0, p1), e) ? 1 : -1;
  const double clearance = std::abs(e.x) * textWidth / 2 + std::abs(e.y) * textHeight / 2 + kTextGap;
  if (type != 7) {
    state->SetTextCenter(center);
    state->SetTextPlaced(true);
    if (box) {
      box->SetDirection(OgmVector3d::kXAxis);
      box->SetCenterPoint(center + e * (side * clearance));
    }
  }
  state->SetLayout(layout);
  if (!displayList) return;

  const int32_t b = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  if (arrow && ext.generated && !(end - start).isZeroLength()) {
    const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
    OgmPoint3d attach;
    arrow->Draw(arrows, start, along * -outward, attach, nullptr, nullptr, type == 7);
    arrow->Draw(arrows, end, along * outward, attach, nullptr, nullptr, type == 7);
    displayList->Add(arrows, 102);
  }
  if (ext.generated) {
    AddPolyline(*displayList, {layout.arrowAttach[0], layout.arrowAttach[1]}, b + 4);
    if (layout.arrowsOutside) {
      // Short runs of the dimension line carry the arrowheads in from outside.
      const double run = 2 * arrowLength;
      AddPolyline(*displayList, {layout.arrowAttach[0], start - along * run}, b + 4);
      AddPolyline(*displayList, {layout.arrowAttach[1], end + along * run}, b + 4);
    }
    // Text dragged beyond an end of the line is reached by carrying the line on under it, to its far side.
    const double at = (center - start).dotProduct(along), length = (end - start).length();
    const double halfText = (std::abs(along.x) * textWidth + std::abs(along.y) * textHeight) / 2;
    if (type != 7 && at < -kTolerance) AddPolyline(*displayList, {start, center - along * halfText}, b + 4);
    if (type != 7 && at > length + kTolerance) AddPolyline(*displayList, {end, center + along * halfText}, b + 4);
  }
  const uint8_t hidden = state->GetHideFlags();
  if (!(hidden & XLxLinDimState::kHideFirstExtLine)) AddPolyline(*displayList, ext.lines[0], b + 6);
  if (!(hidden & XLxLinDimState::kHideSecondExtLine)) AddPolyline(*displayList, ext.lines[1], b + 7);
  if (!(hidden & XLxLinDimState::kHideObliquePiece)) AddPolyline(*displayList, ext.oblique, b + 8);
  if (!(hidden & XLxLinDimState::kHideJogConnector)) AddPolyline(*displayList, ext.connector, b + 9);
}

}  // namespace KQxDimensionGraphics
