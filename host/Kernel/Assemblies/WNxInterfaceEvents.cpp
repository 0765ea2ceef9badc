/*
 * Builds the events that report changes to component interfaces and assembly constraints. They
 * name a component or an assembly as their subject and carry references to the objects concerned.
 * Post is the short way to send a plain interface event: it takes the subject and the point from
 * the definition and notifies at once.
 */
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"

// The identifier and connection type are copied from the definition when the event is made;
// without a definition they are a default identifier and 0.
WNxCompInterfaceEvent::WNxCompInterfaceEvent(ZObSubject component, const ZObRef<WNxCompInterfaceDef>& definition,
                                             EType type, const WNxInterfaceId& source, const OgmPoint3d& point)
    : ZObEvent(component, WNxInterfaceEventCode::kInterfaceChanged),
      m_definition(definition),
      m_id(definition ? definition->GetInterfaceId() : WNxInterfaceId()),
      m_source(source),
      m_type(type),
      m_connectionType(definition ? definition->GetConstraintType() : 0),
      m_point(point) {}

WNxCompInterfaceEvent::~WNxCompInterfaceEvent() = default;

void WNxCompInterfaceEvent::Post(const ZObRef<WNxCompInterfaceDef>& definition, EType type,
                                 const WNxInterfaceId& source) {
  // A definition that is null or has no owner leaves no subject to notify, so nothing is sent.
  const auto owner = definition ? definition->GetOwner() : nullptr;
  if (owner) ZObNotifier::NotifyOf(WNxCompInterfaceEvent(owner, definition, type, source, definition->GetLocation()));
}

// The type is fixed to kRegrouped, and the point falls back to a default one when there is no
// definition.
WNxCompInterfaceMovedEvent::WNxCompInterfaceMovedEvent(ZObSubject component,
                                                       const ZObRef<WNxCompInterfaceDef>& definition,
                                                       const WNxInterfaceId& source, const WNxInterfaceId& destination)
    : WNxCompInterfaceEvent(component, definition, kRegrouped, source,
                            definition ? definition->GetLocation() : OgmPoint3d()),
      m_destination(destination) {}

WNxCompInterfaceMovedEvent::~WNxCompInterfaceMovedEvent() = default;

WNxAssyConstraintEvent::WNxAssyConstraintEvent(ZObSubject assembly, uint32_t code,
                                               const ZObRef<WNxAssyConstraint>& constraint,
                                               const ZObRef<WNxInterfaceArbitrator>& arbitrator,
                                               const ZObRef<WNxInterfaceArbitrator>& old)
    : ZObEvent(assembly, code), m_constraint(constraint), m_arbitrator(arbitrator), m_old(old) {}

WNxAssyConstraintEvent::~WNxAssyConstraintEvent() = default;

WNxCompositeConstraintEvent::WNxCompositeConstraintEvent(ZObSubject assembly, uint32_t code,
                                                         const ZObRef<WNxNode>& constraint,
                                                         const ZObRef<WNxInterfaceArbitrator>& arbitrator)
    : ZObEvent(assembly, code), m_constraint(constraint), m_arbitrator(arbitrator) {}

WNxCompositeConstraintEvent::~WNxCompositeConstraintEvent() = default;

bool WNxCompositeConstraintEvent::IsInterfaceResult() const {
  // The constraint is held as a plain node, so the cast decides first: another kind of node, or
  // null, gives false.
  const auto composite = ZObRef<WNxCompositeJoinletConstraint>::DynamicCast(m_constraint);
  return composite && composite->IsInterfaceResult();
}

WNxjoinletEvent::~WNxjoinletEvent() = default;
