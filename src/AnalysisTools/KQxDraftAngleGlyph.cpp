/*
 * Fills a display list with two lines from the origin, an arc between them and a cone as
 * arrowhead, followed by the attributes that hold for the whole list. The items share one
 * attribute that fixes their size. The order of the list's attributes matters to
 * `KQxDraftAngleNode`, which later changes them in place or replaces the topmost.
 */
#include "src/AnalysisTools/KQxDraftAngleGlyph.h"

#include <numbers>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

namespace KQxDraftAngleGlyph {

void Build(GJxDisplayList& list) {
  const OgmPoint3d origin;
  const auto fixedSize = MakeSmart<GJxNonScalablePrimAttr>(25.0, origin, 1.0, 1);
  const OgmVector3d upright = OgmVector3d::kZAxis * kLength;
  // With the constants of the header the upright line ends at (0, 0, 2.5) and the slanted one at
  // (0, 1.875, 2.5).
  const OgmVector3d slanted = upright + OgmVector3d::kYAxis * (kSlope * kLength);

  GJxDisplayListBuilder::GenItemLine(list, origin, origin + upright)->PushAttribute(fixedSize);

  double angle = upright.angleTo(slanted, OgmVector3d::kXAxis);
  // An angle measured the long way round is folded back, so that the arc spans the narrow gap:
  // atan(0.75), about 0.644.
  if (angle > std::numbers::pi) angle = 2 * std::numbers::pi - angle;
  // In the plane of the two lines, turning from the upright one towards the slanted one.
  const OgmVector3d normal = upright.crossProduct(slanted).normal();
  const OgmCircArc3d full(origin, normal, upright.normal(), kLength, 0, angle);
  // `full` is not drawn; it only gives the point on the slanted line that the arrowhead aims at.
  // The drawn arc ends at about 0.644 - 0.349 = 0.295.
  const OgmCircArc3d drawn(origin, normal, upright.normal(), kLength, 0, angle - kArrowAngle);
  GJxDisplayListBuilder::GenItemArc(list, drawn)->PushAttribute(fixedSize);

  const OgmPoint3d tail = drawn.endPoint();
  const auto arrow = ZObNew<GJxDisplayListCone>(list.Segment(), tail, full.endPoint() - tail, 1.0, 0.0, 0.25);
  arrow->PushAttribute(fixedSize);
  list.Add(arrow);

  GJxDisplayListBuilder::GenItemLine(list, origin, origin + slanted)->PushAttribute(fixedSize);

  list.PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxColor{1, 1, 1, 1}, 1));
  list.PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 1));
  list.PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, 2.0f), 1));
  list.MarkAttributes();
  // Visibility goes above the mark, so that `KQxDraftAngleNode::SetVisible` can pop it alone and
  // leave colour, depth range and line style in place.
  list.PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(true, 1));
}

}  // namespace KQxDraftAngleGlyph
