#include "host/Foundation/Selection/NZxObject.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& identifiedClass = CRuntimeClass::Of<NZxIDedObject>();
const CRuntimeClass& numberedClass = CRuntimeClass::Of<NZxIntIDObject>();

}  // namespace

ZObDatabase* NZxObject::Database() const { return ZOb::DatabaseOf(Referent()); }

bool NZxObject::operator==(const NZxObject& other) const {
  return typeid(*this) == typeid(other) && m_type == other.m_type && Referent() == other.Referent() &&
         HasSameDetails(other);
}

void NZxObject::Exchange(ZObStream& stream) { stream.Exchange(m_type); }

void NZxIDedObject::Exchange(ZObStream& stream) {
  NZxObject::Exchange(stream);
  stream.Exchange(m_object);
}

NZxIntIDObject::NZxIntIDObject(uint32_t id, const ZObDatabase* database, NZx::ObjectTypeEnum type)
    : NZxObject(type), m_id(id), m_database(ZObDatabase::RefTo(database)) {}

void NZxIntIDObject::Exchange(ZObStream& stream) {
  NZxObject::Exchange(stream);
  stream.Values(m_id, m_database);
}

bool NZxIntIDObject::HasSameDetails(const NZxObject& other) const {
  return m_id == static_cast<const NZxIntIDObject&>(other).m_id;
}
