/*
 * Sets up the glyph node of one instance, with its flags and relative identifier taken from the
 * `Extra` chain.
 */
#include "host/Scene/Components/ZJxDOFNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/GJxSceneAttributes.h"

ZOB_DEFINE_TRANSIENT(ZJxDOFNode);

ZJxDOFNode::ZJxDOFNode(const ZObRef<WNxComponentInstance>& instance) : m_instance(instance) {
  PushAttribute(ZObNew<KQxUserVisibilityAttr>(Segment(), false));
  Extra& extra = Extra::Head();
  extra.InitializeRelativeId(*this, instance);
  if (extra.IsAdaptive(instance)) SetFlag(kAdaptive);
  if (extra.IsExcluded(instance)) SetFlag(kExcluded);
  // Runs last, so the hook finds the flags already set.
  extra.InitializeNode(*this, instance);
}
