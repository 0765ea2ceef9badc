#pragma once

#include <functional>

#include "host/Database/ZObMap.h"
#include "host/Database/ZObOfKind.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Utility/HBxGUID.h"

class WNxScalar;
class WNxStopNode;
class WNxVariable;

/// Says whether a query may follow an edge. An empty filter follows all.
using WNxEdgeFilter = std::function<bool(const WNxNode& dependency, const WNxNode& dependent)>;

/// A set of nodes that are computed together: the graph of a design unit, or a sub-fragment within it. Edges may cross
/// between the fragments of one root, and queries follow them.
class WNxFragment : public WNxObject {
  ZOB_CLASS(WNxFragment, WNxObject);

 public:
  enum class State { kUpToDate, kBehind };

  /// A root fragment. The container may be null.
  explicit WNxFragment(ZObRef<WNxDesignUnit> container);
  /// A sub-fragment, optionally holding the inner workings of one node of its parent.
  WNxFragment(ZObRef<WNxFragment> parent, ZObRef<WNxNode> progenitor);

  const ZObRef<WNxDesignUnit>& GetContainer() const { return m_container; }
  const ZObRef<WNxFragment>& GetParentFragment() const { return m_parent; }
  ZObRef<WNxFragment> GetRootFragment() const { return m_parent ? m_parent->GetRootFragment() : this; }
  const ZObRef<WNxNode>& GetProgenitorNode() const { return m_progenitor; }

  /// Makes a `T` from this fragment and `args`, in the fragment's segment.
  template <class T, class... Args>
  ZObRef<T> New(Args&&... args) {
    return ZObNew<T>(Segment(), this, std::forward<Args>(args)...);
  }
  /// Cuts all edges of a node and takes it out, without deleting it. Its dependents are then behind.
  void Remove(ZObRef<WNxNode> node);
  HBxResult ResetNodeId(ZObRef<WNxNode> node, uint32_t nodeId);

  ZObRef<WNxNode> GetNode(uint32_t nodeId, bool inSubFragments = false) const;
  /// In the order of their identifiers.
  WNxNodes GetNodes() const;
  template <class T>
  ZObRefVect<T> GetNodes() const {
    return ZObOfKind<T>(GetNodes());
  }
  /// Looks in the sub-fragments too.
  WNxNodes SearchForNodes(const std::function<bool(const WNxNode&)>& test) const;

  void MarkLastNode();
  WNxNodeSet GetNodesAddedAfterLastMark() const;
  /// Counts from 1, for each key apart: the number for the next label of a kind.
  uint32_t GetCounter(const HBxGUID& key);

  // The names of parameters, which are case-sensitive and shared by all fragments of one root. Each of these takes
  // constant time.

  ZObRef<WNxScalar> FindVariable(std::u16string_view name) const;
  /// Whether a new parameter could have the name: it is well formed, no reserved word, and free.
  bool IsDimensionNameValid(std::u16string_view name) const;
  /// The next generated name, such as "d7". It stays the next until a parameter takes it.
  std::u16string GetDimensionName() const;
  static bool IsGeneratedName(std::u16string_view name);
  std::u16string UniqueVariableName(std::u16string_view name) const;

  /// A document variable has a role, by which it is found whatever it is named. The null role is none.
  void SetDocumentVariable(const HBxGUID& role, ZObRef<WNxNode> variable);
  ZObRef<WNxScalar> FindDocumentVariable(const HBxGUID& role) const;
  HBxGUID FindDocumentVariableGUID(ZObRef<WNxNode> variable) const;

  // Queries. A predecessor is a dependency, a successor a dependent. Immediate ones come in the order of the edges,
  // transitive ones nearest first. A node without a target has none.

  static WNxNodeSet GetImmediateDependencies(ZObRef<WNxNode> node, const WNxEdgeFilter& filter = {});
  static WNxNodeSet GetImmediateDependents(ZObRef<WNxNode> node, const WNxEdgeFilter& filter = {});
  static WNxNodeSet GetAllDependencies(ZObRef<WNxNode> node, const WNxEdgeFilter& filter = {});
  static WNxNodeSet GetAllDependents(ZObRef<WNxNode> node, const WNxEdgeFilter& filter = {});
  /// Whether `node` depends on `predecessor`, however indirectly.
  static bool IsNodePredecessor(ZObRef<WNxNode> node, ZObRef<WNxNode> predecessor, const WNxEdgeFilter& filter = {});
  static bool WouldCloseCycle(ZObRef<WNxNode> dependency, ZObRef<WNxNode> dependent);

  /// These accept a `T` or a class derived from it.
  template <class T>
  static ZObRefVect<T> GetImmediateKindOfPredecessors(ZObRef<WNxNode> node) {
    return node ? ZObOfKind<T>(node->Dependencies()) : ZObRefVect<T>();
  }
  template <class T>
  static ZObRefVect<T> GetImmediateKindOfSuccessors(ZObRef<WNxNode> node) {
    return node ? ZObOfKind<T>(node->Dependents()) : ZObRefVect<T>();
  }
  template <class T>
  static ZObRef<T> GetImmediateKindOfPredecessor(ZObRef<WNxNode> node) {
    return First(GetImmediateKindOfPredecessors<T>(node));
  }
  template <class T>
  static ZObRef<T> GetImmediateKindOfSuccessor(ZObRef<WNxNode> node) {
    return First(GetImmediateKindOfSuccessors<T>(node));
  }
  /// The nearest `T`, at any distance.
  template <class T>
  static ZObRef<T> GetFirstTypePredecessor(ZObRef<WNxNode> node, const WNxEdgeFilter& filter = {}) {
    return ZObRef<T>::DynamicCast(FindNearest(node, Direction::kUp, T::_GetMeta(), filter));
  }
  template <class T>
  static ZObRef<T> GetFirstTypeSuccessor(ZObRef<WNxNode> node, const WNxEdgeFilter& filter = {}) {
    return ZObRef<T>::DynamicCast(FindNearest(node, Direction::kDown, T::_GetMeta(), filter));
  }
  template <class T>
  static bool IsTypeSuccessor(ZObRef<WNxNode> node) {
    return GetFirstTypeSuccessor<T>(node).IsLoaded();
  }

