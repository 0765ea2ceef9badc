#pragma once

#include <cstdint>

/// How client programs and stored properties name units. Every value from `kFirst` to `kLast` has a meaning; those that
/// no code asks for by name are only in the table of `KQxUnitUtil`.
enum class UnitsTypeEnum : int32_t {
  kUnitless = 11265,
  kDocumentLength,
  kInternalLength,
  kCentimeter,
  kMillimeter,
  kMeter,
  kMicron,
  kInch,
  kFoot,
  kDocumentAngle = 11276,
  kInternalAngle,
  kRadian,
  kDegree,
  kDocumentMass = 11281,
  kInternalMass,
  kKilogram,
  kGram,
  kSlug,
  kLbMass,
  kDocumentTime = 11288,
  kInternalTime,
  kSecond,
  kDocumentTemperature = 11293,
  kInternalTemperature,
  kKelvin,
  kComposite = 11322,
  kText = 11346,
  kBoolean,

  kFirst = kUnitless,
  kLast = 11353,
};
