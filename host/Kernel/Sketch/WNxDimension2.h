#pragma once

#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"

/// A constraint of a planar sketch that has a value: its last input, after the operands.
class WNxDimension2 : public WNxConstraint2 {
  ZOB_CLASS(WNxDimension2, WNxConstraint2);

 public:
  ZObRef<WNxReal> GetValue() const { return Input<WNxReal>(Inputs().size() - 1); }
  /// What the geometry measures now; nothing when its operands are not of the kinds that can be measured so.
  virtual std::optional<double> Measure() const = 0;

  /// A driven dimension follows the geometry, where others set it.
  bool IsDriven() const { return m_driven; }
  void SetDriven(bool driven) { m_driven = driven; }
  const OgmPoint2d& GetTextPoint() const { return m_textPoint; }
  void SetTextPoint(const OgmPoint2d& point) { m_textPoint = point; }

 protected:
  WNxDimension2() = default;
  WNxDimension2(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> value, WNxNodes operands);

 private:
  ZObField<bool> m_driven;
  ZObField<OgmPoint2d> m_textPoint;
  ZOB_FIELDS(m_driven, m_textPoint);
};

/// The shortest way between two points, lines or centres of arcs.
WNX_PLAIN_DIMENSION(WNxDistance2, WNxDimension2, kDistance, 2);
/// From the direction of one line to that of another, up to half a turn.
WNX_PLAIN_DIMENSION(WNxAngle2, WNxDimension2, kAngle, 2);
/// At the second of three points.
WNX_PLAIN_DIMENSION(WNxAngle3Points2, WNxDimension2, kAngle3Points, 3);
WNX_PLAIN_DIMENSION(WNxRadius2, WNxDimension2, kRadius, 1);
WNX_PLAIN_DIMENSION(WNxDiameter2, WNxDimension2, kDiameter, 1);
WNX_PLAIN_DIMENSION(WNxMajorRadius2, WNxDimension2, kMajorRadius, 1);
WNX_PLAIN_DIMENSION(WNxMinorRadius2, WNxDimension2, kMinorRadius, 1);
WNX_PLAIN_DIMENSION(WNxOffsetDistance2, WNxDimension2, kOffsetDistance, 1);
WNX_PLAIN_DIMENSION(WNxArcLength2, WNxDimension2, kArcLength, 1);

/// A distance that the user sees as a dimension.
class WNxDistanceDimension2 : public WNxDistance2 {
  ZOB_CLASS(WNxDistanceDimension2, WNxDistance2);

 public:
  using WNxDistance2::WNxDistance2;

 private:
  WNxDistanceDimension2() = default;
};

/// The distance of two points along one axis of the sketch.
class WNxDirectedDistance2 : public WNxDimension2 {
  ZOB_CLASS(WNxDirectedDistance2, WNxDimension2);

 public:
  enum class Axis : int32_t { kX, kY };

  WNxDirectedDistance2(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> value, Operand first, Operand second, Axis axis)
      : WNxDimension2(fragment, value, {first, second}), m_axis(axis) {}

  OgmVector2d GetDirection() const { return m_axis == Axis::kX ? OgmVector2d::kXAxis : OgmVector2d::kYAxis; }
  Type GetConstraintEnum() const override {
    return m_axis == Axis::kX ? Type::kHorizontalDistance : Type::kVerticalDistance;
  }
  std::optional<double> Measure() const override;

 protected:
  WNxDirectedDistance2() = default;

 private:
  ZObField<Axis> m_axis;
  ZOB_FIELDS(m_axis);
};

/// Keeps two points one above the other: a distance along x that has no parameter, and is nought.
class WNxEqualX2 : public WNxDirectedDistance2 {
  ZOB_CLASS(WNxEqualX2, WNxDirectedDistance2);

 public:
  WNxEqualX2(ZObRef<WNxFragment> fragment, Operand first, Operand second)
      : WNxDirectedDistance2(fragment, nullptr, first, second, Axis::kX) {}
  Type GetConstraintEnum() const override { return Type::kEqualX; }

 private:
  WNxEqualX2() = default;
};

/// Keeps two points level.
class WNxEqualY2 : public WNxDirectedDistance2 {
  ZOB_CLASS(WNxEqualY2, WNxDirectedDistance2);

 public:
  WNxEqualY2(ZObRef<WNxFragment> fragment, Operand first, Operand second)
      : WNxDirectedDistance2(fragment, nullptr, first, second, Axis::kY) {}
  Type GetConstraintEnum() const override { return Type::kEqualY; }

 private:
  WNxEqualY2() = default;
};
