#pragma once

#include "src/Scene/Selections/Browser/VYxBrowserCollectorSelection.h"

class VYxCompositeFeatureOutline;

/// A composite feature: a collector that groups features, shown by the outline of its members.
class VYxCompositeFeatureSelection : public VYxBrowserCollectorSelection {
  ZPX_SELECTION(VYxBrowserCollectorSelection, 351, kCompositeFeatureSelectionName);

 public:
  /// Picked through its outline.
  VYxCompositeFeatureSelection(const ZObRef<VYxCompositeFeatureOutline>& outline, const GJxScenePath& path,
                               const OgmPoint3d& point);
  /// Its outline is that of the part's scene, when it has one.
  VYxCompositeFeatureSelection(const ZObRef<WNxBrowserCollector>& collector, const QLxAbsPath& browserPath,
                               const OgmPoint3d& point);

  const ZObRef<WNxBrowserCollector>& CompositeFeature() const { return Collector(); }
  ZObRef<VYxCompositeFeatureOutline> GetOutline() const { return m_outline; }

  bool IsEqual(const ZPxSelection& other) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the outline, in the space of the top document; empty without one.
  BBox BoundingBox() const override;

 private:
  ZObRef<VYxCompositeFeatureOutline> m_outline;
};
