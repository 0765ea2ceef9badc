#pragma once

#include "host/Foundation/Styles/ZPxStyle.h"
#include "host/Graphics/HWxMaterial.h"

/// A named appearance of surfaces.
class ZPxRenderingStyle : public ZPxStyle {
  ZOB_CLASS(ZPxRenderingStyle, ZPxStyle);

 public:
  explicit ZPxRenderingStyle(const std::u16string& name = {}, const HWxMaterial& material = {})
      : ZPxStyle(name), m_material(material) {}

  /// A style in no collection yet, with the values of `source` if there is one.
  static ZObRef<ZPxRenderingStyle> CreateStyle(ZObSegment& segment, const std::u16string& name,
                                               const ZObRef<ZPxRenderingStyle>& source = {});

  const HWxMaterial& GetRenderAttributes() const { return m_material; }
  /// Tells the observers of the style.
  void SetRenderAttributes(const HWxMaterial& material);
  /// Whether both look the same, whatever they are called.
  bool IsValueEqualTo(const ZPxRenderingStyle& other) const { return *m_material == *other.m_material; }

 private:
  ZObField<HWxMaterial> m_material;
  ZOB_FIELDS(m_material);
};
