#include "host/Kernel/Selection/WNxNZxPointCloudGeometryObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& geometryObjectClass = CRuntimeClass::Of<WNxNZxPointCloudGeometryObject>();

}  // namespace

void WNxNZxPointCloudGeometryObject::Exchange(ZObStream& stream) {
  WNxNZxObject::Exchange(stream);
  OgmPoint3d origin = m_plane.pointOnPlane();
  OgmVector3d uAxis = m_plane.uAxis(), vAxis = m_plane.vAxis();
  stream.Values(m_offset, origin, uAxis, vAxis, m_box.min, m_box.max, m_closest);
  m_plane = OgmPlane(origin, uAxis, vAxis);
}
