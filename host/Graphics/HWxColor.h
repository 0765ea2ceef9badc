#pragma once

#include "host/Database/ZObField.h"

/// A colour with components from 0 to 1. An alpha of 1 is opaque.
struct HWxColor {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
  ZOB_FIELDS(red, green, blue, alpha);

  /// Marks the absence of a colour.
  static const HWxColor notAColor;
  /// Stands for the colour of whatever holds the thing coloured.
  static const HWxColor specialColor2;

  constexpr HWxColor WithAlpha(float newAlpha) const { return {red, green, blue, newAlpha}; }

  friend constexpr bool operator==(const HWxColor&, const HWxColor&) = default;
};

inline constexpr HWxColor HWxColor::notAColor{-1, -1, -1, -1};
inline constexpr HWxColor HWxColor::specialColor2{0, 0, 0, -2};

namespace HWxUtil {

/// `color` with each component moved towards that of `background`: it keeps the share `weight` of its distance.
constexpr HWxColor Blend(const HWxColor& color, const HWxColor& background, float weight) {
  const auto mix = [weight](float own, float other) { return other + (own - other) * weight; };
  return {mix(color.red, background.red), mix(color.green, background.green), mix(color.blue, background.blue),
          color.alpha};
}

/// A shade of `color` that can be told from it on `background`. Of the difference to the background it keeps the share
/// `onDark` or `onLight`, by the background's brightness.
constexpr HWxColor MakeRelatedColor(const HWxColor& color, const HWxColor& background, float alpha, float onDark,
                                    float onLight) {
  const bool isDark = background.red + background.green + background.blue < 1.5f;
  return Blend(color, background, isDark ? onDark : onLight).WithAlpha(alpha);
}

}  // namespace HWxUtil
