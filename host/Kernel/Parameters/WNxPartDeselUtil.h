#pragma once

#include "host/Kernel/Parameters/WNxReal.h"

/// The tolerance of a real as one text, for a cell of a table or an element of a file:
/// "compute type;precision;display type;upper;lower;hole class;shaft class".
namespace WNxPartDeselUtil {

struct ToleranceData {
  WNxReal::EComputeType computeType;
  int16_t precision;
  /// Not checked: any number is passed on.
  WNxReal::EToleranceDisplayType displayType;
  std::u16string upper, lower, hole, shaft;
};

/// Empty for a real that has no tolerance, precision or compute type of its own.
std::u16string GetToleranceValue(const WNxReal& real);
bool IsCurrentToleranceValue(const WNxReal& real, std::u16string_view text);
std::optional<ToleranceData> ExtractDataFromToleranceValue(std::u16string_view text);

}  // namespace WNxPartDeselUtil
