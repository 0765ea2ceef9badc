#pragma once

#include "host/Database/ZObEvent.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"
#include "host/Kernel/Graph/WNxNode.h"

class WNxCompInterfaceDef;

/// Holds a component's interface in the model's history: the browser shows the interface by it. Its name is the one
/// that the document's `OZxQueryCompInterface` gives its identifier.
class WNxCompInterfaceConstraint : public WNxNode {
  ZOB_CLASS(WNxCompInterfaceConstraint, WNxNode);

 public:
  /// The states of the definition that `SetDefComatose` takes. 0 means the definition is computed.
  static constexpr int32_t kDefComputed = 0;
  static constexpr int32_t kDefComatose = 2;

  explicit WNxCompInterfaceConstraint(const ZObRef<WNxCompInterfaceDef>& definition);

  const WNxInterfaceId& GetInterfaceId() const { return m_id; }
  /// Whether the geometry that the interface stands on has been cut away, as by a stop node above it.
  bool IsTruncated() const { return m_truncated; }
  void SetTruncated(bool truncated);
  int32_t GetDefComatose() const { return m_defComatose; }
  void SetDefComatose(int32_t state);

 private:
  WNxCompInterfaceConstraint() = default;

  ZObField<WNxInterfaceId> m_id;
  ZObField<bool> m_truncated;
  ZObField<int32_t> m_defComatose;
  ZOB_FIELDS(m_id, m_truncated, m_defComatose);
};

/// Tells the observers of an interface constraint that its state changed.
class WNxCompInterfaceStateEvent : public ZObEvent {
 public:
  static constexpr uint32_t kStateChanged = 0;

  explicit WNxCompInterfaceStateEvent(const WNxCompInterfaceConstraint* constraint)
      : ZObEvent(constraint, kStateChanged) {}
};
