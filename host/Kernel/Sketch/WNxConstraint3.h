#pragma once

#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Sketch/WNxPlainConstraint.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"

/// A constraint or a dimension of a 3-D sketch. Its first inputs are its operands.
class WNxConstraint3 : public WNxUndirectedConstraint {
  ZOB_CLASS(WNxConstraint3, WNxUndirectedConstraint);

 public:
  /// The numbers are stored.
  enum Constraint3Type : int32_t {
    kGround = 0,
    kCoincident = 1,
    kTangent = 2,
    kParallel = 3,
    kPerpendicular = 4,
    kColinear = 5,
    kDistance = 6,
    kAngle = 7,
    kSymmetry = 8,
    kProject = 9,
    kSmooth = 10,
    kSpline = 11,
    kBend = 12,
    kCurveOnSurface = 13,
    kSuppressSolve = 14,
    kHandle = 15,
    kRadius = 16,
    /// No constraint has this kind: it stands, among those of a geometry, for its being a reference.
    kReference = 17,
    kMidPoint = 18,
    kOnReference = 19,
    kConcentric = 20,
    kSplineLength = 21,
    kControlPolygon = 22,
    kHelix = 23,
    kEqual = 26,
    kEquationCurve = 27,
  };
  using Type = Constraint3Type;
  using Operand = ZObRef<WNxGeometry3>;

  /// The display has not seen the constraint yet.
  static constexpr uint32_t kNewFlag = 0x100000;
  static constexpr uint32_t kGlyphShownFlag = 0x200000;

  /// The sub-type of a coincidence that keeps its operand on a face or a plane.
  static constexpr uint32_t kOnFaceSubType = 2;

  virtual Type GetConstraintEnum() const = 0;
  /// Tells apart the variants of a kind; 0 for the plain one.
  uint32_t GetConstraintSubType() const { return m_subType; }
  void SetConstraintSubType(uint32_t subType) { m_subType = subType; }
  uint32_t GetObjectType() const override;

  ZObRefVect<WNxGeometry3> GetGeometries() const { return ZObOfKind<WNxGeometry3>(Inputs()); }
  /// Null beyond the last.
  Operand GetOperand(size_t index) const { return Input<WNxGeometry3>(index); }
  ZObRef<WNxSketch3d> GetSketch3d() const { return ZObRef<WNxSketch3d>::DynamicCast(WNxSketch::Of(this)); }

  /// Where on an operand the constraint acts, for one that could act in several places.
  std::optional<double> GetHelpParameter(size_t operand) const { return m_helpParameters.ValueOf(operand); }
  void SetHelpParameter(size_t operand, double parameter) { m_helpParameters.Set(operand, parameter); }

 protected:
  WNxConstraint3() = default;
  WNxConstraint3(ZObRef<WNxFragment> fragment, const WNxNodes& inputs);
  /// With one operand and many more.
  template <class T>
  WNxConstraint3(ZObRef<WNxFragment> fragment, Operand first, const ZObRefVect<T>& others)
      : WNxConstraint3(fragment, {first}) {
    for (const auto& other : others) AddInput(other).Ignore();
  }

 private:
  ZObField<uint32_t> m_subType;
  ZObMap<uint32_t, std::optional<double>> m_helpParameters;
  ZOB_FIELDS(m_subType, m_helpParameters);
};

WNX_PLAIN_CONSTRAINT(WNxCoincident3, WNxConstraint3, kCoincident, 2);
WNX_PLAIN_CONSTRAINT(WNxTangent3, WNxConstraint3, kTangent, 2);
WNX_PLAIN_CONSTRAINT(WNxSmooth3, WNxConstraint3, kSmooth, 2);
WNX_PLAIN_CONSTRAINT(WNxParallel3, WNxConstraint3, kParallel, 2);
WNX_PLAIN_CONSTRAINT(WNxPerpendicular3, WNxConstraint3, kPerpendicular, 2);
WNX_PLAIN_CONSTRAINT(WNxColinear3, WNxConstraint3, kColinear, 2);
WNX_PLAIN_CONSTRAINT(WNxMidPoint3, WNxConstraint3, kMidPoint, 2);
WNX_PLAIN_CONSTRAINT(WNxConcentric3, WNxConstraint3, kConcentric, 2);
WNX_PLAIN_CONSTRAINT(WNxEqual3, WNxConstraint3, kEqual, 2);
/// Two geometries, and the plane that mirrors them.
WNX_PLAIN_CONSTRAINT(WNxSymmetry3, WNxConstraint3, kSymmetry, 3);
/// A line, the line whose shadow it is, and the plane that the shadow falls on.
WNX_PLAIN_CONSTRAINT(WNxProjectConstraint3, WNxConstraint3, kProject, 3);
/// A spline, its handle, and their point.
WNX_PLAIN_CONSTRAINT(WNxHandleConstraint3, WNxConstraint3, kHandle, 3);
/// The solver leaves its operand alone.
WNX_PLAIN_CONSTRAINT(WNxSuppressSolveConstraint3, WNxConstraint3, kSuppressSolve, 1);
/// These mark the reference spline that is a helix, and the one that an equation drives.
WNX_PLAIN_CONSTRAINT(WNxHelixConstraint3, WNxConstraint3, kHelix, 1);
WNX_PLAIN_CONSTRAINT(WNxEquationCurveConstraint3, WNxConstraint3, kEquationCurve, 1);

/// Fixes its operand.
class WNxGround3 : public WNxConstraint3 {
  ZOB_CLASS(WNxGround3, WNxConstraint3);

