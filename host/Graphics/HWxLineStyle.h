#pragma once

#include <cstdint>

#include "host/Database/ZObField.h"

/// The width and the dashes of lines, in pixels.
class HWxLineStyle {
 public:
  enum EPattern : int32_t { kCustom = 0, kSolid = 1, kLongDashed = 2, kDotted = 3, kDashed = 4, kCenterLine = 5 };

  constexpr HWxLineStyle() = default;
  constexpr HWxLineStyle(EPattern pattern, float width) : m_pattern(pattern), m_width(width) {}

  constexpr EPattern GetPattern() const { return m_pattern; }
  constexpr void SetStdPattern(EPattern pattern) { m_pattern = pattern; }
  /// The dashes of `kCustom`: each of the 16 bits, lowest first, stands for `factor` pixels drawn or left out.
  constexpr void SetCustomPattern(uint16_t factor, uint16_t bits) {
    m_customFactor = factor;
    m_customBits = bits;
  }
  /// Takes over the dashes of `other` and nothing else.
  constexpr void SetPatternOf(const HWxLineStyle& other) {
    m_pattern = other.m_pattern;
    m_dashOffset = other.m_dashOffset;
    SetCustomPattern(other.m_customFactor, other.m_customBits);
  }
  constexpr void SetDashOffset(float pixels) { m_dashOffset = pixels; }

  constexpr float GetWidth() const { return m_width; }
  constexpr void SetWidth(float pixels) { m_width = pixels; }
  /// Stretches the dashes.
  constexpr float GetScale() const { return m_scale; }
  constexpr void SetScale(float scale) { m_scale = scale; }
  constexpr bool GetLineSmoothing() const { return m_smooth; }
  constexpr void SetLineSmoothing(bool smooth) { m_smooth = smooth; }

  /// Whether a dash, and not a gap, lies `pixels` from the start of a line.
  bool IsDrawnAt(double pixels) const;

  friend constexpr bool operator==(const HWxLineStyle&, const HWxLineStyle&) = default;

 private:
  EPattern m_pattern = kSolid;
  float m_width = 1;
  float m_scale = 1;
  float m_dashOffset = 0;
  uint16_t m_customFactor = 1;
  uint16_t m_customBits = 0xFFFF;
  bool m_smooth = false;
  ZOB_FIELDS(m_pattern, m_width, m_scale, m_dashOffset, m_customFactor, m_customBits, m_smooth);
};
