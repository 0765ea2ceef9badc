/*
 * Creates work axes along one straight input: a body edge, a mesh edge, a line of a planar sketch
 * or a line of a 3-D sketch. Execute2 holds the common course: it asks the request for its line,
 * moves that line by the input's transform, creates the axis and places it. Each kind of request
 * supplies its line, the constraint that ties the axis to its input, a selection that shows the
 * input again, and the writing and reading of its transcript record.
 */
#include "src/Request/WorkFeatures/Axes/KQxCGLinearAxisRequests.h"

#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

namespace {

// Each name is used twice, to register the request and to head its transcript record. Changing a
// text would leave records already written under the old one without a matching registration.
constexpr std::u16string_view kEdgeName = u"Axis From Linear Edge";
constexpr std::u16string_view kMeshEdgeName = u"Axis From Linear Mesh Edge";
constexpr std::u16string_view kCurveName = u"Axis From Linear Curve";
constexpr std::u16string_view kCurve3dName = u"Axis From 3D Linear Curve";
// These objects register the request types while the program's statics are initialised. The names
// are constexpr, so they are ready by then.
const ZPxRequestRegistration<LinearEdgeAxisReq> edgeRegistration{kEdgeName};
const ZPxRequestRegistration<LinearMeshEdgeAxisReq> meshEdgeRegistration{kMeshEdgeName};
const ZPxRequestRegistration<LinearCurveAxisReq> curveRegistration{kCurveName};
const ZPxRequestRegistration<LinearCurve3dAxisReq> curve3dRegistration{kCurve3dName};

// Moves an optional line to the heap under the base type that FindLine returns; an absent line
// becomes null.
std::unique_ptr<OgmLinearEnt3d> Owned(const std::optional<OgmLine3d>& line) {
  return line ? std::make_unique<OgmLine3d>(*line) : nullptr;
}

// Accepts a curve that is straight within the library's global tolerance. The result is an
// unbounded line, so the curve's own ends are lost, and a null curve gives null.
std::unique_ptr<OgmLinearEnt3d> LineOf(const std::unique_ptr<OgmCurve3d>& curve) {
  return Owned(curve ? curve->isLinear(OgmContext::gTol) : std::nullopt);
}

/// From the start of a straight edge to its end; nothing for an edge that is not straight.
std::optional<OgmLineSeg3d> SegmentOf(const OQxEDGE& edge) {
  // The line made here serves only as a test of straightness and is thrown away. The null check
  // comes first so that no empty edge reaches the modeller.
  if (!edge || !oqx::make_line(edge)) return std::nullopt;
  return OgmLineSeg3d(oqx::get_position(oqx::get_start_vertex(edge)), oqx::get_position(oqx::get_end_vertex(edge)));
}

}  // namespace

HBxResult KQxCGLineAxisRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGAxisRequest::Execute2(doc));
  const auto line = FindLine();
  // An input that is gone or no longer straight stops the request here, before an axis is created.
  if (!line) return HBxError(kOperationFailed);
  // FindLine hands over its own copy, so moving it in place leaves the input untouched. The move
  // must come before the next steps, because both the axis and the placement context are built
  // from the moved line.
  line->transformBy(GetInputTransform(0));
  if (!GetOrCreateAxis(GetDesignComponent(doc), *line)) return HBxError(kOperationFailed);
  AxisRequestContext context(*line);
  return Place(doc, context, {.referenceInSketch3d = CreateDirectedConstraintForSketch3d()});
}

// Edges.

std::unique_ptr<OgmLinearEnt3d> LinearEdgeAxisReq::FindLine() const {
  const OQxEDGE edge(m_edge.entity);
  auto line = m_edge && edge ? oqx::make_line(edge) : std::nullopt;
  // Reversing changes only the way the line runs, for instance from +x to -x; it still covers the
  // same points.
  if (line && KQxCGUtil::IsFlipNeededByCoedge(edge)) line->reverseParam();
  return Owned(line);
}

ZObRef<WNxDirectedConstraint> LinearEdgeAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                              CGDirectedConstraintContext&) {
  const auto fragment = GetDesignFragment(doc);
  const OQxEDGE edge(m_edge.entity);
  const auto line = edge ? oqx::make_line(edge) : std::nullopt;
  // The edge can be tied to the axis only if its part is the container of the design fragment. For
  // an edge of another part, or one that is not straight, there is no default constraint.
  if (!fragment || m_edge.part != fragment->GetContainer() || !line) return nullptr;
  // The link has three pieces: a helper line on the edge, an identifier that binds the helper to
  // the picked edge, and a constraint that makes the axis a copy of the helper. The helper comes
  // first because the other two refer to it.
  const auto onEdge = fragment->New<WNxLine3>(*line);
  fragment->New<WNxEdgeLineId>(Picked(m_edge.body, edge), onEdge);
  return fragment->New<WNxLineCopyLine>(onEdge, GetAxis());
}

// The index is ignored because the request has a single input. The same pick is wrapped as a
// vector when a direction is wanted and as an edge otherwise.
SmartPtr<ZPxSelection> LinearEdgeAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_edge.entity);
  if (!pick) return nullptr;
  if (as == KQxCGSelectAs::kDirection) return MakeSmart<VYxEdgeVectorSelection>(*pick);
  return MakeSmart<VYxEdgeSelection>(*pick);
}

HBxResult LinearEdgeAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kEdgeName).With([&](auto& line) { return m_edge.Script(line, u"Edge"); }).Write();
}

