/*
 * Colours one kernel node, or chosen bodies of it, on top of what an occurrence colour override
 * does. The base class holds the occurrence path and m_node holds the node, so both must speak of
 * the same place; SetPassivePath keeps them together. GetScenePathForReal joins the two into a
 * scene path by resolving the node and looking it up in the scene tag map. The bodies class adds a
 * sorted identifier list that its lookup and comparison rely on.
 */
#include "src/DesignViews/KQxDVNodeColorModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "src/DesignViews/KQxDVNodeTarget.h"

ZOB_DEFINE(KQxDVNodeColorModifier, .guid = "301D4138-481C-C393-DA19-81B2541A6A8E");
ZOB_DEFINE(KQxDVBodiesColorModifier, .guid = "E0BA96A9-49E0-A1F0-D924-B6B1F510A60C");

// With a null node the reference stays as default-constructed, for loading to fill in.
KQxDVNodeColorModifier::KQxDVNodeColorModifier(const ZObRef<WNxNode>& node, const WNxOccurrencePath& occurrence)
    : KQxDVOccColorModifier(occurrence.MakePassiveOccPath()) {
  SetDynCast(kNodeColor);
  if (node) m_node = KQxDVNodeTarget::Targeted(node, occurrence);
}

SmartPtr<VYxPartDrawAttr> KQxDVNodeColorModifier::CreateColorAttribute(const GJxSceneNode& root) const {
  auto attribute = KQxDVOccColorModifier::CreateColorAttribute(root);
  const bool inner = (IsSurfaceBody() && IsFlagOn(kFollows)) || IsAsMeshFeature();
  // A surface body needs kFollows as well to reach level 2, while a mesh feature reaches it
  // whatever that flag says.
  attribute->SetAttrLevel(inner ? 2 : 1);
  return attribute;
}

int KQxDVNodeColorModifier::Compare(const ZPxDesignViewModifier& other) const {
  const int order = KQxDVOccColorModifier::Compare(other);
  if (order != 0) return order;
  const auto* const node = ZObDynamicCast<KQxDVNodeColorModifier>(&other);
  // Against a modifier that is no node colour, the base order stands and the two count as equal.
  if (!node) return 0;
  // Compared rather than subtracted: 1 - 3000000000 in 32 unsigned bits is 1294967297, which would
  // sort 1 after 3000000000.
  return GetNodeId() < node->GetNodeId() ? -1 : GetNodeId() > node->GetNodeId() ? 1 : 0;
}

KQxDesignViewOccModifier::EQualificationMethod KQxDVNodeColorModifier::GetQualificationMethod(
    bool flag, const GJxScenePath& path, const PJDxPassiveOccPath& passive) const {
  if (flag) return kByPassivePath;
  const EQualificationMethod method = KQxDVOccColorModifier::GetQualificationMethod(false, path, passive);
  // The emptiness test must come before Top() is read below.
  if (method != kByOccurrencePath || path.IsEmpty()) return method;
  return path.Top().IsKindOf<VYxBodyNode>() ? kByScenePath : kByPassivePath;
}

bool KQxDVNodeColorModifier::GetScenePathForReal(ZPxSceneDoc& doc, GJxScenePath& path) const {
  if (!KQxDVOccColorModifier::GetScenePathForReal(doc, path)) return false;
  // Inside an occurrence the base path must end at a component, or the node would be pushed under
  // the wrong parent. A false result does not undo what the base call put into the path.
  if (!GetPassivePath().empty() && !path.Top().IsKindOf<KQxComponentNode>()) return false;
  const auto node = GetNode();
  if (!node) return false;
  if (const auto body = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(node)) {
    path.Push(body);
    return true;
  }
  const auto feature = GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(node);
  if (!feature) return false;
  // The path runs from the top down, so the group goes in before its feature.
  if (const auto group = feature->GetParentMeshGroupNode()) path.Push(group);
  path.Push(feature);
  return true;
}

void KQxDVNodeColorModifier::SetPassivePath(const PJDxPassiveOccPath& path) {
  KQxDVOccColorModifier::SetPassivePath(path);
  // The test looks at the path inside the reference, not the one just set in the base, so a
  // reference that already agrees is left alone.
  if (!(m_node->GetPassivePath() == path)) m_node = KQxDVNodeTarget::Retargeted(ZPxSceneDoc::Of(this), m_node, path);
}

bool KQxDVNodeColorModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  if (!KQxDVOccColorModifier::IsValid(doc, view, remapped)) return false;
  // The cached scene of a light-weight document cannot tell whether the node is still there: it stays in the view.
  return doc.IsLWResolvedState() || IsExcluded(doc) || IsSceneNodeValid(doc, remapped);
}

void KQxDVNodeColorModifier::CloneFrom(const KQxDVNodeColorModifier& source, ZObCloneCommander&) {
  m_node = KQxDVNodeTarget::Cloned(source, *this, source.m_node);
}

KQxDVBodiesColorModifier::KQxDVBodiesColorModifier(const ZObRef<WNxNode>& node, std::vector<uint32_t> bodyIds,
                                                   const WNxOccurrencePath& occurrence)
    : KQxDVNodeColorModifier(node, occurrence) {
  SetDynCast(kBodiesColor);
  // Sorting {9, 4, 4} gives {4, 4, 9}: duplicates stay. The binary search fails without this
  // order.
  std::ranges::sort(bodyIds);
  m_bodyIds = std::move(bodyIds);
}

bool KQxDVBodiesColorModifier::IsBodyIdExisting(uint32_t bodyId) const {
  return std::ranges::binary_search(m_bodyIds.Get(), bodyId);
}

bool KQxDVBodiesColorModifier::CompareVal(const ZPxDesignViewModifier& other) const {
  const auto* const same = ZObDynamicCast<KQxDVBodiesColorModifier>(&other);
  // Both lists are sorted, so {7, 3} and {3, 7} compare equal, but {3, 3} and {3} do not.
  return same && KQxDVNodeColorModifier::CompareVal(other) && same->GetBodyIds() == GetBodyIds();
}
