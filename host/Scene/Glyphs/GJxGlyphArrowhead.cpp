/*
 * Builds the arrowheads of glyphs; the static member simply forwards to the free function.
 */
#include "host/Scene/Glyphs/GJxGlyphArrowhead.h"

#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/Glyphs/GJxGlyphState.h"

ZObRef<GJxDisplayListItem> GJxGenArrowhead(GJxDisplayList& list, const OgmPoint3d& tip, const OgmVector3d& direction,
                                           double length, double width) {
  // The length is negative because the cone extends back from its tip, against `direction`. The
  // base takes a radius, so a width of 6 gives 3.
  return list.AddNew<GJxDisplayListCone>(tip, direction.normal(), 0.0, -length, width / 2);
}

void GJxGlyphState::GenArrowhead(GJxDisplayList& list, const OgmPoint3d& tip, const OgmVector3d& direction,
                                 double length, double width) {
  GJxGenArrowhead(list, tip, direction, length, width);
}
