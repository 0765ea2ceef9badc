/*
 * Turns a pick on a mesh into numbered keys of a transcript line, and such a line back into a
 * selection. CreateMeshSelParam chooses a record class by kind; writing runs its Script on a live
 * selection, while reading runs InitFromTranscript and then MakeSelection, which relies on the
 * fields just filled. A pick is held either as facets with a fitting tolerance or, when the facets
 * are empty, as mesh data or an edge curve found through the constraint named in the line. That
 * choice decides which further keys are read and which constructor is called, so Script and
 * InitFromTranscript must branch alike.
 */
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxCurves.h"
#include "src/Main/Transcript/KQxMeshSelParams.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Main/Transcript/KQxTranscriptArguments.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"

using namespace KQxTranscriptArguments;

namespace {

using Util = KQxTranscriptUtil;
using Type = KQxScriptedKind::Type;

// The pick number n is appended to the keys below, apart from kExistingConstraintKey, so that one
// line can hold several picks. The texts are the format of the record: a line written with one
// spelling is not read with another.
constexpr std::u16string_view kBodyNodeKey = u"ZJxTrnscrptGJxMeshBodyNode";
constexpr std::u16string_view kFacetsKey = u"ZJxTrnscrptBrushedTriangles";
constexpr std::u16string_view kBoxMinKey = u"ZJxTrnscrptBBoxMin";
constexpr std::u16string_view kBoxMaxKey = u"ZJxTrnscrptBBoxMax";
constexpr std::u16string_view kToleranceKey = u"ZJxTrnscrptFittingTol";
constexpr std::u16string_view kRayPointKey = u"ZJxTrnscrptPickRayPt";
constexpr std::u16string_view kRayDirectionKey = u"ZJxTrnscrptPickRayDir";
// Shared by the face records and the face normal record. They do not clash, since a pick number
// stands for one selection of one kind.
constexpr std::u16string_view kFacePointKey = u"ZJxTrnscrptMeshFacePt";
constexpr std::u16string_view kFaceVectorKey = u"ZJxTrnscrptMeshFaceVector";
constexpr std::u16string_view kGeomTypeKey = u"ZJxTrnscrptMeshGeomType";
constexpr std::u16string_view kMeshFlipKey = u"ZJxTrnscrptMeshVecSelFlip";
constexpr std::u16string_view kShowRotationKey = u"ZJxTrnscrptMeshVecSelShowRotation";
constexpr std::u16string_view kMidPlaneKey = u"ZJxTrnscrptMeshVecSelMidPlane";
constexpr std::u16string_view kAxisCenterKey = u"ZJxTrnscrptAxisCenter";
constexpr std::u16string_view kAxisVectorKey = u"ZJxTrnscrptAxisVector";
constexpr std::u16string_view kCircleCenterKey = u"ZJxTrnscrptCircCenter";
constexpr std::u16string_view kCircleNormalKey = u"ZJxTrnscrptCircNormal";
constexpr std::u16string_view kCircleRadiusKey = u"ZJxTrnscrptCircRadius";
constexpr std::u16string_view kSegmentStartKey = u"ZJxTrnscrptLineSegStartPt";
constexpr std::u16string_view kSegmentEndKey = u"ZJxTrnscrptLineSegEndPt";
constexpr std::u16string_view kNormalKey = u"ZJxTrnscrptFaceNormalVector";
// Used without a pick number: the line names one constraint, and n then selects the operand within
// it.
constexpr std::u16string_view kExistingConstraintKey = u"ExistingConstraint";

// The picks on meshes are written through their records, but are not made again as the other selections are.
const KQxScriptedKind kinds[] = {
    {Type::kMeshFace, typeid(KQxMeshFaceSelection)},
    {Type::kMeshFaceNormal, typeid(KQxMeshFaceNormalSelection)},
    {Type::kMeshEdge, typeid(KQxMeshEdgeSelection)},
    {Type::kMeshAxis, typeid(KQxMeshAxisSelection)},
    {Type::kMeshEdgeCenterPoint, typeid(KQxMeshEdgeCenterPointSelection)},
    {Type::kMeshEdgeAxisVector, typeid(KQxMeshEdgeAxisVectorSelection)},
    {Type::kMeshAxisVector, typeid(KQxMeshAxisVectorSelection)},
    {Type::kMeshEdgeVector, typeid(KQxMeshEdgeVectorSelection)},
    {Type::kMeshVertex, typeid(KQxMeshVertexSelection)},
    {Type::kMeshEdgeMidpoint, typeid(KQxMeshEdgeMidPointSelection)},
    {Type::kMeshCenterPoint, typeid(KQxMeshCenterPointSelection)},
    {Type::kMeshEdgeCircleAxis, typeid(KQxMeshEdgeCircleAxisSelection)},
    {Type::kJointMeshFace, typeid(KQxJointMeshFaceSelection)},
    {Type::kJointMeshEdge, typeid(KQxJointMeshEdgeSelection)},
};

HBxResult PutVector(std::u16string& line, std::u16string_view key, const OgmVector3d& vector) {
  // Whatever the utility failed with, callers get kTranscriptFailed, so a vector key fails like
  // the other checks in this code.
  return Util::PutOgmVector3d(line, key, vector).Failed() ? HBxError(kTranscriptFailed) : HBxResult();
}

HBxResult GetVector(const std::u16string& line, std::u16string_view key, OgmVector3d& vector) {
  return Util::GetOgmVector3d(line, key, vector).Failed() ? HBxError(kTranscriptFailed) : HBxResult();
}

HBxResult PutGeomType(std::u16string& line, int32_t n, OQxGeometryType type) {
  return Put(line, Util::AppendInt(kGeomTypeKey, n), static_cast<uint32_t>(type));
}

HBxResult GetGeomType(const std::u16string& line, int32_t n, OQxGeometryType& type) {
  uint32_t number = 0;
  HBX_TRY(Get(line, Util::AppendInt(kGeomTypeKey, n), number));
  // Checked before the cast, so that a number from the line cannot become a type outside the
  // enumeration. The number of kTorus itself passes and the next one fails. A new type placed
  // after kTorus needs this bound moved, or its records will be refused on reading.
  if (number > static_cast<uint32_t>(OQxGeometryType::kTorus)) return HBxError(kTranscriptFailed);
  type = static_cast<OQxGeometryType>(number);
  return {};
}

/// The curve that a direction along an edge is written with: made anew from its edge, as the selection keeps none.
std::unique_ptr<OgmCurve3d> MadeCurve(const KQxMeshVectorSelectionBase& selection) {
  const OQxEDGE edge = selection.Edge();
  return edge ? oqx::make_curve3d(edge) : nullptr;
}

/// An edge of the curve, in the scratch partition.
OQxEDGE ScratchEdge(const OgmCurve3d& curve) {
  // Has to be a named local that stands before make_edge: a temporary would be destroyed at the
  // end of its own statement, before the edge is made.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return oqx::make_edge(curve);
}

/// How the arrow of a direction read from the record is drawn.
KQxMeshDirectionOptions Options(const KQxTranscriptUtil::MeshVectorSelBaseParam& param) {
  return {.flipped = param.flip, .showRotation = param.showRotation, .midPlane = param.midPlane};
}

}  // namespace

