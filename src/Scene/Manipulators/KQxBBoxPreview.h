#pragma once

#include "host/Graphics/HWxMaterial.h"
#include "src/Scene/Manipulators/KQxBoundingVolumePreview.h"
#include "src/Scene/Manipulators/KQxManipulatorMessages.h"

/// A translucent box with dark edges that previews the extent of a component or body. Its list holds one mesh of twelve
/// triangles and twelve lines, in the order of `kEdges`.
class KQxBBoxPreviewNode : public KQxBoundingVolumePreviewNode {
  ZOB_CLASS(KQxBBoxPreviewNode, KQxBoundingVolumePreviewNode);

 public:
  /// The corners of a box, as choices of its minimum (0) or maximum (1) in x, y and z.
  static constexpr int kCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                         {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  /// Two triangles a side, by corner: bottom, top, maximum y, minimum y, maximum x, minimum x.
  static constexpr uint32_t kFaces[12][3] = {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}, {7, 6, 2}, {7, 2, 3},
                                             {4, 5, 1}, {4, 1, 0}, {6, 5, 1}, {6, 1, 2}, {7, 4, 0}, {7, 0, 3}};
  static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                        {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  /// A dark grey, 48 of 255.
  static HWxColor EdgeColor() { return {0.1882353f, 0.1882353f, 0.1882353f, 1.0f}; }

  KQxBBoxPreviewNode() = default;

  /// Adds the box to the list: an empty box stands at the origin, with no extent. False when the mesh or a line
  /// could not be made; the items made so far stay.
  bool Create(const BBox& box, const OgmMatrix3d& transformation);
  /// Colours the lines; the faces keep theirs.
  void SetEdgeColor(const HWxColor& color);
  /// Gives the faces the material; the lines keep theirs.
  void SetFaceMaterial(const HWxMaterial& material);
  /// Takes effect on the next drawing after the scene is invalidated by other means.
  void SetMatrix(const OgmMatrix3d& matrix) { m_transformation = matrix; }
  const BBox& GetBox() const { return m_box; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_transformation; }
  void Select(GJxSelectionContextBase& context) override;
  SmartPtr<ZPxSelection> MakeSelection(const GJxScenePath& path, const OgmPoint3d& point) const override;

 protected:
  ~KQxBBoxPreviewNode() override = default;

 private:
  OgmMatrix3d m_transformation;
  BBox m_box;
};

/// A pick of a box preview. Its highlight is the box's edges.
class KQxBBoxPreviewSelection : public KQxBoundingVolumePreviewSelection {
  ZPX_SELECTION(KQxBoundingVolumePreviewSelection, 548, kBBoxPreviewSelectionName);

 public:
  using KQxBoundingVolumePreviewSelection::KQxBoundingVolumePreviewSelection;

  /// The lines of the list, not its faces.
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// Makes the selections of picks of box previews. Every node qualifies.
class KQxBBoxPreviewNodeSelector
    : public KQxBoundingVolumePreviewSelector<KQxBBoxPreviewNode, KQxBBoxPreviewSelection> {};
