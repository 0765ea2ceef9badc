#pragma once

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Drawing/Dimensions/XLxDimStateGenGraphics.h"
#include "host/Kernel/Graph/WNxConstraint.h"

class WNxCurve3;
class WNxPoint3;

/// An edge of the model as a drawing shows it: the edge's curve, and where the drawing puts the model.
class XLxEdgeEntity : public WNxObject {
  ZOB_CLASS(XLxEdgeEntity, WNxObject);

 public:
  XLxEdgeEntity(ZObRef<WNxCurve3> curve, const OgmMatrix3d& placement);

  const ZObRef<WNxCurve3>& GetCurve() const { return m_curve; }
  /// Whether the edge still has its curve.
  bool IsValid() const;
  /// Whether the curve was last computed without fault.
  bool IsResolved() const;
  /// The edge as a straight segment, in the model; false for a curved edge.
  bool GetLineSeg(OgmLineSeg3d& segment) const;
  /// From the model into the drawing.
  OgmPoint3d MapPoint(const OgmPoint3d& point) const { return m_placement.Get() * point; }

 private:
  XLxEdgeEntity() = default;

  ZObField<ZObRef<WNxCurve3>> m_curve;
  ZObField<OgmMatrix3d> m_placement;
  ZOB_FIELDS(m_curve, m_placement);
};

/// Ties a point of the model to where two straight edges would meet if they were extended.
class XLxEdgeIntersectionPointConstraint : public WNxDirectedConstraint {
  ZOB_CLASS(XLxEdgeIntersectionPointConstraint, WNxDirectedConstraint);

 public:
  XLxEdgeIntersectionPointConstraint(ZObRef<WNxFragment> fragment, ZObRef<XLxEdgeEntity> first,
                                     ZObRef<XLxEdgeEntity> second, ZObRef<WNxPoint3> point);

  const ZObRef<XLxEdgeEntity>& GetFirstEntity() const { return m_first; }
  const ZObRef<XLxEdgeEntity>& GetSecondEntity() const { return m_second; }
  /// Where the point is, in the model; the origin without one.
  OgmPoint3d GetPoint() const;

  /// Draws the glyph: from each edge a line towards the point and past it by `overrun`, starting `gap` off the edge's
  /// end, with the item id `id` and placed by `transform`. Nothing without a generator.
  void GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList, int32_t id, double overrun, double gap,
                   const OgmMatrix3d& transform = {});

  /// Fails, leaving the point, when an edge is not straight or the lines that carry them do not meet.
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  XLxEdgeIntersectionPointConstraint() = default;

  ZObField<ZObRef<XLxEdgeEntity>> m_first;
  ZObField<ZObRef<XLxEdgeEntity>> m_second;
  ZOB_FIELDS(m_first, m_second);
};
