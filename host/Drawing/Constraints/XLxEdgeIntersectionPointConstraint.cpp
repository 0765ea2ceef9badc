/*
 * Places a point where the lines through two straight edges meet. `Compute` asks each
 * `XLxEdgeEntity` for its segment, intersects the two and writes the result into the output point,
 * from which `GetPoint` reads it. Drawing is left to the glyph generator found for the
 * constraint's type.
 */
#include "host/Drawing/Constraints/XLxEdgeIntersectionPointConstraint.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxPoint3.h"

ZOB_DEFINE(XLxEdgeEntity);
ZOB_DEFINE(XLxEdgeIntersectionPointConstraint);

XLxEdgeEntity::XLxEdgeEntity(ZObRef<WNxCurve3> curve, const OgmMatrix3d& placement)
    : m_curve(curve), m_placement(placement) {}

bool XLxEdgeEntity::IsValid() const { return bool(m_curve.Get()); }

bool XLxEdgeEntity::IsResolved() const { return IsValid() && m_curve.Get()->IsHealthy(); }

// Fails without a curve, without geometry or when the geometry is no line segment, and then leaves
// `segment` as it was.
bool XLxEdgeEntity::GetLineSeg(OgmLineSeg3d& segment) const {
  if (!IsValid()) return false;
  const auto curve = m_curve.Get()->GetCurve();
  const auto* const line = curve ? curve->as<OgmLineSeg3d>() : nullptr;
  if (!line) return false;
  segment = *line;
  return true;
}

// The base class gets the curves behind the entities as inputs, with null in place of a missing
// entity.
XLxEdgeIntersectionPointConstraint::XLxEdgeIntersectionPointConstraint(ZObRef<WNxFragment> fragment,
                                                                       ZObRef<XLxEdgeEntity> first,
                                                                       ZObRef<XLxEdgeEntity> second,
                                                                       ZObRef<WNxPoint3> point)
    : WNxDirectedConstraint(fragment, {first ? first->GetCurve() : nullptr, second ? second->GetCurve() : nullptr},
                            {point}),
      m_first(first),
      m_second(second) {}

OgmPoint3d XLxEdgeIntersectionPointConstraint::GetPoint() const {
  const auto point = Output<WNxPoint3>();
  // Without an output point the answer is a default point, which a caller cannot tell from a
  // computed one.
  return point ? point->GetPoint() : OgmPoint3d();
}

HBxResult XLxEdgeIntersectionPointConstraint::Compute(WNxComputeContext&) {
  OgmLineSeg3d first, second;
  const auto point = Output<WNxPoint3>();
  if (!point || !m_first.Get() || !m_second.Get() || !m_first.Get()->GetLineSeg(first) ||
      !m_second.Get()->GetLineSeg(second))
    return HBxError(kNoSuchPoint);
  // The segments are extended to whole lines: one from (0,0,0) to (1,0,0) and one from (3,1,0) to
  // (3,2,0) do not touch, yet meet at (3,0,0).
  const auto meet = OgmLine3d(first.startPoint(), first.endPoint())
                        .intersectWith(OgmLine3d(second.startPoint(), second.endPoint()));
  // On failure the point keeps its last position.
  if (!meet) return HBxError(kNoSuchPoint);
  point->SetPoint(*meet);
  return {};
}

void XLxEdgeIntersectionPointConstraint::GenGraphics(const XLxDimStateGenGraphics::DisplayList& displayList,
                                                     int32_t id, double overrun, double gap,
                                                     const OgmMatrix3d& transform) {
  const XLxDimStateGenGraphics* const generators = XLxDimStateGenGraphics::For(GetMeta());
  if (generators && generators->GetConstraintGlyph())
    generators->GetConstraintGlyph()(this, displayList, id, overrun, gap, transform);
}
