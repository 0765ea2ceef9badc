/*
 * Outlines an assembly feature as a group whose members come from the `Extra` chain, each placed
 * by a transform that the same chain supplies.
 */
#include "host/Scene/Outlines/ZJxAssemblyFeatureOutline.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"

ZOB_DEFINE_TRANSIENT(ZJxAssemblyFeatureOutline);

ZJxAssemblyFeatureOutline::ZJxAssemblyFeatureOutline(Owner owner, const ZObRef<WNxAssemblyFeature>& feature)
    : VYxGroupOutline(owner, feature, kAssemblyFeature) {}

ZObRef<WNxAssemblyFeature> ZJxAssemblyFeatureOutline::GetAssemblyFeature() const {
  return ZObRef<WNxAssemblyFeature>::DynamicCast(GetNode());
}

void ZJxAssemblyFeatureOutline::Refresh() {
  m_members.clear();
  if (GetNode()) Extra::Head().Refresh(*this, m_members);
}

// The base class both draws and measures through this, so the highlight and its box stay in step.
OgmMatrix3d ZJxAssemblyFeatureOutline::TransformOf(const VYxFeatureOutline& member) const {
  return Extra::Head().GetParticipantTransform(ZObRef<WNxFeature>::DynamicCast(member.GetNode()));
}
