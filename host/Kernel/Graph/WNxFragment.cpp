/*
 * Holds the nodes of a graph, gives them ids and answers questions about how they depend on each
 * other. Ids come from one counter in the root fragment, so that they are unique across it and its
 * sub-fragments. Remove undoes Admit: it announces the loss, cuts the edges on both sides and then
 * clears the node's entries. Searches along the edges run through Walk, two of which together tell
 * whether a new edge would close a cycle. WNxNodeLeaving objects form a stack through which an
 * early announcement replaces the one in Remove.
 */
#include "host/Kernel/Graph/WNxFragment.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Graph/WNxNodeLeaving.h"
#include "host/Utility/HBxString.h"

ZOB_DEFINE(WNxFragment);

namespace {

const WNxNodeLeaving* innermostLeaving = nullptr;

}  // namespace

// Each object links to the one around it, so they must end in the reverse order of their making.
// Without a node in a fragment nothing is announced or linked, and the destructor leaves the stack
// alone.
WNxNodeLeaving::WNxNodeLeaving(const ZObRef<WNxNode>& node) : m_outer(innermostLeaving) {
  if (!node || !node->GetFragment()) return;
  WNxNodeEvent::Post(node, WNxNodeEvent::kErased);
  m_node = node.Get();
  innermostLeaving = this;
}

WNxNodeLeaving::~WNxNodeLeaving() {
  if (m_node) innermostLeaving = m_outer;
}

bool WNxNodeLeaving::IsTold(const WNxNode& node) {
  for (const WNxNodeLeaving* leaving = innermostLeaving; leaving; leaving = leaving->m_outer) {
    if (leaving->m_node == &node) return true;
  }
  return false;
}

WNxFragment::WNxFragment(ZObRef<WNxDesignUnit> container) : m_container(container) {}

WNxFragment::WNxFragment(ZObRef<WNxFragment> parent, ZObRef<WNxNode> progenitor)
    : m_container(parent->GetContainer()), m_parent(parent), m_progenitor(progenitor) {
  parent->m_subFragments.push_back(this);
}

// A sub-fragment takes itself off its parent's list in this same method, which is what ends the
// loop. The nodes are then deleted from a copied list, the highest id first.
void WNxFragment::OnDelete() {
  while (!m_subFragments.empty()) ZOb::Delete(m_subFragments.back());
  const WNxNodes nodes = GetNodes();
  std::for_each(nodes.rbegin(), nodes.rend(), ZOb::Delete);
  if (m_parent) m_parent->m_subFragments.Remove(ZObRefBase(this));
}

void WNxFragment::PostRestore() {
  WNxObject::PostRestore();
  CountAllLabels();
}

void WNxFragment::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  WNxObject::PostClone(source, commander);
  CountAllLabels();
}

void WNxFragment::Admit(WNxNode& node) {
  // If the root last gave out 41, the new node gets 42, even in a sub-fragment. Removing a node
  // does not lower the counter.
  auto& lastNodeId = GetRootFragment()->m_lastNodeId;
  lastNodeId = lastNodeId + 1;
  node.m_fragment = this;
  node.m_nodeId = lastNodeId;
  m_nodes.Set(lastNodeId, &node);
}

void WNxFragment::Remove(ZObRef<WNxNode> node) {
  if (!node || node->m_fragment.Get() != this) return;
  if (!WNxNodeLeaving::IsTold(*node)) WNxNodeEvent::Post(node, WNxNodeEvent::kErased);
  WNxBrowserUtil::MakeBrowserInvisible(node);
  // Walks a copy, because RemoveDependency changes the node's list of dependents.
  for (const auto& dependent : WNxNodes(node->Dependents())) {
    if (!dependent) continue;
    dependent->RemoveDependency(node);
    dependent->MarkBehind();
  }
  while (!node->m_dependencies.empty()) node->RemoveDependency(node->m_dependencies.back());
  m_behind.Erase(node->m_nodeId);
  m_nodes.Erase(node->m_nodeId);
  node->m_fragment = nullptr;
}

