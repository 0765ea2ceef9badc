/*
 * Shows or hides one kernel node, or chosen bodies of it, on top of an occurrence visibility
 * override. The occurrence path lives in the base class and the node in m_node; SetPassivePath and
 * MigrateToR16 aim the reference again so that the two agree. GetScenePathForReal turns them into
 * a scene path, from the occurrence down to the node that shows the kernel node.
 * GetQualificationMethod picks how the modifier is matched against a path, and GetDefaultPriority
 * ranks its attribute by where the attribute's own path ends.
 */
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/DesignViews/KQxDVNodeTarget.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"

ZOB_DEFINE(KQxDVNodeVisibilityModifier, .revision = 1, .guid = "D9980532-4F68-F4F7-1ECA-DDB3FBC73DB2");
ZOB_DEFINE(KQxDVBodiesVisibilityModifier, .guid = "77A0F7E6-4BA5-3D6A-D7A3-1A8136D431F2");

namespace {

/// The scene node that shows a kernel node, tried class by class in this order.
ZObRef<GJxSceneNode> SceneNodeOf(const ZObRef<WNxNode>& node) {
  const GJxSceneTagMap& scenes = GJxSceneTagMap::Get();
  for (const auto& found :
       {ZObRef<GJxSceneNode>(scenes.GetScene<KQxWorkplaneNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KQxWorkaxisNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KQxWorkpointNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KVxSketchNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<K3xSketch3dNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KQxUCSNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KVxRigidSetInstanceNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<VYxBodyNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KQxPlwnEntityNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<GJxMeshGroupNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<KQxClientFeatureNode>(node)),
        ZObRef<GJxSceneNode>(scenes.GetScene<GJxMeshFeatureNode>(node))}) {
    // The braced list is built in full before the loop starts, so all the lookups have already
    // run; the order decides just which result wins when a kernel node has several.
    if (found) return found;
  }
  return nullptr;
}

// Subtracting would go wrong for distant identifiers: 1 - 3000000000 wraps to 1294967297, a
// positive number, though 1 is the smaller.
int CompareIds(uint32_t mine, uint32_t theirs) { return mine < theirs ? -1 : mine > theirs ? 1 : 0; }

}  // namespace

// A null node leaves the reference as default-constructed, for loading to fill in. Otherwise the
// base path and the reference are both made from the same occurrence, so they start out in
// agreement.
KQxDVNodeVisibilityModifier::KQxDVNodeVisibilityModifier(const ZObRef<WNxNode>& node,
                                                         const WNxOccurrencePath& occurrence)
    : KQxDVOccVisibilityModifier(occurrence.MakePassiveOccPath(), true) {
  SetDynCast(kNodeVisibility);
  if (node) m_node = KQxDVNodeTarget::Targeted(node, occurrence);
}

int KQxDVNodeVisibilityModifier::Compare(const ZPxDesignViewModifier& other) const {
  const int order = KQxDVOccVisibilityModifier::Compare(other);
  if (order != 0) return order;
  const auto* const node = ZObDynamicCast<KQxDVNodeVisibilityModifier>(&other);
  // A modifier of another class with the same target compares as equal here, since it has no node
  // identifier to go by.
  return node ? CompareIds(GetNodeId(), node->GetNodeId()) : 0;
}

KQxDesignViewOccModifier::EQualificationMethod KQxDVNodeVisibilityModifier::GetQualificationMethod(
    bool flag, const GJxScenePath& path, const PJDxPassiveOccPath& passive) const {
  // The flag overrides everything else, before the base class is asked.
  if (flag) return kByPassivePath;
  const EQualificationMethod method = KQxDVOccVisibilityModifier::GetQualificationMethod(false, path, passive);
  // An answer of the base other than kByOccurrencePath is final; the steps below refine that one
  // alone.
  if (method != kByOccurrencePath) return method;
  // Top() needs a path with something in it, so an empty one keeps the base answer.
  if (path.IsEmpty()) return kByOccurrencePath;
  const auto top = path.Top();
  // A path that ends at one of these classes can be compared with the modifier's own scene path
  // down to the node. With another class on top, such a comparison is not chosen.
  const bool showsNode = top.IsKindOf<KQxWorkGeometryNode>() || top.IsKindOf<KVxSketchNodeBase>() ||
                         top.IsKindOf<KVxRigidSetInstanceNode>() || top.IsKindOf<VYxBodyNode>() ||
                         top.IsKindOf<KQxPlwnEntityNode>();
  return showsNode ? kByScenePath : kByPassivePath;
}

// Gives 2, 5 or 8 by the end of the attribute's occurrence path. In a part document a sketch block
// gets 8 and another node, such as a body, gets 5. Outside a part the answer is 2, or 5 when the
// occurrence is a part shown from cached graphics.
GJxAttributePriority KQxDVNodeVisibilityModifier::GetDefaultPriority(const GJxAttribute& attribute) const {
  const auto* const occurrence = ZObDynamicCast<GJxOccSpecAttribute>(&attribute);
  // The path's validity is tested before its top is read; an attribute without a usable path gets
  // the occurrence priority.
  if (!occurrence || !occurrence->GetOccurrencePath().IsValid()) return kOccurrencePriority;
  const auto top = occurrence->GetOccurrencePath().Top();
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(top);
  // A node with no document takes this branch too, as does one in an assembly.
  if (!doc || doc->GetDocumentType() != OZxDocument::kPart) {
    // A node of a part shown from cached graphics counts as one of the part.
    const bool inCachedPart = !GetPassivePath().empty() && KQxCachedGraphicsUtil::IsLWResolvedState(doc) &&
                              KqSmCachedGraphicsUtil::GetCachedGraphicsComponentNode(doc, GetPassivePath())
                                  .IsKindOf<VYxCachedGraphicsPartNode>();
    return inCachedPart ? kNodePriority : kOccurrencePriority;
  }
  return top.IsKindOf<KVxRigidSetInstanceNode>() ? kBlockPriority : kNodePriority;
}

