#pragma once

#include "host/Geometry/OgmCurve2d.h"
#include "host/Kernel/Geometry/WNxGeometry.h"

class WNxCurve2;
class WNxPlanarSketch;

/// Geometry of a planar sketch, in the sketch's own coordinates. Its setters mark it as edited.
class WNxGeometry2 : public WNxGeometry {
  ZOB_CLASS(WNxGeometry2, WNxGeometry);

 public:
  // The geometry flags that mean something else in space.
  static constexpr uint32_t kCenterLineFlag = 0x8000;
  /// A point that is drawn as a centre mark.
  static constexpr uint32_t kCenterPointFlag = 0x10000;
  /// An arc handle that the user has switched on.
  static constexpr uint32_t kActiveHandleFlag = 0x20000;
  static constexpr uint32_t kConstruction2Flag = 0x80000;
  /// Shown only while its sketch is edited.
  static constexpr uint32_t kSketchOnlyFlag = 0x4000000;
  /// An arc whose centre is not shown.
  static constexpr uint32_t kHiddenCenterFlag = 0x40000000;

  // Object flags.
  static constexpr uint32_t kPreviewFlags = 0x80000 | 0x100000;
  static constexpr uint32_t kNoCoincidentDotFlag = 0x400000;

  ZObRef<WNxPlanarSketch> GetPlanarSketch() const;
  /// From the sketch's coordinates to the model's; the identity without a sketch.
  OgmMatrix3d GetTransform() const;
  /// Construction geometry takes no part in profiles.
  bool IsConstruction() const { return IsGeomFlagOn(kConstruction2Flag | kControlPolygonFlag); }
  /// Whether the user may delete it by itself.
  virtual bool CanDelete() const { return !IsGeomFlagOn(kLinkedFlag) && !IsClonedDeselInterfaceSketchNode(); }

  /// Maps what the geometry itself holds. A curve's points are shared, so each has to be mapped for itself.
  virtual void TransformBy(const OgmMatrix2d& matrix) = 0;

 protected:
  WNxGeometry2() = default;
  explicit WNxGeometry2(ZObRef<WNxFragment> fragment) : WNxGeometry(fragment) {}

  void MarkMoved();
};

class WNxPoint2 : public WNxGeometry2 {
  ZOB_CLASS(WNxPoint2, WNxGeometry2);

 public:
  static constexpr uint32_t kObjectType = 0x05002900;
  enum class PointType : int32_t { kOrdinary = 0, kAuxiliary = 1, kNeverShown = 2 };

  WNxPoint2(ZObRef<WNxFragment> fragment, const OgmPoint2d& position, PointType type = PointType::kOrdinary)
      : WNxGeometry2(fragment), m_position(position), m_type(type) {}

  const OgmPoint2d& GetPosition() const { return m_position; }
  /// In the model.
  OgmPoint3d GetPosition3d() const { return GetTransform() * To3d(GetPosition()); }
  void SetPosition(const OgmPoint2d& position);
  PointType GetPointType() const { return m_type; }

  /// The curves that the point lies on, those that it is the centre of, and both. They are the other side of
  /// `WNxCurve2::GetAllPointUses`, so the lists cannot disagree.
  ZObRefVect<WNxCurve2> GetCurveUses() const;
  ZObRefVect<WNxCurve2> GetCenterUses() const;
  ZObRefVect<WNxCurve2> GetAllCurveUses() const { return ZObOfKind<WNxCurve2>(Dependents()); }

  /// A fit point or a control point of a spline.
  bool IsSplinePoint() const;
  /// A fit point of a spline that interpolates.
  bool IsSplineFitPoint() const;
  /// A point of a spline that is there only to keep its shape.
  bool IsSplineShapePoint() const { return GetPointType() == PointType::kAuxiliary && IsSplinePoint(); }
  bool IsSplineHandleTip() const;

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kPoint2; }
  uint32_t GetObjectType() const override { return kObjectType; }
  bool CanDelete() const override;
  void TransformBy(const OgmMatrix2d& matrix) override { SetPosition(matrix * GetPosition()); }

 private:
  WNxPoint2() = default;

  ZObField<OgmPoint2d> m_position;
  ZObField<PointType> m_type;
  ZOB_FIELDS(m_position, m_type);
};

/// A curve of a sketch. It has no coordinates of its own where it has points, so it is never out of step with them.
class WNxCurve2 : public WNxGeometry2 {
  ZOB_CLASS(WNxCurve2, WNxGeometry2);

 public:
  /// Null when the curve has lost a point, or has no size.
  virtual std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const = 0;
  /// The same, in the model.
  std::unique_ptr<OgmCurve3d> AllocOgmCurve3d() const;

