#pragma once

#include "host/Database/ZObOfKind.h"
#include "host/Kernel/Graph/WNxNode.h"

class WNxSketch;

/// A state that holds a piece of geometry, of a sketch or of space.
class WNxGeometry : public WNxState {
  ZOB_CLASS(WNxGeometry, WNxState);

 public:
  /// The numbers are stored.
  enum class GeomEnum : int32_t {
    kPoint2 = 0,
    kLine2 = 1,
    kArc2 = 2,
    kEllipticArc2 = 3,
    kSpline2 = 4,
    kRefSpline2 = 5,
    kOffsetCurve2 = 6,
    kPoint3 = 7,
    kLine3 = 8,
    kCircle3 = 9,
    kEllipse3 = 10,
    kSpline3 = 11,
    kVector3 = 12,
    kPlane = 13,
    kCylinder = 14,
    kCone = 15,
    kGenCone = 16,
    kTorus = 17,
    kSphere = 18,
    /// Of a selection that is taken as a direction; no state has it.
    kDirection = 20,
    kGenSurface = 21,
    kPattern2 = 22,
    kHandle2 = 23,
    kArcHandle2 = 24,
    kRefSpline3 = 26,
    kHandle3 = 27,
    kRigidSetInstance2 = 30,
    kRigidSetInstanceGeom2 = 31,
    kUnclassified = 34,
  };

  /// The geometry flags: a word of its own, apart from the object's flags.
  static constexpr uint32_t kConstructionFlag = 0x20;
  /// In a sketch, the same bit marks the corners and sides of a control polygon.
  static constexpr uint32_t kControlPolygonFlag = kConstructionFlag;
  /// Projected from the model, or otherwise driven from outside its sketch.
  static constexpr uint32_t kReferenceFlag = 0x40;
  /// A reference whose source is lost, and one whose source lies out of reach.
  static constexpr uint32_t kSourceLostFlag = 0x200;
  static constexpr uint32_t kSourceUnreachableFlag = 0x400;
  /// Follows a source that the user cannot unlink it from.
  static constexpr uint32_t kLinkedFlag = 0x800;
  static constexpr uint32_t kWorkPointFlag = 0x2000;
  static constexpr uint32_t kWorkAxisFlag = 0x4000;
  static constexpr uint32_t kWorkPlaneFlag = 0x8000;
  /// One of the origin's planes and axes, or its point.
  static constexpr uint32_t kBaseFlag = 0x20000;
  static constexpr uint32_t kFixedGeometryFlag = 0x40000;
  static constexpr uint32_t kGroundedFlag = 0x100000;
  /// What a work feature loses when it is redefined.
  static constexpr uint32_t kPinnedFlags = kFixedGeometryFlag | kGroundedFlag;

  virtual GeomEnum GetGeometryEnum() const = 0;

  uint32_t GetGeomFlags() const { return m_geomFlags; }
  /// Whether any bit of `mask` is set.
  bool IsGeomFlagOn(uint32_t mask) const { return (m_geomFlags & mask) != 0; }
  void SetGeomFlag(uint32_t mask, bool on = true) { m_geomFlags = on ? m_geomFlags | mask : m_geomFlags & ~mask; }
  void UnsetGeomFlag(uint32_t mask) { SetGeomFlag(mask, false); }
  bool IsReference() const { return IsGeomFlagOn(kReferenceFlag); }

  /// The sketch that it lies in, or null. `WNxSketch::AddGeometry` sets it.
  const ZObRef<WNxSketch>& GetSketch() const { return m_sketch; }
  void SetSketch(const ZObRef<WNxSketch>& sketch) { m_sketch = sketch; }

 protected:
  WNxGeometry() = default;
  explicit WNxGeometry(ZObRef<WNxFragment> fragment) : WNxState(fragment) {}

 private:
  ZObField<uint32_t> m_geomFlags;
  ZObField<ZObRef<WNxSketch>> m_sketch;
  ZOB_FIELDS(m_geomFlags, m_sketch);
};
