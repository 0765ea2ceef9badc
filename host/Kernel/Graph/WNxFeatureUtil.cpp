/*
 * Deletes nodes together with whatever they leave useless, and nests features under others in the
 * browser. Both ways of deleting first settle which nodes are doomed, then hand them in compute
 * order to one sweep, which deletes from the end and follows dependencies and outputs outwards.
 */
#include "host/Kernel/Graph/WNxFeatureUtil.h"

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxNodeLeaving.h"

namespace {

/// Deletes the nodes, and then those of their neighbours that have thereby become useless, and so on.
void DeleteAndSweep(const WNxNodes& nodes, const WNxNodeSet& keep) {
  WNxNodes suspects;
  const auto erase = [&](const ZObRef<WNxNode>& node) {
    if (!node) return;
    // The neighbours are noted before the deletion, which takes the node's edges with it.
    std::ranges::copy(node->Dependencies(), std::back_inserter(suspects));
    if (const auto constraint = ZObRef<WNxDirectedConstraint>::DynamicCast(node)) {
      std::ranges::copy(constraint->Outputs(), std::back_inserter(suspects));
    }
    // Announces the erasure while the node is still whole, and keeps WNxFragment::Remove from
    // announcing it again.
    const WNxNodeLeaving leaving(node);
    ZOb::Delete(node);
  };
  std::for_each(nodes.rbegin(), nodes.rend(), erase);
  while (!suspects.empty()) {
    const ZObRef<WNxNode> node = suspects.back();
    suspects.pop_back();
    // A node can be listed more than once, hence the null test before any use. `keep` guards only
    // the nodes swept up here, not those passed in as `nodes`.
    if (node && node->Dependents().empty() && !keep.Contains(node) && !node->IsKeptWhenUnused()) erase(node);
  }
}

}  // namespace

void WNxFeatureUtil::DisconnectNodes(const WNxNodeSet& nodes, const WNxNodeSet& keep) {
  // From the bottom up, so that a state is judged after everything in the set that uses it.
  const WNxNodes order = WNxFragment::SortNodesComputeOrder(nodes);
  WNxNodeSet doomed;
  for (auto node = order.rbegin(); node != order.rend(); ++node) {
    const auto letsGo = [&](const auto& user) { return !user || doomed.Contains(user) || keep.Contains(user); };
    if (keep.Contains(*node)) continue;
    // A constraint goes even if something uses it. A state goes only if each of its users is
    // doomed or in `keep`, so a point that an outside feature uses outlives its constraint.
    if ((*node)->IsConstraint() || std::ranges::all_of((*node)->Dependents(), letsGo)) doomed.Insert(*node);
  }
  // The set was filled from the bottom up, so reading it backwards restores compute order.
  DeleteAndSweep({doomed.Entries().rbegin(), doomed.Entries().rend()}, keep);
}

void WNxFeatureUtil::DeleteNodes(const WNxNodeSet& nodes, bool withDependents) {
  // Assemblies learn of the loss from the new revision of the design.
  for (const auto& node : nodes) {
    if (node) node->MarkEdited();
  }
  WNxNodeSet doomed = nodes;
  for (size_t i = 0; withDependents && i < doomed.size(); ++i) {
    // The set grows while the index runs along it, so dependents of dependents are taken in as
    // well.
    doomed.InsertAll(WNxFragment::GetImmediateDependents(doomed[i], DependencyFilter));
  }
  DeleteAndSweep(WNxFragment::SortNodesComputeOrder(doomed), {});
}

void WNxFeatureUtil::ConsumeFeaturesInBrowser(ZObRef<WNxNode> consumer, const WNxNodeSet& nodes) {
  for (const auto& node : nodes) {
    if (BrowserConsumptionFilter(node)) WNxBrowserUtil::NestBrowserNode(consumer, node);
  }
}

bool WNxFeatureUtil::BrowserConsumptionFilter(ZObRef<WNxNode> node) {
  return node && node->IsBrowserVisible() && !node->IsShared() && !WNxBrowserUtil::GetBrowserParent(node);
}

void WNxFeatureUtil::SetUnconsumed(ZObRef<WNxNode> node) {
  WNxBrowserUtil::RemoveBrowserChild(WNxBrowserUtil::GetBrowserParent(node), node);
}

bool WNxFeatureUtil::IsBrowserChild(ZObRef<WNxNode> node, ZObRef<WNxNode> parent) {
  // Without the test for null, a node at the top would pass for a child of null.
  return parent && WNxBrowserUtil::GetBrowserParent(node) == parent;
}

WNxNodes WNxFeatureUtil::GetConsumedFeaturesRecursively(ZObRef<WNxNode> consumer) {
  WNxNodes consumed = WNxBrowserUtil::GetBrowserChildren(consumer);
  // Children are appended while the loop runs. If A holds B and C, and B holds D, the answer for A
  // is B, C, D.
  for (size_t i = 0; i < consumed.size(); ++i) {
    std::ranges::copy(WNxBrowserUtil::GetBrowserChildren(consumed[i]), std::back_inserter(consumed));
  }
  return consumed;
}
