/*
 * Keeps a picture's stored size and place in step with the rectangle that shows it: the setters
 * here invalidate the node, and `BuildDisplayList` makes the rectangle anew.
 */
#include "host/Scene/Images/GJxImageNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"

ZOB_DEFINE(GJxImageNode, .revision = 1);

void GJxImageNode::LoadMigrate(ZObStream& stream, uint32_t) {
  // The reads must follow the stored order; fields not read keep their initial values.
  stream.Read(m_width);
  stream.Read(m_height);
  stream.Read(m_transparencyMode);
  stream.Read(m_maskColor);
}

void GJxImageNode::SetWidth(double width) {
  m_width = width;
  Invalidate(false, kGeometryChanged);
}

void GJxImageNode::SetHeight(double height) {
  m_height = height;
  Invalidate(false, kGeometryChanged);
}

void GJxImageNode::SetMatrix(const OgmMatrix3d& matrix) {
  m_matrix = matrix;
  // The rectangle is built in the node's own coordinates, so a move leaves its geometry as it was.
  Invalidate(false, kTransformChanged);
}

void GJxImageNode::SetImageProvider(std::unique_ptr<HWxImageProvider> provider) {
  m_provider = std::move(provider);
  Invalidate(false, kGeometryChanged);
}

void GJxImageNode::BuildDisplayList(GJxDisplayList& list) {
  // Clearing comes first, so that taking the picture away also removes its rectangle.
  list.RemoveAll();
  // Without a picture there is nothing to show.
  if (!m_provider) return;
  const double width = m_width, height = m_height;
  GJxDisplayListBuilder::GenItemMesh(list, {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}},
                                     {0, 1, 2, 0, 2, 3});
}
