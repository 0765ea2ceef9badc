#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkGeomUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

constexpr std::u16string_view kFaceName = u"Surface From A Face";
constexpr std::u16string_view kMeshFaceName = u"Surface From A Mesh Face";
const ZPxRequestRegistration<FaceSurfaceReq> faceRegistration{kFaceName};
const ZPxRequestRegistration<MeshFaceSurfaceReq> meshFaceRegistration{kMeshFaceName};

}  // namespace

// The family.

bool FaceSurfaceReqBase::IsValid(ZPxSceneDoc* doc) const {
  if (m_allowForwardCreation) return true;
  const OQxFACE face = GetFace();
  if (!face) return false;
  return oqx::is_PlanarFace(face) || GetDesignAssembly(doc) || (m_part && m_part == GetDesignPart(doc));
}

HBxResult FaceSurfaceReqBase::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGRequest::Execute2(doc));
  const OQxFACE face = GetFace();
  const auto fragment = GetDesignFragment(doc);
  if (!face || !fragment) return HBxError(kOperationFailed);
  const auto surface = WNxSurfaceFactory(fragment, face);
  HBX_TRY(Execute3(doc));
  if (!surface) return HBxError(kOperationFailed);
  surface->TransformBy(GetInputTransform(0));
  m_surface = surface;
  if (IsEditing()) RemoveEditedWorkGeometryConstraints();

  const auto plane = ZObRef<WNxPlane>::DynamicCast(surface);
  PlaneRequestContext context(plane ? plane->GetPlane() : OgmPlane());
  const HBxResult committed = GetDesignAssembly(doc) ? HBxResult() : CommitWorkGeometry(doc, context);
  if (committed.Failed()) return committed;
  if (IsWorkfeatureRequest() && plane) {
    if (!IsEditing()) plane->MarkAsWorkPlane();
    ShowAsWorkPlane(doc);
  }
  RegisterMade({surface});
  return committed;
}

void FaceSurfaceReqBase::ShowAsWorkPlane(ZPxSceneDoc* doc) const {
  const auto plane = ZObRef<WNxPlane>::DynamicCast(m_surface);
  const auto node = KQxWorkplaneNode::BuildSceneNode(doc->GetComponent(), plane, IsEditing());
  if (!node) return;
  const BBox corners = GetRefDisplayBox();
  node->UpdateBox(corners.min, corners.max);
}

BBox FaceSurfaceReqBase::GetRefDisplayBox() const {
  const auto plane = ZObRef<WNxPlane>::DynamicCast(m_surface);
  const BBox box = GetFace() ? oqx::get_entity_box(GetFace()) : BBox();
  const BBox placed = box.IsEmpty() ? BBox(OgmPoint3d()) : box.Transformed(GetInputTransform(0));
  return plane ? KQxCGUtil::BBoxToWorkPlane(placed, plane->GetPlane()) : BBox();
}

ZObRef<WNxDirectedConstraint> FaceSurfaceReqBase::GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc,
                                                                                CGDirectedConstraintContext& context) {
  const auto plane = ZObRef<WNxPlane>::DynamicCast(m_surface);
  if (!plane) return nullptr;
  if (!GetActiveSketch3d(doc)) plane->SetAdaptive(true);
  const auto* const planeContext = dynamic_cast<const PlaneRequestContext*>(&context);
  if (IsEditing() && planeContext) plane->SetPlane(planeContext->plane, WNxSpace::kOwner);
  const auto fragment = GetDesignFragment(doc);
  return fragment ? fragment->New<WNxDeferToParentPlaneConstraint>(plane) : nullptr;
}

SmartPtr<ZPxSelection> FaceSurfaceReqBase::GetWorkGeometrySelection(ZPxSceneDoc*, ConstraintType type) const {
  if (!m_surface.IsKindOf<WNxPlane>()) return nullptr;
  const auto as = type == ConstraintType::Angle ? KQxCGSelectAs::kDirection : KQxCGSelectAs::kGeometry;
  return KQxCGSelectUtil::MakeWorkGeometrySelection(m_surface, GetActiveEditScenePath(), as);
}

ZPxRecordWriter FaceSurfaceReqBase::ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const {
  return ZPxRecordWriter(doc, name)
      .With([&](auto& line) { return ScriptParent(doc, line); })
      .Put(u"Workfeature", IsWorkfeatureRequest())
      .Put(u"AllowDisabledSeletion", m_allowForwardCreation)
      .Put(u"Part", m_part)
      .Put(u"AxisPointSurface", m_axisPointSurface);
}

HBxResult FaceSurfaceReqBase::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGRequest::InitFromTranscript(doc, line));
  // Records from before these keys were written held the surfaces of axes through points, which no user saw.
  bool isWorkFeature = false;
  m_axisPointSurface = true;
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Optional(u"Workfeature", isWorkFeature)
              .Optional(u"AllowDisabledSeletion", m_allowForwardCreation)
              .Get(u"Part", m_part)
              .Optional(u"AxisPointSurface", m_axisPointSurface)
              .Result());
  SetWorkfeatureRequest(isWorkFeature);
  return {};
}

// Faces of B-rep bodies.

HBxResult FaceSurfaceReq::Execute3(ZPxSceneDoc* doc) {
  const auto part = GetDesignPart(doc);
  if (!part || !IsAxisPointSurface()) return {};
  m_faceSet = JTxWorkGeomUtil::MakeFaceSet(*part->GetFragment(), Picked(m_body, m_face));
  return {};
}

ZObRef<WNxDirectedConstraint> FaceSurfaceReq::GetDefaultDirectedConstraint(ZPxSceneDoc*, CGDirectedConstraintContext&) {
  const auto fragment = GetPart() ? GetPart()->GetFragment() : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxFaceSurfaceId>(Picked(m_body, m_face), GetSurface());
}

SmartPtr<ZPxSelection> FaceSurfaceReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_face);
  if (!pick) return nullptr;
  if (as == KQxCGSelectAs::kDirection) return MakeSmart<VYxFaceNormalSelection>(*pick);
  return MakeSmart<VYxFaceSelection>(*pick);
}

HBxResult FaceSurfaceReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kFaceName)
      .With([&](auto& line) { return ZPxEntityIds::PutENTITY(line, u"Face", m_face); })
      .Put(u"Body", m_body)
      .Write();
}

HBxResult FaceSurfaceReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(FaceSurfaceReqBase::InitFromTranscript(doc, line));
  KQxCGBodyEntity face{GetPart(), {}, {}};
  HBX_TRY(face.InitFromTranscript(line, u"Face"));
  m_body = face.body;
  m_face = OQxFACE(face.entity);
  return {};
}

// Faces of meshes.

ZObRef<WNxDirectedConstraint> MeshFaceSurfaceReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  const auto fragment = GetPart() ? GetPart()->GetFragment() : nullptr;
  if (!fragment || !m_face.GetBody()) return nullptr;
  return fragment->New<WNxMeshFaceSurfaceId>(GetSurface(), m_face.GetMesh(), m_face.GetBody(), WNxOccurrence(),
                                             m_face.GetBox());
}

SmartPtr<ZPxSelection> MeshFaceSurfaceReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  if (as == KQxCGSelectAs::kDirection) return m_face.MakeNormalSelection(GetComponentPath(0), nullptr);
  return m_face.MakeFaceSelection(GetComponentPath(0));
}

HBxResult MeshFaceSurfaceReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kMeshFaceName).With([&](auto& line) { return m_face.Script(line); }).Write();
}

HBxResult MeshFaceSurfaceReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(FaceSurfaceReqBase::InitFromTranscript(doc, line));
  return m_face.InitFromTranscript(line);
}
