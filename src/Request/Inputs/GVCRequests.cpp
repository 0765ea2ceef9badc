/*
 * Requests that take a direction from a picked edge, face, sketch, work feature or sketch line, or
 * from two points. Validate reads the geometry and hands a position and a direction to the base
 * request, and its answer becomes the request's result; MakeVector later creates the nodes that
 * hold that direction in a fragment. Picks inside an assembly also carry an occurrence path, which
 * decides the placement and which component must own the picked node. Face and edge requests read
 * back with a feature find their entity only in _Execute, after a rollback.
 */
#include "src/Request/Inputs/GVCRequests.h"

#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Browser/RollbackReq.h"
#include "src/Request/Inputs/KQxInputMessages.h"
#include "src/Scene/Selections/Parts/VYxEntityPick.h"

namespace {

using Util = KQxTranscriptUtil;

// These constants serve both the registrations and the written records, so the two cannot drift
// apart. GVCObjectReq::InitFromTranscript also compares with kSketchName to choose how it reads.
constexpr std::u16string_view kEdgeName = u"Edge";
constexpr std::u16string_view kFaceName = u"Face";
constexpr std::u16string_view kSketchName = u"Sketch";
constexpr std::u16string_view kWorkaxisName = u"Workaxis";
constexpr std::u16string_view kWorkplaneName = u"Workplane";
constexpr std::u16string_view kCurveName = u"Curve";
constexpr std::u16string_view kCurve3Name = u"Curve3";
constexpr std::u16string_view kFromToName = u"FromTo";
const ZPxRequestRegistration<GVCEdgeReq> edgeRegistration{kEdgeName};
const ZPxRequestRegistration<GVCFaceReq> faceRegistration{kFaceName};
const ZPxRequestRegistration<GVCSketchplaneReq> sketchRegistration{kSketchName};
const ZPxRequestRegistration<GVCWorkaxisReq> workaxisRegistration{kWorkaxisName};
const ZPxRequestRegistration<GVCWorkplaneReq> workplaneRegistration{kWorkplaneName};
const ZPxRequestRegistration<GVCCurveReq> curveRegistration{kCurveName};
const ZPxRequestRegistration<GVCCurve3Req> curve3Registration{kCurve3Name};
const ZPxRequestRegistration<GVCFromToReq> fromToRegistration{kFromToName};

OgmMatrix3d PlacementOf(const NZxPathedObject& object) { return WNxOccurrencePath(object.Path()).EffectiveTransform(); }

/// Whether a node belongs to the component that `occurrence` leads to from `component`.
bool IsReachable(const ZObRef<WNxNode>& node, const ZObRef<WNxComponent>& component,
                 const WNxOccurrencePath& occurrence) {
  // An empty path means that the node must belong to the component itself. A null node is not
  // reachable.
  return node && node->GetOwner() == (occurrence.empty() ? component : occurrence.GetComponent());
}

/// As they were at the roll point, if the part has one.
std::vector<OQxBODY> ShapesOf(const ZObRef<WNxPart>& part) {
  std::vector<OQxBODY> shapes;
  // Rolled shapes come first and the bodies' present ones after them, with no removal of
  // duplicates. GetENTITY receives the combined list when a record is read for a part.
  for (const auto& [body, rolled] : RollUtil::GetShapeBodyFromRolledPart(part)) shapes.push_back(rolled.body);
  for (const auto& body : part->GetBodies()) std::ranges::copy(body->GetModelerBodies(), back_inserter(shapes));
  return shapes;
}

}  // namespace

// Faces and edges.

GVCEntityReq::GVCEntityReq(std::u16string_view name, std::u16string_view key, const ZObRef<WNxComponent>& component,
                           const NZxPathedObject& object, const ZObRef<WNxFeature>& feature)
    : KQxGetVectorReq(component),
      m_name(name),
      m_key(key),
      m_object(object),
      m_entity(EntityOf(object)),
      m_feature(feature) {
  // Must be set before the derived constructors call Validate, which multiplies the direction by
  // this transform.
  SetNetTransform(PlacementOf(object));
}

