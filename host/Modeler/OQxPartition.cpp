/*
 * Tracks which bodies sit in which partition, and rolls scratch partitions back by serial number.
 * Each shared partition is made on its first use, and the active slot starts at the one that is
 * never cleared.
 */
#include "host/Modeler/OQxPartition.h"

#include "host/Modeler/Private/OQxBodyData.h"

OQxPartition::~OQxPartition() {
  // Bodies can outlive the partition, so they must not keep a pointer to it.
  for (const auto& [serial, body] : m_bodies) body->partition = nullptr;
}

OQxPartition*& OQxPartition::ActiveSlot() {
  static OQxPartition* active = &OQxScratchPartitionNoClear::GetScratchPartitionNoClear();
  return active;
}

void OQxPartition::Adopt(const OQxENTITY& entity) {
  if (entity) entity.Data()->MoveTo(this);
}

OQxScratchPartitionBase::Mark OQxScratchPartitionBase::MarkState() const { return Mark{OQxBodyData::LatestSerial()}; }

void OQxScratchPartitionBase::AbortTo(Mark mark) {
  // Newest first: with bodies 3, 5, 6 and 8 and a mark of 5, this deletes 8, then 6. The loop
  // relies on `Delete` to take the body out of `m_bodies`.
  while (!m_bodies.empty() && m_bodies.rbegin()->first > static_cast<uint64_t>(mark)) {
    m_bodies.rbegin()->second->Delete();
  }
}

OQxScratchPartition& OQxScratchPartition::GetScratchPartition() {
  static OQxScratchPartition partition;
  return partition;
}

OQxScratchPartitionManualClear& OQxScratchPartitionManualClear::GetScratchPartitionManualClear() {
  static OQxScratchPartitionManualClear partition;
  return partition;
}

OQxScratchPartitionNoClear& OQxScratchPartitionNoClear::GetScratchPartitionNoClear() {
  static OQxScratchPartitionNoClear partition;
  return partition;
}

OQxPartition* oqx::PartitionOf(const OQxENTITY& entity) { return entity ? entity.Data()->partition : nullptr; }
