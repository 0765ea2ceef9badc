#pragma once

#include <list>

#include "src/Scene/Selections/Browser/VYxBrowserCollectorSelection.h"

class WNxClientFeature;
class WNxDirectFeature;
class WNxPartitionFeature;

/// The features that editing the solid directly has made, shown by their outlines together.
class VYxDirectFeatureSelection : public VYxBrowserCollectorSelection {
  ZPX_SELECTION(VYxBrowserCollectorSelection, 353, kDirectFeatureSelectionName);

 public:
  VYxDirectFeatureSelection(const ZObRef<WNxDirectFeature>& feature, const QLxAbsPath& browserPath,
                            const OgmPoint3d& point);
  VYxDirectFeatureSelection(const ZObRef<WNxDirectFeature>& feature, const GJxScenePath& path,
                            const OgmPoint3d& point);

  /// Null unless the target names a direct feature.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// The direct feature that made the picked feature, or that is the picked collector; null when there is none.
  static SmartPtr<HBxSelection> InterpretSelection(const SmartPtr<GJxSelection>& selection);
  NZxPathedObject OnTarget() const override;

  /// Null when the collector is of another kind.
  ZObRef<WNxDirectFeature> Feature() const;

  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the outlines of its features, in the space of the top document.
  BBox BoundingBox() const override;
};

/// The features of one partition of a part, shown by their outlines together.
class VYxPartitionFeatureSelection : public VYxBrowserCollectorSelection {
  ZPX_SELECTION(VYxBrowserCollectorSelection, 380, kPartitionFeatureSelectionName);

 public:
  VYxPartitionFeatureSelection(const ZObRef<WNxPartitionFeature>& feature, const QLxAbsPath& browserPath,
                               const OgmPoint3d& point);
  VYxPartitionFeatureSelection(const ZObRef<WNxPartitionFeature>& feature, const GJxScenePath& path,
                               const OgmPoint3d& point);

  /// Null unless the target names a partition; no generator is registered for it.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// The partition that the picked feature belongs to, or that is the picked collector; null when there is none.
  static SmartPtr<HBxSelection> InterpretSelection(const SmartPtr<GJxSelection>& selection);
  NZxPathedObject OnTarget() const override;

  ZObRef<WNxPartitionFeature> Feature() const;

  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;
};

/// A feature that an add-in put together. It shows itself by the selections of the elements that it highlights
/// with it, which it collects once, when it is made.
class VYxClientFeatureSelection : public VYxBrowserCollectorSelection {
  ZPX_SELECTION(VYxBrowserCollectorSelection, 350, kClientFeatureSelectionName);

 public:
  VYxClientFeatureSelection(const ZObRef<WNxClientFeature>& feature, const QLxAbsPath& browserPath,
                            const OgmPoint3d& point, bool mesh);
  VYxClientFeatureSelection(const ZObRef<WNxClientFeature>& feature, const GJxScenePath& path,
                            const OgmPoint3d& point, bool mesh);

  /// Null unless the target names a client feature.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// The client feature that the add-in takes a pick in a sketch, or of an entry, for; null when there is none or the
  /// pick stands only for itself.
  static SmartPtr<HBxSelection> InterpretSelection(const SmartPtr<GJxSelection>& selection);
  NZxPathedObject OnTarget() const override;

  bool IsMeshSelection() const { return m_mesh; }
  const std::list<SmartPtr<GJxSelection>>& GetChildSelections() const { return m_children; }

  bool IsEqual(const ZPxSelection& other) const override;
  bool CanDelete() const override;
  /// Each of its elements draws itself.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around its elements.
  BBox BoundingBox() const override;

 private:
  void CollectChildSelections();
  /// Those of the graphics nodes below the feature's node; with the mesh flag, only while the user sees that node.
  void CollectClientGraphicsSelections(const ZObRef<WNxClientFeature>& feature);

  std::list<SmartPtr<GJxSelection>> m_children;
  bool m_mesh;
};