GJxScenePath KQxTranscriptUtil::MeshBodyNodeSelParam::PathToBody() const {
  // The body node must end the path exactly once. A path A, B with body node B is used as it is; a
  // path A with body node B becomes A, B.
  return path.Top() == bodyNode ? path : path + bodyNode;
}

// The keys that every kind has.

HBxResult KQxTranscriptUtil::MeshBodyNodeSelParam::Script(Line& line, int32_t n, const GJxSelection& selection) const {
  const auto* const onMesh = SelectionCast<KQxMeshBodyNodeSelection>(&selection);
  // Tested before the first Put, so a selection of another sort leaves the line untouched. A
  // failure further down leaves the keys already written in it.
  if (!onMesh) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kBodyNodeKey, n), onMesh->GetBodyNode()));
  HBX_TRY(Put(line, AppendInt(kFacetsKey, n), onMesh->GetSelectedMeshIndexVec()));
  const BBox& box = onMesh->GetBoundingBox();
  // The reader asks for both corners, so an empty box still gets them, as two equal default
  // points.
  HBX_TRY(Put(line, AppendInt(kBoxMinKey, n), box.IsEmpty() ? OgmPoint3d() : box.min));
  HBX_TRY(Put(line, AppendInt(kBoxMaxKey, n), box.IsEmpty() ? OgmPoint3d() : box.max));
  return Put(line, AppendInt(kToleranceKey, n), onMesh->GetTol());
}

