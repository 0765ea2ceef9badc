/*
 * Keeps the browser's order and its nesting apart: the order is one history list in the fragment,
 * the nesting a parent stored in an attribute of the node. Showing, hiding and reordering change
 * the list, settle again which nodes are comatose where that can differ, and announce the nodes
 * concerned. A reorder is first worked out on a copy and checked against the dependencies, so a
 * refused one leaves the fragment as it was. Children and siblings are filtered from the history
 * by parent, and so come in its order.
 */
#include "host/Kernel/Graph/WNxBrowserUtil.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Utility/HBxResultMessageParent.h"

ZOB_DEFINE(WNxBrowserInfoAttribute);
ZOB_DEFINE(WNxStopNode);
ZOB_DEFINE(WNxBrowserCollector);

namespace {

using Location = WNxBrowserUtil::EInsertionLocationType;

// Climbs through the parents until it meets `ancestor`. Running out of parents leaves `node` null,
// which gives false, as does a null node to start with.
bool IsAtOrUnder(ZObRef<WNxNode> node, const ZObRef<WNxNode>& ancestor) {
  while (node && node != ancestor) node = WNxBrowserUtil::GetBrowserParent(node);
  return node.IsLoaded();
}

// Works on a copy of the history and keeps direct children, not deeper ones. A null parent selects
// the top level.
WNxNodes NodesUnder(const ZObRef<WNxFragment>& fragment, const ZObRef<WNxNode>& parent) {
  WNxNodes nodes = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment);
  std::erase_if(nodes, [&](const auto& node) { return WNxBrowserUtil::GetBrowserParent(node) != parent; });
  return nodes;
}

// Beside a node means sharing its parent; at the end or under it means becoming its child. A null
// reference gives the top level in either case.
ZObRef<WNxNode> ParentAt(const ZObRef<WNxNode>& reference, Location location) {
  const bool beside = location == Location::kBefore || location == Location::kAfter;
  return beside ? WNxBrowserUtil::GetBrowserParent(reference) : reference;
}

/// Next to a node means next to it and all that is nested under it.
size_t IndexAt(const WNxNodes& history, const ZObRefBase& stopNode, const ZObRef<WNxNode>& reference,
               Location location) {
  const auto inReference = [&](const auto& node) { return IsAtOrUnder(node, reference); };
  // The first hit may be a nested node that precedes the reference. With a sketch S shown under F
  // in A, S, F, before F is index 1, not 2.
  if (reference && location == Location::kBefore) return std::ranges::find_if(history, inReference) - history.begin();
  if (reference && location != Location::kAtEnd) {
    // Searching from the back finds the last node of the group, and the distance to `rend` is the
    // index just past it.
    return history.rend() - std::find_if(history.rbegin(), history.rend(), inReference);
  }
  // In A, B, stop, C the distance from the stop node to `rend` is 3, so the index is 2 and the new
  // node pushes the stop node down. A stop node that is being moved itself is not in the list, and
  // goes last.
  const auto stop = stopNode ? std::find(history.rbegin(), history.rend(), stopNode) : history.rend();
  return stop == history.rend() ? history.size() : history.rend() - stop - 1;
}

void AnnouncePlace(const ZObRef<WNxNode>& node) {
  if (const auto owner = node->GetOwner()) owner->OnHistoryChanged(*node);
  WNxNodeEvent::Post(node, WNxNodeEvent::kPlaced);
}

// Tests the planned order around the moved nodes alone, since the others keep their order among
// themselves. So do the moved ones, which is why pairs of them are skipped. If B needs A and is
// moved before it, A is found after B and the move is refused.
HBxResult CheckOrder(const WNxNodeSet& order, const WNxNodeSet& moved) {
  const auto refuse = [](const auto& dependent, const auto& dependency) {
    return HBxError(kReorderBreaksDependency, dependent->GetBrowserLabel(), dependency->GetBrowserLabel());
  };
  const WNxEdgeFilter needed = WNxFeatureUtil::DependencyFilter;
  for (const auto& node : moved) {
    const auto place = order.Find(node);
    for (const auto& dependency : WNxFragment::GetAllDependencies(node, needed)) {
      const auto other = order.Find(dependency);
      // A dependency outside the history is found at `end()`, which would compare as later, so it
      // has to be ruled out first.
      if (other != order.end() && other > place && !moved.Contains(dependency)) return refuse(node, dependency);
    }
    for (const auto& dependent : WNxFragment::GetAllDependents(node, needed)) {
      if (order.Find(dependent) < place && !moved.Contains(dependent)) return refuse(dependent, node);
    }
  }
  return {};
}

