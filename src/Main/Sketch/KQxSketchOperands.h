#pragma once

// What the constraint utilities of planar and 3-D sketches share.

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "src/Main/Sketch/KQxConstraintPair.h"

/// The two operands of a constraint, in whichever order it has them. Either is null when its operand is something else.
struct KQxPointAndCurve {
  explicit KQxPointAndCurve(const WNxConstraint2& constraint) {
    const size_t pointIndex = WNxIPoint2(constraint.GetOperand(0)) ? 0 : 1;
    point = WNxIPoint2(constraint.GetOperand(pointIndex));
    curve = WNxICurve2(constraint.GetOperand(1 - pointIndex));
  }

  WNxIPoint2 point;
  WNxICurve2 curve;
};

template <class Constraint>
void KQxRemoveHiddenGlyphs(std::vector<KQxConstraintEntry<Constraint>>& pairs, const WNxGeometry& geometry) {
  const bool hidesReference = geometry.IsReference() && !geometry.FindAttribute<KQxShowConstraintBoxAttr>();
  std::erase_if(pairs, [&](const auto& pair) {
    return pair.constraint ? !pair.constraint->IsFlagOn(Constraint::kGlyphShownFlag)
                           : hidesReference && pair.kind == Constraint::Type::kReference;
  });
}

/// For each end of a curve, the reference curves that use it and then, if there are any, the end itself.
WNxGeometries KQxReferencesAtEnds(const auto& curve) {
  WNxGeometries found;
  for (const auto& end : {curve.GetStartPoint(), curve.GetEndPoint()}) {
    if (!end) continue;
    const size_t before = found.size();
    for (const auto& use : end->GetAllCurveUses()) {
      if (use->IsReference()) found.push_back(use);
    }
    if (found.size() > before) found.push_back(end);
  }
  return found;
}

/// Whether a corner or a side of a control polygon shows a glyph, or is constrained to something that does.
template <class Constraint, class State>
bool KQxGlyphsHangOn(const WNxSketch& sketch, const Constraint& polygon, auto&& counts, auto&& showsGlyph) {
  const auto members = polygon.GetGeometries();
  for (size_t i = 1; i < members.size(); ++i) {
    if (!members[i]->IsGeomFlagOn(WNxGeometry::kControlPolygonFlag)) continue;
    if (showsGlyph(members[i])) return true;
    for (const auto& constraint : sketch.GetRelatedConstraints<Constraint>(members[i])) {
      if (constraint.Get() == &polygon || !counts(*constraint)) continue;
      if (KQxShowStateAttr::IsOn<State>(*constraint) || std::ranges::any_of(constraint->GetGeometries(), showsGlyph))
        return true;
    }
  }
  return false;
}
