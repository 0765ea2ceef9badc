#pragma once

#include <cstdint>

/// The application's options for the graphics window.
class GJxDisplayPreferences {
 public:
  /// What may cast a shadow on the ground.
  enum EShadowOption { kGridShadow = 2, kDimensionShadow = 15 };

  static GJxDisplayPreferences& GetDisplayPreferences();

  /// The dashes of construction geometry, as `HWxLineStyle::SetCustomPattern` takes them.
  uint16_t GetConstructionLineScale() const { return m_constructionLineScale; }
  uint16_t GetConstructionLineFont() const { return m_constructionLineFont; }
  void SetConstructionLine(uint16_t scale, uint16_t font) {
    m_constructionLineScale = scale;
    m_constructionLineFont = font;
  }

  bool GetCoincidentDotVis() const { return m_coincidentDotVis; }
  void SetCoincidentDotVis(bool visible) { m_coincidentDotVis = visible; }
  bool GetConstraintVis() const { return m_constraintVis; }
  void SetConstraintVis(bool visible) { m_constraintVis = visible; }

  /// The user's scale for glyphs of constant size on the screen.
  double GetAppOptionScreenSpaceScale() const { return m_glyphScale; }
  void SetAppOptionScreenSpaceScale(double scale) { m_glyphScale = scale; }
  /// The user's scale times the pixel density of the screen.
  double GetScreenSpaceScale() const { return m_glyphScale * m_pixelDensity; }
  void SetPixelDensity(double density) { m_pixelDensity = density; }
  double GetTriadSizeScale() const { return m_triadSizeScale; }
  void SetTriadSizeScale(double scale) { m_triadSizeScale = scale; }

  /// How strongly hidden sketches show through the model, from 0 to 1; negative when they do not.
  double GetSketchShowThrough() const { return m_sketchShowThrough; }
  void SetSketchShowThrough(double strength) { m_sketchShowThrough = strength; }

  bool GetShadowOption(EShadowOption option) const { return m_shadowOptions >> option & 1; }
  void SetShadowOption(EShadowOption option, bool on) {
    m_shadowOptions = (m_shadowOptions & ~(1u << option)) | uint32_t{on} << option;
  }

 private:
  uint16_t m_constructionLineScale = 2;
  uint16_t m_constructionLineFont = 0x5555;
  bool m_coincidentDotVis = false;
  bool m_constraintVis = true;
  double m_glyphScale = 1;
  double m_pixelDensity = 1;
  double m_triadSizeScale = 1;
  double m_sketchShowThrough = -1;
  uint32_t m_shadowOptions = 0;
};