// An empty list gives false, so callers may use `front()` after a true answer. A null first node
// ends the test before its fragment is asked for.
bool AreInOneHistory(const WNxNodes& nodes) {
  return !nodes.empty() && std::ranges::all_of(nodes, [&](const auto& node) {
    return node && node->IsBrowserVisible() && node->GetFragment() == nodes.front()->GetFragment();
  });
}

/// A history as it would be after a move, and the nodes that would have moved.
struct ReorderPlan {
  HBxResult Make(const WNxNodes& roots, const ZObRef<WNxNode>& reference, Location location) {
    // A missing reference is accepted for the end of the history alone; the other locations have
    // no meaning without one.
    const bool toEnd = !reference && location == Location::kAtEnd;
    if (!AreInOneHistory(roots) || !(toEnd || AreInOneHistory({roots.front(), reference}))) {
      return HBxError(kReorderNotInHistory);
    }
    const auto fragment = roots.front()->GetFragment();
    for (const auto& node : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment)) {
      // Nodes nested under a root go with it. They are gathered in history order, whatever the
      // order of `roots`.
      const bool moves = std::ranges::any_of(roots, [&](const auto& root) { return IsAtOrUnder(node, root); });
      moves ? void(moved.Insert(node)) : history.push_back(node);
    }
    // A reference that moves itself is no longer in `history`, so no place could be found next to
    // it.
    if (moved.Contains(reference)) return HBxError(kReorderNotInHistory);
    // The index counts in the list without the moved nodes. Moving B after C in A, B, C, D leaves
    // A, C, D, gives 2, and makes A, C, B, D.
    const size_t place = IndexAt(history, WNxBrowserUtil::GetStopNode(fragment), reference, location);
    history.insert(history.begin() + place, moved.begin(), moved.end());
    WNxNodeSet order;
    order.InsertAll(history);
    return CheckOrder(order, moved);
  }

  // Lacks the moved nodes until `Make` puts them back at their new place.
  WNxNodes history;
  WNxNodeSet moved;
};

}  // namespace

WNxBrowserInfoAttribute& WNxBrowserInfoAttribute::Of(WNxNode& node) {
  const auto info = node.FindAttribute<WNxBrowserInfoAttribute>();
  return info ? *info : *node.AddAttribute<WNxBrowserInfoAttribute>();
}

void WNxBrowserInfoAttribute::OnDelete() {
  // Has to come before the base class, because the label and the parent are still read from this
  // attribute.
  WNxBrowserUtil::MakeBrowserInvisible(OwnerNode());
  WNxAttribute::OnDelete();
}

WNxStopNode::WNxStopNode(ZObRef<WNxFragment> fragment) : WNxNode(fragment) {
  SetBrowserLabel(kStopNodeLabel.Text());
  WNxBrowserUtil::AdoptStopNode(*this);
}

WNxNodes WNxBrowserCollector::GetChildren() const { return WNxBrowserUtil::GetBrowserChildren(this); }

void WNxBrowserUtil::AdoptStopNode(WNxStopNode& stopNode) {
  // Comes before `m_stopNode` is set, so that without an earlier marker the new one goes last,
  // with nothing below it to put into a coma.
  MakeBrowserVisible(&stopNode);
  stopNode.GetFragment()->m_stopNode = &stopNode;
}

