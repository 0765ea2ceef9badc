#pragma once

#include "src/Scene/Selections/VYxPartSelectionBase.h"

/// A whole part: the one that is open, or an occurrence of one.
class VYxPartSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 381, kPartSelectionName);

 public:
  VYxPartSelection(const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path);
  VYxPartSelection(const ZObRef<WNxPart>& part, const QLxAbsPath& browserPath);

  /// Null when the part or its occurrence is no longer in the scene.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  /// The part that the selection's path leads to; null when it ends at something else.
  ZObRef<WNxPart> GetRealPart() const;
  ZObRef<WNxObject> GetSelectionObject() const override;
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  bool IsEqual(const ZPxSelection& other) const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the visible bodies.
  BBox BoundingBox() const override;
};

/// The base of the directions that are taken from work geometry.
class KQxWorkGeomVectorSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 657, kWorkGeomVectorSelectionName);

 public:
  bool IsFlipped() const { return m_flipped; }
  void Flip(bool flipped) { m_flipped = flipped; }
  /// Whether the direction is meant both ways.
  bool GetMidPlane() const { return m_midPlane; }
  void SetMidPlane(bool midPlane) { m_midPlane = midPlane; }
  bool HasVector() const { return m_vector.has_value(); }
  /// Zero until it is set.
  OgmVector3d Vector() const { return m_vector.value_or(OgmVector3d()); }
  void SetVector(const OgmVector3d& vector) { m_vector = vector; }

  bool IsEqual(const ZPxSelection& other) const override = 0;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  BBox BoundingBox() const override { return {}; }
  EClass Classify() const override { return EClass::kVector; }

 protected:
  using VYxPartSelectionBase::VYxPartSelectionBase;

 private:
  bool m_flipped = false;
  bool m_midPlane = false;
  std::optional<OgmVector3d> m_vector;
};
