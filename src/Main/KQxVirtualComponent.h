#pragma once

#include "host/Foundation/Styles/ZPxMaterialStyle.h"

/// An item of a bill of materials that has no geometry, such as grease or paint. It counts as a use of its material.
class KQxVirtualComponent : public ZObIDed {
  ZOB_CLASS(KQxVirtualComponent, ZObIDed);

 public:
  explicit KQxVirtualComponent(const ZObRef<ZPxMaterialStyle>& material = {}) : m_material(material) {}

  ZObRef<ZPxMaterialStyle> GetMaterialStyle() const { return m_material.Get(); }
  void SetMaterialStyle(const ZObRef<ZPxMaterialStyle>& material) { m_material = material; }

 private:
  NZxStyleRef<ZPxMaterialStyle> m_material;
  ZOB_FIELDS(m_material);
};