// Walks the history once and marks as behind those nodes whose state changes. `below` is raised
// after the stop node has been handled, so the marker itself stays awake. Without a marker
// everything wakes.
void WNxBrowserUtil::SettleComas(WNxFragment& fragment) {
  bool below = false;
  for (const auto& node : fragment.m_history) {
    if (node->IsComatose() != below) {
      node->SetComatose(below);
      node->MarkBehind();
    }
    below = below || node == fragment.m_stopNode;
  }
}

void WNxBrowserUtil::MakeBrowserVisible(ZObRef<WNxNode> node, ZObRef<WNxNode> reference, Location location) {
  if (!node || !node->GetFragment() || node->IsBrowserVisible()) return;
  // A reference that is not shown has no place, so the node goes to the end, at the top level.
  if (reference && !reference->IsBrowserVisible()) reference = nullptr;
  WNxFragment& fragment = *node->GetFragment();
  fragment.m_history.Insert(IndexAt(fragment.m_history, fragment.m_stopNode, reference, location), node);
  WNxBrowserInfoAttribute& info = WNxBrowserInfoAttribute::Of(*node);
  // Labels are counted while their node is shown; hiding it takes this one off again.
  fragment.CountLabel(info.GetLabel(), +1);
  info.m_shown = true;
  info.m_parent = ParentAt(reference, location);
  // Without a reference the node lands above the stop node, or last without one, so no coma can
  // change.
  if (reference) SettleComas(fragment);
  AnnouncePlace(node);
}

void WNxBrowserUtil::MakeBrowserInvisible(ZObRef<WNxNode> node) {
  if (!node || !node->GetFragment() || !node->IsBrowserVisible()) return;
  WNxBrowserInfoAttribute& info = WNxBrowserInfoAttribute::Of(*node);
  // The children are handed on while the parent is still known; it is cleared further down.
  for (const auto& child : GetBrowserChildren(node)) NestBrowserNode(info.m_parent, child);
  WNxFragment& fragment = *node->GetFragment();
  fragment.m_history.Remove(node);
  fragment.CountLabel(info.GetLabel(), -1);
  info.m_shown = false;
  info.m_parent = nullptr;
  // Has to be asked before the coma is lifted in the next step.
  if (node->IsComatose()) node->MarkBehind();
  node->SetComatose(false);
  if (node == fragment.m_stopNode) {
    // Cleared first, so that settling finds no marker and wakes all that lay below it.
    fragment.m_stopNode = nullptr;
    SettleComas(fragment);
  }
  AnnouncePlace(node);
}

HBxResult WNxBrowserUtil::DoReorderSurgery(ZObRef<WNxNode> first, ZObRef<WNxNode> last, ZObRef<WNxNode> reference,
                                           Location location) {
  if (!AreInOneHistory({first, last})) return HBxError(kReorderNotInHistory);
  const WNxNodes& history = GetAllBrowserNodesInOrderNoDups(first->GetFragment());
  // Chrono ids count from 1 and the two ends may come in either order. Ids 4 and 2 give the range
  // from index 1 up to but not including 4, which is three nodes.
  const auto [from, to] = std::minmax({first->GetChronoId(), last->GetChronoId()});
  return Reorder({history.begin() + from - 1, history.begin() + to}, reference, location);
}

bool WNxBrowserUtil::CanReorder(const WNxNodes& nodes, ZObRef<WNxNode> reference, Location location) {
  // The plan raises the same errors as a real move, but here they are just an answer.
  const HBxResultSuspendUserMessages silence;
  return !ReorderPlan().Make(nodes, reference, location).Failed();
}

HBxResult WNxBrowserUtil::Reorder(const WNxNodes& nodes, ZObRef<WNxNode> reference, Location location) {
  ReorderPlan plan;
  HBX_TRY(plan.Make(nodes, reference, location));
  auto& [history, moved] = plan;

  WNxFragment& fragment = *nodes.front()->GetFragment();
  fragment.m_history = std::move(history);
  SettleComas(fragment);
  const ZObRef<WNxNode> parent = ParentAt(reference, location);
  for (const auto& node : moved) {
    // Only the outermost moved nodes get the new parent; one whose parent moves along stays nested
    // under it. The stop node is kept at the top level.
    if (!moved.Contains(GetBrowserParent(node))) {
      WNxBrowserInfoAttribute::Of(*node).m_parent = node == fragment.m_stopNode ? nullptr : parent;
    }
    AnnouncePlace(node);
  }
  return {};
}

