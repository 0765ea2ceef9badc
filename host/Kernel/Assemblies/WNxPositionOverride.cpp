/*
 * Decides which position overrides of an assembly are in force for a chosen representation, and
 * announces changes through the assembly. Occurrences are compared by their passive keys, so
 * overrides match without resolving any instance.
 */
#include "host/Kernel/Assemblies/WNxPositionOverride.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"

ZOB_DEFINE(WNxPositionOverride);

WNxPositionOverride::WNxPositionOverride(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& occurrence,
                                         const HBxGUID& representation, const OgmMatrix3d& position)
    : WNxNode(fragment),
      m_occurrence(WNxOccurrence(occurrence)),
      m_representation(representation),
      m_position(position) {}

// The first pass collects the occurrences that the representation places itself; the second needs
// that full set before a null-id override may fill a gap. With null-id overrides for A and B and
// one of R for A, activating R leaves R's A and the null B in force.
void WNxPositionOverride::Activate(const ZObRef<WNxAssembly>& assembly, const HBxGUID& representation) {
  const auto overrides = assembly->GetFragment()->GetNodes<WNxPositionOverride>();
  std::set<std::u16string> placed;
  for (const auto& each : overrides) {
    if (each->GetPRId() == representation) placed.insert(each->GetPassivePath().MakePassiveKey());
  }
  for (const auto& each : overrides) {
    const bool fillsGap = each->GetPRId().IsNull() && !placed.contains(each->GetPassivePath().MakePassiveKey());
    each->m_inForce = fillsGap || each->GetPRId() == representation;
  }
  ZObNotifier::NotifyOf(ZObEvent(assembly, kActivatedEvent));
}

void WNxPositionOverride::OnDelete() {
  m_inForce = false;
  if (const auto assembly = m_occurrence->GetOwner()) ZObNotifier::NotifyOf(ZObEvent(assembly, kPurgeEvent));
  WNxNode::OnDelete();
}