// The entity that the selection object holds goes first, and a pick made from the target is the
// fallback. The result is null if there is no selection object or neither way finds an entity.
OQxENTITY GVCEntityReq::EntityOf(const NZxPathedObject& object) {
  if (!object.OQxObj()) return {};
  if (const OQxENTITY& active = object.OQxObj()->Entity()) return active;
  const auto pick = VYxEntityPick::FromTarget(object);
  return pick ? pick->entity.Entity() : OQxENTITY();
}

// In an assembly, m_feature is a primitive, and the node to record and to roll back to is the
// assembly feature that owns it. InitFromTranscript goes the opposite way, from the recorded
// feature to its first primitive.
ZObRef<WNxNode> GVCEntityReq::GetFeatureNode() const {
  if (m_feature && IsInAssembly()) return AssemblyFeatureUtils::GetOwningAssemblyFeature(m_feature);
  return m_feature;
}

// Shared by edges and faces: Entity is the modeler type that the picked entity must convert to,
// and Id the node type that ties it to the vector. A failed conversion, or a body outside the
// component that the path leads to, gives an empty result before any node is created. The vector
// and the reversal flag are created first because the id node is built from them.
template <class Id, class Entity>
auto GVCEntityReq::Identify(WNxFragment& fragment, const OgmVector3d& start) const -> Made {
  const WNxOccurrencePath occurrence = OccurrenceOf(m_object);
  WNxPicked<Entity> picked{Util::GetLeafBody(m_entity, occurrence), Entity(m_entity), WNxOccurrence(occurrence)};
  if (!picked.entity || !IsReachable(picked.body, GetComponent(), occurrence)) return {};
  // Within a part, the pick is tied to the feature just before m_feature. In an assembly, without
  // a feature or with none before it, afterFeature keeps its default.
  if (const auto previous = m_feature && !IsInAssembly() ? m_feature->GetPrevious() : nullptr) {
    picked.afterFeature = previous->GetNodeId();
  }
  const auto reversed = fragment.New<WNxBool>(GetReverse());
  const auto vector = NewVector(fragment, occurrence, start);
  const auto id = fragment.New<Id>(picked, vector, reversed);
  return {vector, id, {vector, reversed, id}};
}

// A pending record means that the entity has not been looked up yet. The rollback has to come
// first, because ShapesOf lists the part's bodies as they are at the roll point. The rollback's
// own result is ignored, but an entity that cannot be read ends the run before the base request
// executes.
HBxResult GVCEntityReq::_Execute(ZPxSceneDoc* doc) {
  if (!m_pendingRecord.empty()) {
    RollbackReq(GetComponent(), GetFeatureNode()).Execute(doc).Ignore();
    HBX_TRY(InitEntityFromTranscript(m_pendingRecord));
  }
  return KQxGetVectorReq::_Execute(doc);
}

HBxResult GVCEntityReq::Script(ZPxSceneDoc* doc) {
  return ScriptDirected(doc, m_name, [&](std::u16string& line) {
    HBX_TRY(ScriptEntity(line));
    return QHxUtil::GetTranscriptMgr().Put(line, u"Feature", GetFeatureNode());
  });
}

HBxResult GVCEntityReq::ScriptEntity(std::u16string& line) const {
  // In a part, the entity's identifier is enough. In an assembly, the path to it is recorded too,
  // along with the feature if that is a body modifying one.
  const auto assembly = ZObRef<WNxAssembly>::DynamicCast(GetComponent());
  if (!assembly) return ZPxEntityIds::PutENTITY(line, m_key, m_entity);
  return Util::ScriptPathedObjectHelper(line, m_key, 0, assembly, m_object,
                                        ZObRef<WNxBodyModifyingFeature>::DynamicCast(GetFeatureNode()));
}

