/*
 * Holds a direction as geometry of the graph, read and set in a chosen space and changed in place
 * by a matrix.
 */
#pragma once

#include "host/Kernel/Geometry/WNxGeometry3.h"

/// A direction that features and constraints depend on.
class WNxVector3 : public WNxGeometry3 {
  ZOB_CLASS(WNxVector3, WNxGeometry3);

 public:
  // Without a vector given, it points along the z axis.
  explicit WNxVector3(ZObRef<WNxFragment> fragment, const OgmVector3d& vector = OgmVector3d::kZAxis)
      : WNxGeometry3(fragment), m_vector(vector) {}

  OgmVector3d GetVector(WNxSpace space = WNxSpace::kOwner) const;
  void SetVector(const OgmVector3d& vector, WNxSpace space = WNxSpace::kOwner);

  GeomEnum GetGeometryEnum() const override { return GeomEnum::kVector3; }
  void TransformBy(const OgmMatrix3d& matrix) override { m_vector = matrix * *m_vector; }

 private:
  WNxVector3() = default;

  ZObField<OgmVector3d> m_vector;
  ZOB_FIELDS(m_vector);
};
