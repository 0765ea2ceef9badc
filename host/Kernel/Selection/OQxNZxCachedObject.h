#pragma once

#include "host/Foundation/Selection/OQxNZxObject.h"

/// Names a face or an edge that was picked in a light-weight scene, where it has only its identifier.
class OQxNZxCachedObject : public OQxNZxObject {
 public:
  /// `rep` is the representation that has the body.
  explicit OQxNZxCachedObject(const OQxDualCurrency& entity = {}, uint32_t bodyId = 0, const ZObRefBase& rep = {},
                              EInferredType inferred = EInferredType::kEntity)
      : OQxNZxObject(OQxSynchronizedDualCurrency(entity), inferred), m_bodyId(bodyId), m_rep(rep) {}

  uint32_t GetBodyId() const { return m_bodyId; }
  uint32_t GetFaceOrEdgeId() const { return DualCurrency().Currency().Id(); }

  ZObRefBase Referent() const override { return m_rep; }
  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override;

  uint32_t m_bodyId;
  ZObRefBase m_rep;
};

class NZxQuickSelectionSupport {
 public:
  /// While this is set, a selection in a light-weight scene is stored as the real one that it stands for.
  static bool& TranslateQuickSelections();
};