HBxResult KQxTranscriptUtil::MeshBodyNodeSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(GetAs(line, AppendInt(kBodyNodeKey, n), bodyNode));
  // MakeSelection hands the node to every constructor and uses it in PathToBody without a test of
  // its own, so a null node has to stop here.
  if (!bodyNode) return HBxError(kTranscriptFailed);
  HBX_TRY(Get(line, AppendInt(kFacetsKey, n), facets));
  OgmPoint3d min, max;
  HBX_TRY(Get(line, AppendInt(kBoxMinKey, n), min));
  HBX_TRY(Get(line, AppendInt(kBoxMaxKey, n), max));
  box = BBox(min, max);
  box.Normalize();
  HBX_TRY(Get(line, AppendInt(kToleranceKey, n), fittingTolerance));
  // Cleared on each read, so that a record used for a second line does not keep a pointer found
  // for the first.
  edgeCurve = nullptr;
  meshData = nullptr;
  // Facets are enough to make the selection again, so the constraint is consulted only when there
  // are none. If it yields neither a face nor an edge, both pointers stay null and MakeSelection
  // goes on with the empty facet list.
  if (!facets.empty()) return {};
  const ZObRef<WNxMeshObjectId> object = GetExistingConstraintMeshObject(line, n);
  // The address is borrowed from the face id, and the record does not keep that object alive. It
  // has to live on elsewhere until MakeSelection has run. The same holds for the edge's curve
  // below.
  if (const auto face = ZObRef<WNxMeshFaceId>::DynamicCast(object)) meshData = &face->GetMeshData();
  if (const auto edge = ZObRef<WNxMeshEdgeId>::DynamicCast(object)) edgeCurve = edge->GetOgmCurve().get();
  return {};
}

// Finds the mesh object behind pick n in two steps: from the constraint to the geometry of that
// pick, then from the geometry to the mesh id it depends on. Null means that nothing was found and
// is not an error; callers then leave their pointers empty.
ZObRef<WNxMeshObjectId> KQxTranscriptUtil::GetExistingConstraintMeshObject(const Line& line, int32_t n) {
  ZObRef<WNxAssyConstraint> constraint;
  // A constraint that cannot be read counts the same as one that is absent, so its error is
  // dropped here.
  if (!Has(line, kExistingConstraintKey) || GetAs(line, kExistingConstraintKey, constraint).Failed() || !constraint)
    return nullptr;
  // Picks count from 1 and operands from 0: pick 1 is operand 0. For n = 0 the cast of n - 1 to
  // size_t would wrap round to a huge index.
  if (n < 1) return nullptr;
  ZObRef<WNxGeometry3> geometry;
  if (!constraint->IsJoint()) {
    geometry = constraint->GetOperand(static_cast<size_t>(n - 1)).GetGeom();
  } else if (n <= 4) {
    // A joint's picks alternate between its two sides: the origin of each first, then the X axis of each.
    const ZObRef<WNxGeometry3> side = constraint->GetOperand(n % 2 == 1 ? 0 : 1).GetGeom();
    // The side's geometry is not the pick itself. The composer among its direct dependencies holds
    // the origin and the X axis as separate inputs.
    for (const ZObRef<WNxNode>& node : WNxFragment::GetImmediateDependencies(side)) {
      if (!node->IsConstraint() || node->IsUndirectedConstraint()) continue;
      if (const auto composer = ZObRef<WNxJointOriginComposer>::DynamicCast(node)) {
        // With n = 2 the side is operand 1 and the origin is taken; with n = 3 it is operand 0 and
        // the X axis. A joint pick above 4 never gets here and ends with a null geometry.
        geometry = n <= 2 ? ZObRef<WNxGeometry3>(composer->GetOrigin()) : composer->GetXAxis();
        break;
      }
    }
  }
  if (!geometry) return nullptr;
  // The same filter as for the composer: nodes that are not constraints, or are undirected ones,
  // are passed over. The first mesh id in dependency order is returned, whether it is a face or an
  // edge; the caller sorts that out by casting.
  for (const ZObRef<WNxNode>& node : WNxFragment::GetImmediateDependencies(geometry)) {
    if (!node->IsConstraint() || node->IsUndirectedConstraint()) continue;
    if (auto object = ZObRef<WNxMeshObjectId>::DynamicCast(node)) return object;
  }
  return nullptr;
}

// Faces.