void WNxBrowserUtil::NestBrowserNode(ZObRef<WNxNode> parent, ZObRef<WNxNode> child) {
  // Nesting a node under itself or its own descendant would close a loop, and climbing through the
  // parents would not end.
  if (!child || IsAtOrUnder(parent, child)) return;
  MakeBrowserVisible(child, parent, Location::kBefore);
  // For a child just shown, the step above set the parent's own parent, so this has to follow it.
  // A child already shown keeps its place in the history.
  WNxBrowserInfoAttribute::Of(*child).m_parent = parent;
  WNxNodeEvent::Post(child, WNxNodeEvent::kPlaced);
}

void WNxBrowserUtil::RemoveBrowserChild(ZObRef<WNxNode> parent, ZObRef<WNxNode> child) {
  // Goes to the top level, not to the grandparent as when a parent is hidden.
  if (parent && GetBrowserParent(child) == parent) NestBrowserNode(nullptr, child);
}

const WNxNodes& WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(ZObRef<WNxFragment> fragment) {
  static const WNxNodes none;
  return fragment ? fragment->m_history.Get() : none;
}

WNxNodes WNxBrowserUtil::GetTopLevelBrowserNodes(ZObRef<WNxFragment> fragment) { return NodesUnder(fragment, nullptr); }

ZObRef<WNxNode> WNxBrowserUtil::GetBrowserParent(ZObRef<WNxNode> node) {
  const auto info = node ? node->FindAttribute<WNxBrowserInfoAttribute>() : nullptr;
  return info && info->m_parent ? info->m_parent.Get() : nullptr;
}

ZObRef<WNxBrowserCollector> WNxBrowserUtil::GetBrowserCollectorParent(ZObRef<WNxNode> node) {
  // Steps up before testing, so a collector is not its own answer.
  do {
    node = GetBrowserParent(node);
  } while (node && !node.IsKindOf<WNxBrowserCollector>());
  return ZObRef<WNxBrowserCollector>::DynamicCast(node);
}

WNxNodes WNxBrowserUtil::GetBrowserChildren(ZObRef<WNxNode> node) {
  return node ? NodesUnder(node->GetFragment(), node) : WNxNodes();
}

WNxNodes WNxBrowserUtil::GetSiblingNodes(ZObRef<WNxNode> node) {
  return node ? NodesUnder(node->GetFragment(), GetBrowserParent(node)) : WNxNodes();
}

ZObRef<WNxStopNode> WNxBrowserUtil::GetStopNode(ZObRef<WNxFragment> fragment) {
  return fragment ? fragment->m_stopNode.Get() : nullptr;
}

bool WNxBrowserUtil::IsAnyNode1AboveAnyNode2(ZObRef<WNxNode> node1, ZObRef<WNxNode> node2) {
  // Id 0 stands for a node outside the browser. A second node with 0 fails the comparison below,
  // as no place is less than 0.
  const uint32_t place = node1 && node2 ? node1->GetChronoId() : 0;
  return place != 0 && place < node2->GetChronoId();
}

bool WNxBrowserUtil::DoesBrowserLabelExist(ZObRef<WNxFragment> fragment, std::u16string_view label) {
  return fragment && fragment->HasLabel(label);
}

// Draws numbers until one gives a free label, so the loop relies on `GetCounter` moving on with
// each call. The fragment must not be null.
std::u16string WNxBrowserUtil::MakeUniqueLabel(ZObRef<WNxFragment> fragment, std::u16string_view prefix) {
  const HBxGUID key = HBxGUID::FromName(ToUtf8(prefix));
  std::u16string label;
  do {
    label = HBxFormat(u"{}{}", prefix, fragment->GetCounter(key));
  } while (DoesBrowserLabelExist(fragment, label));
  return label;
}
