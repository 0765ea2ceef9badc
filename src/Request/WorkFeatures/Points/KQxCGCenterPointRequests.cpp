/*
 * Places work points at the centre of a loop, an edge chain, a sphere or a torus, and writes and
 * reads the transcript records that replay them. On execution the base request runs first, then a
 * centre is computed and handed to PlacePoint. GetDefaultDirectedConstraint supplies the
 * constraint that ties the point to its source. The loop request works straight from modeler
 * entities in the space of their part, so it applies the transform of input 0 itself. The sphere
 * and torus requests read the centre from a surface that an embedded request makes, and keep the
 * picked face for selections and records.
 */
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointRequests.h"

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"

namespace {

constexpr std::u16string_view kLoopName = u"Point From Loop Center";
constexpr std::u16string_view kSphereName = u"Point From Sphere Center";
constexpr std::u16string_view kTorusName = u"Point From Torus Center";
// Each name serves both here and in the BeginRecord call of the same request. The two have to
// agree, or a written record no longer leads back to its request type.
const ZPxRequestRegistration<LoopCenterPointReq> loopRegistration{kLoopName};
const ZPxRequestRegistration<SphereCenterPointReq> sphereRegistration{kSphereName};
const ZPxRequestRegistration<TorusCenterPointReq> torusRegistration{kTorusName};

// The one input of a sphere or torus request. KQxCGSurfaceCenterRequest passes this table to its
// base, and input 0 is what Execute2 reads the surface from.
constexpr KQxCGInputRole kSurface[] = {{u"Surface", KQxCGInputRole::kSurface}};

}  // namespace

// Loops and chains.

LoopCenterPointReq::LoopCenterPointReq(const std::vector<KQxCGBodyEntity>& entities) : LoopCenterPointReq() {
  // The last entity decides m_part, which is why the entities have to share one part. A body is
  // stored for each entity, even for one that is neither loop nor edge.
  for (const KQxCGBodyEntity& entity : entities) {
    m_part = ZObRef<WNxPart>::DynamicCast(entity.part);
    m_bodies.push_back(entity.body);
    if (const OQxLOOP loop{entity.entity}) m_loop = loop;
    if (const OQxEDGE edge{entity.entity}) m_edges.push_back(edge);
  }
}

std::optional<OgmPoint3d> LoopCenterPointReq::FindCenter() const {
  if (m_loop) return oqx::wire_centroid(m_loop);
  const auto curve = m_edges.size() == 1 ? oqx::make_curve3d(m_edges.front()) : nullptr;
  if (const auto axis = curve ? WNxGeomUtil::CenterAxis(*curve) : std::nullopt) return axis->pointOnLine();
  return oqx::wire_centroid(m_edges);
}

HBxResult LoopCenterPointReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  const auto center = FindCenter();
  // The centre is tested before it is dereferenced below. Each edge takes up one input, so a chain
  // longer than kMaxInputs is refused as a whole instead of being cut short.
  if (!m_part || m_bodies.empty() || !center || m_edges.size() > kMaxInputs) return HBxError(kOperationFailed);
  // FindCenter answers in the space of the part. The edges share that part, so the transform of
  // input 0 serves for the whole chain.
  return PlacePoint(doc, GetInputTransform(0) * *center, {.referenceInSketch3d = true, .releasesChildren = false});
}

ZObRef<WNxDirectedConstraint> LoopCenterPointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                               CGDirectedConstraintContext&) {
  // A source in another part gets no constraint; the point then has just the position that
  // Execute2 gave it.
  if (m_part != GetDesignPart(doc)) return nullptr;
  const auto fragment = m_part->GetFragment();
  ZObRef<WNxPoint3> centroid;
  if (m_loop) {
    // A loop converts directly to a point that the work point can copy, so it needs no curves.
    centroid = WNxGeomUtil::MakePoint(fragment, Picked(m_bodies.front(), m_loop));
  } else {
    ZObRefVect<WNxCurve3> curves;
    for (const OQxEDGE& edge : m_edges) {
      // The body is looked up from the edge, not taken from m_bodies by index, because a replay
      // drops null bodies and one body may own several edges. One edge that cannot be converted
      // gives up the whole constraint.
      curves.push_back(WNxGeomUtil::MakeEdge(fragment, Picked(m_part->GetBody(edge), edge)));
      if (!curves.back()) return nullptr;
    }
    // The helper point starts at the current position of the work point, so GetPoint() must
    // already exist. WNxLoopEdgesCenterPoint then relates it to the curves, and the copy
    // constraint below ties the work point to it.
    centroid = fragment->New<WNxPoint3>(GetPoint()->GetPoint());
    fragment->New<WNxLoopEdgesCenterPoint>(curves, centroid);
  }
  if (!centroid) return nullptr;
  return fragment->New<WNxPointCopyPoint>(centroid, GetPoint());
}