HBxResult KQxTranscriptUtil::MeshFaceSelBaseParam::Script(Line& line, int32_t n, const GJxSelection& selection) const {
  HBX_TRY(MeshBodyNodeSelParam::Script(line, n, selection));
  const auto* const face = SelectionCast<KQxMeshFaceSelectionBase>(&selection);
  if (!face) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kRayPointKey, n), face->GetPickRayPt()));
  HBX_TRY(PutVector(line, AppendInt(kRayDirectionKey, n), face->GetPickRayDir()));
  // Without mesh data the face rests on its facets, and the ray is the last thing written.
  // InitFromTranscript stops at the same place when it has found no mesh data, so a key added
  // below here must be read below its test.
  if (!face->GetMeshData()) return {};
  OgmPoint3d point;
  OgmVector3d vector;
  // Left to GetFaceGeometry because the axis and centre point records give their own answer, while
  // the rest of this Script serves them unchanged.
  HBX_TRY(GetFaceGeometry(selection, point, vector));
  HBX_TRY(Put(line, AppendInt(kFacePointKey, n), point));
  HBX_TRY(PutVector(line, AppendInt(kFaceVectorKey, n), vector));
  return PutGeomType(line, n, face->GetGeomType());
}

HBxResult KQxTranscriptUtil::MeshFaceSelBaseParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshBodyNodeSelParam::InitFromTranscript(line, n));
  HBX_TRY(Get(line, AppendInt(kRayPointKey, n), rayPoint));
  HBX_TRY(GetVector(line, AppendInt(kRayDirectionKey, n), rayDirection));
  // The point, the vector and the type are filled only past this test, so MakeSelection may use
  // them only in its mesh data branch.
  if (!meshData) return {};
  HBX_TRY(Get(line, AppendInt(kFacePointKey, n), facePoint));
  HBX_TRY(GetVector(line, AppendInt(kFaceVectorKey, n), faceVector));
  return GetGeomType(line, n, geomType);
}

// What the pair means depends on the type of face: centre and normal for a plane, a point and
// direction of the axis for cylinders and cones, the centre alone for a sphere. The type is
// written next to them, as the pair cannot be understood without it.
HBxResult KQxTranscriptUtil::MeshFaceSelBaseParam::GetFaceGeometry(const GJxSelection& selection, OgmPoint3d& point,
                                                                   OgmVector3d& vector) const {
  const auto* const face = SelectionCast<KQxMeshFaceSelectionBase>(&selection);
  if (!face) return HBxError(kTranscriptFailed);
  // Starts as true so that a type with no case below succeeds. Point and vector then keep what the
  // caller passed, which for Script is their default values.
  bool found = true;
  switch (face->GetGeomType()) {
    case EGeomType::kPlane:
      found = face->GetCenter(point) && face->GetNormal(vector);
      break;
    case EGeomType::kCylinder:
    case EGeomType::kEllipticalCylinder:
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
      found = face->GetAxis(point, vector);
      break;
    case EGeomType::kSphere:
      found = face->GetCenter(point);
      // A sphere has no direction, but the vector key is written whatever the type, so it needs a
      // definite value.
      vector = OgmVector3d::kIdentity;
      break;
    default:
      break;
  }
  return found ? HBxResult() : HBxError(kTranscriptFailed);
}

// An axis pick knows its own axis, so there is no switch on the type of face here. A selection
// without an axis fails, and Script stops before it writes the point.
HBxResult KQxTranscriptUtil::MeshAxisSelParam::GetFaceGeometry(const GJxSelection& selection, OgmPoint3d& point,
                                                               OgmVector3d& vector) const {
  const auto* const axis = SelectionCast<KQxMeshAxisSelection>(&selection);
  return axis && axis->GetAxis(point, vector) ? HBxResult() : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::MeshCenterPointSelParam::GetFaceGeometry(const GJxSelection& selection,
                                                                      OgmPoint3d& point, OgmVector3d& vector) const {
  const auto* const centre = SelectionCast<KQxMeshCenterPointSelection>(&selection);
  if (!centre || !centre->GetCenter(point)) return HBxError(kTranscriptFailed);
  // Only the point carries meaning for this kind. The vector is a filler for the shared key, and
  // MakeSelection does not pass it on.
  vector = OgmVector3d::kIdentity;
  return {};
}

HBxResult KQxTranscriptUtil::MeshFaceSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshFaceSelBaseParam::InitFromTranscript(line, n));
  surface = nullptr;
  if (!meshData) return {};
  // Looked up a second time because the base class keeps only the mesh data, while the surface
  // depends on which sort of face id the object is.
  const ZObRef<WNxMeshObjectId> object = GetExistingConstraintMeshObject(line, n);
  ZObRef<WNxSurface> analytic;
  if (const auto plane = ZObRef<WNxMeshFacePlaneId>::DynamicCast(object)) {
    analytic = plane->GetPlane();
  } else if (const auto cylinder = ZObRef<WNxMeshFaceCylinderId>::DynamicCast(object)) {
    analytic = cylinder->GetCylinder();
  } else if (const auto cone = ZObRef<WNxMeshFaceConeId>::DynamicCast(object)) {
    analytic = cone->GetCone();
  } else if (const auto sphere = ZObRef<WNxMeshFaceSphereId>::DynamicCast(object)) {
    analytic = sphere->GetSphere();
  }
  // For a mesh object of another sort, surface stays null. MakeSelection then passes a null
  // surface along with the mesh data, so its absence does not fail the read.
  if (analytic) surface = analytic->GetSurface();
  return {};
}

