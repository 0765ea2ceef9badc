#pragma once

#include "src/Scene/Selections/VYxPartSelectionBase.h"

class VYxFeatureOutline;
class WNxFeature;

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
