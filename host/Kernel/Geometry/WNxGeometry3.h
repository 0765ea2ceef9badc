#pragma once

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Geometry/WNxGeometry.h"

class WNxPlwnUnderlayGenerator;
class WNxSketch3d;

/// The coordinates in which geometry is read or written. They differ only for geometry that stands in an assembly for
/// something of one of its occurrences.
enum class WNxSpace {
  kOwner,   ///< Of the component whose graph holds the geometry.
  kNative,  ///< Of the occurrence's component. Constructors take these.
};

/// Geometry in space. A work feature is such a state with marks. Setters only store: whoever changes a free state
/// then calls `MarkEdited`.
class WNxGeometry3 : public WNxGeometry {
  ZOB_CLASS(WNxGeometry3, WNxGeometry);

 public:
  // The geometry flags of a 3-D sketch.
  /// The point where two lines would meet but for a bend.
  static constexpr uint32_t kBendCornerFlag = 0x200000;
  static constexpr uint32_t kConstruction3Flag = 0x4000000;
  /// A point that is drawn as a centre mark.
  static constexpr uint32_t kCenterPoint3Flag = 0x8000000;

  ZObRef<WNxSketch3d> GetSketch3d() const;
  /// Attaches the geometry to the sketch without making it a member.
  void SetSketch3d(ZObRef<WNxSketch3d> sketch);
  bool IsBendCorner() const { return IsGeomFlagOn(kBendCornerFlag); }

  /// Moves the geometry within its native space.
  virtual void TransformBy(const OgmMatrix3d& matrix) = 0;

  /// The occurrence whose component's space is the native one; the null one for geometry of the owner's own.
  const WNxOccurrence& GetOccurrence() const { return m_occurrence; }
  void SetOccurrence(const WNxOccurrence& occurrence) { m_occurrence = occurrence; }

  bool IsWorkPoint() const { return IsGeomFlagOn(kWorkPointFlag); }
  bool IsWorkLine() const { return IsGeomFlagOn(kWorkAxisFlag); }
  bool IsWorkPlane() const { return IsGeomFlagOn(kWorkPlaneFlag); }
  bool IsWorkGeometry() const { return IsGeomFlagOn(kWorkPointFlag | kWorkAxisFlag | kWorkPlaneFlag); }
  /// A work feature that the browser does not show under another one.
  bool IsTopLevelWorkGeometry() const;

  /// Taken from an entity of an underlay.
  bool IsPlwnGeometry() const;
  /// The underlay that it is taken from; null for other geometry.
  ZObRef<WNxPlwnUnderlayGenerator> GetPlwnUnderlay() const;

  bool IsBaseGeometry() const { return IsGeomFlagOn(kBaseFlag); }
  void MarkAsBaseGeometry(bool base = true) { SetGeomFlag(kBaseFlag, base); }
  /// Placed by its coordinates, without a definition.
  bool IsFixedGeometry() const { return IsGeomFlagOn(kFixedGeometryFlag); }
  void MarkAsFixedGeometry(bool fixed = true) { SetGeomFlag(kFixedGeometryFlag, fixed); }
  bool IsGrounded() const { return IsGeomFlagOn(kGroundedFlag); }
  void SetGrounded(bool grounded) { SetGeomFlag(kGroundedFlag, grounded); }

  /// A work feature that only serves to define others, and that the browser does not show.
  bool IsConstructionWorkFeature() const { return Has(kConstructionWorkFeature); }
  void SetConstructionWorkFeature(bool construction) { Give(kConstructionWorkFeature, construction); }
  /// An assembly may move it to fit its constraints.
  bool IsAdaptive() const { return Has(kAdaptive); }
  void SetAdaptive(bool adaptive) { Give(kAdaptive, adaptive); }
  /// Its display follows the size of the model.
  bool IsAutoResizable() const { return Has(kAutoResizable); }
  void SetAutoResizable(bool resizable) { Give(kAutoResizable, resizable); }
  bool IsPatternOccurrenceWorkFeature() const { return Has(kPatternOccurrence); }
  void MarkAsPatternOccurrenceWorkFeature() { Give(kPatternOccurrence, true); }

  /// The axes of its coordinate system that the geometry lies along: two for a plane, all three for the origin.
  bool IsUcsX() const { return Has(kUcsX); }
  bool IsUcsY() const { return Has(kUcsY); }
  bool IsUcsZ() const { return Has(kUcsZ); }
  void MarkAsUcsX() { Give(kUcsX, true); }
  void MarkAsUcsY() { Give(kUcsY, true); }
  void MarkAsUcsZ() { Give(kUcsZ, true); }
  bool IsUCSGeometry() const { return Has(kUcsX | kUcsY | kUcsZ); }
  bool IsBaseOrUCSGeometry() const { return IsBaseGeometry() || IsUCSGeometry(); }

  bool IsKeptWhenUnused() const override { return IsBaseOrUCSGeometry() || WNxGeometry::IsKeptWhenUnused(); }

 protected:
  WNxGeometry3() = default;
  explicit WNxGeometry3(ZObRef<WNxFragment> fragment) : WNxGeometry(fragment) {}

  /// Whether it is drawn in a 3-D sketch, as against being work geometry.
  bool IsSketched() const { return GetSketch() && !IsWorkGeometry(); }

  /// The map from the stored coordinates to those of `space`; none where they are the same.
  std::optional<OgmMatrix3d> MapTo(WNxSpace space) const;
  std::optional<OgmMatrix3d> MapFrom(WNxSpace space) const;

  /// Sets the flag and enters the geometry into the browser, unless it is there, under a numbered label.
  void MarkAsWorkFeature(uint32_t flag, HBxMessageId label);

 private:
  enum Trait : uint8_t {
    kConstructionWorkFeature = 1,
    kAdaptive = 2,
    kAutoResizable = 4,
    kPatternOccurrence = 8,
    kUcsX = 16,
    kUcsY = 32,
    kUcsZ = 64,
  };

  bool Has(unsigned traits) const { return (m_traits & traits) != 0; }
  void Give(Trait trait, bool on) { m_traits = on ? m_traits | trait : m_traits & ~trait; }

  ZObField<uint8_t> m_traits;
  ZObField<WNxOccurrence> m_occurrence;
  ZOB_FIELDS(m_occurrence, m_traits);
};