HBxResult WNxFragment::ResetNodeId(ZObRef<WNxNode> node, uint32_t nodeId) {
  if (GetNode(nodeId) == node) return {};
  WNxFragment& root = *GetRootFragment();
  if (nodeId == WNxNode::kNoNodeId || root.GetNode(nodeId, true)) return HBxError(kNodeIdTaken, nodeId);
  WNxFragment& home = *node->m_fragment;
  // Both maps are keyed by id, so a node that is behind must move in this one too, or Remove would
  // later miss its entry.
  if (home.m_behind.Erase(node->m_nodeId)) home.m_behind.Set(nodeId, node);
  home.m_nodes.Erase(node->m_nodeId);
  home.m_nodes.Set(nodeId, node);
  node->m_nodeId = nodeId;
  // After a reset to 100 the next new node gets 101. Otherwise the counter could reach 100 and
  // give it out twice.
  root.m_lastNodeId = std::max(*root.m_lastNodeId, nodeId);
  return {};
}

ZObRef<WNxNode> WNxFragment::GetNode(uint32_t nodeId, bool inSubFragments) const {
  if (const auto node = m_nodes.ValueOf(nodeId); node || !inSubFragments) return node;
  for (const auto& fragment : m_subFragments) {
    if (const auto node = fragment->GetNode(nodeId, true)) return node;
  }
  return nullptr;
}

WNxNodes WNxFragment::GetNodes() const {
  WNxNodes nodes;
  for (const auto& [id, node] : m_nodes) {
    if (node) nodes.push_back(node);
  }
  return nodes;
}

WNxNodes WNxFragment::SearchForNodes(const std::function<bool(const WNxNode&)>& test) const {
  WNxNodes found = GetNodes();
  std::erase_if(found, [&](const auto& node) { return !test(*node); });
  for (const auto& fragment : m_subFragments) {
    std::ranges::copy(fragment->SearchForNodes(test), std::back_inserter(found));
  }
  return found;
}

void WNxFragment::MarkLastNode() { m_mark = GetRootFragment()->m_lastNodeId; }

WNxNodeSet WNxFragment::GetNodesAddedAfterLastMark() const {
  WNxNodeSet added;
  // Strictly above the mark: with a mark of 42 and nodes 40, 43 and 45, the answer is 43 and 45.
  // Nodes of sub-fragments are not included.
  for (auto entry = m_nodes.Get().upper_bound(m_mark); entry != m_nodes.end(); ++entry) added.Insert(entry->second);
  return added;
}

uint32_t WNxFragment::GetCounter(const HBxGUID& key) {
  const uint32_t next = m_counters.ValueOf(key) + 1;
  m_counters.Set(key, next);
  return next;
}

void WNxFragment::CountLabel(std::u16string_view label, int change) {
  std::u16string key = HBxString::ToLower(label);
  const uint32_t count = m_labelCounts.ValueOf(key);
  if (change > 0) {
    m_labelCounts.Set(std::move(key), count + 1);
  } else if (count > 1) {
    m_labelCounts.Set(std::move(key), count - 1);
  } else {
    // HasLabel only asks whether the key exists, so a count must not stay behind at zero. "Hole"
    // and "hole" share one key with a count of 2; the label is free again once both are gone.
    m_labelCounts.Erase(key);
  }
}

bool WNxFragment::HasLabel(std::u16string_view label) const {
  return m_labelCounts.Contains(HBxString::ToLower(label));
}

void WNxFragment::CountAllLabels() {
  // The counts follow from the labels in the history, so they are rebuilt from nothing rather than
  // adjusted.
  m_labelCounts.clear();
  for (const auto& node : m_history) CountLabel(node->GetBrowserLabel(), +1);
}

