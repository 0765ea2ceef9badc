#pragma once

#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Scene/GJx3DIndicatorNode.h"
#include "host/Scene/GJxExtra.h"
#include "src/Main/Sketch/KVxSketchPlaneUtil.h"

/// Shows the grid and the axes of a planar sketch. It has no extent of its own.
class KVxSketchPlaneNode : public GJxSceneNode {
  ZOB_CLASS(KVxSketchPlaneNode, GJxSceneNode);

 public:
  using Alignment = KVxSketchPlaneUtil::Alignment;

  /// Through which another library follows the node's invalidation and picks. The plain hook does nothing.
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void OnInvalidate(KVxSketchPlaneNode&, EChange) {}
    virtual void OnSelectSketch(KVxSketchPlaneNode&, const ZObRef<WNxPlanarSketch>&) {}
    virtual void OnSelect(KVxSketchPlaneNode&, GJxSelectionContextBase&) {}
  };

  /// A null sketch leaves the node in place by its own transform, and hidden.
  explicit KVxSketchPlaneNode(const ZObRef<WNxPlanarSketch>& sketch);

  ZObRef<WNxPlanarSketch> GetSketch() const { return ZObRef<WNxPlanarSketch>::DynamicCast(Logical()); }
  /// Follows another sketch; the same one changes nothing.
  void SetSketch(const ZObRef<WNxPlanarSketch>& sketch);
  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment) { m_alignment = alignment; }
  /// Where the plane lies while the node has no loaded sketch.
  const OgmMatrix3d& GetTransform() const { return m_transform; }
  void SetTransform(const OgmMatrix3d& transform) { m_transform = transform; }
  /// Whether the sketch was seen in the scene when the node was made.
  bool WasVisible() const { return m_visible; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override;
  void Render(GJxRenderContext& context) override;
  /// The hooks decide what a pick of the plane gives.
  void Select(GJxSelectionContextBase& context) override;
  void Invalidate(bool children, EChange change) override;
  /// What the grid covers around the centre of the view, in the sketch's coordinates, snapped to major grid lines and
  /// reaching the sketch's axes; `placement` takes the sketch into the model. Empty when the plane is seen edge-on;
  /// only the origin without a grid to snap to.
  BBox BoundingBoxViewDependent(const GJxGraphicsContext& graphics, const OgmMatrix3d& placement) const;

 private:
  ZObField<OgmMatrix3d> m_transform;
  ZObField<bool> m_visible;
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
