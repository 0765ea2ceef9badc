/*
 * Holds a pair of random identifiers for each revised field number, and finds or makes the one
 * record of a component's database. A revision replaces identifiers, so a listener learns that
 * something changed, not how often.
 */
#include "host/Kernel/Representations/PJDxNotificationRecord.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"

ZOB_DEFINE_TRANSIENT(PJDxNotificationRecord);

PJDxNotificationRecord::Revisions PJDxNotificationRecord::Of(uint32_t field) const {
  // Uses find, not operator[], so that asking about an unrevised field adds no entry.
  const auto found = m_fields.find(field);
  return found == m_fields.end() ? Revisions{} : found->second;
}

// The global identifier stays as it was, null if never renewed.
void PJDxNotificationRecord::RevLocalGuid(uint32_t field) { m_fields[field].local = HBxGUID::Random(); }

void PJDxNotificationRecord::RevGuid(uint32_t field) {
  Revisions& revisions = m_fields[field];
  revisions.local = HBxGUID::Random();
  revisions.global = HBxGUID::Random();
}

ZObRef<PJDxNotificationRecord> PJDxNotificationRecordOwner_Notfn::NotificationRecord(const WNxComponent* component) {
  ZObDatabase* const database = component ? ZOb::DatabaseOf(component) : nullptr;
  if (!database) return {};
  if (auto record = database->Root<PJDxNotificationRecord>()) return record;
  // Must stay in scope while the record is both made and set as root.
  const ZObSeparateHistory noEdit;
  const auto record =
      ZObNew<PJDxNotificationRecord>(database->Segment(u"Notifications", ZObSegment::Kind::kTransientUntransacted));
  database->SetRoot(record);
  return record;
}
