#include "host/Graphics/GJxTextureStyleManager.h"

int32_t GJxTextureImageSet::AddTexture(std::u16string name, HWxImage image) {
  m_textures.emplace_back(std::move(name), std::move(image));
  return static_cast<int32_t>(m_textures.size() - 1);
}

const HWxImage* GJxTextureImageSet::GetTexture(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_textures.size() ? &m_textures[index].second : nullptr;
}

std::u16string GJxTextureImageSet::GetTextureName(int32_t index) const {
  return GetTexture(index) ? m_textures[index].first : std::u16string();
}

GJxTextureStyleManager& GJxTextureStyleManager::Get() {
  static GJxTextureStyleManager manager;
  return manager;
}