SmartPtr<ZPxSelection> LoopCenterPointReq::GetNthRefSelection(size_t n, KQxCGSelectAs) const {
  // A loop counts as one input, so `n` is ignored and the selection is built from the face that
  // owns the loop. For a chain, `n` picks the edge, and an index past the end gives null.
  if (m_loop) {
    const auto face = KQxCGSelectUtil::GetInputPick(*this, 0, oqx::get_face(m_loop));
    return face ? MakeSmart<VYxLoopSelection>(*face, m_loop) : nullptr;
  }
  const auto edge = n < m_edges.size() ? KQxCGSelectUtil::GetInputPick(*this, n, m_edges[n]) : std::nullopt;
  return edge ? MakeSmart<VYxEdgeCenterPointSelection>(*edge) : nullptr;
}

HBxResult LoopCenterPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kLoopName)
      .Put(u"Part", m_part)
      .With([&](auto& line) { return ScriptEntities(line); })
      .Put(u"Bodies", m_bodies)
      .Write();
}

// A loop is written as its face plus one of its edges. The edge alone would be ambiguous, since an
// edge between two faces belongs to a loop of each; InitEntitiesFromTranscript finds the loop
// again from the pair.
HBxResult LoopCenterPointReq::ScriptEntities(std::u16string& line) const {
  if (!m_loop)
    return ZPxEntityIds::PutENTITYVect(line, u"Loop Curves", std::vector<OQxENTITY>(m_edges.begin(), m_edges.end()));
  HBX_TRY(ZPxEntityIds::PutENTITY(line, u"LoopFace", oqx::get_face(m_loop)));
  return ZPxEntityIds::PutENTITY(line, u"LoopEdge", oqx::get_edge(m_loop));
}

HBxResult LoopCenterPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  // The bodies have to be read first, because the entities are looked up among their shapes.
  HBX_TRY(InitBodiesFromTranscript(line));
  return InitEntitiesFromTranscript(line);
}

HBxResult LoopCenterPointReq::InitBodiesFromTranscript(const std::u16string& line) {
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Get(u"Part", m_part).Result());
  // The solid body of the part is the default for a record that names no body. The list has
  // exactly one element here, which makes front() below a valid target for the single `Body` key.
  m_bodies = {m_part ? m_part->GetStoredSolidBody() : nullptr};
  HBX_TRY(
      (reader.Has(u"Body") ? reader.Get(u"Body", m_bodies.front()) : reader.Optional(u"Bodies", m_bodies)).Result());
  // Null bodies are dropped so that the later lookup sees loaded ones; if none is left, the replay
  // fails here.
  std::erase_if(m_bodies, std::logical_not());
  return m_bodies.empty() ? HBxError(kOperationFailed) : HBxResult();
}

HBxResult LoopCenterPointReq::InitEntitiesFromTranscript(const std::u16string& line) {
  std::vector<OQxBODY> shapes;
  for (const auto& body : m_bodies)
    std::ranges::copy(KQxCGBodyEntity{m_part, body, {}}.Shapes(), back_inserter(shapes));

  const ZPxRecordReader reader(line);
  std::vector<OQxENTITY> edges;
  // Three forms are accepted: a list of edges, a face with an edge of the loop, or a single edge
  // under `Loop Curve`. ScriptEntities writes the first two. A record with none of them still
  // reads successfully but leaves no entities.
  if (reader.Has(u"Loop Curves")) {
    HBX_TRY(ZPxEntityIds::GetENTITYVect(line, u"Loop Curves", shapes, edges));
  } else if (reader.Has(u"LoopFace") && reader.Has(u"LoopEdge")) {
    OQxENTITY face;
    OQxENTITY edge;
    HBX_TRY(ZPxEntityIds::GetENTITY(line, u"LoopFace", shapes, face));
    HBX_TRY(ZPxEntityIds::GetENTITY(line, u"LoopEdge", shapes, edge));
    for (const OQxLOOP& loop : oqx::get_all_loops(face)) {
      // The loop is recognised by containing the recorded edge, among the loops of the recorded
      // face alone.
      if (std::ranges::count(oqx::get_all_edges(loop), OQxEDGE(edge)) != 0) m_loop = loop;
    }
  } else if (reader.Has(u"Loop Curve")) {
    HBX_TRY(ZPxEntityIds::GetENTITY(line, u"Loop Curve", shapes, edges.emplace_back()));
  }
  for (const OQxENTITY& entity : edges) {
    if (const OQxEDGE edge{entity}) m_edges.push_back(edge);
  }
  return {};
}

