/*
 * Keeps pictures in the order they were added, so a symbol is an index that holds until `Reset`.
 */
#include "host/Graphics/GJxMarkerStyleManager.h"

void GJxMarkerPictureSet::Reset(int32_t option) {
  m_pictures.clear();
  m_option = option;
}

int32_t GJxMarkerPictureSet::AddMarker(HWxImage picture) {
  m_pictures.push_back(std::move(picture));
  return static_cast<int32_t>(m_pictures.size() - 1);
}

// The pointer leads into the vector; a later `AddMarker` or `Reset` can invalidate it.
const HWxImage* GJxMarkerPictureSet::GetMarker(int32_t symbol) const {
  return symbol >= 0 && static_cast<size_t>(symbol) < m_pictures.size() ? &m_pictures[symbol] : nullptr;
}

GJxMarkerStyleManager& GJxMarkerStyleManager::Get() {
  static GJxMarkerStyleManager manager;
  return manager;
}
