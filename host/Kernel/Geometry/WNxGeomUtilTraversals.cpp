#include <list>

#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Sketch/WNxLoop.h"
#include "host/Kernel/Sketch/WNxSketch.h"

namespace WNxGeomUtil {
namespace {

/// A curve to be traversed, with its ends: the points themselves where it has them, and where they lie in the model.
struct Piece {
  WNxSketchOccGeom planar;
  ZObRef<WNxCurve3> spatial;
  std::array<WNxSketchOccGeom, 2> planarEnds;
  std::array<ZObRef<WNxPoint3>, 2> spatialEnds;
  std::array<std::optional<OgmPoint3d>, 2> positions;

  static std::optional<Piece> Of(const ZObRef<WNxGeometry>& geometry) {
    Piece piece;
    if (const auto curve = ZObRef<WNxCurve2>::DynamicCast(geometry)) {
      const WNxICurve2 view(WNxSketchOccGeom(WNxSketchOccPath(), curve));
      piece.planar = view;
      piece.planarEnds = {view.GetStartPointSOG(), view.GetEndPointSOG()};
      for (size_t end = 0; end < 2; ++end) {
        if (piece.planarEnds[end]) piece.positions[end] = WNxIPoint2(piece.planarEnds[end]).GetPosition3d();
      }
      return piece;
    }
    if (const auto curve = ZObRef<WNxCurve3>::DynamicCast(geometry)) {
      piece.spatial = curve;
      piece.spatialEnds = {curve->GetStartPoint(), curve->GetEndPoint()};
      for (size_t end = 0; end < 2; ++end) {
        if (piece.spatialEnds[end]) piece.positions[end] = piece.spatialEnds[end]->GetPoint();
      }
      return piece;
    }
    return std::nullopt;
  }

  /// The same point of a sketch, or the same place in the model.
  bool Meets(size_t end, const Piece& other, size_t otherEnd) const {
    if (planarEnds[end] && planarEnds[end] == other.planarEnds[otherEnd]) return true;
    if (spatialEnds[end] && spatialEnds[end] == other.spatialEnds[otherEnd]) return true;
    const auto& here = positions[end];
    const auto& there = other.positions[otherEnd];
    return here && there && here->isEqualTo(*there, kTolerance);
  }
};

struct Step {
  const Piece* piece;
  bool forward;

  size_t From() const { return forward ? 0 : 1; }
  size_t To() const { return forward ? 1 : 0; }
};

/// The unused piece that has an end at `end` of `step`; its step then starts there, or ends there with `before`.
std::optional<Step> TakeNext(std::list<const Piece*>& unused, const Step& step, size_t end, bool before) {
  for (auto it = unused.begin(); it != unused.end(); ++it) {
    for (const size_t otherEnd : {size_t{0}, size_t{1}}) {
      if (!step.piece->Meets(end, **it, otherEnd)) continue;
      const Step next{*it, before ? otherEnd == 1 : otherEnd == 0};
      unused.erase(it);
      return next;
    }
  }
  return std::nullopt;
}

ZObRef<WNxCurveTraversal> TraversalOf(const Step& step, ZObSegment& segment) {
  const Piece& piece = *step.piece;
  if (piece.spatial) {
    return ZObNew<WNxCurve3Traversal>(segment, piece.spatial, piece.spatialEnds[step.From()],
                                      piece.spatialEnds[step.To()], step.forward);
  }
  return ZObNew<WNxCurve2Traversal>(segment, piece.planar, piece.planarEnds[step.From()], piece.planarEnds[step.To()],
                                    step.forward);
}

}  // namespace

ZObRefVect<WNxCurveTraversal> BuildTraversals(const WNxGeometries& curves, ZObSegment& segment) {
  std::vector<Piece> pieces;
  for (const auto& geometry : curves) {
    if (auto piece = Piece::Of(geometry)) pieces.push_back(std::move(*piece));
  }
  if (pieces.empty()) return {};
  std::list<const Piece*> unused;
  for (const Piece& piece : pieces) unused.push_back(&piece);
  unused.pop_front();

  std::list<Step> chain{{&pieces.front(), true}};
  while (const auto next = TakeNext(unused, chain.back(), chain.back().To(), false)) chain.push_back(*next);
  // A closed chain has come round to its start; an open one may go on before the first curve.
  if (!chain.front().piece->Meets(chain.front().From(), *chain.back().piece, chain.back().To()) || chain.size() == 1) {
    while (const auto previous = TakeNext(unused, chain.front(), chain.front().From(), true)) {
      chain.push_front(*previous);
    }
  }
  ZObRefVect<WNxCurveTraversal> traversals;
  for (const Step& step : chain) traversals.push_back(TraversalOf(step, segment));
  return traversals;
}

}  // namespace WNxGeomUtil
