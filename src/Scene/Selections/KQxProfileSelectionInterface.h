#pragma once

#include "host/Database/ZObRef.h"
#include "host/Modeler/OQxENTITY.h"

class WNxPlanarSketch;

/// What a selection of a closed region of a sketch offers besides being a selection.
class KQxProfileSelectionInterface {
 public:
  virtual ZObRef<WNxPlanarSketch> GetProfileSketch() const = 0;
  /// A sheet in the space of the sketch's model, in the active partition; null when the region is not closed.
  virtual OQxBODY MakeProfileRegion() const = 0;

 protected:
  ~KQxProfileSelectionInterface() = default;
};
