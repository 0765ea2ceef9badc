#pragma once

#include <string>
#include <vector>

#include "host/Graphics/GJxStyleTable.h"
#include "host/Graphics/HWxImage.h"

/// A texture style: images that faces are covered with, as a texture attribute names a style and one of its images.
class GJxTextureImageSet {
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

/// The texture styles of the process. Style 0 is none.
class GJxTextureStyleManager : public GJxStyleTable<int32_t, GJxTextureImageSet> {
 public:
  using Style = GJxTextureImageSet;

  static GJxTextureStyleManager& Get();
};
