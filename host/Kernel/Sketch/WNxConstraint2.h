#pragma once

#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Kernel/Sketch/WNxPlainConstraint.h"
#include "host/Kernel/Sketch/WNxSketch.h"

namespace WNxConstraint2Type {

/// The numbers are stored. Those up to 10 are dimensions.
enum Constraint2Type : int32_t {
  kDistance = 0,
  kHorizontalDistance = 1,
  kVerticalDistance = 2,
  kAngle = 3,
  kAngle3Points = 4,
  kRadius = 5,
  kDiameter = 6,
  kMajorRadius = 7,
  kMinorRadius = 8,
  kOffsetDistance = 9,
  kArcLength = 10,
  kGround = 11,
  kHorizontal = 12,
  kVertical = 13,
  kParallel = 14,
  kPerpendicular = 15,
  kColinear = 16,
  kMidPoint = 17,
  kEqualLength = 18,
  kConcentric = 19,
  kTangent = 20,
  kEqualRadius = 21,
  kEqualX = 22,
  kEqualY = 23,
  kSymmetry = 24,
  kCoincident = 25,
  kDependent = 26,
  kControlPolygon = 27,
  kEqualDistance = 28,
  kRigidBox = 29,
  kPattern = 30,
  kRigidSetInstance = 31,
  kScalableSet = 32,
  kEquationCurve = 33,
  kNormal = 35,
  kSmooth = 36,
  /// No constraint has this kind: it stands, among those of a geometry, for its being a reference.
  kReference = 37,
};

/// Which axis of an ellipse a constraint acts on.
enum class AxisType : int32_t { kMajor = 0, kMinor = 1 };

}  // namespace WNxConstraint2Type

/// A constraint or a dimension of a planar sketch. Its first inputs are its operands.
class WNxConstraint2 : public WNxUndirectedConstraint {
  ZOB_CLASS(WNxConstraint2, WNxUndirectedConstraint);

 public:
  using Type = WNxConstraint2Type::Constraint2Type;
  using AxisType = WNxConstraint2Type::AxisType;
  using Operand = ZObRef<WNxGeometry2>;

  /// The display has not seen the constraint yet.
  static constexpr uint32_t kNewFlag = 0x800000;
  static constexpr uint32_t kGlyphShownFlag = 0x1000000;
  /// The glyph is shown only because the constraint has just been made.
  static constexpr uint32_t kShownOnCreationFlag = 0x2000000;

  virtual Type GetConstraintEnum() const = 0;
  uint32_t GetObjectType() const override;

  ZObRefVect<WNxGeometry2> GetGeometries() const { return ZObOfKind<WNxGeometry2>(Inputs()); }
  /// Null beyond the last.
  Operand GetOperand(size_t index) const { return Input<WNxGeometry2>(index); }
  ZObRef<WNxPlanarSketch> GetPlanarSketch() const;

  /// Where on an operand the constraint acts, for one that could act in several places.
  std::optional<double> GetHelpParameter(size_t operand) const { return m_hints.ValueOf(operand).parameter; }
  void SetHelpParameter(size_t operand, double parameter);
  std::optional<OgmPoint2d> GetHelpPoint(size_t operand) const { return m_hints.ValueOf(operand).point; }
  void UpdateHelpPoint(size_t operand, const OgmPoint2d& point);
  AxisType GetAxis(size_t operand) const { return m_hints.ValueOf(operand).axis; }
  void SetAxis(size_t operand, AxisType axis);

  /// The sketch made it for its own purposes.
  bool IsNonUserDeletable() const { return m_nonUserDeletable; }
  void SetNonUserDeletable(bool locked) { m_nonUserDeletable = locked; }

 protected:
  WNxConstraint2() = default;
  WNxConstraint2(ZObRef<WNxFragment> fragment, const WNxNodes& inputs);

 private:
  struct Hint {
    std::optional<double> parameter;
    std::optional<OgmPoint2d> point;
    AxisType axis = AxisType::kMajor;
    ZOB_FIELDS(parameter, point, axis);
  };

  template <class Member, class Value>
  void SetHint(size_t operand, Member Hint::*member, const Value& value);