/// Meets the nodes above or below one, breadth first.
class WNxFragment::Walk {
 public:
  Walk(ZObRef<WNxNode> start, Direction direction, const WNxEdgeFilter& filter)
      : m_direction(direction), m_filter(filter) {
    if (start) Expand(*start);
  }

  /// Null at the end.
  ZObRef<WNxNode> Next() {
    if (m_next == m_met.size()) return nullptr;
    // Holds its own reference, since Expand can add to m_met while the node is in use.
    const ZObRef<WNxNode> node = m_met[m_next++];
    Expand(*node);
    return node;
  }
  /// Before the first step: the immediate neighbours.
  WNxNodeSet Met() && { return std::move(m_met); }
  WNxNodeSet All() && {
    while (Next()) continue;
    return std::move(m_met);
  }

 private:
  void Expand(const WNxNode& node) {
    const bool up = m_direction == Direction::kUp;
    for (const auto& other : up ? node.Dependencies() : node.Dependents()) {
      // The filter takes the dependency first and the dependent second in both directions, so one
      // filter serves either way. An empty filter lets every edge through.
      if (other && (!m_filter || (up ? m_filter(*other, node) : m_filter(node, *other)))) m_met.Insert(other);
    }
  }

  Direction m_direction;
  WNxEdgeFilter m_filter;
  // Both the result and the queue: entries before m_next have been expanded, the rest are waiting.
  // Being a set, it takes a node that two paths reach only once.
  WNxNodeSet m_met;
  size_t m_next = 0;
};

WNxNodeSet WNxFragment::GetImmediateDependencies(ZObRef<WNxNode> node, const WNxEdgeFilter& filter) {
  return Walk(node, Direction::kUp, filter).Met();
}

WNxNodeSet WNxFragment::GetImmediateDependents(ZObRef<WNxNode> node, const WNxEdgeFilter& filter) {
  return Walk(node, Direction::kDown, filter).Met();
}

WNxNodeSet WNxFragment::GetAllDependencies(ZObRef<WNxNode> node, const WNxEdgeFilter& filter) {
  return Walk(node, Direction::kUp, filter).All();
}

WNxNodeSet WNxFragment::GetAllDependents(ZObRef<WNxNode> node, const WNxEdgeFilter& filter) {
  return Walk(node, Direction::kDown, filter).All();
}

bool WNxFragment::IsNodePredecessor(ZObRef<WNxNode> node, ZObRef<WNxNode> predecessor, const WNxEdgeFilter& filter) {
  if (!node || !predecessor || node->Dependencies().empty() || predecessor->Dependents().empty()) return false;
  // Walking from both ends in turn costs what the shorter walk does, so a long chain grows in linear time either way.
  Walk up(node, Direction::kUp, filter);
  Walk down(predecessor, Direction::kDown, filter);
  for (;;) {
    const auto above = up.Next();
    const auto below = down.Next();
    if (above == predecessor || below == node) return true;
    // A walk that has ended has met everything on its side, so the answer is no. In a chain where
    // c depends on b and b on a, asking whether a precedes c meets b from both ends first, and
    // then a from below.
    if (!above || !below) return false;
  }
}

bool WNxFragment::WouldCloseCycle(ZObRef<WNxNode> dependency, ZObRef<WNxNode> dependent) {
  // The new edge closes a cycle if the dependent already stands above the dependency, hence the
  // order of the arguments. Equal nodes need their own test, as a walk does not start by meeting
  // its own start. A null dependency adds no edge.
  return dependency && (dependency == dependent || IsNodePredecessor(dependency, dependent));
}

ZObRef<WNxNode> WNxFragment::FindNearest(ZObRef<WNxNode> node, Direction direction, const ZObMetaType& kind,
                                         const WNxEdgeFilter& filter) {
  Walk walk(node, direction, filter);
  // Breadth first, so the first match is the one fewest edges away. The starting node itself is
  // not considered.
  while (const auto other = walk.Next()) {
    if (kind.IsMetaBaseOf(other->GetMeta())) return other;
  }
  return nullptr;
}
