#pragma once

#include "host/Database/ZObEvent.h"

/// News of one of a document's design views or model states, sent from its design unit.
class ZObRepresentationEvent : public ZObEvent {
 public:
  static constexpr uint32_t kAdded = 1000;
  static constexpr uint32_t kRemoved = 1001;
  /// Told before and after.
  static constexpr uint32_t kActivated = 1002;
  static constexpr uint32_t kRenamed = 1003;
  static constexpr uint32_t kReordered = 1004;

  enum class EKind : uint32_t { kDesignView = 1, kModelState = 2 };

  ZObRepresentationEvent(ZObSubject unit, uint32_t code, EKind kind, const ZObRefBase& representation)
      : ZObEvent(unit, code), m_kind(kind), m_representation(representation) {}

  EKind Kind() const { return m_kind; }
  const ZObRefBase& Representation() const { return m_representation; }

 private:
  EKind m_kind;
  ZObRefBase m_representation;
};