// The base reads first, since the later steps ask for the component. The result is set without
// Validate: the direction has been read from the line by then, and the entity may stay unknown
// until _Execute.
HBxResult GVCEntityReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxGetVectorReq::InitFromTranscript(doc, line));
  HBX_TRY(InitDirectionFromTranscript(line));
  ZObRefBase feature;
  HBX_TRY(ZPxRecordReader(line).Get(u"Feature", feature).Result());
  const auto cut = ZObRef<WNxBodyModifyingFeature>::DynamicCast(feature);
  const auto primitives = cut ? cut->GetPrimitiveFeatures() : ZObRefVect<WNxFeature>();
  m_feature = primitives.empty() ? ZObRef<WNxFeature>::DynamicCast(feature) : primitives.front();
  SetResult(true);
  // Without a feature there is nothing to roll back to, so the entity is read at once. Otherwise
  // the line is kept for _Execute.
  if (!m_feature) return InitEntityFromTranscript(line);
  m_pendingRecord = line;
  return {};
}

// A part fills only m_entity, from the candidate shapes. An assembly restores the pathed object
// and derives the entity from it.
HBxResult GVCEntityReq::InitEntityFromTranscript(const std::u16string& line) {
  if (const auto part = ZObRef<WNxPart>::DynamicCast(GetComponent())) {
    return ZPxEntityIds::GetENTITY(line, m_key, ShapesOf(part), m_entity);
  }
  HBX_TRY(Util::InitPathedObjectFromTranscript(line, m_key, 0, m_object));
  m_entity = EntityOf(m_object);
  return {};
}

GVCEdgeReq::GVCEdgeReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& edge,
                       const ZObRef<WNxFeature>& feature)
    : GVCEntityReq(kEdgeName, u"Edge Vector Id", component, edge, feature) {
  SetResult(Validate());
}

// Only straight edges qualify. The position is the middle of the edge, and the answer of
// SetDirection decides whether the request is valid.
bool GVCEdgeReq::Validate() {
  if (!oqx::is_LinearEdge(GetEntity())) return false;
  const OQxEDGE edge(GetEntity());
  SetPosition(oqx::edge_mid_position(edge));
  return SetDirection(GetNetTransform() * oqx::edge_mid_direction(edge));
}

auto GVCEdgeReq::MakeVector(WNxFragment& fragment) -> Made {
  return Identify<WNxEdgeVectorId, OQxEDGE>(fragment, GetPickedDirection());
}

GVCFaceReq::GVCFaceReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& face,
                       const ZObRef<WNxFeature>& feature)
    : GVCEntityReq(kFaceName, u"Face Plane Id", component, face, feature) {
  SetResult(Validate());
}

// A planar face gives the centre of its box and its normal; another face gives its axis, if it has
// one. Spheres are kept out of the axis case. The result depends only on there being a face, so
// one with neither plane nor axis passes with position and direction left as they were.
bool GVCFaceReq::Validate() {
  const OQxFACE face(GetEntity());
  if (oqx::is_PlanarFace(face)) {
    SetPosition(oqx::get_centroid_box(face));
    SetDirection(GetNetTransform() * oqx::plane_normal(face));
  } else if (const auto axis = face && !oqx::is_SphericalFace(face) ? oqx::get_face_axis(face) : std::nullopt) {
    SetPosition(axis->point);
    SetDirection(GetNetTransform() * axis->direction);
  }
  return static_cast<bool>(face);
}

auto GVCFaceReq::MakeVector(WNxFragment& fragment) -> Made {
  return Identify<WNxFaceVectorId, OQxFACE>(fragment, GetDirection());
}

// Sketches and work features.

template <class T>
ZObRef<T> GVCObjectReq::Object() const {
  // Null for an object of another type as well as for one outside the component that the path
  // leads to, so Validate and MakeVector need only a null test.
  const auto object = ZObRef<T>::DynamicCast(m_object.Referent());
  return IsReachable(object, GetComponent(), Occurrence()) ? object : nullptr;
}

