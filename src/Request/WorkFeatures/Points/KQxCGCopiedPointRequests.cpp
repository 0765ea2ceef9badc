/*
 * Places work points on existing sketch points, 3D sketch points and work points, or at plain
 * coordinates. The copying requests check their source, move its position by the transform of
 * input 0 and call PlacePoint; a constraint to the source is made when the source belongs to the
 * design part. The coordinate request overrides _Execute instead and finishes the point itself,
 * with no source to follow. Script and InitFromTranscript mirror each other in each request, so
 * their keys have to change together.
 */
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"

namespace {

constexpr std::u16string_view kSketchName = u"Sketch Point";
constexpr std::u16string_view kSketch3dName = u"3D Sketch Point";
constexpr std::u16string_view kWorkpointName = u"Workpoint in Other Part";
constexpr std::u16string_view kCoordName = u"Point From a 3D Coordinate";
// A request is registered under the name its record is written with; changing one without the
// other would break replay.
const ZPxRequestRegistration<SketchCGPointReq> sketchRegistration{kSketchName};
const ZPxRequestRegistration<Sketch3dCGPointReq> sketch3dRegistration{kSketch3dName};
const ZPxRequestRegistration<WorkpointPointReq> workpointRegistration{kWorkpointName};
const ZPxRequestRegistration<CoordWorkPointReq> coordRegistration{kCoordName};

}  // namespace

// Points of planar sketches.

HBxResult SketchCGPointReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  const WNxIPoint2 source(m_source);
  // The source may be empty, as in a default-constructed request whose record has not been read,
  // so it is tested before its position is used.
  if (source.IsNull()) return HBxError(kOperationFailed);
  // The position is taken in the space of the sketch's part, and the transform carries it over.
  // While an existing point is being edited, referenceInSketch3d is false.
  return PlacePoint(doc, GetInputTransform(0) * source.GetPosition3d(), {.referenceInSketch3d = !IsEditing()});
}

ZObRef<WNxDirectedConstraint> SketchCGPointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                             CGDirectedConstraintContext&) {
  // The geometry is dereferenced, so the source must be set, which Execute2 has checked before
  // placing the point. A source in another part gives no constraint, and the point keeps the
  // transformed position.
  if (m_source.GetGeometry()->GetOwner() != GetDesignPart(doc)) return nullptr;
  return GetDesignFragment(doc)->New<WNxSketchPoint>(m_source, GetPoint());
}

SmartPtr<ZPxSelection> SketchCGPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  return m_source ? MakeSmart<KVxPointSelection>(m_source.GetPlanarSketch(), m_source, GetComponentPath(0)) : nullptr;
}

HBxResult SketchCGPointReq::Script(ZPxSceneDoc* doc) {
  // kSketchName is both the name of the record and the key of the point inside it;
  // InitFromTranscript reads with the same key.
  return BeginRecord(doc, kSketchName)
      .With([&](auto& line) { return KQxTranscriptUtil::PutSketchOccGeom(line, kSketchName, m_source); })
      .Write();
}

HBxResult SketchCGPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return KQxTranscriptUtil::GetSketchOccGeom(line, kSketchName, m_source);
}

// Points in space.

HBxResult KQxCGPoint3CopyRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  if (!m_source) return HBxError(kOperationFailed);
  // m_finishing carries what differs between the derived requests; the rest of the placement is
  // shared.
  return PlacePoint(doc, GetInputTransform(0) * m_source->GetPoint(), m_finishing);
}

ZObRef<WNxDirectedConstraint> KQxCGPoint3CopyRequest::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                   CGDirectedConstraintContext&) {
  // Only a source in the design part can be followed by a constraint here. The source must not be
  // null at this point.
  if (m_source->GetOwner() != GetDesignPart(doc)) return nullptr;
  return GetDesignFragment(doc)->New<WNxPointCopyPoint>(m_source, GetPoint());
}

HBxResult KQxCGPoint3CopyRequest::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, m_name).Put(m_name, m_source).Write();
}

HBxResult KQxCGPoint3CopyRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  // The key is m_name, the same one that Script writes, so each derived request reads back its own
  // kind of record.
  return ZPxRecordReader(line).Get(m_name, m_source).Result();
}

Sketch3dCGPointReq::Sketch3dCGPointReq(const ZObRef<WNxPoint3>& source)
    : KQxCGPoint3CopyRequest(kSketch3dPointPointIdentity, kSketch3dName, source, {}) {}

SmartPtr<ZPxSelection> Sketch3dCGPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  // Both steps can give null: there may be no source, or the source may not belong to a 3D sketch.
  // Either way there is no selection.
  const auto sketch = GetSource() ? GetSource()->GetSketch3d() : nullptr;
  return sketch ? MakeSmart<K3xPointSelection>(sketch, GetSource(), GetComponentPath(0)) : nullptr;
}

WorkpointPointReq::WorkpointPointReq(const ZObRef<WNxPoint3>& source)
    : KQxCGPoint3CopyRequest(kWorkpointPointIdentity, kWorkpointName, source, {.releasesChildren = false}) {}

SmartPtr<ZPxSelection> WorkpointPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  return KQxCGSelectUtil::MakeWorkGeometrySelection(GetSource(), GetComponentPath(0));
}

// Coordinates.

HBxResult CoordWorkPointReq::_Execute(ZPxSceneDoc* doc) {
  // The order matters: GetOrCreatePoint comes last, so a missing part or one that is not the
  // design part fails before a point is made.
  if (!m_part || m_part != GetDesignPart(doc) || !GetOrCreatePoint(m_part, m_coordinate))
    return HBxError(kOperationFailed);
  // No constraint holds this point, so a work feature is marked as fixed to stay at its
  // coordinates.
  if (IsWorkfeatureRequest()) GetPoint()->MarkAsFixedGeometry();
  FinishWorkGeometry(doc, {.releasesChildren = false});
  return {};
}

HBxResult CoordWorkPointReq::Script(ZPxSceneDoc* doc) {
  // The record holds the edit information, the part and the coordinates, and is built with the
  // writer directly instead of BeginRecord. InitFromTranscript accordingly reads the edit
  // information itself and does not call the base version.
  return ZPxRecordWriter(doc, kCoordName)
      .With([&](auto& line) { return ScriptEditInfo(line); })
      .Put(u"Part", m_part)
      .Put(u"3D Coordinate", m_coordinate)
      .Write();
}

HBxResult CoordWorkPointReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  HBX_TRY(InitEditInfoFromTranscript(line));
  return ZPxRecordReader(line).Get(u"Part", m_part).Get(u"3D Coordinate", m_coordinate).Result();
}
