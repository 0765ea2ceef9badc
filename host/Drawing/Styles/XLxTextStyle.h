#pragma once

#include "host/Foundation/Styles/ZPxStyle.h"
#include "host/Kernel/Text/WNxString.h"

class NZxLayerStyle;

namespace XLxTextStyleUtil {

enum class LineSpacing : int32_t { kSingle, kOneAndAHalf, kDouble, kMultiple, kExactly, kAtLeast };

}  // namespace XLxTextStyleUtil

/// How the texts of a drafting standard look, where they do not say otherwise.
class XLxTextStyle : public ZPxStyle {
  ZOB_CLASS(XLxTextStyle, ZPxStyle);

 public:
  struct Values {
    /// Numbers in the font table of the style's document: for text, and for the symbols of geometric tolerancing.
    int32_t fontId = -1;
    int32_t gdtFontId = -1;
    WNxString::EHorizontalJust horizontalJustification = WNxString::kLeft;
    WNxString::EVerticalJust verticalJustification = WNxString::kTop;
    WNxColor color;
    bool colorByLayer = true;
    double rotation = 0;
    XLxTextStyleUtil::LineSpacing lineSpacingType = XLxTextStyleUtil::LineSpacing::kSingle;
    float lineSpacingValue = 1;

    ZOB_FIELDS(fontId, gdtFontId, horizontalJustification, verticalJustification, color, colorByLayer, rotation,
               lineSpacingType, lineSpacingValue);
  };

  XLxTextStyle(const std::u16string& name, const Values& values) : ZPxStyle(name), m_values(values) {}

  const Values& GetValues() const { return m_values; }
  void SetValues(const Values& values) { m_values = values; }

 private:
  XLxTextStyle() = default;

  ZObField<Values> m_values;
  ZOB_FIELDS(m_values);
};

/// The text style and the layer that a string follows.
class XLxTextStyleWrapper {
 public:
  explicit XLxTextStyleWrapper(const ZObRef<WNxString>& string) : m_string(string) {}

  /// Null when it follows none.
  ZObRef<XLxTextStyle> Style() const;
  ZObRef<NZxLayerStyle> GetLayer() const;

 private:
  ZObRef<WNxString> m_string;
};
