/*
 * Finds the layout instance behind a pushed node, either by its stored id or by searching the
 * assembly for the instance tagged as layout part.
 */
#include "host/Kernel/Assemblies/WNxPushDeriveAttribute.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxPushDeriveAttribute);

ZObRef<WNxComponentInstance> WNxPushDeriveAttribute::FindLayoutIn(ZObRef<WNxAssembly> assembly) {
  if (!assembly) return nullptr;
  for (const auto& instance : assembly->GetInstances()) {
    if (instance->IsSuppressed() || instance->IsComponentDefUnresolved()) continue;
    const auto tag = instance->FindAttribute<WNxPushDeriveAttribute>();
    if (tag && tag->IsPushedLayoutPart()) return instance;
  }
  return nullptr;
}

ZObRef<WNxComponentInstance> WNxPushDeriveAttribute::GetLayoutInst() const {
  const auto assembly = OwnerNode() ? ZObRef<WNxAssembly>::DynamicCast(OwnerNode()->GetOwner()) : nullptr;
  if (!assembly) return nullptr;
  // Id 0 starts the search, which skips suppressed and unresolved instances; another id is looked
  // up directly, without those checks here.
  return m_layoutInstanceId == kOwnLayout ? FindLayoutIn(assembly) : assembly->FindInstance(m_layoutInstanceId);
}
