#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Database/ZObMap.h"

/// A counted class for the tests of the database and the framework.
class Paint : public ZObCountedObj {
  ZOB_CLASS(Paint, ZObCountedObj);

 public:
  ZObField<uint32_t> color;
  ZOB_FIELDS(color);
};

/// A stored class with a field of every kind, for the tests of the database and the framework.
class Gadget : public ZObIDed {
  ZOB_CLASS(Gadget, ZObIDed);

 public:
  explicit Gadget(std::u16string label = {}) : name(std::move(label)) {}

  ZObField<std::u16string> name;
  ZObField<double> size;
  ZObField<ZObRef<Gadget>> friendOf;
  ZObVector<ZObOwnedRef<Gadget>> parts;
  ZObHashMap<std::u16string, int32_t> counts;
  ZObField<SmartPtr<Paint>> paint;
  ZOB_FIELDS(name, size, friendOf, parts, counts, paint);
};
