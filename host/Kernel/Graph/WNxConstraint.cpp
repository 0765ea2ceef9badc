/*
 * Keeps the numbered slots of a constraint in step with the edges of the graph. The constraint
 * depends on its inputs, and its outputs depend on it. A setter adds the new edge first, which
 * fails if it would close a cycle, and only then fills the slot and drops the edge of a node that
 * has left its last slot. Input slots emptied from outside, by a node that was unlinked or not
 * copied, are remembered as lost, and CheckWiring reports them until they are set or erased.
 */
#include "host/Kernel/Graph/WNxConstraint.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"

ZOB_DEFINE(WNxConstraint);
ZOB_DEFINE(WNxDirectedConstraint);
ZOB_DEFINE(WNxSolver);
ZOB_DEFINE(WNxUndirectedConstraint);

namespace {

/// Puts `node` into a slot, and answers the node that thereby left the last of its slots, if any.
ZObRef<WNxNode> ExchangeSlot(ZObVector<ZObRef<WNxNode>>& slots, size_t slot, ZObRef<WNxNode> node) {
  while (slots.size() <= slot) slots.push_back(nullptr);
  const ZObRef<WNxNode> old = slots[slot];
  slots.Set(slot, node);
  // A node may fill several slots, and the caller drops its edge only once none of them holds it.
  // With slots {a, a}, replacing slot 0 answers null, and replacing slot 1 then answers a.
  return old && !slots.Contains(old) ? old : nullptr;
}

}  // namespace

WNxConstraint::WNxConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs)
    : WNxNode(fragment), m_inputs(inputs) {
  // Nothing depends on a new node, so its inputs cannot close a cycle.
  for (const auto& input : inputs) AddDependency(input).Ignore();
  MarkBehind();
}

HBxResult WNxConstraint::SetInput(size_t slot, ZObRef<WNxNode> input) {
  HBX_TRY(AddDependency(input));
  RemoveDependency(ExchangeSlot(m_inputs, slot, input));
  m_lostSlots.Remove(slot);
  MarkBehind();
  return {};
}

void WNxConstraint::EraseInput(size_t slot) {
  if (slot >= m_inputs.size()) return;
  // Emptying the slot first releases its edge and its lost mark. The later marks then follow their
  // slots: when slot 1 goes, a lost slot 3 becomes 2.
  SetInput(slot, nullptr).Ignore();
  m_inputs.EraseAt(slot);
  for (size_t i = 0; i < m_lostSlots.size(); ++i) {
    if (m_lostSlots[i] > slot) m_lostSlots.Set(i, m_lostSlots[i] - 1);
  }
}

bool WNxConstraint::ReplaceInput(ZObRef<WNxNode> old, ZObRef<WNxNode> input) {
  // The cycle is ruled out up front, so that no SetInput below can fail with only some of the
  // slots changed.
  if (!old || !m_inputs.Contains(old) || WNxFragment::WouldCloseCycle(input, this)) return false;
  for (size_t slot = 0; slot < m_inputs.size(); ++slot) {
    if (m_inputs[slot] == old) SetInput(slot, input).Ignore();
  }
  return true;
}

HBxResult WNxConstraint::CheckWiring() const { return m_lostSlots.empty() ? HBxResult() : HBxError(kNodeInputLost); }

void WNxConstraint::LoseInput(size_t slot) {
  m_inputs.Set(slot, nullptr);
  m_lostSlots.push_back(static_cast<uint32_t>(slot));
}

// The node may fill several slots. LoseInput empties each one found, which is what ends the
// search.
void WNxConstraint::OnUnlinked(const WNxNode& other) {
  while (const auto slot = m_inputs.IndexOf(ZObRefBase(&other))) LoseInput(*slot);
}

void WNxConstraint::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  WNxNode::PostClone(source, commander);
  const WNxNodes& originals = static_cast<const WNxConstraint&>(source).Inputs();
  for (size_t slot = 0; slot < m_inputs.size(); ++slot) {
    // Filled in the source but null here means that the input did not come along. A slot already
    // empty in the source is no new loss.
    if (originals[slot] && !m_inputs[slot]) LoseInput(slot);
  }
}

WNxDirectedConstraint::WNxDirectedConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs,
                                             const WNxNodes& outputs)
    : WNxConstraint(fragment, inputs) {
  // All outputs are tested before any edge is added, so a cyclic constraint gets none of them
  // rather than some.
  m_cyclic = std::ranges::any_of(outputs, [&](auto& output) { return WNxFragment::WouldCloseCycle(this, output); });
  if (m_cyclic) {
    SetSick();
    return;
  }
  m_outputs = outputs;
  for (const auto& output : outputs) {
    if (output) output->AddDependency(this).Ignore();
  }
}

HBxResult WNxDirectedConstraint::SetOutput(size_t slot, ZObRef<WNxNode> output) {
  if (output) HBX_TRY(output->AddDependency(this));
  if (const auto old = ExchangeSlot(m_outputs, slot, output)) {
    old->RemoveDependency(this);
    // The old output no longer has this constraint to define it, so it has to be computed anew.
    old->MarkBehind();
  }
  m_cyclic = false;
  MarkBehind();
  return {};
}

bool WNxDirectedConstraint::IsSinker() const {
  return std::ranges::none_of(m_outputs, [](const auto& output) { return output.IsLoaded(); });
}

HBxResult WNxDirectedConstraint::CheckWiring() const {
  return m_cyclic ? HBxError(kGraphCycle) : WNxConstraint::CheckWiring();
}

void WNxDirectedConstraint::OnUnlinked(const WNxNode& other) {
  WNxConstraint::OnUnlinked(other);
  while (const auto slot = m_outputs.IndexOf(ZObRefBase(&other))) m_outputs.Set(*slot, nullptr);
}

void WNxDirectedConstraint::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  WNxConstraint::PostClone(source, commander);
  // The copy must not write to the outputs of its source.
  for (size_t slot = 0; slot < m_outputs.size(); ++slot) {
    // An output stays only if it depends on this copy. The others are nulled in place, so that
    // slot numbers still hold.
    if (std::ranges::find(Dependents(), m_outputs[slot]) == Dependents().end()) m_outputs.Set(slot, nullptr);
  }
}

ZObRef<WNxSolver> WNxUndirectedConstraint::GetSolver() const {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxSolver>(this);
}
