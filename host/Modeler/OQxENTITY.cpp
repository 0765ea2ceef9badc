/*
 * Gives each body a growing serial number, which orders and hashes its handles and keys it in its
 * partition. Deleting a body empties its data but leaves the serial, so handles to it turn false
 * while their order and hash stay as they were.
 */
#include "host/Modeler/OQxENTITY.h"

#include <ostream>
#include <tuple>

#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/Private/OQxBodyData.h"

namespace {

uint64_t latestSerial = 0;

// Serials start at 1, which leaves 0 for a null handle, sorted before the others.
uint64_t SerialOf(const OQxENTITY& entity) { return entity.Data() ? entity.Data()->serial : 0; }

}  // namespace

OQxBodyData::OQxBodyData() : serial(++latestSerial) { MoveTo(&OQxPartition::Active()); }

uint64_t OQxBodyData::LatestSerial() { return latestSerial; }

void OQxBodyData::MoveTo(OQxPartition* destination) {
  // The old partition must drop its entry before the pointer to it is overwritten.
  if (partition) partition->m_bodies.erase(serial);
  partition = destination;
  if (partition) partition->m_bodies.emplace(serial, this);
}

void OQxBodyData::Delete() {
  MoveTo(nullptr);
  records = {};
  shapes.reset();
}

OQxENTITY::operator bool() const { return m_body && m_body->shapes; }

std::strong_ordering OQxENTITY::operator<=>(const OQxENTITY& other) const {
  return std::tuple(SerialOf(*this), m_type, m_index) <=> std::tuple(SerialOf(other), other.m_type, other.m_index);
}

size_t OQxENTITY::Hash() const {
  constexpr uint64_t kScatter = 0x9E3779B97F4A7C15;
  return SerialOf(*this) * kScatter + m_index * kEntityTypeCount + static_cast<size_t>(m_type);
}

std::ostream& operator<<(std::ostream& out, const OQxENTITY& entity) {
  static constexpr OQxPerType<const char*> kTypeNames{{"face", "edge", "vertex", "loop", "coedge", "lump", "body"}};
  if (!entity) return out << "no entity";
  return out << kTypeNames[entity.Type()] << ' ' << entity.Index() << " of body " << SerialOf(entity);
}