// The base call lays the path as far as the occurrence, and the node's scene node is added below
// it. A false result does not take back what was already pushed, so the path is complete only on
// true.
bool KQxDVNodeVisibilityModifier::GetScenePathForReal(ZPxSceneDoc& doc, GJxScenePath& path) const {
  if (!KQxDVOccVisibilityModifier::GetScenePathForReal(doc, path)) return false;
  // For a node of the document itself the passive path is empty and the top is not examined.
  if (!GetPassivePath().empty() && !path.Top().IsKindOf<KQxComponentNode>()) return false;
  const auto node = GetNode();
  if (!node) return false;
  const auto scene = SceneNodeOf(node);
  // TODO(XLx3DAnnotation): weld symbols and 3-D annotations are found through the node of their annotation view.
  if (!scene) return false;
  // Two kinds need their parent in between: a sketch block gives occurrence, sketch, block, and a
  // mesh feature gives occurrence, group, feature. When the parent is not found, the node is
  // pushed straight under the occurrence.
  if (const auto block = ZObRef<KVxRigidSetInstanceNode>::DynamicCast(scene)) {
    if (const auto sketch = block->GetParentSketchNode()) path.Push(sketch);
  } else if (const auto feature = ZObRef<GJxMeshFeatureNode>::DynamicCast(scene)) {
    if (const auto group = feature->GetParentMeshGroupNode()) path.Push(group);
  }
  path.Push(scene);
  return true;
}

void KQxDVNodeVisibilityModifier::Retarget(const PJDxPassiveOccPath& path) {
  // With an empty path, a node that the document no longer has leaves the reference cleared;
  // without a document the reference stays as it was.
  m_node = KQxDVNodeTarget::Retargeted(ZPxSceneDoc::Of(this), m_node, path);
}

void KQxDVNodeVisibilityModifier::SetPassivePath(const PJDxPassiveOccPath& path) {
  KQxDVOccVisibilityModifier::SetPassivePath(path);
  // The path inside the reference is what is compared, so one that already agrees is not looked up
  // again.
  if (!(m_node->GetPassivePath() == path)) Retarget(path);
}

// Goes straight to Retarget, without the equality test of SetPassivePath, so the reference is
// aimed again even when its path is already the right one.
void KQxDVNodeVisibilityModifier::MigrateToR16() {
  // TODO(WNxWeldbead): a path whose last instance is local, such as the body of a weldment, loses that instance
  // first; without weldments the kernel has no local instances.
  Retarget(GetPassivePath());
}

bool KQxDVNodeVisibilityModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  // The base check comes first and a refusal there is final. IsSceneNodeValid, which is handed
  // `remapped` too, runs last and is not reached for a light-weight document or an excluded
  // component.
  if (!KQxDVOccVisibilityModifier::IsValid(doc, view, remapped)) return false;
  // The cached scene of a light-weight document cannot tell whether the node is still there: it stays in the view.
  return KQxCachedGraphicsUtil::IsLWResolvedState(&doc) || IsExcluded(doc) || IsSceneNodeValid(doc, remapped);
}

void KQxDVNodeVisibilityModifier::CloneFrom(const KQxDVNodeVisibilityModifier& source, ZObCloneCommander&) {
  // Passing both objects lets the helper see whether they share a database: if so the target is
  // kept, if not the node is found by key in the copy's document.
  m_node = KQxDVNodeTarget::Cloned(source, *this, source.m_node);
}

void KQxDVNodeVisibilityModifier::LoadMigrate(ZObStream& stream, uint32_t) {
  // Reads exactly one 32-bit identifier. The resulting reference has no target yet; Retarget can
  // supply one from the identifier.
  m_node = KQxDVNodeTarget::FromIdentifier(stream.Read<uint32_t>());
}

KQxDVBodiesVisibilityModifier::KQxDVBodiesVisibilityModifier(const ZObRef<WNxNode>& node, std::vector<uint32_t> bodyIds,
                                                             const WNxOccurrencePath& occurrence)
    : KQxDVNodeVisibilityModifier(node, occurrence) {
  SetDynCast(kBodiesVisibility);
  // Must precede the move. {12, 5, 8} is stored as {5, 8, 12}, the ascending order that
  // IsBodyIdExisting searches by; duplicates are kept.
  std::ranges::sort(bodyIds);
  m_bodyIds = std::move(bodyIds);
}

bool KQxDVBodiesVisibilityModifier::IsBodyIdExisting(uint32_t bodyId) const {
  // With {5, 8, 12} stored, 8 is found and 9 is not; an empty list holds nothing and gives false.
  return std::ranges::binary_search(m_bodyIds.Get(), bodyId);
}

bool KQxDVBodiesVisibilityModifier::CompareVal(const ZPxDesignViewModifier& other) const {
  const auto* const same = ZObDynamicCast<KQxDVBodiesVisibilityModifier>(&other);
  // The cast is tested first, so a plain node modifier is unequal and its missing list is never
  // read. Sorted storage makes the order in which the bodies were given irrelevant.
  return same && KQxDVNodeVisibilityModifier::CompareVal(other) && same->GetBodyIds() == GetBodyIds();
}
