/*
 * Computes nodes in dependency order and records which of them fail. ComputeMinimum and
 * ComputeOnly gather what is behind, SortDownstream widens that to the nodes downstream and orders
 * them, and Run visits them one by one; the set functions compute just the nodes they are given. A
 * visit evaluates the node, clears its entry in m_behind and sets it healthy or sick, so
 * dependents later in the list see the outcome. Sorting keeps its scratch data in the nodes
 * themselves, so two sorts must not overlap.
 */
#include <queue>

#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace {
// A count rather than a flag: with two nested objects, the refusal lasts until the outer one is
// gone too.
int hospitalRefusals = 0;
}

HBxHospitalDontAdmitPatients::HBxHospitalDontAdmitPatients() { ++hospitalRefusals; }
HBxHospitalDontAdmitPatients::~HBxHospitalDontAdmitPatients() { --hospitalRefusals; }
bool HBxHospitalDontAdmitPatients::IsInForce() { return hospitalRefusals > 0; }

// The context owns its attributes, so a pointer to one must not outlive it.
WNxComputeContext::~WNxComputeContext() { std::ranges::for_each(m_attributes, ZOb::Delete); }

/// One pass over a list of nodes, and the sorting of such lists.
class WNxComputeRun {
 public:
  using Scope = std::function<bool(const WNxNode&)>;

  explicit WNxComputeRun(WNxComputeContext& context) : m_context(context) {}

  /// `nodes` and all downstream of them, in compute order. With a scope, what lies outside it is marked behind instead.
  static WNxNodes SortDownstream(std::vector<WNxNode*> nodes, const Scope& scope);

  HBxResult Run(const WNxNodes& nodes);

 private:
  static void AddDownstream(std::vector<WNxNode*>& nodes, const Scope& scope, uint64_t stamp);

  static bool IsToldOf(const WNxNode& node);
  void Visit(WNxNode& node);
  HBxResult Evaluate(WNxNode& node);

  WNxComputeContext& m_context;
  // Keeps the first failure and ignores later ones, so one object serves a single Run.
  HBxResult m_firstFailure;
};

void WNxComputeRun::AddDownstream(std::vector<WNxNode*>& nodes, const Scope& scope, uint64_t stamp) {
  const auto take = [stamp](WNxNode& node) {
    node.m_sortStamp = stamp;
    node.m_waitingFor = 0;
  };
  // All the given nodes are stamped before an edge is followed, so one that lies downstream of
  // another is counted but not added twice. The scope is not applied to them.
  for (WNxNode* const node : nodes) take(*node);
  // The list grows while it is read, and push_back may move its storage, hence the index.
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (const auto& ref : nodes[i]->Dependents()) {
      WNxNode* const dependent = ref.Get();
      if (!dependent) continue;
      if (dependent->m_sortStamp != stamp) {
        if (scope && !scope(*dependent)) {
          dependent->MarkBehind();
          continue;
        }
        take(*dependent);
        nodes.push_back(dependent);
      }
      // Counts only edges that start in the list. If A leads to B and C, and both lead to D, then
      // D waits for 2.
      ++dependent->m_waitingFor;
    }
  }
}

WNxNodes WNxComputeRun::SortDownstream(std::vector<WNxNode*> nodes, const Scope& scope) {
  static uint64_t lastStamp = 0;
  // Nodes start with stamp 0 and the first sort takes 1, so a fresh stamp outdates all earlier
  // marks without a pass to clear them.
  const uint64_t stamp = ++lastStamp;
  AddDownstream(nodes, scope, stamp);

  // The queue puts its greatest element on top, so the reversed comparison yields the lowest
  // identifier: of 7 and 3, both ready, 3 comes first.
  const auto younger = [](const WNxNode* a, const WNxNode* b) { return a->GetNodeId() > b->GetNodeId(); };
  std::priority_queue<WNxNode*, std::vector<WNxNode*>, decltype(younger)> ready;
  for (WNxNode* const node : nodes) {
    if (node->m_waitingFor == 0) ready.push(node);
  }
  WNxNodes order;
  order.reserve(nodes.size());
  while (!ready.empty()) {
    const WNxNode* const node = ready.top();
    ready.pop();
    order.emplace_back(node);
    for (const auto& ref : node->Dependents()) {
      WNxNode* const dependent = ref.Get();
      // Must follow the same edges that AddDownstream counted; a count that never reached 0 would
      // leave the node out of the order.
      if (dependent && dependent->m_sortStamp == stamp && --dependent->m_waitingFor == 0) ready.push(dependent);
    }
  }
  return order;
}

HBxResult WNxComputeRun::Evaluate(WNxNode& node) {
  bool inputSuppressed = false;
  bool inputComatose = false;
  bool inputSick = false;
  for (const auto& ref : node.Dependencies()) {
    const WNxNode* const dependency = ref.Get();
    if (!dependency || !node.Needs(*dependency)) continue;
    inputSuppressed |= !dependency->IsUnsuppressed();
    inputComatose |= dependency->IsAsleep();
    inputSick |= dependency->IsSick();
  }
  // Written on each evaluation, before the early return, so that suppression and sleep pass down a
  // chain and lift again once the inputs recover.
  node.Set(WNxNode::kInputSuppressed, inputSuppressed);
  node.Set(WNxNode::kInputComatose, inputComatose);
  // Tested before sickness: a suppressed node with a sick input counts as a success, and Visit
  // sets it healthy.
  if (!node.IsUnsuppressed() || node.IsAsleep()) {
    node.OnNotComputed();
    return {};
  }
  if (inputSick) return HBxResult(kNodeInputSick);
  HBX_TRY(node.CheckWiring());
  return HBxCatch([&] { return node.Compute(m_context); });
}

