#pragma once

#include <map>
#include <vector>

#include "host/Graphics/HWxImage.h"

/// The marker styles of the process: sets of pictures that markers are drawn with in place of the default symbols.
/// Style 0 is the default one, and is not kept here.
class GJxMarkerStyleManager {
 public:
  /// Symbol n of a style is its nth picture, drawn with its middle on the point.
  class Style {
   public:
    /// Takes all pictures away. `option` is kept for whoever set it.
    void Reset(int32_t option);
    int32_t GetOption() const { return m_option; }
    /// The symbol of the new picture.
    int32_t AddMarker(HWxImage picture);
    size_t GetMarkerCount() const { return m_pictures.size(); }
    /// Null for a symbol that the style does not have.
    const HWxImage* GetMarker(int32_t symbol) const;

   private:
    std::vector<HWxImage> m_pictures;
    int32_t m_option = 0;
  };

  static GJxMarkerStyleManager& Get();

  /// Null for an unknown number.
  Style* GetStyle(uint32_t id);
  const Style* GetStyle(uint32_t id) const;
  /// False for 0, and for a number that is taken.
  bool AddStyle(uint32_t id);

 private:
  std::map<uint32_t, Style> m_styles;
};
