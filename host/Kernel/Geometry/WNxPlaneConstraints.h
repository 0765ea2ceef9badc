/*
 * Declares directed relations that drive a plane from other geometry or parameters, and a marker
 * for surfaces that have no such definition. A constructor hands the base an ordered input list
 * and the driven plane; getters and Solve use positions in that list, so all three must change
 * together. Offsets, angles and the flip flag are inputs with nodes of their own, whereas pick
 * parameters and the bisector's flag are fields of the constraint. Some constructors also take a
 * WNxPlaneAxes, which they only forward to the base.
 */
#pragma once

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parameters/WNxScalar.h"

// Makes one plane follow another: Solve returns input 0 unchanged and doesn't look at `axes`,
// which concerns the base alone.
class WNxPlaneCopyPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPlaneCopyPlane, WNxPlaneConstraint);

 public:
  WNxPlaneCopyPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> source, ZObRef<WNxPlane> plane,
                    WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxPlaneConstraint(fragment, {source}, plane, axes) {}

  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(0); }

 private:
  WNxPlaneCopyPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

/// A copy that faces the other way while `flip` is true.
class WNxPlaneFlipNormalPlane : public WNxPlaneConstraint {
  // The flag is an input node and not a field, so the plane can be turned round by changing a
  // parameter, without replacing the constraint.
  ZOB_CLASS(WNxPlaneFlipNormalPlane, WNxPlaneConstraint);

 public:
  WNxPlaneFlipNormalPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> source, ZObRef<WNxBool> flip,
                          ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {source, flip}, plane) {}

  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(0); }
  ZObRef<WNxBool> GetFlip() const { return Input<WNxBool>(1); }

 private:
  WNxPlaneFlipNormalPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane parallel to a base, at a distance held in a parameter. The distance is read at each solve,
// so a changed value takes effect the next time the constraint is solved. An offset of 0 leaves
// the plane on its base.
class WNxPlaneOffsetPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPlaneOffsetPlane, WNxPlaneConstraint);

 public:
  WNxPlaneOffsetPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> base, ZObRef<WNxReal> offset,
                      ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {base, offset}, plane) {}

  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(0); }
  ZObRef<WNxReal> GetOffset() const { return Input<WNxReal>(1); }

 private:
  WNxPlaneOffsetPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane through a line, at an angle to a base plane. The input order is hinge, base, angle. The
// angle goes to the helper just as the parameter holds it, with no conversion of units on the way.
class WNxLinePlaneAnglePlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxLinePlaneAnglePlane, WNxPlaneConstraint);

 public:
  WNxLinePlaneAnglePlane(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> hinge, ZObRef<WNxPlane> base,
                         ZObRef<WNxReal> angle, ZObRef<WNxPlane> plane, WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxPlaneConstraint(fragment, {hinge, base, angle}, plane, axes) {}

  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(0); }
  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(1); }
  ZObRef<WNxReal> GetAngle() const { return Input<WNxReal>(2); }

 private:
  WNxLinePlaneAnglePlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane through three points, handed to the helper in the constructor's order. Points on one line,
// such as (0, 0, 0), (1, 0, 0) and (2, 0, 0), don't fix a plane, so callers must be ready for
// inputs without a solution.
class WNxPointPointPointCoplanarPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPointPointPointCoplanarPlane, WNxPlaneConstraint);

 public:
  WNxPointPointPointCoplanarPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> first, ZObRef<WNxPoint3> second,
                                  ZObRef<WNxPoint3> third, ZObRef<WNxPlane> plane,
                                  WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxPlaneConstraint(fragment, {first, second, third}, plane, axes) {}

 private:
  WNxPointPointPointCoplanarPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane that holds two lines. Such a plane exists only if the lines meet or are parallel: the x
