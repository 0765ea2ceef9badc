#pragma once

#include "host/Graphics/HWxColor.h"

/// How a surface answers light.
class HWxMaterial {
 public:
  constexpr HWxMaterial() = default;
  constexpr explicit HWxMaterial(const HWxColor& color) : m_ambient(color), m_diffuse(color), m_opacity(color.alpha) {}

  constexpr const HWxColor& GetAmbientColor() const { return m_ambient; }
  constexpr const HWxColor& GetDiffuseColor() const { return m_diffuse; }
  constexpr const HWxColor& GetEmissiveColor() const { return m_emissive; }
  constexpr void SetAmbientColor(const HWxColor& color) { m_ambient = color; }
  constexpr void SetDiffuseColor(const HWxColor& color) { m_diffuse = color; }
  constexpr void SetEmissiveColor(const HWxColor& color) { m_emissive = color; }

  /// An alpha: 1 is opaque and 0 is clear. A negative value leaves it to the texture.
  constexpr float GetTransparency() const { return m_opacity; }
  constexpr void SetTransparency(float alpha) { m_opacity = alpha; }

  /// What lines and unlit faces of this material are drawn in.
  constexpr HWxColor GetColor() const { return m_diffuse.WithAlpha(m_opacity < 0 ? 1 : m_opacity); }

  friend constexpr bool operator==(const HWxMaterial&, const HWxMaterial&) = default;

 private:
  HWxColor m_ambient{0.75f, 0.75f, 0.75f};
  HWxColor m_diffuse{0.75f, 0.75f, 0.75f};
  HWxColor m_emissive;
  float m_opacity = 1;
  ZOB_FIELDS(m_ambient, m_diffuse, m_emissive, m_opacity);
};
