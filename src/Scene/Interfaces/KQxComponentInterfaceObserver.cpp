/*
 * Ties an observer to one component at a time and routes that component's events to their
 * handlers. Observe registers with the notifier and StopObserving withdraws; copying, assignment
 * and destruction go through these two, so the held component is set only once registration has
 * succeeded. The event table pairs codes with handlers. The lookups at the end give the handlers
 * their way from the document to the scene and the query service, and yield null when there is no
 * document.
 */
#include "src/Scene/Interfaces/KQxComponentInterfaceObserver.h"

#include "host/Database/ZObInterface.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/OZxManageCompInterface.h"
#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"

using Observer = KQxComponentInterfaceObserver;
namespace Code = WNxInterfaceEventCode;

const ZObObjectObserverM::EventEntry KQxComponentInterfaceObserver::entries[]{
    Entry<Observer, &Observer::OnInterfaceChange>(Code::kInterfaceChanged),
    Entry<Observer, &Observer::OnInterfaceGeometryChange>(Code::kGeometryChanged),
    Entry<Observer, &Observer::OnAtomicInterfaceResultAdded>(Code::kAtomicResultAdded),
    Entry<Observer, &Observer::OnAtomicInterfaceResultRemoved>(Code::kAtomicResultRemoved),
    Entry<Observer, &Observer::OnAtomicInterfaceResultReplaced>(Code::kAtomicResultReplaced),
    Entry<Observer, &Observer::OnCompositeInterfaceResultAdded>(Code::kCompositeResultAdded),
    Entry<Observer, &Observer::OnCompositeInterfaceResultRemoved>(Code::kCompositeResultRemoved),
    Entry<Observer, &Observer::OnRemoveInvalidConsumedjoinletAttributes>(Code::kInvalidConsumedJoinlets),
    Entry<Observer, &Observer::OnConsumedjoinletDefChanged>(Code::kConsumedJoinletDefChanged),
    Entry<Observer, &Observer::OnConstraintComputed>(Code::kConstraintComputed),
};

// Defined after `entries`, because static objects in one source file are initialised in the order
// of their definitions.
const ZObObjectObserverM::EventMap KQxComponentInterfaceObserver::eventMap{nullptr, entries};

KQxComponentInterfaceObserver::KQxComponentInterfaceObserver(ZPxSceneDoc* document) : m_document(document) {}

KQxComponentInterfaceObserver::KQxComponentInterfaceObserver(const KQxComponentInterfaceObserver& other)
    : ZObObjectObserverM(), m_document(other.m_document) {
  // The base is built afresh above, so no registration comes over from `other`; the copy has to
  // register itself.
  Observe(other.m_component);
}

KQxComponentInterfaceObserver& KQxComponentInterfaceObserver::operator=(const KQxComponentInterfaceObserver& other) {
  // Without this test, StopObserving would clear the component that is read from `other` two steps
  // later.
  if (this == &other) return *this;
  StopObserving();
  m_document = other.m_document;
  Observe(other.m_component);
  return *this;
}

KQxComponentInterfaceObserver::~KQxComponentInterfaceObserver() { StopObserving(); }

void KQxComponentInterfaceObserver::Observe(const ZObRef<WNxComponent>& component) {
  // Keeps a repeated call from registering twice.
  if (component == m_component) return;
  StopObserving();
  // The old component is already let go by now, so a null component or a refused registration
  // leaves nothing observed.
  if (component && ZObNotifier::NotifyOnEventTo(component, kEvents, *this)) m_component = component;
}

void KQxComponentInterfaceObserver::StopObserving() {
  if (!m_component) return;
  // Must come before the reference is cleared, since it names the notifier to withdraw from.
  ZObNotifier::EraseObserverOf(m_component, *this);
  m_component = nullptr;
}

// The subject itself is going away, so there is nothing to withdraw from; a later StopObserving
// then returns at once.
void KQxComponentInterfaceObserver::Erased(const ZObNotifier*) { m_component = nullptr; }

ZObRef<GJxGroupNode> KQxComponentInterfaceObserver::ComponentNode() const {
  if (!m_document) return nullptr;
  return GJxSceneTagMap::Get().GetScene<KQxComponentNode>(m_document->GetDesignUnit());
}

const OZxQueryCompInterface* KQxComponentInterfaceObserver::QueryService() const {
  return m_document ? GetInterface<OZxQueryCompInterface>(m_document->GetZObDb()) : nullptr;
}

ZObRef<KQxCompositeCompInterfaceNode> KQxComponentInterfaceObserver::CompositeGlyph(const WNxInterfaceId& id) const {
  const OZxQueryCompInterface* const query = QueryService();
  if (!query || id.IsEmpty()) return nullptr;
  // The cast turns the glyph of a plain interface into null, so callers get composites only.
  return ZObRef<KQxCompositeCompInterfaceNode>::DynamicCast(KQxCompInterfaceNode::Of(query->GetInterfaceObject(id)));
}

void KQxComponentInterfaceObserver::UpdateAllViews() const {
  if (m_document) m_document->UpdateAllViews();
}

bool KQxComponentInterfaceObserver::OnInterfaceGeometryChange(const ZObEvent&) {
  auto* const manager = m_document ? GetInterface<OZxManageCompInterface>(m_document->GetZObDb()) : nullptr;
  // Required by the call, but not read afterwards.
  size_t moved = 0;
  // Each glyph that moves is told of by its own event.
  if (manager) manager->UpdateLocations(moved).Ignore();
  return false;
}
