#pragma once

#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"

/// Names an entity of an underlay, or a segment of one, by its geometry path in the drawing.
class WNxNZxPlwnUnderlayGeomObject : public WNxNZxObject {
 public:
  /// The index of a whole entity, rather than of one of its segments.
  static constexpr int32_t kWholeEntity = -1;

  WNxNZxPlwnUnderlayGeomObject() = default;
  WNxNZxPlwnUnderlayGeomObject(const ZObRef<WNxPlwnUnderlayGenerator>& generator, WNxPlwnGeomPath path,
                               NZx::ObjectTypeEnum type, int32_t index = kWholeEntity)
      : WNxNZxObject(generator, type), m_path(std::move(path)), m_index(index) {}

  ZObRef<WNxPlwnUnderlayGenerator> GetGenerator() const {
    return ZObRef<WNxPlwnUnderlayGenerator>::DynamicCast(ObjectRef());
  }
  const WNxPlwnGeomPath& GetGeomPath() const { return m_path; }
  int32_t GetDisplayItemIndexId() const { return m_index; }
  uint16_t GetGeomSubType() const { return m_subType; }
  void SetGeomSubType(uint16_t type) { m_subType = type; }

  void Exchange(ZObStream& stream) override;

 protected:
  bool HasSameDetails(const NZxObject& other) const override;

 private:
  WNxPlwnGeomPath m_path;
  int32_t m_index = kWholeEntity;
  uint16_t m_subType = 0;
};
