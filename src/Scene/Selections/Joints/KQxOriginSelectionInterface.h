#pragma once

#include <memory>

#include "host/Geometry/BBox.h"
#include "src/Scene/Selections/Joints/KQxOriginGlyph.h"
#include "src/Scene/Selections/Joints/KQxSnapPointsCollector.h"

/// What a selection that carries an origin starts with, in its own space.
struct KQxOriginPlacement {
  std::optional<OgmPoint3d> pickPoint;
  /// The z axis points from the origin to this.
  std::optional<OgmPoint3d> axisPoint;
  bool forAlignment = false;
};

/// The second base of a selection that can stand for an origin: a point on it, the points that it may snap to, and a
/// glyph. All are in the selection's own space. Derive virtually; the constructor calls `Place` and `SetSnapCollector`.
class KQxOriginSelectionInterface {
 public:
  enum EFlag : uint32_t {
    kDrawNothing = 0x1,
    kDrawGeometry = 0x2,
    kDrawOriginPoint = 0x4,
    kDrawOriginGlyph = 0x8,
    kDrawSnapPoints = 0x10,
    kForAlignment = 0x20,
    kComparePoint = 0x40,
    /// All snap points have been excluded.
    kNoSnapPoints = 0x80,
  };

  KQxOriginSelectionInterface(const KQxOriginSelectionInterface&) = delete;
  virtual ~KQxOriginSelectionInterface() = default;

  /// The z axis of the origin, of any length; zero when the geometry has none.
  virtual OgmVector3d Direction() const = 0;
  /// From the selection's own space to that of the top document.
  virtual OgmMatrix3d NetMatrix() const = 0;
  /// Null for what is not on a body.
  virtual OQxENTITY Entity() const = 0;

  // A point that is not there is given as (0, 0, 0).
  virtual bool HasOrigin() const { return HasPickPoint(); }
  virtual OgmPoint3d Origin() const { return HasPickPoint() ? PickPoint() : OgmPoint3d(); }
  bool HasPickPoint() const { return m_pickPoint.has_value(); }
  virtual OgmPoint3d PickPoint() const { return m_pickPoint.value_or(OgmPoint3d()); }
  virtual void SetPickPoint(const OgmPoint3d& point) { m_pickPoint = point; }
  virtual void ResetPickPoint() { m_pickPoint.reset(); }
  bool HasAxisPoint() const { return m_axisPoint.has_value(); }
  OgmPoint3d AxisPoint() const { return m_axisPoint.value_or(OgmPoint3d()); }
  void SetAxisPoint(const OgmPoint3d& point) { m_axisPoint = point; }
  void ResetAxisPoint() { m_axisPoint.reset(); }
  static const OgmTol& Tol();

  /// Compares the pick points and the axis points, whatever `IsComparePoint` says.
  virtual bool IsEqual(const KQxOriginSelectionInterface& other) const;

