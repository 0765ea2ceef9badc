#pragma once

#include "host/Foundation/Selection/NZxObject.h"
#include "host/Modeler/OQxDualCurrency.h"

namespace NZx {

inline constexpr ObjectTypeEnum kModelerBodyType = 0x4002730;
inline constexpr ObjectTypeEnum kLumpType = 0x4002830;
inline constexpr ObjectTypeEnum kFaceType = 0x4002930;
inline constexpr ObjectTypeEnum kLoopType = 0x4002A30;
inline constexpr ObjectTypeEnum kCoedgeType = 0x4002B30;
inline constexpr ObjectTypeEnum kEdgeType = 0x4002C30;
inline constexpr ObjectTypeEnum kVertexType = 0x4002D30;

}  // namespace NZx

/// Names an entity of the modeller. It is saved by the entity's identifier, and so comes back passive: whoever knows
/// the body activates it.
class OQxNZxObject : public NZxObject {
 public:
  /// What was picked on the entity.
  enum class EInferredType : uint32_t { kEntity = 0, kMidpoint = 1 };

  explicit OQxNZxObject(OQxSynchronizedDualCurrency currency = {}, EInferredType inferred = EInferredType::kEntity);
  explicit OQxNZxObject(const OQxENTITY& entity, EInferredType inferred = EInferredType::kEntity)
      : OQxNZxObject(OQxSynchronizedDualCurrency(entity), inferred) {}

  const OQxSynchronizedDualCurrency& DualCurrency() const { return m_currency; }
  /// Null while passive.
  const OQxENTITY& Entity() const { return m_currency.Entity(); }
  EInferredType InferredType() const { return m_inferred; }

  EMajorType MajorType() const override { return EMajorType::kModeler; }
  ZObRefBase Referent() const override { return {}; }
  const OQxNZxObject* OQxObj() const override { return this; }
  uint64_t Hash() const override { return m_currency.Currency().Id(); }
  void Exchange(ZObStream& stream) override;

 protected:
  /// For a variant with a code of its own.
  OQxNZxObject(NZx::ObjectTypeEnum type, OQxSynchronizedDualCurrency currency,
               EInferredType inferred = EInferredType::kEntity)
      : NZxObject(type), m_currency(std::move(currency)), m_inferred(inferred) {}

  bool HasSameDetails(const NZxObject& other) const override;

 private:
  OQxSynchronizedDualCurrency m_currency;
  EInferredType m_inferred;
};
