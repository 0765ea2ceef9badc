#pragma once

#include <span>
#include <string_view>

#include "host/Kernel/Units/WNxUnit.h"

/// What the kernel knows about each unit and metric prefix. `resource` names the symbol, and its successor the name.
namespace WNxUnitTable {

struct Unit {
  uint16_t index;
  uint32_t resource;
  std::u16string_view symbol;
  std::u16string_view name;
  WNxUnitDimension dimension;
  /// A core value is (value + offset) * scale.
  double scale;
  bool takesPrefix = false;
  double offset = 0;
};

struct Prefix {
  int exponent;
  double magnitude;
  uint32_t resource;
  std::u16string_view symbol;
  std::u16string_view name;
};

/// The units that can be named in a text, which the generic ones cannot.
std::span<const Unit> Units();
std::span<const Prefix> Prefixes();

/// Both throw `std::invalid_argument` for what the table lacks.
const Unit& UnitOf(WNxUnitIndex index);
const Prefix& PrefixOf(int exponent);

}  // namespace WNxUnitTable