  ZObMap<uint32_t, Hint> m_hints;
  ZObField<bool> m_nonUserDeletable;
  ZOB_FIELDS(m_hints, m_nonUserDeletable);
};

// Of a line, or of an axis of an ellipse.
WNX_PLAIN_CONSTRAINT(WNxHorizontal2, WNxConstraint2, kHorizontal, 1);
WNX_PLAIN_CONSTRAINT(WNxVertical2, WNxConstraint2, kVertical, 1);
WNX_PLAIN_CONSTRAINT(WNxParallel2, WNxConstraint2, kParallel, 2);
WNX_PLAIN_CONSTRAINT(WNxPerpendicular2, WNxConstraint2, kPerpendicular, 2);
WNX_PLAIN_CONSTRAINT(WNxColinear2, WNxConstraint2, kColinear, 2);

// Of two curves. A normal is the perpendicular of curves that are not both straight.
WNX_PLAIN_CONSTRAINT(WNxTangent2, WNxConstraint2, kTangent, 2);
WNX_PLAIN_CONSTRAINT(WNxSmooth2, WNxConstraint2, kSmooth, 2);
WNX_PLAIN_CONSTRAINT(WNxNormal2, WNxConstraint2, kNormal, 2);
WNX_PLAIN_CONSTRAINT(WNxEqualLength2, WNxConstraint2, kEqualLength, 2);
WNX_PLAIN_CONSTRAINT(WNxEqualRadius2, WNxConstraint2, kEqualRadius, 2);

// Of a geometry and a point, as a rule. A spline is dependent on its fit points and its handles.
WNX_PLAIN_CONSTRAINT(WNxCoincident2, WNxConstraint2, kCoincident, 2);
WNX_PLAIN_CONSTRAINT(WNxMidPoint2, WNxConstraint2, kMidPoint, 2);
WNX_PLAIN_CONSTRAINT(WNxConcentric2, WNxConstraint2, kConcentric, 2);
WNX_PLAIN_CONSTRAINT(WNxDependent2, WNxConstraint2, kDependent, 2);

/// Two geometries, and the line that mirrors them.
WNX_PLAIN_CONSTRAINT(WNxSymmetry2, WNxConstraint2, kSymmetry, 3);
/// Two pairs of points.
WNX_PLAIN_CONSTRAINT(WNxEqualDistance2, WNxConstraint2, kEqualDistance, 4);
/// Marks the reference spline that an equation drives.
WNX_PLAIN_CONSTRAINT(WNxEquationCurveConstraint2, WNxConstraint2, kEquationCurve, 1);

/// Fixes its operand.
class WNxGround2 : public WNxConstraint2 {
  ZOB_CLASS(WNxGround2, WNxConstraint2);

 public:
  WNxGround2(ZObRef<WNxFragment> fragment, Operand geometry) : WNxConstraint2(fragment, {geometry}) {
    geometry->SetFixed();
  }
  Type GetConstraintEnum() const override { return Type::kGround; }

 private:
  WNxGround2() = default;
};

/// Ties a spline, its first operand, to the corners and the sides of its control polygon. It is visible when they are.
class WNxControlPolygon2 : public WNxConstraint2 {
  ZOB_CLASS(WNxControlPolygon2, WNxConstraint2);

 public:
  WNxControlPolygon2(ZObRef<WNxFragment> fragment, Operand spline, const ZObRefVect<WNxGeometry2>& polygon);
  Type GetConstraintEnum() const override { return Type::kControlPolygon; }

 private:
  WNxControlPolygon2() = default;
};

/// Keeps four lines a rectangle: the frame of a picture or of a text.
class WNxRigidBox2 : public WNxConstraint2 {
  ZOB_CLASS(WNxRigidBox2, WNxConstraint2);

 public:
  WNxRigidBox2(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxGeometry2>& frame, double aspect)
      : WNxConstraint2(fragment, {frame.begin(), frame.end()}), m_aspect(aspect) {}

  /// Height over width.
  double GetAspect() const { return m_aspect; }
  void SetAspect(double aspect) { m_aspect = aspect; }
  Type GetConstraintEnum() const override { return Type::kRigidBox; }

 private:
  WNxRigidBox2() = default;

  ZObField<double> m_aspect;
  ZOB_FIELDS(m_aspect);
};
