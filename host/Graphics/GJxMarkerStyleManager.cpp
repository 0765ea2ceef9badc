#include "host/Graphics/GJxMarkerStyleManager.h"

void GJxMarkerStyleManager::Style::Reset(int32_t option) {
  m_pictures.clear();
  m_option = option;
}

int32_t GJxMarkerStyleManager::Style::AddMarker(HWxImage picture) {
  m_pictures.push_back(std::move(picture));
  return static_cast<int32_t>(m_pictures.size() - 1);
}

const HWxImage* GJxMarkerStyleManager::Style::GetMarker(int32_t symbol) const {
  return symbol >= 0 && static_cast<size_t>(symbol) < m_pictures.size() ? &m_pictures[symbol] : nullptr;
}

GJxMarkerStyleManager& GJxMarkerStyleManager::Get() {
  static GJxMarkerStyleManager manager;
  return manager;
}

GJxMarkerStyleManager::Style* GJxMarkerStyleManager::GetStyle(uint32_t id) {
  const auto found = m_styles.find(id);
  return found == m_styles.end() ? nullptr : &found->second;
}

const GJxMarkerStyleManager::Style* GJxMarkerStyleManager::GetStyle(uint32_t id) const {
  return const_cast<GJxMarkerStyleManager*>(this)->GetStyle(id);
}

bool GJxMarkerStyleManager::AddStyle(uint32_t id) { return id != 0 && m_styles.try_emplace(id).second; }
