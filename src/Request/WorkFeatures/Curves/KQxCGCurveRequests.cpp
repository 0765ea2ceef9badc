/*
 * Makes curves from nonlinear model edges, mesh edges and planar sketch curves, and records and
 * replays these requests as transcript lines. Execute2 is the shared path: it takes the geometry
 * from the virtual MakeCurve, moves it by the input's transform, and then commits it, or skips the
 * commit in an assembly. The subclasses supply the source, the constraint that ties the curve to
 * it, and a selection that stands for it. Script and InitFromTranscript mirror each other, so a
 * key changed in one must change in the other.
 */
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

namespace {

// Each name both registers its request and starts the record that its Script writes, so sharing
// the constant keeps the two equal. Changing one makes existing transcripts unreadable for that
// request.
constexpr std::u16string_view kEdgeName = u"Curve From Nonlinear Edge";
constexpr std::u16string_view kMeshEdgeName = u"Curve From Nonlinear Mesh Edge";
constexpr std::u16string_view kSketchName = u"Curve From Nonlinear Sketch Curve";
const ZPxRequestRegistration<EdgeCurveReq> edgeRegistration{kEdgeName};
const ZPxRequestRegistration<MeshEdgeCurveReq> meshEdgeRegistration{kMeshEdgeName};
const ZPxRequestRegistration<SketchCurveCurveReq> sketchRegistration{kSketchName};

}  // namespace

// What all curves share.

bool KQxCGCurveRequest::IsInDesignPart(ZPxSceneDoc* doc) const {
  // In an assembly the part does not matter. Elsewhere it must be the design part, and the null
  // test keeps a missing part from matching a missing design part.
  return GetDesignAssembly(doc) || (m_part && m_part == GetDesignPart(doc));
}

HBxResult KQxCGCurveRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGRequest::Execute2(doc));
  const auto fragment = GetDesignFragment(doc);
  const auto curve = fragment ? MakeCurve(fragment) : nullptr;
  // Reached before m_curve or the edited constraints change, so a source that yields no curve
  // leaves both as they were.
  if (!curve) return HBxError(kOperationFailed);
  curve->TransformBy(GetInputTransform(0));
  m_curve = curve;
  // Comes before the commit, so that only the former constraints are removed.
  if (IsEditing()) RemoveEditedWorkGeometryConstraints();

  AxisRequestContext context{OgmLine3d()};
  // An assembly has no commit here, and its empty result counts as success.
  const HBxResult committed = GetDesignAssembly(doc) ? HBxResult() : CommitWorkGeometry(doc, context);
  const auto sketch = JoinsSketch3d() ? GetActiveSketch3d(doc) : nullptr;
  if (sketch) {
    m_curve->SetSketch3d(sketch);
    m_curve->SetGeomFlag(WNxGeometry::kReferenceFlag);
  }
  // The commit's result is looked at only now, so the curve joins the 3-D sketch either way, but a
  // failure keeps it from being registered.
  HBX_TRY(committed);
  RegisterMade({m_curve});
  return {};
}

HBxResult KQxCGCurveRequest::InitPartFromTranscript(const std::u16string& line) {
  // Starts from the present setting, which therefore stays when the line has no such key. The
  // part, in contrast, is read as a required key.
  bool isWorkFeature = IsWorkfeatureRequest();
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Optional(u"Workfeature", isWorkFeature).Result());
  SetWorkfeatureRequest(isWorkFeature);
  return reader.Get(u"Part", m_part).Result();
}

// Edges.

bool EdgeCurveReqBase::IsValid(ZPxSceneDoc* doc) const {
  // The flag bypasses both tests below, the one for straight edges and the one for the part.
  if (m_allowDisabledSelection) return true;
  return !oqx::is_LinearEdge(GetEdge()) && IsInDesignPart(doc);
}

// Starts the record that model edges and mesh edges have in common; the caller adds its own keys
// and then calls Write.
ZPxRecordWriter EdgeCurveReqBase::ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const {
  return ZPxRecordWriter(doc, name)
      .With([&](auto& line) { return ScriptParent(doc, line); })
      .Put(u"Workfeature", IsWorkfeatureRequest())
      .Put(u"AllowDisabledSeletion", m_allowDisabledSelection)
      .Put(u"Part", GetPart());
}

HBxResult EdgeCurveReqBase::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGCurveRequest::InitFromTranscript(doc, line));
  // The key must match the one in ScriptBase letter for letter. As it is optional, a mismatch
  // would not fail but silently keep the present flag.
  HBX_TRY(ZPxRecordReader(line).Optional(u"AllowDisabledSeletion", m_allowDisabledSelection).Result());
  return InitPartFromTranscript(line);
}

ZObRef<WNxCurve3> EdgeCurveReqBase::MakeCurve(const ZObRef<WNxFragment>& fragment) const {
  const OQxEDGE edge = GetEdge();
  // A null result makes Execute2 fail with kOperationFailed.
  return edge ? WNxCurveFactory(fragment, edge) : nullptr;
}