// Takes the ray in the coordinates of the object's own component and moves it by the placement of
// the occurrence.
bool GVCObjectReq::SetRay(const OgmPoint3d& position, const OgmVector3d& direction) {
  const OgmMatrix3d placement = Occurrence().EffectiveTransform();
  SetPosition(placement * position);
  return SetDirection(placement * direction);
}

HBxResult GVCObjectReq::Script(ZPxSceneDoc* doc) {
  return ScriptDirected(doc, m_name, [&](std::u16string& line) {
    const auto assembly = ZObRef<WNxAssembly>::DynamicCast(GetComponent());
    return assembly ? Util::ScriptPathedObjectHelper(line, m_key, 0, assembly, m_object, nullptr)
                    : QHxUtil::GetTranscriptMgr().Put(line, m_key, m_object.Referent());
  });
}

// A part's record names the object directly, an assembly's names it by path. A sketch in an
// assembly is not read at all, in line with GVCSketchplaneReq::MakeVector, which makes nothing
// there.
HBxResult GVCObjectReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxGetVectorReq::InitFromTranscript(doc, line));
  if (!IsInAssembly()) {
    ZObRef<WNxObject> object;
    HBX_TRY(ZPxRecordReader(line).Get(m_key, object).Result());
    if (object) m_object = NZxPathedObject(MakeSmart<WNxNZxObject>(object));
  } else if (m_name != kSketchName) {
    HBX_TRY(Util::InitPathedObjectFromTranscript(line, m_key, 0, m_object));
  }
  SetResult(Validate());
  // Validate sets the direction from the object, so the recorded direction is read after it; in
  // the other order Validate would replace it.
  return IsOk() ? InitDirectionFromTranscript(line) : HBxError(kGetVectorFailed);
}

GVCSketchplaneReq::GVCSketchplaneReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& sketch)
    : GVCObjectReq(kSketchName, u"Sketch Plane", component, sketch) {
  // Called here and not in the base constructor, where a virtual call would not reach this class
  // yet.
  SetResult(Validate());
}

bool GVCSketchplaneReq::Validate() {
  const auto sketch = Object<WNxPlanarSketch>();
  return sketch && SetRay(sketch->GetMatrix() * OgmPoint3d(), sketch->GetNormal());
}

// Makes nothing in an assembly. In a part, the adapter links the sketch to the vector and takes
// the reversal as a plain value, not as a node of its own.
auto GVCSketchplaneReq::MakeVector(WNxFragment& fragment) -> Made {
  const auto sketch = Object<WNxPlanarSketch>();
  if (!sketch || IsInAssembly()) return {};
  const auto vector = fragment.New<WNxVector3>(GetDirection());
  const auto adapter = fragment.New<WNxSketchToVectorAdapter>(sketch, GetReverse(), vector);
  return {vector, adapter, {vector, adapter}};
}

GVCWorkaxisReq::GVCWorkaxisReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& axis)
    : GVCObjectReq(kWorkaxisName, u"Work Axis", component, axis) {
  SetResult(Validate());
}

bool GVCWorkaxisReq::Validate() {
  const auto axis = Object<WNxLine3>();
  return axis && SetRay(axis->GetRootPosition(), axis->GetDirection());
}

// In a part, the axis itself is used, through an id node. In an assembly, MakeLine first gives the
// fragment a line for the axis in its occurrence, which is flagged as a work axis and linked by an
// adapter instead. Either way the last member lists only the vector.
auto GVCWorkaxisReq::MakeVector(WNxFragment& fragment) -> Made {
  const auto axis =
      IsInAssembly() ? WNxGeomUtil::MakeLine(&fragment, Occurrence(), Object<WNxLine3>()) : Object<WNxLine3>();
  if (!axis) return {};
  const auto reversed = fragment.New<WNxBool>(GetReverse());
  const auto vector = NewVector(fragment, Occurrence(), GetDirection());
  if (!IsInAssembly()) return {vector, fragment.New<WNxLineVectorId>(axis, vector, reversed), {vector}};
  axis->SetGeomFlag(WNxGeometry::kWorkAxisFlag);
  return {vector, fragment.New<WNxLineToVectorAdapter>(axis, vector, reversed), {vector}};
}

