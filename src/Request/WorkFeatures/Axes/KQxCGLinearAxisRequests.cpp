#include "src/Request/WorkFeatures/Axes/KQxCGLinearAxisRequests.h"

#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxCurves.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

namespace {

constexpr std::u16string_view kEdgeName = u"Axis From Linear Edge";
constexpr std::u16string_view kCurveName = u"Axis From Linear Curve";
constexpr std::u16string_view kCurve3dName = u"Axis From 3D Linear Curve";
const ZPxRequestRegistration<LinearEdgeAxisReq> edgeRegistration{kEdgeName};
const ZPxRequestRegistration<LinearCurveAxisReq> curveRegistration{kCurveName};
const ZPxRequestRegistration<LinearCurve3dAxisReq> curve3dRegistration{kCurve3dName};

std::optional<OgmLine3d> LineOf(const std::unique_ptr<OgmCurve3d>& curve) {
  return curve ? curve->isLinear(OgmContext::gTol) : std::nullopt;
}

}  // namespace

HBxResult KQxCGLineAxisRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGAxisRequest::Execute2(doc));
  auto line = FindLine();
  if (!line) return HBxError(kOperationFailed);
  line->transformBy(GetInputTransform(0));
  if (!GetOrCreateAxis(GetDesignComponent(doc), *line)) return HBxError(kOperationFailed);
  AxisRequestContext context(*line);
  return Place(doc, context, {.referenceInSketch3d = CreateDirectedConstraintForSketch3d()});
}

// Edges.

std::optional<OgmLine3d> LinearEdgeAxisReq::FindLine() const {
  const OQxEDGE edge(m_edge.entity);
  auto line = m_edge && edge ? oqx::make_line(edge) : std::nullopt;
  if (line && KQxCGUtil::IsFlipNeededByCoedge(edge)) line->reverseParam();
  return line;
}

ZObRef<WNxDirectedConstraint> LinearEdgeAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                              CGDirectedConstraintContext&) {
  const auto fragment = GetDesignFragment(doc);
  const OQxEDGE edge(m_edge.entity);
  const auto line = edge ? oqx::make_line(edge) : std::nullopt;
  if (!fragment || m_edge.part != fragment->GetContainer() || !line) return nullptr;
  const auto onEdge = fragment->New<WNxLine3>(*line);
  fragment->New<WNxEdgeLineId>(Picked(m_edge.body, edge), onEdge);
  return fragment->New<WNxLineCopyLine>(onEdge, GetAxis());
}

SmartPtr<ZPxSelection> LinearEdgeAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_edge.entity);
  if (!pick) return nullptr;
  if (as == KQxCGSelectAs::kDirection) return MakeSmart<VYxEdgeVectorSelection>(*pick);
  return MakeSmart<VYxEdgeSelection>(*pick);
}

HBxResult LinearEdgeAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kEdgeName).With([&](auto& line) { return m_edge.Script(line, u"Edge"); }).Write();
}

HBxResult LinearEdgeAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return m_edge.InitFromTranscript(line, u"Edge");
}

// Lines of planar sketches.

std::optional<OgmLine3d> LinearCurveAxisReq::FindLine() const {
  return m_curve ? LineOf(WNxICurve2(m_curve).AllocOgmCurve3d()) : std::nullopt;
}

ZObRef<WNxDirectedConstraint> LinearCurveAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  const auto fragment = m_curve ? m_curve.GetGeometry()->GetFragment() : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxSketchCurve>(m_curve, GetAxis());
}

SmartPtr<ZPxSelection> LinearCurveAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  const auto sketch = m_curve ? m_curve.GetPlanarSketch() : nullptr;
  if (!sketch) return nullptr;
  if (as == KQxCGSelectAs::kDirection) return MakeSmart<KVxLineVectorSelection>(sketch, m_curve, GetComponentPath(0));
  return MakeSmart<KVxCurveSelection>(sketch, m_curve, GetComponentPath(0));
}

HBxResult LinearCurveAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kCurveName)
      .With([&](auto& line) { return KQxTranscriptUtil::PutSketchOccGeom(line, u"Curve", m_curve); })
      .Write();
}

HBxResult LinearCurveAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return KQxTranscriptUtil::GetSketchOccGeom(line, u"Curve", m_curve);
}

// Lines of 3-D sketches.

std::optional<OgmLine3d> LinearCurve3dAxisReq::FindLine() const {
  return m_curve ? LineOf(m_curve->AllocOgmCurve3d()) : std::nullopt;
}

ZObRef<WNxDirectedConstraint> LinearCurve3dAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                 CGDirectedConstraintContext&) {
  const auto line = ZObRef<WNxLine3>::DynamicCast(m_curve);
  const auto fragment = line ? line->GetFragment() : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxLineCopyLine>(line, GetAxis());
}

SmartPtr<ZPxSelection> LinearCurve3dAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  if (!m_curve) return nullptr;
  if (const auto sketch = m_curve->GetSketch3d()) {
    return MakeSmart<K3xCurveSelection>(sketch, m_curve, GetComponentPath(0));
  }
  return KQxCGSelectUtil::MakeWorkGeometrySelection(m_curve, GetComponentPath(0));
}

// Records written before the input's path was recorded have no common part, which the base then reads as absent.
HBxResult LinearCurve3dAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kCurve3dName).Put(u"Curve", m_curve).Write();
}

HBxResult LinearCurve3dAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line).Get(u"Curve", m_curve).Result();
}