void WNxComputeRun::Visit(WNxNode& node) {
  const HBxResult result = Evaluate(node);
  // Cleared after a failure too, so a sick node is not tried again until it is marked behind or
  // something upstream is computed.
  if (node.m_fragment) node.m_fragment->m_behind.Erase(node.m_nodeId);
  node.m_diagnosis = result.Failed() ? result.Code().value : 0;
  if (!result.Failed()) return node.SetHealthy();

  node.SetSick();
  node.OnNotComputed();
  // Only nodes that failed by themselves are listed, not those that merely inherit a failure.
  if (result != kNodeInputSick) m_context.m_failed.emplace_back(&node);
  if (m_firstFailure.IsOk()) m_firstFailure = result;
}

HBxResult WNxComputeRun::Run(const WNxNodes& nodes) {
  HBxResult result;
  {
    HBxResultMessageParent messages;
    for (const auto& node : nodes) {
      // Computing one node may delete another.
      if (node) Visit(*node);
    }
    if (m_firstFailure.Failed()) {
      result =
          HBxHospitalDontAdmitPatients::IsInForce() ? m_firstFailure : messages.Adopt(HBxWarning(kNodesTurnedSick));
    }
  }
  // Posted once every node has been visited, so observers do not meet a half-computed list.
  for (const auto& node : nodes) {
    if (node && IsToldOf(*node)) WNxNodeEvent::Post(node, WNxNodeEvent::kEdited);
  }
  return result;
}

// Constraints are of no interest to the design unit's observers, and parameters tell their own of a new value: a
// recompute of a chain of equations would otherwise tell the scene and the browser of every link.
bool WNxComputeRun::IsToldOf(const WNxNode& node) {
  return node.IsBrowserVisible() || !(node.IsConstraint() || node.IsKindOf<WNxVariable>());
}

// Climbs the parents of `other`. A fragment encloses itself, and null is enclosed by none.
bool WNxFragment::Encloses(const WNxFragment* other) const {
  while (other && other != this) other = other->m_parent.Get();
  return other != nullptr;
}

void WNxFragment::CollectBehind(std::vector<WNxNode*>& nodes) const {
  for (const auto& [id, node] : m_behind) {
    if (node) nodes.push_back(node.Get());
  }
  for (const auto& fragment : m_subFragments) fragment->CollectBehind(nodes);
}

WNxFragment::State WNxFragment::GetFragmentState() const {
  const auto isBehind = [](const auto& fragment) { return fragment->GetFragmentState() == State::kBehind; };
  return !m_behind.empty() || std::ranges::any_of(m_subFragments, isBehind) ? State::kBehind : State::kUpToDate;
}

HBxResult WNxFragment::ComputeMinimum(WNxComputeContext& context) {
  return ComputeOnly([](const WNxNode&) { return true; }, context);
}

HBxResult WNxFragment::ComputeOnly(bool (*takes)(const WNxNode&), WNxComputeContext& context) {
  std::vector<WNxNode*> behind;
  CollectBehind(behind);
  // Nodes dropped here keep their entries in m_behind for a later compute.
  std::erase_if(behind, [&](const WNxNode* node) { return !takes(*node); });
  const auto scope = [&](const WNxNode& node) { return takes(node) && Encloses(node.GetFragment().Get()); };
  return WNxComputeRun(context).Run(WNxComputeRun::SortDownstream(std::move(behind), scope));
}

WNxNodes WNxFragment::SortNodesComputeOrder(const WNxNodeSet& nodes) {
  std::vector<WNxNode*> living;
  for (const auto& node : nodes) {
    if (node) living.push_back(node.Get());
  }
  WNxNodes order = WNxComputeRun::SortDownstream(std::move(living), nullptr);
  // Outsiders are removed only after sorting, since they may link members: with a to x to b and
  // the set {b, a}, the order is a, x, b and then a, b.
  std::erase_if(order, [&](const auto& node) { return !nodes.Contains(node); });
  return order;
}

HBxResult WNxFragment::ComputeSetWithSort(const WNxNodeSet& nodes, WNxComputeContext& context) {
  WNxNodeSet sorted;
  sorted.InsertAll(SortNodesComputeOrder(nodes));
  return ComputeSetNoSort(sorted, context);
}

HBxResult WNxFragment::ComputeSetNoSort(const WNxNodeSet& nodes, WNxComputeContext& context) {
  const HBxResult result = WNxComputeRun(context).Run(nodes.Entries());
  // Has to follow Run, which clears the marks of the nodes it visits. For the set {b, a}, where b
  // depends on a, b was computed from the old a and is marked again.
  for (auto node = nodes.begin(); node != nodes.end(); ++node) {
    for (const auto& dependent : GetImmediateDependents(*node)) {
      // One that came earlier in the set has not seen the new value either.
      if (const auto place = nodes.Find(dependent); place == nodes.end() || place < node) dependent->MarkBehind();
    }
  }
  return result;
}
