/*
 * Sets up the glyphs for a centre of gravity. The component's glyph leaves its drawing to the
 * `Extra` chain, while the work plane and work point fill their lists in their constructors.
 */
#include "host/Scene/Glyphs/KQxCOGNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"

ZOB_DEFINE_TRANSIENT(KQxCOGNode);
ZOB_DEFINE_TRANSIENT(KQxCOGWorkplaneNode);
ZOB_DEFINE_TRANSIENT(KQxCOGWorkpointNode);

KQxCOGNode::KQxCOGNode(const ZObRef<WNxComponent>& component) : m_component(component) {
  Extra::Head().InitializeNode(*this, component);
  Extra::Head().SetSelector(*this);
}

KQxCOGWorkplaneNode::KQxCOGWorkplaneNode(const OgmPoint3d& center, const OgmVector3d& xAxis, const OgmVector3d& yAxis,
                                         double size) {
  // Only the directions of the axes count. A size of 10 puts each corner 5 from the centre along
  // both.
  const OgmVector3d x = xAxis.normal() * (size / 2), y = yAxis.normal() * (size / 2);
  const std::vector<OgmPoint3d> corners{center - x - y, center + x - y, center + x + y, center - x + y};
  GJxDisplayList& list = *GetDisplayList();
  GJxDisplayListBuilder::GenItemMesh(list, corners, {0, 1, 2, 0, 2, 3});
  for (size_t i = 0; i < corners.size(); ++i) {
    // The index wraps, so the last edge runs from corner 3 back to corner 0.
    GJxDisplayListBuilder::GenItemLine(list, corners[i], corners[(i + 1) % corners.size()]);
  }
}

KQxCOGWorkpointNode::KQxCOGWorkpointNode(const OgmPoint3d& point) {
  GJxDisplayListBuilder::GenItemPoint(*GetDisplayList(), point);
}
