#include "host/Database/ZObObjectObserverM.h"

const ZObObjectObserverM::EventMap ZObObjectObserverM::eventMap{nullptr, {}};

bool ZObObjectObserverM::OnEvent(const ZObEvent& event) {
  for (const EventMap* map = &GetEventMap(); map; map = map->base) {
    for (const EventEntry& entry : map->entries) {
      if (entry.event == event.Event()) return entry.handler(*this, event);
    }
  }
  return false;
}
