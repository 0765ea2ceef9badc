#pragma once

#include <cstdint>

#include "host/Database/ZObRef.h"

class ZObNotifier;
class ZObObjectObserver;
struct ZObLinkList;

/// A set of events: two bits for each code, the lower for "before" and the higher for "after". All codes from
/// `kLastSlot` on share the last pair.
class ZObEventSet {
 public:
  static constexpr uint32_t kLastSlot = 30;

  constexpr ZObEventSet() = default;
  constexpr explicit ZObEventSet(uint64_t bits) : m_bits(bits) {}

  static constexpr ZObEventSet Before(uint32_t code) {
    return ZObEventSet(uint64_t{1} << 2 * (code < kLastSlot ? code : kLastSlot));
  }
  static constexpr ZObEventSet After(uint32_t code) { return ZObEventSet(Before(code).m_bits << 1); }

  constexpr uint64_t Bits() const { return m_bits; }
  constexpr bool Intersects(ZObEventSet other) const { return (m_bits & other.m_bits) != 0; }
  constexpr ZObEventSet operator|(ZObEventSet other) const { return ZObEventSet(m_bits | other.m_bits); }

 private:
  uint64_t m_bits = 0;
};

inline constexpr ZObEventSet kBeforeEvents{0x1555555555555555};
inline constexpr ZObEventSet kAfterEvents{0x2AAAAAAAAAAAAAAA};
inline constexpr ZObEventSet kAllEvents = kBeforeEvents | kAfterEvents;

/// What an event is about: a database object, or another notifier such as a document or the application.
class ZObSubject {
 public:
  ZObSubject(ZObNotifier* notifier) : m_notifier(notifier) {}
  ZObSubject(const ZObIDed* object) : m_object(object) {}
  ZObSubject(const ZObRefBase& object) : m_object(object) {}

  /// Null when there is no subject, or no longer one.
  ZObNotifier* Notifier() const;
  const ZObRefBase& Ref() const { return m_object; }

 private:
  ZObNotifier* m_notifier = nullptr;
  ZObRefBase m_object;
};

/// News of a subject. Events that carry more derive from it.
class ZObEvent {
 public:
  /// The subject changed in some way.
  static constexpr uint32_t kChanged = 0;
  /// The subject is being deleted. Every observer gets this one, whatever it asked for.
  static constexpr uint32_t kDeleted = 0x10000;

  explicit ZObEvent(ZObSubject subject, uint32_t code = kChanged) : m_subject(subject), m_code(code) {}
  virtual ~ZObEvent() = default;

  uint32_t Event() const { return m_code; }
  ZObNotifier* SubjectPtr() const { return m_subject.Notifier(); }
  const ZObRefBase& SubjectRef() const { return m_subject.Ref(); }
  /// Whether the event is being told after the fact.
  bool IsPost() const { return m_post; }

  /// An observer's veto. It is for the sender to honour it.
  void Cancel() const { m_cancelled = true; }
  bool IsCancelled() const { return m_cancelled; }

 private:
  friend ZObNotifier;

  ZObSubject m_subject;
  uint32_t m_code;
  mutable bool m_post = false;
  mutable bool m_cancelled = false;
};

/// The base of everything that can be observed. Events reach observers at once, in the order they subscribed.
class ZObNotifier {
 public:
  ZObNotifier() = default;
  ZObNotifier(const ZObNotifier&) = delete;

  /// Subscribes, or adds to a subscription; false without a subject. The subscriptions of an observer inside a database
  /// object follow undo, and rest while that object is deleted; they are not saved.
  static bool NotifyOnEventTo(ZObSubject subject, ZObEventSet events, ZObObjectObserver& observer);
  static void EraseObserverOf(ZObSubject subject, ZObObjectObserver& observer);

  /// Sends an event. `timing` is `kBeforeEvents`, `kAfterEvents` or both.
  static void NotifyOf(const ZObEvent& event, ZObEventSet timing = kAfterEvents);
  /// Sends `ZObEvent::kDeleted` to each observer, ends its subscription and calls its `Erased`.
  static void NotifyOfDelete(ZObSubject subject);

 protected:
  /// The observers that are left get `Erased`.
  ~ZObNotifier();

 private:
  friend struct ZObLink;

  ZObLinkList* m_observers = nullptr;
};

/// Sends an event as "before" now, and as "after" at the end of the scope unless an observer cancelled it.
class ZObNotifyOf {
 public:
  explicit ZObNotifyOf(const ZObEvent& event) : m_event(event) { ZObNotifier::NotifyOf(event, kBeforeEvents); }
  explicit ZObNotifyOf(const ZObEvent&&) = delete;
  ZObNotifyOf(const ZObNotifyOf&) = delete;
  ~ZObNotifyOf();

 private:
  const ZObEvent& m_event;
};

/// Hears the events of the subjects it subscribed to. It may destroy itself, or its subject, while it does.
class ZObObjectObserver {
 public:
  ZObObjectObserver() = default;
  ZObObjectObserver(const ZObObjectObserver&) = delete;
  virtual ~ZObObjectObserver();

  /// True when the event meant something to the observer. The others get it either way.
  virtual bool OnEvent(const ZObEvent& event) = 0;
  /// The subject is going and the subscription has ended. Only the address of the subject may be used.
  virtual void Erased(const ZObNotifier* /*subject*/) {}

  bool HasSubject() const;
  bool IsObserving(ZObSubject subject) const;
  void StopObserving();

 private:
  friend struct ZObLink;
  friend ZObNotifier;

  ZObLinkList* m_subjects = nullptr;
};

/// An observer that subscribes to one subject as it is made.
class ZObOneObjectObserver : public ZObObjectObserver {
 public:
  ZObOneObjectObserver(ZObSubject subject, ZObEventSet events) { ZObNotifier::NotifyOnEventTo(subject, events, *this); }
};
