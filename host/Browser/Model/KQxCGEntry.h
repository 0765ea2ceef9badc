#pragma once

#include "host/Browser/Model/VYxEntryBase.h"

/// The entry of a work plane, axis or point.
class KQxCGEntry : public VYxEntryBase {
  ZOB_CLASS(KQxCGEntry, VYxEntryBase);

 public:
  enum class ECGType : uint32_t {
    kWorkPlane = 0,
    kWorkAxis = 1,
    kWorkPoint = 2,
    kOriginYZPlane = 3,
    kOriginXZPlane = 4,
    kOriginXYPlane = 5,
    kOriginXAxis = 6,
    kOriginYAxis = 7,
    kOriginZAxis = 8,
    kOriginPoint = 9,
  };

  static const QLxFixedEntryType& GetCGEntryType();

  /// Goes last under `parent`, if one is given.
  explicit KQxCGEntry(const ZObRef<WNxNode>& geometry = {}, ECGType type = ECGType::kWorkPlane,
                      const ZObRef<QLxEntry>& parent = {});

  ECGType GetCGType() const { return m_type; }
  /// The origin stays in its folder.
  bool FollowsHistory() const override { return *m_type < ECGType::kOriginYZPlane; }

 private:
  ZObField<ECGType> m_type;
  ZOB_FIELDS(m_type);
};
