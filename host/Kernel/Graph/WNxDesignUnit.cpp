/*
 * Sets up a design unit with its fragment and managers, finds it again through the database root,
 * and runs its computes. Update calls the virtual Compute, which for a component wraps
 * ComputeNodes and then announces the outcome. Node events go out through Post, with the node's
 * owner as their subject.
 */
#include "host/Kernel/Graph/WNxDesignUnit.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Parameters/WNxTolerance.h"

ZOB_DEFINE(WNxTemplate);
ZOB_DEFINE(WNxComplexTemplate);
ZOB_DEFINE(WNxDesignUnit);
ZOB_DEFINE(WNxComponent);

WNxNodeEvent::~WNxNodeEvent() = default;
WNxComponentUpdateEvent::~WNxComponentUpdateEvent() = default;

void WNxNodeEvent::Post(ZObRef<WNxNode> node, uint32_t code, uint32_t value, WNxNodes nodes) {
  ZObNotifier::NotifyOf(WNxNodeEvent(node->GetOwner(), node, code, value, std::move(nodes)));
}

WNxDesignUnit::WNxDesignUnit(std::u16string name) : WNxComplexTemplate(std::move(name), HBxGUID()) {
  SetFragment(ZObNew<WNxFragment>(Segment(), this));
  m_tolerances = ZObNew<WNxToleranceMgr>(Segment());
  m_customParams = ZObNew<WNxCustomParamMgr>(Segment());
  m_externalParams = ZObNew<WNxExternalParamMgr>(Segment());
  // A segment may have no database; the unit is then complete but cannot be found through Of.
  ZObDatabase* const database = Segment().Database();
  if (database && !Of(database)) database->SetRoot<WNxDesignUnit>(this);
}

ZObRef<WNxDesignUnit> WNxDesignUnit::Of(const ZObDatabase* database) {
  return database ? database->Root<WNxDesignUnit>() : nullptr;
}

HBxResult WNxDesignUnit::Update() {
  // The context ends with this call, and the list of failed nodes with it. A caller who needs that
  // list passes its own context to Compute.
  WNxComputeContext context;
  return Compute(context);
}

ZObRef<WNxComponent> WNxComponent::Of(const ZObDatabase* database) {
  return ZObRef<WNxComponent>::DynamicCast(WNxDesignUnit::Of(database));
}

HBxResult WNxComponent::Compute(WNxComputeContext& context) {
  const uint32_t before = m_geometryRevision;
  const HBxResult result = ComputeNodes(context);
  // Sent even when the compute failed. The flag is true if, say, the revision went from 7 to 8
  // meanwhile.
  ZObNotifier::NotifyOf(WNxComponentUpdateEvent(this, WNxComponentUpdateEvent::kUpdated, m_geometryRevision != before));
  return result;
}
