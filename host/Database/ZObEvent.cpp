#include "host/Database/ZObEvent.h"

#include <algorithm>
#include <exception>
#include <list>
#include <map>

#include "host/Database/ZObArena.h"
#include "host/Database/ZObIDed.h"
#include "host/Database/ZObSegment.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/InlineVector.h"

struct ZObLink;

/// The links of a subject or an observer, in the order they were made. A subject also sorts its links by the events
/// they listen for: it may have an observer for each of its thousands of nodes while an event concerns a few of them,
/// and its observers listen for few different sets.
struct ZObLinkList : std::list<SmartPtr<ZObLink>> {
  /// By the bits of the set, then by the order of the links.
  std::map<uint64_t, std::map<uint64_t, ZObLink*>> bySet;
  uint64_t made = 0;
};

/// A subscription. Once ended it stays in both lists for as long as the history could bring it back.
struct ZObLink : CountedObj {
  struct Setting {
    bool active = false;
    ZObEventSet events;
  };

  /// Swaps the setting of a link with another; this is what the history keeps.
  class Step {
   public:
    Step(ZObLink& link, Setting setting) : m_link(&link), m_other(setting) { ++link.steps; }
    Step(Step&&) = default;
    ~Step() {
      if (m_link && --m_link->steps == 0 && !m_link->setting.active) m_link->Sever();
    }

    void operator()(ZObObjectObserver&) { m_other = m_link->Set(m_other); }

   private:
    SmartPtr<ZObLink> m_link;
    Setting m_other;
  };

  static ZObLink* Find(const ZObNotifier* subject, const ZObObjectObserver& observer) {
    if (!subject || !subject->m_observers || !observer.m_subjects) return nullptr;
    const bool fewObservers = subject->m_observers->size() < observer.m_subjects->size();
    for (const auto& link : *(fewObservers ? subject->m_observers : observer.m_subjects)) {
      if (link->subject == subject && link->observer == &observer) return link.Get();
    }
    return nullptr;
  }

  static ZObLink& Join(ZObNotifier& subject, ZObObjectObserver& observer) {
    if (!subject.m_observers) subject.m_observers = new ZObLinkList;
    if (!observer.m_subjects) observer.m_subjects = new ZObLinkList;
    auto* const link = new ZObLink;
    link->subject = &subject;
    link->observer = &observer;
    link->slot = ZObSlot::Of(&observer);
    link->order = subject.m_observers->made++;
    link->inSubject = subject.m_observers->emplace(subject.m_observers->end(), link);
    link->inObserver = observer.m_subjects->emplace(observer.m_subjects->end(), link);
    return *link;
  }

  void Change(Setting to) {
    if (observer) ZObChange::Apply(*observer, Step(*this, to));
  }

  /// Gives the setting it had.
  Setting Set(Setting to) {
    const Setting from = std::exchange(setting, to);
    const uint64_t before = from.events.Bits();
    const uint64_t after = to.events.Bits();
    if (!subject || before == after) return from;
    auto& bySet = subject->m_observers->bySet;
    if (const auto group = bySet.find(before); group != bySet.end()) {
      group->second.erase(order);
      if (group->second.empty()) bySet.erase(group);
    }
    if (after != 0) bySet[after].emplace(order, this);
    return from;
  }

  void Sever() {
    if (!subject) return;
    const SmartPtr<ZObLink> keep(this);
    Set({});
    std::exchange(subject, nullptr)->m_observers->erase(inSubject);
    std::exchange(observer, nullptr)->m_subjects->erase(inObserver);
  }

  /// An observer inside a deleted object rests.
  bool IsListening() {
    if (!setting.active) return false;
    const ZObIDed* const host = Host();
    return !host || ZObRefBase(host).IsLoaded();
  }

  /// The object that holds the observer, or null. An observer that subscribes from its object's constructor is there
  /// before the object is; the object then stays the same for as long as the observer lives.
  const ZObIDed* Host() {
    if (!hostKnown && slot && slot->object) {
      host = ZObDynamicCast<ZObIDed>(slot->object);
      hostKnown = true;
    }
    return host;
  }

  void Deliver(const ZObEvent& event) const {
    if (slot) slot->Pin();
    const HBxScopeExit unpin([&] {
      if (slot) slot->Unpin();
    });
    observer->OnEvent(event);
  }

