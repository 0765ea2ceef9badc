/*
 * Keeps the interfaces that a component offers, and the matches that an assembly makes of them, as
 * nodes of a fragment, and sends events from the owner when they change. A match names its sides
 * by occurrence path and identifier, so a side is looked up anew at each request. Links are stored
 * in one direction, from member to composite and from match to constraint; the other direction is
 * found by scanning the fragment. Where a constructor sends an event it does so last, and
 * `OnDelete` does so first, so listeners meet nodes that are still whole.
 */
#include "host/Kernel/Assemblies/WNxInterfaces.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Utility/HBxScope.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"

ZOB_DEFINE(WNxCompInterfaceDef);
ZOB_DEFINE(WNxInterfaceArbitrator);
ZOB_DEFINE(WNxAtomicInterfaceArbitrator);
ZOB_DEFINE(WNxCompositeJoinletConstraint);
ZOB_DEFINE(WNxCompositeInterfaceArbitrator);

namespace {

/// While an arbitrator is replaced, its making and deleting are told as one replacement.
bool replacing = false;

}  // namespace

WNxCompInterfaceDef::WNxCompInterfaceDef(ZObRef<WNxFragment> fragment, const WNxInterfaceId& id, int32_t constraintType,
                                         const OgmPoint3d& location, ZObRef<WNxGeometry3> geometry)
    : WNxNode(fragment), m_id(id), m_constraintType(constraintType), m_location(location), m_geometry(geometry) {
  // This dependency is what gets `Compute` called after the geometry has been computed. An
  // interface without geometry has none and never reports `kGeometryChanged`.
  if (geometry) AddDependency(ZObRef<WNxNode>(geometry)).Ignore();
  // The browser lists the interfaces of a component, and its scene gets their glyphs as it does its other entries.
  WNxBrowserUtil::MakeBrowserVisible(this);
  MarkEdited();
  // Comes after the fields are set, since the event is built from the definition. No composite
  // holds a new interface, so the source identifier stays at its empty default.
  WNxCompInterfaceEvent::Post(this, WNxCompInterfaceEvent::kAdded);
}

WNxInterfaceId WNxCompInterfaceDef::CompositeId() const {
  const auto composite = GetCompositeDef();
  return composite ? composite->GetInterfaceId() : WNxInterfaceId();
}

// An equal point ends the call early, so listeners get no `kMoved` without a move. The field is
// written before the event goes out, so they read the new place.
void WNxCompInterfaceDef::SetLocation(const OgmPoint3d& location) {
  if (*m_location == location) return;
  m_location = location;
  WNxCompInterfaceEvent::Post(this, WNxCompInterfaceEvent::kMoved);
}

void WNxCompInterfaceDef::SetCompositeDef(const ZObRef<WNxCompInterfaceDef>& composite) {
  // Has to be read before `m_composite` changes, because `CompositeId` follows that field. The
  // second call below then yields the destination: taking an interface out of composite A sends
  // source A and an empty destination.
  const WNxInterfaceId source = CompositeId();
  if (GetCompositeDef() == composite) return;
  m_composite = composite;
  // Without an owner there is nobody to send from; the regrouping still holds, but goes untold.
  if (const auto owner = GetOwner()) {
    ZObNotifier::NotifyOf(WNxCompInterfaceMovedEvent(owner, this, source, CompositeId()));
  }
}

HBxResult WNxCompInterfaceDef::Compute(WNxComputeContext&) {
  // It is computed because the geometry it stands on was.
  if (const auto owner = GetOwner(); owner && GetGeometry()) {
    ZObNotifier::NotifyOf(ZObEvent(owner, WNxInterfaceEventCode::kGeometryChanged));
  }
  return {};
}

void WNxCompInterfaceDef::OnDelete() {
  // Goes out before anything is taken apart, so that listeners can still read the definition and
  // the composite that held it. The members are then released through the field itself and not by
  // `SetCompositeDef`, so they send no `kRegrouped`.
  WNxCompInterfaceEvent::Post(this, WNxCompInterfaceEvent::kRemoved, CompositeId());
  // Its members stand by themselves from now on.
  for (const auto& member : GetMembers()) member->m_composite = nullptr;
  // The assemblies that use the component learn of it as of any change to what it offers them.
  if (const auto component = ZObRef<WNxComponent>::DynamicCast(GetOwner())) component->RevDesignIntent();
  WNxNode::OnDelete();
}

// A null component gives an empty list. `Find` and `GetMembers` rely on this and pass on what a
// cast or lookup gave them unchecked.
ZObRefVect<WNxCompInterfaceDef> WNxCompInterfaceDef::AllOf(const ZObRef<WNxComponent>& component) {
  return component ? component->GetFragment()->GetNodes<WNxCompInterfaceDef>() : ZObRefVect<WNxCompInterfaceDef>();
}

