#pragma once

#include <vector>

#include "host/Geometry/OgmLine3d.h"

class GJxSelectionContextBase;

/// What a selection in a light-weight scene keeps of its pick, in the coordinates of the item that was picked.
class VYxCacheSelectionContext {
 public:
  VYxCacheSelectionContext(const GJxSelectionContextBase& pick, const OgmMatrix3d& itemToWorld);

  bool IsPerspective() const { return m_perspective; }
  /// The pick ray, long enough to cross all that the view shows.
  const OgmLineSeg3d& GetBoundedRay() const { return m_boundedRay; }
  const OgmPoint3d& GetEyePoint() const { return m_eyePoint; }

  /// At the first intersection point, or else at the pick point.
  double GetSelectionTol() const;
  /// In perspective it grows with the distance from the eye.
  double GetSelectionTol(const OgmPoint3d& point) const;
  void SetSelectionTol(double tolerance) { m_tolerance = tolerance; }

  /// Where inferences have met the item, in the order of their finding.
  const std::vector<OgmPoint3d>& GetIntersectPoints() const { return m_intersectPoints; }
  void AddIntersectPoint(const OgmPoint3d& point) { m_intersectPoints.push_back(point); }
  void ClearIntersectPoints() { m_intersectPoints.clear(); }

 private:
  bool m_perspective = false;
  double m_tolerance;
  OgmLineSeg3d m_boundedRay;
  OgmPoint3d m_eyePoint;
  std::vector<OgmPoint3d> m_intersectPoints;
};
