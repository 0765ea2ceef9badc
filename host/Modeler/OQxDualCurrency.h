#pragma once

#include "host/Modeler/OQxENTITY.h"

/// A reference to a face, an edge or a vertex that is either active, holding the live entity, or passive, holding only
/// its type and its identifier (`oqx::get_entity_id`). A passive one outlasts the body and is activated in another.
class OQxDualCurrency {
 public:
  using EType = OQxEntityType;
  static constexpr uint32_t kNoId = 0xFFFFFFFF;

  OQxDualCurrency() = default;
  OQxDualCurrency(const OQxENTITY& entity);
  OQxDualCurrency(EType type, uint32_t id) : m_id(id), m_type(type) {}

  bool IsActive() const { return static_cast<bool>(m_entity); }
  bool IsNull() const { return m_type == EType::kNone; }
  EType Type() const { return m_type; }
  /// Known in both states.
  uint32_t Id() const { return m_id; }
  /// Null while passive.
  const OQxENTITY& Entity() const { return m_entity; }

  /// Takes the entity of `body` that has this identifier. Without one, nothing changes and the answer is false.
  bool Activate(const OQxBODY& body);
  void Passivate() { m_entity = {}; }

  /// By entity when both are active, otherwise by type and identifier.
  bool operator==(const OQxDualCurrency& other) const;

 private:
  OQxENTITY m_entity;
  uint32_t m_id = kNoId;
  EType m_type = EType::kNone;
};

/// Knows the body that is current for a set of references, such as those into one scene node.
class OQxDualCurrencySynchronizer {
 public:
  explicit OQxDualCurrencySynchronizer(const OQxBODY& body = {}) : m_body(body) {}

  const OQxBODY& Body() const { return m_body; }
  /// A null body makes all the references passive.
  void SetBody(const OQxBODY& body) { m_body = body; }

 private:
  OQxBODY m_body;
};

/// A dual currency that follows its synchronizer from body to body, and stays as it is once that is gone.
class OQxSynchronizedDualCurrency {
 public:
  OQxSynchronizedDualCurrency() = default;
  explicit OQxSynchronizedDualCurrency(const OQxDualCurrency& currency,
                                       std::weak_ptr<const OQxDualCurrencySynchronizer> synchronizer = {})
      : m_currency(currency), m_synchronizer(std::move(synchronizer)) {}

  const OQxDualCurrency& Currency() const;
  const OQxENTITY& Entity() const { return Currency().Entity(); }

  bool operator==(const OQxSynchronizedDualCurrency& other) const { return Currency() == other.Currency(); }

 private:
  mutable OQxDualCurrency m_currency;
  std::weak_ptr<const OQxDualCurrencySynchronizer> m_synchronizer;
};
