/*
 * Makes a work axis through the centre of a circle or ellipse, along its normal. The base class
 * does the shared work: it takes the curve at input 0, turns it into a segment, creates the axis
 * from that and places it, while a constraint lets the axis follow the curve. The two derived
 * requests differ in how they hold the picked edge, as an edge of a B-rep body or as one fitted to
 * mesh facets, and so in the selections they offer and the fields they record. Reading a record
 * goes base first, since the B-rep edge is looked up with the part that the base has read.
 */
#include "src/Request/WorkFeatures/Axes/KQxCGLoopAxisRequests.h"

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

// Each name serves both to register the request and to head its record, so a changed name would no
// longer match records already written.
constexpr std::u16string_view kEdgeName = u"Axis From Loop Center";
constexpr std::u16string_view kMeshEdgeName = u"Axis From Mesh Loop Center";
const ZPxRequestRegistration<LoopCenterAxisReq> edgeRegistration{kEdgeName};
const ZPxRequestRegistration<MeshLoopCenterAxisReq> meshEdgeRegistration{kMeshEdgeName};

constexpr KQxCGInputRole kLoop[] = {{u"Curve", KQxCGInputRole::kCurve}};

/// Nothing for a curve that is neither a circle nor an ellipse, which has no one centre.
std::optional<OgmLineSeg3d> CenterNormalOf(const ZObRef<WNxCurve3>& curve) {
  // The segment starts at the centre and ends one normal further on: a circle about (1,2,0) with
  // normal (0,0,1) gives (1,2,0) to (1,2,1).
  const auto segmentOf = [](const OgmArc3d& arc) {
    OgmLineSeg3d segment;
    segment.set(arc.center(), arc.normal());
    return segment;
  };
  if (const auto circle = ZObRef<WNxCircle3>::DynamicCast(curve)) return segmentOf(circle->GetCircle3());
  if (const auto ellipse = ZObRef<WNxEllipse3>::DynamicCast(curve)) return segmentOf(ellipse->GetEllipse3());
  return std::nullopt;
}

}  // namespace

LoopCenterAxisReqBase::LoopCenterAxisReqBase(const ZObRef<WNxPart>& part)
    : KQxCGAxisRequest(kLoopCenterAxisIdentity, kLoop), m_part(part) {}

void LoopCenterAxisReqBase::SetCurveRequest(const SmartPtr<EdgeCurveReqBase>& request) {
  SetInput(0, {.request = request});
}

// The shared step runs first and any error ends the request there. Execute3 then lets a derived
// request refuse its own input before an axis is created; the B-rep request refuses a null edge
// this way, while the mesh request adds no check.
HBxResult LoopCenterAxisReqBase::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGAxisRequest::Execute2(doc));
  if (!GetDesignFragment(doc)) return HBxError(kOperationFailed);
  HBX_TRY(Execute3());
  // The curve request has already brought the loop into the edited part.
  const auto segment = CenterNormalOf(Input<WNxCurve3>(0));
  // The axis is created ahead of Place because the constraint that ties it to the loop takes it
  // from GetAxis().
  if (!segment || !GetOrCreateAxis(GetDesignComponent(doc), *segment)) return HBxError(kOperationFailed);
  AxisRequestContext context(*segment);
  return Place(doc, context, {});
}

ZObRef<WNxDirectedConstraint> LoopCenterAxisReqBase::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                  CGDirectedConstraintContext&) {
  // The constraint goes into the fragment that holds the curve, not one looked up from the
  // document. A missing curve, or one whose fragment belongs to something other than a part, gives
  // no constraint.
  const auto curve = Input<WNxCurve3>(0);
  const auto fragment = curve ? curve->GetFragment() : nullptr;
  if (!fragment || !fragment->GetContainer().IsKindOf<WNxPart>()) return nullptr;
  return fragment->New<WNxLoopNormalLine>(curve, GetAxis());
}

// The writer is returned unfinished, so that a derived request can append its edge fields before
// calling Write.
ZPxRecordWriter LoopCenterAxisReqBase::ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const {
  // The inputs go after "Part", as "CurveStr", with the curve request's own record before this one.
  return ZPxRecordWriter(doc, name).With([&](std::u16string& line) {
    HBX_TRY(ScriptParent(doc, line));
    HBX_TRY(ScriptEditInfo(line));
    HBX_TRY(QHxUtil::GetTranscriptMgr().Put(line, u"Part", m_part));
    return ScriptInputs(doc, line);
  });
}

HBxResult LoopCenterAxisReqBase::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line).Get(u"Part", m_part).Result();
}

// Edges.

SmartPtr<ZPxSelection> LoopCenterAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  // There is one input, so the index is ignored and input 0 is always meant.
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_edge);
  if (!pick) return nullptr;
  if (as == KQxCGSelectAs::kDirection) return MakeSmart<VYxEdgeVectorSelection>(*pick);
  return MakeSmart<VYxEdgeCircleAxisSelection>(*pick);
}

HBxResult LoopCenterAxisReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kEdgeName)
      .With([&](auto& line) { return ZPxEntityIds::PutENTITY(line, u"Curve", m_edge); })
      .Put(u"Body", m_body)
      .Write();
}

HBxResult LoopCenterAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(LoopCenterAxisReqBase::InitFromTranscript(doc, line));
  // The lookup starts from the part, so the base must have read "Part" by now. Only the body and
  // the edge are taken back; the part stays with the base.
  KQxCGBodyEntity edge{GetPart(), {}, {}};
  HBX_TRY(edge.InitFromTranscript(line, u"Curve"));
  m_body = edge.body;
  m_edge = OQxEDGE(edge.entity);
  return {};
}

// Edges of meshes.

SmartPtr<ZPxSelection> MeshLoopCenterAxisReq::GetNthRefSelection(size_t n, KQxCGSelectAs as) const {
  const GJxScenePath path = GetComponentPath(n);
  const OQxEDGE edge = m_edge.GetEdge();
  // The mesh node is looked up only when the facets give an edge; with no edge or no node there is
  // nothing to select.
  const auto node = edge ? KQxCGSelectUtil::GetMeshBodyNode(path, m_edge.GetBody()) : nullptr;
  if (!node) return nullptr;
  if (as == KQxCGSelectAs::kDirection) {
    // The direction selection is told the kind of curve. An edge that is neither circular nor
    // elliptical is still passed on, as kUnknown, rather than refused.
    const auto kind = oqx::is_CircularEdge(edge)     ? OQxGeometryType::kCircle
                      : oqx::is_EllipticalEdge(edge) ? OQxGeometryType::kEllipse
                                                     : OQxGeometryType::kUnknown;
    return MakeSmart<KQxMeshEdgeVectorSelection>(node, edge, m_edge.GetFacets(), path, m_edge.GetHitPoint(),
                                                 m_edge.GetFitTolerance(), BBox(), kind);
  }
  return MakeSmart<KQxMeshEdgeCircleAxisSelection>(node, m_edge.GetFacets(), path, m_edge.GetHitPoint(),
                                                   m_edge.GetFitTolerance(), BBox());
}

HBxResult MeshLoopCenterAxisReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kMeshEdgeName).With([&](auto& line) { return m_edge.Script(line); }).Write();
}

HBxResult MeshLoopCenterAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(LoopCenterAxisReqBase::InitFromTranscript(doc, line));
  return m_edge.InitFromTranscript(line, true);
}