// Scans the definitions in turn and returns the first with the identifier, so the cost grows with
// their number. The empty identifier stands for "none" and is turned away before the scan.
ZObRef<WNxCompInterfaceDef> WNxCompInterfaceDef::Find(const ZObRef<WNxComponent>& component, const WNxInterfaceId& id) {
  if (id.IsEmpty()) return nullptr;
  for (const auto& definition : AllOf(component)) {
    if (definition->GetInterfaceId() == id) return definition;
  }
  return nullptr;
}

// A composite keeps no list of its own: membership lives in each member's `m_composite`. Code that
// changes that field changes this result at once.
ZObRefVect<WNxCompInterfaceDef> WNxCompInterfaceDef::GetMembers() const {
  ZObRefVect<WNxCompInterfaceDef> members;
  for (const auto& definition : AllOf(ZObRef<WNxComponent>::DynamicCast(GetOwner()))) {
    if (definition->GetCompositeDef().Get() == this) members.push_back(definition);
  }
  return members;
}

// An empty occurrence path has no component, which makes `Find` search an empty list and return
// null.
ZObRef<WNxCompInterfaceDef> WNxInterfaceKey::GetInterfaceDef() const {
  return WNxCompInterfaceDef::Find(occurrence.GetComponent(), id);
}

ZObRef<WNxCompInterfaceDef> WNxInterfaceKey::GetCompositeDef() const {
  const auto definition = GetInterfaceDef();
  return definition ? definition->GetCompositeDef() : nullptr;
}

WNxInterfaceArbitrator::WNxInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1, WNxInterfaceKey key2)
    : WNxNode(fragment), m_key1(std::move(key1)), m_key2(std::move(key2)) {}

ZObRefVect<WNxInterfaceArbitrator> WNxInterfaceArbitrator::AllOf(const ZObRef<WNxAssembly>& assembly) {
  return assembly ? assembly->GetFragment()->GetNodes<WNxInterfaceArbitrator>() : ZObRefVect<WNxInterfaceArbitrator>();
}

WNxAtomicInterfaceArbitrator::WNxAtomicInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1,
                                                           WNxInterfaceKey key2, ZObRef<WNxAssyConstraint> constraint)
    : WNxInterfaceArbitrator(fragment, std::move(key1), std::move(key2)), m_constraint(constraint) {
  if (constraint) AddDependency(constraint).Ignore();
  // Skipped during `Replace`, which sends a single event for the pair. Otherwise the keys and the
  // constraint are already in place here, as the event hands out this very node.
  if (!replacing) Post(WNxInterfaceEventCode::kAtomicResultAdded);
}

void WNxAtomicInterfaceArbitrator::Post(uint32_t code, const ZObRef<WNxInterfaceArbitrator>& old) {
  if (const auto owner = GetOwner()) ZObNotifier::NotifyOf(WNxAssyConstraintEvent(owner, code, GetAssyConstraint(), this, old));
}

void WNxAtomicInterfaceArbitrator::OnDelete() {
  // Sent ahead of the base class's part, while the owner and the constraint can still be reached.
  if (!replacing) Post(WNxInterfaceEventCode::kAtomicResultRemoved);
  WNxInterfaceArbitrator::OnDelete();
}

// Makes the new match before deleting the old one, so the shared constraint has a match depending
// on it throughout. The assembly hears `kAtomicResultReplaced` alone, where a separate delete and
// create would send `kAtomicResultRemoved` and `kAtomicResultAdded`.
ZObRef<WNxAtomicInterfaceArbitrator> WNxAtomicInterfaceArbitrator::Replace(
    const ZObRef<WNxAtomicInterfaceArbitrator>& old, WNxInterfaceKey key1, WNxInterfaceKey key2) {
  if (!old || !old->GetFragment()) return nullptr;
  ZObRef<WNxAtomicInterfaceArbitrator> replacement;
  {
    // The flag belongs to the file, not to one object, and silences the constructor and `OnDelete`
    // alike. The block therefore holds just the making, the notice and the deletion.
    const HBxScopedValue quiet(replacing, true);
    replacement = old->GetFragment()->New<WNxAtomicInterfaceArbitrator>(std::move(key1), std::move(key2),
                                                                        old->GetAssyConstraint());
    // Told while both are alive, so that the glyphs of the old match can still be found.
    replacement->Post(WNxInterfaceEventCode::kAtomicResultReplaced, old);
    ZOb::Delete(old);
  }
  return replacement;
}

