#pragma once

#include "host/Foundation/Styles/ZPxStyle.h"

/// A named physical material.
class ZPxMaterialStyle : public ZPxStyle {
  ZOB_CLASS(ZPxMaterialStyle, ZPxStyle);

 public:
  explicit ZPxMaterialStyle(const std::u16string& name = {}, double density = 1) : ZPxStyle(name), m_density(density) {}

  /// In grams per cubic centimetre.
  double GetDensity() const { return m_density; }

 private:
  ZObField<double> m_density;
  ZOB_FIELDS(m_density);
};
