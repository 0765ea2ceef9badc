#pragma once

#include "host/Geometry/OgmCurve2d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Scene/GJxDisplayListNode.h"

class WNxPoint2;
class WNxSpline2;

/// Shows the handle that a fit point of a spline would get, before the user drags it into being: a line through the
/// point along the spline's tangent, with a marker at either end. It lies in the coordinates of the sketch.
class KVxInactiveSplineHandle : public GJxDisplayListNode {
  ZOB_CLASS(KVxInactiveSplineHandle, GJxDisplayListNode);

 public:
  KVxInactiveSplineHandle(const ZObRef<WNxSpline2>& spline, const ZObRef<WNxPoint2>& point)
      : m_spline(spline), m_point(point) {}

  const ZObRef<WNxSpline2>& GetSpline() const { return m_spline; }
  const ZObRef<WNxPoint2>& GetPoint() const { return m_point; }
  /// From the point less the tangent to the point plus it: the tangent is half the handle.
  OgmLineSeg3d GetHandle(const OgmVector2d& tangent) const;

  virtual void BuildDisplayList(const OgmVector2d& tangent);
  /// Moves the line and its markers; a list that is not as `BuildDisplayList` made it is left alone.
  virtual void UpdateDisplayList(const OgmVector2d& tangent);
  using GJxDisplayListNode::ClearDisplayList;
  virtual void ClearDisplayList(GJxDisplayList& list) { list.RemoveAll(); }

 private:
  KVxInactiveSplineHandle() = default;

  ZObRef<WNxSpline2> m_spline;
  ZObRef<WNxPoint2> m_point;
};
