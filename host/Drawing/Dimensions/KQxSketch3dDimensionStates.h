#pragma once

// The states that the dimensions of 3-D sketches are drawn from. Each is a feature dimension state whose one-entry list
// holds the dimension's anchor points, in the space of the model, and the frame in which it is drawn.

#include "host/Database/ZObRef.h"

class WNxDimension3;

namespace KQxSketch3dDimensionStates {

/// Gives a distance, angle, radius, bend or spline length in space the state of its kind, placed where its geometry
/// is; a dimension that has its state has it placed anew, so that it follows its geometry. Nothing for other kinds, or
/// for operands that give the dimension nothing to be drawn from (two parallel lines of an angle, say), and a state
/// keeps its last place while they do not.
void Attach(const ZObRef<WNxDimension3>& dimension);

}  // namespace KQxSketch3dDimensionStates
