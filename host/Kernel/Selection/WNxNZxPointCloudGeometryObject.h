#pragma once

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Selection/WNxNZxObject.h"

/// Names a plane fitted to picked points of a point cloud: the cloud, and the plane with its extent.
class WNxNZxPointCloudGeometryObject : public WNxNZxObject {
 public:
  WNxNZxPointCloudGeometryObject() = default;
  /// `offset` is what the cloud's engine adds to its points; the plane and the box are without it.
  WNxNZxPointCloudGeometryObject(const ZObRef<WNxObject>& cloud, NZx::ObjectTypeEnum type, const OgmVector3d& offset,
                                 const OgmPlane& plane, const BBox& box, const OgmPoint3d& closest)
      : WNxNZxObject(cloud, type), m_offset(offset), m_plane(plane), m_box(box), m_closest(closest) {}

  const OgmVector3d& GetOffset() const { return m_offset; }
  const OgmPlane& GetPlane() const { return m_plane; }
  const BBox& GetBox() const { return m_box; }
  const OgmPoint3d& GetClosestPoint() const { return m_closest; }

  void Exchange(ZObStream& stream) override;

 private:
  OgmVector3d m_offset;
  OgmPlane m_plane;
  BBox m_box;
  OgmPoint3d m_closest;
};
