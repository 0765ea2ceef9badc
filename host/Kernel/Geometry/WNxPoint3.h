#pragma once

#include "host/Kernel/Geometry/WNxGeometry3.h"

class WNxCurve3;

class WNxPoint3 : public WNxGeometry3 {
  ZOB_CLASS(WNxPoint3, WNxGeometry3);

 public:
  static constexpr uint32_t kWorkPointObjectType = 0x05001D00;
  static constexpr uint32_t kSketchPointObjectType = 0x0500CA00;

  explicit WNxPoint3(ZObRef<WNxFragment> fragment, const OgmPoint3d& point = {})
      : WNxGeometry3(fragment), m_point(point) {}

  OgmPoint3d GetPoint(WNxSpace space = WNxSpace::kOwner) const;
  void SetPoint(const OgmPoint3d& point, WNxSpace space = WNxSpace::kOwner);
  void MarkAsWorkPoint();

  /// In a 3-D sketch: the curves that the point lies on, and those together with the ones that it is the centre of.
  ZObRefVect<WNxCurve3> GetCurveUses() const;
  ZObRefVect<WNxCurve3> GetAllCurveUses() const;
  bool IsSplineHandleTip() const;
  bool IsSplineHandleTangentPoint() const;

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kPoint3; }
  uint32_t GetObjectType() const override { return IsSketched() ? kSketchPointObjectType : kWorkPointObjectType; }
  void TransformBy(const OgmMatrix3d& matrix) override { m_point = matrix * *m_point; }

 protected:
  WNxPoint3() = default;

 private:
  ZObField<OgmPoint3d> m_point;
  ZOB_FIELDS(m_point);
};
