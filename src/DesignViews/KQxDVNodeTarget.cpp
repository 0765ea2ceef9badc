/*
 * Builds and re-aims the node references of the colour and visibility modifiers. A reference can
 * be aimed at a node directly, at a key inside an occurrence, or carry just an identifier until it
 * is aimed later.
 */
#include "src/DesignViews/KQxDVNodeTarget.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxFragment.h"

namespace KQxDVNodeTarget {

namespace {

// Null when there is no document or it has no component.
ZObRef<WNxFragment> FragmentOf(const ZPxSceneDoc* doc) {
  const auto component = doc ? doc->GetComponent() : nullptr;
  return component ? component->GetFragment() : nullptr;
}

}  // namespace

WNxNodeRef Targeted(const ZObRef<WNxNode>& node, const WNxOccurrencePath& occurrence) {
  WNxNodeRef result;
  result.SetTarget(occurrence.empty() ? WNxOccurrence() : WNxOccurrence(occurrence), node);
  return result;
}

WNxNodeRef Retargeted(const ZPxSceneDoc* doc, const WNxNodeRef& reference, const PJDxPassiveOccPath& path) {
  const auto fragment = FragmentOf(doc);
  // Without a fragment there is nothing to look in, so the reference comes back unchanged.
  if (!fragment) return reference;
  WNxNodeRef result = reference;
  if (path.empty()) {
    const auto node = fragment->GetNode(reference.GetNodeId(), true);
    node ? result.SetTarget({}, node) : result.Clear();
    return result;
  }
  const WNxOccurrencePath active = path.ActiveOccPath(doc->GetComponent());
  // The node string stands in for a key that is empty.
  std::u16string key = reference.Key().empty() ? reference.NodeString() : reference.Key();
  result.SetTargetByKey(active.empty() ? WNxOccurrence() : WNxOccurrence(active), std::move(key));
  return result;
}

WNxNodeRef Cloned(const ZObIDed& source, const ZObIDed& copy, const WNxNodeRef& reference) {
  WNxNodeRef result;
  if (ZOb::DatabaseOf(&source) != ZOb::DatabaseOf(&copy)) {
    result.SetTargetByKey({}, reference.Key(), FragmentOf(ZPxSceneDoc::Of(&copy)));
  } else if (const auto node = reference.TargetNode(false)) {
    // When no node is found, no target is set, yet the identifier below is still copied.
    result.SetTarget(reference.GetOccurrence(), node);
  }
  result.ValidTargets(WNxNodeRef::kNodes | WNxNodeRef::kBodies);
  // Set after the target in both cases, so the clone ends with the source's identifier.
  result.SetNodeId(reference.GetNodeId());
  result.SetSkippedLevels(reference.GetSkippedLevels());
  return result;
}

WNxNodeRef FromIdentifier(uint32_t nodeId) {
  WNxNodeRef result;
  result.ValidTargets(WNxNodeRef::kNodes | WNxNodeRef::kBodies);
  result.SetNodeId(nodeId);
  return result;
}

}  // namespace KQxDVNodeTarget
