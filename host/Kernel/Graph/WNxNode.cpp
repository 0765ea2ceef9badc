/*
 * Keeps the edges, status and labels of graph nodes consistent with the fragment that holds them.
 * Each edge is stored at both ends, so adding, removing and cloning update two lists. A node is
 * behind when its fragment's m_behind has its identifier, which is why marking does nothing
 * without a fragment.
 */
#include "host/Kernel/Graph/WNxNode.h"

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"

ZOB_DEFINE(WNxNode);
ZOB_DEFINE(WNxState);

WNxNode::WNxNode(ZObRef<WNxFragment> fragment) {
  if (fragment) fragment->Admit(*this);
}

ZObRef<WNxDesignUnit> WNxNode::GetOwner() const { return m_fragment ? m_fragment->GetContainer() : nullptr; }

// Either end knows the edge; a hub has a long list at its end.
bool WNxNode::DependsImmediatelyOn(const WNxNode& other) const {
  return m_dependencies.size() <= other.m_dependents.size() ? m_dependencies.Contains(ZObRefBase(&other))
                                                            : other.m_dependents.Contains(ZObRefBase(this));
}

// A null or existing dependency succeeds without change. The cycle test precedes both insertions,
// so a refusal leaves the graph as it was. The node is not marked behind here.
HBxResult WNxNode::AddDependency(ZObRef<WNxNode> dependency) {
  if (!dependency || DependsImmediatelyOn(*dependency)) return {};
  if (WNxFragment::WouldCloseCycle(dependency, this)) return HBxError(kGraphCycle);
  m_dependencies.push_back(dependency);
  dependency->m_dependents.push_back(this);
  return {};
}

void WNxNode::RemoveDependency(ZObRef<WNxNode> dependency) {
  if (!m_dependencies.Remove(dependency) || !dependency) return;
  dependency->m_dependents.Remove(ZObRefBase(this));
  // Both lists are already updated when either end is told.
  OnUnlinked(*dependency);
  dependency->OnUnlinked(*this);
}

void WNxNode::MarkEdited() {
  MarkBehind();
  if (const auto component = ZObRef<WNxComponent>::DynamicCast(GetOwner())) component->RevDesignIntent();
}

void WNxNode::MarkBehind() {
  if (m_fragment && !IsBehind()) m_fragment->m_behind.Set(m_nodeId, this);
}

bool WNxNode::IsBehind() const { return m_fragment && m_fragment->m_behind.Contains(m_nodeId); }

bool WNxNode::IsKeptWhenUnused() const { return IsBrowserVisible() || FindAttribute<WNxNoDeleteAttribute>(); }

void WNxNode::SetSuppressed(bool suppressed) {
  // Compares the node's own flag only, and spares the design a new revision when nothing changes.
  if (suppressed == IsDirectlySuppressed()) return;
  Set(kSuppressed, suppressed);
  MarkEdited();
}

void WNxNode::SetBrowserLabel(std::u16string label) {
  WNxBrowserInfoAttribute& info = WNxBrowserInfoAttribute::Of(*this);
  const bool shown = info.IsShown();
  if (shown && m_fragment) {
    // The old label must be counted out before SetLabel replaces it. Labels that are not shown are
    // not counted.
    m_fragment->CountLabel(info.GetLabel(), -1);
    m_fragment->CountLabel(label, +1);
  }
  info.SetLabel(std::move(label));
  if (shown) WNxNodeEvent::Post(this, WNxNodeEvent::kRelabelled);
}

uint32_t WNxNode::GetChronoId() const {
  const auto index = m_fragment ? m_fragment->m_history.IndexOf(ZObRefBase(this)) : std::nullopt;
  // Index 0 becomes 1, which leaves 0 to mean absent.
  return index ? static_cast<uint32_t>(*index + 1) : 0;
}

void WNxNode::OnDelete() {
  if (m_fragment) m_fragment->Remove(this);
}

// The identifier is not copied, because PostClone enters the clone into its fragment as a node of
// its own.
void WNxNode::CloneFrom(const WNxNode& source, ZObCloneCommander& commander) {
  m_fragment = commander.CloneRef<WNxFragment>(source.m_fragment);
  m_status = source.m_status;
  m_diagnosis = source.m_diagnosis;
  for (const auto& dependency : source.m_dependencies) {
    if (const auto copy = commander.CloneRef(dependency)) m_dependencies.push_back(copy);
  }
  for (const auto& dependent : source.m_dependents) {
    if (const auto copy = commander.CloneOf(dependent)) m_dependents.push_back(copy);
  }
}

void WNxNode::PostClone(const ZObVMeta&, ZObCloneCommander&) {
  if (m_fragment) m_fragment->Admit(*this);
  SetComatose(false);
  // Neighbours that are not copies themselves have yet to learn of the edge.
  const ZObRef<WNxNode> self = this;
  for (const auto& dependency : m_dependencies) {
    // When both ends were cloned, each may already list the other; the test keeps the edge from
    // being entered twice.
    if (!dependency->m_dependents.Contains(self)) dependency->m_dependents.push_back(self);
  }
  for (const auto& dependent : m_dependents) {
    if (!dependent->m_dependencies.Contains(self)) dependent->m_dependencies.push_back(self);
  }
  // Comes after Admit, since the mark is filed under the clone's own identifier.
  MarkBehind();
}

ZObRef<WNxDirectedConstraint> WNxState::GetDefiningConstraint() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxDirectedConstraint>(this);
}
