#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Utility/HBxGUID.h"

/// Where one positional representation of an assembly shows an occurrence. The instance keeps its own position.
class WNxPositionOverride : public WNxNode {
  ZOB_CLASS(WNxPositionOverride, WNxNode);

 public:
  /// Sent by the assembly when a representation has been activated, and when an override is deleted.
  static constexpr uint32_t kActivatedEvent = 58;
  static constexpr uint32_t kPurgeEvent = 73;

  /// `position` takes the place of that of the occurrence's last instance. It is not in force before `Activate`.
  WNxPositionOverride(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& occurrence, const HBxGUID& representation,
                      const OgmMatrix3d& position);

  /// Puts the overrides of one representation in force. Those of the null id hold wherever it has none.
  static void Activate(const ZObRef<WNxAssembly>& assembly, const HBxGUID& representation);

  const WNxPassiveOccPath& GetPassivePath() const { return m_occurrence->GetPassivePath(); }
  const HBxGUID& GetPRId() const { return m_representation; }
  const OgmMatrix3d& GetPosition() const { return m_position; }
  bool IsInForce() const { return m_inForce; }

  bool IsKeptWhenUnused() const override { return true; }

 private:
  WNxPositionOverride() = default;

  void OnDelete() override;

  ZObField<WNxOccurrence> m_occurrence;
  ZObField<HBxGUID> m_representation;
  ZObField<OgmMatrix3d> m_position;
  ZObField<bool> m_inForce;
  ZOB_FIELDS(m_occurrence, m_representation, m_position, m_inForce);
};
