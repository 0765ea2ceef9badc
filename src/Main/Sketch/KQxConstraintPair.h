#pragma once

#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"

/// One entry in the bar of a geometry. The entry that marks a reference has no constraint.
template <class Constraint>
struct KQxConstraintEntry {
  ZObRef<Constraint> constraint;
  Constraint::Type kind;

  static KQxConstraintEntry Of(ZObRef<Constraint> constraint) { return {constraint, constraint->GetConstraintEnum()}; }
  static KQxConstraintEntry Reference() { return {nullptr, Constraint::Type::kReference}; }
  bool operator==(const KQxConstraintEntry&) const = default;
};

using KQxConstraintPair = KQxConstraintEntry<WNxConstraint2>;
using KQxConstraint3Pair = KQxConstraintEntry<WNxConstraint3>;

/// What a list of a geometry's constraints holds beyond those that always have a glyph in its bar.
struct KQxConstraintListing {
  /// Those whose glyph stands where their curves meet.
  bool intersected = false;
  bool coincidences = false;
  bool patterns = false;
  bool referenceEntry = false;

  static constexpr KQxConstraintListing All() { return {true, true, true, true}; }
};

