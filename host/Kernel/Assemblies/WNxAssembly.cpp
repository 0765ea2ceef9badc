/*
 * Places components in an assembly and keeps positions, constraints and picked geometry in step
 * when something changes. An instance remembers the revision of its component that it last saw,
 * and one that has changed puts its id in the assembly's `m_changedInstances`. An update first
 * computes the components, then marks stale instances, and then runs rounds. Each round marks what
 * was picked on changed instances and computes the nodes that are behind, which may move instances
 * again and so feed the next round. The number of rounds is bounded, so constraints in conflict
 * cannot keep it going.
 */
#include "host/Kernel/Assemblies/WNxAssembly.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "host/Utility/HBxScope.h"

ZOB_DEFINE(WNxComponentInstance, .revision = 1);
ZOB_DEFINE(WNxAssembly);

namespace {

constexpr int64_t kUnresolvedRevision = -1;
/// A pattern's instances, and then the geometry picked on them, each take a round of their own.
constexpr size_t kRoundsWithoutConstraints = 4;

bool IsRigid(const OgmMatrix3d& matrix) {
  constexpr double kScaleTolerance = 1e-9;
  const bool isAffine = matrix(3, 0) == 0 && matrix(3, 1) == 0 && matrix(3, 2) == 0 && matrix(3, 3) == 1;
  // A determinant of 1 rules out what the orthogonality test lets through: a uniform scale of 2
  // gives 8, and a mirror gives -1. The length is finite only if no part of the translation is
  // infinite or NaN.
  return isAffine && matrix.isUniScaledOrtho() && std::abs(matrix.det() - 1) < kScaleTolerance &&
         std::isfinite(matrix.translation().length());
}

/// The occurrence that a node was picked on; null for a node of the assembly's own.
const WNxOccurrence* OccurrenceOf(const WNxNode& node) {
  if (const auto* const id = ZObDynamicCast<WNxBrepId>(&node)) return &id->GetBodyRef().GetOccurrence();
  const auto* const geometry = ZObDynamicCast<WNxGeometry3>(&node);
  return geometry ? &geometry->GetOccurrence() : nullptr;
}

/// Tells the assembly of the matches made with interfaces of occurrences whose components have changed: of each whose
/// definitions are still there, that a definition it uses may have changed; and once, if any names an interface that
/// is gone, that marks left by matches are stale.
void TellOfChangedInterfaces(const ZObRef<WNxAssembly>& assembly, const ZObRefVect<WNxComponentInstance>& changed) {
  if (changed.empty()) return;
  const auto inChanged = [&](const WNxInterfaceKey& key) {
    // The front of the path is the instance placed directly in this assembly, so a match deep
    // inside a changed subassembly counts too. An empty path has no front and must be ruled out
    // first.
    return !key.occurrence.empty() && std::ranges::find(changed, key.occurrence.front()) != changed.end();
  };
  bool stale = false;
  for (const auto& arbitrator : WNxInterfaceArbitrator::AllOf(assembly)) {
    const auto& key1 = arbitrator->GetKey1();
    const auto& key2 = arbitrator->GetKey2();
    if (!inChanged(key1) && !inChanged(key2)) continue;
    if (!key1.GetInterfaceDef() || !key2.GetInterfaceDef()) {
      stale = true;
      continue;
    }
    if (const auto composite = ZObRef<WNxCompositeInterfaceArbitrator>::DynamicCast(arbitrator)) {
      ZObNotifier::NotifyOf(WNxCompositeConstraintEvent(assembly, WNxInterfaceEventCode::kConsumedJoinletDefChanged,
                                                        composite->GetCompositeConstraint(), arbitrator));
      continue;
    }
    const auto atomic = ZObRef<WNxAtomicInterfaceArbitrator>::DynamicCast(arbitrator);
    // The event is sent even when the arbitrator is not an atomic one; it then carries a null
    // constraint.
    ZObNotifier::NotifyOf(WNxAssyConstraintEvent(assembly, WNxInterfaceEventCode::kConsumedJoinletDefChanged,
                                                 atomic ? atomic->GetAssyConstraint() : nullptr, arbitrator));
  }
  if (stale) ZObNotifier::NotifyOf(WNxjoinletEvent(assembly, WNxInterfaceEventCode::kInvalidConsumedJoinlets));
}

void LetOldestConstraintsWin(const ZObRefVect<WNxAssyConstraint>& constraints, WNxComputeContext& context) {
  // The round that follows reports those that are not met.
  const HBxResultSuspendUserMessages quiet;
  // Filled from the back and computed unsorted, so the first constraint in the list is applied
  // last and its move stands: c1, c2, c3 run as c3, c2, c1. This relies on the set keeping the
  // order of insertion.
  WNxNodeSet newestFirst;
  for (auto constraint = constraints.rbegin(); constraint != constraints.rend(); ++constraint) {
    newestFirst.Insert(*constraint);
  }
  WNxFragment::ComputeSetNoSort(newestFirst, context).Ignore();
}

}  // namespace

