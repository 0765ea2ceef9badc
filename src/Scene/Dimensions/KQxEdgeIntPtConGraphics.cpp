#include <array>
#include <optional>

#include "host/Drawing/Constraints/XLxEdgeIntersectionPointConstraint.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTolerance = 1e-10;

using Line = std::array<OgmPoint3d, 2>;

/// The line from an edge towards the point, in the drawing; none when the point lies on the edge. False when the edge
/// suppresses the whole glyph: it is not straight, or has no length, or is drawn moved otherwise than the first.
bool ExtensionOf(const XLxEdgeEntity& edge, const OgmPoint3d& p, const OgmVector3d& shift, double overrun, double gap,
                 bool fromPointInGap, std::optional<Line>& line) {
  line.reset();
  OgmLineSeg3d segment;
  if (!edge.GetLineSeg(segment)) return false;
  const double length = segment.length();
  if (length < kTolerance) return false;
  // Along the line that carries the segment, its start at 0 and its end at 1.
  const OgmPoint3d origin = segment.startPoint();
  const OgmVector3d span = segment.endPoint() - origin;
  const auto at = [&](double param) { return origin + span * param; };
  const double t = (p - origin).dotProduct(span) / (length * length);
  const double g = gap / length, e = overrun / length;
  double from = 0, to = 0;
  if (t < 0) {
    from = -g;
    if (from <= t) {
      if (!fromPointInGap) return true;
      from = t;
    }
    to = t - e;
  } else if (t > 1) {
    from = 1 + g;
    if (t <= from) {
      if (!fromPointInGap) return true;
      from = t;
    }
    to = t + e;
  } else {
    return true;
  }
  const OgmPoint3d start = at(from);
  if (!(edge.MapPoint(start) - start).isEqualTo(shift, OgmTol(kTolerance, kTolerance))) return false;
  line = Line{edge.MapPoint(start), edge.MapPoint(at(to))};
  return true;
}

}  // namespace

void GenEdgeIntPtConGraphics(WNxDirectedConstraint* base, DisplayList displayList, int32_t id, double overrun,
                             double gap, const OgmMatrix3d& transform) {
  auto* const constraint = ZObDynamicCast<XLxEdgeIntersectionPointConstraint>(base);
  if (!constraint || !displayList) return;
  const ZObRef<XLxEdgeEntity>& first = constraint->GetFirstEntity();
  const ZObRef<XLxEdgeEntity>& second = constraint->GetSecondEntity();
  if (!first || !first->IsValid() || !first->IsResolved() || !second || !second->IsValid()) return;
  const OgmPoint3d p = constraint->GetPoint();
  const OgmVector3d shift = first->MapPoint(p) - p;
  // Lines that start from the point itself, when it lies within a gap, are drawn since the first revision.
  const bool fromPointInGap = constraint->GetBirthday() >= 1;
  std::array<std::optional<Line>, 2> lines;
  if (!ExtensionOf(*first, p, shift, overrun, gap, fromPointInGap, lines[0]) ||
      !ExtensionOf(*second, p, shift, overrun, gap, fromPointInGap, lines[1]))
    return;
  for (const auto& line : lines) {
    if (!line) continue;
    GJxDisplayListBuilder::GenItemLine(*displayList, transform * (*line)[0], transform * (*line)[1])->SetItemID(id);
  }
}

}  // namespace KQxDimensionGraphics
