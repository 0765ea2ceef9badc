#include "host/Kernel/Parts/WNxDecalFeature.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Sketch/WNxPicture.h"

ZOB_DEFINE(WNxDecalFeature);

WNxDecalFeature::WNxDecalFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxPicture> picture, bool wrapToFace,
                                 bool applyMask)
    : WNxState(fragment), m_picture(picture), m_wrapToFace(wrapToFace), m_applyMask(applyMask) {}

ZObRef<WNxPlanarSketch> WNxDecalFeature::GetSketch() const {
  const ZObRef<WNxPicture> picture = m_picture;
  return picture ? picture->GetSketch() : nullptr;
}

ZObRef<WNxDecalFeature> WNxDecalUtil::GetDecalFeatureFromId(uint32_t id, const ZObRef<WNxBody>& body) {
  const auto fragment = body ? body->GetFragment() : nullptr;
  return fragment && id != WNxNode::kNoNodeId ? ZObRef<WNxDecalFeature>::DynamicCast(fragment->GetNode(id)) : nullptr;
}
