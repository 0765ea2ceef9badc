#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/Transcript/KQxMeshSelParams.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Main/Transcript/KQxTranscriptArguments.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

using namespace KQxTranscriptArguments;

namespace {

using Util = KQxTranscriptUtil;
using Type = KQxScriptedKind::Type;

constexpr std::u16string_view kBodyNodeKey = u"ZJxTrnscrptGJxMeshBodyNode";
constexpr std::u16string_view kFacetsKey = u"ZJxTrnscrptBrushedTriangles";
constexpr std::u16string_view kBoxMinKey = u"ZJxTrnscrptBBoxMin";
constexpr std::u16string_view kBoxMaxKey = u"ZJxTrnscrptBBoxMax";
constexpr std::u16string_view kToleranceKey = u"ZJxTrnscrptFittingTol";
constexpr std::u16string_view kRayPointKey = u"ZJxTrnscrptPickRayPt";
constexpr std::u16string_view kRayDirectionKey = u"ZJxTrnscrptPickRayDir";

// The picks on meshes are written through their records, but are not made again as the other selections are.
const KQxScriptedKind kinds[] = {
    {Type::kMeshFace, typeid(KQxMeshFaceSelection)},
    {Type::kMeshVertex, typeid(KQxMeshVertexSelection)},
};

HBxResult PutVector(std::u16string& line, std::u16string_view key, const OgmVector3d& vector) {
  return Util::PutOgmVector3d(line, key, vector).Failed() ? HBxError(kTranscriptFailed) : HBxResult();
}

HBxResult GetVector(const std::u16string& line, std::u16string_view key, OgmVector3d& vector) {
  return Util::GetOgmVector3d(line, key, vector).Failed() ? HBxError(kTranscriptFailed) : HBxResult();
}

}  // namespace

GJxScenePath KQxTranscriptUtil::MeshBodyNodeSelParam::PathToBody() const {
  return path.Top() == bodyNode ? path : path + bodyNode;
}

HBxResult KQxTranscriptUtil::MeshBodyNodeSelParam::Script(Line& line, int32_t n, const GJxSelection& selection) const {
  const auto* const onMesh = SelectionCast<KQxMeshBodyNodeSelection>(&selection);
  if (!onMesh) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kBodyNodeKey, n), onMesh->GetBodyNode()));
  HBX_TRY(Put(line, AppendInt(kFacetsKey, n), onMesh->GetSelectedMeshIndexVec()));
  const BBox& box = onMesh->GetBoundingBox();
  HBX_TRY(Put(line, AppendInt(kBoxMinKey, n), box.IsEmpty() ? OgmPoint3d() : box.min));
  HBX_TRY(Put(line, AppendInt(kBoxMaxKey, n), box.IsEmpty() ? OgmPoint3d() : box.max));
  return Put(line, AppendInt(kToleranceKey, n), onMesh->GetTol());
}

HBxResult KQxTranscriptUtil::MeshBodyNodeSelParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(GetAs(line, AppendInt(kBodyNodeKey, n), bodyNode));
  if (!bodyNode) return HBxError(kTranscriptFailed);
  HBX_TRY(Get(line, AppendInt(kFacetsKey, n), facets));
  OgmPoint3d min, max;
  HBX_TRY(Get(line, AppendInt(kBoxMinKey, n), min));
  HBX_TRY(Get(line, AppendInt(kBoxMaxKey, n), max));
  box = BBox(min, max);
  box.Normalize();
  return Get(line, AppendInt(kToleranceKey, n), fittingTolerance);
}

HBxResult KQxTranscriptUtil::MeshFaceSelBaseParam::Script(Line& line, int32_t n, const GJxSelection& selection) const {
  HBX_TRY(MeshBodyNodeSelParam::Script(line, n, selection));
  const auto* const face = SelectionCast<KQxMeshFaceSelectionBase>(&selection);
  if (!face) return HBxError(kTranscriptFailed);
  HBX_TRY(Put(line, AppendInt(kRayPointKey, n), face->GetPickRayPt()));
  return PutVector(line, AppendInt(kRayDirectionKey, n), face->GetPickRayDir());
}

HBxResult KQxTranscriptUtil::MeshFaceSelBaseParam::InitFromTranscript(const Line& line, int32_t n) {
  HBX_TRY(MeshBodyNodeSelParam::InitFromTranscript(line, n));
  HBX_TRY(Get(line, AppendInt(kRayPointKey, n), rayPoint));
  return GetVector(line, AppendInt(kRayDirectionKey, n), rayDirection);
}

HBxResult KQxTranscriptUtil::MeshFaceSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  selection = MakeSmart<KQxMeshFaceSelection>(bodyNode, facets, PathToBody(), pickPoint, fittingTolerance, rayPoint,
                                              rayDirection, box);
  return {};
}

HBxResult KQxTranscriptUtil::MeshVertexSelParam::MakeSelection(SmartPtr<GJxSelection>& selection) const {
  selection = MakeSmart<KQxMeshVertexSelection>(bodyNode, pickPoint, PathToBody(), box);
  return {};
}

std::unique_ptr<KQxTranscriptUtil::MeshSelParam> KQxTranscriptUtil::CreateMeshSelParam(ESelectionType type) {
  switch (type) {
    case Type::kMeshFace:
      return std::make_unique<MeshFaceSelParam>();
    case Type::kMeshVertex:
      return std::make_unique<MeshVertexSelParam>();
    default:
      // TODO(KQxMeshEdgeSelection): the records of the other picks on meshes, as their classes are made.
      return nullptr;
  }
}

HBxResult KQxTranscriptUtil::PutMeshSelParams(Line& line, int32_t n, ESelectionType type,
                                              const GJxSelection& selection) {
  const std::unique_ptr<MeshSelParam> param = CreateMeshSelParam(type);
  return param ? param->Script(line, n, selection) : HBxError(kTranscriptFailed);
}

HBxResult KQxTranscriptUtil::CreateMeshSelection(const Line& line, int32_t n, MeshSelParam* param,
                                                 SmartPtr<GJxSelection>& selection) {
  if (!param) return HBxError(kTranscriptFailed);
  HBX_TRY(param->InitFromTranscript(line, n));
  return param->MakeSelection(selection);
}