// `component` must not be null, because its name is read at once.
WNxComponentInstance::WNxComponentInstance(ZObRef<WNxFragment> fragment, ZObRef<WNxComponent> component,
                                           const OgmMatrix3d& position)
    : WNxState(fragment), m_component(component), m_componentName(component->GetName()), m_position(position) {
  m_seenRevision = PresentRevision();
  // The counter is kept per component name in the fragment, so each name is numbered by itself: a
  // count of 3 for "Bolt" gives "Bolt:3".
  m_defaultName =
      HBxFormat(u"{}:{}", *m_componentName, fragment->GetCounter(HBxGUID::FromName(ToUtf8(*m_componentName))));
  SetBrowserLabel(m_defaultName);
}

// Null when the owner is not an assembly, which is why callers here test the result.
ZObRef<WNxAssembly> WNxComponentInstance::GetAssembly() const { return ZObRef<WNxAssembly>::DynamicCast(GetOwner()); }

ZObRef<PJDxRep> WNxComponentInstance::RefdRep() const { return PJDx::RepOf(m_component); }

void WNxComponentInstance::SetPosition(const OgmMatrix3d& position) {
  // An unchanged position causes neither an edit mark nor an event, so setting the same place
  // again starts no further work.
  if (position == *m_position) return;
  m_position = position;
  MarkEdited();
  NotifyOf(ZObEvent(this, kMovedEvent));
}

void WNxComponentInstance::SetAdaptive(bool adaptive) {
  if (adaptive == *m_adaptive) return;
  m_adaptive = adaptive;
  MarkEdited();
  NotifyOf(ZObEvent(this, kStateChangedEvent));
}

// Sends the event only; unlike a new position, new freedoms do not mark the instance as edited.
void WNxComponentInstance::SetState(const WNxRigidBodyState& state) {
  if (state == *m_freedoms) return;
  m_freedoms = state;
  NotifyOf(ZObEvent(this, kStateChangedEvent));
}

// The reads must keep the order in which the fields were written. Adaptivity and freedoms are not
// read here and keep the values they were constructed with.
void WNxComponentInstance::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_component);
  stream.Read(m_componentName);
  stream.Read(m_defaultName);
  stream.Read(m_position);
  stream.Read(m_seenRevision);
}

BBox WNxComponentInstance::GetBounds() const {
  return m_component ? m_component->GetBounds().Transformed(m_position) : BBox();
}

void WNxComponentInstance::SetGrounded(bool grounded) {
  grounded ? SetFixed() : SetUnFixed();
  MarkEdited();
}

// Membership of a pattern is read from the browser tree, so it follows from the `parent` given to
// `AddInstance`. Null for an instance that stands elsewhere.
ZObRef<WNxComponentPatternElement> WNxComponentInstance::GetPatternElement() const {
  return ZObRef<WNxComponentPatternElement>::DynamicCast(WNxBrowserUtil::GetBrowserParent(this));
}

int64_t WNxComponentInstance::PresentRevision() const {
  // Both count up, so their sum changes with either; the design intent stands for work geometry.
  return m_component ? int64_t{m_component->GetGeometryRevision()} + m_component->GetDesignIntentRevision()
                     : kUnresolvedRevision;
}

HBxResult WNxComponentInstance::Compute(WNxComputeContext&) {
  // Without a component the last known name is kept.
  if (m_component && m_component->GetName() != *m_componentName) m_componentName = m_component->GetName();
  Acknowledge();
  return {};
}

