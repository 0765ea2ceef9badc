#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

const OgmEntity3d* KQxCGSelectUtil::GetOgmRep(const Pick& pick) {
  const auto* const selection = SelectionCast<KQxGeometrySelection>(pick);
  return selection ? selection->GetOgmRep() : nullptr;
}

std::unique_ptr<OgmEntity3d> KQxCGSelectUtil::AllocOgmRep(const Pick& pick) {
  const auto* const selection = SelectionCast<KQxGeometrySelection>(pick);
  return selection ? selection->AllocOgmRep() : nullptr;
}

ZObRef<VYxBodyNode> KQxCGSelectUtil::GetInputBodyNode(const GJxScenePath& path, const ZObRef<VYxPartNode>& part,
                                                      const OQxENTITY& entity) {
  auto node = path.FindLast<VYxBodyNode>();
  if (!node && part && entity) node = part->GetBodyNode(entity);
  if (!node && part && !part->GetSolidBodyNodes().empty()) node = part->GetSolidBodyNodes().front();
  if (node) node->Activate();
  return node;
}

std::optional<VYxEntityPick> KQxCGSelectUtil::GetInputPick(const KQxCGRequest& request, size_t n,
                                                           const OQxENTITY& entity) {
  const GJxScenePath component = request.GetComponentPath(n);
  const auto node = GetInputBodyNode(request.GetScenePath(n), component.FindLast<VYxPartNode>(), entity);
  if (!node || !entity) return std::nullopt;
  return VYxEntityPick::OnBodyNode(node, entity, component + node);
}

OgmMatrix3d KQxCGSelectUtil::GetLocalModelToPartSpace(const GJxSelection* selection) {
  if (!selection) return {};
  const GJxScenePath& path = selection->GetSelectedPath();
  return path.UpToLast<KQxComponentNode>().NetXform().inverse() * path.NetXform();
}

auto KQxCGSelectUtil::MakeWorkGeometrySelection(const ZObRef<WNxGeometry3>&, const GJxScenePath&, KQxCGSelectAs) -> Pick {
  // TODO(KQxWorkplaneSelection): the selection of the point, axis or plane, or of its direction.
  return nullptr;
}

auto KQxCGSelectUtil::MakeLineVectorSelection(const Pick&, bool) -> Pick {
  // TODO(VYxEdgeVectorSelection): the vector selection of an edge, a mesh edge, a work axis or a sketch line.
  return nullptr;
}

ZObRef<WNxComponent> GetLogicalComponentOfPath(const GJxScenePath& path) {
  const auto node = path.FindLast<KQxComponentNode>();
  return node ? node->GetLogicalComponent() : nullptr;
}

ZObRef<WNxPart> GetScenePathPart(const GJxScenePath& path) {
  const auto node = ZObRef<VYxPartNode>::DynamicCast(path.Top());
  return node ? node->GetPart() : nullptr;
}

GJxScenePath GetSelectionScenePath(const SmartPtr<ZPxSelection>& pick) {
  const auto* const selection = SelectionCast<GJxSelection>(pick);
  return selection ? selection->GetPath() : GJxScenePath();
}
