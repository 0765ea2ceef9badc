#pragma once

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmMatrix2d.h"
#include "host/Geometry/OgmNurbCurve3d.h"

/// Between the plane and z = 0 of space.
constexpr OgmPoint3d To3d(const OgmPoint2d& point) { return {point.x, point.y, 0}; }
constexpr OgmVector3d To3d(const OgmVector2d& vector) { return {vector.x, vector.y, 0}; }
constexpr OgmPoint2d To2d(const OgmPoint3d& point) { return {point.x, point.y}; }
constexpr OgmVector2d To2d(const OgmVector3d& vector) { return {vector.x, vector.y}; }
OgmMatrix3d To3d(const OgmMatrix2d& matrix);
std::vector<OgmPoint3d> To3d(const std::vector<OgmPoint2d>& points);
std::vector<OgmPoint2d> To2d(const std::vector<OgmPoint3d>& points);

/// A curve in a plane. It is a curve of space at z = 0, `curve3d`, whose members of the same names say more.
class OgmCurve2d {
 public:
  virtual ~OgmCurve2d() = default;

  virtual OgmKind type() const = 0;
  bool isKindOf(OgmKind kind) const { return OgmIsKindOf(type(), kind); }
  /// This curve as a `T`; null when it is none.
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }
  virtual std::unique_ptr<OgmCurve2d> copy() const = 0;
  virtual const OgmCurve3d& curve3d() const = 0;
  /// The shadow of a curve on the xy plane; null when that is a point, or the curve a ray.
  static std::unique_ptr<OgmCurve2d> shadowOf(const OgmCurve3d& curve);

  OgmInterval getInterval() const { return curve3d().getInterval(); }
  OgmPoint2d evalPoint(double param) const { return To2d(curve3d().evalPoint(param)); }
  OgmVector2d tangentAt(double param) const { return To2d(curve3d().tangentAt(param)); }
  OgmVector2d curvatureAt(double param) const { return To2d(curve3d().curvatureAt(param)); }
  OgmPoint2d startPoint() const { return To2d(curve3d().startPoint()); }
  OgmPoint2d endPoint() const { return To2d(curve3d().endPoint()); }
  OgmPoint2d midPoint() const { return To2d(curve3d().midPoint()); }
  bool isClosed(const OgmTol& tol = {}) const { return curve3d().isClosed(tol); }
  double paramOf(const OgmPoint2d& point) const { return curve3d().paramOf(To3d(point)); }
  OgmPoint2d closestPointTo(const OgmPoint2d& point) const { return evalPoint(paramOf(point)); }
  double distanceTo(const OgmPoint2d& point) const { return curve3d().distanceTo(To3d(point)); }
  bool isOn(const OgmPoint2d& point, const OgmTol& tol = {}) const { return curve3d().isOn(To3d(point), tol); }
  double length() const { return curve3d().length(); }
  double length(double fromParam, double toParam) const { return curve3d().length(fromParam, toParam); }
  double paramAtLength(double fromParam, double distance) const { return curve3d().paramAtLength(fromParam, distance); }
  std::vector<OgmPoint2d> getSamplePoints(int count) const { return To2d(curve3d().getSamplePoints(count)); }
  bool isEqualTo(const OgmCurve2d& other, const OgmTol& tol = {}) const {
    return curve3d().isEqualTo(other.curve3d(), tol);
  }
  bool operator==(const OgmCurve2d& other) const { return curve3d() == other.curve3d(); }

  virtual void transformBy(const OgmMatrix2d& matrix) = 0;
  virtual void reverseParam() = 0;

 protected:
  OgmCurve2d() = default;
  OgmCurve2d(const OgmCurve2d&) = default;
  OgmCurve2d& operator=(const OgmCurve2d&) = default;
};

/// Holds the curve of space that a concrete 2-D curve is.
template <class Derived, class Curve3d, OgmKind kKind, class Base = OgmCurve2d>
class OgmConcrete2d : public Base {
 public:
  OgmConcrete2d() = default;
  /// `curve` lies at z = 0.
  explicit OgmConcrete2d(Curve3d curve) : m_curve(std::move(curve)) {}

  OgmKind type() const final { return kKind; }
  std::unique_ptr<OgmCurve2d> copy() const final { return std::make_unique<Derived>(m_curve); }
  const Curve3d& curve3d() const final { return m_curve; }
  void transformBy(const OgmMatrix2d& matrix) final { m_curve.transformBy(To3d(matrix)); }
  void reverseParam() final { m_curve.reverseParam(); }

  friend void ZObExchange(ZObStream& stream, OgmConcrete2d& curve) { ZObExchange(stream, curve.m_curve); }

 private:
  Curve3d m_curve;
};

class OgmLinearEnt2d : public OgmCurve2d {
 public:
  OgmPoint2d pointOnLine() const { return evalPoint(0); }
  OgmVector2d direction() const { return tangentAt(0); }
  const OgmLinearEnt3d& curve3d() const override = 0;
  /// The one point that both share, within their bounds.
  std::optional<OgmPoint2d> intersectWith(const OgmLinearEnt2d& other, const OgmTol& tol = {}) const;
};

