/*
 * Copies the preview items of a pattern into a given segment, each as its own class and with the
 * list of members that it stands for.
 */
#include "host/Scene/DisplayLists/GJxDisplayListPatternPreview.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayListPatternPreviewPoint);
ZOB_DEFINE_TRANSIENT(GJxDisplayListPatternPreviewLine);
ZOB_DEFINE_TRANSIENT(GJxDisplayListPatternPreviewMesh);

ZObRef<GJxDisplayListItem> GJxDisplayListPatternPreviewPoint::CopyGeometry(ZObSegment& segment) const {
  // The constructor takes the points and the members; `CopyInto` then adds the index set, symbol,
  // scale and colourability, for which it has no parameters.
  return CopyInto(ZObNew<GJxDisplayListPatternPreviewPoint>(segment, GetPoints(), GetMembers()));
}

ZObRef<GJxDisplayListItem> GJxDisplayListPatternPreviewLine::CopyGeometry(ZObSegment& segment) const {
  return ZObNew<GJxDisplayListPatternPreviewLine>(segment, GetPolylines(), GetMembers());
}

ZObRef<GJxDisplayListItem> GJxDisplayListPatternPreviewMesh::CopyGeometry(ZObSegment& segment) const {
  return ZObNew<GJxDisplayListPatternPreviewMesh>(segment, GetData(), GetMembers());
}
