#pragma once

#include <optional>
#include <string_view>

/// The limits and fits of ISO 286, for the positions d to h, js, k, m, n and p in the grades 1 to 18.
namespace WNxStandardToleranceTables {

/// Signed, from the nominal size, in centimetres.
struct Deviations {
  double lower = 0;
  double upper = 0;
};

inline constexpr double kLargestSize = 315;

/// A class with a capital, such as "H7", is a hole's, and one like "g6" a shaft's. None for a class or a size that the
/// tables lack.
std::optional<Deviations> Find(std::u16string_view fitClass, double nominal);

}  // namespace WNxStandardToleranceTables
