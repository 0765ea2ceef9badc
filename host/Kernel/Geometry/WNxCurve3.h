#pragma once

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Sketch/WNxSplineFit.h"

class WNxHandle3;
class WNxPoint3;
class WNxSplineConstraint3;

/// A curve in space. Each subclass holds one kind of curve, and always has one.
class WNxCurve3 : public WNxGeometry3 {
  ZOB_CLASS(WNxCurve3, WNxGeometry3);

 public:
  OgmShared<OgmCurve3d> GetCurve(WNxSpace space = WNxSpace::kOwner) const;
  /// A copy for the caller to change.
  std::unique_ptr<OgmCurve3d> AllocOgmCurve3d(WNxSpace space = WNxSpace::kOwner) const {
    return OgmCopy(*GetCurve(space));
  }
  /// False, and nothing changes, when the curve is not of this state's kind.
  bool SetCurve(const OgmCurve3d& curve, WNxSpace space = WNxSpace::kOwner);
  /// Whether the curve has two distinct ends.
  bool IsBounded() const;

  // A curve of a 3-D sketch has points. It depends on them, and follows them when it is computed.

  const ZObRef<WNxPoint3>& GetStartPoint() const { return m_start; }
  const ZObRef<WNxPoint3>& GetEndPoint() const { return m_end; }
  const ZObRef<WNxPoint3>& GetCenter() const { return m_center; }
  void SetEndPoints(ZObRef<WNxPoint3> start, ZObRef<WNxPoint3> end);
  void SetCenter(ZObRef<WNxPoint3> center);
  bool EndsAt(ZObRef<WNxPoint3> point) const { return point && (point == m_start || point == m_end); }
  virtual bool IsDefinedBy(ZObRef<WNxPoint3> point) const { return EndsAt(point) || (point && point == m_center); }
  /// The points that define the curve, and those that were put on it.
  ZObRefVect<WNxPoint3> GetAllPointUses() const;
  void AddUse(ZObRef<WNxPoint3> point);
  /// A point that defines the curve stays.
  void RemoveUse(ZObRef<WNxPoint3> point);

  HBxResult Compute(WNxComputeContext& context) override;
  bool Needs(const WNxNode& dependency) const override;

  void TransformBy(const OgmMatrix3d& matrix) override;
  void Save(ZObStream& stream) const;
  void Load(ZObStream& stream);

 protected:
  WNxCurve3(ZObRef<WNxFragment> fragment, const OgmCurve3d& curve) : WNxGeometry3(fragment), m_curve(OgmCopy(curve)) {}

  virtual void FollowPoints() {}
  /// The curve in the form that this class holds; null when it has none such.
  virtual std::unique_ptr<OgmCurve3d> Adopt(const OgmCurve3d& curve) const = 0;
  template <class Curve>
  Curve CurveAs(WNxSpace space) const {
    return static_cast<const Curve&>(*GetCurve(space));
  }

 private:
  ZObField<OgmShared<OgmCurve3d>> m_curve;
  ZObField<ZObRef<WNxPoint3>> m_start;
  ZObField<ZObRef<WNxPoint3>> m_end;
  ZObField<ZObRef<WNxPoint3>> m_center;
  ZOB_FIELDS(m_curve, m_start, m_end, m_center);
};

/// A segment or an unbounded line. A work axis may be either; its definition keeps its length for display.
class WNxLine3 : public WNxCurve3 {
  ZOB_CLASS(WNxLine3, WNxCurve3);

 public:
  static constexpr uint32_t kWorkAxisObjectType = 0x05001400;
  static constexpr uint32_t kSketchLineObjectType = 0x0500C800;

  explicit WNxLine3(ZObRef<WNxFragment> fragment = nullptr, const OgmLinearEnt3d& line = OgmLine3d())
      : WNxCurve3(fragment, line) {}

  /// The segment; of an unbounded line, the stretch from parameter 0 to 1.
  OgmLineSeg3d GetLine3(WNxSpace space = WNxSpace::kOwner) const;
  /// From the root position, one unit long.
  OgmLineSeg3d GetBaseLine3(WNxSpace space = WNxSpace::kOwner) const;
  OgmPoint3d GetRootPosition(WNxSpace space = WNxSpace::kOwner) const { return GetLine3(space).pointOnLine(); }
  OgmVector3d GetDirection(WNxSpace space = WNxSpace::kOwner) const { return GetLine3(space).direction(); }
  void SetLine3(const OgmLinearEnt3d& line, WNxSpace space = WNxSpace::kOwner) { SetCurve(line, space); }
  void MarkAsWorkAxis();

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kLine3; }
  uint32_t GetObjectType() const override { return IsSketched() ? kSketchLineObjectType : kWorkAxisObjectType; }

 private:
  void FollowPoints() override;
  std::unique_ptr<OgmCurve3d> Adopt(const OgmCurve3d& curve) const override;
};

/// A circle or an arc of one.
class WNxCircle3 : public WNxCurve3 {
  ZOB_CLASS(WNxCircle3, WNxCurve3);

 public:
  static constexpr uint32_t kCircleObjectType = 0x0500CC00;
  static constexpr uint32_t kArcObjectType = 0x0500CF00;

  explicit WNxCircle3(ZObRef<WNxFragment> fragment = nullptr, const OgmCircArc3d& arc = {})
      : WNxCurve3(fragment, arc) {}

