/*
 * Handles loops of sketch curves: copies them, reverses them, tests them for crossings and builds
 * a wire from them. A traversal is one curve with the points it is travelled between and a
 * direction, and Travel turns that into a curve in the model that runs the right way and is cut to
 * those points where it can be. The order of the traversals is the order of travel, and both the
 * crossing test and GetWire work on the curves that they allocate.
 */
#include "host/Kernel/Sketch/WNxLoop.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"
#include "host/Modeler/oqxBuild.h"

ZOB_DEFINE(WNxCurveTraversal);
ZOB_DEFINE(WNxCurve2Traversal);
ZOB_DEFINE(WNxCurve3Traversal);
ZOB_DEFINE(WNxLoop);
ZOB_DEFINE(WNxLoop3);

namespace {

/// Spreads the identifiers of instances over the tags, so that the same curve in two blocks has two.
constexpr uint32_t kTagMultiplier = 0x01000193;
/// Curves that touch are found only roughly where they do.
constexpr OgmTol kJointTolerance{1e-4, 1e-10};

template <class T>
void Swap(ZObField<T>& a, ZObField<T>& b) {
  const T first = a;
  a = b;
  b = first;
}

std::optional<OgmPoint3d> PositionOf(const WNxSketchOccGeom& occurrence) {
  const WNxIPoint2 point(occurrence);
  return point ? std::optional(point.GetPosition3d()) : std::nullopt;
}

std::optional<OgmPoint3d> PositionOf(const ZObRef<WNxPoint3>& point) {
  return point ? std::optional(point->GetPoint()) : std::nullopt;
}

ZObRef<WNxCurveTraversal> CopyOf(const WNxCurveTraversal& source, ZObSegment& segment) {
  if (const auto* planar = ZObDynamicCast<WNxCurve2Traversal>(&source)) {
    return ZObNew<WNxCurve2Traversal>(segment, planar->GetCurve(), planar->GetFromPoint(), planar->GetToPoint(),
                                      source.IsForward());
  }
  // Whatever is not planar is taken for a curve in space without a check, so a further kind of
  // traversal needs its own branch above.
  const auto& spatial = static_cast<const WNxCurve3Traversal&>(source);
  return ZObNew<WNxCurve3Traversal>(segment, spatial.GetCurve(), spatial.GetFromPoint(), spatial.GetToPoint(),
                                    source.IsForward());
}

bool JoinsAt(const OgmCurve3d& before, const OgmCurve3d& after, const OgmPoint3d& point) {
  // Expects both curves in the direction of travel: the end of one and the start of the next have
  // to be at the point.
  return point.isEqualTo(before.endPoint(), kJointTolerance) && point.isEqualTo(after.startPoint(), kJointTolerance);
}

}  // namespace

std::unique_ptr<OgmCurve3d> WNxCurveTraversal::Travel(std::unique_ptr<OgmCurve3d> curve,
                                                      const std::optional<OgmPoint3d>& from,
                                                      const std::optional<OgmPoint3d>& to) const {
  if (!curve) return nullptr;
  // Has to come before the angles are set, since paramOf is asked of the arc as it is travelled.
  if (!IsForward()) curve->reverseParam();
  if (!from || !to) return curve;
  // A line is fixed by its two points, so it is made anew, and an unbounded one becomes a segment.
  // Curves that are neither lines nor arcs are returned uncut.
  if (curve->as<OgmLinearEnt3d>()) return std::make_unique<OgmLineSeg3d>(*from, *to);
  if (auto* arc = dynamic_cast<OgmArc3d*>(curve.get())) arc->setAngles(arc->paramOf(*from), arc->paramOf(*to));
  return curve;
}

void WNxCurve2Traversal::Reverse() {
  WNxCurveTraversal::Reverse();
  // The ends change places along with the direction; otherwise Travel would cut the reversed curve
  // from the wrong point.
  Swap(m_from, m_to);
}

ZObRef<WNxSketch> WNxCurve2Traversal::GetSketch() const { return m_curve->GetPlanarSketch(); }

