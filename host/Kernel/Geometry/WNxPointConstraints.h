/*
 * These constraints each define one point from other geometry: a copy, a crossing, a centre, or a
 * place on a curve or surface. A constructor hands its inputs to WNxPointConstraint in a fixed
 * order, and Solve() and the typed getters read them back by that slot number. Two classes hold
 * state of their own besides the inputs: the pick that tells crossings apart, and the flag that
 * says how surface parameters are meant. The last class is the exception, with a point as output
 * but no inputs and no Solve().
 */
#pragma once

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Parameters/WNxReal.h"

// Keeps one point on top of another: Solve() hands on the position of the source in slot 0
// unchanged, and has no result when that position is missing.
class WNxPointCopyPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxPointCopyPoint, WNxPointConstraint);

 public:
  WNxPointCopyPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> source, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {source}, point) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }

 private:
  WNxPointCopyPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

// The three planes are interchangeable as inputs, and no pick is needed, since planes in general
// position meet in one point. Where two of them are parallel there is no such point.
class WNxPlanePlanePlaneIntersectionPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxPlanePlanePlaneIntersectionPoint, WNxPointConstraint);

 public:
  WNxPlanePlanePlaneIntersectionPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> first, ZObRef<WNxPlane> second,
                                      ZObRef<WNxPlane> third, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {first, second, third}, point) {}

 private:
  WNxPlanePlanePlaneIntersectionPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

/// Of several crossings it takes the one closest to where the point is.
class WNxCurveCurveIntersectionPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxCurveCurveIntersectionPoint, WNxPointConstraint);

 public:
  // No pick is passed in, because Solve() uses the position of the point itself. Where the point
  // stands before the first solve therefore decides which crossing it gets.
  WNxCurveCurveIntersectionPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> first, ZObRef<WNxCurve3> second,
                                 ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {first, second}, point) {}

 private:
  WNxCurveCurveIntersectionPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

/// Of several crossings it keeps to the one that was picked, also when the curve or the surface moves.
class WNxCurveSurfaceIntersectionPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxCurveSurfaceIntersectionPoint, WNxPointConstraint);

 public:
  // Finds the crossing nearest the pick and stores its parameter on the surface when the curve is
  // a line, otherwise on the curve. If no crossing is found, the pick point itself is turned into
  // that parameter.
  WNxCurveSurfaceIntersectionPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> curve, ZObRef<WNxSurface> surface,
                                   const OgmPoint3d& pickPoint, ZObRef<WNxPoint3> point);
  // For a caller that already knows the surface parameter. It is stored as given, whatever the
  // kind of curve, and Solve() then evaluates it on the surface.
  WNxCurveSurfaceIntersectionPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> curve, ZObRef<WNxSurface> surface,
                                   const OgmPoint2d& surfaceParam, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {curve, surface}, point), m_pick(surfaceParam) {}

  // Slot 0 must stay the curve and slot 1 the surface, because the constructors, these getters and
  // Solve() all rely on that order.
  ZObRef<WNxCurve3> GetRefCurve() const { return Input<WNxCurve3>(0); }
  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(1); }

 private:
  WNxCurveSurfaceIntersectionPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;

  /// A parameter of the surface or of the curve.
  ZObField<std::variant<OgmPoint2d, double>> m_pick;
  // The pick cannot be worked out again from the inputs, so it has to be listed as a field along
  // with them.
  ZOB_FIELDS(m_pick);
};

// The constructor takes a WNxSphere, so slot 0 holds a surface that has a centre. Solve() reads it
// through the general surface access and leaves finding the centre to WNxGeomUtil.
class WNxSphereCenterPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxSphereCenterPoint, WNxPointConstraint);

 public:
  WNxSphereCenterPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxSphere> sphere, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {sphere}, point) {}

  ZObRef<WNxSphere> GetRefSurface() const { return Input<WNxSphere>(0); }

 private:
  WNxSphereCenterPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

// Works like the sphere's centre, except that the helper yields an axis line, and the root point
// of that line is taken as the centre.
class WNxTorusCenterPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxTorusCenterPoint, WNxPointConstraint);

 public:
  WNxTorusCenterPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxTorus> torus, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {torus}, point) {}

  ZObRef<WNxTorus> GetRefSurface() const { return Input<WNxTorus>(0); }

 private:
  WNxTorusCenterPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