WNxCompositeJoinletConstraint::WNxCompositeJoinletConstraint(ZObRef<WNxFragment> fragment,
                                                             const ZObRefVect<WNxAssyConstraint>& members)
    : WNxNode(fragment) {
  // The members are recorded as dependencies and in no field of their own. That also has them
  // computed before this node. Null entries are passed over.
  for (const auto& member : members) {
    if (member) AddDependency(member).Ignore();
  }
}

ZObRefVect<WNxAssyConstraint> WNxCompositeJoinletConstraint::GetMembers() const {
  ZObRefVect<WNxAssyConstraint> members;
  for (const auto& node : Dependencies()) {
    // The cast leaves out dependencies that are not assembly constraints.
    if (const auto member = ZObRef<WNxAssyConstraint>::DynamicCast(node)) members.push_back(member);
  }
  return members;
}

ZObRef<WNxCompositeJoinletConstraint> WNxCompositeJoinletConstraint::Holding(const ZObRef<WNxNode>& member) {
  const auto constraint = ZObRef<WNxAssyConstraint>::DynamicCast(member);
  // The cast has already turned a null reference or another kind of node into null, so those
  // callers get null as well.
  if (!constraint || !constraint->GetFragment()) return nullptr;
  for (const auto& composite : constraint->GetFragment()->GetNodes<WNxCompositeJoinletConstraint>()) {
    const WNxNodes& members = composite->Dependencies();
    // The list holds plain node references, so the constraint is converted to one before it is
    // compared.
    if (std::ranges::find(members, ZObRef<WNxNode>(constraint)) != members.end()) return composite;
  }
  return nullptr;
}

bool WNxCompositeJoinletConstraint::IsInterfaceResult() const {
  // The match points to its constraint and not the reverse, so the question is answered by
  // searching the matches of the fragment.
  return std::ranges::any_of(GetFragment()->GetNodes<WNxCompositeInterfaceArbitrator>(),
                             [&](const auto& match) { return match->GetCompositeConstraint().Get() == this; });
}

HBxResult WNxCompositeJoinletConstraint::Compute(WNxComputeContext&) {
  // Its members have been solved before it, as it depends on them.
  const auto owner = GetOwner();
  // Without an owner the list is empty and the body never runs, so `owner` can be used there
  // unchecked.
  for (const auto& match : owner ? GetFragment()->GetNodes<WNxCompositeInterfaceArbitrator>()
                                 : ZObRefVect<WNxCompositeInterfaceArbitrator>()) {
    // Matches of other composite constraints are skipped; if two matches share this one, two
    // events go out.
    if (match->GetCompositeConstraint().Get() != this) continue;
    ZObNotifier::NotifyOf(WNxCompositeConstraintEvent(owner, WNxInterfaceEventCode::kConstraintComputed, this, match));
  }
  return {};
}

WNxCompositeInterfaceArbitrator::WNxCompositeInterfaceArbitrator(ZObRef<WNxFragment> fragment, WNxInterfaceKey key1,
                                                                 WNxInterfaceKey key2,
                                                                 ZObRef<WNxCompositeJoinletConstraint> constraint)
    : WNxInterfaceArbitrator(fragment, std::move(key1), std::move(key2)), m_constraint(constraint) {
  if (constraint) AddDependency(constraint).Ignore();
  // Composite matches take no notice of `replacing`; their making and deletion are told
  // separately.
  Post(WNxInterfaceEventCode::kCompositeResultAdded);
}

void WNxCompositeInterfaceArbitrator::Post(uint32_t code) {
  if (const auto owner = GetOwner()) {
    ZObNotifier::NotifyOf(WNxCompositeConstraintEvent(owner, code, GetCompositeConstraint(), this));
  }
}

void WNxCompositeInterfaceArbitrator::OnDelete() {
  Post(WNxInterfaceEventCode::kCompositeResultRemoved);
  WNxInterfaceArbitrator::OnDelete();
}

// Nothing is cached, so an answer reflects the definitions as they are at the time of the call.
ZObRef<WNxCompInterfaceDef> WNxCompInterfaceQuery::Find(const WNxInterfaceId& id) const {
  return WNxCompInterfaceDef::Find(WNxComponent::Of(&Database()), id);
}

bool WNxCompInterfaceQuery::GetInterfaceId(const ZObRefBase& object, WNxInterfaceId& id) const {
  const auto definition = ZObRef<WNxCompInterfaceDef>::DynamicCast(object);
  // A definition of another database is refused, because its identifier would be looked up in this
  // one and could miss or hit a different interface. `id` is written on success only.
  if (!definition || ZOb::DatabaseOf(definition) != &Database()) return false;
  id = definition->GetInterfaceId();
  return true;
}

ZObRefBase WNxCompInterfaceQuery::GetInterfaceObject(const WNxInterfaceId& id) const { return Find(id); }

