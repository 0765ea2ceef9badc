/*
 * Makes work planes from one planar input: a B-rep face, a mesh face, another plane or imported
 * construction geometry, each with an optional offset. The first three share a base that evaluates
 * the offset expression, puts the plane in place and ties it to its input with a copy or an offset
 * constraint; the derived requests supply the input and whatever keeps the plane on it. Imported
 * geometry takes a shorter path and yields a fixed plane without a constraint. Each request can
 * write itself to a named record and read itself back.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "host/Utility/HBxString.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestPackage.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

// Each name both registers its request and heads the records that Script writes, so changing any
// character would cut existing records off from their request.
constexpr std::u16string_view kFaceName = u"Plane From A Planar Face";
constexpr std::u16string_view kMeshFaceName = u"Plane From A Mesh Plannar Face";
constexpr std::u16string_view kOffsetName = u"Plane Offset From a Plane";
constexpr std::u16string_view kConstructionName = u"Plane From A Planar Construction Geometry";
const ZPxRequestRegistration<PlanarFacePlaneReq> faceRegistration{kFaceName};
const ZPxRequestRegistration<PlanarMeshFacePlaneReq> meshFaceRegistration{kMeshFaceName};
const ZPxRequestRegistration<PlaneOffsetPlaneReq> offsetRegistration{kOffsetName};
const ZPxRequestRegistration<PlanarConstrGeomPlaneReq> constructionRegistration{kConstructionName};

/// Records before this build kept a plane on a face by its normal alone.
constexpr uint32_t kAlignedFacePlanesBuild = 80041000;

std::u16string OffsetText(const double* offset) {
  // Null and zero both become empty text, which means no offset; 2.5 becomes "2.5 cm". The unit is
  // spelled out so that the text does not depend on the units of the document.
  return offset && *offset != 0 ? HBxFormat(u"{} cm", *offset) : std::u16string();
}

OgmPlane Transformed(OgmPlane plane, const OgmMatrix3d& matrix) {
  plane.transformBy(matrix);
  return plane;
}

/// A length in the units of the document, which may name the component's parameters; nothing when it is not valid.
std::optional<double> EvaluateLength(ZPxSceneDoc* doc, const ZObRef<WNxComponent>& component,
                                     std::u16string_view text) {
  if (!doc || !component) return std::nullopt;
  const WNxUnitManager& units = *doc->GetUnitMgr();
  // The component's fragment is passed along so that the text can refer to its parameters, and the
  // instance length unit is what the text is read in.
  const WNxParsedExpression parsed = WNxUnitUtil::IsValidEqn(text, doc->GetUnitMgr(), component->GetFragment(),
                                                             units.CurrentUnitSystem().InstanceLength());
  return parsed.result.Failed() ? std::nullopt : std::optional(parsed.value);
}

/// The box of an entity on a plane, where the input's transform puts it.
BBox BoxOnPlane(const OQxENTITY& entity, const OgmMatrix3d& transform, const OgmPlane& plane) {
  const BBox box = oqx::get_entity_box(entity);
  // An entity with an empty box is given a box at the origin alone, and the transform is not
  // applied to it.
  const BBox placed = box.IsEmpty() ? BBox(OgmPoint3d()) : box.Transformed(transform);
  return KQxCGUtil::BBoxToWorkPlane(placed, plane, KQxCGUtil::kMargin);
}

}  // namespace

// The family.

PlanarFacePlaneReqBase::PlanarFacePlaneReqBase(const ZObRef<WNxPart>& part, const double* offset)
    : PlanarFacePlaneReqBase(part, OffsetText(offset)) {}

// Kept until the plane has been placed, since the format is meant for the offset parameter that
// placing creates.
void PlanarFacePlaneReqBase::SetDimFormatOverride(WNxUnit::EnglishLengthDisplay format) { m_formatOverride = format; }

std::optional<OgmPlane> PlanarFacePlaneReqBase::GetOgmPlane() const {
  const OQxFACE face = GetFace();
  // Curved faces are turned away here, so callers can treat an empty result as an input that gives
  // no plane.
  if (!face || !oqx::is_PlanarFace(face)) return std::nullopt;
  // The face gives its point and normal in its own space; the transform of input 0 carries them to
  // where the new plane is made.
  return Transformed(OgmPlane(oqx::plane_point(face), oqx::plane_normal(face)), GetInputTransform(0));
}

HBxResult PlanarFacePlaneReqBase::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  const auto plane = GetOgmPlane();
  if (!plane) return HBxError(kInvalidInput);
  // The plane has to exist before Place, because the constraint methods below take GetPlane() as
  // the plane they drive.
  if (!GetOrCreatePlane(GetDesignComponent(doc), *plane)) return HBxError(kOperationFailed);
  PlanarFacePlaneReqContext context(*plane);
  HBX_TRY(Place(doc, context, {}));
  // The context starts without an offset parameter; GetBaseDefaultDirectedConstraint puts it
  // there, so it can be read only after Place.
  return IsWorkfeatureRequest() ? ExecuteDimFormatOverrideReq(doc, context.offset) : HBxResult();
}

void PlanarFacePlaneReqBase::ResetPlaneGeometry(ZPxSceneDoc* doc) {
  const OQxFACE face = GetFace();
  if (!face || !GetPlane()) return;
  // Made a unit vector so that the offset is a true length. For a face at z = 3 facing up, an
  // offset of 2 gives a point at z = 5, and the transform is applied after that.
  const OgmVector3d normal = oqx::plane_normal(face).normal();
  const OgmPoint3d point = oqx::plane_point(face) + normal * GetNthRefParam(0, doc);
  GetPlane()->SetPlane(Transformed(OgmPlane(point, normal), GetInputTransform(0)), WNxSpace::kOwner);
}

ZObRef<WNxDirectedConstraint> PlanarFacePlaneReqBase::GetBaseDefaultDirectedConstraint(
    ZPxSceneDoc* doc, PlanarFacePlaneReqContext& context, const ZObRef<WNxPlane>& onFace) {
  // The constraint is built in the fragment being designed, and onFace is the plane it measures
  // from or copies.
  const auto fragment = GetDesignFragment(doc);
  if (!fragment || !onFace) return nullptr;
  ZObRef<WNxPlaneConstraint> constraint;
  if (GetIsBuildOffset()) {
    const auto offset = EvaluateOffset(doc);
    const WNxUnitManager& units = *doc->GetUnitMgr();
    // The parameter is made from the text and not from the evaluated number, so that an expression
    // can become its equation. The evaluation before it only tells whether the text is valid.
    context.offset = offset ? WNxUnitUtil::CreateRealAndEqn(offset->text, doc->GetUnitMgr(), fragment,
                                                            units.CurrentUnitSystem().InstanceLength())
                            : nullptr;
    if (!context.offset) return nullptr;
    context.equation = context.offset->GetEquation();
    constraint = fragment->New<WNxPlaneOffsetPlane>(onFace, context.offset, GetPlane());
  } else {
    // A copied plane normally takes its axes from the input plane. Older records are replayed with
    // axes derived from the normal, so that the planes they make keep the orientation they had.
    const auto axes =
        IsReplayedFromBefore(kAlignedFacePlanesBuild) ? WNxPlaneAxes::kFromNormal : WNxPlaneAxes::kFromInputs;
    constraint = fragment->New<WNxPlaneCopyPlane>(onFace, GetPlane(), axes);
  }
  // The context lives only as long as Execute2, so the parameter and its equation are kept here
  // for RegisterBuilt.
  m_madeOffset = context.offset;
  m_madeEquation = context.equation;
  WNxComputeContext compute;
  // Computed at once, so that a constraint that cannot be solved is reported as null and never
  // handed to the caller.
  if (constraint->Compute(compute).Failed()) return nullptr;
  return constraint;
}

ZObRef<WNxDirectedConstraint> PlanarFacePlaneReqBase::GetDefaultDirectedConstraint(
    ZPxSceneDoc* doc, CGDirectedConstraintContext& context) {
  auto* const faceContext = dynamic_cast<PlanarFacePlaneReqContext*>(&context);
  const auto fragment = GetDesignFragment(doc);
  const auto plane = GetOgmPlane();
  // The part must own the fragment being designed, because the new plane and the constraint on it
  // are created there.
  if (!faceContext || !fragment || !m_part || m_part->GetFragment() != fragment || !plane) return nullptr;
  if (IsEditing()) {
    ResetPlaneGeometry(doc);
    // In an edit the plane already exists and may be pinned; the flags are cleared after its
    // geometry is reset and before the new constraint takes hold of it.
    GetPlane()->UnsetGeomFlag(WNxGeometry::kPinnedFlags);
  }
  // The constraint does not refer to the face itself. It refers to this plane in between, which
  // lies on the face without the offset, and KeepOnFace lets each kind of request attach what
  // holds it there.
  const auto onFace = fragment->New<WNxPlane>(*plane);
  KeepOnFace(*fragment, onFace);
  return GetBaseDefaultDirectedConstraint(doc, *faceContext, onFace);
}

ZObRef<WNxDirectedConstraint> PlanarFacePlaneReqBase::GetAdaptiveDirectedConstraint(
    ZPxSceneDoc* doc, CGDirectedConstraintContext& context) {
  const auto constraint = KQxCGPlaneRequest::GetAdaptiveDirectedConstraint(doc, context);
  // The inherited method knows nothing of the offset, so the plane is moved to its offset place
  // once that method is done.
  if (GetIsBuildOffset()) ResetPlaneGeometry(doc);
  return constraint;
}

std::optional<KQxCGRequest::Equation> PlanarFacePlaneReqBase::EvaluateOffset(ZPxSceneDoc* doc) const {
  // Empty both when the request has no offset and when its text is not valid; callers that must
  // tell the two apart ask GetIsBuildOffset first.
  const auto value = GetIsBuildOffset() ? EvaluateLength(doc, GetDesignComponent(doc), m_offset) : std::nullopt;
  return value ? std::optional(Equation{m_offset, *value}) : std::nullopt;
}

double PlanarFacePlaneReqBase::GetNthRefParam(size_t, ZPxSceneDoc* doc) const {
  const auto offset = EvaluateOffset(doc);
  // A missing or invalid offset counts as 0 here, so ResetPlaneGeometry then leaves the plane on
  // the face.
  return offset ? offset->value : 0;
}

std::optional<KQxCGRequest::Equation> PlanarFacePlaneReqBase::GetNthEquationAndValue(size_t n, ZPxSceneDoc* doc) const {
  return GetIsBuildOffset() ? EvaluateOffset(doc) : KQxCGPlaneRequest::GetNthEquationAndValue(n, doc);
}

HBxResult PlanarFacePlaneReqBase::ExecuteDimFormatOverrideReq(ZPxSceneDoc*, const ZObRef<WNxReal>& value) {
  if (!m_formatOverride || !value) return {};
  // TODO(DimFormatOverrideReq::DimFormatOverrideReq): an inner request, made for the first parameter and kept until
  // this one is destroyed, gives it the wanted format, and runs again only when `SetDimFormatOverride` changed that.
  return {};
}

BBox PlanarFacePlaneReqBase::GetCorners(ZPxSceneDoc* doc) const {
  // With no face or no plane yet there is nothing to project, and the inherited box is used.
  if (!GetFace() || !GetPlane()) return KQxCGPlaneRequest::GetCorners(doc);
  return BoxOnPlane(GetFace(), GetInputTransform(0), GetPlane()->GetPlane());
}

void PlanarFacePlaneReqBase::RegisterBuilt() {
  // Without an offset there is no parameter, so the plane is all there is to register.
  if (!GetIsBuildOffset()) {
    RegisterMade({GetPlane()});
  } else if (!GetFace()) {
    // An offset plane has no equation of its own to offer.
    RegisterMade({GetPlane(), m_madeOffset});
  } else if (m_madeEquation) {
    // The equation is added only when the parameter has one, so no null entry is registered.
    RegisterMade({GetPlane(), m_madeOffset, m_madeEquation});
  } else {
    RegisterMade({GetPlane(), m_madeOffset});
  }
}

// Writes the fields the family shares and returns the writer still open; each derived Script adds
// its own fields and then calls Write.
ZPxRecordWriter PlanarFacePlaneReqBase::ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const {
  return BeginRecord(doc, name)
      .Put(u"Part", m_part)
      .Put(u"Offset", m_offset)
      .Put(u"Has Offset Format Override", m_formatOverride.has_value())
      .Put(u"Offset Format Override ",
           static_cast<int32_t>(m_formatOverride.value_or(WNxUnit::EnglishLengthDisplay{})));
}

HBxResult PlanarFacePlaneReqBase::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPlaneRequest::InitFromTranscript(doc, line));
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Get(u"Part", m_part).Get(u"Offset", m_offset).Result());
  bool hasOverride = false;
  int32_t format = 0;
  // Both fields are optional, so records without them still load. The blank at the end of the
  // second key is part of it and has to match what ScriptBase writes.
  HBX_TRY(reader.Optional(u"Has Offset Format Override", hasOverride)
              .Optional(u"Offset Format Override ", format)
              .Result());
  // Reset first, so that reusing the request for a record without an override does not keep the
  // earlier format.
  m_formatOverride.reset();
  if (hasOverride) m_formatOverride = static_cast<WNxUnit::EnglishLengthDisplay>(format);
  return {};
}

// Faces of B-rep bodies.

PlanarFacePlaneReq::PlanarFacePlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body, const OQxFACE& face,
                                       std::u16string offset)
    : PlanarFacePlaneReqBase(part, offset), m_body(body), m_face(face), m_hasOffset(!offset.empty()) {}

// Null and zero mean no offset, in step with the empty text that OffsetText makes of them. The
// constructor that takes text goes by its length alone, so "0 cm" counts as an offset there.
PlanarFacePlaneReq::PlanarFacePlaneReq(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body, const OQxFACE& face,
                                       const double* offset)
    : PlanarFacePlaneReqBase(part, offset), m_body(body), m_face(face), m_hasOffset(offset && *offset != 0) {}

void PlanarFacePlaneReq::KeepOnFace(WNxFragment& fragment, const ZObRef<WNxPlane>& onFace) const {
  WNxPickedFace picked = Picked(m_body, m_face);
  // In an edit the pick also carries the node id of the feature being edited, or 0 when the edit
  // has none.
  if (IsEditing()) picked.afterFeature = GetEditInfo()->feature ? GetEditInfo()->feature->GetNodeId() : 0;
  fragment.New<WNxFacePlaneAligner>(picked, onFace);
}

std::optional<BBox> PlanarFacePlaneReq::GetPendingExtent(const OgmPlane& preview) const {
  // Worked out from the face and the preview alone, since no plane has been made at this point.
  return KQxCGUtil::RescaleBoundingBox(ProjectCorners(oqx::get_entity_box(m_face), preview), 0.1);
}

SmartPtr<ZPxSelection> PlanarFacePlaneReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  // The index is ignored because there is only one input, number 0.
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, m_face);
  if (!pick) return nullptr;
  if (as == KQxCGSelectAs::kDirection) return MakeSmart<VYxFaceNormalSelection>(*pick);
  return MakeSmart<VYxFaceSelection>(*pick);
}

HBxResult PlanarFacePlaneReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kFaceName)
      .Put(u"Has Offset", m_hasOffset)
      .With([&](auto& line) { return ZPxEntityIds::PutENTITY(line, u"Face", m_face); })
      .Put(u"Body", m_body)
      .Write();
}

HBxResult PlanarFacePlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  // The base has to read first: it restores the part, and the face and its body are then looked up
  // in that part.
  HBX_TRY(PlanarFacePlaneReqBase::InitFromTranscript(doc, line));
  HBX_TRY(ZPxRecordReader(line).Get(u"Has Offset", m_hasOffset).Result());
  KQxCGBodyEntity face{GetPart(), {}, {}};
  HBX_TRY(face.InitFromTranscript(line, u"Face"));
  m_body = face.body;
  m_face = OQxFACE(face.entity);
  return {};
}

// Faces of meshes.

void PlanarMeshFacePlaneReq::KeepOnFace(WNxFragment& fragment, const ZObRef<WNxPlane>& onFace) const {
  // Without a mesh body no id is created, and nothing more than its own geometry places onFace.
  if (m_face.GetBody()) {
    fragment.New<WNxMeshFacePlaneId>(onFace, m_face.GetMesh(), m_face.GetBody(), WNxOccurrence(), m_face.GetBox());
  }
}

SmartPtr<ZPxSelection> PlanarMeshFacePlaneReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  const OQxFACE face = m_face.GetFace();
  if (!face) return nullptr;
  if (as != KQxCGSelectAs::kDirection) return m_face.MakeFaceSelection(GetComponentPath(0));
  // Only a direction needs the normal, which is read from the face as it is now and not from the
  // plane that was made.
  const OgmVector3d normal = oqx::plane_normal(face);
  return m_face.MakeNormalSelection(GetComponentPath(0), &normal);
}

HBxResult PlanarMeshFacePlaneReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kMeshFaceName)
      .Put(u"Has Offset", m_hasOffset)
      .With([&](auto& line) { return m_face.Script(line); })
      .Write();
}

HBxResult PlanarMeshFacePlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(PlanarFacePlaneReqBase::InitFromTranscript(doc, line));
  // The flag is recorded beside the offset text and read back as it was, not derived from the text
  // again.
  HBX_TRY(ZPxRecordReader(line).Get(u"Has Offset", m_hasOffset).Result());
  return m_face.InitFromTranscript(line);
}

// Offsets from planes.

std::optional<OgmPlane> PlaneOffsetPlaneReq::GetOgmPlane() const {
  return m_plane ? std::optional(Transformed(m_plane->GetPlane(), GetInputTransform(0))) : std::nullopt;
}

HBxResult PlaneOffsetPlaneReq::Execute2(ZPxSceneDoc* doc) {
  // Refused before the base starts any work. The base would report a null plane as kInvalidInput,
  // and the code further down reads m_plane without testing it.
  if (!m_plane) return HBxError(kOperationFailed);
  return PlanarFacePlaneReqBase::Execute2(doc);
}

ZObRef<WNxDirectedConstraint> PlaneOffsetPlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                CGDirectedConstraintContext& context) {
  auto* const offsetContext = dynamic_cast<PlanarFacePlaneReqContext*>(&context);
  if (!offsetContext || !GetPart() || GetPart() != GetDesignPart(doc)) return nullptr;
  // The picked plane goes in directly as the plane to measure from. It is already part of the
  // model, so no plane in between and no KeepOnFace are needed.
  return GetBaseDefaultDirectedConstraint(doc, *offsetContext, m_plane);
}

ZObRef<WNxDirectedConstraint> PlaneOffsetPlaneReq::GetAdaptiveDirectedConstraint(ZPxSceneDoc* doc,
                                                                                 CGDirectedConstraintContext& context) {
  const auto constraint = PlanarFacePlaneReqBase::GetAdaptiveDirectedConstraint(doc, context);
  const double offset = GetNthRefParam(0, doc);
  // An edit or a zero offset leaves the plane as the base method put it.
  if (IsEditing() || offset == 0 || !GetPlane()) return constraint;
  const OgmPlane base = m_plane->GetPlane();
  // Moves along the unit normal and keeps both axes, so the new plane is turned like the old one.
  // From a point at z = 1 with the normal up, an offset of -3 gives z = -2, before the transform.
  const OgmPlane moved(base.pointOnPlane() + base.normal().normal() * offset, base.uAxis(), base.vAxis());
  GetPlane()->SetPlane(Transformed(moved, GetInputTransform(0)), WNxSpace::kOwner);
  return constraint;
}

BBox PlaneOffsetPlaneReq::GetCorners(ZPxSceneDoc*) const {
  // A plane that is not work geometry gives a box of a single point at the origin; a work plane
  // that has no scene node gives a unit box instead.
  if (!m_plane || !m_plane->IsWorkGeometry()) return BBox(OgmPoint3d());
  const auto node = SceneOf<KQxWorkplaneNode>(m_plane);
  return node ? node->BoundingBox() : BBox(OgmPoint3d(), OgmPoint3d(1, 1, 1));
}

std::optional<BBox> PlaneOffsetPlaneReq::GetPendingExtent(const OgmPlane& preview) const {
  const auto node = ZObRef<KQxWorkGeometryNode>::DynamicCast(KQxCGUtil::GetSceneNode(m_plane));
  // The size is borrowed from the picked plane's display, so without a node there is nothing to go
  // by and no extent is offered.
  if (!node) return std::nullopt;
  return ProjectCorners(node->BoxInComponent(), preview);
}

SmartPtr<ZPxSelection> PlaneOffsetPlaneReq::GetNthRefSelection(size_t, KQxCGSelectAs as) const {
  return m_plane ? KQxCGSelectUtil::MakeWorkGeometrySelection(m_plane, GetComponentPath(0), as) : nullptr;
}

HBxResult PlaneOffsetPlaneReq::Script(ZPxSceneDoc* doc) {
  return ScriptBase(doc, kOffsetName).Put(u"Ref Plane", m_plane).Write();
}

HBxResult PlaneOffsetPlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  // The base restores the offset text; only the picked plane is left to read.
  HBX_TRY(PlanarFacePlaneReqBase::InitFromTranscript(doc, line));
  return ZPxRecordReader(line).Get(u"Ref Plane", m_plane).Result();
}

// Imported construction geometry.

PlanarConstrGeomPlaneReq::PlanarConstrGeomPlaneReq(const ZObRef<WNxPart>& part, const ZObRef<JQxCollector>& collector,
                                                   const ZObRef<JQxRef>& reference, const OQxENTITY& entity,
                                                   std::u16string offset)
    : PlanarConstrGeomPlaneReq() {
  m_part = part;
  m_collector = collector;
  m_reference = reference;
  m_entity = entity;
  // Read before the move in the next statement, which may leave the text empty.
  m_hasOffset = !offset.empty();
  m_offset = std::move(offset);
}

std::optional<OgmPlane> PlanarConstrGeomPlaneReq::FindPlane() const {
  std::optional<OQxPlane> plane;
  // The entity is tried as a wire body, an edge and a face in turn. A conversion to the wrong kind
  // gives a null handle, so that branch is skipped, and no plane is found if none of them is
  // planar.
  if (const OQxBODY wire{m_entity}) plane = oqx::is_planar_wire(wire);
  if (const OQxEDGE edge{m_entity}; !plane && edge) plane = oqx::is_planar_edge(edge);
  if (const OQxFACE face{m_entity}; !plane && face && oqx::is_PlanarFace(face)) {
    plane = OQxPlane{oqx::plane_point(face), oqx::plane_normal(face)};
  }
  if (!plane) return std::nullopt;
  return Transformed(OgmPlane(plane->point, plane->normal), GetInputTransform(0));
}

HBxResult PlanarConstrGeomPlaneReq::_Execute(ZPxSceneDoc* doc) {
  const auto component = GetDesignComponent(doc);
  const auto plane = m_entity && component ? FindPlane() : std::nullopt;
  if (!plane || !GetOrCreatePlane(component, *plane)) return HBxError(kOperationFailed);
  // No constraint drives this plane, so it is marked fixed and stays where this run puts it.
  GetPlane()->MarkAsFixedGeometry();
  if (m_hasOffset) {
    // The text may name parameters, but only its present value is used: no parameter is created,
    // unlike in the face requests.
    const auto offset = EvaluateLength(doc, component, m_offset);
    if (!offset) return HBxError(kOperationFailed);
    // Measured from the plane just found on the entity, not from where the work plane stands. With
    // the entity at z = 10 and an offset of 2, every run gives z = 12.
    GetPlane()->SetPlane(WNxGeomUtil::Offset(*plane, *offset), WNxSpace::kOwner);
  }
  // A redefined plane is marked edited too, so that what is built on it follows it.
  FinishWorkGeometry(doc, {.releasesChildren = false});
  return {};
}

BBox PlanarConstrGeomPlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  if (!m_entity || !GetPlane()) return KQxCGPlaneRequest::GetCorners(doc);
  return BoxOnPlane(m_entity, GetInputTransform(0), GetPlane()->GetPlane());
}

HBxResult PlanarConstrGeomPlaneReq::Script(ZPxSceneDoc* doc) {
  const auto refs = m_collector ? m_collector->GetRefs() : ZObRefVect<JQxRef>();
  // The tag is the place of the reference among the collector's references. If it is not found the
  // tag equals their number, 3 out of 3 for instance, which InitFromTranscript rejects while that
  // number is unchanged.
  const auto tag = std::ranges::find(refs, m_reference) - refs.begin();
  const bool isWire = static_cast<bool>(OQxBODY(m_entity));
  return BeginRecord(doc, kConstructionName)
      .Put(u"Part", m_part)
      .Put(u"Offset", m_offset)
      .Put(u"Has Offset", m_hasOffset)
      .With([&](auto& line) { return isWire ? HBxResult() : ZPxEntityIds::PutENTITY(line, u"JQEntity", m_entity); })
      .Put(u"JQCollector", m_collector)
      .Put(u"JQGeomtype", static_cast<int32_t>(m_reference ? m_reference->GetGeometryType() : JQxRef::EGeometryType{}))
      .Put(u"JQTag", static_cast<int32_t>(tag))
      .Write();
}

HBxResult PlanarConstrGeomPlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPlaneRequest::InitFromTranscript(doc, line));
  // Cleared before anything is read, so that a record that fails to load leaves no entity or
  // reference from an earlier one.
  m_entity = {};
  m_reference = nullptr;
  int32_t type = 0;
  int32_t tag = 0;
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Get(u"Part", m_part)
              .Get(u"Offset", m_offset)
              .Get(u"Has Offset", m_hasOffset)
              .Get(u"JQCollector", m_collector)
              .Get(u"JQGeomtype", type)
              .Get(u"JQTag", tag)
              .Result());
  // The collector still holds the body, in its place among the others, if it is of the kind that was recorded.
  const auto refs = m_collector ? m_collector->GetRefs() : ZObRefVect<JQxRef>();
  // The range is tested before the index is used, and a null collector gives an empty list, so
  // every tag fails then.
  if (tag < 0 || static_cast<size_t>(tag) >= refs.size() ||
      static_cast<int32_t>(refs[tag]->GetGeometryType()) != type) {
    return HBxError(kOperationFailed);
  }
  m_reference = refs[tag];
  const OQxBODY body = m_reference->GetBody();
  // No recorded entity means that the wire body itself was the input.
  if (!reader.Has(u"JQEntity")) {
    m_entity = body;
    return {};
  }
  // The search is limited to the body of this reference, so an entity of another body in the
  // collector cannot be picked up.
  return ZPxEntityIds::GetENTITY(line, u"JQEntity", std::array{body}, m_entity);
}
