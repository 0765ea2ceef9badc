#pragma once

#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Kernel/Sketch/WNxSplineFit.h"

class WNxArcHandle2;
class WNxEquationCurveConstraint2;
class WNxSpline2;

/// A line, centred on a fit point, that sets the direction of a spline there and how long it keeps to it.
class WNxHandle2 : public WNxLine2 {
  ZOB_CLASS(WNxHandle2, WNxLine2);

 public:
  WNxHandle2(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline2> spline, ZObRef<WNxPoint2> tangentPoint,
             ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end);

  ZObRef<WNxSpline2> GetOwnerSpline() const;
  const ZObRef<WNxPoint2>& GetTangentPoint() const { return m_tangentPoint; }
  /// The arc handle at the same point, or null.
  ZObRef<WNxArcHandle2> GetCounterpart() const;

  bool IsDefinedBy(ZObRef<WNxPoint2> point) const override { return point == m_tangentPoint || EndsAt(point); }
  void ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kHandle2; }

 private:
  WNxHandle2() = default;

  ZObField<ZObRef<WNxPoint2>> m_tangentPoint;
  ZOB_FIELDS(m_tangentPoint);
};

/// An arc through a fit point, that stands for the curvature of a spline there.
class WNxArcHandle2 : public WNxArc2 {
  ZOB_CLASS(WNxArcHandle2, WNxArc2);

 public:
  WNxArcHandle2(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline2> spline, ZObRef<WNxPoint2> tangentPoint,
                ZObRef<WNxPoint2> center, ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end);

  const ZObRef<WNxPoint2>& GetTangentPoint() const { return m_tangentPoint; }

  bool IsDefinedBy(ZObRef<WNxPoint2> point) const override {
    return point == m_tangentPoint || WNxArc2::IsDefinedBy(point);
  }
  void ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kArcHandle2; }

 private:
  WNxArcHandle2() = default;

  ZObField<ZObRef<WNxPoint2>> m_tangentPoint;
  ZOB_FIELDS(m_tangentPoint);
};

/// A spline that the user shapes by points and handles. It depends on its handles, and they go with it.
class WNxSpline2 : public WNxCurve2 {
  ZOB_CLASS(WNxSpline2, WNxCurve2);

 public:
  static constexpr uint32_t kObjectType = 0x05003500;
  using FITMETHOD = WNxFitMethod;
  /// What a constraint demands at an end of the spline.
  enum class Continuity : int32_t { kFree = 0, kTangent = 1, kSmooth = 2 };

  /// When the last point is the first again, the spline is closed.
  WNxSpline2(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxPoint2>& points, FITMETHOD method = FITMETHOD::kSmooth);

  FITMETHOD GetFitMethod() const { return m_method; }
  bool IsInterpolationSpline() const { return GetFitMethod() != FITMETHOD::kControlPolygon; }
  bool IsClosed() const { return m_points.size() > 2 && m_points.front() == m_points.back(); }
  /// The first point of a closed spline counts twice.
  size_t GetNumFitPoints() const { return m_points.size(); }
  ZObRef<WNxPoint2> GetAssociatedPoint(size_t index) const {
    return index < m_points.size() ? m_points[index] : nullptr;
  }
  bool IsFitPoint(ZObRef<WNxPoint2> point) const { return IsInterpolationSpline() && IsDefinedBy(point); }
  /// Its points, each once, and then the tips of its handles.
  ZObRefVect<WNxPoint2> GetSplinePoints() const;
  Continuity GetStartContinuity() const { return ContinuityAt(GetStartPoint()); }
  Continuity GetEndContinuity() const { return ContinuityAt(GetEndPoint()); }

  ZObRefVect<WNxHandle2> GetHandles() const { return ZObOfKind<WNxHandle2>(Dependencies()); }
  ZObRefVect<WNxArcHandle2> GetArcHandles() const { return ZObOfKind<WNxArcHandle2>(Dependencies()); }
  ZObRef<WNxHandle2> GetHandleAt(ZObRef<WNxPoint2> point) const;
  /// For each fit point, half of the handle that it has or would get.
  std::vector<OgmVector2d> GetTangents() const;
  std::optional<OgmNurbCurve2d> GetNurb() const;

  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const override;
  bool IsDefinedBy(ZObRef<WNxPoint2> point) const override { return point && m_points.Contains(point); }
  void ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kSpline2; }
  uint32_t GetObjectType() const override { return kObjectType; }
  void TransformBy(const OgmMatrix2d&) override { MarkMoved(); }
  bool Needs(const WNxNode& dependency) const override;

 protected:
  void OnDelete() override;

 private:
  WNxSpline2() = default;

  WNxSplineFit Fit() const;
  Continuity ContinuityAt(ZObRef<WNxPoint2> end) const;

  ZObVector<ZObRef<WNxPoint2>> m_points;
  ZObField<FITMETHOD> m_method;
  ZOB_FIELDS(m_points, m_method);
};

/// A spline whose shape is given to it: the projection of an edge, or the graph of an equation.
class WNxRefSpline : public WNxCurve2 {
  ZOB_CLASS(WNxRefSpline, WNxCurve2);

 public:
  static constexpr uint32_t kObjectType = 0x05012B00;

  WNxRefSpline(ZObRef<WNxFragment> fragment, const OgmNurbCurve2d& nurb, ZObRef<WNxPoint2> start = nullptr,
               ZObRef<WNxPoint2> end = nullptr)
      : WNxCurve2(fragment, start, end), m_nurb(nurb) {}

  const OgmNurbCurve2d& GetNurb() const { return m_nurb; }
  /// Takes the end points along.
  void SetNurb(const OgmNurbCurve2d& nurb);
  /// Null unless an equation drives the curve.
  ZObRef<WNxEquationCurveConstraint2> GetEquationCurveConstraint() const;
  bool IsEquationDrivenCurve() const { return GetEquationCurveConstraint().IsLoaded(); }

  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const override { return m_nurb->copy(); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kRefSpline2; }
  uint32_t GetObjectType() const override { return kObjectType; }
  void TransformBy(const OgmMatrix2d& matrix) override;

 private:
  WNxRefSpline() = default;

  ZObField<OgmNurbCurve2d> m_nurb;
  ZOB_FIELDS(m_nurb);
};

/// A curve that keeps its distance from a spline or an ellipse.
class WNxOffsetCurve2 : public WNxCurve2 {
  ZOB_CLASS(WNxOffsetCurve2, WNxCurve2);

 public:
  /// A positive distance is to the left of the parent.
  WNxOffsetCurve2(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry2> parent, double distance,
                  ZObRef<WNxPoint2> start = nullptr, ZObRef<WNxPoint2> end = nullptr);

  /// A curve, or what stands for a curve in a block.
  const ZObRef<WNxGeometry2>& GetParentCurve() const { return m_parent; }
  double GetDistance() const { return m_distance; }
  std::optional<OgmNurbCurve2d> GetNurb() const;

  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kOffsetCurve2; }
  uint32_t GetObjectType() const override { return WNxRefSpline::kObjectType; }
  void TransformBy(const OgmMatrix2d& matrix) override;

 private:
  WNxOffsetCurve2() = default;

  ZObField<ZObRef<WNxGeometry2>> m_parent;
  ZObField<double> m_distance;
  ZOB_FIELDS(m_parent, m_distance);
};
