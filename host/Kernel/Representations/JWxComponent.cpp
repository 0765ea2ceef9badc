#include "host/Kernel/Representations/JWxComponent.h"

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Modeler/OQxMassPropState.h"

namespace {

/// The sums do not depend on where the parts are, so each is measured once, where it lies in its own document.
OQxMassPropState SumsOf(const ZObRef<WNxComponent>& component) {
  std::map<ZObRef<WNxPart>, size_t> counts{{ZObRef<WNxPart>::DynamicCast(component), 1}};
  for (const WNxOccurrencePath& path : WNxOccurrenceUtil::GetPartOccurrences(component)) {
    ++counts[ZObRef<WNxPart>::DynamicCast(path.GetComponent())];
  }
  OQxMassPropState sums;
  for (const auto& [part, count] : counts) {
    if (!part) continue;
    for (const OQxBODY& body : part->GetSolidModelerBodies()) {
      const OQxMassPropState solid(body, part->GetDensity());
      for (size_t i = 0; i < count; ++i) sums += solid;
    }
  }
  return sums;
}

}  // namespace

std::optional<std::u16string> JWxComponent::GetMassProperty(OZxUnitUtil::ValueKind kind, uint16_t precision) const {
  using enum OZxUnitUtil::ValueKind;
  const auto* const units = GetStaticInterface<OZxUnitUtil>();
  if (!units || !m_rep || kind == kLength) return std::nullopt;
  const OQxMassPropState sums = SumsOf(m_rep->Component());
  if (sums.Volume() <= 0) return std::nullopt;
  const double value = kind == kMass     ? sums.Mass()
                       : kind == kVolume ? sums.Volume()
                       : kind == kArea   ? sums.Area()
                                         : sums.Density();
  return units->GetValueString(m_rep, kind, value, precision);
}
