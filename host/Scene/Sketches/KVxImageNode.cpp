/*
 * Binds a scene node to a sketch's picture: the constructor tags the node with the picture, and
 * the getters, the placement and the sketch lookup all start again from that logical object.
 */
#include "host/Scene/Sketches/KVxImageNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/GJxSceneTagMap.h"

ZOB_DEFINE(KVxImageNode);

KVxImageNode::KVxImageNode(const ZObRef<WNxPicture>& picture)
    : GJxExtended(picture ? picture->GetWidth() : 0, picture ? picture->GetHeight() : 0) {
  // A null picture leaves a node of 0 by 0 that is neither tagged nor initialized.
  if (!picture) return;
  SetNodeId(picture->GetNodeId());
  GJxSceneTagMap::Get().AttachScene(picture, *this);
  Initialize(picture);
}

ZObRef<WNxPicture> KVxImageNode::GetPicture() const { return ZObRef<WNxPicture>::DynamicCast(Logical()); }

ZObRef<WNxPlanarSketch> KVxImageNode::GetSketch() const {
  const auto picture = GetPicture();
  return picture ? picture->GetSketch() : nullptr;
}

void KVxImageNode::BuildDisplayList(GJxDisplayList& list) {
  // The hook runs first, so what it changes on the node is there when the base class fills the
  // list.
  Extra::Head().BuildDisplayList(*this);
  GJxImageNode::BuildDisplayList(list);
}

void KVxImageNode::Render(GJxRenderContext& context) {
  Extra::Head().Render(*this, context);
  GJxImageNode::Render(context);
}

OgmMatrix3d KVxImageNode::Matrix(const GJxSceneContext*) const {
  const auto picture = GetPicture();
  return picture ? picture->GetAlignment() : OgmMatrix3d();
}
