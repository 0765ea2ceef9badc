#pragma once

#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Graph/WNxObject.h"

/// A tag on a sheet, such as the one that marks a revision.
class XLxEmblem : public WNxObject {
  ZOB_CLASS(XLxEmblem, WNxObject);

 public:
  explicit XLxEmblem(const OgmPoint3d& position = {}) : m_position(position) {}

  const OgmPoint3d& GetPosition() const { return m_position; }

 private:
  ZObField<OgmPoint3d> m_position;
  ZOB_FIELDS(m_position);
};