std::unique_ptr<OgmCurve3d> WNxCurve2Traversal::AllocOgmCurve3d() const {
  return Travel(WNxICurve2(GetCurve()).AllocOgmCurve3d(), PositionOf(GetFromPoint()), PositionOf(GetToPoint()));
}

uint32_t WNxCurve2Traversal::GetTag() const {
  uint32_t tag = 0;
  // Multiplying after each addition makes the order of the instances count, so a path 1, 2 differs
  // from 2, 1. The unsigned sum wraps on overflow. With no instances the tag is the curve's own.
  for (const auto& instance : m_curve->GetSketchOccPath().Instances())
    tag = (tag + instance->GetNodeId()) * kTagMultiplier;
  return tag + WNxProfileTagAttribute::TagOf(*m_curve->GetGeometry());
}

uint32_t WNxCurve3Traversal::GetTag() const { return WNxProfileTagAttribute::TagOf(*m_curve); }

void WNxCurve3Traversal::Reverse() {
  WNxCurveTraversal::Reverse();
  Swap(m_from, m_to);
}

std::unique_ptr<OgmCurve3d> WNxCurve3Traversal::AllocOgmCurve3d() const {
  return Travel(m_curve ? m_curve->AllocOgmCurve3d() : nullptr, PositionOf(GetFromPoint()), PositionOf(GetToPoint()));
}

ZObRef<WNxLoop> WNxLoop::CopyTo(ZObSegment& segment) const {
  // The copy has to be of the same kind as the source. The cast gives both branches one type.
  const auto copy = IsKindOf<WNxLoop3>() ? ZObRef<WNxLoop>(ZObNew<WNxLoop3>(segment)) : ZObNew<WNxLoop>(segment);
  for (const auto& traversal : GetTraversals()) copy->AddTraversal(CopyOf(*traversal, segment));
  copy->m_hole = m_hole;
  return copy;
}

void WNxLoop::Reverse() {
  // Order and direction both have to turn: A to B, B to C becomes C to B, B to A. Doing only one
  // of them would break the chain.
  m_traversals = {m_traversals.Get().rbegin(), m_traversals.Get().rend()};
  for (const auto& traversal : GetTraversals()) traversal->Reverse();
}

bool WNxLoop::IsSelfIntersecting() const {
  std::vector<std::unique_ptr<OgmCurve3d>> curves;
  for (const auto& traversal : GetTraversals()) {
    // A traversal that yields no curve is passed over here, whereas GetWire fails on it.
    if (auto curve = traversal->AllocOgmCurve3d()) curves.push_back(std::move(curve));
  }
  for (size_t i = 0; i < curves.size(); ++i) {
    for (size_t j = i + 1; j < curves.size(); ++j) {
      for (const auto& meeting : curves[i]->intersectionsWith(*curves[j])) {
        // Neighbours may meet where one passes into the next, and the last curve where it closes
        // on the first. In a loop of two curves both rules apply to the one pair, so they may meet
        // at either end. A meeting anywhere else is a crossing.
        const bool follows = j == i + 1 && JoinsAt(*curves[i], *curves[j], meeting.onThis.point);
        const bool closes = i == 0 && j + 1 == curves.size() && JoinsAt(*curves[j], *curves[i], meeting.onThis.point);
        if (!follows && !closes) return true;
      }
    }
  }
  return false;
}

HBxResult WNxLoop::GetWire(OQxBODY& wire) const {
  if (m_traversals.empty()) return HBxError(kProfileIsEmpty);
  std::vector<std::unique_ptr<OgmCurve3d>> curves;
  std::vector<OQxTaggedCurve> tagged;
  for (const auto& traversal : GetTraversals()) {
    // The vector owns the curves, and `tagged` only points at them. Growth moves the owners and
    // not the curves, so the pointers hold until the wire is built.
    if (!curves.emplace_back(traversal->AllocOgmCurve3d())) return HBxError(kLoopCurveLost);
    tagged.push_back({curves.back().get(), traversal->GetTag()});
  }
  return oqx::build_wire(tagged, wire);
}
