#pragma once

#include "host/Database/ZObRef.h"

/// Those of the references whose targets are a `T`, in order.
template <class T>
ZObRefVect<T> ZObOfKind(const auto& refs) {
  ZObRefVect<T> found;
  for (const auto& ref : refs) {
    if (const auto typed = ZObRef<T>::DynamicCast(ref)) found.push_back(typed);
  }
  return found;
}
