/*
 * Makes a point selection from an edge selection: the middle of a straight edge, or the end
 * nearest to the pick. A cached edge is first offered to the selection factory; if that gives
 * nothing of the wanted type, or the edge is not cached, the point is computed here from the
 * edge's own data and given an originator.
 */
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/KQxSelFactory.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"

namespace {

/// A point made from a cached edge remembers that edge; one made from another edge, what that came from.
GJxSelection* OriginatorOf(VYxEdgeSelection& edge) {
  if (SelectionCast<VYxCacheEdgeSelection>(&edge)) return &edge;
  return edge.GetOriginator();
}

/// What the factory makes of a cached edge, when it is a `T`.
template <class T>
SmartPtr<T> FromCachedEdge(VYxEdgeSelection& edge, KQxSelFactory::SelType type) {
  auto* const cached = SelectionCast<VYxCacheEdgeSelection>(&edge);
  if (!cached) return nullptr;
  if (auto made = HeldAs<T>(KQxSelFactory(cached).Infer(type))) return made;
  // The cached edge is updated before null is returned, because the caller then goes on to read
  // its edge, pick and box.
  cached->UpdateForInferSelection();
  return nullptr;
}

}  // namespace

SmartPtr<VYxEdgeMidpointSelection> KQxGeomUtil::MakeMidpointSelection(VYxEdgeSelection* edge) {
  if (!edge || edge->GetGeomType() != OQxGeometryType::kLine) return nullptr;
  if (auto made = FromCachedEdge<VYxEdgeMidpointSelection>(*edge, KQxSelFactory::SelType::kEdgeMidpoint)) return made;
  if (!edge->Edge()) return nullptr;
  const auto midpoint = MakeSmart<VYxEdgeMidpointSelection>(
      edge->GetPick().WithPoint(oqx::edge_mid_position(edge->Edge())).WithBox(edge->GetBoundingBox()));
  midpoint->SetOriginator(OriginatorOf(*edge));
  return midpoint;
}

SmartPtr<VYxVertexSelection> KQxGeomUtil::MakeVertexSelection(VYxEdgeSelection* edge) {
  if (!edge) return nullptr;
  if (auto made = FromCachedEdge<VYxVertexSelection>(*edge, KQxSelFactory::SelType::kVertex)) return made;
  std::optional<std::pair<OgmPoint3d, OgmPoint3d>> ends;
  // The display list's end points come first, so the modeler's edge is needed only when they are
  // lacking.
  if (const auto item = edge->GetDLEntity()) ends = item->GetEdgeVertices();
  if (!ends && edge->Edge()) ends = {oqx::edge_start_position(edge->Edge()), oqx::edge_end_position(edge->Edge())};
  if (!ends) return nullptr;
  const OgmPoint3d pick = edge->ClosestPoint();
  // With the pick 3 from the start and 2 from the end, the end is chosen; equal distances give the
  // start.
  const bool atEnd = pick.distanceTo(ends->first) > pick.distanceTo(ends->second);
  using enum VYxVertexSelection::EWhichVertex;
  const auto vertex = MakeSmart<VYxVertexSelection>(
      edge->GetPick().WithPoint(atEnd ? ends->second : ends->first).WithBox(edge->GetBoundingBox()),
      atEnd ? kEnd : kStart);
  vertex->SetOriginator(OriginatorOf(*edge));
  return vertex;
}
