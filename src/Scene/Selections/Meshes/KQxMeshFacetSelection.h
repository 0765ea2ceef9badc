#pragma once

#include "host/Geometry/OgmLine3d.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

class GJxSelectionContextBase;
class ZPxSelectionFilter;

/// The one facet of a mesh body that a pick ray met, with no shape fitted to it, and the ray in the node's space.
class KQxMeshFacetSelection : public KQxMeshBodyNodeSelection {
  ZPX_SELECTION(KQxMeshBodyNodeSelection, 604, kMeshFacetSelectionName);

 public:
  /// `nodeToModel` takes the node's space to that of the pick's context; without a graphics context the ray has no
  /// bounds and the eye is at the origin.
  KQxMeshFacetSelection(GJxSelectionContextBase* context, const OgmMatrix3d& nodeToModel,
                        const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint, const OgmPoint3d& rayPoint, const OgmVector3d& rayDirection,
                        const BBox& box);

  const OgmPoint3d& GetPickRayPt() const { return m_rayPoint; }
  const OgmVector3d& GetPickRayDir() const { return m_rayDirection; }
  /// The stretch of the pick ray through the view volume, in the space of the node.
  const OgmLineSeg3d& GetBoundedRay() const { return m_boundedRay; }
  const OgmPoint3d& GetEyePoint() const { return m_eyePoint; }
  bool IsPerspective() const { return m_perspective; }
  /// How near the ray a point must be at `at`: in perspective, more the farther it lies from the eye.
  double GetSelTolerance(const OgmPoint3d& at) const;
  void SetSelTolerance(double tolerance) { m_selTolerance = tolerance; }
  ZPxSelectionFilter* GetSelFilter() const { return m_filter; }
  /// Not owned.
  void SetSelFilter(ZPxSelectionFilter* filter) { m_filter = filter; }
  /// The first seed; 0xFFFFFFFF without one.
  uint32_t GetTriangleIndexId() const;

  OQxENTITY GetEntity() const override { return {}; }
  /// Same node and first seed.
  bool IsEqual(const ZPxSelection& other) const override;
  /// In the space of the node.
  BBox BoundingBox() const override { return GetBoundingBox(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  OgmPoint3d m_rayPoint;
  OgmVector3d m_rayDirection;
  bool m_perspective = false;
  double m_selTolerance = 0;
  OgmLineSeg3d m_boundedRay;
  OgmPoint3d m_eyePoint;
  ZPxSelectionFilter* m_filter = nullptr;
};