// Takes the component's present state as seen. The id left in `m_changedInstances` makes the next
// `MarkWhatFollowsInstances` mark whatever was picked on this instance.
void WNxComponentInstance::Acknowledge() {
  m_seenRevision = PresentRevision();
  if (const auto assembly = GetAssembly()) {
    assembly->m_changedInstances.insert(GetId());
    assembly->RevGeometry();
  }
  NotifyOf(ZObEvent(this, kStateChangedEvent));
}

void WNxComponentInstance::OnDelete() {
  if (const auto assembly = GetAssembly()) {
    // Sent before the removal, so that listeners still find the instance in the assembly.
    NotifyOf(WNxComponentInstanceEvent(assembly, WNxComponentInstanceEvent::kRemoving, this));
    assembly->m_instances.Remove(ZObRefBase(this));
    // The id has to be in the set before the marking below, which does nothing when the set is
    // empty.
    assembly->m_changedInstances.insert(GetId());
    assembly->MarkWhatFollowsInstances();
    assembly->RevGeometry();
  }
  WNxState::OnDelete();
}

ZObRef<WNxAssembly> WNxAssembly::Of(const ZObDatabase* database) {
  return ZObRef<WNxAssembly>::DynamicCast(WNxDesignUnit::Of(database));
}

HBxResult WNxAssembly::ValidatePlacement(ZObRef<WNxComponent> component, const OgmMatrix3d& position) const {
  if (!component) return HBxError(kNothingToPlace);
  const auto inner = ZObRef<WNxAssembly>::DynamicCast(component);
  // With B placed in A, placing A in B is refused, since A contains B. A cycle would give walks
  // from instance to component, such as the one for bounds, no end.
  if (inner && (inner.Get() == this || inner->Contains(this))) {
    return HBxError(kAssemblyContainsItself, component->GetName(), GetName());
  }
  return IsRigid(position) ? HBxResult() : HBxError(kPlacementNotRigid);
}

// Checks nothing itself; `ValidatePlacement` is the test to make beforehand. The event goes out
// last, when the instance is already listed and in the browser.
ZObRef<WNxComponentInstance> WNxAssembly::AddInstance(ZObRef<WNxComponent> component, const OgmMatrix3d& position,
                                                      ZObRef<WNxNode> parent) {
  const auto instance = GetFragment()->New<WNxComponentInstance>(component, position);
  m_instances.push_back(instance);
  WNxBrowserUtil::MakeBrowserVisible(instance, parent);
  RevGeometry();
  NotifyOf(WNxComponentInstanceEvent(this, WNxComponentInstanceEvent::kAdded, instance));
  return instance;
}

ZObRef<WNxComponentInstance> WNxAssembly::FindInstance(uint32_t id) const {
  return ZObRef<WNxComponentInstance>::DynamicCast(GetFragment()->GetNode(id));
}

// The path is taken by value, so making it relative to this assembly leaves the caller's path
// alone.
WNxOccurrence WNxAssembly::GetOccurrencePtr(WNxOccurrencePath path) const {
  path.MakeRootRelativeTo(this);
  return WNxOccurrence(path);
}

// Each component appears once however many instances it has, and instances without a component are
// passed over.
ZObRefVect<WNxComponent> WNxAssembly::GetComponents() const {
  HBxSequentialSet<ZObRef<WNxComponent>> components;
  for (const auto& instance : m_instances) {
    if (const auto component = instance->GetComponent()) components.Insert(component);
  }
  return components.Entries();
}

bool WNxAssembly::Contains(ZObRef<WNxComponent> component) const {
  HBxSequentialSet<ZObRef<WNxComponent>> met;
  met.InsertAll(GetComponents());
  // The set grows while it is walked, so the size is read anew on each pass and an index is used.
  // A subassembly reached by two ways is entered once, which also ends the walk.
  for (size_t i = 0; i < met.size(); ++i) {
    if (const auto inner = ZObRef<WNxAssembly>::DynamicCast(met[i])) met.InsertAll(inner->GetComponents());
  }
  return met.Contains(component);
}

BBox WNxAssembly::GetBounds() const {
  BBox bounds;
  for (const auto& instance : m_instances) {
    if (!instance->IsSuppressed()) bounds.Extend(instance->GetBounds());
  }
  return bounds;
}

