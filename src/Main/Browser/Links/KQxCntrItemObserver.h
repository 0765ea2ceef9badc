#pragma once

#include "host/Database/ZObEvent.h"

class ZPxCntrItemEvent;

/// Keeps the browser in step with a document's linked and embedded objects: an item that is added gets its entry, and
/// one that goes loses its entry and its image nodes. It listens to the document, and never consumes an event.
class KQxCntrItemObserver : public ZObObjectObserver {
 public:
  static constexpr ZObEventSet kEvents = ZObEventSet::After(ZObEvent::kChanged) | ZObEventSet::After(1) |
                                         ZObEventSet::After(2);

  bool OnEvent(const ZObEvent& event) override;

 private:
  bool OnChanged(const ZPxCntrItemEvent& event);
  bool OnDelete(const ZPxCntrItemEvent& event);
};