  uint32_t GetFlags() const { return m_flags; }
  void SetFlag(uint32_t mask, bool on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  virtual void ResetDrawFlags();
  bool IsDrawNothing() const { return IsFlagOn(kDrawNothing); }
  void SetDrawNothing(bool on) { SetFlag(kDrawNothing, on); }
  bool IsDrawGeometry() const { return IsFlagOn(kDrawGeometry); }
  void SetDrawGeometry(bool on) { SetFlag(kDrawGeometry, on); }
  bool IsDrawOriginPoint() const { return IsFlagOn(kDrawOriginPoint); }
  void SetDrawOriginPoint(bool on) { SetFlag(kDrawOriginPoint, on); }
  bool IsDrawOriginGlyph() const { return IsFlagOn(kDrawOriginGlyph); }
  void SetDrawOriginGlyph(bool on) { SetFlag(kDrawOriginGlyph, on); }
  bool IsDrawSnapPoints() const { return IsFlagOn(kDrawSnapPoints); }
  void SetDrawSnapPoints(bool on) { SetFlag(kDrawSnapPoints, on); }
  bool IsForAlignment() const { return IsFlagOn(kForAlignment); }
  void SetIsForAlignment(bool on) { SetFlag(kForAlignment, on); }
  bool IsComparePoint() const { return IsFlagOn(kComparePoint); }
  void SetIsComparePoint(bool on) { SetFlag(kComparePoint, on); }

  KQxOriginGlyph& OriginGlyph() const { return *m_glyph; }
  void SetOriginGlyphColor(const HWxColor& color) { m_glyph->SetColor(color); }
  void SetOriginGlyphXAxis(const OgmVector3d& axis) { m_glyph->SetXAxis(axis); }
  virtual void ResetOriginGlyphXAxis() { m_glyph->ResetXAxis(); }

  /// Null for a selection that does not snap; it then has no snap points.
  KQxSnapPointsCollector* SnapCollector() const { return m_collector.get(); }
  /// Points can be excluded only by the first call that finds any.
  std::span<const OgmPoint3d> SnapPoints(std::span<const OgmPoint3d> excluded = {}) const;
  bool HasSnapPoints() const { return !SnapPoints().empty(); }
  bool HasCenterPoint() const { return m_collector && m_collector->Center(); }
  OgmPoint3d CenterPoint() const { return HasCenterPoint() ? *m_collector->Center() : OgmPoint3d(); }

  /// What of a face the pick point has snapped to, or null.
  OQxEDGE FacePickPointEdge() const { return m_collector ? m_collector->EdgeAtPoint(PickPoint()) : OQxEDGE(); }
  OQxLOOP FacePickPointLoop() const { return m_collector ? m_collector->LoopAtPoint(PickPoint()) : OQxLOOP(); }
  /// Brings the stored kind up to date, if there is a pick point.
  KQxOrigin::EPointSubType FacePickPointSubType() const;
  KQxOrigin::EPointSubType StoredFacePickPointSubType() const { return m_subType; }
  /// Set before the snap points are collected, it chooses how the centre and the cone points are found.
  void SetFacePickPointSubType(KQxOrigin::EPointSubType type) { m_subType = type; }

  // These draw in the target's current coordinates.
  static void DrawPointMarker(HWxDrawTarget& target, const OgmPoint3d& point);
  /// A joint shows its mid plane, if it is to, as large as `box`.
  virtual void DrawOriginPoint(HWxDrawTarget& target, const BBox* box = nullptr);
  virtual void DrawOriginGlyph(HWxDrawTarget& target, const OgmVector3d& zAxis);
  /// All but the one at the pick point.
  void DrawSnapPoints(HWxDrawTarget& target) const;

 protected:
  KQxOriginSelectionInterface() = default;

  void Place(const KQxOriginPlacement& placement);
  void SetOriginGlyph(std::unique_ptr<KQxOriginGlyph> glyph) { m_glyph = std::move(glyph); }
  void SetSnapCollector(std::unique_ptr<KQxSnapPointsCollector> collector) { m_collector = std::move(collector); }

  bool IsFlagOn(uint32_t mask) const { return (m_flags & mask) != 0; }
  /// `IsEqual`, but true at once unless both compare points.
  bool HasSameOrigin(const KQxOriginSelectionInterface& other) const {
    return !IsComparePoint() || !other.IsComparePoint() || KQxOriginSelectionInterface::IsEqual(other);
  }
  void DrawGlyphAs(KQxOriginGlyph::Shape shape, HWxDrawTarget& target, const OgmVector3d& zAxis);

 private:
  mutable uint32_t m_flags = kComparePoint;
  std::unique_ptr<KQxOriginGlyph> m_glyph = std::make_unique<KQxOriginGlyph>();
  std::unique_ptr<KQxSnapPointsCollector> m_collector;
  std::optional<OgmPoint3d> m_pickPoint;
  std::optional<OgmPoint3d> m_axisPoint;
  mutable KQxOrigin::EPointSubType m_subType = KQxOrigin::kNone;
};
