#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/Graphics/HWxImage.h"

/// The texture styles of the process: sets of images that faces are covered with, as a texture attribute names a style
/// and one of its images. Styles are numbered from 1.
class GJxTextureStyleManager {
 public:
  class Style {
   public:
    /// The index of the new image. `name` tells whence it came.
    int32_t AddTexture(std::u16string name, HWxImage image);
    size_t GetTextureCount() const { return m_textures.size(); }
    /// Null for an index that the style does not have.
    const HWxImage* GetTexture(int32_t index) const;
    /// Empty for an index that the style does not have.
    std::u16string GetTextureName(int32_t index) const;

   private:
    std::vector<std::pair<std::u16string, HWxImage>> m_textures;
  };

  static GJxTextureStyleManager& Get();

  /// Null for an unknown number.
  Style* GetStyle(int32_t id);
  const Style* GetStyle(int32_t id) const;
  /// False for a number below 1, and for one that is taken.
  bool AddStyle(int32_t id);

 private:
  std::map<int32_t, Style> m_styles;
};
