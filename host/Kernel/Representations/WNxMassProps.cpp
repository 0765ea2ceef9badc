/*
 * Adds up the mass properties of solids. A component that is itself a part contributes its own
 * solids unmoved, and the part occurrences below it contribute theirs after a transform into the
 * component's space. Update runs the same computation and then sends the result to observers.
 */
#include "host/Kernel/Representations/WNxMassProps.h"

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Parts/WNxPart.h"

namespace {

OQxMassPropState SolidsOf(const ZObRef<WNxPart>& part, const OQxMassPropRequestor& requestor) {
  OQxMassPropState sums;
  // A null part gives empty sums, so a component that is not a part can be passed straight through
  // the cast in Compute.
  if (!part) return sums;
  for (const OQxBODY& body : part->GetSolidModelerBodies())
    sums += OQxMassPropState(body, part->GetDensity(), requestor);
  return sums;
}

}  // namespace

namespace WNxMassPropUtil {

OQxMassPropState Compute(const ZObRef<WNxComponent>& component, const OQxMassPropRequestor& requestor) {
  OQxMassPropState sums = SolidsOf(ZObRef<WNxPart>::DynamicCast(component), requestor);
  // Each part is measured once, where it lies in its own document, and moved to each of its places.
  std::map<ZObRef<WNxPart>, OQxMassPropState> measured;
  for (const WNxOccurrencePath& path : WNxOccurrenceUtil::GetPartOccurrences(component)) {
    const auto part = ZObRef<WNxPart>::DynamicCast(path.GetComponent());
    if (!part) continue;
    auto found = measured.find(part);
    // A part placed eight times has its solids measured once and its sums transformed eight times.
    if (found == measured.end()) found = measured.emplace(part, SolidsOf(part, requestor)).first;
    // Works on a copy, because TransformBy would otherwise move the cached sums and misplace the
    // next occurrence.
    OQxMassPropState placed = found->second;
    placed.TransformBy(path.EffectiveTransform());
    sums += placed;
  }
  return sums;
}

OQxMassPropState Update(const ZObRef<WNxComponent>& component, const OQxMassPropRequestor& requestor) {
  const OQxMassPropState state = Compute(component, requestor);
  if (component) ZObNotifier::NotifyOf(WNxMassPropEvent(component, state));
  return state;
}

}  // namespace WNxMassPropUtil
