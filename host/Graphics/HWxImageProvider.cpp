/*
 * Scans a picture row by row, stopping at the first pixel not opaque.
 */
#include "host/Graphics/HWxImageProvider.h"

bool HWxImageProvider::HasAlpha() const {
  for (int y = 0; y < m_image.Height(); ++y) {
    for (int x = 0; x < m_image.Width(); ++x) {
      if (m_image.At(x, y).alpha < 1) return true;
    }
  }
  return false;
}
