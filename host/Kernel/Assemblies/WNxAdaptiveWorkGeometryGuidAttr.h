#pragma once

#include "host/Kernel/Graph/WNxObject.h"
#include "host/Utility/HBxGUID.h"

/// An adaptive work feature of a part, and the constraints of an assembly that place it, have the same identifier.
class WNxAdaptiveWorkGeometryGuidAttr : public WNxAttribute {
  ZOB_CLASS(WNxAdaptiveWorkGeometryGuidAttr, WNxAttribute);

 public:
  explicit WNxAdaptiveWorkGeometryGuidAttr(ZObRef<WNxObject> owner = nullptr, const HBxGUID& guid = {})
      : WNxAttribute(owner), m_guid(guid) {}

  const HBxGUID& GetGuid() const { return m_guid; }

 private:
  ZObField<HBxGUID> m_guid;
  ZOB_FIELDS(m_guid);
};
