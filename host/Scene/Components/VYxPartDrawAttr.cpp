/*
 * Draws materials from a rendering style, read at each call so that changes to it show.
 */
#include "host/Scene/Components/VYxPartDrawAttr.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxSceneNode.h"

ZOB_DEFINE(VYxPartDrawAttr);
ZOB_DEFINE(KQxOpacityAttr);
ZOB_DEFINE(VYxPartRoleAttr);

std::optional<HWxMaterial> VYxPartDrawAttr::GetMaterial() const {
  return m_style ? m_style->GetRenderAttributes() : GJxSceneMaterialAttr::GetMaterial();
}

void VYxColorStylePrimAttr::SetState(HWxDrawTarget& target) const {
  // A null style leaves the target's material as it was.
  if (m_style) target.SetMaterial(m_style->GetRenderAttributes());
}
