/*
 * Computes the mass sums of the model's component, picks the one asked for and has the unit
 * service write it as text.
 */
#include "host/Kernel/Representations/JWxComponent.h"

#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Representations/WNxMassProps.h"

std::optional<std::u16string> JWxComponent::GetMassProperty(OZxUnitUtil::ValueKind kind, uint16_t precision) const {
  using enum OZxUnitUtil::ValueKind;
  const auto* const units = GetStaticInterface<OZxUnitUtil>();
  // The sums hold no length, so that kind is refused here; otherwise it would be answered with the
  // density below.
  if (!units || !m_rep || kind == kLength) return std::nullopt;
  const OQxMassPropState sums = WNxMassPropUtil::Compute(m_rep->Component());
  if (sums.Volume() <= 0) return std::nullopt;
  const double value = kind == kMass     ? sums.Mass()
                       : kind == kVolume ? sums.Volume()
                       : kind == kArea   ? sums.Area()
                                         : sums.Density();
  return units->GetValueString(m_rep, kind, value, precision);
}