  /// Null for a circle, an ellipse and a closed spline.
  const ZObRef<WNxPoint2>& GetStartPoint() const { return m_start; }
  const ZObRef<WNxPoint2>& GetEndPoint() const { return m_end; }
  /// Null unless the curve is circular or elliptic.
  const ZObRef<WNxPoint2>& GetCenter() const { return m_center; }
  bool IsBounded() const { return m_start && m_end; }
  bool EndsAt(ZObRef<WNxPoint2> point) const { return point && (point == m_start || point == m_end); }
  /// Whether the curve has no shape without the point.
  virtual bool IsDefinedBy(ZObRef<WNxPoint2> point) const { return EndsAt(point) || (point && point == m_center); }
  /// Puts `point` into every role that `old` has.
  virtual void ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point);

  /// The points that define the curve, and those that were put on it.
  ZObRefVect<WNxPoint2> GetAllPointUses() const { return ZObOfKind<WNxPoint2>(Dependencies()); }
  bool Uses(ZObRef<WNxPoint2> point) const { return std::ranges::count(GetAllPointUses(), point) > 0; }
  void AddUse(ZObRef<WNxPoint2> point) { AddDependency(point).Ignore(); }
  /// A point that defines the curve stays until it is replaced.
  void RemoveUse(ZObRef<WNxPoint2> point);

  bool Needs(const WNxNode& dependency) const override;

 protected:
  WNxCurve2() = default;
  WNxCurve2(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end,
            ZObRef<WNxPoint2> center = nullptr);

 private:
  ZObField<ZObRef<WNxPoint2>> m_start;
  ZObField<ZObRef<WNxPoint2>> m_end;
  ZObField<ZObRef<WNxPoint2>> m_center;
  ZOB_FIELDS(m_start, m_end, m_center);
};

class WNxLine2 : public WNxCurve2 {
  ZOB_CLASS(WNxLine2, WNxCurve2);

 public:
  static constexpr uint32_t kObjectType = 0x05002700;

  WNxLine2(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end)
      : WNxCurve2(fragment, start, end) {}

  /// A unit vector; zero for a line without length.
  OgmVector2d GetDirection() const;

  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kLine2; }
  uint32_t GetObjectType() const override { return kObjectType; }
  void TransformBy(const OgmMatrix2d&) override { MarkMoved(); }

 protected:
  WNxLine2() = default;
};

/// A circle or an arc of one.
class WNxArc2 : public WNxCurve2 {
  ZOB_CLASS(WNxArc2, WNxCurve2);

 public:
  static constexpr uint32_t kArcObjectType = 0x05003200;
  static constexpr uint32_t kCircleObjectType = 0x05003300;

  WNxArc2(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> center, double radius)
      : WNxCurve2(fragment, nullptr, nullptr, center), m_radius(radius) {}
  /// The start point gives the radius.
  WNxArc2(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> center, ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end,
          OgmTurn turn = OgmTurn::kCounterClockwise)
      : WNxCurve2(fragment, start, end, center), m_turn(turn) {}

  bool IsCircle() const { return m_radius > 0; }
  double GetRadius() const;
  /// Of a circle.
  void SetRadius(double radius);
  OgmTurn GetTurn() const { return m_turn; }
  void SetTurn(OgmTurn turn) { m_turn = turn; }
  std::optional<OgmCircArc2d> GetArc() const;

  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kArc2; }
  uint32_t GetObjectType() const override { return IsCircle() ? kCircleObjectType : kArcObjectType; }
  void TransformBy(const OgmMatrix2d& matrix) override;

 protected:
  WNxArc2() = default;

 private:
  ZObField<double> m_radius;
  ZObField<OgmTurn> m_turn;
  ZOB_FIELDS(m_radius, m_turn);
};

/// An ellipse or an arc of one.
class WNxEllipticArc2 : public WNxCurve2 {
  ZOB_CLASS(WNxEllipticArc2, WNxCurve2);

 public:
  static constexpr uint32_t kEllipseObjectType = 0x05003400;
  static constexpr uint32_t kArcObjectType = 0x05004900;

  /// `major` runs from the centre to the end of the major axis. An arc runs counter-clockwise.
  WNxEllipticArc2(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> center, const OgmVector2d& major, double minorRadius,
                  ZObRef<WNxPoint2> start = nullptr, ZObRef<WNxPoint2> end = nullptr)
      : WNxCurve2(fragment, start, end, center), m_major(major), m_minor(major.normal().perpVector() * minorRadius) {}

  OgmVector2d GetMajorAxis() const { return m_major->normal(); }
  double GetMajorRadius() const { return m_major->length(); }
  double GetMinorRadius() const { return m_minor->length(); }
  /// From the centre to the ends of the axes; an arc turns from the first towards the second.
  void SetAxes(const OgmVector2d& major, const OgmVector2d& minor);
  std::optional<OgmEllipArc2d> GetEllipArc() const;

  std::unique_ptr<OgmCurve2d> AllocOgmCurve2d() const override;
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kEllipticArc2; }
  uint32_t GetObjectType() const override { return IsBounded() ? kArcObjectType : kEllipseObjectType; }
  void TransformBy(const OgmMatrix2d& matrix) override;

 private:
  WNxEllipticArc2() = default;

  ZObField<OgmVector2d> m_major;
  ZObField<OgmVector2d> m_minor;
  ZOB_FIELDS(m_major, m_minor);
};