// Spheres and tori.

KQxCGSurfaceCenterRequest::KQxCGSurfaceCenterRequest(HBxStringResource identity)
    : KQxCGPointRequest(identity, kSurface) {}

HBxResult KQxCGSurfaceCenterRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  // The surface is made before the point, as it is in a replay.
  HBX_TRY(FireEmbeddedRequests(doc));
  // The surface is dereferenced, so the embedded request must have run by now. No input transform
  // is applied here, unlike for loops.
  return PlacePoint(doc, CenterOf(*GetInputSurface(0)), {.referenceInSketch3d = true});
}

SmartPtr<ZPxSelection> KQxCGSurfaceCenterRequest::GetNthRefSelection(size_t n, KQxCGSelectAs) const {
  // A record keeps selections of the inputs only where they lie in other occurrences than the edited one.
  const bool stored = !GetEmbeddedRequest(0) && IsReplayedInAssembly() && n < kMaxInputs && GetStoredSelection(n);
  // The bound on `n` is tested before GetStoredSelection is called with it. In the other cases the
  // answer is the centre of the picked face, whatever `n` is.
  return stored ? GetStoredSelection(n) : SelectCenter();
}

SmartPtr<ZPxSelection> KQxCGSurfaceCenterRequest::SelectCenterOf(const KQxCGBodyEntity& face) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, face.entity);
  return pick ? MakeSmart<VYxCenterPointSelection>(*pick) : nullptr;
}

std::optional<OgmPoint3d> SphereCenterPointReqBase::CenterOf(const OgmSurface& surface) const {
  return WNxGeomUtil::GetCenterPointFromSphere(surface);
}

ZObRef<WNxDirectedConstraint> SphereCenterPointReqBase::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                     CGDirectedConstraintContext&) {
  // The constraint refers to the hidden sphere of input 0, not to the picked face; without that
  // sphere there is nothing to tie the point to.
  if (!Input<WNxSphere>(0)) return nullptr;
  return GetDesignFragment(doc)->New<WNxSphereCenterPoint>(Input<WNxSphere>(0), GetPoint());
}

HBxResult SphereCenterPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kSphereName).With([&](auto& line) { return m_face.Script(line, u"Sphere Face"); }).Write();
}

HBxResult SphereCenterPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return m_face.InitFromTranscript(line, u"Sphere Face");
}

// The cast gives null for a surface that is not a torus, which becomes an empty result.
std::optional<OgmPoint3d> TorusCenterPointReq::CenterOf(const OgmSurface& surface) const {
  const auto* const torus = surface.as<OgmTorus>();
  return torus ? std::optional(torus->center()) : std::nullopt;
}

ZObRef<WNxDirectedConstraint> TorusCenterPointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                CGDirectedConstraintContext&) {
  if (!Input<WNxTorus>(0)) return nullptr;
  return GetDesignFragment(doc)->New<WNxTorusCenterPoint>(Input<WNxTorus>(0), GetPoint());
}

HBxResult TorusCenterPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kTorusName).With([&](auto& line) { return m_face.Script(line, u"Torus Face"); }).Write();
}

HBxResult TorusCenterPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  // The body is required and comes first, since the face below is looked up among its shapes.
  HBX_TRY(m_face.InitBodyFromTranscript(line));
  // The surface is all that a part needs, so a record may do without the face.
  const HBxResultSuspendUserMessages quiet;
  // `quiet` lives until the function returns, so a failed lookup stays silent, and Ignore drops
  // its result. The entity may therefore be unset after a successful read.
  ZPxEntityIds::GetENTITY(line, u"Torus Face", m_face.Shapes(), m_face.entity).Ignore();
  return {};
}
