#pragma once

#include "host/Kernel/Identifiers/WNxGeometryIds.h"

/// A point on the axis of a cylindrical or conical face: at either end of the face, or halfway between.
class WNxFaceConePointId : public WNxGeometryId<OQxFACE, WNxPoint3> {
  ZOB_CLASS(WNxFaceConePointId, WNxBrepId);

 public:
  /// In the direction of the axis.
  enum EConePointType : uint8_t { kStart = 0, kMiddle = 1, kEnd = 2 };
  /// What the ends are those of. Older documents went by the box, which is too long for a slanted axis.
  enum class Extent : bool { kFace, kBox };

  WNxFaceConePointId(ZObRef<WNxFragment> fragment, const WNxPickedFace& picked, ZObRef<WNxPoint3> point,
                     EConePointType type, Extent extent = Extent::kFace)
      : WNxGeometryId(fragment, picked, point), m_type(type), m_extent(extent) {}

  /// By `EConePointType`; nothing for a face of another kind.
  static std::optional<std::array<OgmPoint3d, 3>> CalculateConePoints(const OQxFACE& face, Extent extent);

  EConePointType GetConePointType() const { return m_type; }
  Extent GetExtent() const { return m_extent; }

 private:
  WNxFaceConePointId() = default;

  bool Define(const OQxFACE& face, WNxPoint3& point) const override;

  ZObField<EConePointType> m_type;
  ZObField<Extent> m_extent;
  ZOB_FIELDS(m_type, m_extent);
};
