/*
 * Draws a triad as three nested lists, one for each axis, so that each arrow carries its own
 * colour.
 */
#include "host/Scene/GJx3DIndicatorNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

ZOB_DEFINE_TRANSIENT(GJx3DIndicatorNode);

void GJx3DIndicatorNode::BuildDisplayList(GJxDisplayList& list) {
  // Along an axis of length 1, the shaft runs from 0 to 0.75 and the head from there to the tip at
  // 1.
  constexpr double kHeadBase = 0.75;
  constexpr double kHeadRadius = 0.07;
  constexpr std::pair<OgmVector3d, ZPxColorScheme::EColorItem> kAxes[] = {
      {OgmVector3d::kXAxis, ZPxColorScheme::kTriadX},
      {OgmVector3d::kYAxis, ZPxColorScheme::kTriadY},
      {OgmVector3d::kZAxis, ZPxColorScheme::kTriadZ}};

  // A rebuild gets the same list again, so arrows left in it would pile up.
  list.RemoveAll();
  for (const auto& [axis, color] : kAxes) {
    const auto arrow = list.AddNew<GJxDisplayList>();
    arrow->Attributes().PushNew<GJxNonScalablePrimAttr>(m_pixels, OgmPoint3d());
    arrow->Attributes().PushNew<GJxColorSchemeColorMaterialPrimAttr>(color);
    arrow->AddNew<GJxDisplayListLine>(OgmPoint3d(), OgmPoint3d() + axis * kHeadBase);
    arrow->AddNew<GJxDisplayListCone>(OgmPoint3d(), axis, 1, kHeadBase, kHeadRadius);
  }
}