ZObRefVect<WNxAssyConstraint> WNxAssembly::GetConstraints() const {
  return GetFragment()->GetNodes<WNxAssyConstraint>();
}

void WNxAssembly::RemoveConstraint(ZObRef<WNxAssyConstraint> constraint) {
  WNxFeatureUtil::DeleteNodes({constraint}, false);
}

// Looks at the assembly's own nodes, then at stale instances, then into the components, which may
// be assemblies themselves.
bool WNxAssembly::NeedsUpdate() const {
  return WNxComponent::NeedsUpdate() ||
         std::ranges::any_of(m_instances, [](const auto& instance) { return instance->IsStale(); }) ||
         std::ranges::any_of(GetComponents(), [](const auto& component) { return component->NeedsUpdate(); });
}

// What was picked on an instance has no edge from it: a constraint that it feeds may move that very instance.
void WNxAssembly::MarkWhatFollowsInstances() {
  if (m_changedInstances.empty()) return;
  const auto follows = [&](const WNxNode& node) {
    const WNxOccurrence* const occurrence = OccurrenceOf(node);
    // Ids are compared with the outermost instance of the pick. The occurrence can be present but
    // empty, and then has no front.
    return occurrence && *occurrence && m_changedInstances.contains(occurrence->GetPassivePath().front());
  };
  for (const auto& node : GetFragment()->SearchForNodes(follows)) {
    node->MarkBehind();
    // The directed constraint directly before the node is marked too, so that it is computed again
    // along with it.
    if (const auto source = WNxFragment::GetImmediateKindOfPredecessor<WNxDirectedConstraint>(node))
      source->MarkBehind();
  }
  // Emptied so that the next round marks only for changes made after this point.
  m_changedInstances.clear();
}

// Solving can leave a component needing an update again, and then one second pass is made, never
// more. A second pass that is ok does not hide a lesser complaint of the first, whose outcome is
// returned.
HBxResult WNxAssembly::ComputeNodes(WNxComputeContext& context) {
  const HBxResult outcome = ComputeOnce(context);
  const bool adapted =
      std::ranges::any_of(GetComponents(), [](const auto& component) { return component->NeedsUpdate(); });
  if (outcome.Failed() || !adapted) return outcome;
  const HBxResult again = ComputeOnce(context);
  return again.IsOk() ? outcome : again;
}

HBxResult WNxAssembly::ComputeOnce(WNxComputeContext& context) {
  HBxResult outcome;
  // Hands each step's result on and also remembers it if it is not ok; a later one replaces an
  // earlier one.
  const auto note = [&](HBxResult step) { return step.IsOk() ? step : outcome = step; };
  // Components go first because computing them can raise the revisions by which instances are
  // judged stale below.
  for (const auto& component : GetComponents()) {
    if (component->NeedsUpdate()) HBX_TRY(note(component->Compute(context)));
  }
  ZObRefVect<WNxComponentInstance> changedComponents;
  for (const auto& instance : m_instances) {
    if (instance->IsStale()) {
      instance->MarkBehind();
      changedComponents.push_back(instance);
    }
    // Also catches instances marked behind for other reasons, which the interface events do not
    // concern.
    if (instance->IsBehind()) m_changedInstances.insert(instance->GetId());
  }
  TellOfChangedInterfaces(this, changedComponents);

  // A move passes along a chain of constraints by one link a round. What still moves after that is in conflict.
  const size_t freeRounds = kRoundsWithoutConstraints + GetConstraints().size();
  for (size_t round = 0; round < freeRounds + kRoundsWithoutConstraints; ++round) {
    MarkWhatFollowsInstances();
    // Tested after the marking, which may have put nodes behind. The base class version is called
    // because only this assembly's own nodes matter here.
    if (!WNxComponent::NeedsUpdate()) break;
    if (round == freeRounds) LetOldestConstraintsWin(GetConstraints(), context);
    // Scoped to the round, so the former value returns even if the next line leaves the function.
    const HBxScopedValue atRest(m_atRest, round >= freeRounds);
    HBX_TRY(note(GetFragment()->ComputeMinimum(context)));
  }
  return outcome;
}