ZObRef<WNxDirectedConstraint> EdgeCurveReq::GetDefaultDirectedConstraint(ZPxSceneDoc*, CGDirectedConstraintContext&) {
  // The constraint is created in the fragment of the part that owns the edge, which in an assembly
  // need not be the design fragment.
  const auto fragment = GetPart() ? GetPart()->GetFragment() : nullptr;
  if (!fragment || !m_edge) return nullptr;
  return fragment->New<WNxEdgeCurveId>(Picked(m_body, m_edge), GetCurve());
}

SmartPtr<ZPxSelection> EdgeCurveReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_edge);
  return pick ? MakeSmart<VYxEdgeSelection>(*pick) : nullptr;
}

HBxResult EdgeCurveReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kEdgeName)
      .With([&](auto& line) { return ZPxEntityIds::PutENTITY(line, u"Edge", m_edge); })
      .Put(u"Body", m_body)
      .Write();
}

HBxResult EdgeCurveReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(EdgeCurveReqBase::InitFromTranscript(doc, line));
  // Needs the part, which the base call above has just read, to find the body and the edge.
  KQxCGBodyEntity edge{GetPart(), {}, {}};
  HBX_TRY(edge.InitFromTranscript(line, u"Edge"));
  m_body = edge.body;
  m_edge = OQxEDGE(edge.entity);
  return {};
}

// Edges of meshes.

ZObRef<WNxDirectedConstraint> MeshEdgeCurveReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                             CGDirectedConstraintContext&) {
  const auto fragment = GetPart() ? GetPart()->GetFragment() : nullptr;
  const OQxEDGE edge = m_edge.GetEdge();
  // The design fragment only has to exist; the constraint itself goes into the part's fragment.
  if (!GetDesignFragment(doc) || !fragment || !edge) return nullptr;
  OgmShared<OgmCurve3d> curve(oqx::make_curve3d(edge));
  if (!curve) return nullptr;
  // Unlike the constraint for a model edge, this one is handed its own 3-D curve made from the
  // mesh edge, together with the mesh body.
  return fragment->New<WNxMeshEdgeCurveId>(GetCurve(), std::move(curve), m_edge.GetBody());
}

SmartPtr<ZPxSelection> MeshEdgeCurveReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const GJxScenePath path = GetComponentPath(0);
  // The node is looked up only when there is an edge; without a node there is no selection.
  const auto node = m_edge.GetEdge() ? KQxCGSelectUtil::GetMeshBodyNode(path, m_edge.GetBody()) : nullptr;
  if (!node) return nullptr;
  return MakeSmart<KQxMeshEdgeSelection>(node, m_edge.GetFacets(), path, m_edge.GetHitPoint(), m_edge.GetFitTolerance(),
                                         BBox());
}

HBxResult MeshEdgeCurveReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kMeshEdgeName).With([&](auto& line) { return m_edge.Script(line); }).Write();
}

HBxResult MeshEdgeCurveReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(EdgeCurveReqBase::InitFromTranscript(doc, line));
  return m_edge.InitFromTranscript(line, false);
}

// Curves of planar sketches.

bool SketchCurveCurveReq::IsValid(ZPxSceneDoc* doc) const {
  // Lines are refused as straight edges are, but there is no flag here to bypass the tests.
  return !m_curve.GetGeometry().IsKindOf<WNxLine2>() && IsInDesignPart(doc);
}

ZObRef<WNxCurve3> SketchCurveCurveReq::MakeCurve(const ZObRef<WNxFragment>& fragment) const {
  // Here m_curve is the source curve in the sketch, not the result that Execute2 stores under the
  // same name.
  const auto curve = m_curve ? WNxICurve2(m_curve).AllocOgmCurve3d() : nullptr;
  return curve ? WNxCurveFactory(fragment, *curve) : nullptr;
}

ZObRef<WNxDirectedConstraint> SketchCurveCurveReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                CGDirectedConstraintContext&) {
  // Taken from the sketch geometry itself rather than from GetPart, so the constraint lands beside
  // its source.
  const auto fragment = m_curve ? m_curve.GetGeometry()->GetFragment() : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxSketchCurve>(m_curve, GetCurve());
}

SmartPtr<ZPxSelection> SketchCurveCurveReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto sketch = m_curve ? m_curve.GetPlanarSketch() : nullptr;
  return sketch ? MakeSmart<KVxCurveSelection>(sketch, m_curve, GetComponentPath(0)) : nullptr;
}

HBxResult SketchCurveCurveReq::Script(ZPxSceneDoc* doc) {
  // Does not go through ScriptBase, so this record has no key for disabled selections, and reading
  // expects none.
  return ZPxRecordWriter(doc, kSketchName)
      .With([&](auto& line) { return ScriptParent(doc, line); })
      .Put(u"Workfeature", IsWorkfeatureRequest())
      .Put(u"Part", GetPart())
      .With([&](auto& line) { return KQxTranscriptUtil::PutSketchOccGeom(line, u"Curve", m_curve); })
      .Write();
}

HBxResult SketchCurveCurveReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGCurveRequest::InitFromTranscript(doc, line));
  HBX_TRY(InitPartFromTranscript(line));
  return KQxTranscriptUtil::GetSketchOccGeom(line, u"Curve", m_curve);
}
