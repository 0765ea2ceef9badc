#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"

#include "host/Database/ZObStream.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"

namespace {

const CRuntimeClass& sketchObjectClass = CRuntimeClass::Of<WNxNZxSketchOccPathObject>();

}  // namespace

void WNxNZxSketchOccPathObject::Exchange(ZObStream& stream) {
  WNxNZxObject::Exchange(stream);
  stream.Values(m_path);
}

bool WNxNZxSketchOccPathObject::HasSameDetails(const NZxObject& other) const {
  return WNxNZxObject::HasSameDetails(other) && m_path == static_cast<const WNxNZxSketchOccPathObject&>(other).m_path;
}
