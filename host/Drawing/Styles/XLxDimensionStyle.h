#pragma once

#include "host/Foundation/Styles/ZPxStyle.h"

/// How the dimensions of a drafting standard look.
class XLxDimensionStyle : public ZPxStyle {
  ZOB_CLASS(XLxDimensionStyle, ZPxStyle);

 public:
  explicit XLxDimensionStyle(const std::u16string& name = {}) : ZPxStyle(name) {}
};
