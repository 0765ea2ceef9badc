/*
 * Finds a reference's entity again in another body through its type and identifier, and lets a
 * synchronized reference do so only when it is read.
 */
#include "host/Modeler/OQxDualCurrency.h"

#include "host/Modeler/oqxTopology.h"

OQxDualCurrency::OQxDualCurrency(const OQxENTITY& entity)
    : m_entity(entity), m_id(oqx::get_entity_id(entity).value_or(kNoId)), m_type(entity.Type()) {}

bool OQxDualCurrency::Activate(const OQxBODY& body) {
  const OQxENTITY found = oqx::find_entity_by_id(body, m_type, m_id);
  if (found) m_entity = found;
  return static_cast<bool>(found);
}

bool OQxDualCurrency::operator==(const OQxDualCurrency& other) const {
  if (IsActive() && other.IsActive()) return m_entity == other.m_entity;
  return m_type == other.m_type && m_id == other.m_id;
}

const OQxDualCurrency& OQxSynchronizedDualCurrency::Currency() const {
  const auto synchronizer = m_synchronizer.lock();
  // Passivating comes first because a failed Activate changes nothing: the old body's entity would
  // otherwise stay in place.
  if (synchronizer && synchronizer->Body() != oqx::get_body(m_currency.Entity())) {
    m_currency.Passivate();
    m_currency.Activate(synchronizer->Body());
  }
  return m_currency;
}
