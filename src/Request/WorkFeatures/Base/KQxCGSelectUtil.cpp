/*
 * Turns picks into the geometry, nodes, paths and selections that work features need. Mostly this
 * is done by trying casts in turn, and a pick that fits none of them yields null or an empty
 * value, not an error. GetInputPick builds on GetInputBodyNode, and MakeWorkGeometrySelection
 * passes lines on to MakeLineVectorSelection. The free functions at the end read a scene path by
 * its nodes.
 */
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

OgmPoint3d RootPointOf(const ZObRef<WNxGeometry3>& geometry) {
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) return point->GetPoint();
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(geometry)) return line->GetRootPosition();
  const auto plane = ZObRef<WNxPlane>::DynamicCast(geometry);
  // Geometry that is no point, line or plane gets a default-constructed point.
  return plane ? plane->GetPlane().pointOnPlane() : OgmPoint3d();
}

}  // namespace

const OgmEntity3d* KQxCGSelectUtil::GetOgmRep(const Pick& pick) {
  const auto* const selection = SelectionCast<KQxGeometrySelection>(pick);
  return selection ? selection->GetOgmRep() : nullptr;
}

std::unique_ptr<OgmEntity3d> KQxCGSelectUtil::AllocOgmRep(const Pick& pick) {
  const auto* const selection = SelectionCast<KQxGeometrySelection>(pick);
  // Ownership passes to the caller, unlike with the pointer from GetOgmRep.
  return selection ? selection->AllocOgmRep() : nullptr;
}

ZObRef<VYxBodyNode> KQxCGSelectUtil::GetInputBodyNode(const GJxScenePath& path, const ZObRef<VYxPartNode>& part,
                                                      const OQxENTITY& entity) {
  auto node = path.FindLast<VYxBodyNode>();
  if (!node && part && entity) node = part->GetBodyNode(entity);
  // Reached without an entity, or when no body node of the part shows it, so the result need not
  // contain the entity.
  if (!node && part && !part->GetSolidBodyNodes().empty()) node = part->GetSolidBodyNodes().front();
  // A side effect for whichever node was found: asking for it activates it.
  if (node) node->Activate();
  return node;
}

std::optional<VYxEntityPick> KQxCGSelectUtil::GetInputPick(const KQxCGRequest& request, size_t n,
                                                           const OQxENTITY& entity) {
  const GJxScenePath component = request.GetComponentPath(n);
  const auto node = GetInputBodyNode(request.GetScenePath(n), component.FindLast<VYxPartNode>(), entity);
  if (!node || !entity) return std::nullopt;
  // The pick's path is the component path plus the body node, which leaves out whatever the scene
  // path held between them.
  return VYxEntityPick::OnBodyNode(node, entity, component + node);
}

ZObRef<GJxMeshBodyNode> KQxCGSelectUtil::GetMeshBodyNode(const GJxScenePath& path, const ZObRef<WNxMeshBody>& body) {
  // The path serves as a condition; the node itself is found from the body.
  return GetScenePathPart(path) ? SceneOf<GJxMeshBodyNode>(body) : nullptr;
}

OgmMatrix3d KQxCGSelectUtil::GetLocalModelToPartSpace(const GJxSelection* selection) {
  if (!selection) return {};
  const GJxScenePath& path = selection->GetSelectedPath();
  // Both transforms start from the same root, so undoing that of the last component node leaves
  // the part-relative one. With the part moved 10 along x and the node 12 in all, the result moves
  // by 2.
  return path.UpToLast<KQxComponentNode>().NetXform().inverse() * path.NetXform();
}

auto KQxCGSelectUtil::MakeWorkGeometrySelection(const ZObRef<WNxGeometry3>& geometry, const GJxScenePath& path,
                                                KQxCGSelectAs as) -> Pick {
  const auto selection = KQxWorkFeatureSelection::Make(geometry, path, RootPointOf(geometry));
  if (as == KQxCGSelectAs::kGeometry) return selection;
  // Asked for a direction, a plane gives its normal and a line its vector, unreversed. A work
  // point has none and stays as it is.
  if (const auto* const plane = SelectionCast<KQxWorkplaneSelection>(selection)) {
    return MakeSmart<KQxWorkPlaneNormalSelection>(plane->GetModelProxy(), plane->GetPath(), plane->ClosestPoint());
  }
  return geometry.IsKindOf<WNxLine3>() ? MakeLineVectorSelection(selection, false) : Pick(selection);
}

auto KQxCGSelectUtil::MakeLineVectorSelection(const Pick& pick, bool reversed) -> Pick {
  // The first match decides. `reversed` goes into the options of the new selection, and the pick
  // itself is not altered. A pick that matches none gives null.
  if (const auto* const edge = SelectionCast<VYxEdgeSelection>(pick)) {
    return MakeSmart<VYxEdgeVectorSelection>(edge->GetPick(), VYxDirectionOptions{.flipped = reversed});
  }
  if (const auto* const axis = SelectionCast<KQxWorkaxisSelection>(pick)) {
    return MakeSmart<KQxWorkAxisVectorSelection>(axis->GetModelProxy(), axis->GetPath(), axis->ClosestPoint(),
                                                 KQxWorkDirectionOptions{.flipped = reversed});
  }
  if (const auto* const line = SelectionCast<KVxCurveSelection>(pick)) {
    return MakeSmart<KVxLineVectorSelection>(line->GetSketch(), line->GetSketchGeomOccGeom(), line->GetPath(),
                                             KVxLineVectorSelection::Options{.flipped = reversed});
  }
  if (const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(pick)) {
    return MakeSmart<KQxMeshEdgeVectorSelection>(
        edge->GetBodyNode(), edge->Edge(), edge->GetSelectedMeshIndexVec(), edge->GetPath(), edge->ClosestPoint(),
        edge->GetTol(), edge->GetBoundingBox(), edge->GetGeomType(), KQxMeshDirectionOptions{.flipped = reversed});
  }
  return nullptr;
}

ZObRef<WNxComponent> GetLogicalComponentOfPath(const GJxScenePath& path) {
  const auto node = path.FindLast<KQxComponentNode>();
  return node ? node->GetLogicalComponent() : nullptr;
}

ZObRef<WNxPart> GetScenePathPart(const GJxScenePath& path) {
  // Looks at the top node alone, so a path that goes on to a body gives null, whereas
  // GetLogicalComponentOfPath searches for the last component node.
  const auto node = ZObRef<VYxPartNode>::DynamicCast(path.Top());
  return node ? node->GetPart() : nullptr;
}

GJxScenePath GetSelectionScenePath(const SmartPtr<ZPxSelection>& pick) {
  const auto* const selection = SelectionCast<GJxSelection>(pick);
  return selection ? selection->GetPath() : GJxScenePath();
}
