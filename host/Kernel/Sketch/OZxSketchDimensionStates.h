#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Database/ZObRef.h"

class WNxDimension2;
class WNxDimension3;

inline constexpr HBxGUID HBxGuidForOZxSketchDimensionStates = HBxGUID::FromName("OZxSketchDimensionStates");

/// Lets the drawing library give a dimension of a sketch, planar or in space, the state that it is drawn from, as the
/// dimension joins its sketch, and keep that state in step with the dimension.
class OZxSketchDimensionStates : public OZxInterfaceFor<HBxGuidForOZxSketchDimensionStates> {
 public:
  /// A dimension that has its state has it brought in step; one of a kind that is not drawn gets none.
  virtual void AttachState(const ZObRef<WNxDimension2>& dimension) const = 0;
  /// A dimension that has its state has it placed anew where its operands are now.
  virtual void AttachState(const ZObRef<WNxDimension3>& dimension) const = 0;
};
