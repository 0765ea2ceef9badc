#pragma once

#include "host/Database/ZObInterface.h"

class QLxEntry;

inline constexpr HBxGUID HBxGuidForOZxXLayerUtil = HBxGUID::FromName("OZxXLayerUtil");

/// What is done with the objects that client programs add to a document.
class OZxXLayerUtil : public OZxInterfaceFor<HBxGuidForOZxXLayerUtil> {
 public:
  /// Deletes the entry, and the client's entries below it that have no other parent. Any others move up.
  virtual void DeleteEntry(ZObRef<QLxEntry> entry) const = 0;
};
