#pragma once

#include <cmath>

#include "host/Text/HWxFontFace.h"
#include "host/Text/HWxTextStyle.h"

/// The control in which a dialog edits formatted text, as far as that text is measured for it.
class CRichEditCtrl {
 public:
  /// In twips, of which a point has twenty.
  struct Extent {
    int32_t width;
    int32_t height;
  };

  virtual ~CRichEditCtrl() = default;

  /// Of one line in the face, weight and slant of `font`, at a size in tenths of a point.
  virtual Extent GetTextExtent(std::u16string_view text, const HWxTextStyle& font, int32_t pointSize) const {
    const double twipsPerEm = 2.0 * pointSize;
    const HWxFontFace& face = font.GetIdealFont();
    return {static_cast<int32_t>(std::lround(face.Width(text) * twipsPerEm)),
            static_cast<int32_t>(std::lround((face.Ascent() + face.Descent()) * twipsPerEm))};
  }
};