  OgmCircArc3d GetCircle3(WNxSpace space = WNxSpace::kOwner) const { return CurveAs<OgmCircArc3d>(space); }
  OgmPoint3d GetOgmCenter(WNxSpace space = WNxSpace::kOwner) const { return GetCircle3(space).center(); }
  OgmVector3d GetNormal(WNxSpace space = WNxSpace::kOwner) const { return GetCircle3(space).normal(); }
  double GetRadius() const { return GetCircle3().radius(); }

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kCircle3; }
  uint32_t GetObjectType() const override { return IsBounded() ? kArcObjectType : kCircleObjectType; }

 private:
  void FollowPoints() override;
  std::unique_ptr<OgmCurve3d> Adopt(const OgmCurve3d& curve) const override;
};

/// An ellipse or an arc of one. It also takes a circle.
class WNxEllipse3 : public WNxCurve3 {
  ZOB_CLASS(WNxEllipse3, WNxCurve3);

 public:
  static constexpr uint32_t kObjectType = 0x0500D000;

  explicit WNxEllipse3(ZObRef<WNxFragment> fragment = nullptr, const OgmEllipArc3d& arc = {})
      : WNxCurve3(fragment, arc) {}

  OgmEllipArc3d GetEllipse3(WNxSpace space = WNxSpace::kOwner) const { return CurveAs<OgmEllipArc3d>(space); }
  OgmPoint3d GetOgmCenter(WNxSpace space = WNxSpace::kOwner) const { return GetEllipse3(space).center(); }

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kEllipse3; }
  uint32_t GetObjectType() const override { return kObjectType; }

 private:
  std::unique_ptr<OgmCurve3d> Adopt(const OgmCurve3d& curve) const override;
};

/// A spline that the user shapes.
class WNxSpline3 : public WNxCurve3 {
  ZOB_CLASS(WNxSpline3, WNxCurve3);

 public:
  static constexpr uint32_t kObjectType = 0x0500D100;

  explicit WNxSpline3(ZObRef<WNxFragment> fragment = nullptr, const OgmNurbCurve3d& spline = {})
      : WNxCurve3(fragment, spline) {}

  OgmNurbCurve3d GetSpline3(WNxSpace space = WNxSpace::kOwner) const { return CurveAs<OgmNurbCurve3d>(space); }
  void SetSpline3(const OgmNurbCurve3d& spline, WNxSpace space = WNxSpace::kOwner) { SetCurve(spline, space); }

  /// When the last point is the first again, the spline is closed.
  const ZObRefVect<WNxPoint3>& GetFitPoints() const { return m_fitPoints; }
  void SetFitPoints(const ZObRefVect<WNxPoint3>& points, WNxFitMethod method);
  WNxFitMethod GetFitMethod() const { return m_method; }
  bool IsControlPolygonSpline() const { return GetFitMethod() == WNxFitMethod::kControlPolygon; }
  bool IsInterpolationSpline() const { return !IsControlPolygonSpline(); }
  ZObRef<WNxSplineConstraint3> GetSplineConstraint() const;
  /// The spline depends on its handles, and they go with it.
  ZObRefVect<WNxHandle3> GetHandles() const;
  ZObRef<WNxHandle3> GetHandleAt(ZObRef<WNxPoint3> point) const;
  WNxSplineFit Fit() const;
  /// While it is off, the spline keeps its shape wherever its points go.
  void SetSolveFlag(bool solve) { m_solve = solve; }

  bool IsDefinedBy(ZObRef<WNxPoint3> point) const override { return EndsAt(point) || m_fitPoints.Contains(point); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kSpline3; }
  uint32_t GetObjectType() const override { return kObjectType; }

 private:
  void FollowPoints() override;
  void OnDelete() override;
  std::unique_ptr<OgmCurve3d> Adopt(const OgmCurve3d& curve) const override;

  ZObVector<ZObRef<WNxPoint3>> m_fitPoints;
  ZObField<WNxFitMethod> m_method{WNxFitMethod::kSmooth};
  ZObField<bool> m_solve{true};
  ZOB_FIELDS(m_fitPoints, m_method, m_solve);
};

/// A spline that is computed from something else, such as an edge.
class WNxRefSpline3 : public WNxCurve3 {
  ZOB_CLASS(WNxRefSpline3, WNxCurve3);

 public:
  static constexpr uint32_t kObjectType = 0x0500D200;

  explicit WNxRefSpline3(ZObRef<WNxFragment> fragment = nullptr, const OgmNurbCurve3d& spline = {})
      : WNxCurve3(fragment, spline) {}

  OgmNurbCurve3d AllocOgmNurbCurve3d(WNxSpace space = WNxSpace::kOwner) const { return CurveAs<OgmNurbCurve3d>(space); }

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kRefSpline3; }
  uint32_t GetObjectType() const override { return kObjectType; }

 private:
  std::unique_ptr<OgmCurve3d> Adopt(const OgmCurve3d& curve) const override;
};

class OQxEDGE;

/// A new state of the class that suits the curve, holding it; null for a null edge.
ZObRef<WNxCurve3> WNxCurveFactory(ZObRef<WNxFragment> fragment, const OgmCurve3d& curve);
ZObRef<WNxCurve3> WNxCurveFactory(ZObRef<WNxFragment> fragment, const OQxEDGE& edge);