// axis and a line along y at z = 1 have none.
class WNxLineLineCoplanarPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxLineLineCoplanarPlane, WNxPlaneConstraint);

 public:
  WNxLineLineCoplanarPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> first, ZObRef<WNxLine3> second,
                           ZObRef<WNxPlane> plane, WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxPlaneConstraint(fragment, {first, second}, plane, axes) {}

 private:
  WNxLineLineCoplanarPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane halfway between two others. Crossing planes have two bisectors, square to each other: for
// x = 0 and y = 0 they are y = x and y = -x. The two inputs alone therefore don't settle the
// result, and the flag goes to the helper with them.
class WNxPlanePlaneBisectingPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPlanePlaneBisectingPlane, WNxPlaneConstraint);

 public:
  WNxPlanePlaneBisectingPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> first, ZObRef<WNxPlane> second,
                              bool normalsOpposed, ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {first, second}, plane), m_normalsOpposed(normalsOpposed) {}

  ZObRef<WNxPlane> GetRefPlane0() const { return Input<WNxPlane>(0); }
  ZObRef<WNxPlane> GetRefPlane1() const { return Input<WNxPlane>(1); }
  bool AreNormalsOpposed() const { return m_normalsOpposed; }

 private:
  WNxPlanePlaneBisectingPlane() = default;
  std::optional<OgmPlane> Solve() const override;

  // Set by the public constructor; no method here changes it afterwards, so choosing the other
  // bisector takes a new constraint.
  ZObField<bool> m_normalsOpposed;
  ZOB_FIELDS(m_normalsOpposed);
};

// Plane through a point, parallel to a base. Only the orientation of the base matters, not its
// position: the point (0, 0, 7) and any horizontal base give z = 7.
class WNxPointPlaneParallelPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPointPlaneParallelPlane, WNxPlaneConstraint);

 public:
  WNxPointPlaneParallelPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxPlane> base,
                             ZObRef<WNxPlane> plane, WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxPlaneConstraint(fragment, {point, base}, plane, axes) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(1); }

 private:
  WNxPointPlaneParallelPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane through a point, square to a line. It mirrors the constraint that draws a line through a
// point square to a plane. The point (2, 0, 0) and the x axis give x = 2.
class WNxPointLineNormalPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPointLineNormalPlane, WNxPlaneConstraint);

 public:
  WNxPointLineNormalPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxLine3> line,
                          ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {point, line}, plane) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(1); }

 private:
  WNxPointLineNormalPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane through a point, square to a curve. Unlike a line, a curve can change direction along its
// length, so the helper needs the whole curve together with the point to find the normal.
class WNxPointCurveNormalPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPointCurveNormalPlane, WNxPlaneConstraint);

 public:
  WNxPointCurveNormalPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxCurve3> curve,
                           ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {point, curve}, plane) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxCurve3> GetRefCurve() const { return Input<WNxCurve3>(1); }

 private:
  WNxPointCurveNormalPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

// Plane that touches a surface at a point. It stores no pick, unlike the two tangent constraints
// below, because the point already tells where on the surface to look.
class WNxPointSurfaceTangentPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPointSurfaceTangentPlane, WNxPlaneConstraint);

 public:
  WNxPointSurfaceTangentPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, ZObRef<WNxSurface> surface,
                              ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {point, surface}, plane) {}

  ZObRef<WNxPoint3> GetRefPoint() const { return Input<WNxPoint3>(0); }
  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(1); }

 private:
  WNxPointSurfaceTangentPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

/// Touches the surface on the side of its parameters `pick`.
class WNxLineSurfaceTangentPlane : public WNxPlaneConstraint {
  // A line and a surface can allow more than one tangent plane: a line outside a cylinder and
  // parallel to its axis has two, one on either side. The pick tells them apart.
  ZOB_CLASS(WNxLineSurfaceTangentPlane, WNxPlaneConstraint);

