#pragma once

#include "src/Main/Layout/JTxTranslate2dConstraintUtil.h"

class WNxGeometry3;

/// One side of a translated constraint: a point or a curve of a part's sketch, in an occurrence of that part.
struct JTxLayoutOperand {
  using Form = JTxTranslate2dConstraintUtil::EConstraintKinematicType;

  /// The copy that the occurrence's part has of geometry of the layout. Nothing when it has none.
  static std::optional<JTxLayoutOperand> InComponent(const WNxSketchOccGeom& inLayout,
                                                     const WNxOccurrencePath& occurrence, Form form);
  /// What the operand of a translated constraint was made from.
  static std::optional<JTxLayoutOperand> Behind(const ZObRef<WNxGeometry3>& operand);

  /// New geometry of the assembly, or null. A work feature is made in the part unless that has it already.
  ZObRef<WNxGeometry3> MakeGeometry(Form form) const;

  WNxSketchOccGeom geometry;
  WNxOccurrencePath occurrence;
};