std::u16string WNxCompInterfaceQuery::GetInterfaceName(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition ? definition->GetBrowserLabel() : std::u16string();
}

WNxGeometry::GeomEnum WNxCompInterfaceQuery::GetGeometryEnum(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  const auto geometry = definition ? definition->GetGeometry() : nullptr;
  // An unknown identifier and an interface without geometry give the same answer.
  return geometry ? geometry->GetGeometryEnum() : WNxGeometry::GeomEnum::kUnclassified;
}

// False also for an unknown identifier, as with the two questions below.
bool WNxCompInterfaceQuery::IsFlipped(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition && definition->IsFlipped();
}

bool WNxCompInterfaceQuery::IsSuppressed(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition && !definition->IsUnsuppressed();
}

// While this is true, the manager's `DeleteInterface` and `SetSuppressed` refuse the interface.
bool WNxCompInterfaceQuery::IsVetoed(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition && definition->IsLocked();
}

ZObRef<WNxGeometry3> WNxCompInterfaceQuery::GetGeometry(const WNxInterfaceId& id) const {
  const auto definition = Find(id);
  return definition ? definition->GetGeometry() : nullptr;
}

size_t WNxCompInterfaceQuery::GetInterfaceCount() const {
  // Composites and their members count separately: one composite holding two interfaces makes 3.
  return WNxCompInterfaceDef::AllOf(WNxComponent::Of(&Database())).size();
}

ZObRef<WNxAssyConstraint> WNxAtomicInterfaceArbitrator::GetAssyConstraint() const { return m_constraint.Get(); }

bool WNxCompInterfaceQuery::GetPosition(const WNxInterfaceId& id, OgmPoint3d& position) const {
  const auto definition = Find(id);
  // `position` keeps its earlier value when the identifier is unknown.
  if (definition) position = definition->GetLocation();
  return static_cast<bool>(definition);
}

HBxResult WNxCompInterfaceManager::FindDefinition(ZObRef<WNxCompInterfaceDef>& definition,
                                                  const WNxInterfaceId& id) const {
  // On failure `definition` is left null, whatever it held before.
  definition = WNxCompInterfaceDef::Find(WNxComponent::Of(&Database()), id);
  return definition ? HBxResult() : HBxError(kNoSuchInterface);
}

HBxResult WNxCompInterfaceManager::DeleteInterface(const WNxInterfaceId& id) {
  ZObRef<WNxCompInterfaceDef> definition;
  HBX_TRY(FindDefinition(definition, id));
  if (definition->IsLocked()) return HBxError(kInterfaceLocked, definition->GetBrowserLabel());
  // The definition's `OnDelete` sends the event and releases the members, so neither is done here.
  ZOb::Delete(definition);
  return {};
}

HBxResult WNxCompInterfaceManager::SetSuppressed(const WNxInterfaceId& id, bool suppressed, bool recompute) {
  ZObRef<WNxCompInterfaceDef> definition;
  HBX_TRY(FindDefinition(definition, id));
  // Tested before the state is compared, so a locked interface gives an error even if it already
  // is as requested.
  if (definition->IsLocked()) return HBxError(kInterfaceLocked, definition->GetBrowserLabel());
  // No change means no edit mark, no event and no update, even with `recompute` set.
  if (definition->IsDirectlySuppressed() == suppressed) return {};
  definition->SetSuppressed(suppressed);
  definition->MarkEdited();
  const WNxInterfaceId composite =
      definition->GetCompositeDef() ? definition->GetCompositeDef()->GetInterfaceId() : WNxInterfaceId();
  WNxCompInterfaceEvent::Post(definition,
                              suppressed ? WNxCompInterfaceEvent::kSuppressed : WNxCompInterfaceEvent::kUnsuppressed,
                              composite);
  // The new state and its event stand even if the update fails; the caller gets the update's
  // result.
  return recompute ? WNxComponent::Of(&Database())->Update() : HBxResult();
}

HBxResult WNxCompInterfaceManager::UpdateLocations(size_t& moved) {
  // Counts this call only. With one interface on a shifted point, one on an unshifted point and
  // one on another kind of geometry, it ends at 1.
  moved = 0;
  for (const auto& definition : WNxCompInterfaceDef::AllOf(WNxComponent::Of(&Database()))) {
    const auto point = ZObRef<WNxPoint3>::DynamicCast(definition->GetGeometry());
    // Also skips interfaces without geometry. The comparison repeats the one in `SetLocation` so
    // that only real moves are counted.
    if (!point || point->GetPoint() == definition->GetLocation()) continue;
    definition->SetLocation(point->GetPoint());
    ++moved;
  }
  return {};
}
