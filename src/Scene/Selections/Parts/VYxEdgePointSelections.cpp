/*
 * Represents points tied to an edge: a vertex, the picked point and the midpoint. Each is held
 * through its edge, so a vertex picked by itself is first rewritten as an end of one of its edges.
 * How a vertex selection came about is remembered, because that decides what WhichVertex reports
 * and how strictly IsEqual compares the ends. Drawing uses the closest point, whereas the
 * represented geometry of a vertex or midpoint is read from the modeler.
 */
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"

#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

using namespace KQxHighlightUtil;

namespace {

constexpr double kVertexBoxMargin = 0.001;

const NZxSelectionGenerator generator{
    OZxDocument::kPart | OZxDocument::kAssembly, {NZx::kVertexType}, VYxVertexSelection::GenerateFromTarget};

// Replaces the vertex by an edge that it bounds and the picked point by the exact vertex position,
// as the edge-based classes expect.
VYxEntityPick OnFirstEdge(const VYxEntityPick& vertexPick) {
  const OQxVERTEX vertex(vertexPick.entity.Entity());
  return vertexPick.WithEntity(oqx::get_edge(vertex)).WithPoint(oqx::get_position(vertex));
}

VYxVertexSelection::EWhichVertex EndOfFirstEdge(const OQxENTITY& vertex) {
  using enum VYxVertexSelection::EWhichVertex;
  // On a closed edge whose two ends are the same vertex, this gives the start.
  return oqx::get_start_vertex(oqx::get_edge(vertex)) == vertex ? kStart : kEnd;
}

}  // namespace

void VYxEdgeMarkerSelection::Draw(GJxGraphicsContext& context, bool) {
  if (m_markerStyle == kDotStyle) return DrawPointHighlight(*this, context, ClosestPoint());
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  DrawMarker(context, ClosestPoint(), m_markerStyle);
}

VYxVertexSelection::VYxVertexSelection(const VYxEntityPick& edgePick, EWhichVertex which)
    : VYxEdgeMarkerSelection(edgePick), m_end(which) {
  // A detached pick gets neither types nor a box here.
  if (edgePick.IsDetached()) return;
  VYxVertexSelection::SetTypes();
  // A box that came with the pick is kept; only an empty one is replaced by a small box around the
  // point.
  if (!edgePick.box.IsEmpty()) return;
  // The vertex is looked up only while the edge is active; otherwise the picked point stands in
  // for its position.
  const OQxVERTEX vertex = IsActive() ? Vertex() : OQxVERTEX();
  SetBoundingBox(BBox(vertex ? oqx::get_position(vertex) : edgePick.point).Inflated(kVertexBoxMargin));
}

VYxVertexSelection::VYxVertexSelection(const VYxEntityPick& vertexPick)
    : VYxVertexSelection(OnFirstEdge(vertexPick), EndOfFirstEdge(vertexPick.entity.Entity())) {
  // The delegated constructor has left the origin at kEndOfEdge, so it must be changed afterwards.
  m_origin = EOrigin::kVertex;
}

SmartPtr<HBxSelection> VYxVertexSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto pick = VYxEntityPick::FromTarget(target);
  // A vertex without an edge cannot be represented, since the selection is held through one.
  if (!pick || !oqx::get_edge(pick->entity.Entity())) return nullptr;
  const auto selection = MakeSmart<VYxVertexSelection>(*pick);
  // Replaces the kVertex origin set by the constructor, so that WhichVertex reports the actual end
  // instead of kNeither.
  selection->m_origin = EOrigin::kTarget;
  return selection;
}

OQxVERTEX VYxVertexSelection::Vertex() const {
  if (m_end == EWhichVertex::kNeither) return {};
  return m_end == EWhichVertex::kStart ? oqx::get_start_vertex(Edge()) : oqx::get_end_vertex(Edge());
}

bool VYxVertexSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxVertexSelection>(other);
  if (!same || !IsAtSamePoint(*same)) return false;
  // The ends matter only if both selections were made as ends of an edge. On a closed edge, start
  // and end share a point yet differ here, while one made from a target can equal either.
  return m_origin != EOrigin::kEndOfEdge || same->m_origin != EOrigin::kEndOfEdge || m_end == same->m_end;
}

std::unique_ptr<OgmEntity3d> VYxVertexSelection::AllocOgmRep() const {
  const OQxVERTEX vertex = Vertex();
  return vertex ? std::make_unique<OgmPosition3d>(oqx::get_position(vertex)) : nullptr;
}

VYxEdgePointSelection::VYxEdgePointSelection(const VYxEntityPick& pick, GJxMarkerStyle::EMarkerStyle markerStyle)
    : VYxEdgeMarkerSelection(pick) {
  SetMarkerStyle(markerStyle);
  DefaultBoxToPickPoint();
}

bool VYxEdgePointSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxEdgePointSelection>(other);
  return same && IsAtSamePoint(*same);
}

void VYxEdgePointSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  // The edge is drawn along with the marker only if that was asked for and the style is not the
  // dot.
  if (!m_showEdge || GetMarkerStyle() == kDotStyle) return VYxEdgeMarkerSelection::Draw(context, highlight);
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  const auto color = SubObjectColorSwitch(context, *this);
  context.GetDrawTarget().SetLineStyle(SelectLineStyle());
  DrawEdge(context);
  DrawMarker(context, ClosestPoint(), GetMarkerStyle());
}

VYxEdgeMidpointSelection::VYxEdgeMidpointSelection(const VYxEntityPick& pick) : VYxEdgeMarkerSelection(pick) {
  VYxEdgeMidpointSelection::SetTypes();
  if (!pick.IsDetached()) DefaultBoxToPickPoint();
}

std::unique_ptr<OgmEntity3d> VYxEdgeMidpointSelection::AllocOgmRep() const {
  // This is the middle by length along the edge, which on a curved edge is not the middle of the
  // chord.
  return Edge() ? std::make_unique<OgmPosition3d>(oqx::edge_mid_len_position(Edge())) : nullptr;
}
