#pragma once

#include "host/Kernel/Graph/WNxObject.h"
#include "host/Utility/HBxGUID.h"

/// Marks a part as a clone of another, and holds the identity of the part that it was cloned from, which the clone
/// keeps as its own wherever copies are told apart by it.
class WNxPrimaryGUIDAttribute : public WNxAttribute {
  ZOB_CLASS(WNxPrimaryGUIDAttribute, WNxAttribute);

 public:
  explicit WNxPrimaryGUIDAttribute(ZObRef<WNxObject> owner = nullptr, const HBxGUID& guid = {})
      : WNxAttribute(owner), m_guid(guid) {}

  const HBxGUID& GetGUID() const { return m_guid; }
  void SetGUID(const HBxGUID& guid) { m_guid = guid; }

 private:
  ZObField<HBxGUID> m_guid;
  ZOB_FIELDS(m_guid);
};
