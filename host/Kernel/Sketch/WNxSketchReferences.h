#pragma once

#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

class WNxGeometry3;
class WNxSketch;
class WNxTransform;

/// Drives reference geometry of a sketch from something outside it. In a planar sketch the geometry is the shadow of
/// its source. The outputs are that geometry and its points; the inputs are the sources, and then the transform of a
/// planar sketch.
class WNxReferenceId : public WNxDirectedConstraint {
  ZOB_CLASS(WNxReferenceId, WNxDirectedConstraint);

 public:
  /// A point or a bounded curve for each piece of geometry that is driven, in the model.
  using Sources = std::vector<std::unique_ptr<OgmEntity3d>>;

  virtual Sources GetSources() const = 0;
  /// Adds to the sketch the geometry that this is to drive. Curves that meet share a point.
  HBxResult ProjectInto(ZObRef<WNxSketch> sketch);
  ZObRefVect<WNxGeometry> GetAllGeometries() const { return ZObOfKind<WNxGeometry>(Outputs()); }

  /// Fails when a source no longer gives the kind of geometry that it drives.
  HBxResult Compute(WNxComputeContext& context) override;

 protected:
  WNxReferenceId() = default;
  WNxReferenceId(ZObRef<WNxFragment> fragment, const WNxNodes& sources)
      : WNxDirectedConstraint(fragment, sources, {}) {}

  /// Null in a 3-D sketch.
  ZObRef<WNxTransform> GetSketchTransform() const;
  void OnNotComputed() override;

 private:
  /// As the sketch sees them: in a planar one, flattened to z = 0 of its coordinates.
  Sources GetShapes() const;
  ZObRef<WNxGeometry> Draw(WNxSketch& sketch, const OgmEntity3d& shape);
  template <class Point>
  ZObRef<Point> PointAt(WNxSketch& sketch, const OgmPoint3d& position);
  template <class Geometry>
  ZObRef<Geometry> Drive(ZObRef<Geometry> geometry);

  /// What each source drives; null for what has been cut loose or deleted.
  ZObVector<ZObRef<WNxGeometry>> m_targets;
  ZOB_FIELDS(m_targets);
};

/// Of edges or vertices of a body, in their order.
class WNxReferenceBrepId : public WNxReferenceId {
  ZOB_CLASS(WNxReferenceBrepId, WNxReferenceId);

 public:
  WNxReferenceBrepId() = default;
  WNxReferenceBrepId(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxMatchedEntity>& entities)
      : WNxReferenceId(fragment, {entities.begin(), entities.end()}) {}

  Sources GetSources() const override;
};

/// Of geometry in space. An unbounded line gives the stretch that defines it, and a plane the line where it meets the
/// sketch.
class WNxReferenceGeometryId : public WNxReferenceId {
  ZOB_CLASS(WNxReferenceGeometryId, WNxReferenceId);

 public:
  WNxReferenceGeometryId() = default;
  WNxReferenceGeometryId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> geometry);

  ZObRef<WNxGeometry3> GetGeom3() const;
  Sources GetSources() const override;
};

/// Of the geometry of another planar sketch.
class WNxReferenceSketchGeomId : public WNxReferenceId {
  ZOB_CLASS(WNxReferenceSketchGeomId, WNxReferenceId);

 public:
  WNxReferenceSketchGeomId() = default;
  WNxReferenceSketchGeomId(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& geometry);

  WNxSketchOccGeom GetSketchOccGeom() const;
  Sources GetSources() const override;
};

// TODO(WNxConicalSilhoutteEdgeHelper): WNxProjectedSilhoutteEdge has the silhouette of a face as its source.

/// Declares a kind of reference that callers tell from its siblings by its class alone.
#define WNX_REFERENCE_KIND(Class, Base) \
  class Class : public Base {           \
    ZOB_CLASS(Class, Base);             \
                                        \
   public:                              \
    using Base::Base;                   \
  }

WNX_REFERENCE_KIND(WNxReferenceEdgeId, WNxReferenceBrepId);
WNX_REFERENCE_KIND(WNxReferenceEdgeLoopId, WNxReferenceBrepId);
WNX_REFERENCE_KIND(WNxReferenceVertexId, WNxReferenceBrepId);
WNX_REFERENCE_KIND(WNxReferenceWorkPointId, WNxReferenceGeometryId);
WNX_REFERENCE_KIND(WNxReferenceWorkAxisId, WNxReferenceGeometryId);
WNX_REFERENCE_KIND(WNxReferenceWorkPlaneId, WNxReferenceGeometryId);
// Those of 3-D sketches.
WNX_REFERENCE_KIND(WNxReferenceEdgeId3, WNxReferenceBrepId);
WNX_REFERENCE_KIND(WNxReferenceVertexId3, WNxReferenceBrepId);
WNX_REFERENCE_KIND(WNxReferenceSketchGeomId3, WNxReferenceSketchGeomId);
