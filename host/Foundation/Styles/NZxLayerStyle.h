#pragma once

#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Graphics/HWxColor.h"

/// A layer of a drafting standard: the look of whatever lies on it and has none of its own.
class NZxLayerStyle : public ZPxStyle {
  ZOB_CLASS(NZxLayerStyle, ZPxStyle);

 public:
  explicit NZxLayerStyle(const std::u16string& name = {}, const HWxColor& color = {})
      : ZPxStyle(name), m_color(color) {}

  static std::string_view GetInternalStylesCollectionNameStatic() { return NZxStylesManager::c_LayersCollection; }

  const HWxColor& Color() const { return m_color; }
  void SetColor(const HWxColor& color) { m_color = color; }
  /// What lies on a hidden layer is not drawn.
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

  /// Files from before layers could be hidden hold only the colour: their layers are shown.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

 private:
  ZObField<HWxColor> m_color;
  ZObField<bool> m_visible{true};
  ZOB_FIELDS(m_color, m_visible);
};