HBxResult KQxTranscriptUtil::MeshFaceSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // Mesh data comes with the surface found for it and needs no fitting; facets come with the
  // tolerance instead. The point, vector and type read by the base class are not used for this
  // kind, as the surface takes their place.
  if (meshData) {
    selection = MakeSmart<KQxMeshFaceSelection>(bodyNode, *meshData, surface.get(), PathToBody(), pickPoint, rayPoint,
                                                rayDirection, box);
  } else {
    selection = MakeSmart<KQxMeshFaceSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance, rayPoint,
                                                rayDirection, box);
  }
  return {};
}

HBxResult KQxTranscriptUtil::MeshAxisSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // The recorded axis and type go only with mesh data, the one case in which they were read. From
  // facets the selection gets the tolerance and no axis.
  if (meshData) {
    selection = MakeSmart<KQxMeshAxisSelection>(bodyNode, *meshData, PathToBody(), pickPoint, rayPoint, rayDirection,
                                                box, faceVector, facePoint, geomType);
  } else {
    selection = MakeSmart<KQxMeshAxisSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance, rayPoint,
                                                rayDirection, box);
  }
  return {};
}

HBxResult KQxTranscriptUtil::MeshCenterPointSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  if (meshData) {
    selection = MakeSmart<KQxMeshCenterPointSelection>(bodyNode, *meshData, PathToBody(), pickPoint, rayPoint,
                                                       rayDirection, box, facePoint, geomType);
  } else {
    selection = MakeSmart<KQxMeshCenterPointSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance,
                                                       rayPoint, rayDirection, box);
  }
  return {};
}

HBxResult KQxTranscriptUtil::JointMeshFaceSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // The placement is a default one in both branches, since no key of this record holds it. The
  // pick ray is read by the base class but not handed on.
  if (meshData) {
    selection = MakeSmart<KQxJointMeshFaceSelection>(bodyNode, *meshData, PathToBody(), pickPoint, faceVector,
                                                     facePoint, geomType, KQxOriginPlacement(), box);
  } else {
    selection = MakeSmart<KQxJointMeshFaceSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance,
                                                     KQxOriginPlacement(), box);
  }
  return {};
}

// Edges.

namespace {

/// An edge kind made from the curve found for it, else from the facets.
template <class Selection, class... FromCurve>
SmartPtr<GJxSelection> MakeEdge(const KQxTranscriptUtil::MeshBodyNodeSelParam& param, FromCurve&&... fromCurve) {
  // The curve constructors differ in what follows the path, so each kind passes its own tail
  // through fromCurve. The facet constructors share one tail, which is why fromCurve is dropped on
  // the next line. The curve is tested first, and it is set only when the facets are empty.
  if (param.edgeCurve) return MakeSmart<Selection>(param.bodyNode, *param.edgeCurve, param.PathToBody(), fromCurve...);
  return MakeSmart<Selection>(param.bodyNode, param.facets, param.PathToBody(), param.pickPoint,
                              param.fittingTolerance, param.box);
}

}  // namespace

HBxResult KQxTranscriptUtil::MeshEdgeSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  selection = MakeEdge<KQxMeshEdgeSelection>(*this, box);
  return {};
}

HBxResult KQxTranscriptUtil::MeshEdgeCenterPointSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  selection = MakeEdge<KQxMeshEdgeCenterPointSelection>(*this, pickPoint, box);
  return {};
}

HBxResult KQxTranscriptUtil::MeshEdgeCircleAxisSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  selection = MakeEdge<KQxMeshEdgeCircleAxisSelection>(*this, pickPoint, box);
  return {};
}

HBxResult KQxTranscriptUtil::MeshEdgeMidpointSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // No tail is passed: made from a curve, this kind gets neither the pick point nor the box. Made
  // from facets, it gets both.
  selection = MakeEdge<KQxMeshEdgeMidPointSelection>(*this);
  return {};
}

