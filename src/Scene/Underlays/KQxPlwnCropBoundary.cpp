/*
 * Keeps a rectangle as four half-spaces and cuts curves and polylines to it. `Build` derives the
 * sides from two corners and the axes of a frame, and `SeenThrough` restates them in the space of
 * nested geometry, so that the geometry itself need not be moved. For a curve, `Clip` splits the
 * parameter range where `CrossingsOf` finds a side and keeps the pieces whose middle passes
 * `Contains`. The overload for polylines does this segment by segment and joins what touches.
 */
#include "src/Scene/Underlays/KQxPlwnCropBoundary.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmPlane.h"

namespace {

/// In the parameter of a curve.
constexpr double kShortestPiece = 1e-8;

}  // namespace

// The corners may come in either order, as each axis sorts its own two values. Corners at 2 and 5
// along x give the sides (x, -2) and (-x, 5); a point at 3 then yields 1 and 2, both positive, so
// it lies between them.
std::optional<KQxPlwnCropBoundary> KQxPlwnCropBoundary::Build(const OgmPoint3d& corner, const OgmPoint3d& opposite,
                                                              const OgmMatrix3d& frame) {
  KQxPlwnCropBoundary boundary;
  auto side = boundary.m_sides.begin();
  for (const OgmVector3d& axis : {frame.xAxis().normal(), frame.yAxis().normal()}) {
    const double from = axis.dotProduct(corner - OgmPoint3d()), to = axis.dotProduct(opposite - OgmPoint3d());
    if (std::abs(to - from) <= OgmContext::gTol.equalPoint()) return std::nullopt;
    *side++ = {axis, -std::min(from, to)};
    *side++ = {-axis, std::max(from, to)};
  }
  return boundary;
}

KQxPlwnCropBoundary KQxPlwnCropBoundary::SeenThrough(const OgmMatrix3d& matrix) const {
  KQxPlwnCropBoundary seen = *this;
  for (auto& [inward, offset] : seen.m_sides) {
    // The offset needs the old normal, so it must be updated before `inward` is replaced. For the
    // side x - 2 > 0 and a translation by 10 in x, the offset becomes 8: a local x of -7 lands on
    // 3, inside.
    offset += inward.dotProduct(matrix.translation());
    inward = {inward.dotProduct(matrix.xAxis()), inward.dotProduct(matrix.yAxis()), inward.dotProduct(matrix.zAxis())};
  }
  return seen;
}

bool KQxPlwnCropBoundary::Contains(const OgmPoint3d& point) const {
  return std::ranges::all_of(
      m_sides, [&](const Side& side) { return side.inward.dotProduct(point - OgmPoint3d()) + side.offset > 0; });
}

std::vector<double> KQxPlwnCropBoundary::CrossingsOf(const OgmCurve3d& curve) const {
  std::vector<double> params;
  for (const auto& [inward, offset] : m_sides) {
    // A matrix that flattens the direction of a side leaves no normal, and so no plane to cross;
    // `Contains` then goes by the offset alone.
    if (inward.isZeroLength()) continue;
    // After a scaling the normal is no longer of unit length, hence the division by its square. An
    // inward of (2, 0, 0) with offset -4 puts the plane at x = 2.
    const OgmPlane plane(OgmPoint3d() - inward * (offset / inward.dotProduct(inward)), inward.normal());
    if (const auto* const line = curve.as<OgmLineSeg3d>()) {
      if (const auto point = line->intersectWith(plane)) params.push_back(line->paramOf(*point));
      continue;
    }
    for (const OgmPointOnCurve& crossing : plane.intersectionsWith(curve)) params.push_back(crossing.param);
  }
  return params;
}

KQxPlwnCropBoundary::Remains<OgmInterval> KQxPlwnCropBoundary::Clip(const OgmCurve3d& curve) const {
  const OgmInterval whole = curve.getInterval();
  std::vector<double> params = CrossingsOf(curve);
  std::erase_if(params, [&](double param) { return !whole.contains(param, -kShortestPiece); });
  // The exact ends go in, so that an uncut curve gives one piece equal to `whole`, which the test
  // for `cut` relies on.
  params.insert(params.end(), {whole.lowerBound(), whole.upperBound()});
  std::ranges::sort(params);

  std::vector<OgmInterval> pieces;
  for (size_t i = 1; i < params.size(); ++i) {
    const OgmInterval piece(params[i - 1], params[i]);
    // No side is crossed between two neighbouring parameters, so the middle speaks for the whole
    // piece.
    if (piece.length() >= kShortestPiece && Contains(curve.evalPoint(piece.at(0.5)))) pieces.push_back(piece);
  }
  const bool cut = pieces != std::vector{whole};
  const bool wraps = pieces.size() > 1 && pieces.front().lowerBound() == whole.lowerBound() &&
                     pieces.back().upperBound() == whole.upperBound() && curve.as<OgmArc3d>() && curve.isClosed();
  if (wraps) {
    // Joins the two pieces that meet at the seam of a closed arc. On a range from 0 to 2π, [0, 1]
    // and [5, 2π] become [5, 1 + 2π].
    pieces.front() = {pieces.back().lowerBound(), pieces.front().upperBound() + kTwoPi};
    pieces.pop_back();
  }
  return {std::move(pieces), cut};
}

KQxPlwnCropBoundary::Remains<KQxPlwnCropBoundary::Polyline> KQxPlwnCropBoundary::Clip(const Polyline& points) const {
  Remains<Polyline> remains{.cut = false};
  for (size_t i = 1; i < points.size(); ++i) {
    // Repeated points have no segment to clip. A polyline that is a single point thus ends with no
    // pieces and `cut` false, which callers must tell apart from one that is inside.
    if (points[i - 1].isEqualTo(points[i])) continue;
    const OgmLineSeg3d segment(points[i - 1], points[i]);
    const auto inside = Clip(segment);
    remains.cut |= inside.cut;
    for (const OgmInterval& piece : inside.pieces) {
      const OgmPoint3d start = segment.evalPoint(piece.lowerBound());
      // A piece that starts where the last one ended continues it; a gap starts a new polyline.
      if (remains.pieces.empty() || !remains.pieces.back().back().isEqualTo(start)) remains.pieces.push_back({start});
      remains.pieces.back().push_back(segment.evalPoint(piece.upperBound()));
    }
  }
  return remains;
}
