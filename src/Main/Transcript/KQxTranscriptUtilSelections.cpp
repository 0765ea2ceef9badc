#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Transcript/KQxMeshSelParams.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Main/Transcript/KQxTranscriptArguments.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"

using namespace KQxTranscriptArguments;

namespace {

using Util = KQxTranscriptUtil;
using Kind = KQxScriptedKind;
using Type = Kind::Type;
using Line = Util::Line;

constexpr std::u16string_view kNullSelectionKey = u"NullSelection";
constexpr auto kSameNumber = Util::Advance::kNo;

enum class Scope : bool { kPart, kAssembly };

HBxResult PutPlace(Line& line, int32_t n, const GJxSelection& selection, const ShapeEntityIdVector& entityIds) {
  const auto* const inPart = SelectionCast<VYxPartSelectionBase>(&selection);
  if (inPart && inPart->GetComponent()) HBX_TRY(Util::PutComponentRef(line, n, selection));
  HBX_TRY(Util::PutIntersectionPoint(line, n, selection, kSameNumber));
  return Util::PutShapeEntities(line, n, entityIds);
}

HBxResult PutInterfaceId(Line& line, int32_t n, const GJxSelection& selection) {
  const auto* const glyph = SelectionCast<KQxCompInterfaceSelection>(&selection);
  WNxInterfaceId id;
  if (!glyph || !glyph->GetInterfaceId(id)) return HBxError(kTranscriptFailed);
  return Util::PutInterfaceId(line, n, id);
}

HBxResult PutDetails(Line& line, int32_t n, Type type, const GJxSelection& selection) {
  if (type == Type::kVertex) HBX_TRY(Util::PutVertexFlag(line, n, selection));
  if (Kind::Has(type, Kind::kVector)) HBX_TRY(Util::PutVectorDirection(line, n, selection));
  if (Kind::Has(type, Kind::kWork)) HBX_TRY(Util::PutWorkGeometry(line, n, type, selection));
  if (Kind::Has(type, Kind::kSketch)) HBX_TRY(Util::PutSketchGeomRef(line, n, selection));
  if (type == Type::kPlanarSketch) HBX_TRY(Util::PutPlanarSketch(line, n, selection));
  if (Kind::Has(type, Kind::kPoint3d)) HBX_TRY(Util::PutSketch3GeomRef(line, n, selection));
  if (type == Type::kSketch3d) HBX_TRY(Util::PutSketch3d(line, n, selection));
  if (Kind::Has(type, Kind::kInterface)) HBX_TRY(PutInterfaceId(line, n, selection));
  return {};
}

/// What is written of coordinate systems, point clouds, joints and meshes only in an assembly, and of origins and
/// underlays in both.
HBxResult PutOwnParts(Line& line, int32_t n, Type type, const GJxSelection& selection, Scope scope) {
  if (scope == Scope::kAssembly) {
    if (type == Type::kUCS) HBX_TRY(Util::PutUCS(line, n, selection));
    if (type == Type::kPointCloud) HBX_TRY(Util::PutPointCloud(line, n, selection));
    if (Kind::Has(type, Kind::kJoint)) {
      HBX_TRY(Util::PutJointOriginPoint(line, n, selection));
      HBX_TRY(Util::PutJointAxisPoint(line, n, selection));
      HBX_TRY(Util::PutJointFlag(line, n, selection));
    }
    if (Kind::Has(type, Kind::kMesh)) HBX_TRY(Util::PutMeshSelParams(line, n, type, selection));
  }
  if (Kind::Has(type, Kind::kOrigin)) HBX_TRY(Util::PutOriginPoint(line, n, selection));
  if (Kind::Has(type, Kind::kUnderlay)) HBX_TRY(Util::PutPlwnGeometry(line, n, type, selection));
  return {};
}

/// A failure leaves the line as it was.
HBxResult Write(Line& line, int32_t n, const GJxSelection& selection, const ShapeEntityIdVector& entityIds,
                Scope scope) {
  Line piece;
  Type type{};
  HBX_TRY(Util::PutSelectionType(piece, n, typeid(selection), type));
  if (!Kind::Has(type, Kind::kInterface)) HBX_TRY(PutPlace(piece, n, selection, entityIds));
  HBX_TRY(scope == Scope::kAssembly ? Util::PutScenePath(piece, n, selection, kSameNumber)
                                    : Util::PutBodyNode(piece, n, selection));
  HBX_TRY(PutDetails(piece, n, type, selection));
  HBX_TRY(PutOwnParts(piece, n, type, selection, scope));
  line += piece;
  return {};
}

/// What the record lacks keeps its default.
HBxResult GetPlace(const Line& line, int32_t n, KQxScriptedSelection& parts) {
  const auto has = [&](Util::Key key) { return Has(line, Util::AppendInt(key, n)); };
  if (has(kComponentKey)) HBX_TRY(Util::GetComponentRef(line, n, parts.component));
  ShapeEntityIdVector entityIds;
  if (has(kEntityCountKey)) HBX_TRY(Util::GetShapeEntities(line, n, entityIds));
  if (!entityIds.empty()) parts.entityId = entityIds.front();
  if (has(kIntersectionPointKey)) HBX_TRY(Util::GetIntersectionPoint(line, n, parts.point, kSameNumber));
  return {};
}

HBxResult GetPath(const Line& line, int32_t n, ZPxSceneDoc* doc, Scope scope, KQxScriptedSelection& parts) {
  if (scope == Scope::kPart) {
    HBX_TRY(Util::GetPartScenePath(line, n, doc, parts.path));
  } else if (Has(line, Util::AppendInt(kInstanceCountKey, n)) || Has(line, Util::AppendInt(kDeletedPathKey, n))) {
    HBX_TRY(Util::GetScenePath(line, n, doc, parts.path, kSameNumber));
  }
  parts.componentNode = parts.path.FindLast<KQxComponentNode>();
  if (parts.componentNode && !parts.component) parts.component = parts.componentNode->GetLogicalComponent();
  return {};
}

HBxResult GetDetails(const Line& line, int32_t n, KQxScriptedSelection& parts) {
  const Type type = parts.type;
  ZObRef<GJxSceneNode> node;
  if (Kind::Has(type, Kind::kWork)) HBX_TRY(Util::GetWorkGeometry(line, n, type, parts.geometry, node));
  if (Kind::Has(type, Kind::kVector) && Has(line, Util::AppendInt(kFlipKey, n))) {
    HBX_TRY(Util::GetVectorDirection(line, n, parts.flipped));
  }
  if (Kind::Has(type, Kind::kSketch)) HBX_TRY(Util::GetSketchGeomRef(line, n, parts.sketchGeometry));
  if (Kind::Has(type, Kind::kPoint3d)) HBX_TRY(Util::GetSketch3GeomRef(line, n, parts.geometry));
  if (type == Type::kVertex) HBX_TRY(Util::GetVertexFlag(line, n, parts));
  if (type == Type::kPlanarSketch) HBX_TRY(Util::GetPlanarSketch(line, n, parts.planarSketch));
  if (type == Type::kSketch3d) HBX_TRY(Util::GetSketch3d(line, n, parts.sketch3d));
  if (Kind::Has(type, Kind::kInterface)) HBX_TRY(Util::GetInterfaceId(line, n, parts.interfaceId));
  if (node && !parts.path.Contains(node)) parts.path.Push(node);
  return {};
}

/// The node of a coordinate system, a point cloud or an underlay ends the path. Their records are only read in an
/// assembly, and a joint's points only there too; a record of an older release may lack them.
HBxResult GetOwnParts(const Line& line, int32_t n, Scope scope, KQxScriptedSelection& parts) {
  const Type type = parts.type;
  const auto has = [&](Util::Key key) { return Has(line, Util::AppendInt(key, n)); };
  if (scope == Scope::kAssembly) {
    ZObRef<GJxSceneNode> node;
    if (type == Type::kUCS) HBX_TRY(Util::GetUCS(line, n, node));
    if (type == Type::kPointCloud) HBX_TRY(Util::GetPointCloud(line, n, node));
    if (node) parts.path.Push(node);
    if (Kind::Has(type, Kind::kJoint)) {
      if (has(kJointOriginKey)) HBX_TRY(Util::GetJointOriginPoint(line, n, parts.jointOrigin));
      if (has(kJointAxisPointKey)) HBX_TRY(Util::GetJointAxisPoint(line, n, parts.jointAxisPoint));
      HBX_TRY(Util::GetJointFlag(line, n, parts.jointFlags));
    }
  }
  if (Kind::Has(type, Kind::kOrigin) && has(kOriginKey)) {
    HBX_TRY(Util::GetOriginPoint(line, n, parts.originPoint));
  }
  if (scope == Scope::kAssembly && Kind::Has(type, Kind::kUnderlay)) {
    ZObRef<GJxSceneNode> node;
    HBX_TRY(Util::GetPlwnGeometry(line, n, node, parts));
    if (node) parts.path.Push(node);
  }
  return {};
}

/// Gives the selection what was read of its joint or its origin.
HBxResult SetOwnParts(const KQxScriptedSelection& parts, GJxSelection& selection) {
  if (parts.jointOrigin) HBX_TRY(Util::SetJointOrigin(selection, *parts.jointOrigin));
  if (parts.jointAxisPoint) HBX_TRY(Util::SetJointAxisPoint(selection, *parts.jointAxisPoint));
  if (parts.jointFlags) HBX_TRY(Util::AddJointFlags(selection, parts.jointFlags));
  if (parts.originPoint) HBX_TRY(Util::SetOriginPoint(selection, *parts.originPoint));
  if (auto* const linePoint = SelectionCast<KQxPlwnLinePointSelection>(&selection); linePoint && parts.linePointType) {
    linePoint->SetLinePointType(static_cast<KQxPlwnLinePointSelection::ELinePointType>(parts.linePointType));
  }
  return {};
}

HBxResult Read(const Line& line, int32_t n, ZPxSceneDoc* doc, Scope scope, SmartPtr<GJxSelection>& selection) {
  KQxScriptedSelection parts;
  HBX_TRY(Util::GetSelectionType(line, n, parts.type));
  if (!Kind::Has(parts.type, Kind::kInterface)) HBX_TRY(GetPlace(line, n, parts));
  HBX_TRY(GetPath(line, n, doc, scope, parts));
  HBX_TRY(GetDetails(line, n, parts));
  HBX_TRY(GetOwnParts(line, n, scope, parts));

  SmartPtr<GJxSelection> made;
  if (scope == Scope::kAssembly && Kind::Has(parts.type, Kind::kMesh)) {
    const std::unique_ptr<Util::MeshSelParam> param = Util::CreateMeshSelParam(parts.type);
    if (!param) return HBxError(kTranscriptFailed);
    param->path = parts.path;
    param->pickPoint = parts.point;
    HBX_TRY(Util::CreateMeshSelection(line, n, param.get(), made));
  } else {
    HBX_TRY(Util::CreateSelection(parts, made));
  }
  if (!made) return HBxError(scope == Scope::kAssembly ? kReferenceFailed : kTranscriptFailed);
  HBX_TRY(SetOwnParts(parts, *made));
  selection = std::move(made);
  return {};
}

/// Whether the selection is written with the identifier of its face or edge.
bool IsOnEntity(const GJxSelection& selection) {
  return Kind::Has(Kind::Of(typeid(selection)), Kind::kOnFace | Kind::kOnEdge) ||
         SelectionCast<VYxVertexSelection>(&selection) || SelectionCast<VYxEdgeMidpointSelection>(&selection) ||
         SelectionCast<VYxEdgeVectorSelection>(&selection);
}

}  // namespace

