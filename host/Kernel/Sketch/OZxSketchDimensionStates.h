#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Database/ZObRef.h"

class WNxDimension2;
class WNxDimension3;

inline constexpr HBxGUID HBxGuidForOZxSketchDimensionStates = HBxGUID::FromName("OZxSketchDimensionStates");

/// Lets the drawing library give a dimension of a sketch, planar or in space, the state that it is drawn from, as the
/// dimension joins its sketch.
class OZxSketchDimensionStates : public OZxInterfaceFor<HBxGuidForOZxSketchDimensionStates> {
 public:
  /// Does nothing for a dimension that has its state, or of a kind that is not drawn.
  virtual void AttachState(const ZObRef<WNxDimension2>& dimension) const = 0;
  virtual void AttachState(const ZObRef<WNxDimension3>& dimension) const = 0;
};
