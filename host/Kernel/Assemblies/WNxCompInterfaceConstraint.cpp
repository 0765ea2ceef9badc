/*
 * Keeps two state values for a component interface and posts an event when either one changes.
 */
#include "host/Kernel/Assemblies/WNxCompInterfaceConstraint.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"

ZOB_DEFINE(WNxCompInterfaceConstraint);

// Fragment and identifier are read from the definition, which therefore must not be null.
WNxCompInterfaceConstraint::WNxCompInterfaceConstraint(const ZObRef<WNxCompInterfaceDef>& definition)
    : WNxNode(definition->GetFragment()), m_id(definition->GetInterfaceId()) {
  AddDependency(definition).Ignore();
  WNxBrowserUtil::MakeBrowserVisible(this);
}

void WNxCompInterfaceConstraint::SetTruncated(bool truncated) {
  // An unchanged value posts no event; observers are told after the field is set.
  if (truncated == m_truncated) return;
  m_truncated = truncated;
  ZObNotifier::NotifyOf(WNxCompInterfaceStateEvent(this));
}

void WNxCompInterfaceConstraint::SetDefComatose(int32_t state) {
  if (state == m_defComatose) return;
  m_defComatose = state;
  ZObNotifier::NotifyOf(WNxCompInterfaceStateEvent(this));
}
