#pragma once

#include "host/Database/ZObEvent.h"
#include "host/Modeler/OQxMassPropState.h"

class WNxComponent;

/// Sent by a component once its mass properties have been worked out anew.
class WNxMassPropEvent : public ZObEvent {
 public:
  static constexpr uint32_t kUpdated = 123456;

  WNxMassPropEvent(ZObSubject component, const OQxMassPropState& state)
      : ZObEvent(component, kUpdated), m_state(state) {}

  /// The event as one of these; null for another.
  static const WNxMassPropEvent* Of(const ZObEvent& event) {
    return event.Event() == kUpdated ? dynamic_cast<const WNxMassPropEvent*>(&event) : nullptr;
  }

  const OQxMassPropState& GetMassPropState() const { return m_state; }

 private:
  OQxMassPropState m_state;
};

namespace WNxMassPropUtil {

/// Of the solids of a part, or of all the parts placed in an assembly, in the coordinates of the component.
OQxMassPropState Compute(const ZObRef<WNxComponent>& component, const OQxMassPropRequestor& requestor = {});
/// Computes them and tells the component's observers.
OQxMassPropState Update(const ZObRef<WNxComponent>& component, const OQxMassPropRequestor& requestor = {});

}  // namespace WNxMassPropUtil
