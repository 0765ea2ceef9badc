#pragma once

#include "host/Graphics/HWxMaterial.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Manipulators/KQxBoundingVolumePreview.h"
#include "src/Scene/Manipulators/KQxManipulatorMessages.h"

/// A cylinder with a face material and two dark end circles that previews the extent of a component. It is faceted
/// more finely the closer it is seen.
class KQxBoundingCylinderPreviewNode : public KQxBoundingVolumePreviewNode {
  ZOB_CLASS(KQxBoundingCylinderPreviewNode, KQxBoundingVolumePreviewNode);

 public:
  /// A dark grey, 48 of 255.
  static HWxColor EndColor() { return {0.1882353f, 0.1882353f, 0.1882353f, 1.0f}; }

  KQxBoundingCylinderPreviewNode() = default;
  KQxBoundingCylinderPreviewNode(const OQxCylinder& cylinder, const HWxMaterial& material);

  /// Starts again at the coarsest level of detail.
  void SetCylinder(const OQxCylinder& cylinder);
  const OQxCylinder& GetCylinder() const { return m_cylinder; }
  /// Of the cylinder's faces; the ends keep their colour.
  void SetFaceMaterial(const HWxMaterial& material);
  int32_t GetLevelOfDetail() const { return m_level; }

  /// The facets around the cylinder at a level of detail.
  static int FacetsAt(int32_t level);
  /// The level of detail at which a view shows a model length `pixelLength`, that of 0.3 pixels.
  static int32_t LevelFor(double pixelLength);

  /// Facets the cylinder for the view first.
  void Render(GJxRenderContext& context) override;
  void Select(GJxSelectionContextBase& context) override;
  SmartPtr<ZPxSelection> MakeSelection(const GJxScenePath& path, const OgmPoint3d& point) const override;

 protected:
  ~KQxBoundingCylinderPreviewNode() override = default;

 private:
  void Rebuild();

  OQxCylinder m_cylinder;
  HWxMaterial m_material;
  int32_t m_level = 0;
};

/// A pick of a cylinder preview. Its highlight is the two end circles.
class KQxBoundingCylinderPreviewSelection : public KQxBoundingVolumePreviewSelection {
  ZPX_SELECTION(KQxBoundingVolumePreviewSelection, 671, kBoundingCylinderPreviewSelectionName);

 public:
  using KQxBoundingVolumePreviewSelection::KQxBoundingVolumePreviewSelection;

  /// Every item of the list but the cylinder.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// Makes the selections of picks of cylinder previews.
class KQxBoundingCylinderPreviewNodeSelector
    : public KQxBoundingVolumePreviewSelector<KQxBoundingCylinderPreviewNode, KQxBoundingCylinderPreviewSelection> {};
