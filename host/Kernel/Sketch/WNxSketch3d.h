#pragma once

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Sketch/WNxSketch.h"

/// A sketch in space, in the coordinates of the model. Work geometry may lie in it too.
class WNxSketch3d : public WNxSketch {
  ZOB_CLASS(WNxSketch3d, WNxSketch);

 public:
  static constexpr uint32_t kObjectType = 0x0500C400;

  explicit WNxSketch3d(ZObRef<WNxFragment> fragment = nullptr) : WNxSketch(fragment) {}

  /// Enters it at the end of the browser, under a numbered label.
  void AddToBrowser();
  ZObRefVect<WNxGeometry3> GetNestedWorkFeatures() const;

  // Drawing, as the user's commands do: each curve comes with the constraints that tie it to its points.
  ZObRef<WNxLine3> AddLine(ZObRef<WNxPoint3> start, ZObRef<WNxPoint3> end);
  /// With a new centre point, and for an arc new end points.
  ZObRef<WNxCircle3> AddCircle(const OgmCircArc3d& arc);
  /// When the last point is the first again, the spline is closed.
  ZObRef<WNxSpline3> AddSpline(const ZObRefVect<WNxPoint3>& points, WNxFitMethod method = WNxFitMethod::kSmooth);
  /// The handle at a fit point; a new one leaves the spline as it is. Null where there can be none.
  ZObRef<WNxHandle3> AddHandle(ZObRef<WNxSpline3> spline, size_t fitIndex);

  uint32_t GetObjectType() const override { return kObjectType; }

 private:
  void TieEnds(ZObRef<WNxCurve3> curve, ZObRef<WNxPoint3> start, ZObRef<WNxPoint3> end);
};

/// A line, centred on a fit point, that sets the direction of a spline there. The spline depends on it.
class WNxHandle3 : public WNxLine3 {
  ZOB_CLASS(WNxHandle3, WNxLine3);

 public:
  WNxHandle3(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline3> spline, ZObRef<WNxPoint3> tangentPoint);

  ZObRef<WNxSpline3> GetOwnerSpline() const { return WNxFragment::GetImmediateKindOfSuccessor<WNxSpline3>(this); }
  const ZObRef<WNxPoint3>& GetTangentPoint() const { return m_tangentPoint; }

  bool IsDefinedBy(ZObRef<WNxPoint3> point) const override { return point == m_tangentPoint || EndsAt(point); }
  GeomEnum GetGeometryEnum() const override { return GeomEnum::kHandle3; }

 private:
  WNxHandle3() = default;

  ZObField<ZObRef<WNxPoint3>> m_tangentPoint;
  ZOB_FIELDS(m_tangentPoint);
};
