#pragma once

#include "host/Kernel/Selection/WNxNZxJointOriginObject.h"
#include "host/Kernel/Underlays/WNxNZxPlwnUnderlayGeomObject.h"

/// A joint origin on an entity of an underlay: the entity by its geometry path, and the points of the origin in the
/// coordinates of the underlay's node.
class WNxNZxJointOriginPlwnObject : public WNxNZxPlwnUnderlayGeomObject, public WNxNZxJointOriginObjectBase {
 public:
  static constexpr NZx::ObjectTypeEnum kType = 0x600AC03;

  WNxNZxJointOriginPlwnObject() : WNxNZxJointOriginObjectBase({}) {}
  WNxNZxJointOriginPlwnObject(const ZObRef<WNxPlwnUnderlayGenerator>& generator, WNxPlwnGeomPath path)
      : WNxNZxPlwnUnderlayGeomObject(generator, std::move(path), kType), WNxNZxJointOriginObjectBase({}) {}

  void SetPickPoint(const OgmPoint3d& point) { m_jointOrigin.pickPoint = point; }
  void SetAxisPoint(const OgmPoint3d& point) { m_jointOrigin.axisPoint = point; }

  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override;
};
