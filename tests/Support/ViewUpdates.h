#pragma once

#include "host/Database/ZObEvent.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"

/// Counts the times that a document asks its windows to draw again.
class ViewUpdates : public ZObObjectObserver {
 public:
  explicit ViewUpdates(ZPxSceneDoc* document) {
    ZObNotifier::NotifyOnEventTo(document, ZObEventSet::After(ZPxSceneDoc::kViewsToUpdate), *this);
  }
  bool OnEvent(const ZObEvent& event) override {
    count += event.Event() == ZPxSceneDoc::kViewsToUpdate;
    return false;
  }

  int count = 0;
};