HBxResult KQxTranscriptUtil::JointMeshEdgeSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // Does not go through MakeEdge, because its facet constructor takes the tolerance before the
  // pick point and both constructors want a placement.
  if (edgeCurve) {
    selection = MakeSmart<KQxJointMeshEdgeSelection>(bodyNode, *edgeCurve, PathToBody(), pickPoint,
                                                     KQxOriginPlacement(), box);
  } else {
    selection = MakeSmart<KQxJointMeshEdgeSelection>(bodyNode, facets, PathToBody(), fittingTolerance, pickPoint,
                                                     KQxOriginPlacement(), box);
  }
  return {};
}

// Vertices.

HBxResult KQxTranscriptUtil::MeshVertexSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // The vertex is the pick point itself. Facets and tolerance are still read by the base class,
  // but play no part here.
  selection = MakeSmart<KQxMeshVertexSelection>(bodyNode, pickPoint, PathToBody(), box);
  return {};
}

// Directions.

HBxResult KQxTranscriptUtil::MeshVectorSelBaseParam::Script(Line& line, int32_t n,
                                                            const GJxSelection& selection) const {
  HBX_TRY(MeshBodyNodeSelParam::Script(line, n, selection));
  const auto* const vector = SelectionCast<KQxMeshVectorSelectionBase>(&selection);
  if (!vector) return HBxError(kTranscriptFailed);
  // Written for every direction, whereas a face record has the type only with mesh data. The
  // reader can therefore ask for it without a test.
  HBX_TRY(PutGeomType(line, n, vector->GetGeomType()));
  HBX_TRY(Put(line, AppendInt(kMeshFlipKey, n), vector->IsFlipped()));
  HBX_TRY(Put(line, AppendInt(kShowRotationKey, n), vector->IsRotationShown()));
  return Put(line, AppendInt(kMidPlaneKey, n), vector->GetMidPlane());
}

HBxResult KQxTranscriptUtil::MeshVectorSelBaseParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshBodyNodeSelParam::InitFromTranscript(line, n));
  HBX_TRY(GetGeomType(line, n, geomType));
  HBX_TRY(Get(line, AppendInt(kMeshFlipKey, n), flip));
  HBX_TRY(Get(line, AppendInt(kShowRotationKey, n), showRotation));
  return Get(line, AppendInt(kMidPlaneKey, n), midPlane);
}

HBxResult KQxTranscriptUtil::MeshFaceNormalSelParam::Script(Line& line, int32_t n,
                                                            const GJxSelection& selection) const {
  HBX_TRY(MeshVectorSelBaseParam::Script(line, n, selection));
  const auto* const normal = SelectionCast<KQxMeshFaceNormalSelection>(&selection);
  if (!normal) return HBxError(kTranscriptFailed);
  HBX_TRY(PutVector(line, AppendInt(kNormalKey, n), normal->GetNormal()));
  // The normal is always in the line, but the centre only when the selection has mesh data.
  // InitFromTranscript asks for it under the same condition.
  return normal->GetMeshData() ? Put(line, AppendInt(kFacePointKey, n), normal->GetCenter()) : HBxResult();
}

HBxResult KQxTranscriptUtil::MeshFaceNormalSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshVectorSelBaseParam::InitFromTranscript(line, n));
  HBX_TRY(GetVector(line, AppendInt(kNormalKey, n), normal));
  return meshData ? Get(line, AppendInt(kFacePointKey, n), facePoint) : HBxResult();
}

HBxResult KQxTranscriptUtil::MeshFaceNormalSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // Kept in its own type until SetVector has been called, then moved into the caller's pointer to
  // the base class.
  SmartPtr<KQxMeshFaceNormalSelection> made;
  if (meshData) {
    made = MakeSmart<KQxMeshFaceNormalSelection>(bodyNode, *meshData, PathToBody(), pickPoint, box, facePoint,
                                                 geomType, Options(*this));
  } else {
    made = MakeSmart<KQxMeshFaceNormalSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance, box,
                                                 geomType, Options(*this));
  }
  // Neither constructor is given the recorded normal, so it has to be set afterwards; without this
  // call the value read from the line would be lost.
  made->SetVector(normal);
  selection = std::move(made);
  return {};
}

HBxResult KQxTranscriptUtil::MeshAxisVectorSelParam::Script(Line& line, int32_t n,
                                                            const GJxSelection& selection) const {
  HBX_TRY(MeshVectorSelBaseParam::Script(line, n, selection));
  const auto* const axis = SelectionCast<KQxMeshAxisVectorSelection>(&selection);
  if (!axis) return HBxError(kTranscriptFailed);
  OgmPoint3d center;
  OgmVector3d vector;
  axis->GetAxis(center, vector);
  // Centre and vector go into the line with or without mesh data, so unlike the face records the
  // reader has no branch here.
  HBX_TRY(Put(line, AppendInt(kAxisCenterKey, n), center));
  return PutVector(line, AppendInt(kAxisVectorKey, n), vector);
}

