/*
 * Changes how far a work axis or work plane is drawn, by setting the extent of its scene node and
 * leaving the kernel geometry as it is. Each request is filled either by its constructor or by
 * `InitFromTranscript`, and `_Execute` then works from the members. `Script` writes the same
 * members to the transcript, so its field names and those that `InitFromTranscript` reads must
 * stay equal.
 */
#include "src/Request/WorkFeatures/JTxWorkGeomResizeRequests.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureMessages.h"

namespace {

// These texts serve both for registering and for writing, so the two cannot drift apart. Changing
// one would leave transcripts written earlier with a name that is no longer registered.
constexpr std::u16string_view kAxisRecord = u"Resize WorkAxis with two points";
constexpr std::u16string_view kPlaneRecord = u"Resize WorkPlane with two points";

// Objects at namespace scope, so the registration takes place during static initialization.
const ZPxRequestRegistration<JTxWorkAxisResizeReq> axisRegistration{kAxisRecord};
const ZPxRequestRegistration<JTxWorkPlaneResizeReq> planeRegistration{kPlaneRecord};

}  // namespace

JTxWorkAxisResizeReq::JTxWorkAxisResizeReq(const ZObRef<WNxLine3>& axis, const OgmPoint3d& first,
                                           const OgmPoint3d& second)
    : ZPxChangeRequest(kResizeWorkAxisIdentity, Classification::kQuery),
      m_axis(axis),
      m_first(first),
      m_second(second) {}

HBxResult JTxWorkAxisResizeReq::ValidateInputs(ZPxSceneDoc*) {
  return m_axis.IsNull() ? HBxError(kLineInputMissing) : HBxResult();
}

HBxResult JTxWorkAxisResizeReq::_Execute(ZPxSceneDoc*) {
  const auto node = SceneOf<KQxWorkaxisNode>(m_axis);
  // An axis without a scene node ends here too, since there is no drawing to resize.
  if (!m_axis || !node) return HBxError(kWorkAxisResizeFailed);
  const OgmLine3d line = m_axis->GetLine3().getLine();
  // The feet are found first, in the coordinates of the model, and only then taken into those of
  // the node. With the axis along z and a node shifted by (0, 0, 10), the point (3, 4, 7) has its
  // foot at (0, 0, 7), which becomes (0, 0, -3).
  const OgmMatrix3d toNode = node->Matrix().inverse();
  node->SetDisplayBoundary(toNode * line.closestPointTo(m_first), toNode * line.closestPointTo(m_second));
  return {};
}

HBxResult JTxWorkAxisResizeReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kAxisRecord)
      .Put(u"WorkAxis", m_axis)
      .Put(u"Point1", m_first)
      .Put(u"Point2", m_second)
      .Write();
}

HBxResult JTxWorkAxisResizeReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"WorkAxis", m_axis).Get(u"Point1", m_first).Get(u"Point2", m_second).Result();
}

JTxWorkPlaneResizeReq::JTxWorkPlaneResizeReq() : JTxWorkPlaneResizeReq({}, {}, {}) {}

// A referent that is no plane leaves `m_plane` null, which `ValidateInputs` then reports as a
// missing plane.
JTxWorkPlaneResizeReq::JTxWorkPlaneResizeReq(const NZxPathedObject& plane, const OgmPoint3d& lowerLeft,
                                             const OgmPoint3d& upperRight)
    : ZPxChangeRequest(kResizeWorkPlaneIdentity, Classification::kQuery),
      m_plane(ZObRef<WNxPlane>::DynamicCast(plane.Referent())),
      m_lowerLeft(lowerLeft),
      m_upperRight(upperRight),
      m_path(plane.Path().InstanceIds()) {}

HBxResult JTxWorkPlaneResizeReq::ValidateInputs(ZPxSceneDoc*) {
  return m_plane.IsNull() ? HBxError(kPlaneInputMissing) : HBxResult();
}

HBxResult JTxWorkPlaneResizeReq::_Execute(ZPxSceneDoc*) {
  const auto node = SceneOf<KQxWorkplaneNode>(m_plane);
  if (!m_plane || !node) return HBxError(kWorkPlaneResizeFailed);
  // Unlike the points of an axis, the corners are neither projected nor transformed on the way.
  node->UpdateBox(m_lowerLeft, m_upperRight);
  return {};
}

HBxResult JTxWorkPlaneResizeReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kPlaneRecord)
      .Put(u"WorkPlane", m_plane)
      .Put(u"LowerLeftPoint", m_lowerLeft)
      .Put(u"UpperRightPoint", m_upperRight)
      .Put(u"Path", m_path)
      .Write();
}

HBxResult JTxWorkPlaneResizeReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  // The path is optional in a record, so an earlier one must not survive the reading of a line
  // without it.
  m_path.clear();
  return ZPxRecordReader(line)
      .Get(u"WorkPlane", m_plane)
      .Get(u"LowerLeftPoint", m_lowerLeft)
      .Get(u"UpperRightPoint", m_upperRight)
      .Optional(u"Path", m_path)
      .Result();
}
