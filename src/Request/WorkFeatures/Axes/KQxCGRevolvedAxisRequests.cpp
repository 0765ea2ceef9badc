/*
 * Makes a work axis along the axis of a face of revolution. The shared Execute2 builds a modeler
 * surface from the face, has the derived request supply a hidden surface node for it, works out
 * the axis and places it with a context that carries the node. The constraint step takes the node
 * back out of that context, ties it to the face and ties the axis to the node. For a B-rep face
 * the node starts empty and is filled by its constraint, while for a mesh face it is built from
 * the fitted surface itself.
 */
#include "src/Request/WorkFeatures/Axes/KQxCGRevolvedAxisRequests.h"

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"

namespace {

constexpr std::u16string_view kFaceName = u"Axis From Revolved Surface";
constexpr std::u16string_view kMeshFaceName = u"Axis From Revolved Mesh Surface";
const ZPxRequestRegistration<RevolvedFaceAxisReq> faceRegistration{kFaceName};
const ZPxRequestRegistration<RevolvedMeshFaceAxisReq> meshFaceRegistration{kMeshFaceName};

}  // namespace

// The family.

HBxResult RevolvedFaceAxisReqBase::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGAxisRequest::Execute2(doc));
  const OQxFACE face = GetFace();
  const auto fragment = GetDesignFragment(doc);
  if (!face || !fragment) return HBxError(kOperationFailed);
  const auto shape = oqx::make_surface(face);
  // A null node means that the derived request does not support this kind of surface; the axis is
  // then not even computed, and the request fails below.
  const auto surface = shape ? GetSurface(doc, *shape) : nullptr;
  // A face that has no axis of revolution gives no axis, rather than one at a default place.
  const auto axis = surface ? WNxGeomUtil::RevolutionAxis(*shape) : std::nullopt;
  if (!axis) return HBxError(kOperationFailed);
  OgmLine3d line = *axis;
  // The axis comes out in the space of the face, so it needs the transform of input 0. With an
  // input moved by (5,0,0), an axis through the origin becomes one through (5,0,0).
  line.transformBy(GetInputTransform(0));
  if (!GetOrCreateAxis(GetDesignComponent(doc), line)) return HBxError(kOperationFailed);
  // The context is how the surface node reaches GetDefaultDirectedConstraint, which gets no other
  // reference to it.
  RevolvedFaceAxisReqContext context(line, surface);
  return Place(doc, context, {.referenceInSketch3d = true});
}

ZPxRecordWriter RevolvedFaceAxisReqBase::ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const {
  return BeginRecord(doc, name).Put(u"Part", m_part);
}

HBxResult RevolvedFaceAxisReqBase::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGAxisRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line).Get(u"Part", m_part).Result();
}

// Faces of B-rep bodies.

ZObRef<WNxSurface> RevolvedFaceAxisReq::GetSurface(ZPxSceneDoc* doc, const OgmSurface& surface) const {
  const auto fragment = GetDesignFragment(doc);
  if (!fragment) return nullptr;
  // Only the kind of the surface is read, not its size or place. Cylinders, cones and elliptical
  // cones share one node type, and tori have their own; any other kind, such as a plane, gives
  // null and makes Execute2 fail.
  if (surface.isKindOf(OgmKind::kCylinder) || surface.isKindOf(OgmKind::kCone) ||
      surface.isKindOf(OgmKind::kEllipCone)) {
    return fragment->New<WNxGenCone>();
  }
  if (surface.isKindOf(OgmKind::kTorus)) return fragment->New<WNxTorus>();
  return nullptr;
}

ZObRef<WNxDirectedConstraint> RevolvedFaceAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                CGDirectedConstraintContext& context) {
  const auto* const revolved = dynamic_cast<const RevolvedFaceAxisReqContext*>(&context);
  const auto fragment = GetDesignFragment(doc);
  // The face's part must live in the fragment being edited. A face of a part in another fragment
  // gets no constraint.
  if (!revolved || !revolved->surface || !fragment || !GetPart() || GetPart()->GetFragment() != fragment) {
    return nullptr;
  }
  WNxPickedFace picked = Picked(m_body, m_face);
  // While a feature is being edited, the pick carries that feature's node id, or 0 when the edit
  // info names no feature.
  if (IsEditing()) picked.afterFeature = GetEditInfo()->feature ? GetEditInfo()->feature->GetNodeId() : 0;
  // The order matters: this node defines the surface from the face, and the line below then
  // follows the surface. Without it the axis would follow a surface that nothing fills.
  if (!fragment->New<WNxFaceSurfaceId>(picked, revolved->surface)) return nullptr;
  return fragment->New<WNxSurfaceRevolutionAxisLine>(revolved->surface, GetAxis());
}

SmartPtr<ZPxSelection> RevolvedFaceAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  // Both arguments are ignored: whether a direction or a line is asked for, the answer is the axis
  // of the face.
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_face);
  return pick ? MakeSmart<VYxAxisSelection>(*pick) : nullptr;
}

HBxResult RevolvedFaceAxisReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kFaceName)
      .With([&](auto& line) { return ZPxEntityIds::PutENTITY(line, u"Face", m_face); })
      .Put(u"Body", m_body)
      .Write();
}

HBxResult RevolvedFaceAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(RevolvedFaceAxisReqBase::InitFromTranscript(doc, line));
  // The base has to read "Part" first, because the face is looked up from GetPart().
  KQxCGBodyEntity face{GetPart(), {}, {}};
  HBX_TRY(face.InitFromTranscript(line, u"Face"));
  m_body = face.body;
  m_face = OQxFACE(face.entity);
  return {};
}

// Faces of meshes.

ZObRef<WNxSurface> RevolvedMeshFaceAxisReq::GetSurface(ZPxSceneDoc* doc, const OgmSurface& surface) const {
  const auto fragment = GetDesignFragment(doc);
  const auto state = fragment ? WNxSurfaceFactory(fragment, surface) : nullptr;
  // Execute2 moves the axis line by this same transform. The node has to move with it, or its own
  // axis and the placed line would differ wherever the transform is not the identity.
  if (state) state->TransformBy(GetInputTransform(0));
  return state;
}

ZObRef<WNxDirectedConstraint> RevolvedMeshFaceAxisReq::GetDefaultDirectedConstraint(
    ZPxSceneDoc* doc, CGDirectedConstraintContext& context) {
  const auto* const revolved = dynamic_cast<const RevolvedFaceAxisReqContext*>(&context);
  const auto fragment = GetDesignFragment(doc);
  // Besides the conditions for a B-rep face, the mesh body must be present, since the surface id
  // below is built from it.
  if (!revolved || !revolved->surface || !fragment || !GetPart() || GetPart()->GetFragment() != fragment ||
      !m_face.GetBody()) {
    return nullptr;
  }
  fragment->New<WNxMeshFaceSurfaceId>(revolved->surface, m_face.GetMesh(), m_face.GetBody(), WNxOccurrence(),
                                      m_face.GetBox());
  return fragment->New<WNxSurfaceRevolutionAxisLine>(revolved->surface, GetAxis());
}

SmartPtr<ZPxSelection> RevolvedMeshFaceAxisReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  return m_face.GetFace() ? m_face.MakeAxisSelection(GetComponentPath(0)) : nullptr;
}

HBxResult RevolvedMeshFaceAxisReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kMeshFaceName).With([&](auto& line) { return m_face.Script(line); }).Write();
}

HBxResult RevolvedMeshFaceAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(RevolvedFaceAxisReqBase::InitFromTranscript(doc, line));
  return m_face.InitFromTranscript(line);
}
