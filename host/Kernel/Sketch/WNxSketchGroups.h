#pragma once

#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"

/// Names the geometry that one command has put into a sketch, so that the user can treat it as one thing. Its inputs
/// are that geometry: it is added to the sketch like a constraint, and neither moves nor computes them.
class WNxSketchGroup : public WNxConstraint {
  ZOB_CLASS(WNxSketchGroup, WNxConstraint);

 public:
  WNxSketchGroup(ZObRef<WNxFragment> fragment, const WNxNodes& geometries) : WNxConstraint(fragment, geometries) {}

  WNxGeometries GetGeometries() const { return ZObOfKind<WNxGeometry>(Inputs()); }
  /// Each is null for a group of the other kind of sketch.
  ZObRef<WNxPlanarSketch> GetSketch() const { return ZObRef<WNxPlanarSketch>::DynamicCast(WNxSketch::Of(this)); }
  ZObRef<WNxSketch3d> GetSketch3d() const { return ZObRef<WNxSketch3d>::DynamicCast(WNxSketch::Of(this)); }

 protected:
  WNxSketchGroup() = default;
};

/// Declares a kind of group. One that is never stored as a target has the object type 0.
#define WNX_SKETCH_GROUP(Class, objectType)                         \
  class Class : public WNxSketchGroup {                             \
    ZOB_CLASS(Class, WNxSketchGroup);                               \
                                                                    \
   public:                                                          \
    static constexpr uint32_t kObjectType = objectType;             \
    using WNxSketchGroup::WNxSketchGroup;                           \
    uint32_t GetObjectType() const override { return kObjectType; } \
                                                                    \
   private:                                                         \
    Class() = default;                                              \
  }

// Those of planar sketches.
WNX_SKETCH_GROUP(WNxSketchFragment, 0);
WNX_SKETCH_GROUP(WNxProjectCutEdges, 0x0501D300);

// Those of 3-D sketches.
WNX_SKETCH_GROUP(WNxOffsetCurve3, 0x7F00000D);
WNX_SKETCH_GROUP(WNxIntersectionCurve, 0x05022500);
WNX_SKETCH_GROUP(WNxSilhouette3DCurves, 0x0501EF00);

class WNxStateSet;

/// What the projections of curves onto the faces, bodies and work planes of a part have in common.
class IToSurfaceProjection {
 public:
  virtual ~IToSurfaceProjection() = default;

  /// The faces (as matched faces), bodies and work planes projected onto; null when none was given.
  virtual ZObRef<WNxStateSet> GetSurfaceSet() const = 0;
  /// The curves and points that the projection put into its sketch.
  virtual WNxGeometries GetGeometries() const = 0;
  virtual ZObRef<WNxSketch3d> GetSketch3d() const = 0;
};

/// The geometry that one projection onto surfaces put into a 3-D sketch, and what it was projected onto.
class WNxToSurfaceProjection : public WNxSketchGroup, public IToSurfaceProjection {
  ZOB_CLASS(WNxToSurfaceProjection, WNxSketchGroup);

 public:
  ZObRef<WNxStateSet> GetSurfaceSet() const override { return m_surfaces; }
  void SetSurfaceSet(ZObRef<WNxStateSet> surfaces) { m_surfaces = surfaces; }
  WNxGeometries GetGeometries() const override { return WNxSketchGroup::GetGeometries(); }
  ZObRef<WNxSketch3d> GetSketch3d() const override { return WNxSketchGroup::GetSketch3d(); }

 protected:
  WNxToSurfaceProjection() = default;
  WNxToSurfaceProjection(ZObRef<WNxFragment> fragment, const WNxNodes& geometries, ZObRef<WNxStateSet> surfaces)
      : WNxSketchGroup(fragment, geometries), m_surfaces(surfaces) {}

 private:
  ZObField<ZObRef<WNxStateSet>> m_surfaces;
  ZOB_FIELDS(m_surfaces);
};

/// Declares a kind of projection onto surfaces.
#define WNX_TO_SURFACE_PROJECTION(Class)                                                  \
  class Class : public WNxToSurfaceProjection {                                           \
    ZOB_CLASS(Class, WNxToSurfaceProjection);                                             \
                                                                                          \
   public:                                                                                \
    Class(ZObRef<WNxFragment> fragment, const WNxNodes& geometries,                       \
          ZObRef<WNxStateSet> surfaces = nullptr)                                         \
        : WNxToSurfaceProjection(fragment, geometries, surfaces) {}                       \
                                                                                          \
   private:                                                                               \
    Class() = default;                                                                    \
  }

/// Curves of a sketch, or edges, projected along a direction.
WNX_TO_SURFACE_PROJECTION(WNxCurveToSurfaceProjection);
/// A whole planar sketch projected along a direction.
WNX_TO_SURFACE_PROJECTION(WNxSketchToSurfaceProjection);

/// The graph of an equation in a planar sketch: a group of one curve.
class WNxEquationCurve2 : public WNxSketchGroup {
  ZOB_CLASS(WNxEquationCurve2, WNxSketchGroup);

 public:
  WNxEquationCurve2(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve2> curve) : WNxSketchGroup(fragment, {curve}) {}
  ZObRef<WNxCurve2> GetEquationCurve() const { return Input<WNxCurve2>(0); }

 private:
  WNxEquationCurve2() = default;
};

/// The same in a 3-D sketch.
class WNxEquationCurve3 : public WNxSketchGroup {
  ZOB_CLASS(WNxEquationCurve3, WNxSketchGroup);

 public:
  WNxEquationCurve3(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> curve) : WNxSketchGroup(fragment, {curve}) {}
  ZObRef<WNxCurve3> GetEquationCurve() const { return Input<WNxCurve3>(0); }

 private:
  WNxEquationCurve3() = default;
};
