#pragma once

// Geometry taken from an entity of an underlay. The entity is named by its path in the drawing; each recompute
// looks it up again where the underlay now lies, and turns sick when the drawing no longer has it.

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Underlays/WNxPlwnDrawing.h"

class WNxBool;
class WNxPlwnUnderlayGenerator;

/// A point or a curve of the entity: the geometry at `index` within it, or its first when it has no such one.
class WNxPlwnUnderlayGeometryId : public WNxGeometryConstraint {
  ZOB_CLASS(WNxPlwnUnderlayGeometryId, WNxGeometryConstraint);

 public:
  /// Set on a direction or an axis that runs along the normal of the plane the underlay lies on, whatever the entity.
  static constexpr uint32_t kUseBasePlaneNormalFlag = 0x1000000;

  /// `output` is a point or a curve of the kind of the entity's geometry.
  WNxPlwnUnderlayGeometryId(ZObRef<WNxFragment> fragment, ZObRef<WNxPlwnUnderlayGenerator> generator,
                            WNxPlwnGeomPath path, int32_t index, ZObRef<WNxGeometry3> output,
                            ZObRef<WNxBool> reversed = nullptr);

  ZObRef<WNxPlwnUnderlayGenerator> GetGenerator() const;
  const WNxPlwnGeomPath& GetGeomPath() const { return m_path; }
  int32_t GetGeomIndexId() const { return m_index; }
  /// Null for geometry that has no direction to reverse.
  ZObRef<WNxBool> GetReversed() const;

  /// The geometry at `index` of the entity at `path`, or its first, where the underlay now lies; null when the
  /// drawing has no such entity.
  static OgmShared<OgmEntity3d> FindEntity(const ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                           const WNxPlwnGeomPath& path, int32_t index);

 protected:
  WNxPlwnUnderlayGeometryId() = default;
  bool IsReversed() const;

 private:
  HBxResult Define(WNxSpace space) final;
  /// Writes what follows from the entity's geometry, which is in the coordinates of the component.
  virtual HBxResult Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const;

  ZObVector<std::u16string> m_path;
  ZObField<int32_t> m_index;
  ZOB_FIELDS(m_path, m_index);
};

/// Declares one of the family, which differs only in what it makes of the entity.
#define WNX_PLWN_UNDERLAY_ID(Class)                                                                 \
  class Class : public WNxPlwnUnderlayGeometryId {                                                  \
    ZOB_CLASS(Class, WNxPlwnUnderlayGeometryId);                                                    \
                                                                                                    \
   public:                                                                                          \
    using WNxPlwnUnderlayGeometryId::WNxPlwnUnderlayGeometryId;                                     \
                                                                                                    \
   private:                                                                                         \
    Class() = default;                                                                              \
    HBxResult Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const override; \
  }

/// The direction of a line, reversed while the true/false state is true.
WNX_PLWN_UNDERLAY_ID(WNxPlwnUnderlayLineVectorId);
/// The centre of a circle, an ellipse or an arc of either.
WNX_PLWN_UNDERLAY_ID(WNxPlwnUnderlayEllipArcCenterPointId);
/// The line through that centre along the normal.
WNX_PLWN_UNDERLAY_ID(WNxPlwnUnderlayEllipArcAxisId);
/// The normal, reversed while the true/false state is true.
WNX_PLWN_UNDERLAY_ID(WNxPlwnUnderlayEllipArcNormalId);

/// A point of a line: its middle, its start or its end.
class WNxPlwnUnderlayLinePointId : public WNxPlwnUnderlayGeometryId {
  ZOB_CLASS(WNxPlwnUnderlayLinePointId, WNxPlwnUnderlayGeometryId);

 public:
  /// The stored numbers of the three points.
  enum PointType : int32_t { kMidPoint = 0, kStartPoint = 1, kEndPoint = 2 };

  WNxPlwnUnderlayLinePointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPlwnUnderlayGenerator> generator,
                             WNxPlwnGeomPath path, int32_t index, PointType type, ZObRef<WNxPoint3> point)
      : WNxPlwnUnderlayGeometryId(fragment, generator, std::move(path), index, point), m_type(type) {}

  /// As stored; a number that is none of the three counts as the middle.
  int32_t GetLinePointType() const { return m_type; }

 private:
  WNxPlwnUnderlayLinePointId() = default;
  HBxResult Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const override;

  ZObField<int32_t> m_type;
  ZOB_FIELDS(m_type);
};