GVCWorkplaneReq::GVCWorkplaneReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& plane)
    : GVCObjectReq(kWorkplaneName, u"Work Plane", component, plane) {
  SetResult(Validate());
}

bool GVCWorkplaneReq::Validate() {
  const auto plane = Object<WNxPlane>();
  return plane && SetRay(plane->GetPlane().pointOnPlane(), plane->GetPlane().normal());
}

// The adapter is the same in both cases; only the plane differs, being one made in the fragment
// for an assembly and the picked one for a part.
auto GVCWorkplaneReq::MakeVector(WNxFragment& fragment) -> Made {
  const auto plane =
      IsInAssembly() ? WNxGeomUtil::MakePlane(&fragment, Occurrence(), Object<WNxPlane>()) : Object<WNxPlane>();
  if (!plane) return {};
  const auto vector = NewVector(fragment, Occurrence(), GetDirection());
  const auto adapter = fragment.New<WNxPlaneToVectorAdapter>(plane, GetReverse(), vector);
  return {vector, adapter, {vector, adapter}};
}

// Lines of sketches.

GVCSketchLineReq::GVCSketchLineReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& line)
    : KQxGetVectorReq(component), m_occurrence(OccurrenceOf(line)) {
  SetNetTransform(PlacementOf(line));
}

// The position is the midpoint and the direction runs from start to end at full length: (0, 0, 0)
// to (4, 0, 0) gives (2, 0, 0) and (4, 0, 0). For coinciding ends the difference is zero, and
// SetDirection's answer decides.
bool GVCSketchLineReq::SetSegment(const OgmPoint3d& start, const OgmPoint3d& end) {
  SetPosition(MidPoint(start, end));
  return SetDirection(end - start);
}

HBxResult GVCSketchLineReq::ScriptOccurrence(std::u16string& line) const {
  return m_occurrence.empty() ? HBxResult() : QHxUtil::GetTranscriptMgr().Put(line, u"Occurrence", m_occurrence);
}

HBxResult GVCSketchLineReq::InitOccurrenceFromTranscript(const std::u16string& line) {
  HBX_TRY(ZPxRecordReader(line).Optional(u"Occurrence", m_occurrence).Result());
  // Each element of the path must have been found, and the path must start in this request's
  // component; a path of three with its second element null is refused. An empty path is accepted,
  // as ScriptOccurrence writes none for it.
  const bool whole = std::ranges::none_of(m_occurrence, std::logical_not());
  return m_occurrence.empty() || (whole && m_occurrence.GetOwner() == GetComponent()) ? HBxResult()
                                                                                      : HBxError(kGetVectorFailed);
}

GVCCurveReq::GVCCurveReq(const ZObRef<WNxComponent>& component, const NZxPathedObject& line)
    : GVCSketchLineReq(component, line) {
  const auto* const inBlock = dynamic_cast<const WNxNZxSketchOccPathObject*>(line.WNxObj());
  // A line picked inside a sketch block brings its own occurrence geometry; for other picks the
  // referent is wrapped.
  m_line = inBlock ? inBlock->GetSketchOccGeom() : WNxSketchOccGeom(line.Referent());
  SetResult(Validate());
}

bool GVCCurveReq::Validate() {
  // An unbounded line has no end points to take a midpoint and a direction from.
  const WNxILine2 line(m_line);
  return line && line.IsBounded() &&
         SetSegment(WNxIPoint2(line.GetStartPointSOG()).GetPosition3d(),
                    WNxIPoint2(line.GetEndPointSOG()).GetPosition3d());
}

