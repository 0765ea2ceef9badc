#pragma once

#include "host/Graphics/HWxImage.h"

/// Gives a picture in the scene its pixels, and says how their transparency is drawn.
class HWxImageProvider {
 public:
  static constexpr uint32_t kNoMaskColor = 0xFFFFFFFF;

  explicit HWxImageProvider(HWxImage image) : m_image(std::move(image)) {}
  virtual ~HWxImageProvider() = default;

  const HWxImage& GetImage() const { return m_image; }
  /// Whether some pixel is not opaque.
  bool HasAlpha() const;

  /// With the mask, pixels of the mask colour are not drawn.
  bool UsesTransparencyMask() const { return m_useMask; }
  void SetUseTransparencyMask(bool use) { m_useMask = use; }
  /// As 0xRRGGBB; `kNoMaskColor` for none.
  uint32_t GetTransparencyMaskColor() const { return m_maskColor; }
  void SetTransparencyMaskColor(uint32_t color) { m_maskColor = color; }
  /// Whether the pixels' own alpha is drawn.
  bool IsAlphaTransparent() const { return m_alpha; }
  void SetAlphaTransparency(bool alpha) { m_alpha = alpha; }

 private:
  HWxImage m_image;
  bool m_useMask = false;
  uint32_t m_maskColor = kNoMaskColor;
  bool m_alpha = false;
};