// The base reads its share of the record first. The key "Edge" must stay the same as in Script, or
// the edge will not be found again.
HBxResult LinearEdgeAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return m_edge.InitFromTranscript(line, u"Edge");
}

// Edges of meshes. The axis runs the way the edge was fitted; no face tells it otherwise.

std::unique_ptr<OgmLinearEnt3d> LinearMeshEdgeAxisReq::FindLine() const {
  // The body is checked before the edge is asked for. Unlike a body edge, the result is a bounded
  // segment from the start vertex to the end vertex.
  const auto segment = m_edge.GetBody() ? SegmentOf(m_edge.GetEdge()) : std::nullopt;
  return segment ? std::make_unique<OgmLineSeg3d>(*segment) : nullptr;
}

ZObRef<WNxDirectedConstraint> LinearMeshEdgeAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                  CGDirectedConstraintContext&) {
  const auto fragment = GetDesignFragment(doc);
  const OQxEDGE edge = m_edge.GetEdge();
  const auto segment = SegmentOf(edge);
  // The curve is made only when a segment was found, so the one null check on the curve below also
  // covers the segment that is dereferenced after it.
  OgmShared<OgmCurve3d> curve(segment ? oqx::make_curve3d(edge) : nullptr);
  if (!fragment || !curve) return nullptr;
  const auto onEdge = fragment->New<WNxLine3>(*segment);
  // The identifier takes over the curve, so this local must not be used afterwards.
  fragment->New<WNxMeshEdgeLineId>(onEdge, std::move(curve), m_edge.GetBody());
  return fragment->New<WNxLineCopyLine>(onEdge, GetAxis());
}

SmartPtr<ZPxSelection> LinearMeshEdgeAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  const GJxScenePath path = GetComponentPath(0);
  const OQxEDGE edge = m_edge.GetEdge();
  const auto node = edge ? KQxCGSelectUtil::GetMeshBodyNode(path, m_edge.GetBody()) : nullptr;
  if (!node) return nullptr;
  // The vector selection is given the edge and told that it is a line, while the plain edge
  // selection gets only the facets, the hit point and the tolerance.
  if (as == KQxCGSelectAs::kDirection) {
    return MakeSmart<KQxMeshEdgeVectorSelection>(node, edge, m_edge.GetFacets(), path, m_edge.GetHitPoint(),
                                                 m_edge.GetFitTolerance(), BBox(), OQxGeometryType::kLine);
  }
  return MakeSmart<KQxMeshEdgeSelection>(node, m_edge.GetFacets(), path, m_edge.GetHitPoint(), m_edge.GetFitTolerance(),
                                         BBox());
}

HBxResult LinearMeshEdgeAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kMeshEdgeName)
      .Put(u"Part", m_part)
      .With([&](auto& line) { return m_edge.Script(line); })
      .Write();
}

// Reads back what Script wrote: the base's share, then the part, then the edge's own fields. The
// first failure ends the reading.
HBxResult LinearMeshEdgeAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  HBX_TRY(ZPxRecordReader(line).Get(u"Part", m_part).Result());
  return m_edge.InitFromTranscript(line, false);
}

// Lines of planar sketches.

std::unique_ptr<OgmLinearEnt3d> LinearCurveAxisReq::FindLine() const {
  // The allocated curve lives only for this call. LineOf copies the line out of it, and the curve
  // is then freed.
  return m_curve ? LineOf(WNxICurve2(m_curve).AllocOgmCurve3d()) : nullptr;
}

ZObRef<WNxDirectedConstraint> LinearCurveAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  // The constraint goes into the fragment that owns the sketch curve, not one looked up from the
  // document. It links curve and axis directly, without a helper line.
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

std::unique_ptr<OgmLinearEnt3d> LinearCurve3dAxisReq::FindLine() const {
  return m_curve ? LineOf(m_curve->AllocOgmCurve3d()) : nullptr;
}

ZObRef<WNxDirectedConstraint> LinearCurve3dAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                 CGDirectedConstraintContext&) {
  // FindLine accepts any curve that is straight within tolerance, but the constraint needs a real
  // line object. For another class of curve the cast gives null and no default constraint is made.
  const auto line = ZObRef<WNxLine3>::DynamicCast(m_curve);
  const auto fragment = line ? line->GetFragment() : nullptr;
  if (!fragment) return nullptr;
  // The input is already a line of the model, so the axis copies it directly and needs no helper
  // as the edges do.
  return fragment->New<WNxLineCopyLine>(line, GetAxis());
}

SmartPtr<ZPxSelection> LinearCurve3dAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  if (!m_curve) return nullptr;
  // A curve that belongs to no 3-D sketch is shown as work geometry instead. The kind of selection
  // asked for makes no difference here.
  if (const auto sketch = m_curve->GetSketch3d()) {
    return MakeSmart<K3xCurveSelection>(sketch, m_curve, GetComponentPath(0));
  }
  return KQxCGSelectUtil::MakeWorkGeometrySelection(m_curve, GetComponentPath(0));
}

// Records written before the input's path was recorded have no common part, which the base then reads as absent.
HBxResult LinearCurve3dAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kCurve3dName).Put(u"Curve", m_curve).Write();
}

// The key "Curve" has to match the one in Script, and the base reads its share before the curve is
// looked up.
HBxResult LinearCurve3dAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line).Get(u"Curve", m_curve).Result();
}
