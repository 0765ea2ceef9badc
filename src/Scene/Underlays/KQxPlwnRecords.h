#pragma once

#include "host/Kernel/Underlays/WNxPlwnDrawing.h"
#include "host/Utility/SmartPtr.h"

class WNxPlwnUnderlayGenerator;

/// One geometry of an underlay, and which of its points was picked.
class KQxPlwnGeomInfo : public CountedObj {
 public:
  explicit KQxPlwnGeomInfo(ZObRef<WNxPlwnUnderlayGenerator> generator = {}, WNxPlwnGeomPath path = {},
                           int32_t index = -1, uint32_t pointType = 0)
      : m_generator(generator), m_path(std::move(path)), m_index(index), m_pointType(pointType) {}

  const ZObRef<WNxPlwnUnderlayGenerator>& GetPlwnUnderlayGenerator() const { return m_generator; }
  void SetPlwnUnderlayGenerator(ZObRef<WNxPlwnUnderlayGenerator> generator) { m_generator = generator; }
  const WNxPlwnGeomPath& GetGeomPath() const { return m_path; }
  void SetGeomPath(WNxPlwnGeomPath path) { m_path = std::move(path); }
  /// Negative for the whole entity.
  int32_t GetGeomIndex() const { return m_index; }
  void SetGeomIndex(int32_t index) { m_index = index; }
  uint32_t GetPointType() const { return m_pointType; }
  void SetInferPointType(uint32_t type) { m_pointType = type; }

 private:
  ZObRef<WNxPlwnUnderlayGenerator> m_generator;
  WNxPlwnGeomPath m_path;
  int32_t m_index;
  uint32_t m_pointType;
};

/// The object type codes of what an underlay holds.
namespace KQxPlwnObjectType {
inline constexpr uint32_t kBlockReference = 0x05025A00;
inline constexpr uint32_t kArc = 0x05025F00;
inline constexpr uint32_t kEllipticalArc = 0x05026200;
inline constexpr uint32_t kLine = 0x05026500;
inline constexpr uint32_t kPoint = 0x05026800;
inline constexpr uint32_t kLightPolyline = 0x05026B00;
inline constexpr uint32_t kSpline = 0x05026E00;
inline constexpr uint32_t kPolyline2d = 0x05027100;
inline constexpr uint32_t kPolyline3d = 0x05027B00;
inline constexpr uint32_t kCompound = 0x0502BE00;
inline constexpr uint32_t kOther = 0x7F000033;
// The segments of a complex entity.
inline constexpr uint32_t kLineSegment = 0x0502CE00;
inline constexpr uint32_t kArcSegment = 0x0502D000;
inline constexpr uint32_t kEllipticalSegment = 0x0502D200;
inline constexpr uint32_t kSplineSegment = 0x0502D400;
}  // namespace KQxPlwnObjectType

/// One entity of a block. Copies share the geometry, which never changes.
struct KQxPlwnEntityInfo {
  std::u16string handle;
  uint32_t objectType = 0;
  /// Of a block reference.
  OgmMatrix3d transform;
  int32_t index = -1;
  /// Only of an entity that is one point or curve; in the coordinates of the block.
  OgmShared<OgmEntity3d> geometry;

  const OgmEntity3d* GetOgmEntity3d() const { return geometry.get(); }
};

using KQxPlwnEntityVec = std::vector<KQxPlwnEntityInfo>;

struct KQxPlwnBlockTableRecord {
  /// The handle of the block; empty for the drawing itself.
  std::u16string name;
  KQxPlwnEntityVec entities;
};

/// The handles of the block references that a walk has entered.
class KQxPlwnBlockContext {
 public:
  void PushToStack(std::u16string handle) { m_handles.push_back(std::move(handle)); }
  void PopupFromStack() {
    if (!m_handles.empty()) m_handles.pop_back();
  }
  /// Without the empty ones.
  WNxPlwnGeomPath GetGeomPath() const {
    WNxPlwnGeomPath path = m_handles;
    std::erase(path, std::u16string());
    return path;
  }

 private:
  std::vector<std::u16string> m_handles;
};