HBxResult KQxTranscriptUtil::MeshAxisVectorSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshVectorSelBaseParam::InitFromTranscript(line, n));
  HBX_TRY(Get(line, AppendInt(kAxisCenterKey, n), axisCenter));
  return GetVector(line, AppendInt(kAxisVectorKey, n), axisVector);
}

HBxResult KQxTranscriptUtil::MeshAxisVectorSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  // A direction along an axis is not drawn about a mid plane.
  const KQxMeshDirectionOptions options{.flipped = flip, .showRotation = showRotation};
  // Options() is not used, as it would carry over midPlane, which the base class writes and reads
  // for this kind as well.
  SmartPtr<KQxMeshAxisVectorSelection> made;
  if (meshData) {
    made = MakeSmart<KQxMeshAxisVectorSelection>(bodyNode, *meshData, PathToBody(), pickPoint, box, geomType, options);
  } else {
    made = MakeSmart<KQxMeshAxisVectorSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance, box,
                                                 geomType, options);
  }
  // Puts in the axis from the line, which neither constructor receives.
  made->SetAxis(axisCenter, axisVector);
  selection = std::move(made);
  return {};
}

HBxResult KQxTranscriptUtil::MeshEdgeAxisVectorSelParam::Script(Line& line, int32_t n,
                                                                const GJxSelection& selection) const {
  HBX_TRY(MeshVectorSelBaseParam::Script(line, n, selection));
  const auto* const axis = SelectionCast<KQxMeshEdgeAxisVectorSelection>(&selection);
  if (!axis) return HBxError(kTranscriptFailed);
  // A selection that has a curve is read back through the constraint, which supplies the curve
  // again, so no circle is recorded.
  if (axis->GetCurve()) return {};
  // Null both when the selection has no edge and when its curve is not a circular arc; either way
  // the record fails, with the keys of the base class already in the line.
  const auto arc = OgmCast<OgmCircArc3d>(MadeCurve(*axis));
  if (!arc) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kCircleCenterKey, n), arc->center()));
  HBX_TRY(PutVector(line, AppendInt(kCircleNormalKey, n), arc->normal()));
  return Put(line, AppendInt(kCircleRadiusKey, n), arc->radius());
}

HBxResult KQxTranscriptUtil::MeshEdgeAxisVectorSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshVectorSelBaseParam::InitFromTranscript(line, n));
  // Mirrors the test on GetCurve in Script. The circle's fields stay unread here, and
  // MakeSelection then uses the curve.
  if (edgeCurve) return {};
  HBX_TRY(Get(line, AppendInt(kCircleCenterKey, n), circleCenter));
  HBX_TRY(GetVector(line, AppendInt(kCircleNormalKey, n), circleNormal));
  HBX_TRY(Get(line, AppendInt(kCircleRadiusKey, n), radius));
  // No circle is made of a radius that is not positive, or of a normal of no length.
  return radius > 0 && !circleNormal.isZeroLength() ? HBxResult() : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::MeshEdgeAxisVectorSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  if (edgeCurve) {
    selection = MakeSmart<KQxMeshEdgeAxisVectorSelection>(bodyNode, *edgeCurve, PathToBody(), pickPoint, box,
                                                          geomType, Options(*this));
  } else {
    // The line holds no start or end angle, so the edge comes from centre, normal and radius
    // alone. InitFromTranscript has already refused values that make no circle. The facets are
    // passed along with the edge.
    const OQxEDGE edge = ScratchEdge(OgmCircArc3d(circleCenter, circleNormal, radius));
    selection = MakeSmart<KQxMeshEdgeAxisVectorSelection>(bodyNode, edge, facets, PathToBody(), pickPoint,
                                                          fittingTolerance, box, geomType, Options(*this));
  }
  return {};
}

HBxResult KQxTranscriptUtil::MeshEdgeVectorSelParam::Script(Line& line, int32_t n,
                                                            const GJxSelection& selection) const {
  HBX_TRY(MeshVectorSelBaseParam::Script(line, n, selection));
  const auto* const vector = SelectionCast<KQxMeshEdgeVectorSelection>(&selection);
  if (!vector) return HBxError(kTranscriptFailed);
  // As with the circle, an edge that brings its curve needs no end points in the line.
  if (vector->GetCurve()) return {};
  // Only a straight segment can be written as two points. Any other curve, or a missing edge,
  // gives null and fails.
  const auto segment = OgmCast<OgmLineSeg3d>(MadeCurve(*vector));
  if (!segment) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kSegmentStartKey, n), segment->startPoint()));
  return Put(line, AppendInt(kSegmentEndKey, n), segment->endPoint());
}

