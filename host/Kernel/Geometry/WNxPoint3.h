#pragma once

#include "host/Kernel/Geometry/WNxGeometry3.h"

class WNxPoint3 : public WNxGeometry3 {
  ZOB_CLASS(WNxPoint3, WNxGeometry3);

 public:
  static constexpr uint32_t kWorkPointObjectType = 0x05001D00;

  explicit WNxPoint3(ZObRef<WNxFragment> fragment, const OgmPoint3d& point = {})
      : WNxGeometry3(fragment), m_point(point) {}

  OgmPoint3d GetPoint(WNxSpace space = WNxSpace::kOwner) const;
  void SetPoint(const OgmPoint3d& point, WNxSpace space = WNxSpace::kOwner);
  void MarkAsWorkPoint();

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kPoint3; }
  uint32_t GetObjectType() const override { return kWorkPointObjectType; }
  void TransformBy(const OgmMatrix3d& matrix) override { m_point = matrix * *m_point; }

 protected:
  WNxPoint3() = default;

 private:
  ZObField<OgmPoint3d> m_point;
  ZOB_FIELDS(m_point);
};
