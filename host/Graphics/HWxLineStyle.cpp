/*
 * Answers for one place on a line whether its dashes cover it, by picking one bit of a 16-bit
 * pattern that repeats without end.
 */
#include "host/Graphics/HWxLineStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

bool HWxLineStyle::IsDrawnAt(double pixels) const {
  constexpr std::array<uint16_t, 6> kStandardBits{0, 0xFFFF, 0x0FFF, 0x3333, 0x3F3F, 0x18FF};
  constexpr int kBitCount = 16;
  const bool isStandard = m_pattern > kCustom && m_pattern <= kCenterLine;
  const uint16_t bits = isStandard ? kStandardBits[m_pattern] : m_customBits;
  const double bitLength = std::max(1.0, double{m_scale} * (isStandard ? 1 : m_customFactor));
  // With `kDashed` and no scale, places 0 to 5 are drawn, 6 and 7 left out.
  return bits >> static_cast<int>(std::fmod(std::abs(pixels + m_dashOffset) / bitLength, kBitCount)) & 1;
}
