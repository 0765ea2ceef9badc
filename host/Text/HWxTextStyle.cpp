/*
 * Compares font descriptions and turns the relative measures of a font face into centimetres. A
 * style's height is that of its capitals, so EmSize() first derives the em from it, and the other
 * measures are scaled by that em.
 */
#include "host/Text/HWxTextStyle.h"

#include <cmath>

#include "host/Text/HWxFontFace.h"
#include "host/Utility/HBxString.h"

bool HWxTextStyleTemplate::IsSameSize(float a, float b) {
  constexpr float kRelativeTolerance = 1e-4f;
  // The tolerance is relative to `a`, so a zero matches only another zero.
  return std::abs(a - b) <= kRelativeTolerance * std::abs(a);
}

bool HWxTextStyleTemplate::IsSameFont(const HWxTextStyleTemplate& other) const {
  return m_weight == other.m_weight && m_fontStyle == other.m_fontStyle && IsSameSize(m_height, other.m_height) &&
         IsSameSize(m_aspectRatio, other.m_aspectRatio) && HBxString::EqualsNoCase(m_faceName, other.m_faceName);
}

const HWxFontFace& HWxTextStyle::GetIdealFont() const {
  // Weights above 700 are measured with the bold face too.
  return HWxFontFace::Find(GetFontFaceName(), GetFontWeight() >= kBoldWeight, IsItalic());
}

// With a height of 0.35 and capitals 0.7 em high, the em is 0.5 cm.
double HWxTextStyle::EmSize() const { return GetHeight() / GetIdealFont().CapHeight(); }

double HWxTextStyle::GetTextWidth(std::u16string_view text) const {
  return GetIdealFont().Width(text) * EmSize() * GetAspectRatio();
}

double HWxTextStyle::GetDescent() const { return GetIdealFont().Descent() * EmSize(); }

double HWxTextStyle::GetLinePitch() const { return GetIdealFont().LinePitch() * EmSize(); }
