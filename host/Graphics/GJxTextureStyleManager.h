#pragma once

#include <string>
#include <vector>

#include "host/Graphics/GJxStyleTable.h"
#include "host/Graphics/HWxImage.h"

/// How an image of a texture style is sampled and laid on. The numbers are the graphics library's own.
struct GJxTextureSettings {
  int32_t sampling = 0;
  bool heightIsPowerOfTwo = true;
  int32_t wrap = 0;
  double bias = 0;
  std::pair<int32_t, int32_t> environment{0, 0};
};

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
  /// The defaults for an index that the style does not have, for which setting does nothing.
  GJxTextureSettings GetTextureSettings(int32_t index) const;
  void SetTextureSettings(int32_t index, const GJxTextureSettings& settings);

 private:
  struct Texture {
    std::u16string name;
    HWxImage image;
    GJxTextureSettings settings;
  };
  bool Has(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < m_textures.size(); }

  std::vector<Texture> m_textures;
};

/// The texture styles of the process. Style 0 is none.
class GJxTextureStyleManager : public GJxStyleTable<int32_t, GJxTextureImageSet> {
 public:
  using Style = GJxTextureImageSet;

  static GJxTextureStyleManager& Get();
};