 public:
  // `pick` is a pair of surface parameters, not a position in space. Solve evaluates it on the
  // surface and gives the helper the resulting point.
  WNxLineSurfaceTangentPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxLine3> line, ZObRef<WNxSurface> surface,
                             const OgmPoint2d& pick, ZObRef<WNxPlane> plane,
                             WNxPlaneAxes axes = WNxPlaneAxes::kFromInputs)
      : WNxPlaneConstraint(fragment, {line, surface}, plane, axes), m_pick(pick) {}

  ZObRef<WNxLine3> GetRefLine() const { return Input<WNxLine3>(0); }
  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(1); }

 private:
  WNxLineSurfaceTangentPlane() = default;
  std::optional<OgmPlane> Solve() const override;

  // Belongs to the parameters of input 1. The same pair on a surface with another parametrization
  // would give a different point, and could so select another side.
  ZObField<OgmPoint2d> m_pick;
  ZOB_FIELDS(m_pick);
};

/// Touches the surface on the side of its parameters `pick`.
class WNxPlaneParallelSurfaceTangentPlane : public WNxPlaneConstraint {
  // The base supplies the orientation and the surface the position. For a sphere of radius 5 about
  // the origin and the xy plane as base, both z = 5 and z = -5 touch it, and the pick decides
  // between them.
  ZOB_CLASS(WNxPlaneParallelSurfaceTangentPlane, WNxPlaneConstraint);

 public:
  WNxPlaneParallelSurfaceTangentPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> base, ZObRef<WNxSurface> surface,
                                      const OgmPoint2d& pick, ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {base, surface}, plane), m_pick(pick) {}

  ZObRef<WNxPlane> GetRefPlane() const { return Input<WNxPlane>(0); }
  ZObRef<WNxSurface> GetRefSurface() const { return Input<WNxSurface>(1); }

 private:
  WNxPlaneParallelSurfaceTangentPlane() = default;
  std::optional<OgmPlane> Solve() const override;

  // Has no setter, so moving to the opposite side of the surface takes a new constraint.
  ZObField<OgmPoint2d> m_pick;
  ZOB_FIELDS(m_pick);
};

// Plane through the centre of a torus, square to its axis. The input is typed as WNxTorus, so
// other kinds of surface are ruled out at compile time, and Solve has no branch without a result.
class WNxTorusMidPlane : public WNxPlaneConstraint {
  ZOB_CLASS(WNxTorusMidPlane, WNxPlaneConstraint);

 public:
  WNxTorusMidPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxTorus> torus, ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {torus}, plane) {}

  ZObRef<WNxTorus> GetRefSurface() const { return Input<WNxTorus>(0); }

 private:
  WNxTorusMidPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

/// The xy plane of a placement.
class WNxTransformPlane : public WNxPlaneConstraint {
  // The placement is the only input. Solve applies its matrix to a constant plane, so the result
  // depends on no other geometry.
  ZOB_CLASS(WNxTransformPlane, WNxPlaneConstraint);

 public:
  WNxTransformPlane(ZObRef<WNxFragment> fragment, ZObRef<WNxTransform> transform, ZObRef<WNxPlane> plane)
      : WNxPlaneConstraint(fragment, {transform}, plane) {}

  ZObRef<WNxTransform> GetRefTransform() const { return Input<WNxTransform>(0); }

 private:
  WNxTransformPlane() = default;
  std::optional<OgmPlane> Solve() const override;
};

/// Marks a plane or other surface that nothing in its own part defines: the constraints of an assembly move it.
class WNxDeferToParentPlaneConstraint : public WNxDirectedConstraint {
  ZOB_CLASS(WNxDeferToParentPlaneConstraint, WNxDirectedConstraint);

 public:
  // The surface is listed as an output and the input list is empty, so the constraint is attached
  // to the surface without reading anything. The parameter is a general surface, which is why this
  // class does not derive from WNxPlaneConstraint.
  WNxDeferToParentPlaneConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxSurface> surface)
      : WNxDirectedConstraint(fragment, {}, {surface}) {}

 private:
  WNxDeferToParentPlaneConstraint() = default;
};
