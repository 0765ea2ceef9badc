/*
 * Stores name, image and settings together under an index given out in order of addition, which
 * keeps its meaning because no method removes an entry.
 */
#include "host/Graphics/GJxTextureStyleManager.h"

int32_t GJxTextureImageSet::AddTexture(std::u16string name, HWxImage image) {
  m_textures.push_back({std::move(name), std::move(image), {}});
  return static_cast<int32_t>(m_textures.size() - 1);
}

// The pointer leads into the vector, so adding another texture can invalidate it.
const HWxImage* GJxTextureImageSet::GetTexture(int32_t index) const {
  return Has(index) ? &m_textures[index].image : nullptr;
}

std::u16string GJxTextureImageSet::GetTextureName(int32_t index) const {
  return Has(index) ? m_textures[index].name : std::u16string();
}

// Returns a copy; changes take effect only through `SetTextureSettings`.
GJxTextureSettings GJxTextureImageSet::GetTextureSettings(int32_t index) const {
  return Has(index) ? m_textures[index].settings : GJxTextureSettings();
}

void GJxTextureImageSet::SetTextureSettings(int32_t index, const GJxTextureSettings& settings) {
  if (Has(index)) m_textures[index].settings = settings;
}

GJxTextureStyleManager& GJxTextureStyleManager::Get() {
  static GJxTextureStyleManager manager;
  return manager;
}