HBxResult KQxTranscriptUtil::ScriptSelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n,
                                             const ShapeEntityIdVector& entityIds) {
  return selection ? Write(line, n, *selection, entityIds, Scope::kPart) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::ScriptSelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n) {
  ShapeEntityIdVector entityIds;
  HBX_TRY(ShapeIdsFromSelection(selection, entityIds));
  return ScriptSelection(line, selection, n, entityIds);
}

HBxResult KQxTranscriptUtil::InitFTSelection(ZPxSceneDoc* doc, const Line& line, SmartPtr<GJxSelection>& selection,
                                             int32_t n) {
  return Read(line, n, doc, Scope::kPart, selection);
}

HBxResult KQxTranscriptUtil::ScriptAssemblySelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n,
                                                     const ShapeEntityIdVector& entityIds) {
  if (!selection) return Put(line, AppendInt(kNullSelectionKey, n), std::u16string(), kReferenceFailed);
  return Write(line, n, *selection, entityIds, Scope::kAssembly);
}

HBxResult KQxTranscriptUtil::ScriptAssemblySelection(Line& line, SmartPtr<GJxSelection> selection, int32_t n) {
  ShapeEntityIdVector entityIds;
  HBX_TRY(ShapeIdsFromSelection(selection, entityIds));
  return ScriptAssemblySelection(line, selection, n, entityIds);
}

HBxResult KQxTranscriptUtil::InitAssemblyFTSelection(ZPxSceneDoc* doc, const Line& line,
                                                     SmartPtr<GJxSelection>& selection, int32_t n) {
  const std::u16string nullKey = AppendInt(kNullSelectionKey, n);
  if (!Has(line, nullKey)) return Read(line, n, doc, Scope::kAssembly, selection);
  std::u16string marker;
  HBX_TRY(Get(line, nullKey, marker, kReferenceFailed));
  selection = nullptr;
  return {};
}

HBxResult KQxTranscriptUtil::ShapeIdsFromSelection(SmartPtr<GJxSelection> selection, ShapeEntityIdVector& entityIds) {
  const auto* const onBody = SelectionCast<VYxBodyNodeSelection>(selection);
  if (!onBody || !IsOnEntity(*onBody)) return {};
  const OQxENTITY face = onBody->Face();
  const OgmGeomId id = ZPxEntityIds::GetShapeEntityId(face ? face : onBody->Edge());
  if (id.IsValid()) entityIds.push_back(id);
  return {};
}
