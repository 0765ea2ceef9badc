/*
 * Places a point on a vertex or at the middle of an edge of a body and ties it to that entity. The
 * derived request finds the position in the space of input 0 and makes the identifier; the shared
 * base transforms the position, places the point and builds the constraint. Script and
 * InitFromTranscript write and read the one picked entity under the same key text, which must stay
 * equal in both.
 */
#include "src/Request/WorkFeatures/Points/KQxCGBodyPointRequests.h"

#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"

namespace {

constexpr std::u16string_view kVertexName = u"Point From Vertex";
constexpr std::u16string_view kMidpointName = u"Point From Midpoint of Edge";
const ZPxRequestRegistration<VertexPointReq> vertexRegistration{kVertexName};
const ZPxRequestRegistration<EdgeMidpointPointReq> midpointRegistration{kMidpointName};

/// The first build that halved an edge by its length and not its parameter, and the first that kept it so.
constexpr uint32_t kMidpointByLengthBuild = 130197000;
// A replayed record of build 135000000 falls between the two: its point lies at half the length
// but is identified by its parameter.
constexpr uint32_t kMidpointIdentifierBuild = 140109000;

}  // namespace

HBxResult KQxCGIdentifiedPointRequest::Execute2(ZPxSceneDoc* doc) {
  const auto position = FindPosition();
  if (!position) return HBxError(kOperationFailed);
  return PlacePoint(doc, GetInputTransform(0) * *position, {.referenceInSketch3d = true});
}

// The point must have been placed by now: the hidden one starts at its coordinates, so the copy
// does not move it. When Identify refuses the input there is no constraint.
ZObRef<WNxDirectedConstraint> KQxCGIdentifiedPointRequest::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                        CGDirectedConstraintContext&) {
  WNxFragment& fragment = *GetDesignFragment(doc);
  const auto identified = fragment.New<WNxPoint3>(GetPoint()->GetPoint());
  if (!Identify(fragment, identified)) return nullptr;
  return fragment.New<WNxPointCopyPoint>(identified, GetPoint());
}

// Vertices.

std::optional<OgmPoint3d> VertexPointReq::FindPosition() const {
  const OQxVERTEX vertex(m_vertex.entity);
  return m_vertex && vertex ? std::optional(oqx::get_position(vertex)) : std::nullopt;
}

bool VertexPointReq::Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const {
  // The part is compared first, so that no identifier is made in this fragment for a vertex of
  // another component.
  return m_vertex.part == fragment.GetContainer() &&
         fragment.New<WNxVertexPointId>(Picked(m_vertex.body, OQxVERTEX(m_vertex.entity)), point);
}

SmartPtr<ZPxSelection> VertexPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_vertex.entity);
  return pick ? MakeSmart<VYxVertexSelection>(*pick) : nullptr;
}

HBxResult VertexPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kVertexName).With([&](auto& line) { return m_vertex.Script(line, u"Vertex"); }).Write();
}

// The base reads its share first; if that fails, the vertex is left as it was.
HBxResult VertexPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return m_vertex.InitFromTranscript(line, u"Vertex");
}

// Midpoints.

std::optional<OgmPoint3d> EdgeMidpointPointReq::FindPosition() const {
  const OQxEDGE edge(m_edge.entity);
  if (!m_edge || !edge) return std::nullopt;
  // The two differ where the parameter runs unevenly: on an edge with x = t * t for t from 0 to 1,
  // half the parameter gives x = 0.25, half the length 0.5. Old records must keep their old point.
  return IsReplayedFromBefore(kMidpointByLengthBuild) ? oqx::edge_mid_position(edge) : oqx::edge_mid_len_position(edge);
}

bool EdgeMidpointPointReq::Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const {
  if (m_edge.part != fragment.GetContainer()) return false;
  const WNxPickedEdge edge = Picked(m_edge.body, OQxEDGE(m_edge.entity));
  if (IsReplayedFromBefore(kMidpointIdentifierBuild)) {
    // The parameter is measured at the point and not taken as one half, since records between the
    // two builds have it at half the length.
    fragment.New<WNxEdgePointId>(edge, point, oqx::edge_rel_param(edge.entity, point->GetPoint()));
  } else {
    fragment.New<WNxEdgeMidPointId>(edge, point);
  }
  return true;
}

SmartPtr<ZPxSelection> EdgeMidpointPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_edge.entity);
  return pick ? MakeSmart<VYxEdgeMidpointSelection>(*pick) : nullptr;
}

HBxResult EdgeMidpointPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kMidpointName)
      .With([&](auto& line) { return m_edge.Script(line, u"Edge Midpoint"); })
      .Write();
}

HBxResult EdgeMidpointPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return m_edge.InitFromTranscript(line, u"Edge Midpoint");
}
