#pragma once

#include "host/Kernel/Graph/WNxNode.h"

/// A node that relates others. Its inputs stand in numbered slots, so a subclass needs no fields for them:
///
///     WNxMidPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> a, ZObRef<WNxPoint3> b, ZObRef<WNxPoint3> middle)
///         : WNxDirectedConstraint(fragment, {a, b}, {middle}) {}
///     HBxResult Compute(WNxComputeContext&) override {
///       Output<WNxPoint3>()->SetPoint(MidPoint(Input<WNxPoint3>(0)->GetPoint(), Input<WNxPoint3>(1)->GetPoint()));
///       return {};
///     }
///
/// A slot may be null from the start, for an optional input. One that loses its node makes the constraint sick until it
/// is set again. A new constraint is behind.
class WNxConstraint : public WNxNode {
  ZOB_CLASS(WNxConstraint, WNxNode);

 public:
  bool IsConstraint() const final { return true; }

  const WNxNodes& Inputs() const { return m_inputs; }
  /// Null for a slot that is empty or beyond the last.
  template <class T>
  ZObRef<T> Input(size_t slot) const {
    return slot < m_inputs.size() ? ZObRef<T>::DynamicCast(m_inputs[slot]) : nullptr;
  }
  /// Adds slots as needed. Refuses to close a cycle.
  HBxResult SetInput(size_t slot, ZObRef<WNxNode> input);
  HBxResult AddInput(ZObRef<WNxNode> input) { return SetInput(m_inputs.size(), input); }
  /// Removes the slot; the later ones move up.
  void EraseInput(size_t slot);
  /// False when `old` is no input, or `input` would close a cycle.
  bool ReplaceInput(ZObRef<WNxNode> old, ZObRef<WNxNode> input);

  /// The release whose rules the constraint is computed by.
  int32_t GetBirthday() const { return m_birthday; }
  void SetBirthday(int32_t birthday) { m_birthday = birthday; }

  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  WNxConstraint() = default;
  WNxConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs);

  HBxResult CheckWiring() const override;
  void OnUnlinked(const WNxNode& other) override;

 private:
  void LoseInput(size_t slot);

  ZObVector<ZObRef<WNxNode>> m_inputs;
  ZObVector<uint32_t> m_lostSlots;
  ZObField<int32_t> m_birthday;
  ZOB_FIELDS(m_inputs, m_lostSlots, m_birthday);
};

/// A constraint that computes its outputs from its inputs.
///
/// To redefine a state, make the new constraint and then hand the old one to `WNxFeatureUtil::DisconnectNodes`. A
/// constraint whose outputs would close a cycle is left without them, and is sick: ask `CheckWiring`.
class WNxDirectedConstraint : public WNxConstraint {
  ZOB_CLASS(WNxDirectedConstraint, WNxConstraint);

 public:
  const WNxNodes& Outputs() const { return m_outputs; }
  template <class T>
  ZObRef<T> Output(size_t slot = 0) const {
    return slot < m_outputs.size() ? ZObRef<T>::DynamicCast(m_outputs[slot]) : nullptr;
  }
  /// Adds slots as needed. Refuses to close a cycle.
  HBxResult SetOutput(size_t slot, ZObRef<WNxNode> output);
  /// Whether it defines nothing.
  bool IsSinker() const;

  HBxResult CheckWiring() const override;
  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  WNxDirectedConstraint() = default;
  WNxDirectedConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs, const WNxNodes& outputs);

  void OnUnlinked(const WNxNode& other) override;

 private:
  ZObVector<ZObRef<WNxNode>> m_outputs;
  ZObField<bool> m_cyclic;
  ZOB_FIELDS(m_outputs, m_cyclic);
};

/// A node that satisfies a system of undirected constraints when it is computed.
class WNxSolver : public WNxNode {
  ZOB_CLASS(WNxSolver, WNxNode);

 public:
  /// The system has changed.
  virtual void Refresh() { MarkBehind(); }

 protected:
  WNxSolver() = default;
  explicit WNxSolver(ZObRef<WNxFragment> fragment) : WNxNode(fragment) {}
};

/// A constraint that says what must hold among its inputs, and leaves it to a solver to make it so.
class WNxUndirectedConstraint : public WNxConstraint {
  ZOB_CLASS(WNxUndirectedConstraint, WNxConstraint);

 public:
  bool IsUndirectedConstraint() const final { return true; }
  /// The solver that depends on this constraint, or null.
  ZObRef<WNxSolver> GetSolver() const;

 protected:
  WNxUndirectedConstraint() = default;
  WNxUndirectedConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs) : WNxConstraint(fragment, inputs) {}
};
