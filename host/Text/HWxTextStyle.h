#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/Database/ZObField.h"

class HWxFontFace;

/// The description of a font.
class HWxTextStyleTemplate {
 public:
  static constexpr int32_t kNormalWeight = 400;
  static constexpr int32_t kBoldWeight = 700;
  /// The bits of the font style.
  enum Style : int32_t { kItalic = 1, kUnderline = 2, kStrikeThrough = 4 };

  HWxTextStyleTemplate() = default;
  HWxTextStyleTemplate(std::u16string_view faceName, float height, int32_t weight = kNormalWeight,
                       int32_t fontStyle = 0, float aspectRatio = 1)
      : m_faceName(faceName), m_height(height), m_weight(weight), m_fontStyle(fontStyle), m_aspectRatio(aspectRatio) {}

  const std::u16string& GetFontFaceName() const { return m_faceName; }
  void SetFontFaceName(std::u16string_view name) { m_faceName = name; }
  /// The height of a capital letter, in centimetres.
  float GetHeight() const { return m_height; }
  void SetHeight(float height) { m_height = height; }
  int32_t GetFontWeight() const { return m_weight; }
  void SetFontWeight(int32_t weight) { m_weight = weight; }
  int32_t GetFontStyle() const { return m_fontStyle; }
  void SetFontStyle(int32_t style) { m_fontStyle = style; }
  /// How far the letters are stretched sideways; 1 is their natural width.
  float GetAspectRatio() const { return m_aspectRatio; }
  void SetAspectRatio(float ratio) { m_aspectRatio = ratio; }

  bool IsBold() const { return m_weight == kBoldWeight; }
  bool IsItalic() const { return m_fontStyle & kItalic; }
  bool IsUnderline() const { return m_fontStyle & kUnderline; }
  bool IsStrikeThrough() const { return m_fontStyle & kStrikeThrough; }

  /// Equality, but for the rounding that height and aspect ratio suffer when they are written as text.
  bool IsSameFont(const HWxTextStyleTemplate& other) const;
  static bool IsSameSize(float a, float b);

  friend bool operator==(const HWxTextStyleTemplate&, const HWxTextStyleTemplate&) = default;

 private:
  std::u16string m_faceName = u"Tahoma";
  float m_height = 0.35f;
  int32_t m_weight = kNormalWeight;
  int32_t m_fontStyle = 0;
  float m_aspectRatio = 1;

 public:
  ZOB_FIELDS(m_faceName, m_height, m_weight, m_fontStyle, m_aspectRatio);
};

/// A font that can measure text. Lengths are centimetres.
class HWxTextStyle : public HWxTextStyleTemplate {
 public:
  HWxTextStyle() = default;
  HWxTextStyle(const HWxTextStyleTemplate& description) : HWxTextStyleTemplate(description) {}

  /// How far the pen moves over one line of plain text.
  double GetTextWidth(std::u16string_view text) const;
  /// How far letters such as "g" reach below the baseline; positive.
  double GetDescent() const;
  /// From one baseline to the next, at single spacing.
  double GetLinePitch() const;

  const HWxFontFace& GetIdealFont() const;

 private:
  double EmSize() const;
};
