#pragma once

#include "host/Database/ZObRef.h"
#include "host/Kernel/Units/WNxUnit.h"

class WNxReal;

/// The kinds of unit that the base quantity of a bill of materials can have: volume, length and mass, in this order.
class KQxBOMValidUnits {
 public:
  bool ValidateParameter(const ZObRef<WNxReal>& parameter) const { return IndexOf(parameter) < m_units.size(); }
  /// The position of the parameter's kind; the number of kinds when it has none of them.
  size_t IndexOf(const ZObRef<WNxReal>& parameter) const;

 private:
  std::array<WNxUnitComplex, 3> m_units{WNxUnitComplex(WNxUnitSimpleLength(), 3), WNxUnitSimpleLength(),
                                        WNxUnitSimpleMass()};
};
