#include "host/Graphics/GJxTextureStyleManager.h"

int32_t GJxTextureStyleManager::Style::AddTexture(std::u16string name, HWxImage image) {
  m_textures.emplace_back(std::move(name), std::move(image));
  return static_cast<int32_t>(m_textures.size() - 1);
}

const HWxImage* GJxTextureStyleManager::Style::GetTexture(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_textures.size() ? &m_textures[index].second : nullptr;
}

std::u16string GJxTextureStyleManager::Style::GetTextureName(int32_t index) const {
  return GetTexture(index) ? m_textures[index].first : std::u16string();
}

GJxTextureStyleManager& GJxTextureStyleManager::Get() {
  static GJxTextureStyleManager manager;
  return manager;
}

GJxTextureStyleManager::Style* GJxTextureStyleManager::GetStyle(int32_t id) {
  const auto found = m_styles.find(id);
  return found == m_styles.end() ? nullptr : &found->second;
}

const GJxTextureStyleManager::Style* GJxTextureStyleManager::GetStyle(int32_t id) const {
  return const_cast<GJxTextureStyleManager*>(this)->GetStyle(id);
}

bool GJxTextureStyleManager::AddStyle(int32_t id) { return id > 0 && m_styles.try_emplace(id).second; }
