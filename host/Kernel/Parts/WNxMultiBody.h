#pragma once

#include "host/Kernel/Parts/WNxBody.h"

/// Several shapes that are shown and hidden as one body, each under a node id of its own.
class WNxMultiBody : public WNxBody {
  ZOB_CLASS(WNxMultiBody, WNxBody);

 public:
  using WNxBody::WNxBody;

  /// The shape may be null.
  void AddModelerBody(uint32_t nodeId, const OQxBODY& shape);
  std::vector<uint32_t> GetWrapperNodeIds() const;
  /// One for each node id.
  std::vector<OQxBODY> GetModelerBodies() const override;

 private:
  WNxMultiBody() = default;

  ZObVector<ZObOwnedRef<ZObShapeEntityWrapper>> m_wrappers;
  ZOB_FIELDS(m_wrappers);
};
