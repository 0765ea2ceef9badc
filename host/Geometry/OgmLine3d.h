#pragma once

#include "host/Geometry/OgmCurve3d.h"

/// A line, ray or segment: `pointOnLine() + param * span()`.
class OgmLinearEnt3d : public OgmCurve3d {
 public:
  OgmPoint3d pointOnLine() const { return m_point; }
  /// From the point at parameter 0 to the point at parameter 1.
  OgmVector3d span() const { return m_span; }
  /// The unit direction.
  OgmVector3d direction() const { return m_span.normal(); }
  /// The unbounded line with the same parameter.
  OgmLine3d getLine() const;

  bool isParallelTo(const OgmLinearEnt3d& other, const OgmTol& tol = {}) const {
    return m_span.isParallelTo(other.m_span, tol);
  }
  bool isPerpendicularTo(const OgmLinearEnt3d& other, const OgmTol& tol = {}) const {
    return m_span.isPerpendicularTo(other.m_span, tol);
  }
  bool isColinearTo(const OgmLinearEnt3d& other, const OgmTol& tol = {}) const;
  bool isParallelTo(const OgmPlanarEnt& plane, const OgmTol& tol = {}) const;
  bool isPerpendicularTo(const OgmPlanarEnt& plane, const OgmTol& tol = {}) const;
  /// The one point that both share, within their bounds.
  std::optional<OgmPoint3d> intersectWith(const OgmLinearEnt3d& other, const OgmTol& tol = {}) const;
  std::optional<OgmPoint3d> intersectWith(const OgmPlanarEnt& plane, const OgmTol& tol = {}) const;

  using OgmCurve3d::length;
  OgmCurveDerivatives derivativesAt(double param) const final { return {m_point + m_span * param, m_span, {}}; }
  double paramOf(const OgmPoint3d& point) const final;
  double length(double fromParam, double toParam) const final;
  double paramAtLength(double fromParam, double distance) const final;
  std::vector<double> sampleParams() const final { return {0, 1}; }
  void transformBy(const OgmMatrix3d& matrix) final;
  void reverseParam() final;

 protected:
  OgmLinearEnt3d() = default;
  OgmLinearEnt3d(const OgmPoint3d& point, const OgmVector3d& span) : m_point(point), m_span(span) {}

 private:
  void exchange(OgmNumbers& numbers) final;

  OgmPoint3d m_point;
  OgmVector3d m_span = OgmVector3d::kXAxis;
};

/// An unbounded line. The default is the x axis.
class OgmLine3d final : public OgmConcrete<OgmLine3d, OgmLinearEnt3d, OgmKind::kLine3d> {
 public:
  OgmLine3d() = default;
  OgmLine3d(const OgmPoint3d& point, const OgmVector3d& direction) : OgmConcrete(point, direction) {}
  OgmLine3d(const OgmPoint3d& first, const OgmPoint3d& second) : OgmConcrete(first, second - first) {}

  void set(const OgmPoint3d& point, const OgmVector3d& direction) { *this = OgmLine3d(point, direction); }
  void set(const OgmPoint3d& first, const OgmPoint3d& second) { *this = OgmLine3d(first, second); }
  OgmInterval getInterval() const override { return {}; }

  using OgmLinearEnt3d::transformBy;
  /// The unbounded line through the entity's transformed point, along its transformed unit direction.
  static OgmLine3d transformBy(const OgmMatrix3d& matrix, const OgmLinearEnt3d& entity) {
    return OgmLine3d(matrix * entity.pointOnLine(), matrix * entity.direction());
  }
};

/// A straight segment, from parameter 0 to 1.
class OgmLineSeg3d final : public OgmConcrete<OgmLineSeg3d, OgmLinearEnt3d, OgmKind::kLineSeg3d> {
 public:
  OgmLineSeg3d() = default;
  OgmLineSeg3d(const OgmPoint3d& start, const OgmPoint3d& end) : OgmConcrete(start, end - start) {}
  OgmLineSeg3d(const OgmPoint3d& start, const OgmVector3d& span) : OgmConcrete(start, span) {}

  void set(const OgmPoint3d& start, const OgmPoint3d& end) { *this = OgmLineSeg3d(start, end); }
  void set(const OgmPoint3d& start, const OgmVector3d& span) { *this = OgmLineSeg3d(start, span); }
  OgmInterval getInterval() const override { return {0, 1}; }
};

/// Half a line, from parameter 0 on. Reversed, it leaves the same point the other way.
class OgmRay3d final : public OgmConcrete<OgmRay3d, OgmLinearEnt3d, OgmKind::kRay3d> {
 public:
  OgmRay3d() = default;
  OgmRay3d(const OgmPoint3d& start, const OgmVector3d& direction) : OgmConcrete(start, direction) {}

  OgmInterval getInterval() const override { return {0, OgmInterval::kUnbounded}; }
};
