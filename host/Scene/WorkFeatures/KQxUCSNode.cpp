/*
 * Draws a coordinate system as three axis lines placed by a cached transform. The constructor runs
 * the `Extra` hooks in order, data and attributes before the first cache update. A new transform
 * is announced through `Invalidate`, while the cached visibility is simply read at each `Render`.
 */
#include "host/Scene/WorkFeatures/KQxUCSNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"

ZOB_DEFINE_TRANSIENT(KQxUCSNode);

KQxUCSNode::KQxUCSNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxUCS>& ucs, const OgmMatrix3d& matrix)
    : m_component(component), m_ucs(ucs), m_transform(matrix) {
  Extra& extra = Extra::Head();
  extra.InitializeData(*this);
  extra.SetupAttributes(*this);
  Initialize(ucs);
  UpdateCache(kTransform | kVisibility);
}

void KQxUCSNode::SetCachedTransform(const OgmMatrix3d& transform) {
  m_transform = transform;
  Invalidate(false, kTransformChanged);
}

void KQxUCSNode::Render(GJxRenderContext& context) {
  if (m_visible) GJxDisplayListNode::Render(context);
}

void KQxUCSNode::BuildDisplayList(GJxDisplayList& list) {
  list.RemoveAll();
  for (const OgmVector3d& axis : {OgmVector3d::kXAxis, OgmVector3d::kYAxis, OgmVector3d::kZAxis}) {
    // The x axis, for one, runs from the origin to (1, 0, 0); `Matrix` does the placing.
    GJxDisplayListBuilder::GenItemLine(list, OgmPoint3d(), OgmPoint3d() + axis * kAxisLength);
  }
}

KQxUCSProxy::KQxUCSProxy(const ZObRef<WNxComponent>& component, const ZObRef<WNxUCS>& ucs)
    : m_component(component), m_ucs(ucs) {
  // Looked up at construction, so a system without a node by then leaves the item unset.
  if (const auto node = SceneOf<KQxUCSNode>(ucs)) SetDisplayListItem(node->GetDisplayList());
}