/// The centre of a circular or elliptical arc.
class WNxCurveArcCenterPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxCurveArcCenterPoint, WNxPointConstraint);

 public:
  // Any curve is accepted here, not just arcs. When no centre axis is found for it, Solve()
  // returns no point.
  WNxCurveArcCenterPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> arc, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {arc}, point) {}

  ZObRef<WNxCurve3> GetRefCurve() const { return Input<WNxCurve3>(0); }

 private:
  WNxCurveArcCenterPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

/// The centroid of the curves of a loop, each weighted by its length.
class WNxLoopEdgesCenterPoint : public WNxPointConstraint {
  ZOB_CLASS(WNxLoopEdgesCenterPoint, WNxPointConstraint);

 public:
  // The number of inputs varies with the loop, so there are no getters for single slots, and
  // Solve() walks through all of them.
  WNxLoopEdgesCenterPoint(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxCurve3>& curves, ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, WNxNodes(curves.begin(), curves.end()), point) {}

 private:
  WNxLoopEdgesCenterPoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

/// A point at a fraction of a curve's parameter range; on an unbounded line, at the parameter itself.
class WNxCurvePoint : public WNxPointConstraint {
  ZOB_CLASS(WNxCurvePoint, WNxPointConstraint);

 public:
  // The fraction is an input node and not a plain number, so a parameter can drive the point along
  // the curve. Solve() requires it to be there in slot 1.
  WNxCurvePoint(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> curve, ZObRef<WNxReal> fraction,
                ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {curve, fraction}, point) {}

  ZObRef<WNxCurve3> GetRefCurve() const { return Input<WNxCurve3>(0); }
  // To be read as a fraction or as a raw parameter depending on whether the curve's range is
  // bounded, as Solve() decides.
  ZObRef<WNxReal> GetParam() const { return Input<WNxReal>(1); }

 private:
  WNxCurvePoint() = default;
  std::optional<OgmPoint3d> Solve() const override;
};

/// A point at two parameters of a surface.
class WNxSurfacePoint : public WNxPointConstraint {
  ZOB_CLASS(WNxSurfacePoint, WNxPointConstraint);

 public:
  // The flag fixes how u and v are read from then on. With relative set, 0.5 and 0.5 mean the
  // middle of the envelope; without it, they are the surface parameters themselves.
  WNxSurfacePoint(ZObRef<WNxFragment> fragment, ZObRef<WNxSurface> surface, ZObRef<WNxReal> u, ZObRef<WNxReal> v,
                  ZObRef<WNxPoint3> point, bool relative)
      : WNxPointConstraint(fragment, {surface, u, v}, point), m_relative(relative) {}

  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(0); }
  ZObRef<WNxReal> GetParamU() const { return Input<WNxReal>(1); }
  ZObRef<WNxReal> GetParamV() const { return Input<WNxReal>(2); }
  /// Whether the parameters are fractions of the surface's envelope.
  bool IsRelative() const { return m_relative; }
  /// None when the envelope is unbounded.
  static std::optional<OgmPoint2d> ConvertAbsoluteToRelativeParams(const OgmSurface& surface, const OgmPoint2d& param);

 private:
  WNxSurfacePoint() = default;
  std::optional<OgmPoint3d> Solve() const override;

  // Must agree with the values in slots 1 and 2: the same numbers name a different place on the
  // surface when it changes.
  ZObField<bool> m_relative;
  ZOB_FIELDS(m_relative);
};

/// Marks a point that nothing in its own part defines: the constraints of an assembly move it.
class WNxNonParametricPoint : public WNxDirectedConstraint {
  ZOB_CLASS(WNxNonParametricPoint, WNxDirectedConstraint);

 public:
  // The empty input list means that no geometry drives the point; it is listed as an output, so it
  // still counts as having a defining constraint.
  WNxNonParametricPoint(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point)
      : WNxDirectedConstraint(fragment, {}, {point}) {}

 private:
  WNxNonParametricPoint() = default;
};
