/*
 * Makes two kinds of work plane: one at a stored origin along two stored axes, and one that a
 * constraint ties to a planar sketch. Both requests get their plane from the base class through
 * GetOrCreatePlane, so the same path serves a new plane and an edited one, and then hand it on as
 * finished. GetCorners gives the plane's drawn extent. Script and InitFromTranscript must agree on
 * keys, and the two name constants serve both to register a request and to head its record.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGFixedPlaneRequests.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"

namespace {

constexpr std::u16string_view kFixedName = u"Fixed Plane";
constexpr std::u16string_view kSketchName = u"Plane Associated to Sketch";
const ZPxRequestRegistration<FixedPlaneReq> fixedRegistration{kFixedName};
const ZPxRequestRegistration<SketchToPlaneReq> sketchRegistration{kSketchName};

}  // namespace

// Fixed planes.

HBxResult FixedPlaneReq::_Execute(ZPxSceneDoc* doc) {
  const auto component = GetDesignComponent(doc);
  const OgmPlane plane(m_origin, m_xAxis, m_yAxis);
  if (!component || !GetOrCreatePlane(component, plane)) return HBxError(kOperationFailed);
  // The mark goes on only when the plane is itself the work feature asked for; a plane made as the
  // input of another request goes without it.
  if (IsWorkfeatureRequest()) GetPlane()->MarkAsFixedGeometry();
  FinishWorkGeometry(doc, {.releasesChildren = false, .outsideSketch3d = m_doNotAddTo3dSketch});
  return {};
}

BBox FixedPlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  BBox box;
  // In an assembly the box is left empty here, so that the last line puts a single point in its
  // place.
  if (!GetDesignAssembly(doc)) {
    OgmPoint3d origin;
    OgmVector3d u;
    OgmVector3d v;
    GetPlane()->GetPlane().getCoordSystem(origin, u, v);
    // With the origin at (5, 0, 0) and unit axes along X and Y, the two corners are (4, -1, 0) and
    // (6, 1, 0).
    box = BBox::Around(std::array{origin - u - v, origin + u + v});
  }
  return KQxCGUtil::BBoxToWorkPlane(box.IsEmpty() ? BBox(OgmPoint3d()) : box, GetPlane()->GetPlane());
}

HBxResult FixedPlaneReq::Script(ZPxSceneDoc* doc) {
  // The axes are recorded as points, by adding each to a default point, and InitFromTranscript
  // turns them back into vectors. A change to one side needs the same change to the other.
  return ZPxRecordWriter(doc, kFixedName)
      .With([&](auto& line) { return ScriptEditInfo(line); })
      .Put(u"Part", m_part)
      .Put(u"Origin", m_origin)
      .Put(u"X Axis", OgmPoint3d() + m_xAxis)
      .Put(u"Y Axis", OgmPoint3d() + m_yAxis)
      .Put(u"DoNotAddTo3DSketch", m_doNotAddTo3dSketch)
      .Write();
}

HBxResult FixedPlaneReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  HBX_TRY(InitEditInfoFromTranscript(line));
  OgmPoint3d xAxis;
  OgmPoint3d yAxis;
  // Cleared before the read because its key is optional: a record without the key then means
  // false, whatever this request held before.
  m_doNotAddTo3dSketch = false;
  HBX_TRY(ZPxRecordReader(line)
              .Get(u"Part", m_part)
              .Get(u"Origin", m_origin)
              .Get(u"X Axis", xAxis)
              .Get(u"Y Axis", yAxis)
              .Optional(u"DoNotAddTo3DSketch", m_doNotAddTo3dSketch)
              .Result());
  m_xAxis = xAxis.asVector();
  m_yAxis = yAxis.asVector();
  return {};
}

// Planes of sketches.

SketchToPlaneReq::SketchToPlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxPlanarSketch>& sketch,
                                   bool isWorkFeature)
    : SketchToPlaneReq() {
  m_part = part;
  m_sketch = sketch;
  SetWorkfeatureRequest(isWorkFeature);
}

HBxResult SketchToPlaneReq::_Execute(ZPxSceneDoc* doc) {
  const auto fragment = m_part ? m_part->GetFragment() : nullptr;
  if (!m_sketch || !fragment) return HBxError(kOperationFailed);
  const OgmMatrix3d placement = m_sketch->GetMatrix();
  // The sketch's matrix gives the plane its first position; the constraint made next is what keeps
  // it on the sketch afterwards.
  const auto plane = GetOrCreatePlane(m_part, OgmPlane(placement.origin(), placement.xAxis(), placement.yAxis()));
  if (!plane) return HBxError(kOperationFailed);
  const auto constraint = fragment->New<WNxNormalTransformPlane>(m_sketch, plane);
  WNxComputeContext compute;
  // Computed at once, so that a constraint which cannot be solved fails the request here, before
  // an edited plane loses its former constraints.
  if (constraint->Compute(compute).Failed()) return HBxError(kOperationFailed);
  if (IsEditing()) {
    RemoveEditedWorkGeometryConstraints();
    plane->MarkEdited();
  } else if (const auto sketch = GetActiveSketch3d(doc)) {
    // Only a new plane joins the active 3-D sketch; an edited one keeps the membership it has.
    plane->SetSketch3d(sketch);
  }
  RegisterMade({plane});
  return {};
}

BBox SketchToPlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  const BBox box = m_sketch ? m_sketch->BoundingBox() : BBox();
  // An empty sketch, or one that is a single point, has no extent to size the plane by, so the
  // base class chooses the corners.
  if (box.IsEmpty() || box.min == box.max) return KQxCGPlaneRequest::GetCorners(doc);
  return KQxCGUtil::BBoxToWorkPlane(box, GetPlane()->GetPlane());
}

HBxResult SketchToPlaneReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kSketchName)
      .With([&](auto& line) { return ScriptEditInfo(line); })
      .Put(u"Part", m_part)
      .Put(u"Sketch", m_sketch)
      .Write();
}

HBxResult SketchToPlaneReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  HBX_TRY(InitEditInfoFromTranscript(line));
  return ZPxRecordReader(line).Get(u"Part", m_part).Get(u"Sketch", m_sketch).Result();
}