HBxResult KQxTranscriptUtil::MeshEdgeVectorSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshVectorSelBaseParam::InitFromTranscript(line, n));
  if (edgeCurve) return {};
  HBX_TRY(Get(line, AppendInt(kSegmentStartKey, n), start));
  HBX_TRY(Get(line, AppendInt(kSegmentEndKey, n), end));
  // A segment of no length makes no edge.
  return start.isEqualTo(end) ? HBxError(kTranscriptFailed) : HBxResult();
}

HBxResult KQxTranscriptUtil::MeshEdgeVectorSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  if (edgeCurve) {
    selection = MakeSmart<KQxMeshEdgeVectorSelection>(bodyNode, *edgeCurve, PathToBody(), pickPoint, box, geomType,
                                                      Options(*this));
  } else {
    // The points keep the order in which Script took them from the curve; swapping them would turn
    // the segment round. They differ, as InitFromTranscript refuses equal ones.
    const OQxEDGE edge = ScratchEdge(OgmLineSeg3d(start, end));
    selection = MakeSmart<KQxMeshEdgeVectorSelection>(bodyNode, edge, facets, PathToBody(), pickPoint,
                                                      fittingTolerance, box, geomType, Options(*this));
  }
  return {};
}

// The records by kind.

std::unique_ptr<KQxTranscriptUtil::MeshSelParam> KQxTranscriptUtil::CreateMeshSelParam(ESelectionType type) {
  // Has a case for each kind in the table at the top. A kind added there without one here gets a
  // null record, and can then be neither written nor read.
  switch (type) {
    case Type::kMeshFace:
      return std::make_unique<MeshFaceSelParam>();
    case Type::kMeshFaceNormal:
      return std::make_unique<MeshFaceNormalSelParam>();
    case Type::kMeshEdge:
      return std::make_unique<MeshEdgeSelParam>();
    case Type::kMeshAxis:
      return std::make_unique<MeshAxisSelParam>();
    case Type::kMeshEdgeCenterPoint:
      return std::make_unique<MeshEdgeCenterPointSelParam>();
    case Type::kMeshEdgeAxisVector:
      return std::make_unique<MeshEdgeAxisVectorSelParam>();
    case Type::kMeshAxisVector:
      return std::make_unique<MeshAxisVectorSelParam>();
    case Type::kMeshEdgeVector:
      return std::make_unique<MeshEdgeVectorSelParam>();
    case Type::kMeshVertex:
      return std::make_unique<MeshVertexSelParam>();
    case Type::kMeshEdgeMidpoint:
      return std::make_unique<MeshEdgeMidpointSelParam>();
    case Type::kMeshCenterPoint:
      return std::make_unique<MeshCenterPointSelParam>();
    case Type::kMeshEdgeCircleAxis:
      return std::make_unique<MeshEdgeCircleAxisSelParam>();
    case Type::kJointMeshFace:
      return std::make_unique<JointMeshFaceSelParam>();
    case Type::kJointMeshEdge:
      return std::make_unique<JointMeshEdgeSelParam>();
    default:
      return nullptr;
  }
}

HBxResult KQxTranscriptUtil::PutMeshSelParams(Line& line, int32_t n, ESelectionType type,
                                              const GJxSelection& selection) {
  // The record serves only to choose the right Script, which takes its values from the selection
  // and not from its own fields. It is thrown away afterwards.
  const std::unique_ptr<MeshSelParam> param = CreateMeshSelParam(type);
  return param ? param->Script(line, n, selection) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::CreateMeshSelection(const Line& line, int32_t n, MeshSelParam* param,
                                                 SmartPtr<GJxSelection>& selection) {
  // Lets a caller pass on the result of CreateMeshSelParam without testing it: a kind with no
  // record fails here.
  if (!param) return HBxError(kTranscriptFailed);
  // Must come before MakeSelection, which relies on the checks made here. The InitFromTranscript
  // functions above do not read path or pickPoint, so the caller has to set both on param before
  // this call. If reading fails, selection is left as it was.
  HBX_TRY(param->InitFromTranscript(line, n));
  return param->MakeSelection(selection);
}
