#include "host/Foundation/Selection/OQxNZxObject.h"

#include "host/Database/ZObStream.h"

namespace {

const CRuntimeClass& modelerObjectClass = CRuntimeClass::Of<OQxNZxObject>();

NZx::ObjectTypeEnum ObjectTypeOf(OQxEntityType type) {
  // In the order of the entity types.
  constexpr std::array kTypes{NZx::kFaceType,   NZx::kEdgeType, NZx::kVertexType,     NZx::kLoopType,
                              NZx::kCoedgeType, NZx::kLumpType, NZx::kModelerBodyType};
  const auto index = static_cast<size_t>(type);
  return index < kTypes.size() ? kTypes[index] : NZx::kNoObjectType;
}

}  // namespace

OQxNZxObject::OQxNZxObject(OQxSynchronizedDualCurrency currency, EInferredType inferred)
    : OQxNZxObject(ObjectTypeOf(currency.Currency().Type()), currency, inferred) {}

void OQxNZxObject::Exchange(ZObStream& stream) {
  NZxObject::Exchange(stream);
  OQxEntityType type = m_currency.Currency().Type();
  uint32_t id = m_currency.Currency().Id();
  stream.Values(type, id, m_inferred);
  if (stream.IsReading()) m_currency = OQxSynchronizedDualCurrency(OQxDualCurrency(type, id));
}

bool OQxNZxObject::HasSameDetails(const NZxObject& other) const {
  return m_inferred == other.OQxObj()->m_inferred && m_currency == other.OQxObj()->m_currency;
}