  /// These accept exactly a `T`.
  template <class T>
  static ZObRefVect<T> GetImmediateTypePredecessors(ZObRef<WNxNode> node) {
    return Exactly(GetImmediateKindOfPredecessors<T>(node));
  }
  template <class T>
  static ZObRefVect<T> GetImmediateTypeSuccessors(ZObRef<WNxNode> node) {
    return Exactly(GetImmediateKindOfSuccessors<T>(node));
  }
  template <class T>
  static ZObRef<T> GetImmediateTypePredecessor(ZObRef<WNxNode> node) {
    return First(GetImmediateTypePredecessors<T>(node));
  }
  template <class T>
  static ZObRef<T> GetImmediateTypeSuccessor(ZObRef<WNxNode> node) {
    return First(GetImmediateTypeSuccessors<T>(node));
  }

  // Computing. When nodes fail, the result is the warning `kNodesTurnedSick`; but see `HBxHospitalDontAdmitPatients`.
  // Once all are done, each node of the browser among them and each state but a parameter gets
  // `WNxNodeEvent::kEdited`. A parameter tells its own observers of a new value.

  /// Takes in the sub-fragments.
  State GetFragmentState() const;
  /// Computes what is behind here and in the sub-fragments, and all that is downstream of it there.
  HBxResult ComputeMinimum(WNxComputeContext& context);
  /// The same, for just the nodes that `takes` accepts; the others are left behind.
  HBxResult ComputeOnly(bool (*takes)(const WNxNode&), WNxComputeContext& context);
  /// These compute just the nodes given, and leave their other dependents behind.
  static HBxResult ComputeSetWithSort(const WNxNodeSet& nodes, WNxComputeContext& context);
  static HBxResult ComputeSetNoSort(const WNxNodeSet& nodes, WNxComputeContext& context);
  /// Each after all that it depends on, however indirectly; otherwise older nodes first.
  static WNxNodes SortNodesComputeOrder(const WNxNodeSet& nodes);

 protected:
  WNxFragment() = default;
  void OnDelete() override;
  void PostRestore() override;
  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 private:
  friend WNxNode;
  friend WNxVariable;
  friend class WNxBrowserUtil;
  friend class WNxComputeRun;

  enum class Direction { kUp, kDown };
  class Walk;

  template <class T>
  static ZObRefVect<T> Exactly(ZObRefVect<T> nodes) {
    std::erase_if(nodes, [](const ZObRef<T>& node) { return !node.template IsExactly<T>(); });
    return nodes;
  }
  template <class T>
  static ZObRef<T> First(const ZObRefVect<T>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
  }
  static ZObRef<WNxNode> FindNearest(ZObRef<WNxNode> node, Direction direction, const ZObMetaType& kind,
                                     const WNxEdgeFilter& filter);

  void Admit(WNxNode& node);
  void EnterVariable(WNxVariable& variable);
  std::u16string NextNameOf(const std::u16string& stem, uint32_t first) const;
  bool Encloses(const WNxFragment* other) const;
  void CollectBehind(std::vector<WNxNode*>& nodes) const;
  /// A node with this label joins the history (+1) or leaves it (-1).
  void CountLabel(std::u16string_view label, int change);
  bool HasLabel(std::u16string_view label) const;
  void CountAllLabels();

  ZObField<ZObRef<WNxDesignUnit>> m_container;
  ZObField<ZObRef<WNxFragment>> m_parent;
  ZObField<ZObRef<WNxNode>> m_progenitor;
  ZObVector<ZObRef<WNxFragment>> m_subFragments;
  /// Counted in the root only.
  ZObField<uint32_t> m_lastNodeId;
  ZObMap<uint32_t, ZObRef<WNxNode>> m_nodes;
  ZObMap<uint32_t, ZObRef<WNxNode>> m_behind;
  /// The nodes of the browser, in its order, whatever they are nested under.
  ZObVector<ZObRef<WNxNode>> m_history;
  ZObField<ZObRef<WNxStopNode>> m_stopNode;
  ZObMap<HBxGUID, uint32_t> m_counters;
  /// In the root only. The suffixes are those after the greatest that a name of each stem has ever had.
  ZObHashMap<std::u16string, ZObRef<WNxNode>> m_variables;
  ZObHashMap<std::u16string, uint32_t> m_nextSuffixes;
  ZObMap<HBxGUID, ZObRef<WNxNode>> m_documentVariables;
  /// The labels of the nodes in the history, in lower case, with how many nodes have each. Every change of the history
  /// or of a label in it counts here in the same transaction, so undo and redo keep it in step. Not saved: opening a
  /// file counts it again.
  ZObHashMap<std::u16string, uint32_t> m_labelCounts;
  ZOB_FIELDS(m_container, m_parent, m_progenitor, m_subFragments, m_lastNodeId, m_nodes, m_behind, m_history,
             m_stopNode, m_counters, m_variables, m_nextSuffixes, m_documentVariables);

  uint32_t m_mark = 0;
};
