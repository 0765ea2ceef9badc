#pragma once

#include "host/Kernel/Graph/WNxObject.h"
#include "host/Utility/HBxResult.h"
#include "host/Utility/HBxSequentialSet.h"

class WNxComputeContext;
class WNxDesignUnit;
class WNxFragment;

using WNxNodes = ZObRefVect<WNxNode>;
using WNxNodeSet = HBxSequentialSet<ZObRef<WNxNode>>;

/// A vertex of a document's dependency graph. Its constructor enters it into its fragment; `ZOb::Delete` takes it out
/// again and leaves its dependents behind, to be computed without it.
///
/// A clone joins the fragment that its source's is mapped to, under a new identifier. It keeps its dependencies, and
/// those of its dependents that were cloned or mapped.
class WNxNode : public WNxObject {
  ZOB_CLASS(WNxNode, WNxObject);

 public:
  static constexpr uint32_t kNoNodeId = 0;

  const ZObRef<WNxFragment>& GetFragment() const { return m_fragment; }
  /// The container of the fragment; null without either.
  ZObRef<WNxDesignUnit> GetOwner() const;
  /// Unique within the root fragment, and never used again. Later nodes have greater ones.
  uint32_t GetNodeId() const { return m_nodeId; }

  virtual bool IsConstraint() const { return false; }
  virtual bool IsUndirectedConstraint() const { return false; }

  /// The immediate neighbours, in the order in which the edges were made.
  const WNxNodes& Dependencies() const { return m_dependencies; }
  const WNxNodes& Dependents() const { return m_dependents; }
  /// Has this node computed after `dependency`, and whenever that is. Refuses to close a cycle.
  HBxResult AddDependency(ZObRef<WNxNode> dependency);
  void RemoveDependency(ZObRef<WNxNode> dependency);

  /// The user changed the node: it is behind, and the design has a new revision.
  void MarkEdited();
  /// The next compute of the fragment will take in the node and all that is downstream of it.
  void MarkBehind();
  bool IsBehind() const;

  /// Brings up to date what the node holds or defines. The fragment calls it once all that the node `Needs` is healthy
  /// and unsuppressed. An error makes the node sick, and must leave the last good values in place.
  virtual HBxResult Compute(WNxComputeContext& /*context*/) { return {}; }
  /// Whether this node falls sick, is suppressed and is deleted along with that dependency.
  virtual bool Needs(const WNxNode& /*dependency*/) const { return true; }
  /// False for a node that exists only for its dependents, and goes when the last of them does. A class whose objects
  /// the user sees outside the browser must answer true.
  virtual bool IsKeptWhenUnused() const;
  /// Why the node is sick; success when it is not.
  HBxResult GetDiagnosis() const { return IsSick() ? HBxResult(HBxResultCode{m_diagnosis}) : HBxResult(); }

  bool IsDirectlySuppressed() const { return Is(kSuppressed); }
  /// Something that the node needs was suppressed at the last compute.
  bool IsIndirectlySuppressed() const { return Is(kInputSuppressed); }
  bool IsUnsuppressed() const { return !Is(kSuppressed | kInputSuppressed); }
  void SetSuppressed(bool suppressed = true);
  void SetUnsuppressed() { SetSuppressed(false); }

  /// Left out of the active member of a family.
  bool IsExcluded() const { return Is(kExcluded); }
  void SetExcluded(bool excluded) { Set(kExcluded, excluded); }
  /// What the user chose.
  bool IsVisible() const { return !Is(kInvisible); }
  void SetVisible() { Set(kInvisible, false); }
  void SetInvisible() { Set(kInvisible, true); }
  /// Whether the node is to have graphics at all; a sketch that a feature consumed has none.
  bool IsSceneVisible() const { return !Is(kSceneInvisible); }
  void MakeSceneVisible() { Set(kSceneInvisible, false); }
  void MakeSceneInvisible() { Set(kSceneInvisible, true); }
  /// A shared node stays at the top of the browser although a feature consumes it.
  bool IsShared() const { return Is(kShared); }
  void MarkShared() { Set(kShared, true); }
  void MarkNotShared() { Set(kShared, false); }
  /// Copied from the interface sketch of a catalog template.
  bool IsClonedDeselInterfaceSketchNode() const { return Is(kClonedInterface); }
  void MarkClonedDeselInterfaceSketchNode(bool cloned) { Set(kClonedInterface, cloned); }

  void SetBrowserLabel(std::u16string label);
  /// The place in the browser's history, from 1; 0 for a node that is not there.
  uint32_t GetChronoId() const;

  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  WNxNode() = default;
  /// With a null fragment the node only holds its value.
  explicit WNxNode(ZObRef<WNxFragment> fragment);

  /// An error here makes the node sick without `Compute` being called.
  virtual HBxResult CheckWiring() const { return {}; }
  /// In place of `Compute`, or after it failed: the node is suppressed, comatose or sick.
  virtual void OnNotComputed() {}
  /// An edge to or from `other` has been removed.
  virtual void OnUnlinked(const WNxNode& /*other*/) {}
  void OnDelete() override;

 private:
  friend WNxFragment;
  friend class WNxComputeRun;

  enum Status : uint8_t {
    kSuppressed = 1,
    kInputSuppressed = 2,
    kExcluded = 4,
    kInvisible = 8,
    kSceneInvisible = 16,
    kShared = 32,
    kClonedInterface = 64,
    kInputComatose = 128,
  };

  bool Is(unsigned status) const { return (m_status & status) != 0; }
  void Set(Status status, bool on) { m_status = on ? m_status | status : m_status & ~status; }
  bool IsAsleep() const { return IsComatose() || Is(kInputComatose); }
  bool DependsImmediatelyOn(const WNxNode& other) const;
  void CloneFrom(const WNxNode& source, ZObCloneCommander& commander);

  ZObField<ZObRef<WNxFragment>> m_fragment;
  ZObField<uint32_t> m_nodeId;
  ZObField<uint8_t> m_status;
  ZObField<uint32_t> m_diagnosis;
  ZObVector<ZObRef<WNxNode>> m_dependencies;
  ZObVector<ZObRef<WNxNode>> m_dependents;
  ZOB_FIELDS(m_fragment, m_nodeId, m_status, m_diagnosis, m_dependencies, m_dependents);

  /// Scratch for sorting: the sort that last took the node in, and for how many dependencies it still waits.
  uint64_t m_sortStamp = 0;
  uint32_t m_waitingFor = 0;
};

class WNxDirectedConstraint;

/// A node that holds a value: a parameter, a piece of geometry, a body.
class WNxState : public WNxNode {
  ZOB_CLASS(WNxState, WNxNode);

 public:
  /// The oldest directed constraint that computes the state; null for a free one.
  ZObRef<WNxDirectedConstraint> GetDefiningConstraint() const;

  /// A solver does not move a fixed state.
  bool IsFixed() const { return m_fixed; }
  void SetFixed() { m_fixed = true; }
  void SetUnFixed() { m_fixed = false; }

  /// Whether the state has no value yet.
  virtual bool IsNull() const { return false; }

 protected:
  WNxState() = default;
  explicit WNxState(ZObRef<WNxFragment> fragment) : WNxNode(fragment) {}

 private:
  ZObField<bool> m_fixed;
  ZOB_FIELDS(m_fixed);
};
