#pragma once

#include "host/Kernel/Units/WNxUnitDisplaySettings.h"

/// Writes a number with the settings' delimiter and zeros.
std::u16string WNxFormatNumber(double number, int decimals, const WNxUnitDisplaySettings& settings);
/// Writes all the digits of a number, short of rounding noise.
std::u16string WNxFormatNumberInFull(double number, const WNxUnitDisplaySettings& settings);