 public:
  WNxGround3(ZObRef<WNxFragment> fragment, Operand geometry) : WNxConstraint3(fragment, {geometry}) {
    geometry->SetFixed();
  }
  Type GetConstraintEnum() const override { return kGround; }

 private:
  WNxGround3() = default;
};

/// Ties a spline, its first operand, to its points.
class WNxSplineConstraint3 : public WNxConstraint3 {
  ZOB_CLASS(WNxSplineConstraint3, WNxConstraint3);

 public:
  WNxSplineConstraint3(ZObRef<WNxFragment> fragment, ZObRef<WNxCurve3> spline, const ZObRefVect<WNxPoint3>& points)
      : WNxConstraint3(fragment, spline, points) {}

  ZObRefVect<WNxPoint3> GetPoints() const { return ZObOfKind<WNxPoint3>(Inputs()); }
  Type GetConstraintEnum() const override { return kSpline; }

 private:
  WNxSplineConstraint3() = default;
};

/// Ties a reference spline, its first operand, to a surface, its last. With sub-type 0 it runs through the points
/// between.
class WNxCurveOnSurface : public WNxConstraint3 {
  ZOB_CLASS(WNxCurveOnSurface, WNxConstraint3);

 public:
  WNxCurveOnSurface(ZObRef<WNxFragment> fragment, ZObRef<WNxRefSpline3> curve, const ZObRefVect<WNxPoint3>& points,
                    Operand surface)
      : WNxConstraint3(fragment, curve, points) {
    AddInput(surface).Ignore();
  }

  ZObRefVect<WNxPoint3> GetInputPoints() const { return ZObOfKind<WNxPoint3>(Inputs()); }
  Type GetConstraintEnum() const override { return kCurveOnSurface; }

 private:
  WNxCurveOnSurface() = default;
};

/// Ties a spline, its first operand, to the corners and the sides of its control polygon. It is visible when they are.
class WNxControlPolygon3 : public WNxConstraint3 {
  ZOB_CLASS(WNxControlPolygon3, WNxConstraint3);

 public:
  WNxControlPolygon3(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline3> spline, const ZObRefVect<WNxGeometry3>& polygon);
  Type GetConstraintEnum() const override { return kControlPolygon; }

 private:
  WNxControlPolygon3() = default;
};

/// A constraint of a 3-D sketch that has a value: its last input, after the operands.
class WNxDimension3 : public WNxConstraint3 {
  ZOB_CLASS(WNxDimension3, WNxConstraint3);

 public:
  ZObRef<WNxReal> GetValue() const { return Input<WNxReal>(Inputs().size() - 1); }
  /// What the geometry measures now; nothing when its operands are not of the kinds that can be measured so.
  virtual std::optional<double> Measure() const = 0;
  /// Whether the value counts to the other side.
  bool IsFlipped() const { return m_flipped; }
  void Flip();
  /// Places the state that the dimension is drawn from where its operands are now.
  HBxResult Compute(WNxComputeContext& context) override;

 protected:
  WNxDimension3() = default;
  WNxDimension3(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> value, const WNxNodes& operands);

 private:
  ZObField<bool> m_flipped;
  ZOB_FIELDS(m_flipped);
};

/// Between any two of points, lines and planes.
WNX_PLAIN_DIMENSION(WNxDistanceDimension3, WNxDimension3, kDistance, 2);
/// Between lines and planes.
WNX_PLAIN_DIMENSION(WNxAngleDimension3, WNxDimension3, kAngle, 2);
WNX_PLAIN_DIMENSION(WNxRadiusDimension3, WNxDimension3, kRadius, 1);
WNX_PLAIN_DIMENSION(WNxSplineLengthDimension3, WNxDimension3, kSplineLength, 1);

/// Rounds the corner where two lines meet; its value is the radius. The lines keep the corner as their end, and use
/// the ends of the arc, where their visible portions stop.
class WNxBendConstraint : public WNxDimension3 {
  ZOB_CLASS(WNxBendConstraint, WNxDimension3);

 public:
  /// The arc runs from the first line to the second.
  WNxBendConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> radius, ZObRef<WNxLine3> first,
                    ZObRef<WNxLine3> second, ZObRef<WNxCircle3> arc, ZObRef<WNxPoint3> corner);

  ZObRef<WNxLine3> GetLine1() const { return Input<WNxLine3>(kLine1); }
  ZObRef<WNxLine3> GetLine2() const { return Input<WNxLine3>(kLine2); }
  ZObRef<WNxCircle3> GetArc() const { return Input<WNxCircle3>(kArc); }
  ZObRef<WNxPoint3> GetCornerPoint() const { return Input<WNxPoint3>(kCorner); }
  ZObRef<WNxPoint3> GetArcStartPoint() const { return Input<WNxPoint3>(kArcStart); }
  ZObRef<WNxPoint3> GetArcEndPoint() const { return Input<WNxPoint3>(kArcEnd); }

  Type GetConstraintEnum() const override { return kBend; }
  std::optional<double> Measure() const override;

 private:
  enum Slot { kLine1, kLine2, kArc, kCorner, kArcStart, kArcEnd };

  WNxBendConstraint() = default;
};

/// The constraints that together define one piece of work geometry in a 3-D sketch, which is its first input.
class WNxConstraintGroup3 : public WNxConstraint {
  ZOB_CLASS(WNxConstraintGroup3, WNxConstraint);

 public:
  WNxConstraintGroup3(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> geometry,
                      const ZObRefVect<WNxConstraint3>& constraints);

  ZObRefVect<WNxConstraint3> GetConstraints() const { return ZObOfKind<WNxConstraint3>(Inputs()); }
  bool IsKeptWhenUnused() const override { return true; }

 private:
  WNxConstraintGroup3() = default;
};
