#pragma once

// The constraints that carry the geometry of a planar sketch into space, for work features and 3-D sketches.

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"

class WNxBool;

/// The nodes that an occurrence moves with: its geometry, its instances and its sketch.
WNxNodes WNxInputsOf(const WNxSketchOccGeom& occurrence);
/// The occurrence that those were made from.
WNxSketchOccGeom WNxOccurrenceAmong(const WNxNodes& inputs);

/// Defines geometry in space by an occurrence of sketch geometry, which is its first input.
template <class Base>
class WNxSketchCopy : public Base {
 public:
  WNxSketchCopy() = default;
  WNxSketchCopy(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& source, ZObRef<WNxGeometry3> output)
      : Base(fragment, WNxInputsOf(source), output) {}

  WNxSketchOccGeom GetSketchGeometry() const { return WNxOccurrenceAmong(this->FindInputs()); }
};

/// Declares one of the family: `Class(fragment, occurrence, output)`, with another name for `GetSketchGeometry`.
#define WNX_SKETCH_COPY(Class, Base, Answer, Getter)                \
  class Class : public WNxSketchCopy<Base> {                        \
    ZOB_CLASS(Class, Base);                                         \
                                                                    \
   public:                                                          \
    using WNxSketchCopy::WNxSketchCopy;                             \
    WNxSketchOccGeom Getter() const { return GetSketchGeometry(); } \
                                                                    \
   private:                                                         \
    Answer Solve() const override;                                  \
  }

WNX_SKETCH_COPY(WNxSketchPoint, WNxPointConstraint, std::optional<OgmPoint3d>, GetRefPoint2);
WNX_SKETCH_COPY(WNxSketchMidpoint, WNxPointConstraint, std::optional<OgmPoint3d>, GetRefCurve2);
WNX_SKETCH_COPY(WNxSketchCurve, WNxCurveConstraint, std::unique_ptr<OgmCurve3d>, GetRefCurve2);
/// Through the centre, normal to the sketch.
WNX_SKETCH_COPY(WNxSketchCircleAxis, WNxLineConstraint, std::optional<OgmLine3d>, GetCircle2);
WNX_SKETCH_COPY(WNxSketchEllipseAxis, WNxLineConstraint, std::optional<OgmLine3d>, GetEllipse2);

/// The direction of a line, reversed while the true/false state, its last input if there is one, is true.
class WNxSketchLineVector : public WNxVectorConstraint {
  ZOB_CLASS(WNxSketchLineVector, WNxVectorConstraint);

 public:
  WNxSketchLineVector(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& source, ZObRef<WNxVector3> output,
                      ZObRef<WNxBool> reversed = nullptr);

  WNxSketchOccGeom GetLine2() const { return WNxOccurrenceAmong(FindInputs()); }
  /// Null when the direction cannot be reversed.
  ZObRef<WNxBool> GetReversed() const;

 private:
  WNxSketchLineVector() = default;
  OgmVector3d Solve() const override;
};
/// The normal of the sketch.
WNX_SKETCH_COPY(WNxSketchCircleVector, WNxVectorConstraint, OgmVector3d, GetCircle2);
WNX_SKETCH_COPY(WNxSketchGeomNormalVector, WNxVectorConstraint, OgmVector3d, GetGeometry2);

/// The normal of a sketch, or its opposite.
class WNxSketchToVectorAdapter : public WNxVectorConstraint {
  ZOB_CLASS(WNxSketchToVectorAdapter, WNxVectorConstraint);

 public:
  WNxSketchToVectorAdapter(ZObRef<WNxFragment> fragment, ZObRef<WNxPlanarSketch> sketch, bool reversed,
                           ZObRef<WNxVector3> vector)
      : WNxVectorConstraint(fragment, {sketch}, vector), m_reversed(reversed) {}

 private:
  WNxSketchToVectorAdapter() = default;
  OgmVector3d Solve() const override { return Required<WNxPlanarSketch>(0).GetNormal() * (m_reversed ? -1 : 1); }

  ZObField<bool> m_reversed;
  ZOB_FIELDS(m_reversed);
};

/// The plane of a sketch, with the sketch's origin and axes.
class WNxNormalTransformPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxNormalTransformPlane, WNxPlaneConstraint);

 public:
  WNxNormalTransformPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {sketch}, plane) {}

  ZObRef<WNxPlanarSketch> GetSketch() const { return Input<WNxPlanarSketch>(0); }

 protected:
  WNxNormalTransformPlane() = default;

 private:
  std::optional<OgmPlane> Solve() const override {
    return OgmTransformed(OgmPlane::kXYPlane, Required<WNxPlanarSketch>(0).GetMatrix());
  }
};

/// The plane of a sketch whose geometry is taken out of it whole, as against one piece of it.
class WNxSketchExtractor : public WNxNormalTransformPlane {
  ZOB_CLASS(WNxSketchExtractor, WNxNormalTransformPlane);

 public:
  using WNxNormalTransformPlane::WNxNormalTransformPlane;

 private:
  WNxSketchExtractor() = default;
};

WNxNodes WNxLayoutInputsOf(ZObRef<WNxGeometry3> reference, const WNxSketchOccPath& path);
std::optional<OgmMatrix3d> WNxLayoutPlacement(const WNxSketchOccPath& path);

/// Geometry of a block as one of its instances in a layout sketch places it. The reference geometry is in the
/// block's own coordinates, with z along the normal of the sketch; the path leads from the layout sketch to the
/// instance.
template <class Base, class Reference>
class WNxLayoutCopy : public Base {
 public:
  WNxLayoutCopy() = default;
  template <class Output>
  WNxLayoutCopy(ZObRef<WNxFragment> fragment, ZObRef<Reference> reference, const WNxSketchOccPath& path,
                ZObRef<Output> output)
      : Base(fragment, WNxLayoutInputsOf(reference, path), output) {}

  WNxSketchOccPath GetSketchOccPath() const {
    return WNxSketchOccPath(ZObOfKind<WNxRigidSetInstance2>(this->FindInputs()));
  }

 protected:
  ZObRef<Reference> GetReference() const { return this->template Input<Reference>(0); }
  /// From the block's coordinates to the model's; none while the path is empty or broken.
  std::optional<OgmMatrix3d> Placement() const { return WNxLayoutPlacement(GetSketchOccPath()); }
};

/// The direction of a line of a block, as an instance places it.
class WNxLayoutLineVectorId : public WNxLayoutCopy<WNxVectorConstraint, WNxLine3> {
  ZOB_CLASS(WNxLayoutLineVectorId, WNxVectorConstraint);

 public:
  using WNxLayoutCopy::WNxLayoutCopy;
  ZObRef<WNxLine3> GetRefLine() const { return GetReference(); }

 private:
  OgmVector3d Solve() const override;
};

/// A plane of a block, as an instance places it.
class WNxLayoutPlaneCopyPlane : public WNxLayoutCopy<WNxPlaneConstraint, WNxPlane> {
  ZOB_CLASS(WNxLayoutPlaneCopyPlane, WNxPlaneConstraint);

 public:
  using WNxLayoutCopy::WNxLayoutCopy;
  ZObRef<WNxPlane> GetRefPlane() const { return GetReference(); }

 private:
  std::optional<OgmPlane> Solve() const override;
};