class OgmLine2d final : public OgmConcrete2d<OgmLine2d, OgmLine3d, OgmKind::kLine2d, OgmLinearEnt2d> {
 public:
  using OgmConcrete2d::OgmConcrete2d;
  OgmLine2d(const OgmPoint2d& point, const OgmVector2d& direction) : OgmConcrete2d({To3d(point), To3d(direction)}) {}
  OgmLine2d(const OgmPoint2d& first, const OgmPoint2d& second) : OgmLine2d(first, second - first) {}
};

class OgmLineSeg2d final : public OgmConcrete2d<OgmLineSeg2d, OgmLineSeg3d, OgmKind::kLineSeg2d, OgmLinearEnt2d> {
 public:
  using OgmConcrete2d::OgmConcrete2d;
  OgmLineSeg2d(const OgmPoint2d& start, const OgmPoint2d& end) : OgmConcrete2d({To3d(start), To3d(end)}) {}
};

/// The way the angles of a 2-D arc grow.
enum class OgmTurn { kCounterClockwise, kClockwise };

class OgmCircArc2d final : public OgmConcrete2d<OgmCircArc2d, OgmCircArc3d, OgmKind::kCircArc2d> {
 public:
  using OgmConcrete2d::OgmConcrete2d;
  OgmCircArc2d(const OgmPoint2d& center, double radius, double startAngle = 0, double endAngle = kTwoPi,
               const OgmVector2d& refVec = OgmVector2d::kXAxis, OgmTurn turn = OgmTurn::kCounterClockwise);
  /// The arc from `start` through `middle` to `end`; none when they lie on a line.
  static std::optional<OgmCircArc2d> through(const OgmPoint2d& start, const OgmPoint2d& middle, const OgmPoint2d& end);

  OgmPoint2d center() const { return To2d(curve3d().center()); }
  double radius() const { return curve3d().radius(); }
  OgmVector2d refVec() const { return To2d(curve3d().refVec()); }
  double startAng() const { return curve3d().startAng(); }
  double endAng() const { return curve3d().endAng(); }
  bool isClockWise() const { return curve3d().normal().z < 0; }
};

class OgmEllipArc2d final : public OgmConcrete2d<OgmEllipArc2d, OgmEllipArc3d, OgmKind::kEllipArc2d> {
 public:
  using OgmConcrete2d::OgmConcrete2d;
  OgmEllipArc2d(const OgmPoint2d& center, const OgmVector2d& majorAxis, const OgmVector2d& minorAxis,
                double majorRadius, double minorRadius, double startAngle = 0, double endAngle = kTwoPi)
      : OgmConcrete2d(
            {To3d(center), To3d(majorAxis), To3d(minorAxis), majorRadius, minorRadius, startAngle, endAngle}) {}

  OgmPoint2d center() const { return To2d(curve3d().center()); }
  OgmVector2d majorAxis() const { return To2d(curve3d().majorAxis()); }
  OgmVector2d minorAxis() const { return To2d(curve3d().minorAxis()); }
  double majorRadius() const { return curve3d().majorRadius(); }
  double minorRadius() const { return curve3d().minorRadius(); }
  double startAng() const { return curve3d().startAng(); }
  double endAng() const { return curve3d().endAng(); }
  bool isClockWise() const { return curve3d().normal().z < 0; }
};

class OgmNurbCurve2d final : public OgmConcrete2d<OgmNurbCurve2d, OgmNurbCurve3d, OgmKind::kNurbCurve2d> {
 public:
  using OgmConcrete2d::OgmConcrete2d;
  OgmNurbCurve2d(int degree, std::vector<double> knots, const std::vector<OgmPoint2d>& controlPoints,
                 std::vector<double> weights = {}, bool periodic = false)
      : OgmConcrete2d({degree, std::move(knots), To3d(controlPoints), std::move(weights), periodic}) {}
  static std::optional<OgmNurbCurve2d> through(const std::vector<OgmPoint2d>& fitPoints, const OgmFitEnds& ends = {});

  int degree() const { return curve3d().degree(); }
  const std::vector<double>& knots() const { return curve3d().knots(); }
  const std::vector<double>& weights() const { return curve3d().weights(); }
  std::vector<OgmPoint2d> controlPoints() const { return To2d(curve3d().controlPoints()); }
  std::vector<OgmPoint2d> fitPoints() const { return To2d(curve3d().fitPoints()); }
  bool isRational() const { return curve3d().isRational(); }
  bool isPeriodic() const { return curve3d().isPeriodic(); }
};

/// The points where two curves cross or touch, in the order of the first.
class OgmCurveCurveInt2d : private OgmCurveCurveInt3d {
 public:
  OgmCurveCurveInt2d(const OgmCurve2d& first, const OgmCurve2d& second, const OgmTol& tol = {})
      : OgmCurveCurveInt3d(first.curve3d(), second.curve3d(), tol) {}

  using OgmCurveCurveInt3d::firstParam;
  using OgmCurveCurveInt3d::numIntPoints;
  using OgmCurveCurveInt3d::secondParam;
  OgmPoint2d intPoint(int index) const { return To2d(OgmCurveCurveInt3d::intPoint(index)); }
};
