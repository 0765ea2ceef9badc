#pragma once

#include <cstdint>
#include <map>

#include "host/Database/ZObIDed.h"
#include "host/Utility/HBxGUID.h"

class WNxComponent;

/// The news that a component gives by number: each numbered field carries two identifiers that are renewed whenever
/// the data it stands for changes. The local one tells the listeners of this session; the other also tells documents
/// that refer to the component. A listener keeps the identifier it last saw and refreshes when it differs.
class PJDxNotificationRecord : public ZObIDed {
  ZOB_CLASS(PJDxNotificationRecord, ZObIDed);

 public:
  struct Revisions {
    HBxGUID local;
    HBxGUID global;
  };

  /// The identifiers of a field; null ones for a field never revised.
  Revisions Of(uint32_t field) const;
  void RevLocalGuid(uint32_t field);
  /// Renews both identifiers.
  void RevGuid(uint32_t field);

 private:
  std::map<uint32_t, Revisions> m_fields;
};

/// One field of a record, as the handle through which it is revised.
class PJDxNotificationField {
 public:
  PJDxNotificationField(PJDxNotificationRecord& record, uint32_t field) : m_record(record), m_field(field) {}

  HBxGUID LocalGuid() const { return m_record.Of(m_field).local; }
  HBxGUID Guid() const { return m_record.Of(m_field).global; }
  void RevLocalGuid() { m_record.RevLocalGuid(m_field); }
  void RevGuid() { m_record.RevGuid(m_field); }

 private:
  PJDxNotificationRecord& m_record;
  uint32_t m_field;
};

/// Where a component keeps its record: beside it in its database, made at the first question, never saved and untouched
/// by undo, since a revision tells only that something changed.
struct PJDxNotificationRecordOwner_Notfn {
  /// Null without a component or a database.
  static ZObRef<PJDxNotificationRecord> NotificationRecord(const WNxComponent* component);
};
