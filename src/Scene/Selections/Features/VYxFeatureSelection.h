#pragma once

#include "src/Scene/Selections/VYxPartSelectionBase.h"

class VYxFeatureOutline;
class VYxPatternOutline;
class WNxFeature;
class WNxPattern;

/// One feature of a part, such as an extrusion or a fillet, shown by its outline.
class VYxFeatureSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 377, kFeatureSelectionName);

 public:
  /// The feature is that of the outline with this node identifier; null when the part node has none.
  VYxFeatureSelection(uint32_t nodeId, const GJxScenePath& path, const OgmPoint3d& point);
  VYxFeatureSelection(const ZObRef<WNxFeature>& feature, const QLxAbsPath& browserPath, const OgmPoint3d& point);
  VYxFeatureSelection(const ZObRef<WNxFeature>& feature, const GJxScenePath& path, const OgmPoint3d& point);

  /// Null when the target names no feature.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  const ZObRef<WNxFeature>& Feature() const { return m_feature; }
  /// Null when the part's scene has no outline for the feature, or has dropped it since.
  ZObRef<VYxFeatureOutline> GetFeatureOutline() const { return m_outline; }
  void SetDrawing(bool drawing) { m_drawing = drawing; }
  /// Whether the feature is still there, awake, and has its outline; drops the outline when it is not.
  bool ValidateFeature();

  ZObRef<WNxObject> GetSelectionObject() const override;
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  bool IsHealthy() const override;
  ZObVMeta* GetPatient() const override;

  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the outline, in the space of the top document; empty without one.
  BBox BoundingBox() const override;

 private:
  ZObRef<VYxFeatureOutline> m_outline;
  ZObRef<WNxFeature> m_feature;
  bool m_drawing = true;
};

/// One occurrence of a pattern, shown by the pattern's outline at that occurrence. It can be neither deleted nor
/// renamed on its own.
class VYxPatternOccuranceSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 383, kPatternOccurrenceSelectionName);

 public:
  /// The object type of its targets, whose client identifier is the occurrence.
  static constexpr NZx::ObjectTypeEnum kObjectType = 0x5009400;

  VYxPatternOccuranceSelection(const ZObRef<WNxPattern>& pattern, uint32_t occurrence, const QLxAbsPath& browserPath);
  /// The path leads to the occurrence's own node, below the part node.
  VYxPatternOccuranceSelection(const ZObRef<WNxPattern>& pattern, uint32_t occurrence, const GJxScenePath& path,
                               const OgmPoint3d& point);
  /// The pattern is the node of the part with this identifier.
  VYxPatternOccuranceSelection(uint32_t patternId, uint32_t occurrence, const GJxScenePath& path,
                               const OgmPoint3d& point);

  /// Null unless the pattern's browser entry lists the stored occurrence.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// Empty without a scene path.
  NZxPathedObject OnTarget() const override;

  const ZObRef<WNxPattern>& Pattern() const { return m_pattern; }
  /// From 1, which is the original.
  uint32_t Occurance() const { return m_occurrence; }
  ZObRef<VYxPatternOutline> GetPatternOutline() const { return m_outline; }

  ZObRef<WNxObject> GetSelectionObject() const override;
  /// The browser path only as it was given; the scene path also made from it.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

  /// Of the same pattern, through the same outline, at the same occurrence.
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }

  /// Nothing to do, and nothing is refused.
  HBxResult Delete(SmartPtr<ZPxChangeRequest>& request) const override;
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the occurrence, in the space of the top document; empty without an outline.
  BBox BoundingBox() const override;

 private:
  ZObRef<WNxPattern> m_pattern;
  ZObRef<VYxPatternOutline> m_outline;
  uint32_t m_occurrence;
};
