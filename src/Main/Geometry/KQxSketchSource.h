#pragma once

#include "host/Kernel/Sketch/WNxSketchCopies.h"

/// The sketch geometry that a copy of it, or a direction or an axis of it, is taken from; null for any other
/// constraint.
inline WNxSketchOccGeom KQxSketchSourceOf(const ZObRef<WNxDirectedConstraint>& constraint) {
  if (const auto point = ZObRef<WNxSketchPoint>::DynamicCast(constraint)) return point->GetRefPoint2();
  if (const auto middle = ZObRef<WNxSketchMidpoint>::DynamicCast(constraint)) return middle->GetRefCurve2();
  if (const auto line = ZObRef<WNxSketchLineVector>::DynamicCast(constraint)) return line->GetLine2();
  if (const auto circle = ZObRef<WNxSketchCircleAxis>::DynamicCast(constraint)) return circle->GetCircle2();
  if (const auto circle = ZObRef<WNxSketchCircleVector>::DynamicCast(constraint)) return circle->GetCircle2();
  if (const auto ellipse = ZObRef<WNxSketchEllipseAxis>::DynamicCast(constraint)) return ellipse->GetEllipse2();
  if (const auto normal = ZObRef<WNxSketchGeomNormalVector>::DynamicCast(constraint)) return normal->GetGeometry2();
  return {};
}
