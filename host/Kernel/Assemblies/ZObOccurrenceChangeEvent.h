#pragma once

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObEvent.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"

/// News, sent to a database, that something about one of its occurrences changed: which occurrence, what about it
/// (the event code) and the state that it takes.
class ZObOccurrenceChangeEvent : public ZObEvent {
 public:
  /// The value states.
  static constexpr uint32_t kNoState = 0;
  static constexpr uint32_t kOn = 3;
  static constexpr uint32_t kOff = 4;

  /// Subscribed to through `ZObDatabase::RefTo` of the database.
  ZObOccurrenceChangeEvent(const ZObDatabase& database, const PJDxPassiveOccPath& occurrence, uint32_t code)
      : ZObEvent(ZObDatabase::RefTo(&database), code), m_occurrence(occurrence) {}

  const PJDxPassiveOccPath& GetOccurrence() const { return m_occurrence; }
  uint32_t GetNewValueState() const { return m_newValueState; }
  void SetNewValueState(uint32_t state) { m_newValueState = state; }
  /// `kOn` for true, `kOff` for false.
  void SetNewValue(bool on) { m_newValueState = on ? kOn : kOff; }

 private:
  PJDxPassiveOccPath m_occurrence;
  uint32_t m_newValueState = kNoState;
};