// The vector is made from the line itself, so there is no id or adapter node and the second member
// stays null.
auto GVCCurveReq::MakeVector(WNxFragment& fragment) -> Made {
  if (!IsReachable(m_line.GetGeometry(), GetComponent(), Occurrence())) return {};
  const auto vector = WNxGeomUtil::MakeVectorFromLine2(&fragment, Occurrence(), m_line);
  return {vector, nullptr, {vector}};
}

// No direction is written: after a replay, Validate derives it from the line again.
HBxResult GVCCurveReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kCurveName)
      .With([&](auto& line) { return Util::PutSketchOccGeom(line, u"Sketch Line", m_line); })
      .With([&](auto& line) { return ScriptOccurrence(line); })
      .Write();
}

HBxResult GVCCurveReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxGetVectorReq::InitFromTranscript(doc, line));
  if (ZPxRecordReader(line).Has(u"Sketch Line")) HBX_TRY(Util::GetSketchOccGeom(line, u"Sketch Line", m_line));
  // A line that fails here sets the result but returns no error; only a bad occurrence does.
  // Validate can run before the path is read because it does not use it, whereas MakeVector does.
  SetResult(Validate());
  return InitOccurrenceFromTranscript(line);
}

GVCCurve3Req::GVCCurve3Req(const ZObRef<WNxComponent>& component, const NZxPathedObject& line)
    : GVCSketchLineReq(component, line), m_line(ZObRef<WNxLine3>::DynamicCast(line.Referent())) {
  // A pick that is no WNxLine3 has left m_line null, which Validate turns into a failed result.
  SetResult(Validate());
}

bool GVCCurve3Req::Validate() {
  return m_line && m_line->IsBounded() && SetSegment(m_line->GetLine3().startPoint(), m_line->GetLine3().endPoint());
}

auto GVCCurve3Req::MakeVector(WNxFragment& fragment) -> Made {
  if (!IsReachable(m_line, GetComponent(), Occurrence())) return {};
  const auto vector = WNxGeomUtil::MakeVector(&fragment, Occurrence(), m_line);
  return {vector, nullptr, {vector}};
}

HBxResult GVCCurve3Req::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kCurve3Name)
      .Put(u"Sketch Line3", m_line)
      .With([&](auto& line) { return ScriptOccurrence(line); })
      .Write();
}

HBxResult GVCCurve3Req::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxGetVectorReq::InitFromTranscript(doc, line));
  HBX_TRY(ZPxRecordReader(line).Optional(u"Sketch Line3", m_line).Result());
  SetResult(Validate());
  return InitOccurrenceFromTranscript(line);
}

// Two points.

GVCFromToReq::GVCFromToReq(const ZObRef<WNxComponent>& component, SmartPtr<KQxGetPointReq> from,
                           SmartPtr<KQxGetPointReq> to)
    : KQxGetVectorReq(component), m_from(std::move(from)), m_to(std::move(to)) {
  SetResult(Validate());
}

bool GVCFromToReq::Validate() {
  // Both point requests must exist and have succeeded before their positions are read.
  if (!m_from || !m_to || !m_from->GetComputeResult().IsOk() || !m_to->GetComputeResult().IsOk()) return false;
  // The vector sits at the second point: from (1, 0, 0) to (4, 0, 0), the position is (4, 0, 0)
  // and the direction (3, 0, 0).
  SetPosition(m_to->GetPosition());
  return SetDirection(m_to->GetPosition() - m_from->GetPosition());
}

// The direction is stored as a value, with no node that ties it to the two points.
auto GVCFromToReq::MakeVector(WNxFragment& fragment) -> Made {
  return {fragment.New<WNxVector3>(GetPickedDirection()), nullptr, {}};
}

// The record holds the name alone, without the points.
HBxResult GVCFromToReq::Script(ZPxSceneDoc* doc) { return ZPxRecordWriter(doc, kFromToName).Write(); }
