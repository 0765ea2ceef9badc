#pragma once

#include <span>

#include "host/Database/ZObEvent.h"

/// An observer that hands each event to the member function that a static table names for its code. A class lists its
/// own codes in a map, which may chain the map of its base; the base map is searched after its own:
///
///     const ZObObjectObserverM::EventEntry KQxGadgetObserver::entries[]{
///         Entry<KQxGadgetObserver, &KQxGadgetObserver::OnMoved>(kGadgetMoved)};
///     const ZObObjectObserverM::EventMap KQxGadgetObserver::eventMap{nullptr, entries};
class ZObObjectObserverM : public ZObObjectObserver {
 public:
  using Handler = bool (*)(ZObObjectObserverM& observer, const ZObEvent& event);

  struct EventEntry {
    uint32_t event;
    Handler handler;
  };

  struct EventMap {
    /// Searched when no entry of this one matches; null for none.
    const EventMap* base;
    std::span<const EventEntry> entries;
  };

  /// The entry that calls `Method` of `Observer` for `event`.
  template <class Observer, bool (Observer::*Method)(const ZObEvent&)>
  static constexpr EventEntry Entry(uint32_t event) {
    return {event, [](ZObObjectObserverM& observer, const ZObEvent& news) {
              return (static_cast<Observer&>(observer).*Method)(news);
            }};
  }

  /// The map of this class, which has no entries.
  static const EventMap eventMap;

  /// Calls the handler of the event's code, the first in the map or the nearest base map; false without one.
  bool OnEvent(const ZObEvent& event) override;

 protected:
  ZObObjectObserverM() = default;

  virtual const EventMap& GetEventMap() const { return eventMap; }
};
