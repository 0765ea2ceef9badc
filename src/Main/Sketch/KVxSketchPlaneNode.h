#pragma once

#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/GJx3DIndicatorNode.h"
#include "src/Main/Sketch/KVxSketchPlaneUtil.h"

/// Shows the grid and the axes of a planar sketch. It has no extent of its own.
class KVxSketchPlaneNode : public GJxSceneNode {
  ZOB_CLASS(KVxSketchPlaneNode, GJxSceneNode);

 public:
  using Alignment = KVxSketchPlaneUtil::Alignment;

  explicit KVxSketchPlaneNode(const ZObRef<WNxPlanarSketch>& sketch);

  ZObRef<WNxPlanarSketch> GetSketch() const { return ZObRef<WNxPlanarSketch>::DynamicCast(Logical()); }
  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment) { m_alignment = alignment; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override;
  void Render(GJxRenderContext& context) override;
  /// What the grid covers around the centre of the view, in the sketch's coordinates, snapped to major grid lines and
  /// reaching the sketch's axes; `placement` takes the sketch into the model. Empty when the plane is seen edge-on;
  /// only the origin without a grid to snap to.
  BBox BoundingBoxViewDependent(const GJxGraphicsContext& graphics, const OgmMatrix3d& placement) const;

 private:
  ZObField<Alignment> m_alignment{Alignment::kNone};
};

/// The triad at the origin of a sketch that is being edited.
class KVxSketchCSIndicator : public GJx3DIndicatorNode {
  ZOB_CLASS(KVxSketchCSIndicator, GJx3DIndicatorNode);

 public:
  explicit KVxSketchCSIndicator(const ZObRef<WNxPlanarSketch>& sketch);

  bool ShouldRender() const;

  OgmMatrix3d Matrix(const GJxSceneContext* context = nullptr) const override;
  /// Only the origin, so that the triad never widens what a view has to show.
  BBox BoundingBox(const GJxSceneContext* = nullptr) const override { return BBox(OgmPoint3d()); }
  void Render(GJxRenderContext& context) override;
};