  ZObNotifier* subject = nullptr;
  ZObObjectObserver* observer = nullptr;
  /// Where the observer lies, when it lies in a segment; looking it up for each event would cost more than the event.
  ZObSlot* slot = nullptr;
  const ZObIDed* host = nullptr;
  bool hostKnown = false;
  Setting setting;
  uint32_t steps = 0;
  /// Among the links of the subject.
  uint64_t order = 0;
  ZObLinkList::iterator inSubject;
  ZObLinkList::iterator inObserver;
};

namespace {

// Observers subscribe, leave and die while an event goes round, so it goes round a copy. Few observers listen for each
// event, and a recompute sends thousands of events, so the copy is made on the stack.
using Links = InlineVector<SmartPtr<ZObLink>, 16>;

Links CopyOf(const ZObLinkList* links) {
  if (!links) return {};
  return {links->begin(), links->end()};
}

/// The links that listen for `moment`, in their order. One whose subscription widens to the event while it goes round
/// hears it from the next event on, as one that subscribes then does.
Links ListeningFor(const ZObLinkList& links, ZObEventSet moment) {
  Links listening;
  size_t sets = 0;
  for (const auto& [bits, group] : links.bySet) {
    if (!ZObEventSet(bits).Intersects(moment)) continue;
    ++sets;
    for (const auto& entry : group) listening.push_back(SmartPtr<ZObLink>(entry.second));
  }
  if (sets > 1) std::ranges::sort(listening, {}, [](const SmartPtr<ZObLink>& link) { return link->order; });
  return listening;
}

}  // namespace

ZObNotifier* ZObSubject::Notifier() const { return m_notifier ? m_notifier : m_object.GetTarget(); }

ZObNotifier::~ZObNotifier() {
  if (!m_observers) return;
  for (const auto& link : CopyOf(m_observers)) {
    ZObObjectObserver* const observer = link->IsListening() ? link->observer : nullptr;
    link->Sever();
    if (observer) observer->Erased(this);
  }
  delete m_observers;
}

bool ZObNotifier::NotifyOnEventTo(ZObSubject subject, ZObEventSet events, ZObObjectObserver& observer) {
  ZObNotifier* const notifier = subject.Notifier();
  if (!notifier) return false;
  ZObLink* link = ZObLink::Find(notifier, observer);
  if (!link) link = &ZObLink::Join(*notifier, observer);
  link->Change({true, link->setting.events | events});
  return true;
}

void ZObNotifier::EraseObserverOf(ZObSubject subject, ZObObjectObserver& observer) {
  if (ZObLink* const link = ZObLink::Find(subject.Notifier(), observer)) link->Change({});
}

void ZObNotifier::NotifyOf(const ZObEvent& event, ZObEventSet timing) {
  for (const bool post : {false, true}) {
    const ZObEventSet moment = post ? ZObEventSet::After(event.Event()) : ZObEventSet::Before(event.Event());
    const ZObNotifier* const subject = event.SubjectPtr();
    if (!subject || !subject->m_observers || !timing.Intersects(moment)) continue;
    event.m_post = post;
    for (const auto& link : ListeningFor(*subject->m_observers, moment)) {
      if (link->setting.events.Intersects(moment) && link->IsListening()) link->Deliver(event);
    }
  }
}

void ZObNotifier::NotifyOfDelete(ZObSubject subject) {
  const ZObNotifier* const notifier = subject.Notifier();
  if (!notifier || !notifier->m_observers) return;
  const ZObEvent event(subject, ZObEvent::kDeleted);
  for (const auto& link : CopyOf(notifier->m_observers)) {
    if (link->IsListening()) link->Deliver(event);
    if (!link->IsListening()) continue;
    ZObObjectObserver* const observer = link->observer;
    link->Change({});
    observer->Erased(notifier);
  }
}

ZObNotifyOf::~ZObNotifyOf() {
  if (!m_event.IsCancelled() && std::uncaught_exceptions() == 0) ZObNotifier::NotifyOf(m_event, kAfterEvents);
}

ZObObjectObserver::~ZObObjectObserver() {
  for (const auto& link : CopyOf(m_subjects)) link->Sever();
  delete m_subjects;
}

bool ZObObjectObserver::HasSubject() const {
  return m_subjects && std::ranges::any_of(*m_subjects, [](const auto& link) { return link->setting.active; });
}

bool ZObObjectObserver::IsObserving(ZObSubject subject) const {
  const ZObLink* const link = ZObLink::Find(subject.Notifier(), *this);
  return link && link->setting.active;
}

void ZObObjectObserver::StopObserving() {
  for (const auto& link : CopyOf(m_subjects)) link->Change({});
}
